// Every entry of the lobby, its bottom menu, the world map and the mothership hub, pressed where the
// main scene puts it, opens its screen.
#include "game/flow/csLobbywindowsScene.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsContentrecords.h"
#include "game/data/jsGamesettings.h"
#include "game/flow/ClientSceneTest.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/screens/arena/csAbyssView.h"
#include "game/screens/arena/csArenaselectview.h"
#include "game/screens/arena/csArenastoreview.h"
#include "game/screens/community/csChatView.h"
#include "game/screens/community/csCustomerQuestion.h"
#include "game/screens/community/csGongjipopupNew.h"
#include "game/screens/community/csMaillistView.h"
#include "game/screens/community/csMoneyhistoryView.h"
#include "game/screens/fleetenergy/csFleetenergyView.h"
#include "game/screens/homeworld/csEssenceResearch.h"
#include "game/screens/homeworld/csExtrastore.h"
#include "game/screens/homeworld/csMosungview.h"
#include "game/screens/homeworld/csMothership.h"
#include "game/screens/homeworld/csResearchroom.h"
#include "game/screens/inventory/csInventory.h"
#include "game/screens/market/csGachyagate.h"
#include "game/screens/market/csGachyaresult.h"
#include "game/screens/market/csMarketplanet.h"
#include "game/screens/market/csMarketplanetBuypopup.h"
#include "game/screens/market/csMarketplanetitems.h"
#include "game/screens/market/csPickupgate.h"
#include "game/screens/mission/csBuffsaleView.h"
#include "game/screens/mission/csMissioninfo.h"
#include "game/screens/mission/csMissionstartButton.h"
#include "game/screens/mission/csPaidmissionView.h"
#include "game/screens/operator/csChangeoperatorView.h"
#include "game/screens/operator/csExpplusView.h"
#include "game/screens/operator/csOperatorequipUpgradeview.h"
#include "game/screens/parts/csLibraryLogView.h"
#include "game/screens/parts/csLibrarySelectView.h"
#include "game/screens/quest/csAttendanceView.h"
#include "game/screens/quest/csEventquestlist.h"
#include "game/screens/quest/csMilestoneView.h"
#include "game/screens/quest/csQuestview.h"
#include "game/screens/settings/csCouponview.h"
#include "game/screens/settings/csRegistCommander.h"
#include "game/screens/settings/csSettingView.h"
#include "game/screens/spaceship/csSpaceshipequipUpgradeview.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/worldmap/csMoiwar.h"
#include "game/screens/worldmap/csWorldmap2.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csItem.h"

