// The lobby's buttons open the quests, event quests, attendance board and milestones through the
// main-scene controller, and the lobby redraws their badges.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/flow/ClientSceneTest.h"
#include "game/flow/csMainManager.h"
#include "game/protocol/zgsQuest.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/quest/csAttendanceView.h"
#include "game/screens/quest/csEventquestlist.h"
#include "game/screens/quest/csMilestoneView.h"
#include "game/screens/quest/csQuestview.h"

namespace {

class LobbyQuests : public flowtest::ClientSceneTest {
protected:
    // The player's way back to the lobby: the messages over the screen touched away, then its exit.
    template <class T>
    bool Close() {
        while (eng::GameObject* popup = NewestPopup())
            if (!DismissByTouch(popup)) return false;
        T* screen = Shown<T>();
        return screen && Press(screen, "Exit") && StepUntil([&] { return Shown<T>() == nullptr; });
    }
};

TEST_F(LobbyQuests, TheLobbyOpensEachScreenOverItself) {
    ASSERT_EQ(csNavigator::CURRENT, main);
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
    EXPECT_EQ(Label(hub->m_btnMail.get(), "Mailcount"), "3");
    EXPECT_TRUE(hub->m_btnMail->FindChild("Alimicon")->activeSelf());
    um->m_iNewmailcount = 0;
    hub->RefreshMail();
    EXPECT_FALSE(hub->m_btnMail->FindChild("Alimicon")->activeSelf());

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

}  // namespace
