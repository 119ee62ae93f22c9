// The battle's entries in the main scene the client builds: the HUD's auto-repeat panel and the
// way out of every result screen back to the lobby.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Look.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/flow/ClientSceneTest.h"
#include "game/screens/mission/csAutomodeinfo.h"
#include "testkit/MissionServer.h"

namespace {

// In a mission: the in-game root shown, the lobby's hidden, as the controller's battle start
// leaves them.
class BattleEntries : public flowtest::ClientSceneTest {
protected:
    // An ASSERT that fails in the base's SetUp returns only from that function, so the failure is
    // checked here before main and the battle singleton are used.
    void SetUp() override {
        ClientSceneTest::SetUp();
        if (HasFatalFailure()) return;
        Store();
        battle = csGameManager::INSTANCE.get();
        ASSERT_NE(battle, nullptr);
        mode = battle->MODEMANAGER();
        ASSERT_NE(mode, nullptr);
        // No BattleStart runs in this fixture, so the type is set by hand; 1 is what BATTLETYPE()
        // gives after the BattleStart call in csScenesTest.
        mode->m_iBattletype = 1;
        main->m_objLobbyScene->SetActive(false);
        main->m_objIngameScene->SetActive(true);
        stepper.Step();
    }
    // Stores the flag under a key that begins with the user's index, so index 7 gives
    // "7_ISAUTOMODE". The write comes before the refresh, because the tests expect the HUD to
    // match the stored flag as soon as this returns.
    void Autopilot(bool on) {
        eng::PlayerPrefs::SetInt(std::to_string(um->m_iUserindex) + "_ISAUTOMODE", on ? 1 : 0);
        battle->RefreshGamemode(false);
    }

    // Both point at objects of the loaded scene and are filled in SetUp; the fixture does not own
    // them.
    csGameManager* battle = nullptr;
    csWaveManager* mode = nullptr;
};

// The same press is tried with the flag off and then on, so the refusal can only come from the
// auto-pilot state. While the panel is open, the right-hand HUD and the operator have to be
// hidden.
TEST_F(BattleEntries, OnAutoPilotTheHudsButtonOpensTheAutoRepeatPanel) {
    Autopilot(false);
    EXPECT_FALSE(Press(ingameCanvas, "Rightui/btnAutomodeinfo"))
        << "only a mission on auto-pilot has the panel";
    Autopilot(true);
    ASSERT_TRUE(Press(ingameCanvas, "Rightui/btnAutomodeinfo"));
    auto* panel = Shown<csAutomodeinfo>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel, battle->m_Automodeinfo.get());
    EXPECT_FALSE(battle->m_objRightui->activeSelf());
    EXPECT_FALSE(battle->m_Operator->gameObject()->activeSelf());
    // The expected text allows for very little elapsed time: the label has to be written within
    // these frames, yet less than one second may have passed.
    stepper.Step(2);
    EXPECT_EQ(panel->m_strTime->text(), "00:00:00") << "its clock runs";
    ASSERT_TRUE(Press(panel, "Exit"));
    EXPECT_EQ(Shown<csAutomodeinfo>(), nullptr);
}

// The PvP solo background carries the header that names the opponent and holds both ships' bars.
TEST_F(BattleEntries, ThePvpSoloBackgroundNamesTheOpponent) {
    ASSERT_NE(battle->m_pfPvpsoloback.get(), nullptr);
    // The background is made and stored in m_objSingleback before SetPvpsoloinfo runs, so that the
    // opponent's name has a header to go to.
    eng::GameObject* back = eng::Instantiate(battle->m_pfPvpsoloback.get(), ingameCanvas);
    battle->m_objSingleback = back;
    battle->SetPvpsoloinfo(0, "Rival", 3);
    const csPvpsoloui* header = battle->PVPSOLOUI();
    ASSERT_NE(header, nullptr);
    ASSERT_NE(header->m_strEnemyname.get(), nullptr);
    EXPECT_EQ(header->m_strEnemyname->text(), "Rival");
    for (const auto& bar : header->m_sldEnergies) EXPECT_NE(bar.get(), nullptr);
    // Each bar says whose it is: without art two bare bars tell nothing.
    eng::Look::Flush();
    // The order of the bars matters: index 0 is the player's and index 1 the opponent's.
    EXPECT_EQ(eng::Look::WordsOf(*header->m_sldEnergies[0]->gameObject()).text, "Your HP");
    EXPECT_EQ(eng::Look::WordsOf(*header->m_sldEnergies[1]->gameObject()).text, "Opponent's HP");
}