namespace {

// Declared ahead of its definition because the callbacks in Entry take a LobbyScene&, while the
// fixture itself comes after Entry.
class LobbyScene;

// Where the entry is (the object its path starts from, the lobby's canvas when none), what must be
// open first, and whether its screen shows afterwards.
struct Entry {
    // Becomes the last part of the test's name, so it must be unique in the table and hold nothing
    // but letters, digits and underscores, as gtest requires of parameter names.
    const char* name;
    // Called after `before`, so it can look up a window or screen that `before` has just opened. A
    // null result fails the test before anything is pressed.
    std::function<eng::GameObject*(LobbyScene&)> root;
    const char* path;
    // May be left empty. An ASSERT_ that fails inside it leaves just this callback, which is why
    // the test checks HasFatalFailure afterwards.
    std::function<void(LobbyScene&)> before;
    // Polled while the scene steps, so it is also called before the screen is up: it must cope
    // with a screen that is not there yet and must change nothing.
    std::function<bool(LobbyScene&)> opened;
};

// gtest finds this by argument lookup and prints the entry's name in its messages; without it the
// struct would be printed as raw bytes.
void PrintTo(const Entry& e, std::ostream* os) { *os << e.name; }

// Every feature open, one milestone page, and a chapter of missions 11 and 12 on the map.
class LobbyScene : public flowtest::ClientSceneTest {
protected:
    // The base builds the scene first. A fatal failure in there returns from the base's SetUp
    // alone, so it is checked here before the store is touched.
    void SetUp() override {
        ClientSceneTest::SetUp();
        if (HasFatalFailure()) return;
        // Left without content, but it must exist: the experience banner's test fills a member of
        // this same object through the pointer.
        Store().m_Services = std::make_shared<jsServiceArray>();
        Store().m_hashMilestoneskinCsvs[1] = uitest::Row({{"NEEDPOINT", "10"}, {"ITEMINDEX", "0"}});
        auto chapters = std::make_shared<jsChapterdataArray>();
        jsChapter chapter;
        chapter.UNIQINDEX = 1;
        // The three members are lists by mode, and the first alone is filled. Missions 11 and 12
        // become children 0 and 1 of the map's list, which FirstMission and the briefing test
        // count on.
        chapter.MISSIONS = jsMissionmodes{std::vector<int32_t>{11, 12}, std::nullopt, std::nullopt};
        // The vector takes a copy of the chapter, so its fields have to be set before this point.
        chapters->CHAPTERS = std::vector<jsChapter>{chapter};
        Store().m_Chapters = chapters;
    }

public:
    // Public, like the using-declarations of this section, because the table's lambdas and the
    // free helpers work through a LobbyScene& from outside the class.
    template <class T>
    bool IsShown() const {
        return Shown<T>() != nullptr;
    }
    csMainLobby* Hub() const { return lobby; }
    using ClientSceneTest::Shown;
    // Null when window 0 was not made or has no csWorldmap2. It does not tell whether the map is
    // open: a hidden window is found as well.
    csWorldmap2* Map() const { return Window(0) ? Window(0)->GetComponent<csWorldmap2>() : nullptr; }
    // Takes 0, 2, 3 or 4, the tabs that have a window. The press goes through the real button,
    // then one step runs. A failed press ends this helper and not its caller, so callers that go
    // on must check for themselves.
    void OpenTab(int32_t tab) {
        ASSERT_TRUE(PressLobby("Bottommenu/" + std::string(TabName(tab))));
        stepper.Step();
    }
    // Repeats the button names that BuildBottommenu gives its tabs, so a tab renamed there has to
    // be renamed here. Entry 1 is null because that tab has no window, and the array ends at 4:
    // TabName(3) gives "btnMothership".
    static const char* TabName(int32_t tab) {
        static const char* const names[] = {"btnWorldmap", nullptr, "btnFleet", "btnMothership",
                                            "btnInventory"};
        return names[tab];
    }
    csUserManager& User() const { return *um; }
    // The lobby's start bar shown again after mission `last` was cleared: it offers the next one.
    eng::GameObject* Startbar() const {
        // Looked for under the whole canvas, so it does not depend on where the bar hangs. Null
        // means that no bar was made, which StartbarAfter asserts against.
        auto* start = lobbyCanvas->GetComponentInChildren<csMissionstartButton>(true);
        return start != nullptr ? start->gameObject() : nullptr;
    }
    // Writes slot 0 of the last missions, then switches the bar off and on. Switching it off first
    // makes the second call a real change even when the bar was showing already. StartbarAfter(20)
    // leaves the bar as it is after mission 20.
    void StartbarAfter(int32_t last) {
        um->m_iMylastmission[0] = last;
        ASSERT_NE(Startbar(), nullptr);
        Startbar()->SetActive(false);
        Startbar()->SetActive(true);
    }
    using ClientSceneTest::Idle;
    using ClientSceneTest::Press;
    using ClientSceneTest::PressLobby;
    using ClientSceneTest::stepper;
    using ClientSceneTest::StepUntil;
    using ClientSceneTest::Window;
};

// gtest builds a new fixture for each entry of the table, so each one starts from its own SetUp
// with no screen left open by the entry before it.
class LobbyEntries : public LobbyScene, public ::testing::WithParamInterface<Entry> {};
class LobbyBriefing : public LobbyScene {};

// True when window n exists and is the one active window. With n = 0 the map must be active, and
// the fleet, mothership and inventory windows must each be inactive or not made.
bool WindowOnly(LobbyScene& t, int32_t n) {
    for (int32_t i = 0; i < csMainLobby::kLobbyviews; ++i)
        if (eng::GameObject* w = t.Window(i); w != nullptr && w->activeSelf() != (i == n)) return false;
    // The loop passes over windows that do not exist, window n among them, so its existence is
    // tested separately; otherwise a missing window n would count as open.
    return t.Window(n) != nullptr;
}

eng::GameObject* MapRoot(LobbyScene& t) { return t.Window(0); }
// Window 3 is the mothership hub. The entries that use this root run HubOpen first, so their
// buttons are pressed while the hub shows.
eng::GameObject* HubRoot(LobbyScene& t) { return t.Window(3); }
// The row of mission 11, the first in the chapter that SetUp stores. A missing map or list gives
// null, which the test reports as a missing root instead of crashing on it.
eng::GameObject* FirstMission(LobbyScene& t) {
    csWorldmap2* map = t.Map();
    eng::GameObject* list = map != nullptr ? map->m_tfMissionlist.get() : nullptr;
    return list != nullptr ? list->GetChild(0) : nullptr;
}
void MapOpen(LobbyScene& t) { t.OpenTab(0); }
void HubOpen(LobbyScene& t) { t.OpenTab(3); }
// The first cell of the inventory's list.
eng::GameObject* FirstCell(LobbyScene& t) {
    auto* items = t.Window(4) ? t.Window(4)->GetComponent<csInventory>() : nullptr;
    eng::GameObject* list = items != nullptr ? items->m_tfItemlist.get() : nullptr;
    // The count is checked before the child is taken, as the list may hold no rows. The null then
    // travels on: the entry test fails on its root, and the inventory test reads it as -1.
    eng::GameObject* row = list != nullptr && list->childCount() > 0 ? list->GetChild(0) : nullptr;
    return row != nullptr ? row->FindChild("Cell0") : nullptr;
}
// Null until the options screen shows, so the entries that start here need SettingOpen to run
// before it.
eng::GameObject* SettingRoot(LobbyScene& t) {
    csSettingView* view = t.Shown<csSettingView>();
    return view != nullptr ? view->gameObject() : nullptr;
}
void SettingOpen(LobbyScene& t) {
    ASSERT_TRUE(t.PressLobby("Lobby/Header/btnSetting"));
    t.stepper.Step();
}
// The inventory on one of its equipment tabs (4 operator, 5 spaceship), holding one piece.
void EquipmentTab(LobbyScene& t, int32_t tab) {
    // The piece is put in the user's state before the inventory opens, so that it is there when
    // the list is filled. Its map key and its m_iUniqindex are the same number, 77 or 78, and a
    // value other than 4 takes the spaceship branch.
    if (tab == 4) {
        t.User().m_hashMyoperatorequips[77] = ZGS_MYOPERATOREQUIP{.m_iUniqindex = 77, .m_strRank = u"C"};
    } else {
        t.User().m_hashMyspaceshipquips[78] = ZGS_MYSPACESHIPEQUIP{.m_iUniqindex = 78, .m_strRank = u"C"};
    }
    // This 4 is the lobby's inventory window, whatever `tab` is; `tab` picks the inventory's own
    // left menu, so 5 presses "Leftmenus/Leftmenu5".
    t.OpenTab(4);
    ASSERT_TRUE(t.StepUntil([&] { return t.Idle(); }, 10));
    ASSERT_TRUE(t.Press(t.Window(4), "Leftmenus/Leftmenu" + std::to_string(tab)));
    // Waited for again after the tab press, so that the list has settled on the chosen equipment
    // before FirstCell looks for its first cell.
    ASSERT_TRUE(t.StepUntil([&] { return t.Idle(); }, 10));
}

// Builds the usual check, that a screen of type T is showing. It cannot tell a screen that was up
// before the press from one the press opened, so `before` must not leave a T showing.
template <class T>
std::function<bool(LobbyScene&)> Opens() {
    return [](LobbyScene& t) { return t.IsShown<T>(); };
}

// Each row is one test, and adding a row is enough to add one. HubLibrary, for example, opens tab
// 3, takes window 3 as its root, presses "Library" inside it and then waits for a
// csLibraryLogView. Rows without a root start at the lobby's canvas, so their paths begin with
// "Lobby/" or "Bottommenu/".
const Entry kEntries[] = {
    // The header.
    {"LeadPicker", nullptr, "Lobby/Header/btnMyicon", nullptr, Opens<csChangeoperatorView>()},
    {"Setting", nullptr, "Lobby/Header/btnSetting", nullptr, Opens<csSettingView>()},
    {"Fleetenergy", nullptr, "Lobby/Header/btnFleetenergy", nullptr, Opens<csFleetenergyView>()},
    // The left menu.
    {"Mail", nullptr, "Lobby/Leftmenu/btnMail", nullptr, Opens<csMaillistView>()},
    {"Quests", nullptr, "Lobby/Leftmenu/btnQuest", nullptr, Opens<csQuestview>()},
    {"Eventquests", nullptr, "Lobby/Leftmenu/btnEventquest", nullptr, Opens<csEventquestlist>()},
    {"Attendance", nullptr, "Lobby/Leftmenu/btnAttendance", nullptr, Opens<csAttendanceView>()},
    {"Milestones", nullptr, "Lobby/Leftmenu/btnMilestone", nullptr, Opens<csMilestoneView>()},
    {"Notices", nullptr, "Lobby/Leftmenu/btnPatchnote", nullptr, Opens<csGongjipopupNew>()},
    {"Chat", nullptr, "Lobby/Leftmenu/btnChat", nullptr, Opens<csChatView>()},
    // The right menu.
    {"Units", nullptr, "Lobby/Rightmenu/btnUnits", nullptr, Opens<csBattleshipsetting>()},
    {"Arena", nullptr, "Lobby/Rightmenu/btnPvp", nullptr, Opens<csArenaselectview>()},
    {"Abyss", nullptr, "Lobby/Rightmenu/btnEventabyss", nullptr, Opens<csAbyssView>()},
    {"Exploration", nullptr, "Lobby/Rightmenu/btnExplore", nullptr,
     [](LobbyScene& t) { return WindowOnly(t, 0) && t.Map()->m_bExploremode; }},
    {"Paidmissions", nullptr, "Lobby/Rightmenu/btnPaidmission", nullptr, Opens<csPaidmissionView>()},
    {"Market", nullptr, "Lobby/Rightmenu/btnMarketplanet", nullptr, Opens<csMarketplanet>()},
    {"Gachagate", nullptr, "Lobby/Rightmenu/btnGachyagate", nullptr, Opens<csGachyagate>()},
    {"Pickupgate", nullptr, "Lobby/Rightmenu/btnPickupgate", nullptr, Opens<csPickupgate>()},
    {"Extrastore", nullptr, "Lobby/Rightmenu/btnExtrastore", nullptr, Opens<csExtrastore>()},
    {"Arenastore", nullptr, "Lobby/Rightmenu/btnPvpstore", nullptr, Opens<csArenastoreview>()},
    {"Library", nullptr, "Lobby/Rightmenu/btnLibrary", nullptr, Opens<csLibraryLogView>()},
    {"Homeworld", nullptr, "Lobby/Rightmenu/btnMosung", nullptr, Opens<csMosungview>()},
    {"StartbarBuffs", [](LobbyScene& t) { return t.Startbar(); }, "Buff",
     [](LobbyScene& t) { t.StartbarAfter(20); }, Opens<csBuffsaleView>()},
    // The bottom menu.
    {"TabWorldmap", nullptr, "Bottommenu/btnWorldmap", nullptr,
     [](LobbyScene& t) { return WindowOnly(t, 0); }},
    {"TabFleet", nullptr, "Bottommenu/btnFleet", nullptr, Opens<csBattleManage>()},
    {"TabMothership", nullptr, "Bottommenu/btnMothership", nullptr, Opens<csMothership>()},
    {"TabInventory", nullptr, "Bottommenu/btnInventory", nullptr, Opens<csInventory>()},
    // The options screen's doors.
    {"SettingCoupon", SettingRoot, "Coupon", SettingOpen, Opens<csCouponview>()},
    // A player whose one nickname change is still unused.
    {"SettingNickname", SettingRoot, "Changename",
     [](LobbyScene& t) {
         // Set before the options screen is opened, so the screen already finds the change unused
         // when it comes up.
         t.User().m_bChangename = false;
         SettingOpen(t);
     },
     Opens<csRegistCommander>()},
    {"SettingInquiry", SettingRoot, "Question", SettingOpen, Opens<csCustomerQuestion>()},
    {"SettingMoneyhistory", SettingRoot, "Moneyhistory", SettingOpen, Opens<csMoneyhistoryView>()},
    // The inventory's equipment tabs: a piece tapped opens its upgrade screen over the lobby.
    {"ItemsOperatorequip", FirstCell, "", [](LobbyScene& t) { EquipmentTab(t, 4); },
     Opens<csOperatorequipUpgradeview>()},
    {"ItemsSpaceshipequip", FirstCell, "", [](LobbyScene& t) { EquipmentTab(t, 5); },
     Opens<csSpaceshipequipUpgradeview>()},
    // The world map.
    {"MapMission", FirstMission, "Mission", MapOpen, Opens<csMissioninfo>()},
    {"MapExplore", MapRoot, "Missionbottom/Explore", MapOpen,
     [](LobbyScene& t) { return t.Map()->m_bExploremode; }},
    {"MapMoiwar", MapRoot, "Missionbottom/Moiwar", MapOpen, Opens<csMoiwar>()},
    // The mothership hub.
    // The gate the hub opened is the one the lobby hands to the pickup gate.
    {"HubGachya", HubRoot, "Gachya", HubOpen,
     [](LobbyScene& t) {
         // A gate that shows is not enough here: it must be the same object the lobby returns from
         // Gachyagate(). The null test comes first because this is polled before the gate is up.
         csGachyagate* gate = t.Shown<csGachyagate>();
         return gate != nullptr && t.Hub()->Gachyagate() == gate->gameObject();
     }},
    {"HubPickupgate", HubRoot, "Pickupgate", HubOpen, Opens<csPickupgate>()},
    {"HubArenastore", HubRoot, "Arenastore", HubOpen, Opens<csArenastoreview>()},
    {"HubLibrary", HubRoot, "Library", HubOpen, Opens<csLibraryLogView>()},
    {"HubRelation", HubRoot, "Relation", HubOpen, Opens<csLibrarySelectView>()},
    {"HubExtrastore", HubRoot, "Extrastore", HubOpen, Opens<csExtrastore>()},
    {"HubResearch", HubRoot, "Study", HubOpen, Opens<csResearchroom>()},
    {"HubEssence", HubRoot, "Essence", HubOpen, Opens<csEssenceResearch>()},
    {"HubFleetenergy", HubRoot, "Fleetenergy", HubOpen, Opens<csFleetenergyView>()},
    {"HubExit", HubRoot, "Exit", HubOpen,
     [](LobbyScene& t) {
         // The opposite of WindowOnly: no window may stay active, so leaving the hub must not
         // bring up another tab's window. Windows that were not made are passed over.
         for (int32_t i = 0; i < csMainLobby::kLobbyviews; ++i)
             if (eng::GameObject* w = t.Window(i); w != nullptr && w->activeSelf()) return false;
         return true;
     }},
};

// Runs one row in a fixed order: prepare, find the root, press, then wait for the screen. Each
// stage needs the one before it, so the first three stop the test when they fail.
TEST_P(LobbyEntries, OpensItsScreen) {
    const Entry& e = GetParam();
    if (e.before) e.before(*this);
    // The helpers used as `before` assert inside their own bodies, and such a failure does not end
    // this test. Without this check it would go on to press buttons on a screen that never opened.
    if (HasFatalFailure()) return;
    // Found after `before` has run, because SettingRoot and FirstCell have nothing to return until
    // their screen is open and filled.
    eng::GameObject* root = e.root ? e.root(*this) : lobbyCanvas;
    ASSERT_NE(root, nullptr);
    ASSERT_TRUE(Press(root, e.path)) << "no button to press at " << e.path;
    // The screen need not be up when the press returns: the scene steps until the check holds or
    // the limit of 10 is used up.
    EXPECT_TRUE(StepUntil([&] { return e.opened(*this); }, 10));
}

INSTANTIATE_TEST_SUITE_P(MainScene, LobbyEntries, ::testing::ValuesIn(kEntries),
                         [](const ::testing::TestParamInfo<Entry>& info) {
                             // Without this gtest would number the tests. With it the first one
                             // reads MainScene/LobbyEntries.OpensItsScreen/LeadPicker and can be
                             // picked by that name in a filter.
                             return std::string(info.param.name);
                         });

// Two rounds on the same map: the second shows that closing the first briefing leaves the lobby
// able to open another, and that it is for the newly tapped mission.
TEST_F(LobbyBriefing, EachMissionTappedOnTheMapOpensABriefingAlsoAfterOneWasClosed) {
    OpenTab(0);
    for (int32_t mission : {11, 12}) {
        // Adds the mission's number to a failure in the loop, since both rounds run the same
        // assertions.
        SCOPED_TRACE(mission);
        csWorldmap2* map = Map();
        ASSERT_NE(map, nullptr);
        // The list follows the chapter's order, so mission 11 is child 0 and mission 12 is child
        // 1.
        eng::GameObject* item = map->m_tfMissionlist->GetChild(mission - 11);
        ASSERT_NE(item, nullptr);
        ASSERT_TRUE(Press(item, "Mission"));
        stepper.Step();
        csMissioninfo* briefing = Shown<csMissioninfo>();
        ASSERT_NE(briefing, nullptr);
        // Rules out a second tap that brings back the first briefing: in round two this must be
        // 12.
        EXPECT_EQ(briefing->m_iMissionindex, mission);
        // Its exit destroys it.
        briefing->OnClickedExit();
        stepper.Step();
        EXPECT_EQ(Shown<csMissioninfo>(), nullptr);
        // The lobby's own access to the briefing must be empty too, not just the search for a
        // shown screen, before the next mission is tapped.
        EXPECT_EQ(lobby->StartMissioninfo(), nullptr);
    }
}

// The paid missions sell a chapter's pass through the lobby market's buy popup, which comes over
// them (the market itself stays closed) and hands them the purchase's answer.
TEST_F(LobbyBriefing, APaidMissionPassIsBoughtOverThePaidMissions) {
    // Chapter 1 matches the chapter in SetUp and the key of the paid mission below. The 540
    // crystals cover the price of 500 and leave 40.
    um->m_iMylastchapter[0] = 1;
    um->m_iCrystal = 540;
    Store().m_dicPaidmissions_chapter[1] = {uitest::Row({{"UNIQINDEX", "101"},
                                                         {"DATA3", "5"},
                                                         {"ITEMINDEX", "14"},
                                                         {"DATA1", "1"},
                                                         {"BANNERTITLE_ENG", "B"}})};
    // The paid mission's ITEMINDEX is 14, so the item table gets an entry under that number.
    Store().m_hashIteminfo[14] = std::make_shared<jsIteminfo>();
    // The 6 is the market type and 100001 the product, and both come back in the check and buy
    // replies below. DESC_ENG becomes the card's title and POPUPDESC_ENG the popup's question. The
    // emplace() creates the type's table before the row is put in.
    Store().m_hashMarketplanetcsvs[6].emplace()[100001] = uitest::Row({{"INDEX", "100001"},
                                                                       {"BANNER", "1"},
                                                                       {"ISCRYSTAL", "1"},
                                                                       {"DESC_ENG", "Chapter 1 pass"},
                                                                       {"POPUPDESC_ENG", "Buy the pass?"},
                                                                       {"PRICE", "500"}});
    // One chapter is listed, with 0 as its state: the pass is not owned yet, so the cover is still
    // expected over the content when the screen opens.
    ZGS_GET_MYPAIDMISSIONS_SUCC_U list;
    list.m_iChaptercount = 1;
    list.m_arrChapters = {0};
    // The reply is scripted before the press, because opening the screen is what sends the
    // request.
    Script(ZGSProtocol::ZGS_GET_MYPAIDMISSIONS,
           {testkit::Reply(ZGSProtocol::ZGS_GET_MYPAIDMISSIONS_SUCC_U, list)});
    ASSERT_TRUE(PressLobby("Lobby/Rightmenu/btnPaidmission"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYPAIDMISSIONS));
    stepper.Step();
    csPaidmissionView* view = Shown<csPaidmissionView>();
    ASSERT_NE(view, nullptr);
    auto* card = view->m_Itembig->GetComponent<csMarketplanetitemBig>();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->m_strItemtitle->text(), "Chapter 1 pass");
    EXPECT_TRUE(view->m_objDisable->activeSelf());

