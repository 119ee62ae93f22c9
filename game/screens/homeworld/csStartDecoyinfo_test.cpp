// The decoy battle start screen: its three toggles in the preference store, the auto-mode
// notice, and the battle start through the map screen.
#include "game/screens/homeworld/csStartDecoyinfo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/screens/homeworld/HomeworldTest.h"
#include "game/screens/homeworld/csDecoyMap.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csStrikericon.h"
#include "game/ui/csTeamsetting.h"
#include "game/ui/csTeamstatusPanel.h"
#include "testkit/RecordingDetailHub.h"
#include "testkit/StubFleetNavigator.h"

namespace {

// Plays the map screen: it counts the start requests and answers them with the start flag, so a
// test decides whether the battle begins. Being a component as well lets it sit on the map object,
// where csDecoyMap::Of looks for it.
class BattleMap : public eng::Component, public csDecoyMap {
public:
    bool start = false;
    int starts = 0;
    bool Battlestart() override {
        ++starts;
        return start;
    }
};

// Every test begins with the screen open and filled for decoy index 1 at level 2, and with no
// toggle stored.
class csStartDecoyinfoTest : public homeworldtest::HomeworldTest {
protected:
    void SetUp() override {
        HomeworldTest::SetUp();
        // Key builds the toggle names from this index, so it has to match the 4321 prefix used in
        // the keys below.
        um->m_iUserindex = 4321;
        // Clears what an earlier test may have stored; a leftover auto mode of 1 would turn the
        // first tap into a switch-off.
        for (const char* k : {"4321_ISAUTOMODE", "4321_ISLOOPPLAY", "4321_ISSPEEDUP", "AUTOALIMPOPUP"})
            eng::PlayerPrefs::DeleteKey(k);
        Store().m_hashMosungTileindexes[0] = {0, 1, 6};
        // REWARDINDEX has a gap between 5 and 6 while DATA12 has just two counts. The card test
        // expects item 6 to show 20, so the gap must not use up a count.
        Store().m_hashDecoyCsvs[1] = {std::make_shared<const csTablerow>(csTablerow{{"RANK", "A"},
                                                                                    {"NAME_ENG", "Lure"},
                                                                                    {"REWARDGOLD", "1000"},
                                                                                    {"LEVEL", "10"},
                                                                                    {"REWARDINDEX", "5,,6"},
                                                                                    {"DATA12", "10,20"}})};
        mapobj = eng::GameObject::Create("Map");
        map = mapobj->AddComponent<BattleMap>();
        view = OpenScreen<csStartDecoyinfo>(csStartDecoyinfo::kTemplatePath);
        view->InitStartdecoyinfo(mapobj, 1, 0, 2, {});
    }
    // The default of -1 tells a key that was never written from a stored 0.
    static int Pref(const char* key) { return eng::PlayerPrefs::GetInt(key, -1); }
    bool Off(const eng::Ref<eng::GameObject>& b) const { return Shown(b.get(), "disable"); }
    eng::GameObject* mapobj = nullptr;
    BattleMap* map = nullptr;
    csStartDecoyinfo* view = nullptr;
};

TEST_F(csStartDecoyinfoTest, FillsTheCardAndTheGoldReward) {
    EXPECT_EQ(view->m_strMissionnum->text(), "MISSION A");
    EXPECT_EQ(view->m_strLevel->text(), "2");
    ASSERT_EQ(view->m_tfMissionDropparent->childCount(), 3);  // 5, 6 and the gold
    EXPECT_EQ(Label(view->m_tfMissionDropparent->GetChild(1), "Count/Text"), "20");
    EXPECT_EQ(Label(view->m_tfMissionDropparent->GetChild(2), "Count/Text"), "1000");
}

TEST_F(csStartDecoyinfoTest, AutoModeGatesLoopPlayAndDoubleSpeed) {
    view->OnClickedLoopplay();  // auto mode off: nothing changes
    view->OnClicked2xspeed();
    // Still the -1 default, so the refused taps wrote nothing, not even a 0.
    EXPECT_EQ(Pref("4321_ISLOOPPLAY"), -1);
    EXPECT_EQ(Pref("4321_ISSPEEDUP"), -1);

    // Taken before the tap because the notice is placed as a child of this screen.
    const int32_t children = view->gameObject()->childCount();
    view->OnClickedAutomode();
    EXPECT_EQ(Pref("4321_ISAUTOMODE"), 1);
    EXPECT_EQ(view->gameObject()->childCount(), children + 1);  // the notice
    EXPECT_FALSE(Off(view->m_btnAutomode));
    // Auto mode is now stored as 1, so the same two taps that were refused above go through.
    view->OnClickedLoopplay();
    view->OnClicked2xspeed();
    EXPECT_EQ(Pref("4321_ISLOOPPLAY"), 1);
    EXPECT_EQ(Pref("4321_ISSPEEDUP"), 1);
    EXPECT_FALSE(Off(view->m_btnLoopplay));

    view->OnClickedAutomode();  // off again turns the other two off
    EXPECT_EQ(Pref("4321_ISAUTOMODE"), 0);
    // Loop play and double speed drop from 1 to 0 without a tap of their own.
    EXPECT_EQ(Pref("4321_ISLOOPPLAY"), 0);
    EXPECT_EQ(Pref("4321_ISSPEEDUP"), 0);
    EXPECT_TRUE(Off(view->m_btnAutomode));
    EXPECT_TRUE(Off(view->m_btnLoopplay));
    EXPECT_TRUE(Off(view->m_btn2xspeed));
}

TEST_F(csStartDecoyinfoTest, NoNoticeOnceDismissedForGood) {
    // Only the notice depends on this flag; the tap below still switches auto mode on.
    eng::PlayerPrefs::SetBool("AUTOALIMPOPUP", true);
    const int32_t children = view->gameObject()->childCount();
    view->OnClickedAutomode();
    EXPECT_EQ(view->gameObject()->childCount(), children);
}

TEST_F(csStartDecoyinfoTest, BattleStartClosesOnlyWhenTheMapStarted) {
    // The Ref reads as false once the object is destroyed, so it can still be checked at the end,
    // when view may no longer be used.
    eng::Ref<eng::GameObject> obj = view->gameObject();
    view->OnClickedBattlestart();
    EXPECT_EQ(map->starts, 1);
    // Gives a pending destroy the chance to take effect, so the check below proves that none was
    // requested.
    stepper.Step(1);
    EXPECT_TRUE(obj);
    map->start = true;
    view->OnClickedBattlestart();
    stepper.Step(1);
    EXPECT_FALSE(obj);
}

}  // namespace

