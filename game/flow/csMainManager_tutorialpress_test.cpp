// The tutorial overlay's presses reach the screens' own handlers through the main scene.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "game/battle/csGameManager.h"
#include "game/data/jsGamesettings.h"
#include "game/flow/ClientSceneTest.h"
#include "game/flow/MainSceneTest.h"
#include "game/flow/csScenes.h"
#include "game/protocol/zgsItemuse.h"
#include "game/screens/inventory/csInventory.h"
#include "game/screens/inventory/csInventoryTemplates.h"
#include "game/screens/inventory/csItempopup.h"
#include "game/screens/market/csGachyagate.h"
#include "game/screens/market/csGachyaresult.h"
#include "game/screens/mission/csMissionTemplates.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csOperatorlist.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshiplist.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/worldmap/csExploreinfo.h"
#include "game/screens/worldmap/csExploretable.h"
#include "game/screens/worldmap/csMoiwar.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/screens/worldmap/csWorldmapTemplates.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csPreview.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTutorialPress.h"
#include "testkit/ScreenTest.h"

namespace {

using P = csTutorialPress;

// The real team screen, noting which of its handlers was called with what; the exit does not
// save (that is the screen's own test).
class csNotedBattleshipsetting : public csBattleshipsetting {
public:
    // Handler names in the order they were called, each with the object it was given. The pointers
    // are kept for comparing identity and are not followed.
    std::vector<std::pair<std::string, const eng::Object*>> calls;
    // Notes the call first and then runs the real handler, so a test can check both the argument
    // and the effect on the screen.
    void OnClickedIcon(eng::GameObject* icon) override {
        calls.emplace_back("Icon", icon);
        csBattleshipsetting::OnClickedIcon(icon);
    }
    void OnClickedBlankicon(eng::Object* blank) override {
        calls.emplace_back("Blankicon", blank);
        csBattleshipsetting::OnClickedBlankicon(blank);
    }
    void OnClickedTeamicon(eng::Object* icon) override {
        calls.emplace_back("Teamicon", icon);
        csBattleshipsetting::OnClickedTeamicon(icon);
    }
    // The real exit goes on to call OnClickExit, which lands in the override below. One press of
    // the exit therefore leaves two entries, Exit and then ClickExit.
    void OnClickedExit() override {
        calls.emplace_back("Exit", nullptr);
        csBattleshipsetting::OnClickedExit();
    }
    // Does not pass the call on, so the chain ends here and the screen's real leaving code stays
    // out of these tests.
    void OnClickExit() override { calls.emplace_back("ClickExit", nullptr); }
};

// Builds the scene by hand and leaves the screens out until a test wires the ones it wants. The
// same presses can so be tried both with their screen there and without it.
class csMainManagerTutorialPress : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Has to be done before WireInventory loads the inventory window from its template.
        RegisterInventoryTemplates();
        um->m_iUserindex = 42;
        scene.Build(true);
    }
    // Without a parent the object goes straight under the canvas, which is why the absence test
    // can count the canvas's children to see whether a screen was made.
    eng::GameObject* Ui(const std::string& name, eng::GameObject* parent = nullptr) {
        return eng::GameObject::CreateUI(name, parent != nullptr ? parent : scene.canvas);
    }
    // The active state is set before the component is added, so a hidden screen's component begins
    // life on an inactive object.
    template <class T>
    T* Screen(const std::string& name, bool shown = true) {
        eng::GameObject* obj = Ui(name);
        obj->SetActive(shown);
        return obj->AddComponent<T>();
    }
    // The lobby's team screen, the fleet hub (window 2) with its team screen, spaceship list and
    // detail and the first operator list's detail, and a ship preview.
    void WireFleet() {
        lobbyfleet = Screen<csNotedBattleshipsetting>("Lobbyfleet");
        scene.lobbyHub->m_BattleshipSetting = lobbyfleet;
        manage = Screen<csBattleManage>("Fleethub");
        // Slot 2 is the number under which TutorialPress looks for the hub; in another slot each
        // Manage press would be refused.
        scene.lobbyHub->m_uiLobbyviews[2] = manage->gameObject();
        // Starts hidden so that the test of the hub's presses can see it open. The presses still
        // reach it, since they ask only that it exists.
        managefleet = Screen<csNotedBattleshipsetting>("Managefleet", false);
        manage->m_Battleshipsetting = managefleet;
        ships = Screen<csSpaceshiplist>("Spaceshiplist", false);
        manage->m_Spaceshiplist = ships->gameObject();
        info = Screen<csBattleshipinfo>("Battleshipinfo", false);
        ships->m_Battleshipinfo = info;
        auto* operators = Screen<csOperatorlist>("Operatorlist", false);
        manage->m_Operatorlist[0] = operators->gameObject();
        opsetting = Screen<csOperatorSetting>("OperatorSetting");
        operators->m_Operatorsetting = opsetting;
        preview = Screen<csPreview>("Preview");
        // Running from the start, so a later IsRunning of false shows that a press stopped it.
        preview->StartPreview(-1.f);
        manage->m_HeroManager = preview;
    }
    // The gate the mothership opened, with its result screen up.
    void WireGacha() {
        gate = Screen<csGachyagate>("Gachyagate", false);
        scene.lobbyHub->SetGachyagate(gate->gameObject());
        result = Screen<csGachyaresult>("Gachyaresult");
        // The result screen and its gate point at each other: the presses go from the gate to the
        // result, and the result knows the gate it came from.
        result->m_lpGachyasource = gate.get();
        gate->m_Gachyaresult = result;
    }
    // The inventory window as lobby window 4, with a box owned.
    void WireInventory() {
        auto row = std::make_shared<jsIteminfo>();
        // The same number is used three times: as the row's INDEX, as its key in the item table
        // and in the owned item. The owned item finds its name and icon only if they agree.
        row->INDEX = 500100;
        row->NAME = "Box";
        row->ICON = "GameItem/box";
        Store().m_hashIteminfo[500100] = row;
        um->m_hashMyitems[500100] = ZGS_MYITEM{500100, 4};
        // Made from the real template and not with Screen, because the test goes on into the
        // window's rows, cells and popup.
        eng::GameObject* window =
            eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(csInventory::kTemplate), scene.canvas);
        inventory = window->GetComponent<csInventory>();
        scene.lobbyHub->m_uiLobbyviews[4] = window;
        stepper.Step();
    }
    // arg2 comes before target here, so a press with a target has to spell out both numbers.
    bool Press(P press, int32_t arg = 0, int32_t arg2 = 0, eng::GameObject* target = nullptr) {
        return scene.main->TutorialPress(press, arg, arg2, target);
    }

    flowtest::MainScene scene;
    csNotedBattleshipsetting* lobbyfleet = nullptr;
    csNotedBattleshipsetting* managefleet = nullptr;
    csBattleManage* manage = nullptr;
    csSpaceshiplist* ships = nullptr;
    csBattleshipinfo* info = nullptr;
    csOperatorSetting* opsetting = nullptr;
    csPreview* preview = nullptr;
    // A reference and not a bare pointer, as are the results below: a test looks at the result
    // after it was destroyed, and a reference then reads as empty where a pointer would dangle.
    eng::Ref<csGachyagate> gate;
    eng::Ref<csGachyaresult> result;
    csInventory* inventory = nullptr;
};

