/*
 * Feeds JSON text to the readers of the ship-side tables and checks that values land in the fields
 * named after their keys. Parse turns a text into a record, and the tests then walk from the outer
 * table through its optional lists down to single rows. The tests share no state, so their order
 * does not matter. Besides filled rows they pin what becomes of missing keys, of keys without a
 * field and of empty lists. The last test covers values of the wrong kind, which have to end in a
 * json::exception.
 */
#include "game/data/jsShiprecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace {

// The JSON tree is a temporary that is gone once this returns, so the record handed back has to
// own its strings and lists. Malformed text throws from nlohmann::json::parse before a reader
// runs.
template <class T>
T Parse(const std::string& text) {
    // Default-initialised: number fields start at zero only through the initialisers inside T, not
    // through this line.
    T r;
    // The unqualified call finds the reader by argument-dependent lookup when Parse is
    // instantiated, so a reader has to sit in the namespace of its T.
    from_json(nlohmann::json::parse(text), r);
    return r;
}

// The first ship row is filled and the second holds only UNIQINDEX, so one parse covers both
// values and defaults. EXTRA and UNUSED have to be skipped, not refused.
TEST(jsShiprecords, SpaceshipTableReadsEveryKey) {
    const auto t = Parse<jsSpaceshipArray>(R"({
      "TIERINFO": [{"UNIQINDEX": 1, "RANKING": "C", "MAXLEVEL": 20, "GROWTHRATE": 0.1}],
      "LEVELUP": [{"RANKING": "B", "NEEDITEM": [{"ITEMINDEX": 7, "COUNT": 900}]}],
      "SPACESHIPS": [{"UNIQINDEX": 201, "ELEMENTAL": 3, "NAME": "Vega", "TAGIMG": "tag",
                      "PREFAB": "ship201", "DIEEXPLSION": "boom", "KINDINDEX": 2,
                      "LONGARMOR": 1.5, "CRASHARMOR": 2.5, "HP": 1000.5, "DAMAGEREDUCE": 0.1,
                      "SPEED": 6, "DASHCOOLTIME": 3.5, "CRITICALRATE": 0.05, "PRICE": 5000,
                      "MONEYTYPE": 2, "UIDESC": "desc", "AP": 40, "UNUSED": [1],
                      "RANK": [{"RANKING": "C", "PARTSSLOT1": 1, "PARTSSLOT2": 2,
                                "PARTSSLOT3": 3, "PARTSSLOT4": 4, "ICON": "r",
                                "NEEDITEM": [{"ITEMINDEX": 100200, "COUNT": 5}],
                                "STRIKERSHOWTIME": 10, "STRIKERCOOLTIME": 20}]},
                     {"UNIQINDEX": 202}],
      "EXTRA": "ignored"
    })");
    // ASSERT_TRUE leaves the test at once if the list is absent; EXPECT_TRUE would go on and
    // dereference an empty optional below.
    ASSERT_TRUE(t.TIERINFO);
    EXPECT_EQ((*t.TIERINFO)[0].RANKING, "C");
    EXPECT_EQ((*t.TIERINFO)[0].MAXLEVEL, 20);
    // The text gives 0.1 as a double and the field is a float, so the comparison is against 0.1f
    // with the small tolerance of EXPECT_FLOAT_EQ.
    EXPECT_FLOAT_EQ((*t.TIERINFO)[0].GROWTHRATE, 0.1f);
    ASSERT_TRUE(t.LEVELUP);
    EXPECT_EQ((*t.LEVELUP)[0].RANKING, "B");
    EXPECT_EQ((*(*t.LEVELUP)[0].NEEDITEM)[0].COUNT, 900);

    // Size 2 shows that the nearly empty second row is kept, and it makes the access to index 1
    // further down valid.
    ASSERT_TRUE(t.SPACESHIPS && t.SPACESHIPS->size() == 2);
    const auto& s = (*t.SPACESHIPS)[0];
    EXPECT_EQ(s.UNIQINDEX, 201);
    EXPECT_EQ(s.ELEMENTAL, 3);
    EXPECT_EQ(s.NAME, "Vega");
    EXPECT_EQ(s.TAGIMG, "tag");
    EXPECT_EQ(s.PREFAB, "ship201");
    EXPECT_EQ(s.DIEEXPLSION, "boom");
    EXPECT_EQ(s.KINDINDEX, 2);
    EXPECT_FLOAT_EQ(s.LONGARMOR, 1.5f);
    EXPECT_FLOAT_EQ(s.CRASHARMOR, 2.5f);
    EXPECT_FLOAT_EQ(s.HP, 1000.5f);
    EXPECT_FLOAT_EQ(s.DAMAGEREDUCE, 0.1f);
    // The text has the integer 6, so a float field has to accept a number written without a
    // fraction.
    EXPECT_FLOAT_EQ(s.SPEED, 6.0f);
    EXPECT_FLOAT_EQ(s.DASHCOOLTIME, 3.5f);
    EXPECT_FLOAT_EQ(s.CRITICALRATE, 0.05f);
    EXPECT_EQ(s.PRICE, 5000);
    EXPECT_EQ(s.MONEYTYPE, 2);
    EXPECT_EQ(s.UIDESC, "desc");
    EXPECT_EQ(s.AP, 40);
    ASSERT_TRUE(s.RANK && s.RANK->size() == 1);
    const auto& r = (*s.RANK)[0];
    EXPECT_EQ(r.RANKING, "C");
    EXPECT_EQ(r.PARTSSLOT1, 1);
    EXPECT_EQ(r.PARTSSLOT2, 2);
    EXPECT_EQ(r.PARTSSLOT3, 3);
    EXPECT_EQ(r.PARTSSLOT4, 4);
    EXPECT_EQ(r.ICON, "r");
    // Cost entries sit in optional slots. On an empty slot value() throws, which gtest reports as
    // a failure, so this also proves that a listed item gives a filled slot.
    EXPECT_EQ((*r.NEEDITEM)[0].value().ITEMINDEX, 100200);
    EXPECT_EQ(r.STRIKERSHOWTIME, 10);
    EXPECT_EQ(r.STRIKERCOOLTIME, 20);

    const auto& bare = (*t.SPACESHIPS)[1];
    EXPECT_EQ(bare.UNIQINDEX, 202);
    // Text and lists can tell absent from empty. Numbers cannot: the missing HP and PRICE below
    // simply read as 0.
    EXPECT_FALSE(bare.NAME || bare.DIEEXPLSION || bare.RANK);
    EXPECT_EQ(bare.HP, 0.0f);
    EXPECT_EQ(bare.PRICE, 0);
}

