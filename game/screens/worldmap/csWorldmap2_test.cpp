// The world map as lobby window 0: its tab switches and their opening levels, the chapter it
// shows, and an exploration slot's set-up.
#include "game/screens/worldmap/csWorldmap2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsGamesettings.h"
#include "game/screens/worldmap/WorldmapTest.h"
#include "game/screens/worldmap/csExploreinfo.h"
#include "game/screens/worldmap/csExploretable.h"
#include "game/screens/worldmap/csMissionitem2.h"
#include "game/screens/worldmap/csMoiwar.h"

namespace {

using namespace worldmaptest;

// Each tab is made of three panels, and the tab helpers read all six, so a switch that moved just
// some of them matches neither MissionTab nor ExploreTab. They read activeSelf, the panel's own
// flag, so the answer is the same while the window itself is hidden.
class csWorldmap2Test : public WorldmapTest {
protected:
    bool Shown(const char* name) const { return map->gameObject()->FindChild(name)->activeSelf(); }
    bool MissionTab() const {
        return Shown("Missiontitle") && Shown("Missioncontent") && Shown("Missionbottom") &&
               !Shown("Exploretitle") && !Shown("Explorecontent") && !Shown("Explorebottom");
    }
    bool ExploreTab() const {
        return !Shown("Missiontitle") && !Shown("Missioncontent") && !Shown("Missionbottom") &&
               Shown("Exploretitle") && Shown("Explorecontent") && Shown("Explorebottom");
    }
    bool MoiwarShown() const { return map->m_Moiwar->gameObject()->activeSelf(); }
    // Pairs of mission index and chapter index in child order, so comparing the result checks the
    // order of the list too. Every child has to carry a csMissionitem2, since the component is
    // used without a null check.
    std::vector<std::pair<int32_t, int32_t>> Missions() const {
        std::vector<std::pair<int32_t, int32_t>> out;
        eng::GameObject* list = map->m_tfMissionlist.get();
        for (int i = 0; i < list->childCount(); ++i) {
            const auto* item = list->GetChild(i)->GetComponent<csMissionitem2>();
            out.emplace_back(item->m_iMissionindex, item->m_iChapterindex);
        }
        return out;
    }
};

// Walks the last cleared mission over both opening levels, with one case just below and one
// exactly at each, so a level that opens one mission early or late fails.
TEST_F(csWorldmap2Test, TheTabsSwitchOnlyOnceTheirOpeningLevelIsReached) {
    EXPECT_TRUE(MissionTab()) << "the map opens on its missions";
    struct Case {
        int32_t last;
        bool explore, moiwar;
    };
    for (const Case c :
         {Case{0, false, false}, Case{kExploreOpen - 1, false, false}, Case{kExploreOpen, true, false},
          Case{kMoiwarOpen - 1, true, false}, Case{kMoiwarOpen, true, true}}) {
        SCOPED_TRACE(c.last);
        // Each case starts from the mission tab, because the open tab outlives hiding the window
        // and would carry over from the case before.
        map->OnClickecMissionmode();
        Last(c.last);
        // Nothing but hiding and showing the window lies between the new last mission and the lock
        // checks, so the locks have to be refreshed when the window is shown.
        map->gameObject()->SetActive(false);
        map->gameObject()->SetActive(true);
        EXPECT_EQ(map->m_btnExplore->FindChild("Lock")->activeSelf(), !c.explore);
        EXPECT_EQ(map->m_btnMoiwar->FindChild("Lock")->activeSelf(), !c.moiwar);

        // The press has to land in the locked cases too: the lock is a mark on the button, and it
        // is the handler that refuses to switch.
        ASSERT_TRUE(Press(map, "Missionbottom/Explore"));
        EXPECT_EQ(ExploreTab(), c.explore);
        EXPECT_EQ(MissionTab(), !c.explore);
        // The Moiwar button sits in Missionbottom, which is hidden on the exploration tab, so the
        // map goes back before pressing it.
        map->OnClickecMissionmode();
        ASSERT_TRUE(Press(map, "Missionbottom/Moiwar"));
        EXPECT_EQ(MoiwarShown(), c.moiwar);
        EXPECT_TRUE(MissionTab()) << "the panel lies over the mission tab";
    }

    // From either tab back to the missions; the moi-war panel goes with the switch.
    ASSERT_TRUE(Press(map, "Missionbottom/Explore"));
    // The last round left the moi-war panel open and nothing has closed it by hand, so finding it
    // hidden below shows that the tab switch did it.
    ASSERT_TRUE(Press(map, "Explorebottom/Mission"));
    EXPECT_TRUE(MissionTab());
    EXPECT_FALSE(MoiwarShown());
    map->OnClickedMoiwar();
    ASSERT_TRUE(Press(map, "Moiwar/Exit"));
    EXPECT_FALSE(MoiwarShown());
}

// The handlers are called directly rather than through their buttons, so the test covers their own
// check: with no services to ask, they leave the tab and the panel as they are.
TEST_F(csWorldmap2Test, WithoutTablesOrUserEverySwitchStaysLocked) {
    Store().m_Services = nullptr;
    map->OnClickedExplore();
    map->OnClickedMoiwar();
    EXPECT_TRUE(MissionTab());
    EXPECT_FALSE(MoiwarShown());
}

TEST_F(csWorldmap2Test, TheExplorationTabIsRememberedWhileTheWindowIsAway) {
    Last(kExploreOpen);
    map->OnClickedExplore();
    map->gameObject()->SetActive(false);
    map->gameObject()->SetActive(true);
    EXPECT_TRUE(ExploreTab());
}

// The chapters used here are 1 with missions 1 to 3 in mode 0 and 101 in mode 1, and 2 with
// missions 4 and 5 in mode 0.
TEST_F(csWorldmap2Test, SetCurrentChapterListsTheChaptersMissionsOfTheMode) {
    EXPECT_EQ(map->m_iCurrentchapter, 1) << "without a next chapter the first one is shown";
    EXPECT_EQ(Missions(), (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {2, 1}, {3, 1}}));

