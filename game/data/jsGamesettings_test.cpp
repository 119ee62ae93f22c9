/*
 * Checks how the settings table is read and how opening thresholds are compared. Most tests run
 * one shared fixture, or a short JSON text of their own, through Parse and then look at the
 * resulting record. Between them they pin down that values land in the right fields, that missing
 * keys keep defaults, that keys match letter for letter, that copies are independent and that
 * wrong kinds throw. The fixture's numbers are chosen to expose mix-ups between fields, so a
 * changed value may weaken a test without making it fail.
 */
#include "game/data/jsGamesettings.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Errors are not caught here: malformed text throws from parse, and a wrong kind throws from
// from_json, which is what WrongKindThrows relies on.
jsServiceArray Parse(const char* text) {
    jsServiceArray r;
    // The unqualified call finds the reader through the namespace of its arguments, and the
    // instantiation for nlohmann::json has to come from jsGamesettings.cpp.
    from_json(nlohmann::json::parse(text), r);
    return r;
}

using Ints = std::vector<int32_t>;
using Texts = std::vector<std::string>;

// A settings table trimmed to one entry per nested record.
constexpr const char* kServices = R"({
  "VERSION": "1.0.7", "FLEETENERGYA": 120, "FLEETENERGYANAME": "energy A",
  "FLEETENERGYB": 60, "FLEETENERGYBNAME": "energy B", "HEARTMAXCOUNT": 99,
  "LIGHTNINGMAXCOUNT": 5, "OPERATORGOLDUNIT": 100, "SPACESHIPGOLDUNIT": 200,
  "OPERATORAWAKENMAX": 6,
  "SYSTEMCOLOR": {"GUNNERY": "#ff0000", "SPEED": "#00ff00", "JUDGE": "#0000ff", "TEMPER": "#ffffff"},
  "ELEMENTCOLOR": {"HUMAN": "#111111", "HIVE": "#222222", "ADVANCED": "#333333", "SOLID": "#444444"},
  "DROPCHANCECOLOR": {"NORMAL": "n", "RARE": "r", "VERYRARE": "vr", "EPIC": "e"},
  "WAVETIME": 180, "HPHEALERPER": 10, "HPHEALERHITCOUNT": 3,
  "TIMERGOLDREWARD": {"DATA1": 60, "DATA2": 500},
  "ESSENCECHANGECOUNT": 4, "ESSENCECHANGE_STARTDATE": 20240101, "ESSENCECHANGE_ENDDATE": 20241231,
  "PASSIVESLOT1OPEN": 101, "PASSIVESLOT2OPEN": 102, "ACTICESLOTOPEN": 103,
  "ESSENCEOPENLEVEL": 104, "EXTRASTOREOPENLEVEL": 105, "STUDYOPENLEVEL": 106,
  "SPACESHIPEQUIPOPENLEVEL": 107, "OPERATOREQUIPOPENLEVEL": 108, "PVPSTOREOPENLEVEL": 109,
  "MOIWAROPENLEVEL": 110, "GACHYAOPENLEVEL": 111, "RELATIONOPENLEVEL": 112,
  "MARKETPLANETOPENLEVEL": 113, "EXPLOREOPENLEVEL": 114, "MOSUNGOPENLEVEL": 115,
  "MOSUNGDAYCOUNT": 7, "EXPLOREALLRECVOPENLEVEL": 116, "AUTOPLAYOPENLEVEL": 117,
  "LOOPPLAYOPENLEVEL": 118, "FASTPLAYOPENLEVEL": 119, "ACEMODEOPENLEVEL": 120,
  "LEGENDMODEOPENLEVEL": 121, "LIBRARYOPENLEVEL": 122, "PAIDMISSIONOPENLEVEL": 123,
  "STRIKERSTARTLEVEL": 2, "STRIKER3OPENLEVEL": 124, "INVASIONOPENLEVEL": 125,
  "INVASIONDANGERLEVEL": 3,
  "HEALING": {"STARTSLOT": 2, "HEALTIME": 600, "HEARTTIME": 300,
              "LEVELUNLOCK": [{"LEVEL": 10, "HEALINGINDEX": 3, "GOLD": 1000, "CRYSTAL": 50}],
              "FLATPRICE": {"SLOTCOUNT": 4},
              "MENTALCOLOR": [{"COLOR": "#ff0000", "MINPERCENT": 0, "EXPACC": 0},
                              {"COLOR": "#00ff00", "MINPERCENT": 50, "EXPACC": 10}]},
  "STRIKERCOMMONCOOLTIME": 2.5, "MAXFATIGUE": 100, "GOLDGACHYALIMITCOUNT": 10,
  "CRITICALDAMAGECAP": 250.0,
  "GACHYACOST": [{"UNIQINDEX": 1, "CLEARMISSIONINDEX": 105, "ENDDATE": 20250101,
                  "GACHYA1": [{"ITEMINDEX": 1, "COUNT": 300}],
                  "GACHYA10": [{"ITEMINDEX": 1, "COUNT": 2700}]}],
  "PVP": {"PVP1ON1UNLOCK": 1, "PVP3ON3UNLOCK": 2, "PVP1ON1TICKETTIME": 3,
          "PVP1ON1TICKETCHARGE": 4, "PVP1ON1TICKETMAX": 5, "PVP1ON1UNLOCKMISSION": 6,
          "PVP3ON3TICKETTIME": 7, "PVP3ON3TICKETCHARGE": 8, "PVP3ON3TICKETMAX": 9,
          "PVP3ON3UNLOCKMISSION": 10, "PVP3ON3TICKETCRYSTAL": 11},
  "PREMIUMMONTHLYPAYMENT": {"EXPLOREITEMMINUTE": 1, "EXPLOREGOLDREWARD": 2,
                            "SERVICEHEARTTIME": 3, "MISSIONITEMDROP": 4, "MISSIONBOSSITEMDROP": 5},
  "MARKETPLANETITEMBANNER": {"OPERATORAWAKEN": [1], "OPERATORLEVELUP": [2, 3],
                             "SPACESHIPLEVELUP": []},
  "PICKUPGATEINFO": {"OPERATORINDEX": 12, "START": 20240301, "DATE": 14, "SKYCOUNT": 80,
                     "EQUIPINDEX": 4, "SKILLINDEX": 5, "TIERINFO": 6,
                     "OPERATORCONTENT": ["line 1", "line 2"], "EQUIPCONTENT": "equip",
                     "RATEINFO": {"ITEMINFOS_ENG": "a", "ITEMINFOSSPECIAL_ENG": "b",
                                  "ITEMINFOSTARGET_ENG": "c", "ITEMINFOSPICKUP_ENG": "d",
                                  "ITEMINFOSTRIKER_ENG": "e", "ITEMINFOSPARTS_ENG": "f",
                                  "ALIM": "g"}},
  "ABYSSEVENT": {"EVENTNAME": "심연", "STARTDATE": 20240501, "ENDDATE": 20240510,
                 "REWARDDATE": 20240512, "TICKETITEMINDEX": 900, "DAILYTICKETCOUNT": 3,
                 "T": 0.75, "GAMETIME": 120, "ELEMENT": 2, "ATTACKGAUGE": 1, "HPGAUGE": 2,
                 "DEFGAUGE": 3, "LONGDEFGAUGE": 4, "SHORTDEFGAUGE": 5},
  "QUESTEVENT": {"EVENTNAME": "quest", "STARTDATE": 20240601, "ENDDATE": 20240630,
                 "OPERATORICONS": ["i1"], "OPERATORSPINES": ["s1", "s2"], "EVENTTEXT": "go"},
  "NOTAKEY": {"ANY": 1}
})";

