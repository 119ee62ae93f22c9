/*
 * Checks how JSON text turns into the game's unit, skill, weapon and missile records. The tests
 * hand a JSON text to Parse, which fills one record through that record's from_json overload, and
 * then compare the fields with the values written in the text. Together they pin down the reading
 * rules: a missing key leaves a zero or an empty optional, null counts as missing, an empty array
 * counts as present, and a value of the wrong kind or range throws. Further tests cover derived
 * records, copies that share nothing with their source, and the depth limit on nested DEADMISSILE
 * links. The tests share only constant texts, so they can run in any order.
 */
#include "game/data/jsUnitrecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// Turns text into a T by value, so the result outlives the temporary json object it was read from.
// Malformed text throws from json::parse with a type derived from nlohmann::json::exception, the
// same base the throwing tests expect. A text used in a throwing case therefore has to be
// well-formed JSON, or the case passes without reaching the conversion it is about.
template <class T>
T Parse(const std::string& text) {
    // Starts default-constructed, so a field that from_json does not touch keeps the value its
    // record type gives it.
    T r;
    // The unqualified call lets argument-dependent lookup pick the from_json overload that belongs
    // to T; a new record type needs such an overload before Parse can be used with it.
    from_json(nlohmann::json::parse(text), r);
    return r;
}

// ---- operators table ----

constexpr const char* kOperators = R"({
  "ELEMENTUP": 0.25, "SPECIALUP": 1.5, "PICKOVERESSE": 40,
  "LEVELUPINFO": [{"UNIQINDEX": 2, "RANKING": "B", "MAXLEVEL": 30, "GIJUNLEVEL": 10,
                   "FUNCDATA1": 1.25, "FUNCDATA2": 0.5}],
  "SKILLNAMES": [{"CODE": "C01", "NAME": "n", "NAME_ENG": "Burst", "FF": "X", "B": "ATTACKDATA1",
                  "MAX": 99.5}],
  "OPERATORS": [{"UNIQINDEX": 101, "STAR": 3, "NAME": "Ari", "ELEMENT": 2, "PREFAB": "op101",
                 "ICON": "i101",
                 "RANKS": [{"RANKING": "A",
                            "RANKINGS": [{"RANK": "S", "NEEDITEM": [{"ITEMINDEX": 7, "COUNT": 500}]}],
                            "NEEDITEM": [{"ITEMINDEX": 100001, "COUNT": 3},
                                         {"ITEMINDEX": 7, "COUNT": 1000}]}],
                 "RANK": [{"RANKING": "from text"}],
                 "AWAKENDATA": {"0": {}},
                 "NOTAKEY": 5},
                {"UNIQINDEX": 102}],
  "INGAMEBACKCOLORS": ["#112233", "#445566"],
  "SKINDATA": [{"OPERATORINDEX": 101,
                "SKINRESOURCES": [{"SKININDEX": 4, "PREFAB": "p", "PREFAB2": "p2",
                                   "PORTRAITICON": "pi", "NAME": "s", "NAME_ENG": "Summer",
                                   "TAGICON": "t", "ISPAYMENT": 1}]}],
  "LEVELUP": [{"RANKING": "S", "NEEDITEM": [{"ITEMINDEX": 300101, "COUNT": 20}]}],
  "STARINFO": [{"STAR": 5, "ATK": 120.5, "OPERATORS": [101, 102]}],
  "EXTRA_TOP": {"anything": [1, 2]}
})";

// Walks the whole nested table. The text also holds NOTAKEY and EXTRA_TOP, which nothing below
// looks at: the test passes only if the reader goes past such keys without throwing.
TEST(jsUnitrecords, OperatorTableReadsEveryKeyAndNestedRecord) {
    const auto t = Parse<jsOperatordataArray>(kOperators);
    // FLOAT_EQ allows a few units in the last place, which suits decimals that have no exact
    // binary form, such as the 0.1 values used further down.
    EXPECT_FLOAT_EQ(t.ELEMENTUP, 0.25f);
    EXPECT_FLOAT_EQ(t.SPECIALUP, 1.5f);
    EXPECT_EQ(t.PICKOVERESSE, 40);

    // ASSERT rather than EXPECT: it leaves the test at once when the list is absent or has another
    // size, so the dereference and the [0] that follow are valid. The same guard recurs before the
    // other nested lists.
    ASSERT_TRUE(t.LEVELUPINFO && t.LEVELUPINFO->size() == 1);
    const auto& lv = (*t.LEVELUPINFO)[0];
    EXPECT_EQ(lv.UNIQINDEX, 2);
    EXPECT_EQ(lv.RANKING, "B");
    EXPECT_EQ(lv.MAXLEVEL, 30);
    EXPECT_EQ(lv.GIJUNLEVEL, 10);
    EXPECT_FLOAT_EQ(lv.FUNCDATA1, 1.25f);
    EXPECT_FLOAT_EQ(lv.FUNCDATA2, 0.5f);

    ASSERT_TRUE(t.SKILLNAMES && t.SKILLNAMES->size() == 1);
    const auto& sn = (*t.SKILLNAMES)[0];
    EXPECT_EQ(sn.CODE, "C01");
    EXPECT_EQ(sn.NAME, "n");
    EXPECT_EQ(sn.NAME_ENG, "Burst");
    EXPECT_EQ(sn.FF, "X");
    EXPECT_EQ(sn.B, "ATTACKDATA1");
    EXPECT_FLOAT_EQ(sn.MAX, 99.5f);

    // Two entries are expected: the full one with index 101 and the bare one with index 102, which
    // the defaults test picks up.
    ASSERT_TRUE(t.OPERATORS && t.OPERATORS->size() == 2);
    const auto& op = (*t.OPERATORS)[0];
    EXPECT_EQ(op.UNIQINDEX, 101);
    EXPECT_EQ(op.STAR, 3);
    EXPECT_EQ(op.NAME, "Ari");
    EXPECT_EQ(op.ELEMENT, 2);
    EXPECT_EQ(op.PREFAB, "op101");
    EXPECT_EQ(op.ICON, "i101");
    ASSERT_TRUE(op.RANKS && op.RANKS->size() == 1);
    const auto& rk = (*op.RANKS)[0];
    EXPECT_EQ(rk.RANKING, "A");
    ASSERT_TRUE(rk.RANKINGS && rk.RANKINGS->size() == 1);
    EXPECT_EQ((*rk.RANKINGS)[0].RANK, "S");
    ASSERT_TRUE((*rk.RANKINGS)[0].NEEDITEM);
    // Item entries under RANKINGS are plain records, so COUNT is reached directly. Those in the
    // rank's own NEEDITEM, just below, are wrapped and have to be opened with value().
    EXPECT_EQ((*(*rk.RANKINGS)[0].NEEDITEM)[0].COUNT, 500);
    ASSERT_TRUE(rk.NEEDITEM && rk.NEEDITEM->size() == 2);
    // value() throws on an empty wrapper instead of reading through it, so an entry that was not
    // filled fails the test here. The two items also show that list order is kept: 100001 first,
    // then 7.
    EXPECT_EQ((*rk.NEEDITEM)[0].value().ITEMINDEX, 100001);
    EXPECT_EQ((*rk.NEEDITEM)[0].value().COUNT, 3);
    EXPECT_EQ((*rk.NEEDITEM)[1].value().ITEMINDEX, 7);
    EXPECT_EQ((*rk.NEEDITEM)[1].value().COUNT, 1000);
    // The loader owns these two; keys of the same name in the text are not read.
    EXPECT_TRUE(op.RANK.empty());
    // The text does hold a "0" entry under AWAKENDATA and one entry under RANK, so empty
    // containers show that the keys were skipped and not merely absent.
    EXPECT_TRUE(op.AWAKENDATA.empty());

    ASSERT_TRUE(t.INGAMEBACKCOLORS);
    // Comparing whole vectors checks size, order and content in one step.
    EXPECT_EQ(*t.INGAMEBACKCOLORS, (std::vector<std::string>{"#112233", "#445566"}));

    ASSERT_TRUE(t.SKINDATA && t.SKINDATA->size() == 1);
    EXPECT_EQ((*t.SKINDATA)[0].OPERATORINDEX, 101);
    ASSERT_TRUE((*t.SKINDATA)[0].SKINRESOURCES);
    // SKINDATA is grouped by operator: one entry names operator 101, and its skins sit one list
    // deeper in SKINRESOURCES.
    const auto& skin = (*(*t.SKINDATA)[0].SKINRESOURCES)[0];
    EXPECT_EQ(skin.SKININDEX, 4);
    EXPECT_EQ(skin.PREFAB, "p");
    EXPECT_EQ(skin.PREFAB2, "p2");
    EXPECT_EQ(skin.PORTRAITICON, "pi");
    EXPECT_EQ(skin.NAME, "s");
    EXPECT_EQ(skin.NAME_ENG, "Summer");
    EXPECT_EQ(skin.TAGICON, "t");
    EXPECT_EQ(skin.ISPAYMENT, 1);

    ASSERT_TRUE(t.LEVELUP && t.LEVELUP->size() == 1);
    EXPECT_EQ((*t.LEVELUP)[0].RANKING, "S");
    EXPECT_EQ((*(*t.LEVELUP)[0].NEEDITEM)[0].ITEMINDEX, 300101);

    ASSERT_TRUE(t.STARINFO && t.STARINFO->size() == 1);
    EXPECT_EQ((*t.STARINFO)[0].STAR, 5);
    EXPECT_FLOAT_EQ((*t.STARINFO)[0].ATK, 120.5f);
    // This OPERATORS is a plain list of operator indexes, unlike the table's top-level OPERATORS,
    // which holds full records.
    EXPECT_EQ(*(*t.STARINFO)[0].OPERATORS, (std::vector<int32_t>{101, 102}));
}