    ASSERT_TRUE(Press(view->m_Itembig.get(), "Button"));
    // Looked up with no step in between: the popup must be showing as soon as the press has been
    // handled.
    csMarketplanetBuypopup* popup = Shown<csMarketplanetBuypopup>();
    ASSERT_NE(popup, nullptr) << "the question shows";
    EXPECT_EQ(Shown<csMarketplanet>(), nullptr) << "not the whole market";
    // The opener ties the popup to the screen that asked for it. It must be the paid missions
    // here, although the popup belongs to the market.
    EXPECT_EQ(popup->m_objOpener.get(), view->gameObject());
    EXPECT_EQ(Label(popup, "Content"), "Buy the pass?");

    // A purchase takes two exchanges, a check and then the buy. Both replies are scripted before
    // OK is pressed and are settled in that order, and both name type 6 and product 100001, the
    // one on the card.
    ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U check;
    check.m_iMarketplanettype = 6;
    check.m_iUniqindex = 100001;
    Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM,
           {testkit::Reply(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U, check)});
    ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U bought;
    bought.m_iMarketplanettype = 6;
    bought.m_iUniqindex = 100001;
    bought.m_iCrystal = 40;
    Script(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM,
           {testkit::Reply(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, bought)});
    ASSERT_TRUE(Press(popup, "OK"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM));
    stepper.Step();
    // The argument is the chapter, not the product: buying 100001 makes the pass of chapter 1
    // owned.
    EXPECT_TRUE(csPaidmissionView::OwnsPass(1));
    EXPECT_FALSE(view->m_objDisable->activeSelf()) << "uncovered without opening the screen again";
    // 540 less the price of 500 is 40, which is also the figure in the buy reply.
    EXPECT_EQ(um->m_iCrystal, 40);
    // The popup closes after this purchase. Compare the experience screen's test, where it stays
    // up as a notice.
    EXPECT_FALSE(popup->gameObject()->activeSelf());

    // The market, opened later, has its popup back.
    view->OnClickedExit();
    stepper.Step();
    ASSERT_TRUE(PressLobby("Lobby/Rightmenu/btnMarketplanet"));
    csMarketplanet* market = Shown<csMarketplanet>();
    ASSERT_NE(market, nullptr);
    // `popup` is still the pointer taken before the purchase, so this needs the same object to
    // outlive the paid missions' exit and hang under the market again, not a new popup in its
    // place.
    EXPECT_TRUE(popup->transform()->IsChildOf(market->transform()));
}

