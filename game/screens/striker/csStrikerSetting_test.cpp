/*
 * Drives the striker detail screen inside a hub built from its template and checks what the player
 * sees: the alerts and marks on the growth buttons, which taps open a view, and the lock toggle.
 * The tests put a record into the player's state, fill the screen from it and read the widgets
 * back. The lock tests script the server's reply before they move the toggle, because the change
 * itself starts the request.
 */
#include "game/screens/striker/csStrikerSetting.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/protocol/zgsStriker.h"
#include "game/screens/striker/StrikerScreenTest.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerRankupview.h"
#include "game/screens/striker/csStrikerexpupView.h"
#include "game/screens/striker/csStrikerlist.h"
#include "game/ui/csStrikericon.h"
#include "testkit/Frames.h"

namespace {

using striketest::Striker;

// Goes through the hub because its template connects the detail screen to the growth views and the
// roster; a screen made alone would have those references empty. The hub is made anew for each
// test, and view only borrows its detail screen.
class csStrikerSettingTest : public striketest::StrikerScreenTest {
protected:
    void SetUp() override {
        StrikerScreenTest::SetUp();
        manage = Make<csBattleManage>(strikerpaths::kHub);
        view = manage->m_StrikerSetting.get();
    }
    // The record enters the player's state before the screen is filled, so both hold the same
    // striker.
    csStrikerSetting* Show(const ZGS_MYSTRIKER& s) {
        Own(s);
        view->gameObject()->SetActive(true);
        view->InitStrikerSetting(s);
        return view;
    }
    bool Alert(const eng::Ref<eng::GameObject>& button) const {
        return button->FindChild("alimicon")->activeSelf();
    }
    // Index 3 is the "Mark" node: the template adds Label, Icon, then alimicon or Spacer, then
    // Mark.
    static bool Fourth(const eng::Ref<eng::GameObject>& button) { return button->GetChild(3)->activeSelf(); }
    ZGS_LOCK_MYSTRIKER LockSent(size_t k) const {
        ZGS_LOCK_MYSTRIKER rec;
        const auto sent = Sent(ZGSProtocol::ZGS_LOCK_MYSTRIKER);
        EXPECT_GT(sent.size(), k);
        // EXPECT_GT does not stop the function, so this guard keeps a missing request from being
        // read out of range; the default record is returned instead.
        if (sent.size() > k) {
            const auto asked = testkit::Asked<ZGS_LOCK_MYSTRIKER>(sent[k].m_arrPayload);
            EXPECT_TRUE(asked);
            if (asked) rec = *asked;
        }
        return rec;
    }
    csBattleManage* manage = nullptr;
    csStrikerSetting* view = nullptr;
};

TEST_F(csStrikerSettingTest, RankupAlertWeighsTheNextGradesMaterialsAndGold) {
    struct Case {
        const char* name;
        int32_t level;
        int64_t gold;
        int32_t items;
        bool alert;
    } cases[] = {
        {"everything held", 30, 1000, 2, true},
        {"gold one short", 30, 999, 2, false},
        {"an item one short", 30, 1000, 1, false},
    };
    // Gold and items are set before Show because the alert is worked out while the screen is
    // filled. The fourth child stays on in all three cases: it does not depend on the materials.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        um->m_lGold = c.gold;
        OwnItem(101, c.items);
        Show(Striker(901, 1, u"B", c.level));
        EXPECT_EQ(Alert(view->m_btnRankup), c.alert);
        EXPECT_TRUE(Fourth(view->m_btnRankup));
    }
    // Below the limit the alert is left as it was; at SS the fourth child goes.
    Show(Striker(901, 1, u"SS", 90, 8900));
    EXPECT_FALSE(Fourth(view->m_btnRankup));
    EXPECT_FALSE(Fourth(view->m_btnExpup));
    view->OnClickedRankup();
    EXPECT_FALSE(view->m_StrikerrankupView->gameObject()->activeSelf());
    view->OnClickedExpplus();
    EXPECT_TRUE(Popups().empty());  // silent at SS
}

TEST_F(csStrikerSettingTest, AwakenAlertCountsTheCopiesBesideTheStriker) {
    // Step 1 needs 1 copy, step 2 needs 2.
    Own(Striker(902, 1, u"C", 1));
    // Awakening 1 makes step 2 the next one, which needs 2 copies. Only 902 stands beside 901, so
    // the alert stays off until 903 joins it.
    Show(Striker(901, 1, u"C", 1, 0, 1));
    EXPECT_FALSE(Alert(view->m_btnAwaken));
    Own(Striker(903, 1, u"C", 1));
    Show(Striker(901, 1, u"C", 1, 0, 1));
    EXPECT_TRUE(Alert(view->m_btnAwaken));
    Show(Striker(901, 1, u"C", 1, 0, 3));  // no step 4
    EXPECT_FALSE(Alert(view->m_btnAwaken));
}

