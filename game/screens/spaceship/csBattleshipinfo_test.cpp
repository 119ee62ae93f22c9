/*
 * Opens the battleship detail screen on prepared ship records and checks what it draws, which
 * requests it sends and how replies change the player's data in um. Where a request is involved,
 * the reply is scripted before the click that asks for it, then steps run until the answer is
 * applied. The fake team screen and the hub record the calls they receive as text, which the tests
 * compare. The last fixture drives the back key through steps instead of calling handlers.
 */
#include "game/screens/spaceship/csBattleshipinfo.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/screens/spaceship/SpaceshipTest.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csMessageitempopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/StubNavigator.h"

namespace {

using shiptest::Ship;

constexpr const char* kBack = "Content/Spaceshipinfoback";

// Builds a success reply for ship 901, the one the tests hold as kOwned. Level and gold are the
// values after the level-up, not differences: a test that starts with 10000 gold passes 8000.
PacketEntry LevelupSucc(int32_t level, int64_t gold, std::vector<ZGS_MYITEM> items) {
    return testkit::Frame(ZGSProtocol::ZGS_SPACESHIP_LEVELUP_SUCC_U, [&](proto::Writer& w) {
        return csWRITE_ZGSProtocol::WRITE_ZGS_SPACESHIP_LEVELUP_SUCC_U(
            w, 901, level, gold, static_cast<int32_t>(items.size()), items, {});
    });
}

using shiptest::Fail;

class csBattleshipinfoTest : public shiptest::SpaceshipTest {
protected:
    // The record is handed over directly, so a test can show a ship that um does not hold, such as
    // one with index 0.
    csBattleshipinfo* Open(const ZGS_MYSPACESHIP& record, bool forTeam = false,
                           csBattleshipsetting* team = nullptr) {
        csBattleshipinfo* view = Make<csBattleshipinfo>(csBattleshipinfo::kTemplatePath, canvas);
        if (view != nullptr) view->InitBattleshipinfo(record, forTeam, team);
        return view;
    }
    eng::GameObject* Back(csBattleshipinfo* view) { return view->gameObject()->FindChild(kBack); }
    // Enough gold and materials for a level-up from level 5.
    void Afford() {
        // One level from 5 costs 2000 gold, 2 of 100001 and 1 of 200001, so 8000 gold and 8 of
        // 100001 remain, the figures a success reply carries.
        um->m_lGold = 10000;
        Own(100001, 10);
        Own(200001, 10);
    }
};

TEST_F(csBattleshipinfoTest, AKindNotOwnedKeepsItsGrowthButtonsHidden) {
    Afford();
    csBattleshipinfo* view = Open(Ship(0, 1, u"C", 1));
    ASSERT_NE(view, nullptr);
    EXPECT_FALSE(view->m_btnLevelup->activeSelf());
    EXPECT_FALSE(view->m_btnRankup->activeSelf());
    EXPECT_FALSE(view->m_btnDown->activeSelf());
    EXPECT_TRUE(view->m_btnPurchase->activeSelf());
    EXPECT_EQ(Label(view->m_btnPurchase.get(), "Price"), "5,000");
    // The handlers are called directly, past the hidden buttons. Gold and materials suffice, so
    // each must turn the ship away because of its index 0.
    view->OnClickedLevelup();
    view->BatchLevelup();
    view->OnClickedRankup();
    // The condition never holds, so all 10 steps pass and the result is false. This gives a
    // wrongly started request time to go out before the check.
    ASSERT_TRUE(StepUntil([] { return false; }, 10) == false);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_SPACESHIP_LEVELUP).empty());
    EXPECT_FALSE(view->m_objChildview);
}