TEST(jsGamesettings, TopLevelValues) {
    // The fixture also holds a NOTAKEY object that no field matches, so each test that parses it
    // shows as well that unknown keys do no harm.
    auto s = Parse(kServices);
    // An unset text never equals a string, so this comparison also proves that the key was found.
    EXPECT_EQ(s.VERSION, "1.0.7");
    EXPECT_EQ(s.FLEETENERGYA, 120);
    EXPECT_EQ(s.FLEETENERGYANAME, "energy A");
    EXPECT_EQ(s.FLEETENERGYB, 60);
    EXPECT_EQ(s.FLEETENERGYBNAME, "energy B");
    EXPECT_EQ(s.HEARTMAXCOUNT, 99);
    EXPECT_EQ(s.LIGHTNINGMAXCOUNT, 5);
    EXPECT_EQ(s.OPERATORGOLDUNIT, 100);
    EXPECT_EQ(s.SPACESHIPGOLDUNIT, 200);
    EXPECT_EQ(s.OPERATORAWAKENMAX, 6);
    EXPECT_EQ(s.WAVETIME, 180);
    EXPECT_EQ(s.HPHEALERPER, 10);
    EXPECT_EQ(s.HPHEALERHITCOUNT, 3);
    EXPECT_EQ(s.ESSENCECHANGECOUNT, 4);
    EXPECT_EQ(s.ESSENCECHANGE_STARTDATE, 20240101);
    EXPECT_EQ(s.ESSENCECHANGE_ENDDATE, 20241231);
    // MOSUNGDAYCOUNT, STRIKERSTARTLEVEL and INVASIONDANGERLEVEL are checked in this test because
    // they are not opening thresholds and so are left out of the table in the next one.
    EXPECT_EQ(s.MOSUNGDAYCOUNT, 7);
    EXPECT_EQ(s.STRIKERSTARTLEVEL, 2);
    EXPECT_EQ(s.INVASIONDANGERLEVEL, 3);
    EXPECT_FLOAT_EQ(s.STRIKERCOMMONCOOLTIME, 2.5f);
    EXPECT_EQ(s.MAXFATIGUE, 100);
    EXPECT_EQ(s.GOLDGACHYALIMITCOUNT, 10);
    EXPECT_FLOAT_EQ(s.CRITICALDAMAGECAP, 250.0f);
}

