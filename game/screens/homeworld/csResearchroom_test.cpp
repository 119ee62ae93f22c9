// The research room, its result popup and history, and the level-up panel: levels from the
// level string, the research request and its replies, costs in items and gold, the last level,
// and the one-second hold after a level-up.
#include "game/screens/homeworld/csResearchroom.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/input/Input.h"
#include "game/protocol/zgsEssence.h"
#include "game/screens/homeworld/HomeworldTest.h"
#include "game/screens/homeworld/csResearchLevelupPopup.h"
#include "game/screens/homeworld/csResearchUtil.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

using Op = ZGSProtocol;

// A cost row in the form research::Costs reads: two comma-separated lists in which the first item
// belongs to the first count, and so on.
csRow Row(std::string items, std::string counts) {
    return std::make_shared<const csTablerow>(
        csTablerow{{"NEEDITEM", std::move(items)}, {"NEEDCOUNT", std::move(counts)}});
}

// Gives each test fourteen abilities, three cost rows and a player with ability 0 at level 3 and
// two research points. Gold and items are left to the tests, since most of them turn on what the
// player can afford.
class Research : public homeworldtest::HomeworldTest {
protected:
    void SetUp() override {
        HomeworldTest::SetUp();
        auto users = std::make_shared<jsUsersArray>();
        std::vector<jsAbilityinfo> rows(14);
        for (int32_t n = 0; n < 14; ++n) {
            jsAbilityinfo& r = rows[static_cast<size_t>(n)];
            r.INDEX = n;
            // Spreads the abilities over the four history lists; type 0 gets 0, 4, 8 and 12.
            r.ABILITYTYPE = n % 4;
            r.TITLE_ENG = n == 0 ? "Attack up" : "Ability" + std::to_string(n);
            r.DESC_ENG = "effect";
            r.LEVELUPPOPUP_ENG = "Next:";
            r.DESCTEXT_ENG = "% more";
            // Even abilities read as an increase and odd ones as a decrease, so both effect texts
            // can be checked.
            r.DATAADD = n % 2 == 0 ? "+1" : "-1";
            // Five values make level 5 the highest. The 1.5 at level 1 shows that a fraction is
            // kept, while 2 is written without decimals.
            r.DATAS = std::vector<float>{1.5f, 2.f, 3.f, 4.f, 5.f};
        }
        // A deleted ability in the middle of the table shows that the rows behind it keep their
        // icons.
        rows[5].ISDEL = 1;
        users->ABILITYINFO = std::move(rows);
        Store().m_Userinfos = users;
        // The price for taking ability 0 from level 3 to 4: 500 out of gold, through item number
        // 7, and two of item 30.
        Store().m_hashResearchCsvs[0][4] = Row("7,30", "500,2");
        // Item number 9 is also paid from gold, so ability 1 needs 100 gold for its first level.
        Store().m_hashResearchCsvs[1][1] = Row("9", "100");
        // Two items but one count: Costs refuses the row, and ability 2 cannot be raised.
        Store().m_hashResearchCsvs[2][1] = Row("30,31", "1");
        Store().m_Popupcodes.AddText("csResearchhistory1-1", "Raises");
        Store().m_Popupcodes.AddText("csResearchhistory1-2", "Lowers");
        Store().m_Popupcodes.AddText("csResearchLevelupPopup1-1", "{0} is at its top");
        // One digit for each of the fourteen abilities; tests that need other levels replace the
        // string before they open the room.
        um->m_strAbilitylevels = u"30000000000000";
        um->m_iAbilitypoint = 2;
    }
    csResearchroom* Open() {
        auto* room = OpenScreen<csResearchroom>(csResearchroom::kTemplatePath);
        room->InitResearchroom();
        return room;
    }
    static eng::GameObject* Icon(csResearchroom* room, int n) {
        return room->m_objAbilityicons[static_cast<size_t>(n)].get();
    }
    static float GaugeOf(eng::GameObject* icon) {
        return icon->FindChild("Leveltag/Gauge")->GetComponent<eng::Image>()->fillAmount();
    }
    // A success reply to the research button: the ability raised, its new level as a character and
    // the points left.
    static PacketEntry Researched(int32_t ability, std::u16string level, int32_t points) {
        return testkit::Frame(Op::ZGS_RESEARCH_LEVELUP_SUCC_U, [&](proto::Writer& w) {
            return csWRITE_ZGSProtocol::WRITE_ZGS_RESEARCH_LEVELUP_SUCC_U(w, ability, level, points);
        });
    }
    // A success reply to the level-up panel. It carries the gold left and the changed items, and
    // the fixed values at the end become the quest counts and the crystals.
    static PacketEntry Raised(int32_t ability, std::u16string level, int64_t gold,
                              std::vector<ZGS_MYITEM> items) {
        return testkit::Frame(Op::ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U, [&](proto::Writer& w) {
            return csWRITE_ZGSProtocol::WRITE_ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U(
                w, ability, level, gold, static_cast<int32_t>(items.size()), items, {0, 1, 0, 0}, 77);
        });
    }
    // The result popup is placed under the room, so the room's children are searched. Null means
    // it was not opened or is already gone.
    csResearhpopup* ResultPopup(csResearchroom* room) {
        for (int i = 0; i < room->gameObject()->childCount(); ++i)
            if (auto* p = room->gameObject()->GetChild(i)->GetComponent<csResearhpopup>()) return p;
        return nullptr;
    }
};

