// The planet invasion from the lobby the client builds: its button enters (from the open level on)
// and the screen shows over the lobby; the screen's exit leaves, and the screen closes on the
// leave's reply; a refused enter shows its popup and opens nothing. The controller's war entry
// hands the holder's fleet to the solo battle as an invasion.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsGamesettings.h"
#include "game/flow/ClientSceneTest.h"
#include "game/net/csInvasionNetwork.h"
#include "game/protocol/zgsInvasion.h"
#include "game/screens/worldmap/csInvasionView.h"
#include "testkit/Frames.h"

namespace {

using Z = ZGSProtocol;

class InvasionFromTheLobby : public flowtest::ClientSceneTest {
protected:
    csInvasionView* InvasionScreen() const {
        eng::GameObject* obj = lobby->m_InvasionView.get();
        return obj ? obj->GetComponent<csInvasionView>() : nullptr;
    }
    bool InvasionShows() const {
        return InvasionScreen() && InvasionScreen()->gameObject()->activeInHierarchy();
    }
    static PacketEntry EnterMap() {
        ZGS_ENTER_INVASION_SUCC_U map;
        map.m_iGroupindex = 2;
        map.m_iLightningcount = 4;
        return testkit::Reply(Z::ZGS_ENTER_INVASION_SUCC_U, map);
    }
};

TEST_F(InvasionFromTheLobby, TheButtonEntersAndTheScreensExitLeaves) {
    ASSERT_NE(InvasionScreen(), nullptr) << "the lobby keeps one invasion screen";
    EXPECT_FALSE(InvasionShows());
    Script(Z::ZGS_ENTER_INVASION, {EnterMap()});
    ASSERT_TRUE(PressLobby("Lobby/Rightmenu/btnInvasion"));
    ASSERT_TRUE(Settle(Z::ZGS_ENTER_INVASION));
    ASSERT_TRUE(InvasionShows());
    EXPECT_EQ(InvasionScreen()->GROUPINDEX(), 2);
    EXPECT_EQ(InvasionScreen()->LIGHTNINGCOUNT(), 4);
    EXPECT_TRUE(lobby->IsInvasionShown());
    EXPECT_FALSE(lobby->m_objLobby->activeSelf()) << "the screen covers the lobby";
    ASSERT_TRUE(StepUntil(
        [&] { return InvasionScreen()->Receiveloop() && InvasionScreen()->Receiveloop()->IsRunning(); }));

    // The leave goes out without a reply thread; its reply, read by the screen's loop, closes it.
    server.Script(proto::Op(Z::ZGS_LEAVE_INVASION),
                  {PacketEntry{proto::Op(Z::ZGS_LEAVE_INVASION_SUCC_U), {}}});
    ASSERT_TRUE(Press(InvasionScreen(), "Exit"));
    ASSERT_TRUE(StepUntil([&] { return !InvasionShows(); }));
    EXPECT_EQ(Sent(Z::ZGS_LEAVE_INVASION).size(), 1u);
    EXPECT_TRUE(lobby->m_objLobby->activeSelf());
    EXPECT_FALSE(lobby->m_bInvasiontask);
    EXPECT_EQ(InvasionScreen()->Receiveloop(), nullptr);
    EXPECT_TRUE(Popups().empty());
}

TEST_F(InvasionFromTheLobby, ARefusedEnterOrALockedButtonOpensNothing) {
    Script(Z::ZGS_ENTER_INVASION,
           {testkit::Reply(Z::ZGS_ENTER_INVASION_FAIL_U, ZGS_ENTER_INVASION_FAIL_U{3})});
    ASSERT_TRUE(PressLobby("Lobby/Rightmenu/btnInvasion"));
    ASSERT_TRUE(Settle(Z::ZGS_ENTER_INVASION));
    EXPECT_FALSE(InvasionShows());
    ASSERT_FALSE(Popups().empty());
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage("시스템 오류입니다."));
    ClearPopups();

    auto services = std::make_shared<jsServiceArray>();
    services->INVASIONOPENLEVEL = 5;
    Store().m_Services = services;
    um->m_iMylastmission[0] = 4;
    ASSERT_TRUE(PressLobby("Lobby/Rightmenu/btnInvasion"));
    stepper.Step(5);
    EXPECT_EQ(Sent(Z::ZGS_ENTER_INVASION).size(), 1u) << "below the open level nothing is asked";
    EXPECT_FALSE(InvasionShows());
}

}  // namespace