// The experience screen's banner sells items through the same popup: the purchase reaches the state
// once, through the reply table, and the screen only shows it (its mails counted once, the popup
// turned into the notice).
TEST_F(LobbyBriefing, ExperienceItemsBoughtFromTheBannerCountTheirMailsOnce) {
    // Rank C ends at level 10, and the table gives 100 times the level. The operator below is
    // level 5 with 550 experience, between the 500 of level 5 and the 600 of level 6, so there is
    // room to grow.
    auto rank = std::make_shared<jsOperatorlevelupinfo>();
    rank->RANKING = "C";
    rank->MAXLEVEL = 10;
    Store().m_hashOperatorlevelupinfo["C"] = rank;
    for (int32_t level = 1; level <= 10; ++level) Store().m_hashOperatorexpinfo[level] = level * 100;
    // The banner names product 77, whose row is stored next under market type 0. SetUp has already
    // made m_Services; here its banner part is created and filled.
    Store().m_Services->MARKETPLANETITEMBANNER.emplace().OPERATORLEVELUP = std::vector<int32_t>{77};
    Store().m_hashMarketplanetcsvs[0].emplace()[77] =
        uitest::Row({{"INDEX", "77"}, {"ISCRYSTAL", "1"}, {"POPUPDESC_ENG", "Buy the items?"}});
    ZGS_MYOPERATOR owned;
    owned.m_iUniqindex = 501;
    owned.m_iOperatorindex = 3;
    owned.m_strRank = u"C";
    owned.m_iLevel = 5;
    owned.m_lExp = 550;
    um->m_hashMyoperators[owned.m_iUniqindex] = owned;
    // Starts at 1 and not 0, so that adding the reply's 2 (giving 3) differs from replacing the
    // count with it (2).
    um->m_iNewmailcount = 1;
    // The text the popup is expected to show once the purchase is done. It differs from the
    // question, so the last checks can tell the two states apart.
    Store().m_Popupcodes.m_dicTexts["csAwakenView1-1"] = "The items are in the mailbox.";

    ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U check;
    check.m_iMarketplanettype = 0;
    check.m_iUniqindex = 77;
    // This reply is for the check the screen sends when it is set up with the operator. Pressing
    // OK later sends a second one, which gets its own script.
    Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM,
           {testkit::Reply(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U, check)});
    csExpplusView* view = csExpplusView::Kept();
    ASSERT_NE(view, nullptr);
    // The screen is taken directly instead of through a lobby button, so the test has to switch it
    // on before handing it the operator.
    view->gameObject()->SetActive(true);
    view->InitExpplusView(owned, nullptr, false);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM));
    // The user holds no items here, which is the case where the screen offers the banner; its Buy
    // button is pressed next, so the test stops if the banner is missing.
    ASSERT_TRUE(view->m_objMarketplentitem->activeSelf()) << "no items to reach the next level";

    ASSERT_TRUE(Press(view->m_objMarketplentitem.get(), "Buy"));
    csMarketplanetBuypopup* popup = Shown<csMarketplanetBuypopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_objOpener.get(), view->gameObject());
    // Scripted again because the first reply went to the screen's own check. It has to be in place
    // before OK is pressed.
    Script(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM,
           {testkit::Reply(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM_SUCC_U, check)});
    ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U bought;
    bought.m_iMarketplanettype = 0;
    bought.m_iUniqindex = 77;
    bought.m_iNewmailcount = 2;  // the items go to the mailbox
    Script(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM,
           {testkit::Reply(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, bought)});
    ASSERT_TRUE(Press(popup, "OK"));
    // The 2 counts the check made when the screen opened as well as the one made by OK; waiting
    // for one would be met by the earlier exchange.
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM, 2));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM));
    stepper.Step();
    // 1 mail before plus 2 from the reply is 3. Were the screen to add them as well as the reply
    // table, this would be 5.
    EXPECT_EQ(um->m_iNewmailcount, 3);
    // The badge on the lobby's button must follow at once, with no refresh called from the test.
    EXPECT_EQ(Hub()->m_btnMail->FindChild("Mailcount")->GetComponent<eng::Text>()->text(), "3 new");
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    // The popup stays open but no longer asks: the same object now carries the notice's text.
    EXPECT_FALSE(popup->m_bQuestion) << "the popup is the notice now";
    EXPECT_EQ(Label(popup, "Content"), "The items are in the mailbox.");
    EXPECT_EQ(view->m_Myoperator.m_iUniqindex, owned.m_iUniqindex) << "shown again";
}