TEST(ResearchLevels, DigitsOnlyAndInsideTheString) {
    EXPECT_EQ(research::LevelAt(u"305", 0), 3);
    EXPECT_EQ(research::LevelAt(u"305", 2), 5);
    // Position 3 is the first one past the end of a three-digit string.
    for (int32_t n : {3, -1, 100}) EXPECT_EQ(research::LevelAt(u"305", n), 0) << n;
    EXPECT_EQ(research::LevelAt(u"3x5", 1), 0);
    struct Case {
        int32_t n;
        std::u16string c;
        bool ok;
    } const cases[] = {
        {1, u"7", true}, {3, u"7", false}, {-1, u"7", false}, {1, u"a", false}, {1, u"", false}};
    for (const Case& c : cases) {
        // Each case starts from a fresh string, so a refused write must leave exactly "305", and
        // the accepted one turns the 0 into 7.
        std::u16string levels = u"305";
        EXPECT_EQ(research::SetLevel(levels, c.n, c.c), c.ok) << c.n;
        EXPECT_EQ(levels, c.ok ? u"375" : u"305") << c.n;
    }
}

TEST_F(Research, RoomShowsLevelsGaugesTitlesGlowAndPoints) {
    // Enough gold for both priced abilities, so ability 0 fails to glow only for want of item 30.
    um->m_lGold = 1000;
    // The 9 belongs to ability 5, which is deleted, so it must not turn up on that icon.
    um->m_strAbilitylevels = u"3000090000000";  // one short: the last ability reads 0
    csResearchroom* room = Open();
    EXPECT_EQ(Label(Icon(room, 0), "Leveltag/level"), "<size=25>Lv.</size>3");
    // Level 3 of 5 fills 0.6 of the gauge.
    EXPECT_FLOAT_EQ(GaugeOf(Icon(room, 0)), 0.6f);
    EXPECT_EQ(Label(Icon(room, 1), "Leveltag/level"), "<size=25>Lv.</size>0");
    EXPECT_FLOAT_EQ(GaugeOf(Icon(room, 13)), 0.f);
    EXPECT_EQ(Label(Icon(room, 0), "Text (TMP)"), "<size=23>Attack\nup</size>");
    EXPECT_EQ(Label(Icon(room, 5), "Leveltag/level"), "");  // left out, untouched
    EXPECT_TRUE(Shown(Icon(room, 1), "glow"));              // 100 gold, held
    EXPECT_FALSE(Shown(Icon(room, 0), "glow"));             // two of item 30 missing
    EXPECT_FALSE(Shown(Icon(room, 2), "glow"));             // a broken cost row
    EXPECT_EQ(room->m_strMypoint->text(), "2");
}