// Separates three states that callers can tell apart: a number without a key reads as 0, an
// optional without a key has no value, and an empty array gives an optional that has a value but
// no elements.
TEST(jsUnitrecords, MissingKeysKeepDefaults) {
    const auto t = Parse<jsOperatordataArray>(kOperators);
    // The second operator has UNIQINDEX as its only key, so whatever else it holds is a default.
    // For a number, a missing key cannot be told from a written 0; for an optional it can.
    const auto& bare = (*t.OPERATORS)[1];
    EXPECT_EQ(bare.UNIQINDEX, 102);
    EXPECT_EQ(bare.STAR, 0);
    EXPECT_EQ(bare.ELEMENT, 0);
    EXPECT_FALSE(bare.NAME.has_value());
    EXPECT_FALSE(bare.ICON.has_value());
    EXPECT_FALSE(bare.RANKS.has_value());

    // An empty object is valid input for a whole table: it gives zeros and absent lists and does
    // not throw.
    const auto empty = Parse<jsOperatordataArray>("{}");
    EXPECT_EQ(empty.ELEMENTUP, 0.0f);
    EXPECT_EQ(empty.PICKOVERESSE, 0);
    // One expression covers the seven lists: a single list with a value makes it true and fails
    // the check, though the message will not say which list it was.
    EXPECT_FALSE(empty.LEVELUPINFO || empty.SKILLNAMES || empty.OPERATORS || empty.INGAMEBACKCOLORS ||
                 empty.SKINDATA || empty.LEVELUP || empty.STARINFO);

    // null reads as missing, an empty array as present and empty
    const auto s = Parse<jsOperatorskill>(R"({"SKILLTYPE": null, "STATUSCOEFFICIENT": []})");
    EXPECT_FALSE(s.SKILLTYPE.has_value());
    ASSERT_TRUE(s.STATUSCOEFFICIENT.has_value());
    // Code that only tests has_value() would take this list for usable data, so indexing needs a
    // size check as well.
    EXPECT_TRUE(s.STATUSCOEFFICIENT->empty());
    EXPECT_FALSE(s.STATUSCOEFFICIENT_META.has_value());
    EXPECT_FALSE(s.MISSILETYPE.has_value());
    EXPECT_EQ(s.RANGETYPE, 0);
}

// RANK and AWAKENDATA are not read from JSON, so the test fills them by hand as a loader would and
// then checks that a copy is independent.
TEST(jsUnitrecords, LoaderFilledFieldsSurviveCopyAndStartEmpty) {
    jsStrikerdata d;
    EXPECT_TRUE(d.RANK.empty());
    EXPECT_TRUE(d.AWAKENDATA.empty());
    jsOperatorskill k;
    k.SKILLTYPE = "WEAPON";
    // operator[] creates the missing entry at both levels, key 0 and then "WEAPON", before the
    // skill is appended. The skill is stored by value, so k is not tied to the entry afterwards.
    d.AWAKENDATA[0]["WEAPON"].push_back(k);
    // emplace_back returns a reference to the new element, which lets the same statement set its
    // RANKING.
    d.RANK.emplace_back().RANKING = "C";

    // The copy is taken after filling and only the copy is changed. If the nested containers were
    // shared, the two checks on d would see "PASSIVE" and "B" instead of "WEAPON" and "C".
    jsStrikerdata copy = d;
    copy.AWAKENDATA[0]["WEAPON"][0].SKILLTYPE = "PASSIVE";
    copy.RANK[0].RANKING = "B";
    EXPECT_EQ(d.AWAKENDATA[0]["WEAPON"][0].SKILLTYPE, "WEAPON");
    EXPECT_EQ(d.RANK[0].RANKING, "C");
}