// Items used up behind the open inventory (a package opened from its popup) leave its list when
// the reply asks the lobby to refresh the items; the header shows the new gold with it.
TEST_F(LobbyBriefing, TheOpenInventoryListsTheItemsAgainWhenTheyChange) {
    Store().m_hashIteminfo[1001] = std::make_shared<jsIteminfo>();
    um->m_hashMyitems[1001] = ZGS_MYITEM{1001, 3};
    OpenTab(4);
    ASSERT_TRUE(StepUntil([&] { return Idle(); }, 10));
    // Keeps two cases apart: -1 when there is no cell or no csItem on it, and otherwise the cell's
    // ITEMINDEX, which is 0 for a cell that is there but holds no item.
    const auto firstItem = [&] {
        eng::GameObject* cell = FirstCell(*this);
        const csItem* item = cell != nullptr ? cell->GetComponent<csItem>() : nullptr;
        return item != nullptr ? item->ITEMINDEX : -1;
    };
    // Must hold first, or the item's absence at the end would prove nothing about the refresh.
    ASSERT_EQ(firstItem(), 1001);

    // Changes the user's state directly, as a reply would, while the inventory stays open. Neither
    // the list nor the gold is touched until RefreshItems.
    um->m_hashMyitems.erase(1001);
    um->m_lGold = 777;
    lobby->RefreshItems();
    ASSERT_TRUE(StepUntil([&] { return Idle(); }, 10));
    // 0 and not -1: the first cell itself remains and is emptied.
    EXPECT_EQ(firstItem(), 0) << "the used item is gone from the list";
    EXPECT_EQ(lobby->m_strGold->text(), csUserManager::GoldText(777));
}

}  // namespace