TEST_F(Research, ResearchRaisesTheRepliedAbilityAndItsPopupGaugeRises) {
    um->m_lGold = 1000;
    um->m_hashMyitems[30] = {30, 2};  // ability 0's next level affordable: its icon glows
    csResearchroom* room = Open();
    ASSERT_TRUE(Shown(Icon(room, 0), "glow"));
    // The reply is scripted before the press, so it is ready when the request goes out.
    Script(Op::ZGS_RESEARCH_LEVELUP, {Researched(0, u"4", 1)});
    ASSERT_TRUE(Press(room, "Researchstart"));
    ASSERT_TRUE(Settle(Op::ZGS_RESEARCH_LEVELUP));
    EXPECT_EQ(um->m_strAbilitylevels, u"40000000000000");
    EXPECT_EQ(um->m_iAbilitypoint, 1);
    EXPECT_EQ(room->m_strMypoint->text(), "1");
    // The room's icon is already at 4 of 5 while the copy in the popup is still rising.
    EXPECT_FLOAT_EQ(GaugeOf(Icon(room, 0)), 0.8f);
    EXPECT_EQ(Label(Icon(room, 0), "Leveltag/level"), "<size=25>Lv.</size>4");
    csResearhpopup* popup = ResultPopup(room);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_strTitle->text(), "Attack up");
    EXPECT_EQ(popup->m_strContent->text(), "Raises effect 4% ");
    // It has no button: its words say a touch closes it.
    EXPECT_NE(
        popup->gameObject()->FindChild("Closehint")->GetComponent<eng::Text>()->text().find("Tap anywhere"),
        std::string::npos);
    eng::GameObject* copy = popup->gameObject()->FindChild("Researchicon(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(Label(copy, "Leveltag/level"), "<size=25>Lv.</size>4");
    // A copy of the room's icon: its title and its glow come along.
    EXPECT_EQ(Label(copy, "Text (TMP)"), "<size=23>Attack\nup</size>");
    EXPECT_TRUE(Shown(copy, "glow"));
    // The copy starts from the old 0.6, so soon after the reply it must lie strictly between the
    // old and the new fill.
    const float early = GaugeOf(copy);
    EXPECT_GT(early, 0.6f);
    EXPECT_LT(early, 0.8f);
    // The rise of 0.2 at 0.005 per frame needs about 40 frames, so 60 are enough to finish it.
    stepper.Step(60);
    EXPECT_FLOAT_EQ(GaugeOf(copy), 0.8f);
    // A touch closes it on the step after.
    eng::Input::SetTouch(eng::Touch{});
    // The popup notes the touch in one fixed step and closes in a later one, so a single step
    // would not do.
    stepper.Step(3);
    eng::Input::SetTouches(nullptr, 0);
    stepper.Step(3);
    EXPECT_EQ(ResultPopup(room), nullptr);
}