// REROLL is one object, while the other five keys hold lists of rows. TIERINFO shares its key with
// the ship table but has other fields here, such as BASICSTATCOUNT.
TEST(jsShiprecords, PartsTableReadsEveryKey) {
    const auto t = Parse<jsPartsArray>(R"({
      "REROLL": {"REROLLPROBABILITY": [50, 30, 20], "NEEDREROLLMONEY": [100, 200]},
      "SHAPEINFO": [{"UNIQINDEX": 4, "SKILLS": ["A", "B"]}],
      "REINFORCEINFO": [{"ABILITYINDEX": 2, "ABILITYNAME": "atk", "ABILITYDESC_ENG": "Attack",
                         "DEMICALCOUNTER": 1,
                         "COEFF": {"GIJUNVALUE": [1.5, 2], "RANKVALUE": [0.25]}}],
      "TIERINFO": [{"UNIQINDEX": 3, "NAME": "rare", "BASICSTATCOUNT": 2, "NEEDTIERUPCOUNT": 4,
                    "NOSHAPE": 1}],
      "PARTS": [{"UNIQINDEX": 600001, "NAME": "Core", "ICON": "pc", "SLOTSHAPE": 4}],
      "UIINFO": [{"TYPE": "SHAPE", "INDEX": 4}]
    })");
    ASSERT_TRUE(t.REROLL);
    // Comparing whole vectors checks length, order and values together, so a dropped or reordered
    // element fails too.
    EXPECT_EQ(*t.REROLL->REROLLPROBABILITY, (std::vector<int32_t>{50, 30, 20}));
    EXPECT_EQ(*t.REROLL->NEEDREROLLMONEY, (std::vector<int32_t>{100, 200}));
    EXPECT_EQ((*t.SHAPEINFO)[0].UNIQINDEX, 4);
    EXPECT_EQ(*(*t.SHAPEINFO)[0].SKILLS, (std::vector<std::string>{"A", "B"}));
    const auto& ri = (*t.REINFORCEINFO)[0];
    EXPECT_EQ(ri.ABILITYINDEX, 2);
    EXPECT_EQ(ri.ABILITYNAME, "atk");
    EXPECT_EQ(ri.ABILITYDESC_ENG, "Attack");
    EXPECT_EQ(ri.DEMICALCOUNTER, 1);
    ASSERT_TRUE(ri.COEFF);
    // Exact comparison is fine here because 1.5, 2 and 0.25 have exact binary forms. The integer 2
    // in the text arrives as 2.0f.
    EXPECT_EQ(*ri.COEFF->GIJUNVALUE, (std::vector<float>{1.5f, 2.0f}));
    EXPECT_EQ(*ri.COEFF->RANKVALUE, (std::vector<float>{0.25f}));
    const auto& ti = (*t.TIERINFO)[0];
    EXPECT_EQ(ti.UNIQINDEX, 3);
    EXPECT_EQ(ti.NAME, "rare");
    EXPECT_EQ(ti.BASICSTATCOUNT, 2);
    EXPECT_EQ(ti.NEEDTIERUPCOUNT, 4);
    EXPECT_EQ(ti.NOSHAPE, 1);
    const auto& p = (*t.PARTS)[0];
    EXPECT_EQ(p.UNIQINDEX, 600001);
    EXPECT_EQ(p.NAME, "Core");
    EXPECT_EQ(p.ICON, "pc");
    EXPECT_EQ(p.SLOTSHAPE, 4);
    EXPECT_EQ((*t.UIINFO)[0].TYPE, "SHAPE");
    // The entry has no ICON key, which must leave the field absent, not set to an empty string.
    EXPECT_FALSE((*t.UIINFO)[0].ICON.has_value());
}