    map->SetCurrentChapter(2, 0, 0, true);
    stepper.Step();
    EXPECT_EQ(map->m_iCurrentchapter, 2);
    EXPECT_EQ(Label(map, "Missiontitle/Chaptername"), "Two");
    EXPECT_EQ(Missions(), (std::vector<std::pair<int32_t, int32_t>>{{4, 2}, {5, 2}}));

    map->SetCurrentChapter(1, 1, 0, true);
    stepper.Step();
    EXPECT_EQ(map->m_iCurrentmode, 1);
    EXPECT_EQ(Missions(), (std::vector<std::pair<int32_t, int32_t>>{{101, 1}}));

    // A chapter or mode the tables do not know leaves the map where it was.
    for (auto [chapter, mode] : {std::pair{9, 0}, std::pair{0, 0}, std::pair{2, 3}, std::pair{2, -1}}) {
        // Two unknown chapters, then two unknown modes of the known chapter 2. The latter must be
        // refused as a whole: if the chapter were stored before the mode was checked,
        // m_iCurrentchapter would read 2 here.
        map->SetCurrentChapter(chapter, mode, 0, true);
        stepper.Step();
        EXPECT_EQ(map->m_iCurrentchapter, 1) << chapter << " " << mode;
        EXPECT_EQ(map->m_iCurrentmode, 1);
        EXPECT_EQ(Missions(), (std::vector<std::pair<int32_t, int32_t>>{{101, 1}}));
    }
    // A mode the chapter has no list for shows an empty chapter.
    map->SetCurrentChapter(2, 2, 0, true);
    stepper.Step();
    // Mode 2 is accepted where mode 3 was refused above, so mission 101 of the previous chapter
    // has to leave the list even though nothing replaces it.
    EXPECT_TRUE(Missions().empty());
}

// The fixture's map has already settled on chapter 1, so a second one is placed after the next
// chapter is set, and stepped once before its chapter is read.
TEST_F(csWorldmap2Test, TheMapFirstShowsTheChapterOfTheNextMission) {
    um->m_iMylastchapter[0] = 2;
    eng::GameObject* obj =
        csUIView::PlaceUnder(eng::Resources::Load<eng::ObjectTemplate>(csWorldmap2::kTemplatePath), canvas);
    stepper.Step();
    EXPECT_EQ(obj->GetComponent<csWorldmap2>()->m_iCurrentchapter, 2);
}