TEST_F(Research, BadResearchRepliesChangeNoLevel) {
    struct Case {
        const char* what;
        PacketEntry reply;
        const char* popup;
    };
    // The first two replies are successes that name 0 points, yet the player must keep 2: a reply
    // whose level cannot be placed is dropped whole. Only the refusal that belongs to this request
    // brings up a message; one of another type stays silent.
    const Case cases[] = {
        {"unknown ability", Researched(99, u"4", 0), nullptr},
        {"level no digit", Researched(1, u"x", 0), nullptr},
        {"failure", testkit::Reply(Op::ZGS_RESEARCH_LEVELUP_FAIL_U, ZGS_RESEARCH_LEVELUP_FAIL_U{3}),
         csResearchroom::kNoItem},
        {"foreign", testkit::Reply(Op::ZGS_CHANGE_ESSENCECHIP_FAIL_U, ZGS_CHANGE_ESSENCECHIP_FAIL_U{3}),
         nullptr},
    };
    csResearchroom* room = Open();
    size_t n = 0;
    for (const Case& c : cases) {
        ClearPopups();
        Script(Op::ZGS_RESEARCH_LEVELUP, {c.reply});
        ASSERT_TRUE(Press(room, "Researchstart"));
        // Requests add up over the loop, so each round waits for one more than the last.
        ASSERT_TRUE(Settle(Op::ZGS_RESEARCH_LEVELUP, ++n)) << c.what;
        EXPECT_EQ(um->m_strAbilitylevels, u"30000000000000") << c.what;
        EXPECT_EQ(um->m_iAbilitypoint, 2) << c.what;
        EXPECT_EQ(ResultPopup(room), nullptr) << c.what;
        EXPECT_EQ(Popups().size(), c.popup ? 1u : 0u) << c.what;
    }
    // A short level string: the reply's position lies past it.
    um->m_strAbilitylevels = u"300";
    // Ability 7 has a table row, so the reply fails only because its position lies beyond the
    // three digits.
    Script(Op::ZGS_RESEARCH_LEVELUP, {Researched(7, u"1", 0)});
    ASSERT_TRUE(Press(room, "Researchstart"));
    ASSERT_TRUE(Settle(Op::ZGS_RESEARCH_LEVELUP, ++n));
    EXPECT_EQ(um->m_strAbilitylevels, u"300");
    // Without points nothing is sent.
    ClearPopups();
    um->m_iAbilitypoint = 0;
    ASSERT_TRUE(Press(room, "Researchstart"));
    stepper.Step(2);
    // The count must stay where the last round left it, which shows the press was stopped before
    // any request.
    EXPECT_EQ(Sent(Op::ZGS_RESEARCH_LEVELUP).size(), n);
    // The constant holds the Korean text, so the expected message is looked up in its English
    // form.
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(csResearchroom::kNoPoint)});
}

TEST_F(Research, HistoryListsResearchedAbilitiesByType) {
    // Ability 5 is at level 2 and ability 12 at level 1, so both would be listed if they were not
    // left out on purpose.
    um->m_strAbilitylevels = u"20003200000010";
    csResearchroom* room = Open();
    ASSERT_TRUE(Press(room, "Researchhistory"));
    csResearchhistory* history = nullptr;
    // The history opens over the room and hangs on the canvas, unlike the result popup, which sits
    // inside the room.
    for (int i = 0; i < canvas->childCount(); ++i)
        if (auto* h = canvas->GetChild(i)->GetComponent<csResearchhistory>()) history = h;
    ASSERT_NE(history, nullptr);
    EXPECT_FALSE(room->gameObject()->activeSelf());
    // 0 (type 0, lv 2), 4 (type 0, lv 3); 5 is left out, 12 is never listed, 13 is at 0.
    eng::GameObject* list0 = history->m_tfResearchlist[0].get();
    ASSERT_EQ(list0->childCount(), 2);
    EXPECT_EQ(Label(list0->GetChild(0), "Titlekor"), "Attack up Lv.2");
    EXPECT_EQ(Label(list0->GetChild(0), "Content"), "Raises effect 2% ");
    EXPECT_EQ(Label(list0->GetChild(1), "Titlekor"), "Ability4 Lv.3");
    // Type 1 counts as empty although ability 5 belongs to it, because a deleted ability does not
    // fill its list.
    for (size_t k = 1; k < 4; ++k) {
        EXPECT_EQ(history->m_tfResearchlist[k]->childCount(), 0) << k;
        EXPECT_TRUE(history->m_objNoresearch[k]->activeSelf()) << k;
    }
    EXPECT_FALSE(history->m_objNoresearch[0]->activeSelf());
    // Two digits are enough: ability 1 reads 1 and all later abilities read 0.
    um->m_strAbilitylevels = u"01";
    // Filling the open history a second time must replace what it showed before.
    history->InitResearchhistory(um->m_strAbilitylevels);
    stepper.Step();
    // Ability 1 is odd, so it takes the decrease text, with 1.5 as its value at level 1.
    EXPECT_EQ(Label(history->m_tfResearchlist[1]->GetChild(0), "Content"), "Lowers effect 1.5% ");
    ASSERT_TRUE(Press(history, "Exit"));
    // Leaving the history brings back the room that was hidden when it opened.
    EXPECT_TRUE(room->gameObject()->activeSelf());
}

