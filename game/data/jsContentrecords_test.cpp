/*
 * Feeds small JSON texts to the readers of the content records and compares the filled fields with
 * the values in the text. Each test goes through one helper that parses with nlohmann and hands
 * the result to the record's from_json, so a nested record or list is reached by following
 * optionals down from the outer one. The values within a text mostly differ from each other, so a
 * key read into the wrong field shows as a wrong number or letter. The tests share no state and
 * can run in any order. Wrong kinds of value are expected to throw nlohmann's type_error.
 */
#include "game/data/jsContentrecords.h"

#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

// Calls from_json by its plain name, so the overload is picked by the type of `r`. Text that is
// not JSON throws parse_error, a different class from the type_error the tests expect, so a slip
// in a literal cannot pass for a refused kind.
template <class T>
T Parse(const char* text) {
    // Fields whose key is missing keep what this default construction gives them.
    T r;
    from_json(nlohmann::json::parse(text), r);
    return r;
}

using Ints = std::vector<int32_t>;
using Texts = std::vector<std::string>;

TEST(jsContentrecords, ChaptersWithMissionModesAndMaps) {
    // The EXTRA key is looked at by no check; the chapter has to be read with it present.
    auto t = Parse<jsChapterdataArray>(R"({"CHAPTERS": [{
      "UNIQINDEX": 1, "NAME": "Outer rim", "EXTRA": 5,
      "MISSIONS": {"NORMAL": [101, 102], "ACE": [201], "LEGEND": []},
      "MAPINDEXES": [{"INDEXES": [1, 2, 3]}, {}]}]})");
    // ASSERT leaves the test here if the list is unset; going on would dereference an empty
    // optional.
    ASSERT_TRUE(t.CHAPTERS.has_value());
    const jsChapter& c = (*t.CHAPTERS)[0];
    EXPECT_EQ(c.UNIQINDEX, 1);
    EXPECT_EQ(c.NAME, "Outer rim");
    ASSERT_TRUE(c.MISSIONS.has_value());
    // The parentheses are needed: the preprocessor would otherwise split the macro's arguments at
    // the comma inside the braces. A list of one value, as two lines down, does without them.
    EXPECT_EQ(c.MISSIONS->NORMAL, (Ints{101, 102}));
    EXPECT_EQ(c.MISSIONS->ACE, (Ints{201}));
    EXPECT_EQ(c.MISSIONS->LEGEND, Ints{});
    ASSERT_EQ(c.MAPINDEXES->size(), 2u);
    // An optional equals a plain list only when it is set and its contents match, so this line
    // also proves the key was found.
    EXPECT_EQ((*c.MAPINDEXES)[0].INDEXES, (Ints{1, 2, 3}));
    // The second entry is `{}`: it still counts as an element, which makes the size 2, but its own
    // list stays unset.
    EXPECT_FALSE((*c.MAPINDEXES)[1].INDEXES.has_value());
}