TEST_F(csMainManagerTutorialPress, TheTeamScreenPressesReachTheChosenScreenWithTheTargetsIcon) {
    WireFleet();
    // A slot whose first child is a list icon, whose own icon is the empty slot's, and whose
    // "Operatoricon" child is a team slot.
    eng::GameObject* slot = Ui("Slot");
    // The slot carries an icon itself and so does its first child. The table expects this one for
    // FleetBlankicon, which proves that the target's own icon wins over the child's.
    csIcon* own = slot->AddComponent<csIcon>();
    eng::GameObject* first = Ui("Icon", slot);
    csIcon* listicon = first->AddComponent<csIcon>();
    eng::GameObject* teamicon = Ui("Operatoricon", slot);
    teamicon->AddComponent<csIcon>();

    struct Case {
        P press;
        int32_t arg;
        std::vector<std::pair<std::string, const eng::Object*>> calls;
    };
    // Each row gives the press, the arg that picks the screen and the exact calls expected there.
    // With arg 0 they must turn up in lobbyfleet, with arg 1 in managefleet.
    const std::vector<Case> cases = {
        {P::FleetIcon, 0, {{"Icon", first}}},
        {P::FleetIcon, 1, {{"Icon", first}}},
        {P::FleetBlankicon, 1, {{"Blankicon", own}}},
        {P::FleetTeamicon, 0, {{"Teamicon", teamicon}}},
        {P::FleetExit, 0, {{"Exit", nullptr}, {"ClickExit", nullptr}}},
        {P::FleetClickExit, 1, {{"ClickExit", nullptr}}},
    };
    for (const Case& c : cases) {
        // Puts press and arg into one number for a failure message: a press of value 8 with arg 1
        // would show as 81.
        SCOPED_TRACE(static_cast<int32_t>(c.press) * 10 + c.arg);
        // The two screens serve all the rows, so calls and chosen icon are cleared each time;
        // otherwise an earlier row's entry or choice could fail this row or pass it wrongly.
        lobbyfleet->calls.clear();
        managefleet->calls.clear();
        lobbyfleet->m_objChosenicon = nullptr;
        managefleet->m_objChosenicon = nullptr;
        EXPECT_TRUE(Press(c.press, c.arg, 0, slot));
        // Repeats the rule of TutorialPress, and the other screen is checked as well, so a press
        // that went to both would be caught.
        csNotedBattleshipsetting* pressed = c.arg == 0 ? lobbyfleet : managefleet;
        csNotedBattleshipsetting* other = c.arg == 0 ? managefleet : lobbyfleet;
        EXPECT_EQ(pressed->calls, c.calls);
        EXPECT_TRUE(other->calls.empty());
        if (c.press == P::FleetIcon) {
            EXPECT_EQ(pressed->m_objChosenicon.get(), listicon) << "the unit is chosen";
        }
    }

    // A target without what the step points into presses nothing.
    eng::GameObject* bare = Ui("Bare");
    // The bare object has no child, no icon and no Operatoricon, so each of the three presses
    // fails on the target although the team screen is there.
    for (P press : {P::FleetIcon, P::FleetBlankicon, P::FleetTeamicon}) {
        EXPECT_FALSE(Press(press, 0, 0, bare)) << static_cast<int32_t>(press);
        EXPECT_FALSE(Press(press, 0, 0, nullptr)) << static_cast<int32_t>(press);
    }
    // Relies on the last row of the table: it has arg 1, and its pass cleared lobbyfleet without
    // pressing it. A table ending on an arg 0 row would leave entries here and need a clear first.
    EXPECT_TRUE(lobbyfleet->calls.empty());
}