// ---- skills and derived records ----

TEST(jsUnitrecords, OperatorSkillReadsEveryKey) {
    // The numbers differ from field to field wherever they are not plain 1 flags, so a reader that
    // stored a value under the wrong member would mostly show up here.
    const auto s = Parse<jsOperatorskill>(R"({
      "OPERATORINDEX": 101, "SKILLTYPE": "ACTIVE", "ATTACKTYPE": "BEAM", "AP": 12,
      "ISNOWEAPONSKILL": 1, "ACTIVESOUND": "snd", "ISLOOP": 1, "COOLTIME": 8.5,
      "ATTACKDATA1": 3001, "ATTACKDATA2": 0.75, "ATTACKDATA3": "x;y", "RANGETYPE": 255,
      "GLOVEIGNORE": 0.1, "LONGARMORIGNORE": 0.2, "CRASHARMORIGNORE": 0.3, "SKILLCOEFFICIENT": 1.1,
      "STATUSCOEFFICIENT": [0.5, 1, 2.5],
      "STATUSCOEFFICIENT_META": {"PT_GUNNERY": ["SKILLCOEFFICIENT", "C01"], "PT_SPEED": [],
                                 "PT_JUDGE": ["A"], "PT_TEMPER": ["B", "C"]},
      "TYPETEXT_ENG": "t", "PREVTEXT_ENG": "p", "ADDTEXT_ENG": "a", "DEADTEXT_ENG": "d",
      "ISACTIVEDASH": 1,
      "MISSILETYPE": [{"TIME": 2.5, "SPEED": 14, "WEIRD": [{"TYPE": "SLOW", "CALCUL": 0.5}]}]
    })");
    EXPECT_EQ(s.OPERATORINDEX, 101);
    EXPECT_EQ(s.SKILLTYPE, "ACTIVE");
    EXPECT_EQ(s.ATTACKTYPE, "BEAM");
    EXPECT_EQ(s.AP, 12);
    EXPECT_EQ(s.ISNOWEAPONSKILL, 1);
    EXPECT_EQ(s.ACTIVESOUND, "snd");
    EXPECT_EQ(s.ISLOOP, 1);
    EXPECT_FLOAT_EQ(s.COOLTIME, 8.5f);
    // The text has the integer 3001 and the field is a float: whole numbers are accepted for float
    // fields, as with 1 inside STATUSCOEFFICIENT below.
    EXPECT_FLOAT_EQ(s.ATTACKDATA1, 3001.0f);
    EXPECT_FLOAT_EQ(s.ATTACKDATA2, 0.75f);
    EXPECT_EQ(s.ATTACKDATA3, "x;y");
    // 255 is the largest value this field takes; the tests at the end show 256 and -1 being
    // refused.
    EXPECT_EQ(s.RANGETYPE, 255);
    EXPECT_FLOAT_EQ(s.GLOVEIGNORE, 0.1f);
    EXPECT_FLOAT_EQ(s.LONGARMORIGNORE, 0.2f);
    EXPECT_FLOAT_EQ(s.CRASHARMORIGNORE, 0.3f);
    EXPECT_FLOAT_EQ(s.SKILLCOEFFICIENT, 1.1f);
    EXPECT_EQ(*s.STATUSCOEFFICIENT, (std::vector<float>{0.5f, 1.0f, 2.5f}));
    ASSERT_TRUE(s.STATUSCOEFFICIENT_META);
    // STATUSCOEFFICIENT_META is one optional record whose members are themselves optional lists,
    // hence the two dereferences. Its PT_SPEED key holds [] and must come out present and empty.
    EXPECT_EQ(*s.STATUSCOEFFICIENT_META->PT_GUNNERY, (std::vector<std::string>{"SKILLCOEFFICIENT", "C01"}));
    EXPECT_TRUE(s.STATUSCOEFFICIENT_META->PT_SPEED->empty());
    EXPECT_EQ(*s.STATUSCOEFFICIENT_META->PT_JUDGE, (std::vector<std::string>{"A"}));
    EXPECT_EQ(*s.STATUSCOEFFICIENT_META->PT_TEMPER, (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(s.TYPETEXT_ENG, "t");
    EXPECT_EQ(s.PREVTEXT_ENG, "p");
    EXPECT_EQ(s.ADDTEXT_ENG, "a");
    EXPECT_EQ(s.DEADTEXT_ENG, "d");
    EXPECT_EQ(s.ISACTIVEDASH, 1);
    ASSERT_TRUE(s.MISSILETYPE && s.MISSILETYPE->size() == 1);
    const auto& m = (*s.MISSILETYPE)[0];
    EXPECT_FLOAT_EQ(m.TIME, 2.5f);
    EXPECT_FLOAT_EQ(m.SPEED, 14.0f);
    // A missile without the DEADMISSILE key has no follow-up link, which is how a chain ends.
    EXPECT_FALSE(m.DEADMISSILE.has_value());
    ASSERT_TRUE(m.WEIRD && m.WEIRD->size() == 1);
    EXPECT_EQ((*m.WEIRD)[0].TYPE, "SLOW");
    EXPECT_FLOAT_EQ((*m.WEIRD)[0].CALCUL, 0.5f);
}

// The JSON does not nest the base part: base and own keys sit side by side in one object, so a
// derived reader has to run its base's reading on the same object and then add its own keys.
TEST(jsUnitrecords, DerivedRecordsReadBaseAndOwnKeysFromOneObject) {
    const auto sk = Parse<jsStrikerskill>(
        R"({"COOLTIME": 4.5, "SKILLTYPE": "WEAPON", "SKILLLV": 3, "UIDESC": "u", "ICON": "ic",
            "ISGAMESTARTACTIVE": 1})");
    // COOLTIME and SKILLTYPE are keys that jsOperatorskill reads too, while SKILLLV, UIDESC, ICON
    // and ISGAMESTARTACTIVE are not in the operator skill's text above. If either group stayed at
    // its defaults, one half of the reading would be missing.
    EXPECT_FLOAT_EQ(sk.COOLTIME, 4.5f);
    EXPECT_EQ(sk.SKILLTYPE, "WEAPON");
    EXPECT_EQ(sk.SKILLLV, 3);
    EXPECT_EQ(sk.UIDESC, "u");
    EXPECT_EQ(sk.ICON, "ic");
    EXPECT_EQ(sk.ISGAMESTARTACTIVE, 1);

    const auto st = Parse<jsStrikerdata>(
        R"({"UNIQINDEX": 9, "STAR": 2, "RANKS": [{"RANKING": "C"}], "HP": 500, "DAMAGEREDUCE": 3,
            "LONGARMOR": 4, "CRASHARMOR": 5})");
    EXPECT_EQ(st.UNIQINDEX, 9);
    EXPECT_EQ(st.STAR, 2);
    EXPECT_EQ((*st.RANKS)[0].RANKING, "C");
    EXPECT_EQ(st.HP, 500);
    EXPECT_EQ(st.DAMAGEREDUCE, 3);
    EXPECT_EQ(st.LONGARMOR, 4);
    EXPECT_EQ(st.CRASHARMOR, 5);
    // RANKS and RANK differ by one letter: RANKS came from the text with one entry, while RANK
    // stays empty because the reader leaves it alone.
    EXPECT_TRUE(st.RANK.empty());

    // UNIQINDEX and ATTACK are also weapon keys; APPLYTYPE is what the change record adds to them.
    const auto bw = Parse<jsBuffWeapondata>(R"({"UNIQINDEX": 5, "ATTACK": 1.5, "APPLYTYPE": 3})");
    EXPECT_EQ(bw.UNIQINDEX, 5);
    EXPECT_FLOAT_EQ(bw.ATTACK, 1.5f);
    EXPECT_EQ(bw.APPLYTYPE, 3);

    const auto bs = Parse<jsBuffjsOperatorskill>(R"({"ATTACKDATA1": 2, "APPLYTYPE": 5})");
    EXPECT_FLOAT_EQ(bs.ATTACKDATA1, 2.0f);
    EXPECT_EQ(bs.APPLYTYPE, 5);

    // The no-key derived records still read all of their base's keys.
    const auto sr = Parse<jsStrikerrank>(R"({"RANKING": "A", "NEEDITEM": [{"COUNT": 2}]})");
    EXPECT_EQ(sr.RANKING, "A");
    // The entry sets COUNT alone and is still wrapped, so it is opened with value() just like the
    // items of an operator's rank.
    EXPECT_EQ((*sr.NEEDITEM)[0].value().COUNT, 2);
    const auto sn = Parse<jsStrikerrankneeditem>(R"({"RANK": "S", "NEEDITEM": []})");
    EXPECT_EQ(sn.RANK, "S");
    EXPECT_TRUE(sn.NEEDITEM->empty());
}