TEST(jsContentrecords, MissionNestsBattleRecords) {
    // One text covers single records (BOSSWAVE), lists of records (REWARDITEMS) and records that
    // hold lists (GENERALWAVES), since each shape has to pass its inner object on to another
    // reader.
    auto m = Parse<jsMission>(R"({"NAME": "m1", "ICON": "i", "FLEETEXP": 30, "ELEMENT": 2,
      "FATIGUE": 6,
      "GENERALWAVES": {"WAVECOUNT": 3, "WAVEFILES": [{"FILENAME": "w1", "ISSAVESHIP": true}]},
      "BOSSWAVE": {"WAVESEQ": "B"},
      "REWARDITEMS": [{"ITEMINDEX": 9, "DATA1": 4}],
      "REWARDOPERATORS": {"REWARDCHANCE": 10, "OPERATORS": [{"OPERATORINDEX": 3}]},
      "REWARDRAREMETALS": {"SUBREWARDCHANCE": 2},
      "REWARDPARTS": [{"PARTSINDEX": 8, "TIERRATE": [1]}]})");
    EXPECT_EQ(m.FLEETEXP, 30);
    EXPECT_EQ(m.FATIGUE, 6);
    EXPECT_EQ(m.GENERALWAVES->WAVECOUNT, 3);
    // This flag is a JSON boolean, while flags such as ISDEL and ISCRYSTAL in the tests below are
    // given as the number 1.
    EXPECT_TRUE((*m.GENERALWAVES->WAVEFILES)[0].ISSAVESHIP);
    EXPECT_EQ(m.BOSSWAVE->WAVESEQ, "B");
    EXPECT_EQ((*m.REWARDITEMS)[0].ITEMINDEX, 9);
    EXPECT_EQ((*m.REWARDITEMS)[0].DATA1, 4);
    EXPECT_EQ((*m.REWARDOPERATORS->OPERATORS)[0].OPERATORINDEX, 3);
    EXPECT_EQ(m.REWARDRAREMETALS->SUBREWARDCHANCE, 2);
    // A record that is present may still lack its list: only SUBREWARDCHANCE is in the text, so
    // RAREMETALS stays unset instead of becoming an empty list.
    EXPECT_FALSE(m.REWARDRAREMETALS->RAREMETALS.has_value());
    EXPECT_EQ((*m.REWARDPARTS)[0].PARTSINDEX, 8);
}

// The same key is a text in mail templates and a list of records in market
// offers; each record reads its own kind and refuses the other.
TEST(jsContentrecords, MailContentIsTextInMailsAndRecordsInOffers) {
    auto mails = Parse<jsMailArray>(R"({"MAILS": [{"UNIQINDEX": 4, "CHECKTYPE": "LEVEL",
      "DATA1": 10, "MAILCONTENT": "보상을 받으세요", "REWARDITEM": [{"ITEMINDEX": 1, "DATA2": 5}]}]})");
    const jsMailinfo& mail = (*mails.MAILS)[0];
    EXPECT_EQ(mail.UNIQINDEX, 4);
    EXPECT_EQ(mail.CHECKTYPE, "LEVEL");
    EXPECT_EQ(mail.DATA1, 10);
    // Text outside ASCII has to come through as the same bytes.
    EXPECT_EQ(mail.MAILCONTENT, "보상을 받으세요");
    EXPECT_EQ((*mail.REWARDITEM)[0].DATA2, 5);

    auto offer = Parse<jsMarketplanetitem>(R"({"UNIQINDEX": 7, "ITEMINDEX": 70, "NAME": "pack",
      "ORDERINDEX": 2, "BANNERPREFAB": "b", "BANNERSIZE": 1, "MONEYTYPE": 3, "PRICE": 990,
      "MAILCONTENT": [{"TITLE": "t", "CONTENT": "c"}], "MAILEXPIRE": 30, "SHOWCONDITION": 1,
      "SHOWCONDDATA": 5, "SHOWPERIOD": 7, "SELLCOUNT": 2, "NEXTSOLDOUT": 1})");
    ASSERT_TRUE(offer.MAILCONTENT.has_value());
    EXPECT_EQ((*offer.MAILCONTENT)[0].TITLE, "t");
    EXPECT_EQ((*offer.MAILCONTENT)[0].CONTENT, "c");
    EXPECT_EQ(offer.ORDERINDEX, 2);
    EXPECT_EQ(offer.PRICE, 990);
    EXPECT_EQ(offer.MAILEXPIRE, 30);
    EXPECT_EQ(offer.SHOWCONDDATA, 5);
    EXPECT_EQ(offer.NEXTSOLDOUT, 1);

    // The two forms swapped: a list where a mail wants text, then text where an offer wants a
    // list. A reader that skipped a value of the wrong kind would throw nothing and fail here.
    EXPECT_THROW(Parse<jsMailinfo>(R"({"MAILCONTENT": [{"TITLE": "t"}]})"), nlohmann::json::type_error);
    EXPECT_THROW(Parse<jsMarketplanetitem>(R"({"MAILCONTENT": "text"})"), nlohmann::json::type_error);
}