TEST_F(csMainManagerTutorialPress, TheTeamScreensViewSwitchAndPreviewStop) {
    WireFleet();
    eng::GameObject* total = Ui("Totalstatus");
    // Hidden beforehand, so finding it active afterwards can only come from the view switch.
    total->SetActive(false);
    managefleet->m_objTotalstatusview = total;
    managefleet->m_HeroManager = preview;  // the team screen's own stage, started last
    EXPECT_TRUE(Press(P::FleetChangeView, 1));
    EXPECT_TRUE(total->activeSelf()) << "the hub's team screen shows its total status";
    EXPECT_FALSE(preview->IsRunning()) << "and stops the preview as it does";

    // The view switch has just stopped the preview. Without a new start the last check would hold
    // even if StopPreview did nothing.
    preview->StartPreview(-1.f);
    EXPECT_TRUE(Press(P::StopPreview, 0));
    EXPECT_FALSE(preview->IsRunning());
}

TEST_F(csMainManagerTutorialPress, TheFleetHubsPressesOpenItsScreens) {
    WireFleet();
    eng::GameObject* slot = Ui("Shipslot");
    // The ship's data sits on the icon in the slot's first child, the object SpaceshipIcon hands
    // to the list. The 5 set here has to come out as the detail's ship index further down.
    auto* ship = Ui("Icon", slot)->AddComponent<csSpaceshipicon>();
    ship->m_Myspaceshipdata.m_iUniqindex = 5;
    ship->m_Myspaceshipdata.m_iSpaceshipindex = 1;

    EXPECT_TRUE(Press(P::ManageBattleshipsetting));
    EXPECT_TRUE(managefleet->gameObject()->activeSelf());
    EXPECT_EQ(managefleet->m_objHideBack.get(), scene.lobbyHub->gameObject());

    // arg is the hub's own choice of screen here, and 1 is the one that shows the spaceship list.
    EXPECT_TRUE(Press(P::ManageSpaceship, 1));
    EXPECT_TRUE(ships->gameObject()->activeSelf());

    EXPECT_TRUE(Press(P::SpaceshipIcon, 0, 0, slot));
    EXPECT_TRUE(info->gameObject()->activeSelf()) << "the ship's detail opens";
    EXPECT_EQ(info->m_Myspaceship.m_iUniqindex, 5);

    // Rank C finds the tier row stored under C, and its MAXLEVEL of 10 leaves room above level 1.
    // Level and rank are set after the icon press, since that press fills in the detail's ship.
    auto tier = std::make_shared<jsTierinfo>();
    tier->MAXLEVEL = 10;
    Store().m_hashSpaceshiptierinfo["C"] = tier;
    info->m_Myspaceship.m_iLevel = 1;
    info->m_Myspaceship.m_strRank = u"C";
    EXPECT_TRUE(Press(P::SpaceshipLevelup));
    EXPECT_TRUE(info->m_bLevelupbusy) << "the level-up request is on its way";

    auto awaken = std::make_shared<jsOperatorawaken>();
    awaken->STEP = 1;
    Store().m_hashOperatorAwakens[1] = awaken;
    // The operator is put into the detail by hand because this test opens no operator list to
    // choose one from.
    opsetting->m_lpOperator.m_iUniqindex = 7;
    opsetting->m_lpOperator.m_iOperatorindex = 3;
    EXPECT_TRUE(Press(P::Awaken));
    EXPECT_TRUE(opsetting->m_bAwakenbusy) << "the first operator's awakening is asked for";

    // Started again so that the check after the exit does not depend on what the earlier presses
    // did to the preview.
    preview->StartPreview(-1.f);
    EXPECT_TRUE(Press(P::ManageExit));
    EXPECT_FALSE(preview->IsRunning()) << "the hub stops its preview";
    // The lobby's tabs are numbered 0 to 6, so 7 is one past the last and names no window.
    EXPECT_EQ(scene.lobbyHub->m_iBottommenu, 7) << "and leaves no window open";
}

