// The lobby's home-world side: the bottom menu over the seven windows, the hub in window 3 driven
// by name, the extra-store button and the header's money.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csUserManager.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUIView.h"
#include "testkit/UiTest.h"

namespace {

// Stands in for the mothership hub and the extra store: records the operations asked by name.
class csHomeworldStandin : public csUIView {
    // The lobby finds an operation by looking its name up in this table, so each one the tests
    // expect needs an entry here as well as a method.
    ENG_MESSAGES(csHomeworldStandin, ENG_MSG(OnClickedGachya), ENG_MSG(OnClickedLibrary),
                 ENG_MSG(OnClickedPvpstore), ENG_MSG(OnClickedPickupgate), ENG_MSG(OpenExtrastore))

public:
    std::vector<std::string> calls;
    void OnClickedGachya() { calls.push_back("OnClickedGachya"); }
    void OnClickedLibrary() { calls.push_back("OnClickedLibrary"); }
    void OnClickedPvpstore() { calls.push_back("OnClickedPvpstore"); }
    void OnClickedPickupgate() { calls.push_back("OnClickedPickupgate"); }
    void OpenExtrastore() { calls.push_back("OpenExtrastore"); }
};

// Builds a hub with a window and a bottom button for each tab. The windows and the chat sit on the
// canvas beside the hub object, while the buttons are its children, so hiding the hub leaves the
// windows' own active flags alone.
class LobbyHomeworld : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        hubobj = eng::GameObject::CreateUI("MainLobby", canvas);
        hub = hubobj->AddComponent<csMainLobby>();
        for (int32_t i = 0; i < csMainLobby::kLobbyviews; ++i) {
            csTreeBuilder window = csTreeBuilder::Root(canvas, "Window" + std::to_string(i));
            if (i == 3) mothership = window.Add<csHomeworldStandin>();
            hub->m_uiLobbyviews[static_cast<size_t>(i)] = window.obj();
            csTreeBuilder button = csTreeBuilder::Root(hubobj, "Bottom" + std::to_string(i));
            // ShowBottommenu finds the mark by this child name; a button without it would simply
            // be skipped.
            button.Node("On");
            hub->m_btnBottommenus.emplace_back(button.obj());
        }
        hub->m_uiChatView = csTreeBuilder::Root(canvas, "Chat").obj();
    }
    bool WindowShown(int i) const { return hub->m_uiLobbyviews[static_cast<size_t>(i)]->activeSelf(); }
    bool MarkOn(int i) const {
        return hub->m_btnBottommenus[static_cast<size_t>(i)]->FindChild("On")->activeSelf();
    }
    eng::GameObject* hubobj = nullptr;
    csMainLobby* hub = nullptr;
    csHomeworldStandin* mothership = nullptr;
};

// The windows are numbered 0 to 6, so tab 7 matches none of them: the loops switch every window
// and mark off, LobbyView(7) is null, and nothing is switched on again.
TEST_F(LobbyHomeworld, TabThreeShowsTheHubAloneAndTabSevenNothing) {
    hub->OnClickedBottommenu(3);
    for (int i = 0; i < csMainLobby::kLobbyviews; ++i) {
        EXPECT_EQ(WindowShown(i), i == 3) << i;
        EXPECT_EQ(MarkOn(i), i == 3) << i;
    }
    // Choosing a tab closes the chat too, which the fixture never hides.
    EXPECT_FALSE(hub->m_uiChatView->activeSelf());
    EXPECT_EQ(hub->LobbyView(3), mothership->gameObject());
    for (int32_t n : {-1, 7}) EXPECT_EQ(hub->LobbyView(n), nullptr) << n;
    hub->OnClickedBottommenu(7);
    for (int i = 0; i < csMainLobby::kLobbyviews; ++i) {
        EXPECT_FALSE(WindowShown(i)) << i;
        EXPECT_FALSE(MarkOn(i)) << i;
    }
    // The tab is remembered even though it has no window.
    EXPECT_EQ(hub->m_iBottommenu, 7);
}

