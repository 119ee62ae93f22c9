// A location link's tap: one frame later the lobby is shown, the link's place opened and the
// item popup closed.
#include "game/ui/csLocation.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csWorldmapView.h"
#include "testkit/UiTest.h"

namespace {

using Calls = std::vector<std::string>;

// What the world map and the mothership hear, and the map screens' by-name messages.
class csMapStandin : public eng::Component, public csWorldmapView {
public:
    // Points at the hub's own list, so window calls and hub calls land in one sequence whose order
    // can be compared.
    Calls* calls = nullptr;
    void OnClickecMissionmode() override {}
    void OnClickedExplore() override { calls->push_back("explore"); }
    void ShowExploration(int32_t index) override { calls->push_back("exploration " + std::to_string(index)); }
    void OnClickedMoiwar() override { calls->push_back("moiwar"); }
    void SetCurrentChapter(int32_t, int32_t, int32_t, bool) override {}
};

class csWindowStandin : public eng::Component {
    // SendMessage reaches handlers by name, so the three messages the link sends are registered
    // here. The class stands for both the home-world window and the maps.
    ENG_MESSAGES(csWindowStandin, ENG_MSG(OnClickedGachya), ENG_MSG(SetRELOADMAP), ENG_MSG(ReserveBatch))

public:
    Calls* calls = nullptr;
    // Prefixes each record, which tells "Map1 reload" from "Map2 reserve 4".
    std::string name;
    void OnClickedGachya() { calls->push_back(name + " gachya"); }
    void SetRELOADMAP(bool) { calls->push_back(name + " reload"); }
    void ReserveBatch(int value) { calls->push_back(name + " reserve " + std::to_string(value)); }
};

class csPopupStandin : public eng::Component {};

class RecordingHub : public csLobbyHub {
public:
    Calls calls;
    eng::GameObject* self = nullptr;
    std::array<eng::GameObject*, 7> windows{};
    eng::Ref<eng::GameObject> map;
    int32_t maps = 0;

    eng::GameObject* HubObject() override { return self; }
    // The number indexes the array directly, so it must lie in 0 to 6; the link asks for 0 and 3.
    eng::GameObject* LobbyView(int32_t n) const override { return windows[static_cast<size_t>(n)]; }
    void OnClickedBottommenu(int32_t tab) override {
        calls.push_back("tab " + std::to_string(tab));
        // Leaves only the chosen window active and dereferences every slot, so SetUp must have
        // filled all seven.
        for (size_t i = 0; i < windows.size(); ++i) windows[i]->SetActive(static_cast<int32_t>(i) == tab);
    }
    eng::GameObject* ShowStartMissioninfo(int32_t mission) override {
        calls.push_back("briefing " + std::to_string(mission));
        // CoLocation ignores the result, so null is enough.
        return nullptr;
    }
    eng::GameObject* MosungView() const override { return map.get(); }
    // Each call builds a new object, Map1 then Map2, and points `map` at it. The earlier object is
    // not destroyed, so a caller still holding it can tell the two apart.
    void ShowMosungView() override {
        calls.push_back("homeworld");
        auto* obj = eng::GameObject::CreateUI("Map" + std::to_string(++maps));
        auto* standin = obj->AddComponent<csWindowStandin>();
        standin->calls = &calls;
        standin->name = obj->name();
        map = obj;
    }
};

class csLocationTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        hub.self = eng::GameObject::CreateUI("MainLobby", canvas);
        for (size_t i = 0; i < hub.windows.size(); ++i) {
            hub.windows[i] = eng::GameObject::CreateUI("Window" + std::to_string(i), hub.self);
            hub.windows[i]->SetActive(false);
        }
        // The component also implements csWorldmapView, which is the type the link looks up on
        // window 0.
        hub.windows[0]->AddComponent<csMapStandin>()->calls = &hub.calls;
        auto* mothership = hub.windows[3]->AddComponent<csWindowStandin>();
        mothership->calls = &hub.calls;
        mothership->name = "mothership";
        // The hub is a member of the fixture, so TearDown clears this pointer before the hub goes
        // away.
        csLobbyHub::CURRENT = &hub;
        popup = eng::GameObject::CreateUI("Itempopup", canvas);
        // The link is a child of the popup, as on the real button, so destroying the popup takes
        // the link with it.
        link = eng::GameObject::CreateUI("Link", popup)->AddComponent<csLocation>();
    }
    void TearDown() override {
        csLobbyHub::CURRENT = nullptr;
        UiTest::TearDown();
    }

    RecordingHub hub;
    eng::GameObject* popup = nullptr;
    csLocation* link = nullptr;
};