TEST_F(csBattleshipinfoTest, ShowingItStartsOnlyItsOwnTutorialStepsAndNotUnderTheLobbysNotice) {
    testkit::StubNavigator nav;
    struct Case {
        int32_t step;
        bool advert;
        bool starts;
    } cases[] = {
        {60003, false, true},  {60010, false, true},  {60011, false, false},
        {70003, false, false}, {10000, false, false}, {60003, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        nav.tutorials.clear();
        hub->advert = c.advert;
        // The step is stored under the user's index, as in 4321_TUTORIALINDEX, and must be written
        // before Open, which already starts the tutorial.
        eng::PlayerPrefs::SetInt(std::to_string(um->m_iUserindex) + "_TUTORIALINDEX", c.step);
        csBattleshipinfo* view = Open(um->m_hashMyspaceships[kOwned]);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(nav.tutorials, c.starts ? std::vector<int32_t>{c.step} : std::vector<int32_t>{});
        eng::DestroyImmediate(view->gameObject());
    }
}

TEST_F(csBattleshipinfoTest, CostBlockShowsShortAmountsInRed) {
    // Gold is one short and 200001 is absent, while 2 of 100001 just meet the cost: two labels
    // turn red and the lack list gets two entries.
    um->m_lGold = 1999;  // level 6 costs 2000
    Own(100001, 2);
    csBattleshipinfo* view = Open(um->m_hashMyspaceships.at(kOwned));
    EXPECT_EQ(Label(Back(view), "Needitems/Goldcount"), "<color=#FF0000>2,000</color>");
    EXPECT_EQ(Label(Back(view), "Needitems/Raremetalcount"), "2");
    EXPECT_EQ(Label(Back(view), "Needitems/Hardroncount"), "<color=#FF0000>1</color>");
    EXPECT_EQ(view->m_arrLackitems, (std::vector<int32_t>{7, 200001}));
    um->m_lGold = 2000;
    Own(200001, 1);
    // A second call on the same view draws the cost again from um. An amount equal to the cost
    // counts as enough, and the lack list starts afresh instead of growing.
    view->InitBattleshipinfo(view->m_Myspaceship, false, nullptr);
    EXPECT_EQ(Label(Back(view), "Needitems/Goldcount"), "2,000");
    EXPECT_TRUE(view->m_arrLackitems.empty());
    EXPECT_TRUE(view->m_btnDown->activeSelf());
}

TEST_F(csBattleshipinfoTest, TapSendsTheRequestAndFilesTheNewLevel) {
    Afford();
    csBattleshipinfo* view = Open(um->m_hashMyspaceships.at(kOwned));
    Script(ZGSProtocol::ZGS_SPACESHIP_LEVELUP, {LevelupSucc(6, 8000, {{100001, 8}})});
    ASSERT_TRUE(Press(Back(view), "Levelup"));
    // The flag is up as soon as the press returns, before any reply, and holds back a further
    // request meanwhile.
    EXPECT_TRUE(view->m_bLevelupbusy);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_SPACESHIP_LEVELUP));
    const auto sent = Sent(ZGSProtocol::ZGS_SPACESHIP_LEVELUP);
    ASSERT_EQ(sent.size(), 1u);
    ASSERT_EQ(sent[0].m_arrPayload.size(), 16u);
    const ZGS_SPACESHIP_LEVELUP req = testkit::Asked<ZGS_SPACESHIP_LEVELUP>(sent[0].m_arrPayload).value();
    EXPECT_EQ(req.m_iUserindex, 4321);
    EXPECT_EQ(req.m_iMyspaceshipindex, kOwned);
    EXPECT_EQ(req.m_iBatch, 0);

    EXPECT_EQ(um->m_hashMyspaceships.at(kOwned).m_iLevel, 6);
    EXPECT_EQ(um->m_lGold, 8000);
    EXPECT_EQ(um->m_hashMyitems.at(100001).m_iCount, 8);  // the reply's count replaces the stock
    EXPECT_EQ(Label(Back(view), "Level"), "6");
    EXPECT_TRUE(devices.Analytics().Logged("SPACESHIPLEVELUP_1_6"));
    // The flag may outlast the reply by some steps, so it is waited for, not checked at once.
    EXPECT_TRUE(StepUntil([&] { return !view->m_bLevelupbusy; }, 30));
}

// Code 5 opens the item popup in place of the ordinary one, codes 0 and 1 only the ordinary one.
// The ship stays at level 5 in each case.
TEST_F(csBattleshipinfoTest, FailureCodesChooseTheirPopup) {
    struct Case {
        int32_t code;
        bool lackPopup;
    } cases[] = {{0, false}, {1, false}, {5, true}};
    for (const Case& c : cases) {
        Afford();
        csBattleshipinfo* view = Open(um->m_hashMyspaceships.at(kOwned));
        Script(ZGSProtocol::ZGS_SPACESHIP_LEVELUP, {Fail(ZGSProtocol::ZGS_SPACESHIP_LEVELUP_FAIL_U, c.code)});
        view->OnClickedLevelup();
        ASSERT_TRUE(StepUntil([&] { return !view->m_bLevelupbusy; }, 60)) << c.code;
        EXPECT_EQ(static_cast<bool>(csMessageitempopup::INSTANCE), c.lackPopup) << c.code;
        EXPECT_EQ(Popups().empty(), c.lackPopup) << c.code;
        EXPECT_EQ(um->m_hashMyspaceships.at(kOwned).m_iLevel, 5) << c.code;
        ClearPopups();
        // The item popup is found through a static INSTANCE, so one left over would pass for the
        // next case's result.
        if (eng::GameObject* p = csMessageitempopup::INSTANCE.get()) eng::Destroy(p);
        eng::Destroy(view->gameObject());
        StepUntil([] { return false; }, 1);
    }
}