// The same display-text entry read through each of the three tables that carry it.
TEST(jsShiprecords, UIinfoReadsAlikeInAllThreeTables) {
    const std::string entry = R"({"TYPE": "RANK", "INDEX": 3, "ICON": "ic", "NAME_ENG": "Rank",
                                  "INFO_ENG": "one", "INFO2_ENG": "two", "MORE": 1})";
    // UIINFO alone makes a readable table because the other keys may be missing, so one text can
    // serve all three table types.
    const std::string table = "{\"UIINFO\": [" + entry + "]}";
    // The element type ties the tables together at compile time: this builds only while all three
    // UIINFO lists hold jsPartsUIinfo. Each list comes out of a temporary record, so got keeps
    // entries of its own.
    const std::vector<jsPartsUIinfo> got[] = {
        *Parse<jsPartsArray>(table).UIINFO,
        *Parse<jsOperatorequipsArray>(table).UIINFO,
        *Parse<jsSpaceshipequipArray>(table).UIINFO,
    };
    for (const auto& list : got) {
        // Guards list[0]. A failure ends the whole test, so the tables after it in got are not
        // checked.
        ASSERT_EQ(list.size(), 1u);
        const auto& u = list[0];
        EXPECT_EQ(u.TYPE, "RANK");
        EXPECT_EQ(u.INDEX, 3);
        EXPECT_EQ(u.ICON, "ic");
        EXPECT_EQ(u.NAME_ENG, "Rank");
        EXPECT_EQ(u.INFO_ENG, "one");
        EXPECT_EQ(u.INFO2_ENG, "two");
    }
}