TEST(jsUnitrecords, StrikerTableUsesDerivedElementTypes) {
    const auto t = Parse<jsStrikerdataArray>(R"({
      "MAXFATIGUE": 100, "MATERIALINFO": [1, 2], "MATERIALN1": 3, "MATERIALN2": 4,
      "MENTALCOLOR": [{"COLOR": "#FF0000", "MINPERCENT": 30, "EXPACC": 10}],
      "TIERINFO": [{"UNIQINDEX": 1, "RANKING": "C", "NAME": "c", "MAXLEVEL": 10, "STARTLEVEL": 1,
                    "GROWTHRATE": 0.05, "TIERGROW": 0.2,
                    "UNLOCKSKILL": {"STAR1": [1], "STAR2": [1, 2], "STAR5": []}}],
      "LEVELUPINFO": [{"RANKING": "C", "MAXLEVEL": 20}],
      "WEAPONS": [{"UNIQINDEX": 7001, "DEADMISSILE": {"POWER": 2}}]
    })");
    // Numbers and lists at the top of the table are read next to the record lists. Tier and
    // level-up entries both have a MAXLEVEL, given as 10 and 20, so a mix-up between the two lists
    // would be noticed.
    EXPECT_EQ(t.MAXFATIGUE, 100);
    EXPECT_EQ(*t.MATERIALINFO, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(t.MATERIALN1, 3);
    EXPECT_EQ(t.MATERIALN2, 4);
    const auto& band = (*t.MENTALCOLOR)[0];
    EXPECT_EQ(band.COLOR, "#FF0000");
    EXPECT_EQ(band.MINPERCENT, 30);
    EXPECT_EQ(band.EXPACC, 10);
    // The type is spelled out instead of auto on purpose of the check: if the list held the base
    // tier record, this reference would not compile, since a base does not convert to its derived
    // type. The weapon reference further down works the same way.
    const jsStrikerTierinfo& tier = (*t.TIERINFO)[0];
    EXPECT_EQ(tier.UNIQINDEX, 1);
    EXPECT_EQ(tier.RANKING, "C");
    EXPECT_EQ(tier.NAME, "c");
    EXPECT_EQ(tier.MAXLEVEL, 10);
    EXPECT_EQ(tier.STARTLEVEL, 1);
    EXPECT_FLOAT_EQ(tier.GROWTHRATE, 0.05f);
    EXPECT_FLOAT_EQ(tier.TIERGROW, 0.2f);
    ASSERT_TRUE(tier.UNLOCKSKILL);
    EXPECT_EQ(*tier.UNLOCKSKILL->STAR1, (std::vector<int32_t>{1}));
    EXPECT_EQ(*tier.UNLOCKSKILL->STAR2, (std::vector<int32_t>{1, 2}));
    // STAR3 is left out of the text and has no value, while STAR5 is written as [] and has an
    // empty list.
    EXPECT_FALSE(tier.UNLOCKSKILL->STAR3.has_value());
    EXPECT_TRUE(tier.UNLOCKSKILL->STAR5->empty());
    EXPECT_EQ((*t.LEVELUPINFO)[0].MAXLEVEL, 20);
    const jsStrikerWeapondata& w = (*t.WEAPONS)[0];
    EXPECT_EQ(w.UNIQINDEX, 7001);
    ASSERT_TRUE(w.DEADMISSILE);
    EXPECT_FLOAT_EQ(w.DEADMISSILE->POWER, 2.0f);
}

// The weapon table's tier entry is given an UNLOCKSKILL object like a striker tier's. The reading
// has to succeed with that key in place, and the shared tier fields are then checked.
TEST(jsUnitrecords, TierinfoServesWeaponTiersAsIs) {
    const auto t = Parse<jsWeapondataArray>(
        R"({"TIERINFO": [{"RANKING": "SS", "MAXLEVEL": 90, "UNLOCKSKILL": {"STAR1": [1]}}],
            "WEAPONS": []})");
    ASSERT_TRUE(t.TIERINFO);
    EXPECT_EQ((*t.TIERINFO)[0].RANKING, "SS");
    EXPECT_EQ((*t.TIERINFO)[0].MAXLEVEL, 90);
    // WEAPONS is written as [], so the list must be present before its emptiness can be checked.
    ASSERT_TRUE(t.WEAPONS);
    EXPECT_TRUE(t.WEAPONS->empty());
}