// Each threshold has its own value in the fixture, so a key read into the
// wrong field shows up here.
TEST(jsGamesettings, EveryOpeningThresholdIsReadUnderItsOwnKey) {
    auto s = Parse(kServices);
    // A new threshold needs an entry here and a fixture value of its own. The values run from 101
    // to 125, so none of them equals the default 0 and an unread key shows up too.
    const std::pair<const char*, int32_t> cases[] = {
        {"PASSIVESLOT1OPEN", s.PASSIVESLOT1OPEN},
        {"PASSIVESLOT2OPEN", s.PASSIVESLOT2OPEN},
        {"ACTICESLOTOPEN", s.ACTICESLOTOPEN},
        {"ESSENCEOPENLEVEL", s.ESSENCEOPENLEVEL},
        {"EXTRASTOREOPENLEVEL", s.EXTRASTOREOPENLEVEL},
        {"STUDYOPENLEVEL", s.STUDYOPENLEVEL},
        {"SPACESHIPEQUIPOPENLEVEL", s.SPACESHIPEQUIPOPENLEVEL},
        {"OPERATOREQUIPOPENLEVEL", s.OPERATOREQUIPOPENLEVEL},
        {"PVPSTOREOPENLEVEL", s.PVPSTOREOPENLEVEL},
        {"MOIWAROPENLEVEL", s.MOIWAROPENLEVEL},
        {"GACHYAOPENLEVEL", s.GACHYAOPENLEVEL},
        {"RELATIONOPENLEVEL", s.RELATIONOPENLEVEL},
        {"MARKETPLANETOPENLEVEL", s.MARKETPLANETOPENLEVEL},
        {"EXPLOREOPENLEVEL", s.EXPLOREOPENLEVEL},
        {"MOSUNGOPENLEVEL", s.MOSUNGOPENLEVEL},
        {"EXPLOREALLRECVOPENLEVEL", s.EXPLOREALLRECVOPENLEVEL},
        {"AUTOPLAYOPENLEVEL", s.AUTOPLAYOPENLEVEL},
        {"LOOPPLAYOPENLEVEL", s.LOOPPLAYOPENLEVEL},
        {"FASTPLAYOPENLEVEL", s.FASTPLAYOPENLEVEL},
        {"ACEMODEOPENLEVEL", s.ACEMODEOPENLEVEL},
        {"LEGENDMODEOPENLEVEL", s.LEGENDMODEOPENLEVEL},
        {"LIBRARYOPENLEVEL", s.LIBRARYOPENLEVEL},
        {"PAIDMISSIONOPENLEVEL", s.PAIDMISSIONOPENLEVEL},
        {"STRIKER3OPENLEVEL", s.STRIKER3OPENLEVEL},
        {"INVASIONOPENLEVEL", s.INVASIONOPENLEVEL},
    };
    // The expected numbers come from a second, plain parse of the same text, so they are not
    // repeated here. If ESSENCEOPENLEVEL were filled from EXTRASTOREOPENLEVEL, the field would
    // hold 105 against the document's 104.
    const auto doc = nlohmann::json::parse(kServices);
    for (const auto& [key, value] : cases) {
        // at() throws for a key the fixture does not have, so a misspelt name in the table above
        // fails the test and cannot slip through.
        EXPECT_EQ(value, doc.at(key).get<int32_t>()) << key;
    }
}