// A tab pressed while screens are open over the hub (a gacha gate, a pickup gate opened from it)
// closes them, the topmost first, so that its window is not opened beneath them; a screen that
// was not opened over the hub stays.
TEST_F(LobbyHomeworld, ATabClosesTheScreensOpenedOverTheHub) {
    // A null opener also turns m_bHideback off, which makes the screen one that was not opened
    // over anything.
    auto screen = [&](const char* name, eng::GameObject* opener) {
        auto* v = eng::GameObject::CreateUI(name, canvas)->AddComponent<csUIView>();
        v->m_objHideBack = opener;
        v->m_bHideback = opener != nullptr;
        return v;
    };
    // The openers form a chain from the pickup gate to the gacha gate to the hub. The third screen
    // stands outside it and must survive the tab press.
    csUIView* gate = screen("Gachyagate", hub->gameObject());
    csUIView* pickup = screen("Pickupgate", gate->gameObject());
    csUIView* other = screen("Elsewhere", nullptr);
    gate->gameObject()->SetActive(false);  // hidden by the pickup gate over it
    hub->OnClickedBottommenu(2);
    EXPECT_FALSE(pickup->gameObject()->activeSelf());
    // Closing a screen shows its opener again, so closing the pickup gate brings this one back. It
    // has to be closed after the pickup gate, or it would end up on top of the chosen window.
    EXPECT_FALSE(gate->gameObject()->activeSelf());
    EXPECT_TRUE(other->gameObject()->activeSelf());
    EXPECT_TRUE(hub->gameObject()->activeInHierarchy());
    EXPECT_TRUE(WindowShown(2));
}

TEST_F(LobbyHomeworld, TheLobbysOwnButtonsDriveTheHubByName) {
    hub->OnClickedBottommenu(3);
    hub->OnClickedLibrary();
    // Reaches the mothership as OnClickedGachya: the lobby's method and the operation it sends
    // have different names.
    hub->OnClickedGachyagate();
    // The remaining calls go through the csLobbyHub base, so they also prove that the base reaches
    // csMainLobby's own versions.
    csLobbyHub* asHub = hub;
    asHub->OnClickedPvpstore();
    asHub->OnClickedPickupgate();
    EXPECT_EQ(mothership->calls, (std::vector<std::string>{"OnClickedLibrary", "OnClickedGachya",
                                                           "OnClickedPvpstore", "OnClickedPickupgate"}));
    EXPECT_EQ(hub->m_iPvpstoreopened, 1);
    eng::GameObject* gate = eng::GameObject::CreateUI("Gate", canvas);
    asHub->SetGachyagate(gate);
    EXPECT_EQ(asHub->Gachyagate(), gate);
}

TEST_F(LobbyHomeworld, ExtrastoreButtonOpensANewStoreOverTheLobby) {
    hub->OnClickedExtrastore();  // no template: nothing
    eng::Resources::RegisterTemplate(csMainLobby::kExtrastoreTemplate, [](eng::GameObject* parent) {
        csTreeBuilder b = csTreeBuilder::Root(parent, "Extrastore");
        b.Add<csHomeworldStandin>();
        return b.obj();
    });
    // Two presses give two stores, because each press instantiates the template again; the lobby
    // keeps no store for reuse.
    hub->OnClickedExtrastore();
    hub->OnClickedExtrastore();
    std::vector<csHomeworldStandin*> stores;
    // Window 3 is a child of the same canvas and carries the same class, so it is left out by
    // comparing pointers.
    for (int i = 0; i < canvas->childCount(); ++i)
        if (auto* s = canvas->GetChild(i)->GetComponent<csHomeworldStandin>(); s && s != mothership)
            stores.push_back(s);
    ASSERT_EQ(stores.size(), 2u);
    // A single entry shows that the second press sent its message to its own new store and not to
    // this one.
    EXPECT_EQ(stores[0]->calls, std::vector<std::string>{"OpenExtrastore"});
    EXPECT_FALSE(hubobj->activeSelf());  // hidden behind the store
    // Hiding the newer store is enough to bring the hub back, although the test has not closed the
    // first one.
    stores[1]->gameObject()->SetActive(false);
    EXPECT_TRUE(hubobj->activeSelf());
}

TEST_F(LobbyHomeworld, HeaderShowsGoldAndCrystal) {
    auto* um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
    hub->m_strGold = csTreeBuilder(hubobj).Label("Gold");
    hub->m_strCrystal = csTreeBuilder(hubobj).Label("Crystal");
    // The first row covers the low edge, where a crystal count of -2 is shown as "0". The second
    // covers digit grouping, where 1234567 becomes "1,234,567".
    struct Case {
        int64_t gold;
        int32_t crystal;
        const char *goldtext, *crystaltext;
    } const cases[] = {{0, -2, "0", "0"}, {1234567, 1500, "1,234,567", "1,500"}};
    for (const Case& c : cases) {
        um->m_lGold = c.gold;
        um->m_iCrystal = c.crystal;
        hub->RefreshMygold();
        EXPECT_EQ(hub->m_strGold->text(), c.goldtext);
        EXPECT_EQ(hub->m_strCrystal->text(), c.crystaltext);
    }
}

}  // namespace