// Without art the HUD keeps to the window's edges and leaves the middle to the battle.
TEST_F(BattleEntries, TheHudKeepsToTheWindowsEdges) {
    Autopilot(true);
    // The flush comes before any position is read, so the numbers belong to the HUD state set just
    // above.
    eng::Look::Flush();
    const float w = static_cast<float>(eng::Screen::width()), h = static_cast<float>(eng::Screen::height());
    // `right` picks the side edge a panel must touch. `bottom` chooses between touching the bottom
    // edge and ending within the top quarter. In a window of 1280 by 720, Rightui must be narrower
    // than 640, end at x 1280 and end above y 180, while Dash must start at x 0 and end at y 720.
    struct Case {
        const char* path;
        bool right, bottom;
    };
    const Case cases[] = {
        {"Rightui", true, false},
        {"AutoRightback", true, false},
        {"Dash", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        eng::GameObject* g = ingameCanvas->FindChild(c.path);
        ASSERT_NE(g, nullptr);
        ASSERT_TRUE(eng::Look::Placed(*g));
        const eng::LookState& l = g->look();
        EXPECT_LT(l.w, w * 0.5f);
        if (c.right)
            EXPECT_FLOAT_EQ(l.x + l.w, w);
        else
            EXPECT_FLOAT_EQ(l.x, 0.f);
        if (c.bottom)
            EXPECT_FLOAT_EQ(l.y + l.h, h);
        else
            EXPECT_LT(l.y + l.h, h * 0.25f);
    }
    // The middle of the window is the battle's: no control of the HUD is hit there.
    EXPECT_EQ(eng::EventSystem::RaycastAt({w * 0.5f, h * 0.5f}), nullptr);
}

TEST_F(BattleEntries, TheFailScreensGiveUpEndsTheMissionThroughItsResultToTheLobby) {
    testkit::ServeMissions(server, testkit::MissionReplies{});
    // The item's entry exists but holds 0, so Continue is refused for want of an item and not for
    // want of an entry.
    um->m_hashMyitems[csBattlefail::kContinueitem] = ZGS_MYITEM{csBattlefail::kContinueitem, 0};
    battle->MissionFail(mode->m_iMission, "", 0, nullptr);
    eng::GameObject* fail = battle->m_objBattlefail.get();
    ASSERT_NE(fail, nullptr);
    EXPECT_FALSE(Press(fail, "Continue")) << "no continue item held";
    EXPECT_FALSE(Press(fail, "Adver")) << "no advert allowed";
    ASSERT_TRUE(Press(fail, "Giveup"));
    // The result screen appears some frames after the press, so up to 300 steps are allowed for
    // it; the return to the lobby afterwards gets only 10.
    ASSERT_TRUE(StepUntil([&] { return battle->m_objBattleclear.get() != nullptr; }, 300));
    ASSERT_TRUE(Press(battle->m_objBattleclear.get(), "OK"));
    EXPECT_TRUE(StepUntil([&] { return main->m_objLobbyScene->activeSelf(); }, 10));
}

// One way to end a battle: `show` opens the result screen and returns its root object, or null
// when there is none. `name` also becomes part of the test's name.
struct Result {
    const char* name;
    std::function<eng::GameObject*(csGameManager&, csWaveManager&)> show;
};

// GoogleTest finds this by argument lookup and prints the name; otherwise a failure would show the
// struct as raw bytes.
void PrintTo(const Result& r, std::ostream* os) { *os << r.name; }

class ResultExits : public BattleEntries, public ::testing::WithParamInterface<Result> {};

const Result kResults[] = {
    {"Mission",
     [](csGameManager& gm, csWaveManager& m) { return gm.ShowMissionResult(&m, csMissionresult{}); }},
    {"Decoy",
     [](csGameManager& gm, csWaveManager&) {
         // This call returns the component and not its object, so null is passed on for the test's
         // own assertion to report instead of being dereferenced here.
         csDecoyclear* screen = gm.ShowDecoyResult(1, 0, {}, {}, {}, {}, 0, 0);
         return screen != nullptr ? screen->gameObject() : nullptr;
     }},
    {"Pvpsolo", [](csGameManager& gm, csWaveManager& m) { return gm.ShowPvpsoloResult(&m, 1, 0); }},
};

TEST_P(ResultExits, ItsOkLeadsBackToTheLobby) {
    // The reference is a tracking one because OK destroys the screen: it tests false afterwards,
    // where a plain pointer would dangle.
    eng::Ref<eng::GameObject> screen = GetParam().show(*battle, *mode);
    ASSERT_TRUE(screen);
    ASSERT_TRUE(Press(screen.get(), "OK"));
    ASSERT_TRUE(StepUntil([&] { return main->m_objLobbyScene->activeSelf(); }, 10));
    EXPECT_FALSE(main->m_objIngameScene->activeSelf());
    EXPECT_FALSE(screen) << "the result screen is gone";
    EXPECT_TRUE(lobby->m_objLobby->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(MainScene, ResultExits, ::testing::ValuesIn(kResults),
                         [](const ::testing::TestParamInfo<Result>& info) {
                             // GoogleTest accepts only letters, digits and underscores here, and
                             // each name must be unique. The first entry runs as
                             // MainScene/ResultExits.ItsOkLeadsBackToTheLobby/Mission instead of
                             // ending in /0.
                             return std::string(info.param.name);
                         });

}  // namespace