class ResearchLevelup : public Research {
protected:
    // Goes through the same handler as a tap on the icon. The room has a single panel, so a second
    // call fills that panel again.
    csResearchLevelupPopup* Panel(csResearchroom* room, int n) {
        room->OnClickedIcon(n);
        return room->m_LevelupPopup.get();
    }
    // The list begins with an end piece, so cost 0 is child 1.
    static eng::GameObject* Cost(csResearchLevelupPopup* p, int i) {
        return p->m_tfItemlist->GetChild(i + 1);
    }
};

TEST_F(ResearchLevelup, CostsInGoldAndItemsShowWhatIsMissing) {
    // One gold short of the 500 needed, while two of item 30 are exactly enough, so the check of
    // "at least" is tested from both sides.
    um->m_lGold = 499;
    um->m_hashMyitems[30] = {30, 2};
    csResearchroom* room = Open();
    csResearchLevelupPopup* panel = Panel(room, 0);
    // The title names the level to be reached, 4, not the 3 the player has.
    EXPECT_EQ(panel->m_strTitle->text(), "Attack up Lv.4");
    EXPECT_EQ(panel->m_strContent->text(), "Next: 4% more");
    // Two costs between the two end pieces.
    ASSERT_EQ(panel->m_tfItemlist->childCount(), 4);
    EXPECT_EQ(panel->m_tfItemlist->GetChild(3)->name(), "TABLERIGHT");
    const eng::Text* gold = Cost(panel, 0)->FindChild("tagname")->GetComponent<eng::Text>();
    EXPECT_EQ(gold->text(), "500");
    // A count that is not met is written in red.
    EXPECT_EQ(gold->color().r, 1.f);
    EXPECT_EQ(gold->color().g, 0.f);
    EXPECT_FALSE(Shown(Cost(panel, 0), "itemicon/check"));
    EXPECT_TRUE(Shown(Cost(panel, 1), "itemicon/check"));
    EXPECT_TRUE(panel->m_objAlimmsg[0]->activeSelf());
    EXPECT_FALSE(panel->m_objAlimmsg[1]->activeSelf());
    EXPECT_TRUE(Shown(panel->m_btnLevelup.get(), "disable"));
    EXPECT_EQ(Label(panel->m_objAbilityicon.get(), "Icon/Text"), "<size=23>Attack\nup</size>");
    // The button can still be pressed while it looks disabled, so the panel itself must hold the
    // request back.
    ASSERT_TRUE(Press(panel->m_btnLevelup.get(), ""));
    stepper.Step(2);
    EXPECT_TRUE(Sent(Op::ZGS_RESEARCH_LEVELUP_TARGET).empty());
    // An item never owned is not met either.
    um->m_lGold = 500;
    // Gold is now exactly enough, so the missing entry for item 30 is the only cost left unmet.
    um->m_hashMyitems.erase(30);
    panel = Panel(room, 0);
    stepper.Step();
    EXPECT_FALSE(Shown(Cost(panel, 1), "itemicon/check"));
    EXPECT_TRUE(panel->m_objAlimmsg[0]->activeSelf());
}