namespace {

class LobbyLook : public LobbyScene {};

// The lobby's counts and marks sit on their buttons' corners: one coming or going moves no button;
// each entry says in words where it leads, and the world map's missions read with their buttons.
TEST_F(LobbyLook, ACountOnAButtonMovesNoOtherButtonAndEveryEntrySaysWhereItLeads) {
    eng::GameObject* lobbyPanel = lobbyCanvas->FindChild("Lobby");
    ASSERT_NE(lobbyPanel, nullptr);
    // Direct children of the three menus that carry a Button. The header's labels are left out, as
    // they are allowed to change.
    std::vector<eng::GameObject*> buttons;
    for (const char* menu : {"Header", "Leftmenu", "Rightmenu"})
        if (eng::GameObject* m = lobbyPanel->FindChild(menu))
            for (int i = 0; i < m->childCount(); ++i)
                if (m->GetChild(i)->GetComponent<eng::Button>()) buttons.push_back(m->GetChild(i));
    // Keeps the loops below from passing on a nearly empty list. The builders make 3 buttons in
    // the header, 7 on the left and 13 on the right, 23 in all.
    ASSERT_GT(buttons.size(), 10u);
    // Brings the look boxes up to date before they are read. The same call follows each change
    // below, so that old and new positions are both settled ones.
    eng::Look::Flush();
    struct Box {
        float x, y, w, h;
    };
    std::vector<Box> before;
    for (eng::GameObject* b : buttons) before.push_back({b->look().x, b->look().y, b->look().w, b->look().h});
    // One of each kind of corner mark is tried: the written count on the quest button and the icon
    // on the chat button.
    eng::Text* count = Hub()->m_btnQuest->FindChild("Mailcount")->GetComponent<eng::Text>();
    eng::GameObject* mark = Hub()->m_btnChat->FindChild("Alimicon");
    // The first pass puts a count and a mark on, the second takes both away. Both are compared
    // with the boxes recorded before the first, so a shift in either direction shows.
    for (const char* text : {"12", ""}) {
        SCOPED_TRACE(text);
        count->SetText(text);
        mark->SetActive(*text != '\0');
        eng::Look::Flush();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            SCOPED_TRACE(buttons[i]->name());
            const eng::LookState& l = buttons[i]->look();
            // Compared exactly, not within a tolerance: a button that is not moved keeps the very
            // same numbers.
            EXPECT_EQ(l.x, before[i].x);
            EXPECT_EQ(l.y, before[i].y);
            EXPECT_EQ(l.w, before[i].w);
            // The words must come from somewhere other than the object's name, or the player would
            // be given a name such as "btnMail".
            EXPECT_NE(eng::Look::WordsOf(*buttons[i]).from, eng::LookSource::Name);
        }
    }
    // A count says what it counts, on the button that says what it is.
    um->m_iNewmailcount = 2;
    um->m_iNewquestcount = {12, 0, 0, 0};
    // The counts above are plain fields, so the badges are rewritten through the lobby's refresh
    // calls before they are read. The four quest counts are summed: 12 + 0 + 0 + 0 gives "12 new".
    Hub()->RefreshMail();
    Hub()->RefreshQuest();
    eng::Look::Flush();
    for (const auto& [button, words, badge] : {std::tuple{Hub()->m_btnMail.get(), "Mail", "2 new"},
                                               std::tuple{Hub()->m_btnQuest.get(), "Quests", "12 new"}}) {
        // The button's words stay "Mail" or "Quests" without the figure, which is read from the
        // badge's own object.
        EXPECT_EQ(eng::Look::WordsOf(*button).text, words);
        EXPECT_EQ(eng::Look::WordsOf(*button->FindChild("Mailcount")).text, badge) << "in its badge";
    }

