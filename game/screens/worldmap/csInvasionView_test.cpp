// The invasion screen's reconnect: the old connection goes and the invasion is entered again.
#include "game/screens/worldmap/csInvasionView.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "testkit/ScreenTest.h"

namespace {

class InvasionReconnect : public testkit::ScreenTest {};

TEST_F(InvasionReconnect, DropsTheConnectionAndEntersAgain) {
    auto* view = eng::GameObject::CreateUI("Invasion", canvas)->AddComponent<csInvasionView>();
    const PacketEntry entered{proto::Op(ZGSProtocol::ZGS_ENTER_INVASION_SUCC_U), std::vector<uint8_t>(4, 0)};
    Script(ZGSProtocol::ZGS_ENTER_INVASION, {entered});
    view->gameObject()->SendMessage("ReconnectInvasion", 0);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_ENTER_INVASION));
    EXPECT_EQ(view->m_iReconnects, 1);
    ASSERT_EQ(view->m_arrEnterreplies.size(), 1u);
    EXPECT_EQ(view->m_arrEnterreplies[0].m_iOpcode, entered.m_iOpcode);
}

}  // namespace