namespace {

// Counts the team figures drawn.
class Figures : public eng::Component, public csTeamstatusPanel {
public:
    // Raised once per redraw, so the checks below can tell exactly which events caused one.
    int shown = 0;
    void ShowTeamstatus(const csTeamloadout&) override { ++shown; }
};

TEST_F(csStartDecoyinfoTest, TheTeamPanelsIconsOpenTheirDetailsAndTheFiguresFollowTheTeam) {
    // Both recorders have to exist before the first tap, since their call lists are what the
    // checks read.
    testkit::RecordingDetailHub hub;
    testkit::StubFleetNavigator fleet;
    csTeamsetting* panel = view->m_Teamsetting.get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_objParent.get(), view->gameObject()) << "the panel's taps come to this screen";
    auto* figures = eng::GameObject::Create("Figures")->AddComponent<Figures>();
    // Swapped in after SetUp has already opened and filled the screen, so the count starts at 0
    // and covers only the redraws below.
    view->m_Totalstatus = figures->gameObject();

    const std::string me = view->gameObject()->name();
    auto* striker = eng::GameObject::Create("Striker")->AddComponent<csStrikericon>();
    striker->m_Mystrikerdata.m_iUniqindex = 7;
    // Sent by name rather than called directly, which also covers the handler's entry in
    // ENG_MESSAGES.
    view->gameObject()->SendMessage("OnClickedTeamicon", striker->gameObject());
    EXPECT_EQ(fleet.calls, std::vector<std::string>{"ShowStrikerSetting 7 over " + me});
    // The other kind of icon: a parts icon has to reach the hub, while the striker above went to
    // the fleet navigator.
    panel->m_Partsicons[0]->m_Mypartsdata.m_iUniqindex = 3;
    view->gameObject()->SendMessage("OnClickedTeamicon", panel->m_Partsicons[0]->gameObject());
    EXPECT_EQ(hub.calls, std::vector<std::string>{"PartsView 3 over " + me});

    // Emptied so that the next comparison sees the team setting call alone.
    hub.calls.clear();
    view->OnClickedTeamSetting();
    EXPECT_EQ(hub.calls, std::vector<std::string>{"BattleshipSetting 1 over " + me});

    // First redraw, from the end of a team selection; the init below is the second.
    view->gameObject()->SendMessage("OnClickedTeamselectEnd", 1);
    EXPECT_EQ(figures->shown, 1);
    view->InitStartdecoyinfo(mapobj, 1, 0, 2, {});
    EXPECT_EQ(figures->shown, 2);
    // Hiding and showing the object runs OnShow, which accounts for the third redraw.
    view->gameObject()->SetActive(false);
    view->gameObject()->SetActive(true);
    EXPECT_EQ(figures->shown, 3) << "showing the screen again redraws the figures";
}

}  // namespace