    OpenTab(0);
    eng::GameObject* item = Map()->m_tfMissionlist->GetChild(0);
    eng::Look::Flush();
    // The look keeps its kind as a plain value, so it is cast back to the enum for the comparison.
    EXPECT_EQ(static_cast<eng::LookKind>(item->look().kind), eng::LookKind::Panel) << "a framed row";
    eng::GameObject* button = item->FindChild("Mission");
    const eng::LookState& name = item->FindChild("Name")->look();
    // The name must start no further left than its row and end no further right than where the
    // button starts, so the two never overlap.
    EXPECT_TRUE(name.x >= item->look().x && name.x + name.w <= button->look().x)
        << "its name, then its button";
}

}  // namespace

namespace {

// The login's figures, in the user state before the lobby is built.
class LobbyHeader : public LobbyScene {
protected:
    // Runs early enough for the first drawing to find these figures. Set in the test's body they
    // would come too late, since no refresh is called there.
    void BeforeMain() override {
        um->m_strNickname = "Rookie";
        um->m_lGold = 52000;
        um->m_iCrystal = 3000;
        um->m_iNewmailcount = 2;
        um->m_iNewquestcount = {1, 0, 2, 0};
    }
};

// The lobby's header and its counts show what the login brought from the first drawing on, before
// anything changes them.
TEST_F(LobbyHeader, TheHeaderAndTheCountsShowTheLoginsFiguresAtOnce) {
    // A missing button, label or text gives "(none)", so the test fails with a readable value
    // instead of following a null pointer.
    const auto text = [](const eng::GameObject* obj, const char* child) {
        const eng::GameObject* label = obj != nullptr ? obj->FindChild(child) : nullptr;
        const eng::Text* t = label != nullptr ? label->GetComponent<eng::Text>() : nullptr;
        return t != nullptr ? t->text() : std::string("(none)");
    };
    EXPECT_EQ(lobby->m_strUsername->text(), "Rookie");
    EXPECT_EQ(lobby->m_strGold->text(), csUserManager::GoldText(52000));
    EXPECT_EQ(lobby->m_strCrystal->text(), csUserManager::GoldText(3000));
    EXPECT_EQ(text(lobby->m_btnMail.get(), "Mailcount"), "2 new");
    // The four quest counts 1, 0, 2 and 0 add up to 3.
    EXPECT_EQ(text(lobby->m_btnQuest.get(), "Mailcount"), "3 new");
    // Badged builds this icon switched off, so finding it on shows that the count was applied
    // while the lobby was being set up.
    EXPECT_TRUE(lobby->m_btnMail->FindChild("Alimicon")->activeSelf());
    EXPECT_TRUE(lobby->m_btnQuest->FindChild("Alimicon")->activeSelf());
}

}  // namespace

