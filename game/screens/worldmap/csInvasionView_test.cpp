// The invasion screen's reconnect: the old connection goes and the invasion is entered again.
#include "game/screens/worldmap/csInvasionView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "testkit/Frames.h"
#include "testkit/ScreenTest.h"

namespace {

class InvasionReconnect : public testkit::ScreenTest {};

TEST_F(InvasionReconnect, DropsTheConnectionAndEntersAgain) {
    auto* view = eng::GameObject::CreateUI("Invasion", canvas)->AddComponent<csInvasionView>();
    ZGS_ENTER_INVASION_SUCC_U map;
    map.m_iMyplanet = 12;
    const PacketEntry entered = testkit::Reply(ZGSProtocol::ZGS_ENTER_INVASION_SUCC_U, map);
    Script(ZGSProtocol::ZGS_ENTER_INVASION, {entered});
    view->gameObject()->SendMessage("ReconnectInvasion", 0);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_ENTER_INVASION));
    EXPECT_EQ(view->m_iReconnects, 1);
    ASSERT_TRUE(view->m_Entered.ok());
    ASSERT_EQ(view->m_Entered.answer().Records().size(), 1u);
    EXPECT_EQ(view->m_Entered.answer().Records()[0].opcode, entered.m_iOpcode);
    EXPECT_EQ(view->m_Entered.value().m_iMyplanet, 12);
}

}  // namespace
