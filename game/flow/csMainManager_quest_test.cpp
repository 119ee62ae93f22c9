// The lobby's buttons open the quests, event quests, attendance board and milestones through the
// main-scene controller, the lobby redraws their badges and checks the day's attendance.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/flow/ClientSceneTest.h"
#include "game/flow/csMainManager.h"
#include "game/protocol/zgsAttendance.h"
#include "game/protocol/zgsQuest.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/quest/csAttendanceView.h"
#include "game/screens/quest/csEventquestlist.h"
#include "game/screens/quest/csMilestoneView.h"
#include "game/screens/quest/csQuestview.h"

namespace {

// Presses the lobby's real buttons in a full client scene and checks which screen comes up, what
// the badges show and when the attendance check is sent. The tests write the user's state directly
// or script a server reply, then read the result from the hub's labels and icons. Close ends a
// visit as a player would, so the next press or case starts from a free lobby. The attendance test
// also freezes the clock, which TearDown releases.
class LobbyQuests : public flowtest::ClientSceneTest {
protected:
    void TearDown() override {
        // The clock is shared by the whole process, so a frozen time would carry over into later
        // tests. This runs after every test here, also those that froze nothing.
        eng::Clock::Reset();
        ClientSceneTest::TearDown();
    }
    // The player's way back to the lobby: the messages over the screen touched away, then its exit.
    template <class T>
    bool Close() {
        // Popups go newest first until none is left. One that can't be touched away ends the loop
        // with false.
        while (eng::GameObject* popup = NewestPopup())
            if (!DismissByTouch(popup)) return false;
        // Looked up after the popups are gone. If no such screen is open the result is false, and
        // otherwise it is true only once the screen has really disappeared.
        T* screen = Shown<T>();
        return screen && Press(screen, "Exit") && StepUntil([&] { return Shown<T>() == nullptr; });
    }
};

TEST_F(LobbyQuests, TheLobbyOpensEachScreenOverItself) {
    // Checked first, because the button presses below count on this scene's controller being the
    // current navigator.
    ASSERT_EQ(csNavigator::CURRENT, main);
    // A refusal is enough, since the test is about the screen opening and not its list. It also
    // answers the request, so Settle can finish.
    Script(ZGSProtocol::ZGS_GET_MYQUEST,
           {testkit::Reply(ZGSProtocol::ZGS_GET_MYQUEST_FAIL_U, ZGS_GET_MYQUEST_FAIL_U{1})});
    ASSERT_TRUE(PressLobby("Lobby/Leftmenu/btnQuest"));
    ASSERT_NE(Shown<csQuestview>(), nullptr);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYQUEST));
    EXPECT_TRUE(main->m_objLobbyScene->activeSelf());  // it holds the canvas: not hidden
    ASSERT_TRUE(Close<csQuestview>());

    Script(ZGSProtocol::ZGS_GET_EVENTQUEST,
           {testkit::Reply(ZGSProtocol::ZGS_GET_EVENTQUEST_FAIL_U, ZGS_GET_EVENTQUEST_FAIL_U{1})});
    ASSERT_TRUE(PressLobby("Lobby/Leftmenu/btnEventquest"));
    ASSERT_NE(Shown<csEventquestlist>(), nullptr);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_EVENTQUEST));
    ASSERT_TRUE(Close<csEventquestlist>());

    ASSERT_TRUE(PressLobby("Lobby/Leftmenu/btnAttendance"));
    EXPECT_NE(Shown<csAttendanceView>(), nullptr);
    ASSERT_TRUE(Close<csAttendanceView>());

    for (int32_t page = 1; page <= 3; ++page)
        Store().m_hashMilestoneskinCsvs[page] = uitest::Row({{"NEEDPOINT", "10"}, {"ITEMINDEX", "0"}});
    // The view opens on the page after the last one taken, and stays on the final page: 0 gives 1,
    // 1 gives 2, but 3 gives 3, as the store has no page 4.
    struct Case {
        int32_t last, page;
    } const cases[] = {{0, 1}, {1, 2}, {3, 3}};
    for (const Case& c : cases) {
        um->m_iLastMilestoneskin = c.last;
        ASSERT_TRUE(PressLobby("Lobby/Leftmenu/btnMilestone"));
        csMilestoneView* view = Shown<csMilestoneView>();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->m_iMilestoneindex, c.page);
        ASSERT_TRUE(Close<csMilestoneView>());
    }
}

