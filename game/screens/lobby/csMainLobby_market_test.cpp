// The lobby's side of the planet market: the market made once from its template and set up by
// name, so the lobby needs no market class.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/resources/Resources.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUIView.h"
#include "testkit/EngineTest.h"
#include "testkit/ScriptedDevices.h"

namespace {

// Stands in for the market screen: records the positions it is opened on.
class csMarketStandin : public csUIView {
    ENG_MESSAGES(csMarketStandin, ENG_MSG(InitMarketplanet))

public:
    std::vector<int32_t> positions;
    void InitMarketplanet(int32_t position) { positions.push_back(position); }
};

class LobbyMarketTest : public testkit::EngineTest {
protected:
    testkit::ScriptedDevices devices;
};

TEST_F(LobbyMarketTest, TheMarketIsMadeOnceAndOpenedOnThePosition) {
    eng::GameObject* root = eng::GameObject::CreateUI("LobbyScene");
    eng::GameObject* canvas = eng::GameObject::CreateUI("Canvas", root);
    auto* hub = root->AddComponent<csMainLobby>();
    hub->ShowMarketplanet(root, 6);  // no template: nothing
    EXPECT_FALSE(hub->m_Marketplanet);
    eng::Resources::RegisterTemplate(csMainLobby::kMarketplanetTemplate, [](eng::GameObject* parent) {
        csTreeBuilder b = csTreeBuilder::Root(parent, "Marketplanet");
        b.Add<csMarketStandin>();
        return b.obj();
    });
    eng::GameObject* opener = eng::GameObject::CreateUI("Gate", canvas);
    hub->ShowMarketplanet(opener, 6);
    ASSERT_TRUE(hub->m_Marketplanet);
    eng::GameObject* market = hub->m_Marketplanet.get();
    EXPECT_EQ(market->parent(), canvas);
    EXPECT_TRUE(market->activeSelf());
    EXPECT_FALSE(opener->activeSelf());  // hidden while the market is shown
    market->SetActive(false);
    EXPECT_TRUE(opener->activeSelf());
    hub->OnClickedMarketplanet();
    EXPECT_EQ(hub->m_Marketplanet.get(), market);
    EXPECT_EQ(market->GetComponent<csMarketStandin>()->positions, (std::vector<int32_t>{6, 0}));
    EXPECT_TRUE(root->activeSelf());  // the hub holds the canvas: not hidden

    EXPECT_FALSE(hub->IsAdverpopupShown());
    hub->m_Adverpopup = opener;
    EXPECT_TRUE(hub->IsAdverpopupShown());
    eng::DestroyImmediate(root);
}

}  // namespace