TEST_F(csStrikerSettingTest, ExpButtonStopsAtTheGradesCap) {
    // At grade C the cap is level 10 with 1000 experience: 999 still opens the view, 1000 brings a
    // popup instead.
    Show(Striker(901, 1, u"C", 10, 999));
    EXPECT_TRUE(Fourth(view->m_btnExpup));
    view->OnClickedExpplus();
    EXPECT_TRUE(view->m_StrikerexpupView->gameObject()->activeSelf());
    // Closed again so that the last check shows what the second tap did.
    view->m_StrikerexpupView->OnClickExit();
    Show(Striker(901, 1, u"C", 10, 1000));
    EXPECT_FALSE(Fourth(view->m_btnExpup));
    view->OnClickedExpplus();
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_FALSE(view->m_StrikerexpupView->gameObject()->activeSelf());
}

TEST_F(csStrikerSettingTest, ShowingALockedStrikerSendsNothing) {
    Show(Striker(901, 1, u"C", 1));
    // Going from an unlocked to a locked striker really flips the toggle, which raises its change
    // event. The flag must swallow that event and be down again afterwards, or the player's next
    // tap would be lost.
    Show(Striker(902, 1, u"C", 1, 0, 0, 1));
    EXPECT_TRUE(view->m_tglNoexp->isOn());
    EXPECT_FALSE(view->m_bIgnoreLockEvent);
    EXPECT_EQ(Busy(), 0);  // no request started
}

TEST_F(csStrikerSettingTest, LockRoundTripReachesTheStateAndTheRoster) {
    Own(Striker(901, 1, u"C", 1));
    manage->OnClickedStrikerlist();
    stepper.Step(2);
    // The roster's icons are used only after m_bRevealing has cleared.
    ASSERT_TRUE(StepUntil([&] { return !manage->m_Strikerlist->m_bRevealing; }));
    manage->m_Strikerlist->GridIcons().front()->OnClickedIcon();
    ASSERT_TRUE(view->gameObject()->activeSelf());

    ZGS_LOCK_MYSTRIKER_SUCC_U ok{901, 1};
    Script(ZGSProtocol::ZGS_LOCK_MYSTRIKER, {testkit::Reply(ZGSProtocol::ZGS_LOCK_MYSTRIKER_SUCC_U, ok)});
    // Raises the change event as a tap would, with the reply already scripted.
    view->m_tglNoexp->SetIsOn(true);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LOCK_MYSTRIKER));
    EXPECT_EQ(LockSent(0).m_iMystrikerindex, 901);
    EXPECT_EQ(LockSent(0).m_iIslock, 1);
    EXPECT_EQ(um->m_hashMystrikers.at(901).m_iLock, 1);
    EXPECT_EQ(view->m_Mystriker.m_iLock, 1);
    // The roster is hidden behind the detail; its icon was redrawn all the same.
    view->OnClickedExit();
    stepper.Step(2);
    ASSERT_TRUE(StepUntil([&] { return !manage->m_Strikerlist->m_bRevealing; }));
    EXPECT_EQ(manage->m_Strikerlist->GridIcons().front()->m_Mystrikerdata.m_iLock, 1);
}

TEST_F(csStrikerSettingTest, ARefusedLockPutsTheToggleBack) {
    Show(Striker(901, 1, u"C", 1));
    ZGS_LOCK_MYSTRIKER_FAIL_U refused;
    refused.m_iResult = 3;
    Script(ZGSProtocol::ZGS_LOCK_MYSTRIKER,
           {testkit::Reply(ZGSProtocol::ZGS_LOCK_MYSTRIKER_FAIL_U, refused)});
    view->m_tglNoexp->SetIsOn(true);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_LOCK_MYSTRIKER));
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_FALSE(view->m_tglNoexp->isOn());
    EXPECT_FALSE(view->m_bIgnoreLockEvent);  // the change it raised was swallowed
    EXPECT_EQ(um->m_hashMystrikers.at(901).m_iLock, 0);
    // Further frames would let a second request out if putting the toggle back had counted as a
    // tap; the count stays at 1.
    stepper.Step(5);
    EXPECT_EQ(Sent(ZGSProtocol::ZGS_LOCK_MYSTRIKER).size(), 1u);
}

}  // namespace