TEST(jsGamesettings, NestedRecords) {
    auto s = Parse(kServices);
    // ASSERT and not EXPECT: the lines below dereference these optionals, which is undefined when
    // they are empty, so the test has to stop here.
    ASSERT_TRUE(s.SYSTEMCOLOR && s.ELEMENTCOLOR && s.DROPCHANCECOLOR && s.TIMERGOLDREWARD);
    EXPECT_EQ(s.SYSTEMCOLOR->GUNNERY, "#ff0000");
    EXPECT_EQ(s.SYSTEMCOLOR->TEMPER, "#ffffff");
    EXPECT_EQ(s.ELEMENTCOLOR->HUMAN, "#111111");
    EXPECT_EQ(s.ELEMENTCOLOR->HIVE, "#222222");
    EXPECT_EQ(s.ELEMENTCOLOR->ADVANCED, "#333333");
    EXPECT_EQ(s.ELEMENTCOLOR->SOLID, "#444444");
    EXPECT_EQ(s.DROPCHANCECOLOR->VERYRARE, "vr");
    EXPECT_EQ(s.DROPCHANCECOLOR->EPIC, "e");
    EXPECT_EQ(s.TIMERGOLDREWARD->DATA1, 60);
    EXPECT_EQ(s.TIMERGOLDREWARD->DATA2, 500);

    ASSERT_TRUE(s.HEALING.has_value());
    const jsHealing& h = *s.HEALING;
    EXPECT_EQ(h.STARTSLOT, 2);
    EXPECT_EQ(h.HEALTIME, 600);
    EXPECT_EQ(h.HEARTTIME, 300);
    const jsLevelunlock& lu = (*h.LEVELUNLOCK)[0];
    EXPECT_EQ(lu.LEVEL, 10);
    EXPECT_EQ(lu.HEALINGINDEX, 3);
    EXPECT_EQ(lu.GOLD, 1000);
    EXPECT_EQ(lu.CRYSTAL, 50);
    EXPECT_EQ(h.FLATPRICE->SLOTCOUNT, 4);
    // The size is settled before element 1 is touched. The two bands differ in each value, so a
    // swapped order would be noticed.
    ASSERT_EQ(h.MENTALCOLOR->size(), 2u);  // table order kept
    EXPECT_EQ((*h.MENTALCOLOR)[0].COLOR, "#ff0000");
    EXPECT_EQ((*h.MENTALCOLOR)[1].MINPERCENT, 50);
    EXPECT_EQ((*h.MENTALCOLOR)[1].EXPACC, 10);

    const jsGachyacost& g = (*s.GACHYACOST)[0];
    EXPECT_EQ(g.CLEARMISSIONINDEX, 105);
    EXPECT_EQ(g.ENDDATE, 20250101);
    // The two counts, 300 and 2700, would reveal one price list being read into the other.
    EXPECT_EQ((*g.GACHYA1)[0].COUNT, 300);
    EXPECT_EQ((*g.GACHYA10)[0].COUNT, 2700);

    const jsPvpinfo& p = *s.PVP;
    // Listed in the order in which the fixture numbers the keys, 1 to 11. The array and the
    // fixture have to stay in step.
    const int32_t pvp[] = {p.PVP1ON1UNLOCK,        p.PVP3ON3UNLOCK,       p.PVP1ON1TICKETTIME,
                           p.PVP1ON1TICKETCHARGE,  p.PVP1ON1TICKETMAX,    p.PVP1ON1UNLOCKMISSION,
                           p.PVP3ON3TICKETTIME,    p.PVP3ON3TICKETCHARGE, p.PVP3ON3TICKETMAX,
                           p.PVP3ON3UNLOCKMISSION, p.PVP3ON3TICKETCRYSTAL};
    // Field i must hold i + 1: index 5 is PVP1ON1UNLOCKMISSION, which the fixture sets to 6. The
    // bound 11 is the length of the array and has to grow with it.
    for (int i = 0; i < 11; ++i) EXPECT_EQ(pvp[i], i + 1) << "pvp field " << i;

    const jsPremiummonthly& pm = *s.PREMIUMMONTHLYPAYMENT;
    EXPECT_EQ(pm.EXPLOREITEMMINUTE, 1);
    EXPECT_EQ(pm.EXPLOREGOLDREWARD, 2);
    EXPECT_EQ(pm.SERVICEHEARTTIME, 3);
    EXPECT_EQ(pm.MISSIONITEMDROP, 4);
    EXPECT_EQ(pm.MISSIONBOSSITEMDROP, 5);

    // Braces make a list with the single element 1; parentheses would make one element of value 0.
    EXPECT_EQ(s.MARKETPLANETITEMBANNER->OPERATORAWAKEN, Ints{1});
    // The outer parentheses are needed because the preprocessor does not group by braces and would
    // split the macro's arguments at the comma.
    EXPECT_EQ(s.MARKETPLANETITEMBANNER->OPERATORLEVELUP, (Ints{2, 3}));
    // Compares equal only if the list is set and empty. An unset optional would fail here, so an
    // empty array in the table is kept apart from a missing key.
    EXPECT_EQ(s.MARKETPLANETITEMBANNER->SPACESHIPLEVELUP, Ints{});

    const jsPickupgateinfo& pg = *s.PICKUPGATEINFO;
    EXPECT_EQ(pg.OPERATORINDEX, 12);
    EXPECT_EQ(pg.START, 20240301);
    EXPECT_EQ(pg.DATE, 14);
    EXPECT_EQ(pg.SKYCOUNT, 80);
    EXPECT_EQ(pg.EQUIPINDEX, 4);
    EXPECT_EQ(pg.SKILLINDEX, 5);
    EXPECT_EQ(pg.TIERINFO, 6);
    EXPECT_EQ(pg.OPERATORCONTENT, (Texts{"line 1", "line 2"}));
    EXPECT_EQ(pg.EQUIPCONTENT, "equip");
    // Seven texts with seven different letters, so two swapped keys cannot cancel out.
    const jsPickuprateinfo& ri = *pg.RATEINFO;
    EXPECT_EQ(ri.ITEMINFOS_ENG, "a");
    EXPECT_EQ(ri.ITEMINFOSSPECIAL_ENG, "b");
    EXPECT_EQ(ri.ITEMINFOSTARGET_ENG, "c");
    EXPECT_EQ(ri.ITEMINFOSPICKUP_ENG, "d");
    EXPECT_EQ(ri.ITEMINFOSTRIKER_ENG, "e");
    EXPECT_EQ(ri.ITEMINFOSPARTS_ENG, "f");
    EXPECT_EQ(ri.ALIM, "g");

    const jsAbysseventinfo& ab = *s.ABYSSEVENT;
    // A name outside ASCII has to come through the parser byte for byte.
    EXPECT_EQ(ab.EVENTNAME, "심연");
    EXPECT_EQ(ab.STARTDATE, 20240501);
    EXPECT_EQ(ab.ENDDATE, 20240510);
    EXPECT_EQ(ab.REWARDDATE, 20240512);
    EXPECT_EQ(ab.TICKETITEMINDEX, 900);
    EXPECT_EQ(ab.DAILYTICKETCOUNT, 3);
    // 0.75 has an exact binary form, so the check does not depend on rounding. Read as an integer
    // it would come out as 0.
    EXPECT_FLOAT_EQ(ab.T, 0.75f);
    EXPECT_EQ(ab.GAMETIME, 120);
    EXPECT_EQ(ab.ELEMENT, 2);
    EXPECT_EQ(ab.ATTACKGAUGE, 1);
    EXPECT_EQ(ab.HPGAUGE, 2);
    EXPECT_EQ(ab.DEFGAUGE, 3);
    EXPECT_EQ(ab.LONGDEFGAUGE, 4);
    EXPECT_EQ(ab.SHORTDEFGAUGE, 5);

    const jsQuesteventinfo& q = *s.QUESTEVENT;
    EXPECT_EQ(q.EVENTNAME, "quest");
    EXPECT_EQ(q.STARTDATE, 20240601);
    EXPECT_EQ(q.ENDDATE, 20240630);
    EXPECT_EQ(q.OPERATORICONS, Texts{"i1"});
    EXPECT_EQ(q.OPERATORSPINES, (Texts{"s1", "s2"}));
    EXPECT_EQ(q.EVENTTEXT, "go");
}