TEST(jsUnitrecords, StrikerAwakenTable) {
    const auto t = Parse<jsStrikerAwakenArray>(R"({
      "WEIRDDATA": [{"TYPEINDEX": 0, "TIME": 3, "OVERLAPCOUNT": 2, "TYPE": "BURN", "ISTIMERESET": 1,
                     "DATA1": 0.5, "DATA2": 1.5, "DATA3": 7, "AFTERIMMTIME": 4, "GLOVEIGN": 0.1,
                     "LONGAMORIGN": 0.2, "SHORTAMORIGN": 0.3,
                     "MISSILE": [{"ATTACKANINAME": "atk", "AXISNAME": "Axis", "ANISTARTTIME": 0.25,
                                  "UNIQINDEX": 3, "SHOOTCOUNT": 2, "POWER": 1.5, "SPEED": 9,
                                  "TIME": 1, "DIST": 4, "SHOOTDELTATIME": 0.1, "ISNDAMAGE": 1,
                                  "NDAMAGETIME": 0.2, "ANGLEMODE": 2, "ANGLE": 45, "SIZE": 1.25,
                                  "ISPULL": 1, "PULLDATA": 0.3, "GLOVEIGNORE": 0.4,
                                  "LONGARMORIGNORE": 0.5, "CRASHARMORIGNORE": 0.6,
                                  "DEADMISSILE": {"POWER": 1}}]}],
      "MOVEDATA": [{"STRIKERINDEX": 11, "MOVETYPE": "CIRCLE", "ANGLE": 30, "DIST": 2, "SPEED": 5,
                    "RADIUS": 1.5}],
      "AWAKEN": [{"STEP": 1, "NEEDSTRIKERCOUNT": 2, "SMALLICON": "s", "ATTACKDATA": 0.15,
                  "STATUS": [1, 2], "BIGICON": "b",
                  "SKILLDATA": [{"STRIKERINDEX": 11, "WEAPON": {"SKILLLV": 2, "COOLTIME": 1},
                                 "ACTIVE": {"SKILLTYPE": "ACTIVE"}}]}]
    })");
    // TIME is a whole number in this record but a float in the missile nested inside it, so the
    // same key name does not imply the same type.
    const auto& wd = (*t.WEIRDDATA)[0];
    EXPECT_EQ(wd.TIME, 3);
    EXPECT_EQ(wd.OVERLAPCOUNT, 2);
    EXPECT_EQ(wd.TYPE, "BURN");
    EXPECT_EQ(wd.ISTIMERESET, 1);
    EXPECT_FLOAT_EQ(wd.DATA1, 0.5f);
    EXPECT_FLOAT_EQ(wd.DATA2, 1.5f);
    EXPECT_EQ(wd.DATA3, 7);
    EXPECT_EQ(wd.AFTERIMMTIME, 4);
    // The key spellings differ between records and are matched exactly: GLOVEIGN, LONGAMORIGN and
    // SHORTAMORIGN here, but GLOVEIGNORE, LONGARMORIGNORE and CRASHARMORIGNORE in the missile.
    // Making them uniform on one side only would leave the fields at 0.
    EXPECT_FLOAT_EQ(wd.GLOVEIGN, 0.1f);
    EXPECT_FLOAT_EQ(wd.LONGAMORIGN, 0.2f);
    EXPECT_FLOAT_EQ(wd.SHORTAMORIGN, 0.3f);
    const jsMissile& m = (*wd.MISSILE)[0];
    EXPECT_EQ(m.ATTACKANINAME, "atk");
    EXPECT_EQ(m.AXISNAME, "Axis");
    EXPECT_FLOAT_EQ(m.ANISTARTTIME, 0.25f);
    EXPECT_EQ(m.UNIQINDEX, 3);
    EXPECT_EQ(m.SHOOTCOUNT, 2);
    EXPECT_FLOAT_EQ(m.POWER, 1.5f);
    EXPECT_FLOAT_EQ(m.SPEED, 9.0f);
    EXPECT_FLOAT_EQ(m.TIME, 1.0f);
    EXPECT_FLOAT_EQ(m.DIST, 4.0f);
    EXPECT_FLOAT_EQ(m.SHOOTDELTATIME, 0.1f);
    EXPECT_EQ(m.ISNDAMAGE, 1);
    EXPECT_FLOAT_EQ(m.NDAMAGETIME, 0.2f);
    EXPECT_EQ(m.ANGLEMODE, 2);
    EXPECT_FLOAT_EQ(m.ANGLE, 45.0f);
    EXPECT_FLOAT_EQ(m.SIZE, 1.25f);
    EXPECT_EQ(m.ISPULL, 1);
    EXPECT_FLOAT_EQ(m.PULLDATA, 0.3f);
    EXPECT_FLOAT_EQ(m.GLOVEIGNORE, 0.4f);
    EXPECT_FLOAT_EQ(m.LONGARMORIGNORE, 0.5f);
    EXPECT_FLOAT_EQ(m.CRASHARMORIGNORE, 0.6f);

    const auto& mv = (*t.MOVEDATA)[0];
    EXPECT_EQ(mv.STRIKERINDEX, 11);
    EXPECT_EQ(mv.MOVETYPE, "CIRCLE");
    EXPECT_FLOAT_EQ(mv.ANGLE, 30.0f);
    EXPECT_FLOAT_EQ(mv.DIST, 2.0f);
    EXPECT_FLOAT_EQ(mv.SPEED, 5.0f);
    EXPECT_FLOAT_EQ(mv.RADIUS, 1.5f);

    const auto& aw = (*t.AWAKEN)[0];
    EXPECT_EQ(aw.STEP, 1);
    EXPECT_EQ(aw.NEEDSTRIKERCOUNT, 2);
    EXPECT_EQ(aw.SMALLICON, "s");
    // ATTACKDATA is a single number for a striker step; the operator step in the next test has a
    // list under the same key.
    EXPECT_FLOAT_EQ(aw.ATTACKDATA, 0.15f);
    EXPECT_EQ(*aw.STATUS, (std::vector<float>{1.0f, 2.0f}));
    EXPECT_EQ(aw.BIGICON, "b");
    const auto& sd = (*aw.SKILLDATA)[0];
    EXPECT_EQ(sd.STRIKERINDEX, 11);
    // Skills of a step hang on named optional members, not in a list, so each slot in use is
    // tested before it is read. This entry fills WEAPON and ACTIVE and leaves the four passive
    // slots without a value.
    ASSERT_TRUE(sd.WEAPON);
    EXPECT_EQ(sd.WEAPON->SKILLLV, 2);
    EXPECT_FLOAT_EQ(sd.WEAPON->COOLTIME, 1.0f);
    EXPECT_FALSE(sd.PASSIVE1 || sd.PASSIVE2 || sd.PASSIVE3 || sd.PASSIVE4);
    ASSERT_TRUE(sd.ACTIVE);
    EXPECT_EQ(sd.ACTIVE->SKILLTYPE, "ACTIVE");
}

