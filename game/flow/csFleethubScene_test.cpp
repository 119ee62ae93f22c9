// The fleet hub in lobby window 2 as the main scene makes it: its preview flies the current team,
// its buttons and team icons open the real screens of the other folders, and the screens that
// cover the stage pause the preview and start it again.
#include "game/flow/csFleethubScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/battle/csNewstriker.h"
#include "game/battle/csPreviewmanager.h"
#include "game/battle/csSkillRegistry.h"
#include "game/flow/csMainManager.h"
#include "game/flow/csScenes.h"
#include "game/screens/healing/csHealingTemplates.h"
#include "game/screens/lobby/csLobbyTemplates.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/operator/csMentalplusView.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorTemplates.h"
#include "game/screens/operator/csOperatorlist.h"
#include "game/screens/parts/csPartsTemplates.h"
#include "game/screens/parts/csPartsView.h"
#include "game/screens/parts/csPartslist.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipTemplates.h"
#include "game/screens/spaceship/csSpaceshiplist.h"
#include "game/screens/spaceship/csTotalStatus.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/screens/striker/csStrikerTemplates.h"
#include "game/screens/striker/csStrikerlist.h"
#include "game/screens/teamsetting/csTeamsettingTemplates.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csFleetNavigator.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csStrikericon.h"
#include "game/ui/csTeamicondetail.h"
#include "game/ui/csTeamsetting.h"
#include "game/ui/csUITemplates.h"
#include "testkit/HeroTeam.h"

namespace {

// Unique indexes of the user's one added ship and one added part. The teams refer to both by these
// numbers, and the seen key of the part is built from its number, giving "PARTSINDEX71".
constexpr int32_t kMyship = 61;
constexpr int32_t kMypart = 71;

// The hero team's tables and user, the main scene loaded beside them and the lobby ready; TEAM 1
// and TEAM 2 fly the same ship at levels 3 and 4.
class csBattleManageScene : public testkit::HeroTeam {
protected:
    // The order matters: the base fixture supplies the tables, user and team that the later lines
    // edit, and the templates have to be registered before the scene loads, because BuildFleethub
    // looks each screen up by its template path and returns no hub when the hub's own template is
    // missing.
    void SetUp() override {
        HeroTeam::SetUp();
        csSkillRegistry::Reset();
        RegisterUiTemplates();
        RegisterLobbyTemplates();
        RegisterPartsTemplates();
        RegisterOperatorTemplates();
        RegisterSpaceshipTemplates();
        RegisterHealingTemplates();
        RegisterStrikerTemplates();
        RegisterTeamsettingTemplates();
        RegisterGameScenes();
        // An empty object is enough for the monster below, whose PREFAB is the last part of this
        // path.
        eng::Resources::RegisterTemplate("Prefabs/Char/Dummy", [](eng::GameObject* parent) {
            return eng::GameObject::Create("Dummy", parent);
        });
        auto monster = std::make_shared<jsMonsterdata>();
        monster->UNIQINDEX = 1;
        monster->PREFAB = "Dummy";
        data->m_hashMonsters[1] = monster;
        // The stats row for level 4, the level TEAM 2 flies at. The first test needs it to give a
        // higher total HP than TEAM 1's level 3.
        data->m_hashSpaceshipstats[kShip][4] = {10, 20, 2000, 5};

        // The fixture's ship and part are copied and given unique indexes, so that the user owns
        // the records the team is then built from.
        ZGS_MYSPACESHIP ship = team.m_Spaceship;
        ship.m_iUniqindex = kMyship;
        ship.m_strRank = u"C";
        user->m_hashMyspaceships[kMyship] = ship;
        ZGS_MYPART part = team.m_Parts[0];
        part.m_iUniqindex = kMypart;
        user->m_arrMyparts.push_back(part);
        // The part goes into the first of the four parts slots; the zeros leave the other three
        // empty. The ship and part must already be in the user's lists here, since they are passed
        // by unique index.
        user->m_Myteams[0] =
            user->ChangeMyteam(kMyship, u"", 0, {101, 102, 103, 104}, {kMypart, 0, 0, 0}, {0, 0});
        // TEAM 2 starts as a copy of the finished TEAM 1, and its ship record is held by value, so
        // raising the level here leaves TEAM 1 and the user's own ship at level 3.
        user->m_Myteams[1] = user->m_Myteams[0];
        user->m_Myteams[1].m_Spaceship.m_iLevel = 4;

        ASSERT_TRUE(eng::SceneManager::LoadScene("Main", eng::LoadSceneMode::Additive));
        lobby = csMainLobby::INSTANCE.get();
        ASSERT_NE(lobby, nullptr);
        // Set by hand because the hub shows nothing of the team while this flag is false, which is
        // the case the second test puts back.
        lobby->m_bResourceload = true;
        // BuildFleethub stores the hub as lobby window 2, so a null here means the hub was not
        // built, and the assertion stops the test before anything uses it.
        hub = lobby->LobbyView(2) != nullptr ? lobby->LobbyView(2)->GetComponent<csBattleManage>() : nullptr;
        ASSERT_NE(hub, nullptr);
        stepper.Step(1);
    }
    // BuildFleethub puts these two functions in static members, which outlive the scene. They are
    // cleared so that a popup in a later test of the same process does not reach for this test's
    // preview.
    void TearDown() override {
        csMessagePopup::m_fnPausePreview = nullptr;
        csMessagePopup::m_fnRestartPreview = nullptr;
        HeroTeam::TearDown();
    }