// Keys spelt as the tables spell them; a corrected spelling reads nothing.
TEST(jsContentrecords, MisspeltKeysAreReadLetterForLetter) {
    // Both spellings are present with different values, so the result tells which one was read: 2
    // comes from LEVEINFO, 9 would come from LEVELINFO.
    auto npc = Parse<jsExtrastoreNpc>(R"({"LEVEINFO": [{"LEVEL": 2}], "LEVELINFO": [{"LEVEL": 9}]})");
    ASSERT_TRUE(npc.LEVEINFO.has_value());
    EXPECT_EQ((*npc.LEVEINFO)[0].LEVEL, 2);

    auto page = Parse<jsTutoScreen>(R"({"IMAGE": "img", "COTENT": "본문", "COTENT_ENG": "body",
                                        "CONTENT": "wrong"})");
    EXPECT_EQ(page.IMAGE, "img");
    EXPECT_EQ(page.COTENT, "본문");
    EXPECT_EQ(page.COTENT_ENG, "body");

    // Same method: 12 stands under the key as spelt in the table, 99 under the corrected one.
    auto skin = Parse<jsMarketplanetSkinitem>(R"({"OPERATORINEX": 12, "OPERATORINDEX": 99})");
    EXPECT_EQ(skin.OPERATORINEX, 12);

    auto market = Parse<jsMarketpalnetArray>(R"({"PACKAGE": [{"UNIQINDEX": 1}], "MONTHLY": [],
      "MONEY": [{"UNIQINDEX": 3}], "SKINS": [{"UNIQINDEX": 4, "OPERATORSKIN": 2, "PRICE": 500}]})");
    EXPECT_EQ((*market.PACKAGE)[0].UNIQINDEX, 1);
    // An empty array gives a list that is set and has no elements, unlike a missing key, which
    // leaves the optional unset.
    EXPECT_TRUE(market.MONTHLY->empty());
    EXPECT_EQ((*market.MONEY)[0].UNIQINDEX, 3);
    EXPECT_EQ((*market.SKINS)[0].OPERATORSKIN, 2);
    EXPECT_EQ((*market.SKINS)[0].PRICE, 500);
}

TEST(jsContentrecords, UsersItemsAndExchanges) {
    auto u = Parse<jsUsersArray>(R"({"EXPS": [0, 100, 250], "ABILITYINFO": [{"INDEX": 3,
      "ABILITYTYPE": 1, "NAME": "n", "TITLE_ENG": "t", "DESC_ENG": "d", "LEVELUPPOPUP_ENG": "l",
      "DESCTEXT_ENG": "x", "ISDEL": 1, "DATAADD": "+", "DATAS": [0.5, 1.5]}]})");
    EXPECT_EQ(u.EXPS, (Ints{0, 100, 250}));
    const jsAbilityinfo& a = (*u.ABILITYINFO)[0];
    EXPECT_EQ(a.INDEX, 3);
    EXPECT_EQ(a.LEVELUPPOPUP_ENG, "l");
    EXPECT_EQ(a.DESCTEXT_ENG, "x");
    EXPECT_EQ(a.ISDEL, 1);
    EXPECT_EQ(a.DATAADD, "+");
    // 0.5 and 1.5 have exact binary forms, so plain equality of floats is enough.
    EXPECT_EQ(a.DATAS, (std::vector<float>{0.5f, 1.5f}));

    auto items = Parse<jsItemsArray>(R"({"INFORMATION": [{"TYPE": "BOX", "NAME": "n",
      "INFO": "i", "INDEX": 5001, "PACKAGE": 1, "DATA1": 1, "DATA2": 2, "DATA21": "a",
      "DATA3": 3, "DATA31": "b", "DATA4": 4, "DATA41": "c", "DATA5": 5, "DATA51": "d",
      "DATA6": 6, "DATA61": "e", "DATA7": 7, "DATA71": "f", "DATA8": 8, "DATA81": "g",
      "DATA9": 9, "DATA91": "h", "ICON": "icon", "REFUND": 50, "ISSELECTPACKAGE": 1}]})");
    const jsIteminfo& it = (*items.INFORMATION)[0];
    EXPECT_EQ(it.TYPE, "BOX");
    EXPECT_EQ(it.INDEX, 5001);
    EXPECT_EQ(it.PACKAGE, 1);
    // Each DATAn holds its own number n, so two fields swapped in the reader, say DATA4 and DATA5,
    // fail under both of their names.
    const int32_t nums[] = {it.DATA1, it.DATA2, it.DATA3, it.DATA4, it.DATA5,
                            it.DATA6, it.DATA7, it.DATA8, it.DATA9};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(nums[i], i + 1) << "DATA" << i + 1;
    // The texts run from "a" at DATA21 to "h" at DATA91, and DATA1 has no text beside it in this
    // input. Keep the order, as the loop works out the expected letter from the position.
    const jsText* texts[] = {&it.DATA21, &it.DATA31, &it.DATA41, &it.DATA51,
                             &it.DATA61, &it.DATA71, &it.DATA81, &it.DATA91};
    // The failure message shows the position, not the field's name: 3 means DATA51, expected to be
    // "d".
    for (int i = 0; i < 8; ++i) EXPECT_EQ(*texts[i], std::string(1, char('a' + i))) << i;
    EXPECT_EQ(it.ICON, "icon");
    EXPECT_EQ(it.REFUND, 50);
    EXPECT_EQ(it.ISSELECTPACKAGE, 1);

    // An empty object is a valid record: texts stay unset and numbers read as 0, so a number given
    // as 0 looks the same as a missing one.
    auto none = Parse<jsIteminfo>("{}");
    EXPECT_FALSE(none.DATA21.has_value());
    EXPECT_EQ(none.DATA9, 0);

    auto ex = Parse<jsItemexchange>(R"({"ITEMINDEX": 8, "COUNT": 3})");
    EXPECT_EQ(ex.ITEMINDEX, 8);
    EXPECT_EQ(ex.COUNT, 3);
}