TEST_F(csLocationTest, ATapShowsTheLobbyFollowsItsLinkAndClosesThePopup) {
    struct Case {
        int32_t target, type;
        Calls calls;
    };
    // The calls are listed in the order expected: an exploration link with target 3 first selects
    // tab 0, then asks the map for exploration 3. Type 9 matches no link type, so it expects no
    // calls, yet the lobby must still show and the popup close.
    const Case cases[] = {
        {12, csLocation::kMission, {"briefing 12"}},
        {3, csLocation::kExplore, {"tab 0", "exploration 3"}},
        {0, csLocation::kMoiwar, {"tab 0", "moiwar"}},
        {6, csLocation::kHomeworld, {"homeworld", "Map1 reserve 6"}},
        {0, csLocation::kGachya, {"tab 3", "mothership gachya"}},
        {0, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        hub.calls.clear();
        // With no map shown, the home-world case sends no reload, and the reset counter makes its
        // new map Map1.
        hub.map = nullptr;
        hub.maps = 0;
        // Hidden first, so that finding it active later proves the tap showed it.
        hub.self->SetActive(false);
        // Every case needs its own popup and link, since following the link destroys them.
        popup = eng::GameObject::CreateUI("Itempopup", canvas);
        link = eng::GameObject::CreateUI("Link", popup)->AddComponent<csLocation>();
        // The reference reads as null once its object is destroyed, where the raw `popup` pointer
        // would dangle.
        const eng::Ref<eng::GameObject> held(popup);
        link->InitLocationitem(c.target, c.type, popup->AddComponent<csPopupStandin>());

        link->OnClickedLocation();
        link->OnClickedLocation();  // a second tap before the frame is the same tap
        EXPECT_TRUE(hub.calls.empty()) << "it waits one frame";
        // This step resumes the coroutine past its one-frame wait; the second step below gives the
        // destruction time to take effect.
        stepper.Step();
        EXPECT_TRUE(hub.self->activeSelf());
        EXPECT_EQ(hub.calls, c.calls);
        stepper.Step();
        EXPECT_EQ(held.get(), nullptr) << "the popup is closed";
    }
}

TEST_F(csLocationTest, TheHomeworldLinkReloadsTheMapShownSoFar) {
    // Puts Map1 in place as the old map; the list is then cleared so that this call's own
    // "homeworld" is not counted.
    hub.ShowMosungView();
    hub.calls.clear();
    link->InitLocationitem(4, csLocation::kHomeworld, nullptr);
    link->OnClickedLocation();
    stepper.Step();
    // The reload must reach Map1 before the switch and the reservation must reach Map2 after it;
    // swapping either step would change the names recorded.
    EXPECT_EQ(hub.calls, (Calls{"Map1 reload", "homeworld", "Map2 reserve 4"}));
    EXPECT_TRUE(popup->activeSelf()) << "no popup given: nothing else closes";
}

TEST_F(csLocationTest, WithoutALobbyNothingHappens) {
    // Undoes what SetUp installed, so CoLocation returns before it reaches the switch or the
    // popup.
    csLobbyHub::CURRENT = nullptr;
    const eng::Ref<eng::GameObject> held(popup);
    link->InitLocationitem(0, csLocation::kGachya, popup->AddComponent<csPopupStandin>());
    link->OnClickedLocation();
    stepper.Step();
    // Steps as far as the first test does to see its popup gone, so a popup still alive here was
    // never destroyed.
    stepper.Step();
    EXPECT_NE(held.get(), nullptr);
    EXPECT_TRUE(hub.calls.empty());
}

}  // namespace
