// Every screen that flies a team flies it on its own stage when the player opens it straight from
// the lobby after the login, before the fleet hub ever showed its stage: the team screen from the
// lobby's team button, its skin selection, and the two arena team screens from the arena lobby.
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/battle/csHero.h"
#include "game/battle/csPreviewmanager.h"
#include "game/battle/csSkillRegistry.h"
#include "game/flow/csMainManager.h"
#include "game/flow/csScenes.h"
#include "game/screens/arena/csArena3on3view.h"
#include "game/screens/arena/csArenaselectview.h"
#include "game/screens/arena/csArenasoloview.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/spaceship/csBattleshipskinSetting.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/teamsetting/csArena3on3Teamsetting.h"
#include "game/screens/teamsetting/csPvpsolosetting.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csPreview.h"
#include "testkit/HeroTeam.h"

namespace {

constexpr int32_t kMyship = 61;

// The hero team's tables and user and the client's main scene with every template; the fleet
// team, the solo team and the first three-on-three team fly the one ship with other operators.
class TeamscreensPreview : public testkit::HeroTeam {
protected:
    void SetUp() override {
        HeroTeam::SetUp();
        csSkillRegistry::Reset();
        RegisterClientTemplates();
        eng::Resources::RegisterTemplate("Prefabs/Char/Dummy", [](eng::GameObject* parent) {
            return eng::GameObject::Create("Dummy", parent);
        });
        auto monster = std::make_shared<jsMonsterdata>();
        monster->UNIQINDEX = 1;
        monster->PREFAB = "Dummy";
        data->m_hashMonsters[1] = monster;

        ZGS_MYSPACESHIP ship = team.m_Spaceship;
        ship.m_iUniqindex = kMyship;
        ship.m_strRank = u"C";
        user->m_hashMyspaceships[kMyship] = ship;
        user->m_Myteams[0] = user->ChangeMyteam(kMyship, u"", 0, {101, 102, 103, 104}, {0, 0, 0, 0}, {0, 0});
        user->m_Pvpsoloteam = user->ChangeMyteam(kMyship, u"", 0, {102, 0, 0, 0}, {0, 0, 0, 0}, {0, 0});
        user->m_Pvp3on3team[0] = user->ChangeMyteam(kMyship, u"", 0, {101, 102, 0, 0}, {0, 0, 0, 0}, {0, 0});

        ASSERT_TRUE(eng::SceneManager::LoadScene("Main", eng::LoadSceneMode::Additive));
        lobby = csMainLobby::INSTANCE.get();
        ASSERT_NE(lobby, nullptr);
        lobby->m_bResourceload = true;
        stepper.Step(3);
    }
    void TearDown() override {
        csMessagePopup::m_fnPausePreview = nullptr;
        csMessagePopup::m_fnRestartPreview = nullptr;
        HeroTeam::TearDown();
    }