TEST(jsContentrecords, OperatorSpeechesByOccasion) {
    // Every line of speech is a different letter, because keys such as MISSIONCLEAR and IDLING
    // occur in both LOBBY and BATTLE; a line taken from the wrong occasion would show.
    auto s = Parse<jsSpeechArray>(R"({"OPERATORS": [{"UNIQINDEX": 3,
      "LOBBY": {"MISSIONCLEAR": ["a"], "MISSIONFAIL": ["b"], "ACCOUNTLEVELUP": ["c"],
                "IDLING": ["d", "e"]},
      "BATTLE": {"MISSIONCLEAR": ["f"], "MISSIONFAIL": ["g"], "WARNING": ["h"], "IDLING": ["i"],
                 "BOSSIN": ["j"], "MONSTERCLEAR": ["k"]},
      "HEALING": {"HEALSTART": ["l"], "HEALING": ["m"]},
      "LEVELING": {"LEVELUP": ["n"], "RANKUP": ["o"]}}]})");
    const jsOperatorspeech& o = (*s.OPERATORS)[0];
    EXPECT_EQ(o.UNIQINDEX, 3);
    EXPECT_EQ(o.LOBBY->ACCOUNTLEVELUP, Texts{"c"});
    EXPECT_EQ(o.LOBBY->IDLING, (Texts{"d", "e"}));
    EXPECT_EQ(o.BATTLE->WARNING, Texts{"h"});
    EXPECT_EQ(o.BATTLE->BOSSIN, Texts{"j"});
    EXPECT_EQ(o.BATTLE->MONSTERCLEAR, Texts{"k"});
    EXPECT_EQ(o.HEALING->HEALSTART, Texts{"l"});
    // HEALING names both the group and a list inside it; "m" comes from the inner one.
    EXPECT_EQ(o.HEALING->HEALING, Texts{"m"});
    EXPECT_EQ(o.LEVELING->LEVELUP, Texts{"n"});
    EXPECT_EQ(o.LEVELING->RANKUP, Texts{"o"});
}