// Looks at defaults on two levels: keys missing from the root, and keys missing from a nested
// record that is itself present.
TEST(jsGamesettings, MissingKeysKeepDefaults) {
    auto s = Parse(R"({"HEARTMAXCOUNT": 5, "HEALING": {"HEALTIME": 1}})");
    EXPECT_EQ(s.HEARTMAXCOUNT, 5);
    EXPECT_FALSE(s.VERSION.has_value());
    EXPECT_EQ(s.GACHYAOPENLEVEL, 0);
    EXPECT_FLOAT_EQ(s.CRITICALDAMAGECAP, 0.0f);
    EXPECT_FALSE(s.PVP.has_value());
    EXPECT_FALSE(s.ABYSSEVENT.has_value());
    EXPECT_FALSE(s.GACHYACOST.has_value());
    // One key inside HEALING is enough to create the record; what the table leaves out of it falls
    // back to 0 or unset.
    ASSERT_TRUE(s.HEALING.has_value());
    EXPECT_EQ(s.HEALING->STARTSLOT, 0);
    EXPECT_FALSE(s.HEALING->MENTALCOLOR.has_value());
    EXPECT_FALSE(s.HEALING->FLATPRICE.has_value());
}

// A corrected spelling of the active-slot key is not the table's key.
TEST(jsGamesettings, ActiveSlotKeyIsReadAsSpelt) {
    // The corrected spelling counts as an unknown key, so it is ignored without an error and the
    // field keeps 0. In use that would open the slot from the start, since IsOpened(0, 0) is true.
    auto s = Parse(R"({"ACTIVESLOTOPEN": 9})");
    EXPECT_EQ(s.ACTICESLOTOPEN, 0);
    // The same value under the table's own spelling arrives, which shows that the 0 above comes
    // from the key and not from the number.
    EXPECT_EQ(Parse(R"({"ACTICESLOTOPEN": 9})").ACTICESLOTOPEN, 9);
}