TEST(jsUnitrecords, AwakeningAndUpgradeTables) {
    const auto a = Parse<jsOperatorawakenArray>(R"({
      "AWAKENSKIN": [3, 4],
      "AWAKEN": [{"STEP": 2, "BIGICON": "b", "SMALLICON": "s", "NEEDPIECES": 30,
                  "ATTACKDATA": [0, 0.1, 0.2, 0.3, 0.4, 0.5],
                  "SKILLDATA": [{"OPERATORINDEX": 101, "SKILLTYPE": "PASSIVE"}],
                  "SKINDATA": [{"OPERATORINDEX": 101, "ITEMINDEX": 500001, "TAGICON": "tg"}]}]
    })");
    EXPECT_EQ(*a.AWAKENSKIN, (std::vector<int32_t>{3, 4}));
    const auto& st = (*a.AWAKEN)[0];
    EXPECT_EQ(st.STEP, 2);
    EXPECT_EQ(st.BIGICON, "b");
    EXPECT_EQ(st.SMALLICON, "s");
    EXPECT_EQ(st.NEEDPIECES, 30);
    // Asserting the size first keeps index 5, the last of the six values, within the list.
    ASSERT_EQ(st.ATTACKDATA->size(), 6u);
    EXPECT_FLOAT_EQ((*st.ATTACKDATA)[5], 0.5f);
    EXPECT_EQ((*st.SKILLDATA)[0].SKILLTYPE, "PASSIVE");
    EXPECT_EQ((*st.SKINDATA)[0].OPERATORINDEX, 101);
    EXPECT_EQ((*st.SKINDATA)[0].ITEMINDEX, 500001);
    EXPECT_EQ((*st.SKINDATA)[0].TAGICON, "tg");

    // An upgrade step lists skills, and a skill carries separate lists of changes for weapon,
    // passive and active data. The first skill covers plain values and an empty list; the second
    // covers missing keys and changes with nested missiles.
    const auto u = Parse<jsBuffupgradesArray>(R"({
      "UPGRADE": [{"STEP": 1, "SKILLDATA": [{"OPERATORINDEX": 101, "SKILLTYPE": "WEAPON",
          "ATTACKTYPE": "GUN",
          "WEAPONDATAS": [{"RELOADTIME": 1.5, "APPLYTYPE": 2}],
          "PASSIVEDATAS": [{"COOLTIME": 3, "APPLYTYPE": 4}],
          "ACTIVEDATAS": []},
        {"OPERATORINDEX": 102, "SKILLTYPE": "ACTIVE",
          "WEAPONDATAS": [{"DEADMISSILE": {"POWER": 2, "DEADMISSILE": {"UNIQINDEX": 9}}}],
          "ACTIVEDATAS": [{"APPLYTYPE": 1, "RANGETYPE": 1,
                           "MISSILETYPE": [{"SPEED": 4, "DEADMISSILE": {"POWER": 6}}, {"SHOOTCOUNT": 2}]}]}]}]
    })");
    const auto& up = (*u.UPGRADE)[0];
    EXPECT_EQ(up.STEP, 1);
    const auto& bs = (*up.SKILLDATA)[0];
    EXPECT_EQ(bs.OPERATORINDEX, 101);
    EXPECT_EQ(bs.SKILLTYPE, "WEAPON");
    EXPECT_EQ(bs.ATTACKTYPE, "GUN");
    EXPECT_FLOAT_EQ((*bs.WEAPONDATAS)[0].RELOADTIME, 1.5f);
    EXPECT_EQ((*bs.WEAPONDATAS)[0].APPLYTYPE, 2);
    EXPECT_FLOAT_EQ((*bs.PASSIVEDATAS)[0].COOLTIME, 3.0f);
    EXPECT_EQ((*bs.PASSIVEDATAS)[0].APPLYTYPE, 4);
    EXPECT_TRUE(bs.ACTIVEDATAS->empty());

    // Change records carry the nested entries of the records they change; a
    // left-out APPLYTYPE reads as 0 (a change that is ignored).
    const auto& nested = (*up.SKILLDATA)[1];
    EXPECT_FALSE(nested.ATTACKTYPE.has_value());
    EXPECT_FALSE(nested.PASSIVEDATAS.has_value());
    const auto& bw = (*nested.WEAPONDATAS)[0];
    EXPECT_EQ(bw.APPLYTYPE, 0);
    EXPECT_FLOAT_EQ(bw.DEADMISSILE->POWER, 2.0f);
    // Two links deep inside a change record: the weapon change holds a link with POWER 2, which
    // holds a link with UNIQINDEX 9.
    EXPECT_EQ(bw.DEADMISSILE->DEADMISSILE->UNIQINDEX, 9);
    const auto& ba = (*nested.ACTIVEDATAS)[0];
    EXPECT_EQ(ba.APPLYTYPE, 1);
    EXPECT_EQ(ba.RANGETYPE, 1);
    ASSERT_EQ(ba.MISSILETYPE->size(), 2u);
    EXPECT_FLOAT_EQ((*ba.MISSILETYPE)[0].SPEED, 4.0f);
    EXPECT_FLOAT_EQ((*ba.MISSILETYPE)[0].DEADMISSILE->POWER, 6.0f);
    // The first missile has a link and the second has none, so the second must not pick up
    // anything from its neighbour.
    EXPECT_FALSE((*ba.MISSILETYPE)[1].DEADMISSILE.has_value());
    EXPECT_EQ((*ba.MISSILETYPE)[1].SHOOTCOUNT, 2);
}

// ---- the recursive DEADMISSILE chain ----

constexpr const char* kWeapon = R"({
  "UNIQINDEX": 3001, "NAME": "Pulse", "TYPE": "GUN", "PREFAB": "w", "SHOOTEFFECT": "fx",
  "ATTACK": 12.5, "ATTACK1COUNT": 3, "DELTA1TIME": 0.1, "NEXTDELTATIME": 0.2, "TOTALBULLET": 30,
  "RELOADTIME": 2, "AFTERPHS": 0.3, "MISSILEINDEX": 17, "TIME": 1.5, "SPEED": 20, "DIST": 8,
  "ROTATESPEED": 90, "ANGLEMODE": 1, "ANGLE": 15, "ISNDAMAGE": 1, "NDAMAGETIME": 0.4,
  "SKILLTYPE": "WEAPON", "SHORTARMOR": 0.5, "LOCKONANGLE": 60, "PULLTYPE": 2, "PULLDATA": 0.6,
  "HEROCHILD": 1,
  "DEADMISSILE": {"UNIQINDEX": 1, "POWER": 10, "WEIRD": [{"TYPE": "STUN"}],
                  "DEADMISSILE": {"UNIQINDEX": 2, "POWER": 20,
                                  "DEADMISSILE": {"UNIQINDEX": 3, "POWER": 30, "EXTRA": true}}}
})";