TEST_F(csMainManagerTutorialPress, TheGatesResultIsConfirmed) {
    WireGacha();
    EXPECT_TRUE(Press(P::GachyaConfirm));
    // Closing takes two stages: the object is hidden at once and is gone after the next step. That
    // is why the reference is tested only after stepping.
    EXPECT_FALSE(result->gameObject()->activeSelf());
    stepper.Step();
    EXPECT_FALSE(result) << "the result screen is closed";
    // The gate is still there, so this false comes from its now empty result reference and not
    // from a missing gate.
    EXPECT_FALSE(Press(P::GachyaConfirm)) << "nothing left to confirm";
}

TEST_F(csMainManagerTutorialPress, ThePackageTourWalksTheInventory) {
    WireInventory();
    EXPECT_TRUE(Press(P::InventoryMenu, 3));
    // The tab's rows are built over the following frames, so reading the list straight after the
    // press could find it empty.
    stepper.Step(4);
    EXPECT_EQ(inventory->m_iInventorytype, 3);
    eng::GameObject* row = inventory->m_tfItemlist->GetChild(0);
    ASSERT_NE(row, nullptr);
    // The assertions here stop the test early, since the next press needs a real cell holding the
    // box as its target.
    eng::GameObject* cell = row->GetComponent<csInventoryitems>()->Cell(0);
    ASSERT_NE(cell, nullptr);
    ASSERT_EQ(cell->GetComponent<csItem>()->ITEMINDEX, 500100);

    // The cell leads the press up to its row, and arg 0 names that same cell within the row.
    EXPECT_TRUE(Press(P::InventoryItem, 0, 0, cell));
    ASSERT_TRUE(csItempopup::INSTANCE) << "the box's popup opens";
    EXPECT_EQ(csItempopup::INSTANCE->GetComponent<csItempopup>()->m_iItemindex, 500100);

    // The reply has to be scripted before the press that sends the request. A failure will do,
    // because the test asks only whether one press sends one request.
    Script(ZGSProtocol::ZGS_USE_PACKAGE_ITEM,
           {testkit::Reply(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_FAIL_U, ZGS_USE_PACKAGE_ITEM_FAIL_U{1})});
    EXPECT_TRUE(Press(P::UseItem));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_PACKAGE_ITEM));
    EXPECT_EQ(Sent(ZGSProtocol::ZGS_USE_PACKAGE_ITEM).size(), 1u);
}