// Slots count from 0 and explorations from 1: Slot(1) is exploration 2, the running one, while
// Slot(0) and Slot(2) are idle.
TEST_F(csWorldmap2Test, AnIdleSlotOpensItsSetUpARunningOneDoesNot) {
    Last(kExploreOpen);
    um->m_arrMyexplores = {ExploreRecord{2, {7, 8, 0}, 20261230100000, 0, 0, 0}};
    Store().m_hashExploretables[2]->MISSIONINDEX = 1002;
    Store().m_hashMissionCsvs[1002] = {uitest::Row({{"NAME", "Outpost 2"}})};
    map->OnClickedExplore();
    stepper.Step();
    ASSERT_EQ(map->m_tfExplorelist->childCount(), 3) << "a slot per exploration of the table";
    EXPECT_EQ(Slot(1)->m_strName->text(), "Outpost 2") << "named after its mission";
    EXPECT_EQ(Slot(0)->m_strName->text(), "1") << "its number without one";
    std::vector<int32_t> indexes;
    for (int i = 0; i < 3; ++i) indexes.push_back(Slot(i)->m_iExploreindex);
    EXPECT_EQ(indexes, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(Slot(1)->m_State, csExploretable::State::Running);

    EXPECT_FALSE(Press(Slot(1), "Getreward")) << "a running slot shows no set-up button";
    // Calls the handler past the hidden button, so the refusal has to come from the handler and
    // not just from the button being out of reach.
    Slot(1)->OnClickedGetReward();
    EXPECT_FALSE(map->m_Exploreinfo) << "a running exploration has no set-up";

    ASSERT_TRUE(Press(Slot(2), "Getreward"));
    csExploreinfo* info = map->m_Exploreinfo.get();
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->gameObject()->activeInHierarchy());
    EXPECT_EQ(info->m_iExploreindex, 3);
    // Exploration 3 lasts 10861 s: 3 hours are 10800 s, which leaves one minute and one second.
    EXPECT_EQ(Label(info, "Time"), "03:01:01");
    // The set-up is active in the hierarchy while the map is inactive, so it cannot be placed
    // below the map's own object.
    EXPECT_FALSE(map->gameObject()->activeSelf()) << "the set-up covers the map";

    ASSERT_TRUE(Press(info, "Exit"));
    EXPECT_TRUE(map->gameObject()->activeSelf());
    EXPECT_TRUE(ExploreTab()) << "and gives it back on its exploration tab";

    // The next slot reuses the one set-up screen.
    ASSERT_TRUE(Press(Slot(0), "Getreward"));
    // The pointer is the same and only the index moves from 3 to 1, so the screen must take all it
    // shows from the slot that opens it.
    EXPECT_EQ(map->m_Exploreinfo.get(), info);
    EXPECT_EQ(info->m_iExploreindex, 1);
}

// The row goes after the slots are built, so the slot still holds index 1 with nothing behind it.
// The set-up screen is made but stays hidden, and the map is not covered.
TEST_F(csWorldmap2Test, ASlotWhoseRowLeftTheTableOpensNothing) {
    Last(kExploreOpen);
    map->OnClickedExplore();
    stepper.Step();
    Store().m_hashExploretables.erase(1);
    ASSERT_TRUE(Press(Slot(0), "Getreward"));
    ASSERT_NE(map->m_Exploreinfo, nullptr);
    EXPECT_FALSE(map->m_Exploreinfo->gameObject()->activeSelf());
    EXPECT_TRUE(map->gameObject()->activeSelf());
}

TEST_F(csWorldmap2Test, ARunningSlotShowsTheTimeStillToRun) {
    // Exploration 2 runs 7261 s; the clock stands at 10:30:00 on the day.
    using S = csExploretable::State;
    struct Case {
        int64_t start;
        int32_t credited;
        const char* shown;
        S state;
    };
    // Time left is the 7261 s less the time since the start and the credited seconds, held between
    // zero and the full run. The first case gives 7261 - 1800 - 61 = 5400 s, or 01:30:00. A start
    // at 08:00 is 9000 s back and stops at zero. A start at 11:00 lies ahead and counts as no time
    // run. A start of 0 is no date, so just the credit comes off: 7200 s.
    for (const Case c :
         {Case{20261230100000, 61, "01:30:00", S::Running}, Case{20261230100000, 0, "01:31:01", S::Running},
          Case{20261230080000, 0, "00:00:00", S::Complete},
          Case{20261230100000, 5461, "00:00:00", S::Complete},
          Case{20261230110000, 0, "02:01:01", S::Running}, Case{0, 61, "02:00:00", S::Running}}) {
        SCOPED_TRACE(c.start);
        um->m_arrMyexplores = {ExploreRecord{2, {7, 0, 0}, c.start, 0, c.credited, 0}};
        Last(kExploreOpen);
        // From the second round on the exploration tab is already open, and clicking it again
        // still has to rebuild the slots from the new record.
        map->OnClickedExplore();
        stepper.Step();
        EXPECT_EQ(Label(Slot(1), "State"), c.shown);
        EXPECT_EQ(Slot(1)->m_State, c.state);
        EXPECT_EQ(Slot(1)->m_objRunning->activeSelf(), c.state == S::Running);
        EXPECT_EQ(Slot(1)->m_objComplete->activeSelf(), c.state == S::Complete);
        EXPECT_EQ(Label(Slot(0), "State"), "") << "an idle slot shows no time";
    }
}