TEST_F(ResearchLevelup, LastLevelBrokenRowAndIconSprites) {
    AddSprite("Images/UI/Mothership/icon-research03");
    AddSprite("Images/UI/Mothership/icon-research01");
    // Ability 0 is at its highest level, so the panel has neither a next value nor a price to
    // show.
    um->m_strAbilitylevels = u"50000000000000";
    csResearchroom* room = Open();
    struct Case {
        int n;
        const char* content;
        const char* sprite;
    } const cases[] = {
        {0, "Attack up is at its top", ""},  // level 5 of 5, no next row
        {2, "Next: 1.5% more", ""},          // a row with unequal lists
        {5, "Next: 1.5% more", "Images/UI/Mothership/icon-research03"},
        {12, "Next: 1.5% more", "Images/UI/Mothership/icon-research01"},
    };
    // Abilities 5 and 12 have no cost rows but still show 1.5 for level 1, since the effect comes
    // from the ability table and only the price from the cost rows.
    for (const Case& c : cases) {
        csResearchLevelupPopup* panel = Panel(room, c.n);
        stepper.Step();
        EXPECT_EQ(panel->m_strContent->text(), c.content) << c.n;
        // Only the two end pieces remain when no costs can be listed.
        EXPECT_EQ(panel->m_tfItemlist->childCount(), 2) << c.n;
        EXPECT_FALSE(panel->m_objAlimmsg[0]->activeSelf()) << c.n;
        EXPECT_FALSE(panel->m_objAlimmsg[1]->activeSelf()) << c.n;
        EXPECT_TRUE(Shown(panel->m_btnLevelup.get(), "disable")) << c.n;
        if (*c.sprite) {
            EXPECT_EQ(SpriteName(panel->m_objAbilityicon->GetComponent<eng::Image>()), c.sprite) << c.n;
        }
    }
}

TEST_F(ResearchLevelup, LevelupSendsOnceAppliesTheReplyAndHoldsForASecond) {
    // The price is 500, so the 100 in the reply is what should remain of these 600.
    um->m_lGold = 600;
    um->m_hashMyitems[30] = {30, 2};
    csResearchroom* room = Open();
    csResearchLevelupPopup* panel = Panel(room, 0);
    // Item 30 is used up and item 31 is new to the player, so the reply both changes an entry and
    // adds one.
    Script(Op::ZGS_RESEARCH_LEVELUP_TARGET, {Raised(0, u"4", 100, {{30, 0}, {31, 5}})});
    ASSERT_TRUE(Press(panel->m_btnLevelup.get(), ""));
    // A second tap meets the busy overlay of the request; were it to come through, the panel
    // would still send only once.
    EXPECT_NE(Unreachable(panel->m_btnLevelup.get(), "").find("LoadingView"), std::string::npos);
    panel->OnClickedLevelup();
    ASSERT_TRUE(Settle(Op::ZGS_RESEARCH_LEVELUP_TARGET));
    const auto sent = Sent(Op::ZGS_RESEARCH_LEVELUP_TARGET);
    ASSERT_EQ(sent.size(), 1u);
    const std::optional<ZGS_RESEARCH_LEVELUP_TARGET> asked_req =
        testkit::Asked<ZGS_RESEARCH_LEVELUP_TARGET>(sent[0].m_arrPayload);
    ASSERT_TRUE(asked_req);
    const ZGS_RESEARCH_LEVELUP_TARGET& req = *asked_req;
    EXPECT_EQ(req.m_iAbilityindex, 0);
    // The request names the level wanted, as a number, although replies carry it as a character.
    EXPECT_EQ(req.m_Nextlevel, 4);
    EXPECT_EQ(um->m_lGold, 100);
    // The crystals and the quest count come from the fixed values in Raised, which shows that the
    // whole reply was taken over and not only the level.
    EXPECT_EQ(um->m_iCrystal, 77);
    EXPECT_EQ(um->m_hashMyitems[31].m_iCount, 5);
    EXPECT_EQ(um->m_iNewquestcount[1], 1);
    EXPECT_EQ(um->m_strAbilitylevels, u"40000000000000");
    // The room's icon behind the panel must follow as well as the icon on the panel.
    EXPECT_EQ(Label(Icon(room, 0), "Leveltag/level"), "<size=25>Lv.</size>4");
    EXPECT_EQ(Label(panel->m_objAbilityicon.get(), "Icon/Leveltag/level"), "<size=25>Lv.</size>4");
    EXPECT_TRUE(panel->m_objLevelup->activeSelf());
    EXPECT_EQ(panel->m_strTitle->text(), "Attack up Lv.4");  // the old target until the tap
    // Within the hold the overlay and the cancel do nothing.
    ASSERT_TRUE(Press(panel->m_objLevelup.get(), ""));
    ASSERT_TRUE(Press(panel, "Cancel"));
    EXPECT_TRUE(panel->m_objLevelup->activeSelf());
    EXPECT_TRUE(panel->gameObject()->activeSelf());
    // Just past the one-second hold, after which the same tap is accepted.
    stepper.RunFor(1.1f);
    ASSERT_TRUE(Press(panel->m_objLevelup.get(), ""));
    EXPECT_FALSE(panel->m_objLevelup->activeSelf());
    // The tap moves the panel on: with level 4 reached, the next target is 5.
    EXPECT_EQ(panel->m_strTitle->text(), "Attack up Lv.5");
    EXPECT_EQ(panel->m_strContent->text(), "Next: 5% more");
}