TEST_F(csMainManagerTutorialPress, TheBattleCallsTheStrikerWhileWaving) {
    // Made under the in-game scene of the main manager. No striker is set up, so the waving flag
    // is the one effect looked at.
    csGameManager* gm = eng::GameObject::Create("GameManager", scene.main->m_objIngameScene.get())
                            ->AddComponent<csGameManager>();
    // Checked beforehand because the press leaves the flag raised; a flag already up would make
    // the last check worthless.
    EXPECT_FALSE(gm->ISWAVING());
    EXPECT_TRUE(Press(P::ShowStriker, 1));
    EXPECT_TRUE(gm->ISWAVING());
}

TEST_F(csMainManagerTutorialPress, APressWhoseScreenIsAbsentDoesNothing) {
    // Counted before the target is made, so the target itself accounts for the one extra child
    // allowed at the end.
    const int before = scene.canvas->childCount();
    eng::GameObject* target = Ui("Target");
    // The target is given all that the fleet presses look for: a first child with an icon, an icon
    // of its own and an Operatoricon. A refusal then has to come from the missing screen.
    Ui("Icon", target)->AddComponent<csIcon>();
    target->AddComponent<csIcon>();
    Ui("Operatoricon", target);
    // LobbyTab, LobbyUnits and BackToLobby are left out: the first two need only the lobby, which
    // this scene has, and the third returns true regardless. Each press is tried with arg 0 and 1,
    // so the fleet presses ask for both team screens.
    for (P press : {P::FleetIcon,
                    P::FleetBlankicon,
                    P::FleetTeamicon,
                    P::FleetExit,
                    P::FleetClickExit,
                    P::FleetUnitlisttab,
                    P::FleetChangeView,
                    P::FleetSaving,
                    P::StopPreview,
                    P::TutorialCheck,
                    P::ManageBattleshipsetting,
                    P::ManageSpaceship,
                    P::ManageExit,
                    P::SpaceshipIcon,
                    P::SpaceshipLevelup,
                    P::Awaken,
                    P::Gachya,
                    P::ExcuteGachya,
                    P::GachyaConfirm,
                    P::GachyaExit,
                    P::Exploremode,
                    P::ExploreReward,
                    P::Moiwar,
                    P::InventoryMenu,
                    P::InventoryItem,
                    P::UseItem,
                    P::ShowStriker,
                    P::MissionInfo,
                    P::MissionStartbattle})
        for (int32_t arg : {0, 1})
            EXPECT_FALSE(Press(press, arg, 0, target)) << static_cast<int32_t>(press) << " " << arg;
    // Lets a frame pass before counting, so that something made a little later would be counted
    // too.
    stepper.Step();
    EXPECT_EQ(scene.canvas->childCount(), before + 1) << "no screen was opened";
}