namespace {

class LobbyGacha : public LobbyScene {};

// A bottom tab pressed while a pull's result shows over its gate takes the person to the tab's
// window: the result goes with its gate, the topmost first, and nothing stays over the window.
TEST_F(LobbyGacha, ATabPressedOverAPullsResultClosesItWithItsGate) {
    ASSERT_TRUE(PressLobby("Lobby/Rightmenu/btnGachyagate"));
    stepper.Step(2);
    csGachyagate* gate = Shown<csGachyagate>();
    ASSERT_NE(gate, nullptr);
    // The answer to a pull comes in two parts: a page with the items, whose m_iItemcount matches
    // the one entry in m_arrItems, and an end message that carries the gold.
    ZGS_GACHYA_NEW_U page;
    page.m_arrSlotkinds = {1, 0, 0};
    page.m_arrItems = {ZGS_MYITEM{500, 2}};
    page.m_iItemcount = 1;
    ZGS_GACHYA_NEW_END_U end;
    end.m_lGold = 1000;
    // Both replies belong to the one request and keep this order, the page before the end.
    Script(ZGSProtocol::ZGS_GACHYA_NEW, {testkit::Reply(ZGSProtocol::ZGS_GACHYA_NEW_U, page),
                                         testkit::Reply(ZGSProtocol::ZGS_GACHYA_NEW_END_U, end)});
    gate->ExcuteGachya(1, false);
    // Waits for the result and also for the end of processing, so the tab is not pressed in the
    // middle of a pull. The limit is far above the 10 used elsewhere because a pull may run for
    // many steps.
    ASSERT_TRUE(StepUntil([&] { return gate->IsResultShown() && !gate->m_bProcessing; }, 300));
    OpenTab(0);
    stepper.Step(2);
    // Result and gate are checked separately: closing just the gate, or just the result, would
    // leave the other over the map.
    EXPECT_EQ(Shown<csGachyaresult>(), nullptr) << "the result stays over the world map";
    EXPECT_EQ(Shown<csGachyagate>(), nullptr);
    EXPECT_TRUE(Window(0)->activeInHierarchy());
}

}  // namespace

namespace {

class LobbyWorldmap : public LobbyScene {};

// The world map's bottom tab opens the map on its missions, whichever tab it was left on; the
// lobby's exploration entry opens it on its explorations.
TEST_F(LobbyWorldmap, ItsTabOpensTheMissionsAfterTheExplorationsWereShown) {
    ASSERT_TRUE(PressLobby("Lobby/Rightmenu/btnExplore"));
    stepper.Step();
    ASSERT_NE(Map(), nullptr);
    ASSERT_TRUE(Map()->m_bExploremode);
    // Goes to the fleet and back, so the map is really left and opened again while it was last on
    // its explorations.
    for (int32_t tab : {2, 0}) OpenTab(tab);
    EXPECT_FALSE(Map()->m_bExploremode);
    // The flag and the visible content are both checked, since the flag alone does not show what
    // the player sees.
    EXPECT_TRUE(Map()->m_objMissioncontent->activeSelf());
    // Pressed again while the explorations show, it shows the missions too.
    Map()->OnClickedExplore();
    // The map is already the open window here, so this press switches no window, yet it must still
    // bring the missions back.
    OpenTab(0);
    EXPECT_FALSE(Map()->m_bExploremode);
    // The reverse case: the map is open on its missions, and the lobby's entry must turn it to the
    // explorations all the same.
    Hub()->OnClickedExploremode();
    EXPECT_TRUE(Map()->m_bExploremode);
}

}  // namespace

namespace {

class LobbyHeaderLook : public LobbyScene {};

// The header's buttons stay where they are whatever the commander's name and sums grow to.
TEST_F(LobbyHeaderLook, ALongerNameOrALargerSumMovesNoHeaderButton) {
    eng::GameObject* header = lobbyCanvas->FindChild("Lobby/Header");
    ASSERT_NE(header, nullptr);
    std::vector<eng::GameObject*> buttons;
    for (int i = 0; i < header->childCount(); ++i)
        if (header->GetChild(i)->GetComponent<eng::Button>()) buttons.push_back(header->GetChild(i));
    // The portrait, the options and the fleet energy. An exact number, so a button added to the
    // header has to be counted here too.
    ASSERT_EQ(buttons.size(), 3u);
    eng::Look::Flush();
    std::vector<float> before;
    for (eng::GameObject* b : buttons) before.push_back(b->look().x);
    // Written straight to the labels, leaving the user's state alone: the test is about the room
    // the text takes, not about where it comes from.
    lobby->m_strUsername->SetText("A commander of a much longer name");
    lobby->m_strGold->SetText(csUserManager::GoldText(1234567890));
    eng::Look::Flush();
    // Read after the second Flush, so the longer texts have already been laid out. Only x is
    // compared, because longer text pushes its neighbours sideways.
    for (std::size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->look().x, before[i]) << buttons[i]->name();
}

}  // namespace