TEST_F(ResearchLevelup, FailedBrokenAndMisplacedRepliesApplyNoLevel) {
    um->m_lGold = 600;
    um->m_hashMyitems[30] = {30, 2};
    PacketEntry broken = Raised(0, u"4", 100, {});
    // Cutting the payload to ten bytes leaves a success reply that can no longer be decoded.
    broken.m_arrPayload.resize(10);
    struct Case {
        const char* what;
        PacketEntry reply;
        bool overlay;
        int64_t gold;
        std::u16string levels;
    };
    // In the last two cases the gold of the reply is taken over and the overlay appears, and only
    // the level is refused. The research button's reply differs here: there a misplaced level
    // leaves the points unchanged too.
    const Case cases[] = {
        {"failure",
         testkit::Reply(Op::ZGS_RESEARCH_LEVELUP_TARGET_FAIL_U, ZGS_RESEARCH_LEVELUP_TARGET_FAIL_U{2}), false,
         600, u"30000000000000"},
        {"broken", broken, false, 600, u"30000000000000"},
        {"position past the string", Raised(40, u"4", 550, {}), true, 550, u"30000000000000"},
        {"no digit", Raised(0, u"?", 520, {}), true, 520, u"30000000000000"},
    };
    csResearchroom* room = Open();
    size_t n = 0;
    for (const Case& c : cases) {
        // Earlier cases change the gold, and the button sends only when the 500 can be paid.
        um->m_lGold = 600;
        ClearPopups();
        csResearchLevelupPopup* panel = Panel(room, 0);
        // A case that showed the overlay leaves it up, so it is switched off by hand before the
        // next press.
        panel->m_objLevelup->SetActive(false);
        Script(Op::ZGS_RESEARCH_LEVELUP_TARGET, {c.reply});
        ASSERT_TRUE(Press(panel->m_btnLevelup.get(), "")) << c.what;
        ASSERT_TRUE(Settle(Op::ZGS_RESEARCH_LEVELUP_TARGET, ++n)) << c.what;
        EXPECT_EQ(panel->m_objLevelup->activeSelf(), c.overlay) << c.what;
        EXPECT_EQ(um->m_lGold, c.gold) << c.what;
        EXPECT_EQ(um->m_strAbilitylevels, c.levels) << c.what;
        // A refusal or an unreadable reply shows one message, and a reply that brings up the
        // overlay shows none.
        EXPECT_EQ(Popups().size(), c.overlay ? 0u : 1u) << c.what;
        // Waits out the hold after a level-up so that it does not reach into the next case.
        stepper.RunFor(1.1f);
    }
}

}  // namespace