// The text nests three links with indexes 1, 2 and 3 and powers 10, 20 and 30, so each number
// tells which level was reached. The innermost also has an EXTRA key that the reading must get
// past.
TEST(jsUnitrecords, WeaponReadsEveryKeyAndTheDeadMissileChain) {
    const auto w = Parse<jsWeapondata>(kWeapon);
    EXPECT_EQ(w.UNIQINDEX, 3001);
    EXPECT_EQ(w.NAME, "Pulse");
    EXPECT_EQ(w.TYPE, "GUN");
    EXPECT_EQ(w.PREFAB, "w");
    EXPECT_EQ(w.SHOOTEFFECT, "fx");
    EXPECT_FLOAT_EQ(w.ATTACK, 12.5f);
    EXPECT_EQ(w.ATTACK1COUNT, 3);
    EXPECT_FLOAT_EQ(w.DELTA1TIME, 0.1f);
    EXPECT_FLOAT_EQ(w.NEXTDELTATIME, 0.2f);
    EXPECT_EQ(w.TOTALBULLET, 30);
    EXPECT_FLOAT_EQ(w.RELOADTIME, 2.0f);
    EXPECT_FLOAT_EQ(w.AFTERPHS, 0.3f);
    EXPECT_EQ(w.MISSILEINDEX, 17);
    EXPECT_FLOAT_EQ(w.TIME, 1.5f);
    EXPECT_FLOAT_EQ(w.SPEED, 20.0f);
    EXPECT_FLOAT_EQ(w.DIST, 8.0f);
    EXPECT_FLOAT_EQ(w.ROTATESPEED, 90.0f);
    EXPECT_EQ(w.ANGLEMODE, 1);
    EXPECT_FLOAT_EQ(w.ANGLE, 15.0f);
    EXPECT_EQ(w.ISNDAMAGE, 1);
    EXPECT_FLOAT_EQ(w.NDAMAGETIME, 0.4f);
    EXPECT_EQ(w.SKILLTYPE, "WEAPON");
    EXPECT_FLOAT_EQ(w.SHORTARMOR, 0.5f);
    EXPECT_FLOAT_EQ(w.LOCKONANGLE, 60.0f);
    EXPECT_EQ(w.PULLTYPE, 2);
    EXPECT_FLOAT_EQ(w.PULLDATA, 0.6f);
    EXPECT_EQ(w.HEROCHILD, 1);

    ASSERT_TRUE(w.DEADMISSILE);
    const jsDeadMissile& d1 = *w.DEADMISSILE;
    EXPECT_EQ(d1.UNIQINDEX, 1);
    EXPECT_FLOAT_EQ(d1.POWER, 10.0f);
    ASSERT_TRUE(d1.WEIRD);
    EXPECT_EQ((*d1.WEIRD)[0].TYPE, "STUN");
    ASSERT_TRUE(d1.DEADMISSILE);
    // The second link is viewed as jsDeadMissileCore, which offers the same index, power, WEIRD
    // and next link. It has no WEIRD key, so the first link's "STUN" entry must not carry over.
    const jsDeadMissileCore& d2 = *d1.DEADMISSILE;
    EXPECT_EQ(d2.UNIQINDEX, 2);
    EXPECT_FLOAT_EQ(d2.POWER, 20.0f);
    EXPECT_FALSE(d2.WEIRD.has_value());
    ASSERT_TRUE(d2.DEADMISSILE);
    EXPECT_EQ(d2.DEADMISSILE->UNIQINDEX, 3);
    EXPECT_FLOAT_EQ(d2.DEADMISSILE->POWER, 30.0f);
    EXPECT_FALSE(d2.DEADMISSILE->DEADMISSILE.has_value());  // the chain ends here
}

// Copying a weapon has to duplicate the chain link by link. If copies shared links, changing one
// weapon's chain would alter the table entry it was copied from.
TEST(jsUnitrecords, DeadMissileChainCopiesDeep) {
    const auto w = Parse<jsWeapondata>(kWeapon);
    jsWeapondata copy = w;
    copy.DEADMISSILE->DEADMISSILE->POWER = -1;
    // This write comes before the reset below because reset destroys the third link, after which
    // there is no object left to write to.
    copy.DEADMISSILE->DEADMISSILE->DEADMISSILE->UNIQINDEX = -2;
    copy.DEADMISSILE->DEADMISSILE->DEADMISSILE.reset();
    // w is const, but that alone proves little: a link held through a shared pointer could still
    // be changed by way of the copy. Hence the explicit checks for 20 and index 3.
    EXPECT_FLOAT_EQ(w.DEADMISSILE->DEADMISSILE->POWER, 20.0f);
    ASSERT_TRUE(w.DEADMISSILE->DEADMISSILE->DEADMISSILE);
    EXPECT_EQ(w.DEADMISSILE->DEADMISSILE->DEADMISSILE->UNIQINDEX, 3);

    // Assignment to an existing weapon is a separate operation from copy construction and could
    // share links even where the constructor does not, so it gets its own check.
    jsWeapondata assigned;
    assigned = w;
    assigned.DEADMISSILE->DEADMISSILE->DEADMISSILE->POWER = 99;
    EXPECT_FLOAT_EQ(w.DEADMISSILE->DEADMISSILE->DEADMISSILE->POWER, 30.0f);
}

TEST(jsUnitrecords, AttackMissileNestsCoreChain) {
    const auto m = Parse<jsAttackMissile>(R"({
      "SPEED": 3, "WEIRD": [{"TYPE": "SLOW", "CALCUL": 0.2, "DELWEIRD": "d", "PLUSWEIRD": "p",
                             "IFWEIRD": "i", "ADDDMG": 5, "MULTIPLEDMG": 1.5}],
      "DEADMISSILE": {"UNIQINDEX": 8, "WEIRD": [], "DEADMISSILE": {"UNIQINDEX": 9}}
    })");
    EXPECT_FLOAT_EQ(m.SPEED, 3.0f);
    const auto& tag = (*m.WEIRD)[0];
    EXPECT_EQ(tag.TYPE, "SLOW");
    EXPECT_FLOAT_EQ(tag.CALCUL, 0.2f);
    EXPECT_EQ(tag.DELWEIRD, "d");
    EXPECT_EQ(tag.PLUSWEIRD, "p");
    EXPECT_EQ(tag.IFWEIRD, "i");
    EXPECT_FLOAT_EQ(tag.ADDDMG, 5.0f);
    EXPECT_FLOAT_EQ(tag.MULTIPLEDMG, 1.5f);
    // The attack missile itself is not a link; its DEADMISSILE starts the chain at index 8, which
    // leads to index 9 and stops there.
    ASSERT_TRUE(m.DEADMISSILE);
    EXPECT_EQ(m.DEADMISSILE->UNIQINDEX, 8);
    EXPECT_TRUE(m.DEADMISSILE->WEIRD->empty());
    ASSERT_TRUE(m.DEADMISSILE->DEADMISSILE);
    EXPECT_EQ(m.DEADMISSILE->DEADMISSILE->UNIQINDEX, 9);
    EXPECT_FALSE(m.DEADMISSILE->DEADMISSILE->DEADMISSILE);
}