TEST(jsContentrecords, ExplorationRewardsExtendTheRewardItem) {
    auto e = Parse<jsExploreArray>(R"({"WORKMAXCOUNT": 4, "EXPLORE": [{"UNIQINDEX": 1,
      "MISSIONINDEX": 105, "OPERATORRANK": ["A", "S"], "GAMEITEMICON": ["g"], "GOLDMINUTE": 10,
      "GOLDREWARD": 200, "ITEMMINUTE": 30,
      "ITEMREWARD": [{"DATA1": 1, "REWARDTYPE": 2, "ITEMINDEX": 3, "CHANGETYPE": 4}],
      "SPECIALCONDITION": [5, 6],
      "SPECIALREWARD": [{"CHANCETYPE": 7, "ITEMINDEX": 8, "MATCHTYPE": 9}],
      "TOTALTIME": 120, "IDLEENEMYINDEX": "e", "IDLEBACKGROUND": "bg", "IDLEOBJECT1": "o1",
      "IDLEOBJECT2": "o2", "IDLEOBJECT3": "o3"}]})");
    EXPECT_EQ(e.WORKMAXCOUNT, 4);
    const jsExploretable& x = (*e.EXPLORE)[0];
    EXPECT_EQ(x.MISSIONINDEX, 105);
    EXPECT_EQ(x.OPERATORRANK, (Texts{"A", "S"}));
    EXPECT_EQ(x.GOLDMINUTE, 10);
    EXPECT_EQ(x.ITEMMINUTE, 30);
    // One flat JSON object fills the fields of the bases and of the record itself. The bases' keys
    // must be read from that same object, or DATA1, REWARDTYPE and ITEMINDEX would not get their
    // values 1, 2 and 3.
    const jsExploreitem& ir = (*x.ITEMREWARD)[0];
    EXPECT_EQ(ir.DATA1, 1);       // drop base
    EXPECT_EQ(ir.REWARDTYPE, 2);  // drop base
    EXPECT_EQ(ir.ITEMINDEX, 3);   // reward item
    EXPECT_EQ(ir.CHANGETYPE, 4);  // its own
    EXPECT_EQ(x.SPECIALCONDITION, (Ints{5, 6}));
    const jsSpecialitem& sr = (*x.SPECIALREWARD)[0];
    // CHANCETYPE is one letter away from the CHANGETYPE checked above; they are separate keys and
    // must not be merged.
    EXPECT_EQ(sr.CHANCETYPE, 7);
    EXPECT_EQ(sr.ITEMINDEX, 8);
    EXPECT_EQ(sr.MATCHTYPE, 9);
    EXPECT_EQ(x.TOTALTIME, 120);
    EXPECT_EQ(x.IDLEBACKGROUND, "bg");
    EXPECT_EQ(x.IDLEOBJECT3, "o3");
}

TEST(jsContentrecords, ExtraStoreWithTradersAndGoods) {
    // NPCINFO, LEVELUPINFO and ITEMS are single objects here, while NPC, LEVEINFO and MAJOR are
    // arrays.
    auto s = Parse<jsExtrastoreArray>(R"({"NPCINFO": {
      "NPC": [{"UNIQINDEX": 1, "NAME": "trader", "PREFAB": "p", "CRYSTAL1": 5, "GOLD1": 1000,
               "LEVEINFO": [{"LEVEL": 1, "HELLOMSG": ["hi", "yo"], "PRESENTITEM": 77, "LOG": "l"}]}],
      "LEVELUPINFO": {"UNIQINDEX": 1, "RANKING": "C", "MAXLEVEL": 10, "FUNCDATA2": 100.0},
      "RESETCRYSTAL": 50,
      "ITEMS": {"MAJOR": [{"UNIQINDEX": 11, "GRADE": "A", "NAME": "n", "ITEMINDEX": 5,
                           "ITEMCOUNT": 2, "BUYLIMITCOUNT": 3, "ISCRYSTAL": 1, "PRICE": 40,
                           "SALEMIN": 10, "SALEMAX": 30}]}}})");
    ASSERT_TRUE(s.NPCINFO.has_value());
    const jsExtrastore& st = *s.NPCINFO;
    const jsExtrastoreNpc& npc = (*st.NPC)[0];
    EXPECT_EQ(npc.CRYSTAL1, 5);
    EXPECT_EQ(npc.GOLD1, 1000);
    const jsExtrastoreNpcLevel& lv = (*npc.LEVEINFO)[0];
    EXPECT_EQ(lv.HELLOMSG, (Texts{"hi", "yo"}));
    EXPECT_EQ(lv.PRESENTITEM, 77);
    EXPECT_EQ(lv.LOG, "l");
    EXPECT_EQ(st.LEVELUPINFO->MAXLEVEL, 10);
    EXPECT_FLOAT_EQ(st.LEVELUPINFO->FUNCDATA2, 100.0f);
    EXPECT_EQ(st.RESETCRYSTAL, 50);
    const jsExtrastoreItemsDetail& g = (*st.ITEMS->MAJOR)[0];
    EXPECT_EQ(g.GRADE, "A");
    EXPECT_EQ(g.ITEMCOUNT, 2);
    EXPECT_EQ(g.BUYLIMITCOUNT, 3);
    EXPECT_EQ(g.ISCRYSTAL, 1);
    EXPECT_EQ(g.SALEMIN, 10);
    EXPECT_EQ(g.SALEMAX, 30);
    // ITEMS is present but has no MINOR key, so that list is unset, not empty.
    EXPECT_FALSE(st.ITEMS->MINOR.has_value());
}