// The lobby windows as the client's main scene makes them, with an exploration in the table and
// a box owned.
class csMainManagerTutorialPressMain : public flowtest::ClientSceneTest {
protected:
    void SetUp() override {
        ClientSceneTest::SetUp();
        // A fatal assertion in the base set-up leaves only that function. Without this return the
        // rest would go on with a scene that was never finished.
        if (HasFatalFailure()) return;
        um->m_iUserindex = 42;
        // A services table with its default values; the test of the locked switches puts its own
        // in its place.
        Store().m_Services = std::make_shared<jsServiceArray>();
        auto explore = std::make_shared<jsExploretable>();
        // The index equals the key it is stored under, and the press test expects the same 5 in
        // the set-up screen that the slot opens.
        explore->UNIQINDEX = 5;
        explore->TOTALTIME = 600;
        Store().m_hashExploretables[5] = explore;
        auto row = std::make_shared<jsIteminfo>();
        row->INDEX = 500100;
        row->NAME = "Box";
        row->ICON = "GameItem/box";
        Store().m_hashIteminfo[500100] = row;
        um->m_hashMyitems[500100] = ZGS_MYITEM{500100, 4};
    }
    // Finds a window by number as TutorialPress does, but through the fixture's own lobby, which
    // has to exist by then.
    template <class T>
    T* Window(int32_t n) const {
        eng::GameObject* window = lobby->LobbyView(n);
        return window != nullptr ? window->GetComponent<T>() : nullptr;
    }
    // Takes no arg2 and passes 0 for it, so the target is the third argument here and not the
    // fourth as in the other fixture.
    bool Press(P press, int32_t arg = 0, eng::GameObject* target = nullptr) {
        return main->TutorialPress(press, arg, 0, target);
    }
};

TEST_F(csMainManagerTutorialPressMain, WindowsZeroAndFourOpenFromTheBottomMenu) {
    csWorldmap2* map = Window<csWorldmap2>(0);
    csInventory* inventory = Window<csInventory>(4);
    ASSERT_NE(map, nullptr);
    ASSERT_NE(inventory, nullptr);
    // The windows exist from the start and are merely hidden, which is why a press can find them
    // before the player has opened them.
    EXPECT_FALSE(map->gameObject()->activeSelf());
    EXPECT_FALSE(inventory->gameObject()->activeSelf());
    ASSERT_TRUE(map->m_Moiwar);
    EXPECT_TRUE(map->m_Moiwar->m_StartMoiwarinfo) << "the moi-war ladder reaches its start screen";

    lobby->OnClickedBottommenu(0);
    EXPECT_TRUE(map->gameObject()->activeSelf());
    // Opening one window closes the one before, so the map has to be gone as soon as the inventory
    // shows.
    lobby->OnClickedBottommenu(4);
    EXPECT_FALSE(map->gameObject()->activeSelf());
    EXPECT_TRUE(inventory->gameObject()->activeSelf());
    // The list is filled some frames after the window opens, so the test steps until an item
    // appears and gives up at the limit of 10.
    ASSERT_TRUE(StepUntil([&] { return !inventory->m_lstItems.empty(); }, 10)) << "its items are listed";
    EXPECT_EQ(inventory->m_lstItems.front().m_Myitem.m_iItemindex, 500100);
    lobby->OnClickedBottommenu(7);
    EXPECT_FALSE(inventory->gameObject()->activeSelf());
}