// Builds a root with index 0 and depth links nested below it, each numbered by its level.
// DeadChain(2) gives {"UNIQINDEX": 0, "DEADMISSILE": {"UNIQINDEX": 1, "DEADMISSILE": {"UNIQINDEX":
// 2}}}, and DeadChain(0) gives only the root. depth must not be negative, because it is also used
// as a string length.
std::string DeadChain(int depth) {
    std::string s = "{\"UNIQINDEX\": 0";
    for (int i = 1; i <= depth; ++i) s += ", \"DEADMISSILE\": {\"UNIQINDEX\": " + std::to_string(i);
    // One brace per link opened in the loop; the root's own brace is added by the return.
    s += std::string(depth, '}');
    return s + "}";
}

// Fixes the limit from both sides: exactly kDeadMissileMaxDepth links below the root are read, and
// one more throws instead of being cut off silently.
TEST(jsUnitrecords, DeadMissileChainDepthIsCapped) {
    const auto atCap = Parse<jsDeadMissile>(DeadChain(kDeadMissileMaxDepth));
    const jsDeadMissile* cur = &atCap;
    int depth = 0;
    // Follows the links until one has no value. Since DeadChain numbers links by level, UNIQINDEX
    // must equal the count so far, which shows that no level was dropped or swapped.
    while (cur->DEADMISSILE) {
        cur = &*cur->DEADMISSILE;
        ++depth;
        EXPECT_EQ(cur->UNIQINDEX, depth);
    }
    // The root is not counted, so a chain at the limit consists of kDeadMissileMaxDepth + 1
    // records in all.
    EXPECT_EQ(depth, kDeadMissileMaxDepth);

    EXPECT_THROW(Parse<jsDeadMissile>(DeadChain(kDeadMissileMaxDepth + 1)), nlohmann::json::exception);
    // A chain far past the limit must end in the same kind of exception, so the reader has to give
    // up by depth and not recurse through all 5000 levels first.
    EXPECT_THROW(Parse<jsDeadMissile>(DeadChain(5000)), nlohmann::json::exception);
}

// ---- numbers and wrong kinds ----

TEST(jsUnitrecords, IntegerFieldsTakeInRangeValuesOnly) {
    struct Case {
        const char* text;
        int32_t count;
    };
    // Covers both ends of int32 and the rounding: 3.9 becomes 3 and -2.5 becomes -2, where
    // rounding down would give -3. The minimum is written as -2147483647 - 1 because 2147483648
    // does not fit an int and the minus sign is applied only afterwards.
    const Case ok[] = {
        {R"({"COUNT": 2147483647})", 2147483647},
        {R"({"COUNT": -2147483648})", -2147483647 - 1},
        {R"({"COUNT": 3.9})", 3},  // fractions truncate toward zero
        {R"({"COUNT": -2.5})", -2},
        {R"({"COUNT": 0})", 0},
    };
    // The streamed text names the failing row, since the line number is the same for all of them.
    for (const auto& c : ok) EXPECT_EQ(Parse<jsNeeditem>(c.text).COUNT, c.count) << c.text;

    // Both ends of the byte range are accepted; 0 here is a written value, though it reads the
    // same as a missing key.
    EXPECT_EQ(Parse<jsOperatorskill>(R"({"RANGETYPE": 255})").RANGETYPE, 255);
    EXPECT_EQ(Parse<jsOperatorskill>(R"({"RANGETYPE": 0})").RANGETYPE, 0);
}

TEST(jsUnitrecords, WrongKindOrOutOfRangeValueThrows) {
    // std::function hides the record type behind one signature, so rows that parse different
    // records fit in one array.
    struct Case {
        const char* what;
        std::function<void()> read;
    };
    // The number rows sit just past the accepted limits: 2147483648 is one above the int32
    // maximum, -2147483649 one below the minimum. 1e20 arrives as a floating-point value, so its
    // range has to be checked before the cast, as converting it to int32 is undefined. Other rows
    // put the wrong kind inside lists, nested records and deeper links, where the error must still
    // reach the caller. null is not listed because it reads as missing.
    const Case cases[] = {
        {"string in int", [] { Parse<jsNeeditem>(R"({"COUNT": "3"})"); }},
        {"bool in int", [] { Parse<jsNeeditem>(R"({"COUNT": true})"); }},
        {"bool in float", [] { Parse<jsTierinfo>(R"({"GROWTHRATE": false})"); }},
        {"number in string", [] { Parse<jsTierinfo>(R"({"RANKING": 5})"); }},
        {"int32 overflow", [] { Parse<jsNeeditem>(R"({"COUNT": 2147483648})"); }},
        {"int32 underflow", [] { Parse<jsNeeditem>(R"({"COUNT": -2147483649})"); }},
        {"huge fraction", [] { Parse<jsNeeditem>(R"({"COUNT": 1e20})"); }},
        {"byte above 255", [] { Parse<jsOperatorskill>(R"({"RANGETYPE": 256})"); }},
        {"negative byte", [] { Parse<jsOperatorskill>(R"({"RANGETYPE": -1})"); }},
        {"object for array", [] { Parse<jsStarinfo>(R"({"OPERATORS": {"a": 1}})"); }},
        {"bad array element", [] { Parse<jsStarinfo>(R"({"OPERATORS": [1, "two"]})"); }},
        {"number for record", [] { Parse<jsOperatorskill>(R"({"STATUSCOEFFICIENT_META": 5})"); }},
        {"array for record", [] { Parse<jsStrikerTierinfo>(R"({"UNLOCKSKILL": []})"); }},
        {"number in record list", [] { Parse<jsOperatorrank>(R"({"NEEDITEM": [7]})"); }},
        {"number for chain", [] { Parse<jsWeapondata>(R"({"DEADMISSILE": {"DEADMISSILE": 1}})"); }},
        {"bad key deep in chain",
         [] { Parse<jsAttackMissile>(R"({"DEADMISSILE": {"DEADMISSILE": {"POWER": "x"}}})"); }},
        {"table not an object", [] { Parse<jsOperatordataArray>("[]"); }},
        {"derived record not an object", [] { Parse<jsStrikerskill>("3"); }},
    };
    // Expects only the library's base exception type, so a reader may throw a type error or a
    // range error. A row that fails does not stop the loop, and its label is printed.
    for (const auto& c : cases) EXPECT_THROW(c.read(), nlohmann::json::exception) << c.what;
}

}  // namespace