TEST(jsContentrecords, SkinSale) {
    // SALEPER is the beginning of SALEPERIOD; the values 30 and 7 show that keys are matched
    // whole.
    auto s = Parse<jsMarketplanetSkinsale>(R"({"UNIQINDEX": 1, "SALEPER": 30, "NAME": "n",
      "BANNERPREFAB": "b", "BANNERSIZE": 2, "SALEPERIOD": 7})");
    EXPECT_EQ(s.SALEPER, 30);
    EXPECT_EQ(s.BANNERPREFAB, "b");
    EXPECT_EQ(s.BANNERSIZE, 2);
    EXPECT_EQ(s.SALEPERIOD, 7);
}

TEST(jsContentrecords, BuffsDecoysHelpAttendancePopupsAndTutorials) {
    // SHOWRATE is a list on the table and a single number on each buff.
    auto b = Parse<jsBuffArray>(R"({"SHOWRATE": [1, 2], "BUFFINFLATION": 1.0000001,
      "BUFFS": [{"UNIQINDEX": 1, "NAME": "n", "ICON": "i", "BUTTONIMG": "btn", "APPLYTYPE": 3,
                 "VALUES": [0.1, 0.2], "PRICE": [100, 200], "SHOWRATE": 2}]})");
    EXPECT_EQ(b.SHOWRATE, (Ints{1, 2}));
    // As a float the value would be about 1.00000012, some 2e-8 off and far outside the few
    // last-place units this check allows a double.
    EXPECT_DOUBLE_EQ(b.BUFFINFLATION, 1.0000001);  // kept in double precision
    const jsBuffData& buff = (*b.BUFFS)[0];
    EXPECT_EQ(buff.BUTTONIMG, "btn");
    EXPECT_EQ(buff.APPLYTYPE, 3);
    // Equality holds because 0.1 read as a double and then narrowed gives the same float as the
    // literal 0.1f.
    EXPECT_EQ(buff.VALUES, (std::vector<float>{0.1f, 0.2f}));
    EXPECT_EQ(buff.PRICE, (Ints{100, 200}));
    EXPECT_EQ(buff.SHOWRATE, 2);

    // INDEX is a list in this record, though abilities and items hold a single number under the
    // same key.
    auto d = Parse<jsDecoyArray>(R"({"USEITEMS": [{"INDEX": [10, 11], "VALUE": 5}]})");
    EXPECT_EQ((*d.USEITEMS)[0].INDEX, (Ints{10, 11}));
    EXPECT_EQ((*d.USEITEMS)[0].VALUE, 5);

    auto h = Parse<jsHelppopupArray>(R"({"HELPTITLES_ENG": ["t1"], "HELPCONTENTS_ENG": ["c1"]})");
    EXPECT_EQ(h.HELPTITLES_ENG, Texts{"t1"});
    EXPECT_EQ(h.HELPCONTENTS_ENG, Texts{"c1"});

    auto a = Parse<jsAttendanceArray>(R"({"GENERALUSER": {"DAILYREWARDS": ["1:100"],
      "CUMULREWARDS": ["2:5"]}})");
    // The reader keeps the pair as one text; splitting it at the colon is left to whoever uses it.
    EXPECT_EQ(a.GENERALUSER->DAILYREWARDS, Texts{"1:100"});
    EXPECT_EQ(a.GENERALUSER->CUMULREWARDS, Texts{"2:5"});
    EXPECT_FALSE(a.LONGTIMENOSEE.has_value());

    auto p = Parse<jsPopupMessageArray>(R"({"POPUPMESSAGE": [{"ID": "x1-1", "CONTENT": "내용",
      "ENG": "text", "ARB": "نص"}]})");
    const jsPopupMessage& pm = (*p.POPUPMESSAGE)[0];
    EXPECT_EQ(pm.ID, "x1-1");
    EXPECT_EQ(pm.CONTENT, "내용");
    EXPECT_EQ(pm.ENG, "text");
    EXPECT_EQ(pm.ARB, "نص");

    auto t = Parse<jsTutorialPopupArray>(R"({"TUTOPOPUPS": [{"UNIQINDEX": 2, "TUTORIAL": 5,
      "SCREEN": [{"IMAGE": "a"}, {"IMAGE": "b"}]}]})");
    const jsTutoPopups& tp = (*t.TUTOPOPUPS)[0];
    EXPECT_EQ(tp.UNIQINDEX, 2);
    EXPECT_EQ(tp.TUTORIAL, 5);
    ASSERT_EQ(tp.SCREEN->size(), 2u);
    // Screens keep the order of the array, so the second one is "b".
    EXPECT_EQ((*tp.SCREEN)[1].IMAGE, "b");
    EXPECT_FALSE((*tp.SCREEN)[1].COTENT.has_value());
}