// The three NEEDEXP rows carry a filled, an empty and a missing LEVELINFO. They are checked by
// index, so rows also have to keep the order of the text.
TEST(jsShiprecords, OperatorEquipmentTable) {
    const auto t = Parse<jsOperatorequipsArray>(R"({
      "OPERATORARTIFACT": [{"UNIQINDEX": 400001, "NAME": "Ring", "ICON": "ri", "ELEMENT": 4}],
      "NEEDEXP": [{"RANK": "A", "DEFAULTEXP": 50,
                   "LEVELINFO": [{"LEVEL": 1, "EXP": 100, "HP": 10, "ARMOR": 0.5, "ATTACK": 1.5,
                                  "MATERIALEXP": 20},
                                 {"LEVEL": 2, "EXP": 250}]},
                  {"RANK": "B", "LEVELINFO": []},
                  {"RANK": "C"}],
      "SKILLS": [{"SKILLINDEX": 9, "SKILLNAME": "Haste", "INFO": "i", "ICON": "h",
                  "SKILLTYPE": "PASSIVE",
                  "EQUIP": [{"OBJECT": "MISSILETYPE[0].SPEED", "ATTACKDATA1": 1.2,
                             "ATTACKDATA3": "x", "APPLYTYPE": 5}]}]
    })");
    const auto& a = (*t.OPERATORARTIFACT)[0];
    EXPECT_EQ(a.UNIQINDEX, 400001);
    EXPECT_EQ(a.NAME, "Ring");
    EXPECT_EQ(a.ICON, "ri");
    EXPECT_EQ(a.ELEMENT, 4);

    ASSERT_EQ(t.NEEDEXP->size(), 3u);
    const auto& ne = (*t.NEEDEXP)[0];
    EXPECT_EQ(ne.RANK, "A");
    EXPECT_EQ(ne.DEFAULTEXP, 50);
    ASSERT_EQ(ne.LEVELINFO->size(), 2u);
    const auto& l1 = (*ne.LEVELINFO)[0];
    EXPECT_EQ(l1.LEVEL, 1);
    EXPECT_EQ(l1.EXP, 100);
    EXPECT_EQ(l1.HP, 10);
    EXPECT_FLOAT_EQ(l1.ARMOR, 0.5f);
    EXPECT_FLOAT_EQ(l1.ATTACK, 1.5f);
    EXPECT_EQ(l1.MATERIALEXP, 20);
    EXPECT_EQ((*ne.LEVELINFO)[1].EXP, 250);
    // The second level row stops after EXP. Its HP is 0 although the row before it has 10, so
    // nothing carries over between rows.
    EXPECT_EQ((*ne.LEVELINFO)[1].HP, 0);
    // an empty level list is present and holds no row; a missing one is absent
    ASSERT_TRUE((*t.NEEDEXP)[1].LEVELINFO.has_value());
    EXPECT_TRUE((*t.NEEDEXP)[1].LEVELINFO->empty());
    EXPECT_FALSE((*t.NEEDEXP)[2].LEVELINFO.has_value());

    const auto& sk = (*t.SKILLS)[0];
    EXPECT_EQ(sk.SKILLINDEX, 9);
    EXPECT_EQ(sk.SKILLNAME, "Haste");
    EXPECT_EQ(sk.INFO, "i");
    EXPECT_EQ(sk.ICON, "h");
    EXPECT_EQ(sk.SKILLTYPE, "PASSIVE");
    const auto& act = (*sk.EQUIP)[0];
    // Brackets and dot are plain characters to the reader: the string is kept as written and
    // nothing is looked up through it.
    EXPECT_EQ(act.OBJECT, "MISSILETYPE[0].SPEED");
    EXPECT_FLOAT_EQ(act.ATTACKDATA1, 1.2f);
    // ATTACKDATA3 is text although ATTACKDATA1 is a number, so the two cannot be handled alike.
    EXPECT_EQ(act.ATTACKDATA3, "x");
    EXPECT_EQ(act.APPLYTYPE, 5);
    EXPECT_FALSE(t.UIINFO.has_value());
}

TEST(jsShiprecords, SpaceshipEquipmentTableKeepsOptionOrder) {
    const auto t = Parse<jsSpaceshipequipArray>(R"({
      "ITEMINFO": [{"TYPE": 3, "NAME_ENG": "Shield", "ICON": "sh"}],
      "TIERINFO": [{"UNIQINDEX": 1, "RANK": "S", "NAME": "s", "LEVELMAXCOUNT": 15, "EXPDATA": 120,
                    "HPDATA": 1, "ATTACKDATA": 2, "LONGARMORDATA": 3, "SHORTARMORDATA": 4,
                    "CRITICALDAMAGEDATA": 5, "DASHDATA": 6, "DAMAGEREDUCEDATA": 7,
                    "GROWUPDATA": 1.25, "MATERIALEXPS": [10, 20, 30]}]
    })");
    const auto& it = (*t.ITEMINFO)[0];
    EXPECT_EQ(it.TYPE, 3);
    EXPECT_EQ(it.NAME_ENG, "Shield");
    EXPECT_EQ(it.ICON, "sh");
    const auto& d = (*t.TIERINFO)[0];
    EXPECT_EQ(d.UNIQINDEX, 1);
    EXPECT_EQ(d.RANK, "S");
    EXPECT_EQ(d.NAME, "s");
    EXPECT_EQ(d.LEVELMAXCOUNT, 15);
    EXPECT_EQ(d.EXPDATA, 120);
    // The array lines the fields up with the numbers 1 to 7 that the text gives them: type 3 looks
    // at options[2], which is LONGARMORDATA and must hold 3. If the readers of LONGARMORDATA and
    // SHORTARMORDATA were swapped, type 3 would find 4. Moving an entry in this list breaks the
    // match.
    const float options[] = {d.HPDATA,          d.ATTACKDATA,         d.LONGARMORDATA,
                             d.SHORTARMORDATA,  d.CRITICALDAMAGEDATA, d.DASHDATA,
                             d.DAMAGEREDUCEDATA};
    for (int type = 1; type <= 7; ++type) EXPECT_FLOAT_EQ(options[type - 1], type) << type;
    EXPECT_FLOAT_EQ(d.GROWUPDATA, 1.25f);
    EXPECT_EQ(*d.MATERIALEXPS, (std::vector<int32_t>{10, 20, 30}));
}