    eng::GameObject* Window() const { return lobby->LobbyView(2); }
    // Null when the hub has no preview linked, or when the preview's object carries no
    // csPreviewmanager.
    csPreviewmanager* Stage() const {
        return hub->m_HeroManager ? hub->m_HeroManager->GetComponent<csPreviewmanager>() : nullptr;
    }
    bool Flying() const { return hub->m_HeroManager && hub->m_HeroManager->ISPREVIEW(); }
    // The cast is needed to reach TOTALHP on the derived type; it gives null when no total status
    // was placed, so the first test checks for that before reading figures.
    const csTotalStatus* Status() const {
        return dynamic_cast<const csTotalStatus*>(hub->m_Totalstatus.get());
    }
    csTeamsetting* Panel() const { return hub->gameObject()->GetComponentInChildren<csTeamsetting>(); }
    eng::GameObject* Canvas() const { return lobby->gameObject()->FindChild("Canvas"); }
    // The shown screen of that kind on the lobby's canvas, or none.
    template <class T>
    T* Shown() const {
        // Looks at the canvas's direct children and skips the inactive ones. BuildFleethub parks
        // its hidden screens on this same canvas, so without the activeSelf check a screen waiting
        // to be opened would count as shown.
        eng::GameObject* canvas = Canvas();
        for (int i = 0; i < canvas->childCount(); ++i)
            if (auto* s = canvas->GetChild(i)->GetComponent<T>();
                s != nullptr && s->gameObject()->activeSelf())
                return s;
        return nullptr;
    }
    // False when the path leads to no object, when the object has no button, or when the click
    // itself reports false, so a caller's ASSERT_TRUE covers all three.
    bool Press(const std::string& path) const {
        eng::GameObject* obj = hub->gameObject()->FindChild(path);
        eng::Button* b = obj != nullptr ? obj->GetComponent<eng::Button>() : nullptr;
        return b != nullptr && b->Click();
    }
    // Goes through the bottom menu as a player does, then runs one step so that what the show
    // started has happened before the test looks.
    void ShowHub() {
        lobby->OnClickedBottommenu(2);
        stepper.Step(1);
    }