TEST_F(csBattleshipinfoTest, ASuccessOverTenItemsChangesNothing) {
    Afford();
    csBattleshipinfo* view = Open(um->m_hashMyspaceships.at(kOwned));
    // Written by hand: the message writer itself keeps to ten items.
    Script(ZGSProtocol::ZGS_SPACESHIP_LEVELUP,
           {testkit::Frame(ZGSProtocol::ZGS_SPACESHIP_LEVELUP_SUCC_U, [](proto::Writer& w) {
               // Level 7, gold 1 and count 99 all differ from the 5, 10000 and 10 in um, so a
               // reply applied even in part would show in the checks below.
               const int32_t head[] = {901, 7};
               const int64_t gold = 1;
               const int32_t count = 11;
               w.PutBytes(head, sizeof head);
               w.PutBytes(&gold, sizeof gold);
               w.PutBytes(&count, sizeof count);
               for (int32_t i = 0; i < count; ++i) {
                   const int32_t item[] = {100001, 99};
                   w.PutBytes(item, sizeof item);
               }
               const int32_t quests[4] = {};
               w.PutBytes(quests, sizeof quests);
           })});
    view->OnClickedLevelup();
    ASSERT_TRUE(StepUntil([&] { return !view->m_bLevelupbusy; }, 60));
    EXPECT_EQ(um->m_hashMyspaceships.at(kOwned).m_iLevel, 5);
    EXPECT_EQ(um->m_lGold, 10000);
    EXPECT_EQ(um->m_hashMyitems.at(100001).m_iCount, 10);
    EXPECT_EQ(Label(Back(view), "Level"), "5");
    EXPECT_EQ(Popups(), std::vector<std::string>{csRequestTask::kFailText});
}

TEST_F(csBattleshipinfoTest, HoldingWaitsForATapsRequest) {
    Afford();
    csBattleshipinfo* view = Open(um->m_hashMyspaceships.at(kOwned));
    view->m_bLevelupbusy = true;  // a tap's request still runs
    view->OnPointerdownLevelup();
    StepUntil([] { return false; }, 60);  // well past the hold delay
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_SPACESHIP_LEVELUP).empty());
    Script(ZGSProtocol::ZGS_SPACESHIP_LEVELUP, {LevelupSucc(6, 8000, {})});
    view->OnPointerupLevelup();  // one level only: released once the tap ended
    view->m_bLevelupbusy = false;
    view->OnPointerdownLevelup();
    ASSERT_TRUE(StepUntil([&] { return !Sent(ZGSProtocol::ZGS_SPACESHIP_LEVELUP).empty(); }, 120));
    // Letting go once the first request is out ends the repeat, so the count stays at 1 through
    // the steps that follow.
    view->OnPointerupLevelup();
    ASSERT_TRUE(StepUntil([&] { return !view->m_bLevelupbusy; }, 120));
    EXPECT_EQ(Sent(ZGSProtocol::ZGS_SPACESHIP_LEVELUP).size(), 1u);
}

TEST_F(csBattleshipinfoTest, TheTeamScreenReceivesEquipReleaseAndRefresh) {
    auto* team = eng::GameObject::Create("Team")->AddComponent<shiptest::FakeTeam>();
    // The ship sits in the team at index 1, STRIKER A, so the button names that team and offers
    // Unequip, and the hook gets true as its first argument.
    um->m_Myteams[1].m_iSpaceshipid = kOwned;
    csBattleshipinfo* view = Open(um->m_hashMyspaceships.at(kOwned), true, team);
    EXPECT_EQ(Label(view->m_btnEquip.get(), "enable/text"),
              "STRIKER A <color=red>Unequip</color> battleship");
    ASSERT_TRUE(Press(Back(view), "Equip"));
    EXPECT_EQ(team->calls, std::vector<std::string>{"SpaceshipTeamSelect(true, 901)"});

    team->calls.clear();
    // With that place cleared the button names TEAM 1 and offers Equip, and the hook gets false.
    um->m_Myteams[1].m_iSpaceshipid = 0;
    view = Open(um->m_hashMyspaceships.at(kOwned), true, team);
    EXPECT_EQ(Label(view->m_btnEquip.get(), "enable/text"), "TEAM 1 <color=yellow>Equip</color> battleship");
    view->OnClickedEquip();
    EXPECT_EQ(team->calls, std::vector<std::string>{"SpaceshipTeamSelect(false, 901)"});

    team->calls.clear();
    view = Open(um->m_hashMyspaceships.at(kOwned), true, team);
    ASSERT_TRUE(Press(Back(view), "Exit"));
    EXPECT_EQ(team->calls, (std::vector<std::string>{"CancelOperatorTeamselect", "ReloadTotalinfo"}));
    EXPECT_FALSE(view->gameObject()->activeSelf());

    team->calls.clear();
    // 6000 covers the price of 5,000. The reply states the balances left, 1000 gold and 40
    // crystal, and um takes them over.
    um->m_lGold = 6000;
    view = Open(Ship(0, 1, u"C", 1), true, team);
    EXPECT_FALSE(view->m_btnEquip->activeSelf());  // nothing to equip before it is bought
    Script(ZGSProtocol::ZGS_BUY_SPACESHIP,
           {testkit::Frame(ZGSProtocol::ZGS_BUY_SPACESHIP_SUCC_U, [](proto::Writer& w) {
               return csWRITE_ZGSProtocol::WRITE_ZGS_BUY_SPACESHIP_SUCC_U(w, {Ship(902, 1, u"C", 1)}, 40,
                                                                          1000, {});
           })});
    ASSERT_TRUE(Press(Back(view), "Purchase"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_SPACESHIP));
    // The view was opened with index 0; the reply brings index 902, which the team screen is told
    // and which makes the growth and equip buttons appear.
    EXPECT_EQ(team->calls, std::vector<std::string>{"RefreshSpaceship(902)"});
    EXPECT_EQ(um->m_hashMyspaceships.count(902), 1u);
    EXPECT_EQ(um->m_lGold, 1000);
    EXPECT_EQ(um->m_iCrystal, 40);
    EXPECT_TRUE(view->m_btnLevelup->activeSelf());
    EXPECT_TRUE(view->m_btnEquip->activeSelf());
}