// These four records are parsed directly from a single object, with no table around them.
TEST(jsShiprecords, UnreferencedRecordsRead) {
    const auto sa = Parse<jsSpecialability>(
        R"({"ABILITYINDEX": 1, "ABILITYNAME": "n", "ABILITYDESC": "d", "VALUE": 2.5, "DANWI": "%"})");
    EXPECT_EQ(sa.ABILITYINDEX, 1);
    EXPECT_EQ(sa.ABILITYNAME, "n");
    EXPECT_EQ(sa.ABILITYDESC, "d");
    EXPECT_FLOAT_EQ(sa.VALUE, 2.5f);
    EXPECT_EQ(sa.DANWI, "%");

    const auto pl = Parse<jsPartsLevelupinfo>(
        R"({"TIERINDEX": 2, "MAXCOUNT": 5, "PROBABILITY": [90, 80], "GOLD": [100]})");
    EXPECT_EQ(pl.TIERINDEX, 2);
    EXPECT_EQ(pl.MAXCOUNT, 5);
    // PROBABILITY has two entries, GOLD one and MAXCOUNT says 5, and the text still reads: list
    // lengths are not checked against each other.
    EXPECT_EQ(*pl.PROBABILITY, (std::vector<int32_t>{90, 80}));
    EXPECT_EQ(*pl.GOLD, (std::vector<int32_t>{100}));

    const auto ru =
        Parse<jsRankupinfo>(R"({"RANKING": "A", "MAXLEVEL": 40, "NEEDPIECE": 12, "NEEDGOLD": 3000})");
    EXPECT_EQ(ru.RANKING, "A");
    EXPECT_EQ(ru.MAXLEVEL, 40);
    EXPECT_EQ(ru.NEEDPIECE, 12);
    EXPECT_EQ(ru.NEEDGOLD, 3000);

    const auto lv = Parse<jsLevelupinfo>(R"({"LEVEL": 3, "EXPMIN": 100, "EXPMAX": 199})");
    EXPECT_EQ(lv.LEVEL, 3);
    EXPECT_EQ(lv.EXPMIN, 100);
    EXPECT_EQ(lv.EXPMAX, 199);
}

TEST(jsShiprecords, WrongKindThrows) {
    struct Case {
        const char* what;
        // Kept as a call so that the exception rises inside EXPECT_THROW and not while the case
        // list is being built.
        std::function<void()> read;
    };
    // All these texts are valid JSON and have to stay so. A syntax slip would raise a parse error,
    // which is a json::exception as well, and the case would pass without reaching a reader. The
    // overflow case gives 4e9, which is 4000000000 and above the int32_t limit of 2147483647. The
    // coeff case puts the bad element second, so checking only the first would not do.
    const Case cases[] = {
        {"string price", [] { Parse<jsSpaceship>(R"({"PRICE": "5000"})"); }},
        {"number name", [] { Parse<jsParts>(R"({"NAME": 1})"); }},
        {"reroll as array", [] { Parse<jsPartsArray>(R"({"REROLL": [1, 2]})"); }},
        {"coeff element string", [] { Parse<jsCoEff>(R"({"GIJUNVALUE": [1, "x"]})"); }},
        {"rank list as object", [] { Parse<jsSpaceship>(R"({"RANK": {"RANKING": "C"}})"); }},
        {"level row as number", [] { Parse<jsOperatorequipNeedexp>(R"({"LEVELINFO": [1]})"); }},
        {"equipment type overflow", [] { Parse<jsSpaceshipequipArtifact>(R"({"TYPE": 4e9})"); }},
        {"table as string", [] { Parse<jsSpaceshipequipArray>(R"("x")"); }},
    };
    // All cases share this line, so c.what is what tells a failing one apart.
    for (const auto& c : cases) EXPECT_THROW(c.read(), nlohmann::json::exception) << c.what;
}

}  // namespace