// The run is 3600 s, begun at 09:30:00 with 600 s credited, so it ends at 10:20:00. At the first
// reading 1800 + 600 s are done and 1200 s are left; counting the extra 0.9 s would show 00:19:59.
TEST_F(csWorldmap2Test, ARunningSlotCountsDownEachFrameAndTurnsCompleteAtZero) {
    Store().m_hashExploretables[1]->TOTALTIME = 3600;
    eng::Clock::SetForTests(eng::DateTime::FromDigits(20261230100000)->AddTicks(9'000'000));  // 10:00:00.9
    um->m_arrMyexplores = {ExploreRecord{1, {7, 0, 0}, 20261230093000, 0, 600, 0}};
    OpenExploreTab();
    EXPECT_EQ(Label(Slot(0), "State"), "00:20:00") << "2400 s done: the fraction is dropped";
    eng::Clock::SetForTests(*eng::DateTime::FromDigits(20261230101959));
    // Just a frame passes here, with no click and no rebuild, so the slot has to read the clock by
    // itself.
    stepper.Step();
    EXPECT_EQ(Label(Slot(0), "State"), "00:00:01");
    EXPECT_EQ(Slot(0)->m_State, csExploretable::State::Running);
    eng::Clock::SetForTests(*eng::DateTime::FromDigits(20261230102000));
    stepper.Step();
    EXPECT_EQ(Label(Slot(0), "State"), "00:00:00");
    EXPECT_EQ(Slot(0)->m_State, csExploretable::State::Complete);
    EXPECT_TRUE(Slot(0)->m_objComplete->activeSelf());
    EXPECT_FALSE(Slot(0)->m_objRunning->activeSelf());
}

// The link passes the same opening level as the button. Once open, it switches to the exploration
// tab even for a running exploration, and opens the set-up for an idle one.
TEST_F(csWorldmap2Test, ALinkToAnExplorationOpensItsSetUpWhenItsSlotIsIdle) {
    um->m_arrMyexplores = {ExploreRecord{2, {7, 0, 0}, 20261230100000, 0, 0, 0}};
    map->ShowExploration(3);
    EXPECT_FALSE(ExploreTab()) << "not yet open to the player";
    EXPECT_FALSE(map->m_Exploreinfo);
    Last(kExploreOpen);
    map->ShowExploration(2);
    EXPECT_TRUE(ExploreTab());
    EXPECT_FALSE(map->m_Exploreinfo) << "a running exploration has no set-up";
    map->ShowExploration(3);
    ASSERT_NE(map->m_Exploreinfo, nullptr);
    EXPECT_EQ(map->m_Exploreinfo->m_iExploreindex, 3);
    EXPECT_TRUE(map->m_Exploreinfo->gameObject()->activeSelf());
}

// Hours do not roll over into days: 360000 s is 100 hours and takes three digits. A negative time
// is shown as zero.
TEST(csExploreinfoTime, FormatsHoursMinutesSeconds) {
    struct Case {
        int32_t seconds;
        const char* shown;
    };
    for (const Case c : {Case{0, "00:00:00"}, Case{59, "00:00:59"}, Case{3661, "01:01:01"},
                         Case{360000, "100:00:00"}, Case{-5, "00:00:00"}})
        EXPECT_EQ(csExploreinfo::FormatTime(c.seconds), c.shown) << c.seconds;
}

}  // namespace