TEST_F(csMainManagerTutorialPressMain, TheExplorationMoiwarAndInventoryPressesReachTheirScreens) {
    csWorldmap2* map = Window<csWorldmap2>(0);
    csInventory* inventory = Window<csInventory>(4);
    ASSERT_TRUE(map && inventory);
    // Both targets are looked up by a function at the moment of the press, because the rows they
    // sit in need not exist while the table is being built.
    auto slotButton = [&]() -> eng::GameObject* {
        eng::GameObject* slot = map->m_tfExplorelist->GetChild(0);
        return slot != nullptr ? slot->FindChild("Getreward") : nullptr;
    };
    auto itemCell = [&]() -> eng::GameObject* {
        eng::GameObject* row = inventory->m_tfItemlist->GetChild(0);
        return row != nullptr ? row->GetComponent<csInventoryitems>()->Cell(0) : nullptr;
    };
    // before prepares the press, target finds what it points at, and reached says when the screen
    // has answered. The first two may be empty.
    struct Case {
        P press;
        int32_t arg;
        std::function<eng::GameObject*()> target;
        std::function<void()> before;
        std::function<bool()> reached;
        const char* what;
    };
    // The rows form one walk and can't be reordered. Moiwar first closes the set-up that
    // ExploreReward opened, InventoryItem needs the tab chosen by InventoryMenu, and UseItem needs
    // the popup that InventoryItem opened.
    const std::vector<Case> cases = {
        {P::Exploremode, 0, nullptr, nullptr,
         [&] { return lobby->m_iBottommenu == 0 && map->gameObject()->activeSelf() && map->m_bExploremode; },
         "the map on its exploration tab"},
        {P::ExploreReward, 0, slotButton, nullptr,
         [&] {
             // The set-up has to exist, be shown and hold exploration 5, so opening it for the
             // wrong slot would not pass.
             return map->m_Exploreinfo && map->m_Exploreinfo->gameObject()->activeSelf() &&
                    map->m_Exploreinfo->m_iExploreindex == 5;
         },
         "the slot's set-up"},
        {P::Moiwar, 0, nullptr, [&] { map->m_Exploreinfo->OnClickedExit(); },
         [&] { return map->m_Moiwar->gameObject()->activeInHierarchy(); }, "the moi-war stage panel"},
        {P::InventoryMenu, 3, nullptr,
         [&] {
             // The inventory replaces the map here, and a few frames go by so that the window is
             // settled before its tab is pressed.
             lobby->OnClickedBottommenu(4);
             stepper.Step(4);
         },
         [&] { return inventory->m_iInventorytype == 3 && itemCell() != nullptr; }, "the package tab"},
        {P::InventoryItem, 0, itemCell, nullptr,
         [&] {
             return csItempopup::INSTANCE &&
                    csItempopup::INSTANCE->GetComponent<csItempopup>()->m_iItemindex == 500100;
         },
         "the box's popup"},
        {P::UseItem, 0, nullptr,
         [&] {
             Script(
                 ZGSProtocol::ZGS_USE_PACKAGE_ITEM,
                 {testkit::Reply(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_FAIL_U, ZGS_USE_PACKAGE_ITEM_FAIL_U{1})});
         },
         [&] { return Settle(ZGSProtocol::ZGS_USE_PACKAGE_ITEM); }, "the box's use request"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The preparation comes first, then a frame, and only then is the target looked up, so it
        // is taken from the rows as they now stand.
        if (c.before) c.before();
        stepper.Step();
        EXPECT_TRUE(Press(c.press, c.arg, c.target ? c.target() : nullptr));
        // A handler's effect may show some frames after the press, so the condition is tried again
        // while stepping.
        EXPECT_TRUE(StepUntil(c.reached, 10));
    }
}

TEST_F(csMainManagerTutorialPressMain, LockedSwitchesAreRefusedByTheMapItself) {
    auto services = std::make_shared<jsServiceArray>();
    // Both switches now ask for level 5, and the user is given no level here that would meet it.
    services->EXPLOREOPENLEVEL = 5;
    services->MOIWAROPENLEVEL = 5;
    Store().m_Services = services;
    csWorldmap2* map = Window<csWorldmap2>(0);
    ASSERT_NE(map, nullptr);
    // Still true, because the lobby took the press; the refusal is the map's own and shows only in
    // its mode staying off.
    EXPECT_TRUE(Press(P::Exploremode));
    EXPECT_TRUE(map->gameObject()->activeSelf()) << "the lobby still shows its map";
    EXPECT_FALSE(map->m_bExploremode);
    EXPECT_TRUE(Press(P::Moiwar));
    EXPECT_FALSE(map->m_Moiwar->gameObject()->activeSelf());
}

TEST_F(csMainManagerTutorialPressMain, AMissionClearMovesTheLobbysMapToTheChapter) {
    auto chapters = std::make_shared<jsChapterdataArray>();
    jsChapter chapter;
    chapter.UNIQINDEX = 2;
    // Only the first of the three modes has missions, numbers 4 and 5. Choosing chapter 2 with
    // mode values of 0 should therefore list two entries, which is the count checked at the end.
    chapter.MISSIONS = jsMissionmodes{std::vector<int32_t>{4, 5}, std::nullopt, std::nullopt};
    chapters->CHAPTERS = std::vector<jsChapter>{chapter};
    Store().m_Chapters = chapters;
    csWorldmap2* map = Window<csWorldmap2>(0);
    ASSERT_NE(map, nullptr);
    // The call goes through the shared current lobby, so it has to be the fixture's own or the map
    // looked at would belong to another.
    ASSERT_EQ(csLobbyHub::CURRENT, lobby);
    csLobbyHub::CURRENT->SetCurrentChapter(2, 0, 0, true);
    EXPECT_EQ(map->m_iCurrentchapter, 2);
    EXPECT_EQ(map->m_tfMissionlist->childCount(), 2);
}

}  // namespace