TEST_F(LobbyQuests, BadgesFollowTheUserState) {
    csMainLobby* hub = lobby;
    ASSERT_EQ(hub->m_btnMail.get(), lobbyCanvas->FindChild("Lobby/Leftmenu/btnMail"));
    ASSERT_EQ(hub->m_btnAttendance.get(), lobbyCanvas->FindChild("Lobby/Leftmenu/btnAttendance"));
    um->m_iNewmailcount = 3;
    hub->RefreshMail();
    EXPECT_EQ(Label(hub->m_btnMail.get(), "Mailcount"), "3 new");
    EXPECT_TRUE(hub->m_btnMail->FindChild("Alimicon")->activeSelf());
    um->m_iNewmailcount = 0;
    hub->RefreshMail();
    EXPECT_FALSE(hub->m_btnMail->FindChild("Alimicon")->activeSelf());

    // The mark depends on both arrays. One day received earns nothing yet; a second day makes the
    // first cumulative reward due; taking that reward clears the mark; a third day makes the next
    // one due.
    struct Case {
        std::array<uint8_t, 7> dailys;
        std::array<uint8_t, 4> cumuls;
        bool mark;
    } const cases[] = {
        {{1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, false},
        {{1, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, true},
        {{1, 1, 0, 0, 0, 0, 0}, {1, 0, 0, 0}, false},
        {{1, 1, 1, 0, 0, 0, 0}, {1, 0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        um->m_bytRecveddailys = c.dailys;
        um->m_bytRecvedcumuls = c.cumuls;
        hub->RefreshAttendance();
        EXPECT_EQ(hub->m_btnAttendance->FindChild("Alimicon")->activeSelf(), c.mark);
    }
}

// Each time the lobby comes back (its root shown again, as after a battle) it checks the day's
// attendance while the last check is of an earlier day.
TEST_F(LobbyQuests, TheLobbyChecksTheDaysAttendanceWhenItComesBack) {
    // The frozen day reads 20240305 as a number, the form m_iAttendancedate uses. Today therefore
    // can't change in the middle of the test.
    eng::Clock::Freeze(*eng::DateTime::FromParts(2024, 3, 5, 9));
    // The result tells whether the scene came to rest after the return, so the cases look at the
    // state only when nothing is still under way.
    const auto comeBack = [&] {
        main->m_objLobbyScene->SetActive(false);
        stepper.Step();
        main->m_objLobbyScene->SetActive(true);
        return StepUntil([&] { return Idle(); }, 10);
    };
    // A lastcheck of 0 sends nothing although it is smaller than today's number: it means no check
    // yet, not an earlier day.
    struct Case {
        const char* name;
        int32_t lastcheck;
        bool refused;
        bool sent, board;
    } const cases[] = {
        {"never checked", 0, false, false, false},
        {"checked today", 20240305, false, false, false},
        {"checked yesterday", 20240304, false, true, true},
        {"checked yesterday, refused", 20240304, true, true, false},
    };
    // Sent() is compared with a running total, not a count per case: 0, 0, 1 and 2 over the four
    // cases.
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        um->m_iAttendancedate = c.lastcheck;
        um->m_iNewmailcount = 0;
        // The reply carries today's number, the first two days received and 2 new mails; the
        // checks below look for these in the user's state and on the mail badge.
        ZGS_CHECK_ATTENDANCE_SUCC_U ok{20240305, {1, 1, 0, 0, 0, 0, 0}, {}, 0, 2};
        if (c.sent)
            Script(ZGSProtocol::ZGS_CHECK_ATTENDANCE,
                   {c.refused ? testkit::Reply(ZGSProtocol::ZGS_CHECK_ATTENDANCE_FAIL_U,
                                               ZGS_CHECK_ATTENDANCE_FAIL_U{1})
                              : testkit::Reply(ZGSProtocol::ZGS_CHECK_ATTENDANCE_SUCC_U, ok)});
        ASSERT_TRUE(comeBack());
        if (c.sent) ++sent;
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_CHECK_ATTENDANCE).size(), sent);
        EXPECT_EQ(Shown<csAttendanceView>() != nullptr, c.board);
        if (c.board) {
            EXPECT_EQ(um->m_iAttendancedate, 20240305);
            EXPECT_EQ(um->m_bytRecveddailys[1], 1);
            EXPECT_EQ(Label(lobby->m_btnMail.get(), "Mailcount"), "2 new");
            // Closed before the next case, or its board would still be found there, where none is
            // expected.
            ASSERT_TRUE(Close<csAttendanceView>());
        } else {
            // Without a successful reply the date stays as it was. After a refusal it is still
            // yesterday's, so the next return asks again.
            EXPECT_EQ(um->m_iAttendancedate, c.lastcheck);
        }
    }
}

}  // namespace