    csMainLobby* lobby = nullptr;
    csBattleManage* hub = nullptr;
};

// Checks the state before the first show as well: the stage is already linked but not flying and
// the total is 0, so the later figures must come from showing the hub.
TEST_F(csBattleManageScene, ShowingTheHubFliesTheCurrentTeamAndFillsItsTotalStatus) {
    ASSERT_NE(Status(), nullptr);
    ASSERT_NE(Stage(), nullptr);
    ASSERT_NE(hub->m_HeroManager->gameObject()->FindChild("Subcamera"), nullptr);
    EXPECT_FALSE(Flying());
    EXPECT_EQ(Status()->TOTALHP(), 0);

    ShowHub();
    ASSERT_TRUE(Window()->activeSelf());
    EXPECT_EQ(csBattleManage::INSTANCE.get(), hub);
    EXPECT_EQ(csPreview::INSTANCE.get(), hub->m_HeroManager.get());
    ASSERT_TRUE(Flying());
    // The two heights tell the kinds of flight apart: -100 for TEAM 1's ship, -1 for TEAM 2 as a
    // striker. The type of the hero is checked beside each.
    EXPECT_FLOAT_EQ(Stage()->m_fPreviewheight, -100.f);
    EXPECT_EQ(dynamic_cast<csNewstriker*>(Stage()->m_lpHero.get()), nullptr);
    // Kept for the comparison after the switch; TEAM 2 has the same ship one level higher, so its
    // total must be larger than this one.
    const int32_t first = Status()->TOTALHP();
    EXPECT_GT(first, 0);

    // TEAM 2 chosen on the hub's panel: it flies as a striker, lower, with its own figures.
    ASSERT_NE(Panel(), nullptr);
    // Teams count from 0 here, so 1 selects TEAM 2.
    Panel()->OnClickedTeamselect(1);
    ASSERT_TRUE(Flying());
    EXPECT_FLOAT_EQ(Stage()->m_fPreviewheight, -1.f);
    EXPECT_NE(dynamic_cast<csNewstriker*>(Stage()->m_lpHero.get()), nullptr);
    EXPECT_GT(Status()->TOTALHP(), first);
}

// The window is opened in the same way as in the test above, with only the load flag changed, so
// the flag alone accounts for the missing flight and the total of 0.
TEST_F(csBattleManageScene, BeforeTheLobbyHasLoadedTheHubShowsNothingOfTheTeam) {
    lobby->m_bResourceload = false;
    ShowHub();
    EXPECT_FALSE(Flying());
    EXPECT_EQ(Status()->TOTALHP(), 0);
}

TEST_F(csBattleManageScene, EachButtonOpensItsRealScreen) {
    struct Case {
        const char* button;
        // A function rather than a pointer, because the parts list does not exist until its button
        // is pressed; it is called after the press.
        std::function<eng::GameObject*()> screen;
        // Whether the hub's window remains active under the opened screen. That holds for the
        // parts list, while the other four hide the window.
        bool windowstays;
        std::function<void()> close;  // none: the screen does not give the window back itself
    };
    const Case cases[] = {
        {"Rightframe/Rightgroup/Battleshipsettingcell/Battleshipsetting",
         [&] { return hub->m_Battleshipsetting ? hub->m_Battleshipsetting->gameObject() : nullptr; },
         false,
         {}},
        {"Rightframe/Rightgroup/Spaceshipmanagecell/Spaceshipmanage",
         [&] { return hub->m_Spaceshiplist.get(); }, false,
         [&] { hub->m_Spaceshiplist->GetComponent<csSpaceshiplist>()->OnClickExit(); }},
        {"Rightframe/Rightgroup/Operatormanagecell/Operatormanage",
         [&] { return hub->m_Operatorlist[0].get(); }, false,
         [&] { hub->m_Operatorlist[0]->GetComponent<csOperatorlist>()->OnClickExit(); }},
        {"Rightframe/Rightgroup/Partsmanagecell/Partsmanage",
         [&] { return Shown<csPartslist>() ? Shown<csPartslist>()->gameObject() : nullptr; }, true,
         [&] { Shown<csPartslist>()->OnClickExit(); }},
        {"Rightframe/Rightgroup/Strikerlistcell/Strikerlist",
         [&] { return hub->m_Strikerlist ? hub->m_Strikerlist->gameObject() : nullptr; }, false,
         [&] { hub->m_Strikerlist->OnClickedExit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Shown again on each pass because the team screen's case ends without a close and leaves
        // the window hidden; the next button could not be tested from there.
        ShowHub();
        ASSERT_TRUE(Press(c.button));
        stepper.Step(2);
        // The reference reads as empty once its object is destroyed, which lets the check after
        // the close accept both a destroyed screen and one that is merely hidden.
        eng::Ref<eng::GameObject> screen = c.screen();  // the parts list is destroyed when it closes
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->activeInHierarchy());
        EXPECT_TRUE(screen->transform()->IsChildOf(Canvas()->transform()));
        EXPECT_EQ(Window()->activeSelf(), c.windowstays);
        // The team screen has no close step, so the checks that the window comes back are skipped
        // for it.
        if (!c.close) continue;
        c.close();
        stepper.Step(1);
        EXPECT_TRUE(!screen || !screen->activeSelf());
        EXPECT_TRUE(Window()->activeSelf());
    }
    // The parts list is made anew on every press, over the open window.
    ShowHub();
    ASSERT_TRUE(Press("Rightframe/Rightgroup/Partsmanagecell/Partsmanage"));
    // Holds the first list across the second press. It must still exist afterwards while the hub
    // points to a different object, which shows that the press made a new list instead of reusing
    // the old one.
    eng::Ref<eng::GameObject> first = hub->m_Partslist;
    ASSERT_TRUE(Press("Rightframe/Rightgroup/Partsmanagecell/Partsmanage"));
    EXPECT_TRUE(first);
    EXPECT_NE(hub->m_Partslist.get(), first.get());
    // The healing room's selection grid is the hub's second operator list.
    lobby->ShowHealOperatorlist();
    // BuildFleethub stores the same objects in the hub's and the lobby's arrays, so a list opened
    // through the lobby can be checked through the hub. List 0 has to stay hidden.
    EXPECT_TRUE(hub->m_Operatorlist[1]->activeSelf());
    EXPECT_FALSE(hub->m_Operatorlist[0]->activeSelf());
}

TEST_F(csBattleManageScene, ATeamIconOpensItsDetailEveryTimeAndAnEmptySlotNothing) {
    ShowHub();
    csTeamsetting* panel = Panel();
    ASSERT_NE(panel, nullptr);
    // The striker icon is made by hand on the canvas, outside the team panel, and carries just the
    // two numbers set below.
    eng::GameObject* strikerobj = eng::GameObject::CreateUI("Striker", Canvas());
    auto* strikericon = strikerobj->AddComponent<csStrikericon>();
    strikericon->m_Mystrikerdata.m_iUniqindex = 81;
    strikericon->m_Mystrikerdata.m_iStrikerindex = 1;

    struct Case {
        const char* kind;
        std::function<eng::GameObject*()> icon;
        // Looked up afresh on each call, since the screen that answers in the second round may be
        // a different object from the one closed in the first.
        std::function<eng::GameObject*()> shown;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"spaceship", [&] { return panel->m_Battleshipicon->gameObject(); },
         [&] { return Shown<csBattleshipinfo>() ? Shown<csBattleshipinfo>()->gameObject() : nullptr; },
         [&] { Shown<csBattleshipinfo>()->OnClickExit(); }},
        {"operator", [&] { return panel->m_Operatoricons[0]->gameObject(); },
         [&] { return Shown<csOperatorSetting>() ? Shown<csOperatorSetting>()->gameObject() : nullptr; },
         [&] { Shown<csOperatorSetting>()->OnClickExit(); }},
        {"parts", [&] { return panel->m_Partsicons[0]->gameObject(); },
         [&] { return Shown<csPartsView>() ? Shown<csPartsView>()->gameObject() : nullptr; },
         [&] { Shown<csPartsView>()->OnClickedExit(); }},
        {"striker", [&] { return strikerobj; },
         [&] {
             // The striker screen is reached through the hub's own pointer instead of a search of
             // the canvas, so its active flag decides whether it counts as shown.
             return hub->m_StrikerSetting->gameObject()->activeSelf() ? hub->m_StrikerSetting->gameObject()
                                                                      : nullptr;
         },
         [&] { hub->m_StrikerSetting->OnClickedExit(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // The second tap after the first detail closed opens one again.
        for (int round = 0; round < 2; ++round) {
            // In the second round this also confirms that closing the first detail gave the hub
            // back, without which the second tap would prove nothing.
            ASSERT_TRUE(hub->gameObject()->activeSelf());
            hub->OnClickedTeamicon(c.icon());
            stepper.Step(1);
            ASSERT_NE(c.shown(), nullptr);
            EXPECT_FALSE(hub->gameObject()->activeSelf());  // the detail hides the hub
            c.close();
            stepper.Step(1);
            EXPECT_EQ(c.shown(), nullptr);
            EXPECT_TRUE(hub->gameObject()->activeSelf());
            // Hiding the hub stops the preview, so it has to be flying again once the hub is back.
            EXPECT_TRUE(Flying());
        }
    }

    // Empty slots: the operator slot the team leaves free, and the others with their numbers cleared.
    panel->m_Operatoricons[1]->m_Myoperatordata.m_iUniqindex = 0;
    // A unique index of 0 marks an empty slot. The icons stay in place and can still be tapped;
    // only their numbers are gone.
    panel->m_Battleshipicon->m_Myspaceshipdata.m_iUniqindex = 0;
    panel->m_Partsicons[0]->m_Mypartsdata.m_iUniqindex = 0;
    strikericon->m_Mystrikerdata.m_iUniqindex = 0;
    for (eng::GameObject* empty :
         {panel->m_Operatoricons[1]->gameObject(), panel->m_Battleshipicon->gameObject(),
          panel->m_Partsicons[0]->gameObject(), strikerobj}) {
        hub->OnClickedTeamicon(empty);
        stepper.Step(1);
        // A detail hides the hub when it opens, so a hub that is still active shows that the tap
        // opened none.
        EXPECT_TRUE(hub->gameObject()->activeSelf());
    }
    EXPECT_EQ(Shown<csBattleshipinfo>(), nullptr);
    EXPECT_EQ(Shown<csOperatorSetting>(), nullptr);
    EXPECT_EQ(Shown<csPartsView>(), nullptr);
    EXPECT_FALSE(hub->m_StrikerSetting->gameObject()->activeSelf());
}

TEST_F(csBattleManageScene, ExitStopsThePreviewAndClosesEveryWindow) {
    ShowHub();
    ASSERT_TRUE(Flying());
    ASSERT_TRUE(Press("Exit"));
    EXPECT_FALSE(Window()->activeSelf());
    EXPECT_FALSE(Flying());
    // Goes over every lobby window, not just the hub's, and passes over numbers that have no
    // window.
    for (int32_t n = 0; n < csMainLobby::kLobbyviews; ++n)
        if (eng::GameObject* w = lobby->LobbyView(n)) {
            EXPECT_FALSE(w->activeSelf()) << n;
        }
}

TEST_F(csBattleManageScene, TheNewMarksFollowTheSeenKeys) {
    // Reads the mark's own active flag, so the answer does not depend on whether the hub around it
    // is shown.
    const auto mark = [&](const eng::Ref<eng::GameObject>& button) {
        return button->FindChild("Alimicon")->activeSelf();
    };
    // Adds a striker that has no seen key yet, so that the striker button has something new to
    // mark.
    user->m_hashMystrikers[81].m_iUniqindex = 81;
    ShowHub();
    EXPECT_TRUE(mark(hub->m_objOperatorlistbutton));
    EXPECT_TRUE(mark(hub->m_objPartslistbutton));
    EXPECT_TRUE(mark(hub->m_objStrikerlistbutton));
    // A seen key is a prefix followed by the unique index, for example "OPERATORINDEX101" or
    // "STRIKERINDEX81". Each owned item needs its own key, so all four operators are written
    // before the mark can go out.
    for (int32_t m : {101, 102, 103, 104}) eng::PlayerPrefs::SetInt("OPERATORINDEX" + std::to_string(m), 1);
    eng::PlayerPrefs::SetInt("PARTSINDEX" + std::to_string(kMypart), 1);
    eng::PlayerPrefs::SetInt("STRIKERINDEX81", 1);
    ShowHub();  // already shown: no new show, no change
    EXPECT_TRUE(mark(hub->m_objOperatorlistbutton));
    // Moves to another menu entry so that the next ShowHub is a true show, the moment at which the
    // marks are worked out again.
    lobby->OnClickedBottommenu(7);
    ShowHub();
    EXPECT_FALSE(mark(hub->m_objOperatorlistbutton));
    EXPECT_FALSE(mark(hub->m_objPartslistbutton));
    EXPECT_FALSE(mark(hub->m_objStrikerlistbutton));
}

// The team screen destroys itself when it closes; the growth relays still redraw the hub's panel,
// and the hub's button makes a new team screen.
TEST_F(csBattleManageScene, WithoutATeamScreenTheRelaysRedrawTheHubAndItsButtonMakesOne) {
    ShowHub();
    ASSERT_TRUE(hub->m_Battleshipsetting);
    eng::Destroy(hub->m_Battleshipsetting->gameObject());
    // The step lets the destruction take effect; the hub's reference must read as empty before the
    // relays are tried.
    stepper.Step(1);
    ASSERT_FALSE(hub->m_Battleshipsetting);

    ZGS_MYSPACESHIP ship = user->m_hashMyspaceships.at(kMyship);
    // Only this local copy gets level 9, so the panel can show 9 only if the relay passes on the
    // record it was given.
    ship.m_iLevel = 9;
    hub->SpaceshipLevelup(ship);
    EXPECT_EQ(Panel()->m_Battleshipicon->m_Myspaceshipdata.m_iLevel, 9);
    ZGS_MYPART part = user->m_arrMyparts.front();
    part.m_iLock = 1;
    hub->PartsLevelup(part);
    EXPECT_EQ(Panel()->m_Partsicons[0]->m_Mypartsdata.m_iLock, 1);

    ASSERT_TRUE(Press("Rightframe/Rightgroup/Battleshipsettingcell/Battleshipsetting"));
    ASSERT_TRUE(hub->m_Battleshipsetting);
    EXPECT_TRUE(hub->m_Battleshipsetting->gameObject()->activeInHierarchy());
    EXPECT_FALSE(Window()->activeSelf());
}

// A screen opened over the running stage (its opener not hidden) pauses the preview and starts it
// again when it closes; over a stopped preview it starts nothing.
TEST_F(csBattleManageScene, CoveringScreensPauseThePreviewAndRestartItOnlyIfItRan) {
    const ZGS_MYOPERATOR op = user->m_hashMyoperators.at(101);
    const ZGS_MYSPACESHIP ship = user->m_hashMyspaceships.at(kMyship);
    const ZGS_MYPART part = user->m_arrMyparts.front();
    struct Case {
        const char* screen;
        // Each pair opens and closes one screen. The details get a null opener, so the hub stays
        // shown and the pause must come from the covering screen, not from the hub being hidden.
        std::function<void()> open, close;
    };
    eng::Ref<eng::GameObject> popup;
    const Case cases[] = {
        {"message popup", [&] { popup = csMessagePopup::ShowPopup("x"); },
         [&] {
             // ASSERT_TRUE returns from the enclosing function, here the lambda, so a missing
             // popup is reported without being dereferenced. This form needs the lambda to return
             // void.
             ASSERT_TRUE(popup);
             popup->GetComponent<csMessagePopup>()->ClosePopup();
         }},
        {"battleship detail", [&] { lobby->ShowBattleshipinfo(nullptr, ship, false, nullptr); },
         [&] { Shown<csBattleshipinfo>()->OnClickExit(); }},
        {"operator detail",
         [&] {
             eng::GameObject* screen = lobby->ShowOperatorSetting(nullptr);
             screen->GetComponent<csOperatorSetting>()->InitOperatorSetting(op, false, false, nullptr);
         },
         [&] { Shown<csOperatorSetting>()->OnClickExit(); }},
        {"parts detail", [&] { lobby->ShowPartsView(nullptr, part, false, nullptr, 0, ""); },
         [&] { Shown<csPartsView>()->OnClickedExit(); }},
        {"mental view", [&] { lobby->ShowMentalplusView(nullptr, op); },
         [&] { lobby->m_MentalplusView->GetComponent<csMentalplusView>()->OnClickedExit(); }},
    };
    ShowHub();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        // The running case comes first; the second pass then pauses the flying preview itself, so
        // that a close which restarted it regardless would fail the last check.
        for (const bool running : {true, false}) {
            if (!running) hub->m_HeroManager->PausePreview();
            ASSERT_EQ(Flying(), running);
            c.open();
            stepper.Step(1);
            EXPECT_FALSE(Flying());
            c.close();
            stepper.Step(1);
            EXPECT_EQ(Flying(), running);
        }
        // The last pass leaves the preview paused. It is started again here because the next
        // screen begins with the running case, and its first assertion would otherwise fail.
        hub->m_HeroManager->RestartPreview();
    }
}

}  // namespace

namespace {

// ShowHub is not called here: the icon sits on a separate screen made for the test, and the detail
// still has to arrive at the hub's own striker screen.
TEST_F(csBattleManageScene, AnotherScreensStrikerIconOpensTheHubsStrikerScreenOverIt) {
    ASSERT_NE(csFleetNavigator::CURRENT, nullptr);
    eng::GameObject* briefing = eng::GameObject::CreateUI("Briefing", Canvas());
    auto* icon = eng::GameObject::CreateUI("Striker", briefing)->AddComponent<csStrikericon>();
    icon->m_Mystrikerdata.m_iUniqindex = 81;
    icon->m_Mystrikerdata.m_iStrikerindex = 1;
    // The second argument is the screen to hide while the detail is open; the checks below find it
    // again as m_objHideBack, which the exit makes active once more.
    OpenTeamiconDetail(icon->gameObject(), briefing);
    csStrikerSetting* setting = hub->m_StrikerSetting.get();
    ASSERT_NE(setting, nullptr);
    EXPECT_TRUE(setting->gameObject()->activeSelf());
    EXPECT_EQ(setting->m_objHideBack.get(), briefing);
    EXPECT_EQ(setting->m_Mystriker.m_iUniqindex, 81);
    EXPECT_FALSE(briefing->activeSelf()) << "the striker screen hides the screen it opened over";
    // No step is run before the next check, so the exit has to bring the briefing back at once.
    setting->OnClickedExit();
    EXPECT_TRUE(briefing->activeSelf());
}

}  // namespace
