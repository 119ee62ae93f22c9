// The mothership hub: each button against its open level, the screens it opens and what it
// records, the essence visit day on the UTC clock, and the exit that leaves no lobby tab.
#include "game/screens/homeworld/csMothership.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/data/jsGamesettings.h"
#include "game/screens/homeworld/HomeworldTest.h"
#include "game/screens/homeworld/csEssenceResearch.h"
#include "game/screens/homeworld/csExtrastore.h"
#include "game/screens/homeworld/csResearchroom.h"
#include "game/ui/csLobbyHub.h"

namespace {

// A lobby hub that records what the hub asks of it.
struct RecordingHub : csLobbyHub {
    RecordingHub() { CURRENT = this; }
    ~RecordingHub() override {
        if (CURRENT == this) CURRENT = nullptr;
    }
    eng::GameObject* HubObject() override { return object; }
    void OnClickedBottommenu(int32_t tab) override { tabs.push_back(tab); }
    eng::GameObject* ShowFleetenergyView(eng::GameObject* opener) override {
        fleetenergy.push_back(opener);
        return nullptr;
    }
    void SetGachyagate(eng::GameObject* gate) override { gachyagates.push_back(gate); }
    eng::GameObject* object = nullptr;
    std::vector<int32_t> tabs;
    std::vector<eng::GameObject*> fleetenergy, gachyagates;
};

class Mothership : public homeworldtest::HomeworldTest {
protected:
    void SetUp() override {
        HomeworldTest::SetUp();
        auto s = std::make_shared<jsServiceArray>();
        s->GACHYAOPENLEVEL = 10;
        s->STUDYOPENLEVEL = 20;
        s->EXTRASTOREOPENLEVEL = 30;
        s->LIBRARYOPENLEVEL = 40;
        s->RELATIONOPENLEVEL = 50;
        s->PVPSTOREOPENLEVEL = 60;
        Store().m_Services = s;
        lobbyobj = eng::GameObject::CreateUI("MainLobby", canvas);
        hub.object = lobbyobj;
        hubview = OpenScreen<csMothership>(csMothership::kTemplatePath);
    }
    static bool Is(const eng::GameObject* c, const char* component) {
        if (std::string(component) == "research") return c->GetComponent<csResearchroom>() != nullptr;
        if (std::string(component) == "store") return c->GetComponent<csExtrastore>() != nullptr;
        if (std::string(component) == "essence") return c->GetComponent<csEssenceResearch>() != nullptr;
        return false;
    }
    int Count(const char* component) const {
        int n = 0;
        for (int i = 0; i < canvas->childCount(); ++i) n += Is(canvas->GetChild(i), component) ? 1 : 0;
        return n;
    }
    // Closes the newest screen of that kind by its exit, as the player goes back to the hub.
    bool Close(const char* component) {
        for (int i = canvas->childCount() - 1; i >= 0; --i) {
            eng::Ref<eng::GameObject> screen(canvas->GetChild(i));
            if (!Is(screen.get(), component)) continue;
            if (!Settle() || !Press(screen.get(), "Exit")) return false;  // what it asked for, come
            stepper.Step();
            return !screen;
        }
        return false;
    }
    RecordingHub hub;
    eng::GameObject* lobbyobj = nullptr;
    csMothership* hubview = nullptr;
};

TEST_F(Mothership, EachButtonOpensFromItsOpenLevelOn) {
    struct Case {
        const char* button;
        int32_t level;
        const char* call;    // the navigator call, or
        const char* screen;  // the screen made here
    } const cases[] = {
        {"Gachya", 10, "ShowGachyagate", nullptr},
        {"Pickupgate", 10, "ShowPickupgate", nullptr},
        {"Study", 20, nullptr, "research"},
        {"Extrastore", 30, nullptr, "store"},
        {"Library", 40, "ShowLibraryLogView", nullptr},
        {"Relation", 50, "ShowLibrarySelectView", nullptr},
        {"Arenastore", 60, "ShowArenastore", nullptr},
    };
    for (const Case& c : cases) {
        auto opened = [&] {
            if (c.call)
                return static_cast<int>(std::count(navigator.calls.begin(), navigator.calls.end(), c.call));
            return Count(c.screen);
        };
        um->m_iMylastmission[0] = c.level - 1;
        ASSERT_TRUE(Press(hubview, c.button));
        EXPECT_EQ(opened(), 0) << c.button;
        um->m_iMylastmission[0] = c.level;
        ASSERT_TRUE(Press(hubview, c.button));
        EXPECT_EQ(opened(), 1) << c.button;
        if (c.screen) {
            // The screens made here hide the lobby behind them; the player closes one to get back.
            EXPECT_FALSE(lobbyobj->activeSelf()) << c.button;
            ASSERT_TRUE(Close(c.screen)) << c.button;
            EXPECT_EQ(opened(), 0) << c.button;
        }
        ASSERT_TRUE(Press(hubview, c.button));  // a second press opens another
        EXPECT_EQ(opened(), c.screen ? 1 : 2) << c.button;
        if (c.screen) {
            ASSERT_TRUE(Close(c.screen)) << c.button;
        }
    }
    EXPECT_EQ(hub.gachyagates.size(), 2u);
}

// One quick press of the back key closes the screen the hub opened, and only that one; the next
// closes the hub.
TEST_F(Mothership, OneBackPressClosesTheScreenItOpenedAndLeavesTheHub) {
    um->m_iMylastmission[0] = 30;
    ASSERT_TRUE(Press(hubview, "Extrastore"));
    ASSERT_TRUE(Settle());
    ASSERT_EQ(Count("store"), 1);
    const auto tap = [&] {
        eng::Input::SetKey(eng::KeyCode::Escape, true);
        eng::Input::SetKey(eng::KeyCode::Escape, false);  // released within the frame
        stepper.RunFor(1.2f);
    };
    stepper.RunFor(1.2f);
    tap();
    EXPECT_EQ(Count("store"), 0);
    EXPECT_TRUE(hubview->gameObject()->activeSelf());
    EXPECT_TRUE(lobbyobj->activeSelf());
    EXPECT_TRUE(hub.tabs.empty());
    tap();
    EXPECT_FALSE(hubview->gameObject()->activeSelf());
    EXPECT_EQ(hub.tabs, std::vector<int32_t>{7});
}

TEST_F(Mothership, EssenceOpensAtAnyProgressAndRecordsTheUtcDay) {
    struct Case {
        int64_t now;
        int32_t day;
    } const cases[] = {{20260310235959, 20260310}, {20260311000000, 20260311}};
    for (const Case& c : cases) {
        eng::Clock::SetForTests(*eng::DateTime::FromDigits(c.now));
        ASSERT_TRUE(Press(hubview, "Essence"));
        EXPECT_EQ(eng::PlayerPrefs::GetInt("ESSENCELASTDAY", 0), c.day) << c.now;
        EXPECT_EQ(Count("essence"), 1) << c.now;
        ASSERT_TRUE(Close("essence")) << c.now;  // back at the hub for the next visit
    }
}

TEST_F(Mothership, FleetEnergyGoesThroughTheLobbyAndExitClosesEveryTab) {
    ASSERT_TRUE(Press(hubview, "Fleetenergy"));
    EXPECT_EQ(hub.fleetenergy, std::vector<eng::GameObject*>{lobbyobj});
    ASSERT_TRUE(Press(hubview, "Healing"));
    EXPECT_FALSE(hubview->RefreshResearch());
    ASSERT_TRUE(Press(hubview, "Exit"));
    EXPECT_FALSE(hubview->gameObject()->activeSelf());
    EXPECT_EQ(hub.tabs, std::vector<int32_t>{7});
}

}  // namespace