namespace {

TEST_F(csMainManagerTutorialPressMain, TheLobbysOwnTabsOpenTheirWindowsAndLightTheirTab) {
    ASSERT_TRUE(lobby->m_objLobby);
    // Seven buttons make the valid tabs 0 to 6, which the direct indexing in the function below
    // depends on.
    ASSERT_EQ(lobby->m_btnBottommenus.size(), 7u);
    const auto lit = [&](size_t tab) { return lobby->m_btnBottommenus[tab]->FindChild("On")->activeSelf(); };
    // Goes through the lobby's real button and not through TutorialPress, so it also proves that
    // the button is wired to window 4.
    ASSERT_TRUE(PressLobby("Bottommenu/btnInventory"));
    EXPECT_TRUE(Window<csInventory>(4)->gameObject()->activeSelf());
    EXPECT_TRUE(lit(4));
    ASSERT_TRUE(PressLobby("Bottommenu/btnWorldmap"));
    EXPECT_TRUE(Window<csWorldmap2>(0)->gameObject()->activeSelf());
    EXPECT_FALSE(Window<csInventory>(4)->gameObject()->activeSelf());
    EXPECT_TRUE(lit(0));
    // The old tab has to go dark as the new one lights, or two tabs would look chosen at once.
    EXPECT_FALSE(lit(4));
    // Taken before the press and compared by difference, so openings counted earlier do not
    // matter.
    const int32_t opened = lobby->m_iUnitsopened;
    ASSERT_TRUE(Settle());  // what the map asked for, come
    // The map covers the lobby's units button; over a window the units open from the tutorial's
    // press of it (or a mission's way to the team screen), not from a finger.
    EXPECT_NE(Unreachable(lobbyCanvas, "Lobby/Rightmenu/btnUnits").find("Worldmap2"), std::string::npos);
    // Calls the lobby's handler directly and so works although a touch could not reach the button
    // through the map.
    ASSERT_TRUE(Press(P::LobbyUnits));
    EXPECT_EQ(lobby->m_iUnitsopened, opened + 1);
    EXPECT_FALSE(Window<csWorldmap2>(0)->gameObject()->activeSelf()) << "the units button closes the windows";
}

}  // namespace