TEST(jsContentrecords, CopiedStoreSharesNothingWithItsSource) {
    auto src = Parse<jsExtrastoreArray>(R"({"NPCINFO": {"NPC": [{"LEVEINFO": [{"HELLOMSG": ["hi"]}]}]}})");
    // The copy has to be deep through every level: if any list on the way down were shared, the
    // text pushed below would turn up in `src` as well.
    jsExtrastoreArray copy = src;
    (*(*copy.NPCINFO->NPC)[0].LEVEINFO)[0].HELLOMSG->push_back("added");
    EXPECT_EQ((*(*src.NPCINFO->NPC)[0].LEVEINFO)[0].HELLOMSG, Texts{"hi"});
}

TEST(jsContentrecords, WrongKindThrows) {
    // Each row wraps its call in a function, because every row may parse a different record type.
    struct Case {
        const char* what;
        std::function<void()> parse;
    };
    // The base key row shows that errors in an inherited field come through the derived reader. In
    // the last row the quotes belong to the text, so it is valid JSON whose root is a string, and
    // the refusal comes from the reader, not the parser.
    const Case cases[] = {
        {"int as text", [] { Parse<jsChapter>(R"({"UNIQINDEX": "1"})"); }},
        {"text list with a number", [] { Parse<jsAttendance>(R"({"DAILYREWARDS": ["a", 2]})"); }},
        {"record as array", [] { Parse<jsChapter>(R"({"MISSIONS": [1, 2]})"); }},
        {"array as text", [] { Parse<jsDecoyitem>(R"({"INDEX": "10,11"})"); }},
        {"double as text", [] { Parse<jsBuffArray>(R"({"BUFFINFLATION": "1.5"})"); }},
        {"derived reward base key", [] { Parse<jsExploreitem>(R"({"DATA1": "x"})"); }},
        {"table as text", [] { Parse<jsItemsArray>(R"("items")"); }},
    };
    for (const auto& c : cases) {
        // EXPECT lets the remaining rows run after a failure, and `what` names the row that did
        // not throw.
        EXPECT_THROW(c.parse(), nlohmann::json::type_error) << c.what;
    }
}

}  // namespace