    eng::GameObject* Canvas() const { return lobby->gameObject()->FindChild("Canvas"); }
    bool PressLobby(const std::string& path) const {
        eng::GameObject* obj = Canvas()->FindChild(path);
        eng::Button* b = obj != nullptr ? obj->GetComponent<eng::Button>() : nullptr;
        return b != nullptr && b->Click();
    }
    template <class T>
    T* Shown() const {
        return Canvas()->GetComponentInChildren<T>(false);
    }
    // Frames until the screen's own stage flies a ship; none when it does not within 60 frames.
    const csHero* Flies(const eng::Ref<csPreview>& own) {
        const csHero* hero = nullptr;
        for (int frame = 0; frame < 60 && hero == nullptr; ++frame) {
            stepper.Step(1);
            const csPreview* preview = own.get();
            const auto* stage = preview != nullptr ? preview->GetComponent<csPreviewmanager>() : nullptr;
            hero = stage != nullptr ? stage->m_lpHero.get() : nullptr;
        }
        return hero;
    }
    // The screen's own stage flies that team's operators, as the preview started last.
    void ExpectFlies(const eng::Ref<csPreview>& own, std::array<int32_t, 4> operators) {
        const csHero* hero = Flies(own);
        ASSERT_NE(hero, nullptr) << "nothing flies";
        ASSERT_TRUE(hero->m_lpTeamloadout);
        EXPECT_EQ(hero->m_lpTeamloadout->m_iOperatorids, operators);
        EXPECT_EQ(hero->m_lpTeamloadout->m_iSpaceshipid, kMyship);
        EXPECT_EQ(csPreview::INSTANCE.get(), own.get());
    }
    // The fleet hub's window was never shown: its stage never flew.
    void ExpectHubUnshown() const {
        eng::GameObject* window = lobby->LobbyView(2);
        const auto* hub = window != nullptr ? window->GetComponent<csBattleManage>() : nullptr;
        ASSERT_NE(hub, nullptr);
        EXPECT_FALSE(window->activeSelf());
        ASSERT_TRUE(hub->m_HeroManager);
        EXPECT_FALSE(hub->m_HeroManager->ISPREVIEW());
        EXPECT_NE(csPreview::INSTANCE.get(), hub->m_HeroManager.get());
    }
    // The arena lobby's team button: the screen of that kind it opens.
    template <class T>
    T* ArenaTeamscreen(bool solo) {
        lobby->OnClickedPvpstart();
        stepper.Step(2);
        auto* select = Shown<csArenaselectview>();
        EXPECT_NE(select, nullptr);
        if (select == nullptr) return nullptr;
        if (solo) {
            select->OnClickedSolobattle();
            select->m_Arenasoloview->OnClickedTeamsetting();
        } else {
            select->OnClicked3on3battle();
            select->m_Arena3on3view->OnClickedTeamsetting();
        }
        stepper.Step(1);
        return Shown<T>();
    }

    csMainLobby* lobby = nullptr;
};

TEST_F(TeamscreensPreview, TheLobbysTeamScreenAndItsSkinSelectionFlyTheTeamBeforeTheHubWasShown) {
    ASSERT_TRUE(PressLobby("Lobby/Rightmenu/btnUnits"));
    csBattleshipsetting* screen = lobby->m_BattleshipSetting.get();
    ASSERT_NE(screen, nullptr);
    ExpectHubUnshown();
    ExpectFlies(screen->m_HeroManager, {101, 102, 103, 104});
    for (int i = 0; i < 30 && !screen->m_bInitialized; ++i) stepper.Step(1);
    ASSERT_TRUE(screen->m_bInitialized);

    // the skin button: the selection flies the same team on its own stage, the team screen's rests
    eng::GameObject* skin = screen->gameObject()->FindChild("Skin");
    ASSERT_NE(skin, nullptr);
    ASSERT_TRUE(skin->GetComponent<eng::Button>()->Click());
    auto* selection = Shown<csBattleshipskinSetting>();
    ASSERT_NE(selection, nullptr);
    ExpectFlies(selection->m_HeroManager, {101, 102, 103, 104});
    EXPECT_FALSE(screen->m_HeroManager->ISPREVIEW()) << "hidden behind the selection";

    // back on the team screen, its own stage flies again
    selection->OnClickedExit();
    ExpectFlies(screen->m_HeroManager, {101, 102, 103, 104});
}

TEST_F(TeamscreensPreview, EachArenaTeamScreenFliesItsTeamBeforeTheHubWasShown) {
    auto* solo = ArenaTeamscreen<csPvpsolosetting>(true);
    ASSERT_NE(solo, nullptr);
    ExpectHubUnshown();
    ExpectFlies(solo->m_HeroManager, {102, 0, 0, 0});
    const eng::Ref<eng::GameObject> soloobj(solo->gameObject());
    solo->OnClickExit();
    for (int i = 0; i < 10 && soloobj; ++i) stepper.Step(1);
    ASSERT_FALSE(soloobj) << "left without a change";

    auto* threes = ArenaTeamscreen<csArena3on3Teamsetting>(false);
    ASSERT_NE(threes, nullptr);
    ExpectFlies(threes->m_HeroManager, {101, 102, 0, 0});
}

}  // namespace