TEST_F(csBattleshipinfoTest, PurchaseFailuresOfferTheMarket) {
    csBattleshipinfo* view = Open(Ship(0, 1, u"C", 1));
    Script(ZGSProtocol::ZGS_BUY_SPACESHIP, {Fail(ZGSProtocol::ZGS_BUY_SPACESHIP_FAIL_U, 1)});
    view->OnClickedBuy();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_SPACESHIP));
    ASSERT_EQ(Popups().size(), 1u);
    // A yes to the popup hides the detail before the market is checked on the hub.
    ASSERT_TRUE(Answer(true));
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(hub->calls.back(), "ShowMarketplanet6");
}

TEST_F(csBattleshipinfoTest, AtTheMaximumOfSSRankupSaysSo) {
    // At level 90 of SS no growth is left: the level-up button is hidden and the rank-up button's
    // enable child is not shown, yet a click still gets a message.
    csBattleshipinfo* view = Open(Ship(kOwned, 1, u"SS", 90));
    EXPECT_FALSE(view->m_btnLevelup->activeSelf());
    EXPECT_FALSE(Shown(view->m_btnRankup.get(), "enable"));
    view->OnClickedRankup();
    EXPECT_EQ(Popups(), std::vector<std::string>{"더 이상 랭크업할 수 없습니다."});
}

TEST_F(csBattleshipinfoTest, ARankTextThatLeavesTheFolderLoadsNoPicture) {
    // The rank text chooses the picture, so this one would point outside its folder. Only the
    // picture is dropped; the level is still drawn.
    csBattleshipinfo* view = Open(Ship(kOwned, 1, u"../x", 3));
    EXPECT_EQ(view->m_imgRank->sprite(), nullptr);
    EXPECT_EQ(Label(Back(view), "Level"), "3");
}

}  // namespace

namespace {

class csBattleshipinfoEscape : public shiptest::SpaceshipTest {};

TEST_F(csBattleshipinfoEscape, TheBackKeyClosesTheChildScreenFirst) {
    UseQuarterSteps();
    auto* view = Make<csBattleshipinfo>(csBattleshipinfo::kTemplatePath, canvas);
    view->InitBattleshipinfo(um->m_hashMyspaceships.at(kOwned), false, nullptr);
    view->OnClickedRankup();  // below the maximum: the batch view
    ASSERT_TRUE(view->m_objChildview);
    // Closing the screen destroys it and leaves view dangling, so the last check asks this handle,
    // which then turns false.
    eng::Ref<eng::GameObject> screen(view->gameObject());
    stepper.Step(8);
    HoldBack(true);
    stepper.Step(2);
    // The key is let go between the two presses, so the second counts as a new press and each one
    // closes a single screen.
    HoldBack(false);
    EXPECT_FALSE(view->m_objChildview);  // the batch view took the key
    EXPECT_TRUE(view->gameObject()->activeSelf());
    stepper.Step(8);
    HoldBack(true);
    stepper.Step(2);
    HoldBack(false);
    EXPECT_FALSE(screen);  // closed and destroyed
}

}  // namespace