// Changes a list element and a doubly nested text in the copy, then checks the source. Were a
// nested record held through a shared pointer, the change would show in both.
TEST(jsGamesettings, CopyIsDeep) {
    auto src = Parse(kServices);
    jsServiceArray copy = src;
    (*copy.HEALING->MENTALCOLOR)[0].COLOR = "changed";
    // Clears a text two records below the root, so the copy has to be deep on each level and not
    // just the first.
    copy.PICKUPGATEINFO->RATEINFO->ALIM.reset();
    EXPECT_EQ((*src.HEALING->MENTALCOLOR)[0].COLOR, "#ff0000");
    EXPECT_EQ(src.PICKUPGATEINFO->RATEINFO->ALIM, "g");
}

// Each text is valid JSON with one value of the wrong kind, placed at different depths: the root,
// a top-level number, a nested record, a text inside it, a list and an element of a list.
TEST(jsGamesettings, WrongKindThrows) {
    struct Case {
        const char* what;
        const char* text;
    };
    // Digits in quotes are rejected, not converted: "10" does not become 10 and "250" does not
    // become 250.0.
    const Case cases[] = {
        {"threshold as text", R"({"GACHYAOPENLEVEL": "10"})"},
        {"colour record as text", R"({"ELEMENTCOLOR": "#fff"})"},
        {"colour as number", R"({"ELEMENTCOLOR": {"HUMAN": 1}})"},
        {"bands as object", R"({"HEALING": {"MENTALCOLOR": {"COLOR": "x"}}})"},
        {"band of wrong kind", R"({"HEALING": {"MENTALCOLOR": [{"MINPERCENT": "50"}]}})"},
        {"cost list with a number", R"({"GACHYACOST": [{"GACHYA1": [3]}]})"},
        {"event date as text", R"({"ABYSSEVENT": {"STARTDATE": "20240501"}})"},
        {"cap as text", R"({"CRITICALDAMAGECAP": "250"})"},
        {"table as array", R"([{"VERSION": "1"}])"},
    };
    for (const auto& c : cases) {
        // The exact exception type matters. A typing slip in one of the texts would throw
        // parse_error, which is not a type_error, so the case would fail and not pass by accident.
        EXPECT_THROW(Parse(c.text), nlohmann::json::type_error) << c.what;
    }
}

// Available once the last cleared normal mission has reached the threshold.
TEST(jsGamesettings, IsOpenedComparesWithTheLastClearedNormalMission) {
    // Both numbers are signed, so negative values have to be covered as well.
    struct Case {
        int32_t openlevel;
        int32_t lastmission;
        bool open;
    };
    // The first three rows walk across one threshold: below, equal, above. The row {0, -1} shows
    // that an unset threshold is still closed to a negative mission number, and the last two that
    // the edge stays exact at the ends of the int32_t range.
    const Case cases[] = {
        {105, 104, false},  // one short
        {105, 105, true},   // exactly reached
        {105, 106, true},
        {0, 0, true},   // an unset threshold is open from the start
        {1, 0, false},  // a new player has cleared nothing
        {0, -1, false},
        {INT32_MAX, INT32_MAX - 1, false},
        {INT32_MIN, INT32_MIN, true},
    };
    for (const auto& c : cases) {
        // The message prints both numbers, and EXPECT lets the loop go on, so one run reports each
        // failing pair.
        EXPECT_EQ(jsServiceArray::IsOpened(c.openlevel, c.lastmission), c.open)
            << c.openlevel << " vs " << c.lastmission;
    }
}

}  // namespace
