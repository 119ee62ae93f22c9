/*
 * Drives the striker roster through its hub, frame by frame, and checks which icons end up in the
 * grid, in what order, and what the hub is told. The fixture keeps the hub and its list; tests
 * that need strikers own them before they open the roster. Opening takes two frames up to the
 * build, then a reveal that runs over many frames, and sort presses count only once that reveal
 * has ended. Order checks compare the unique indices of the placed icons, read in grid order.
 */
#include "game/screens/striker/csStrikerlist.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/striker/StrikerScreenTest.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerRankupview.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/ui/csStrikericon.h"

namespace {

using striketest::Striker;

class csStrikerlistTest : public striketest::StrikerScreenTest {
protected:
    void SetUp() override {
        StrikerScreenTest::SetUp();
        manage = Make<csBattleManage>(strikerpaths::kHub);
        // The list is the hub's own, so presses on the hub and reads from the list act on the same
        // object.
        list = manage->m_Strikerlist.get();
    }
    // Opens the roster and runs frames until its reveal is done.
    void Open() {
        manage->OnClickedStrikerlist();
        // The reveal flag starts out false, so these frames must run before the wait; without them
        // it would end at once on a list not yet built. A failed assertion here ends only this
        // helper, not the calling test.
        stepper.Step(2);
        ASSERT_TRUE(StepUntil([&] { return !list->m_bRevealing; }));
    }
    std::vector<int32_t> Order() const {
        std::vector<int32_t> out;
        for (const csStrikericon* icon : list->GridIcons()) out.push_back(icon->m_Mystrikerdata.m_iUniqindex);
        return out;
    }
    csBattleManage* manage = nullptr;
    csStrikerlist* list = nullptr;
};

TEST_F(csStrikerlistTest, AnEmptyRosterRevealsItsStartRowsOneSlotAFrame) {
    manage->OnClickedStrikerlist();
    EXPECT_EQ(hub->Count("CloseWindow 2"), 1);
    stepper.Step(2);  // the rows go, then the build
    ASSERT_TRUE(list->m_bRevealing);
    eng::GameObject* content = list->Content();
    ASSERT_EQ(content->childCount(), 4);
    int frames = 1;  // the reveal showed its first slot in the frame it started
    // The limit of 100 makes a reveal that never ends fail the count below instead of hanging the
    // test.
    while (list->m_bRevealing && frames < 100) {
        stepper.Step();
        ++frames;
    }
    // Four start rows of eight slots give 32, with the starting frame counted as the first.
    EXPECT_EQ(frames, 32);
    EXPECT_EQ(Text(list->m_strStrikercount), "0/0");
    EXPECT_FALSE(list->m_objAlim200->activeSelf());
    // Slot 7 is the last of its row, so the check reaches the end of all four rows.
    for (int r = 0; r < 4; ++r) EXPECT_TRUE(content->GetChild(r)->GetChild(7)->activeSelf());
}

TEST_F(csStrikerlistTest, AtMostAHundredArePlacedAndTheNoticeShows) {
    // Kinds repeat through 1 to 3 and levels through 1 to 7; only the unique index tells all 153
    // apart.
    for (int32_t i = 1; i <= 153; ++i) Own(Striker(i, 1 + i % 3, u"C", 1 + i % 7));
    Open();
    EXPECT_EQ(list->GridIcons().size(), 100u);
    EXPECT_EQ(list->m_lstStrikericons.size(), 153u);
    EXPECT_EQ(Text(list->m_strStrikercount), "100/153");
    EXPECT_TRUE(list->m_objAlim200->activeSelf());
    // Number order ascending: numbers 1 to 100 are the placed ones.
    EXPECT_EQ(Order().front(), 1);
    EXPECT_EQ(Order().back(), 100);
    // Descending re-selects which hundred: 153 down to 54.
    list->OnClickedSortnumnber();
    EXPECT_EQ(Order().front(), 153);
    // The direction is applied before the hundred are chosen: 153 - 100 + 1 = 54, so 101 to 153
    // come in and 1 to 53 drop out.
    EXPECT_EQ(Order().back(), 54);
}

TEST_F(csStrikerlistTest, SortsAndDirections) {
    Own(Striker(11, 1, u"B", 5));   // 3 stars, element 2
    Own(Striker(12, 2, u"A+", 9));  // 5 stars, element 5
    Own(Striker(13, 3, u"SS", 1));  // 1 star, element 1
    Own(Striker(14, 4, u"C+", 3));  // 4 stars, element 3
    Open();
    const auto level = [](csStrikerlist* l) { l->OnClickedSortlevel(); };
    // Only the first letter counts, so A+, B, C+, SS is the ascending order and SS comes last.
    const auto tier = [](csStrikerlist* l) { l->OnClickedSorttier(); };
    const auto star = [](csStrikerlist* l) { l->OnClickedSortstar(); };
    // A second press here does not reverse the order but moves the first element to the end:
    // elements 2, 3, 5, 1 give 11, 14, 12, 13.
    const auto elemental = [](csStrikerlist* l) { l->OnClickedSortelemental(); };
    struct Step {
        const char* name;
        std::function<void(csStrikerlist*)> press;
        std::vector<int32_t> order;
    } steps[] = {
        {"level ascending", level, {13, 14, 11, 12}},
        {"level descending", level, {12, 11, 14, 13}},
        {"tier by first letter", tier, {12, 11, 14, 13}},
        {"star ascending", star, {13, 11, 14, 12}},
        {"elemental 1..5", elemental, {13, 11, 14, 12}},
        {"elemental turned to 2..5,1", elemental, {11, 14, 12, 13}},
    };
    // All steps press buttons on one list, so a step's result depends on the presses before it and
    // their order matters.
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.press(list);
        EXPECT_EQ(Order(), s.order);
    }
    // Each sort keeps its own direction: level was pressed twice and its arrow stays at 270 after
    // other sorts took over, while tier was pressed once and stays at 0.
    EXPECT_EQ(list->m_imgSelectedSorticons[1]->transform()->localEulerAngles().z, 270.f);
    EXPECT_EQ(list->m_imgSelectedSorticons[2]->transform()->localEulerAngles().z, 0.f);
    EXPECT_EQ(list->m_arrElementorder, (std::vector<int32_t>{2, 3, 4, 5, 1}));
    EXPECT_EQ(list->m_tfSelectedShapeParent->GetChild(0)->name(), "Element2");
    EXPECT_TRUE(list->m_btnSorts[3]->FindChild("Selected")->activeSelf());
    EXPECT_FALSE(list->m_btnSorts[1]->FindChild("Selected")->activeSelf());
}

TEST_F(csStrikerlistTest, SortButtonsWaitForTheReveal) {
    Own(Striker(11, 1, u"B", 5));
    manage->OnClickedStrikerlist();
    // Three frames are enough for the build and too few for the reveal, which needs a frame for
    // each slot.
    stepper.Step(3);
    ASSERT_TRUE(list->m_bRevealing);
    // Number is the current sort, so this press would flip its direction, and the next would
    // change the mode. The two checks below show that neither got through.
    list->OnClickedSortnumnber();
    list->OnClickedSortlevel();
    EXPECT_EQ(list->m_iSortmode, 0);
    EXPECT_FALSE(list->m_bSortDescending[0]);
}

TEST_F(csStrikerlistTest, NewMarksShowOncePerDevice) {
    // The key ends in the unique index, so striker 12 counts as already seen on this device and
    // only 11 is new.
    eng::PlayerPrefs::SetInt("STRIKERINDEX12", 1);
    Own(Striker(11, 1, u"B", 5));
    Own(Striker(12, 1, u"B", 5));
    Open();
    const auto icons = list->GridIcons();
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_TRUE(icons[0]->m_imgIsnewicon->gameObject()->activeSelf());
    EXPECT_FALSE(icons[1]->m_imgIsnewicon->gameObject()->activeSelf());
    EXPECT_EQ(hub->Count("SetLobbyData"), 1);
    list->OnClickedSortlevel();  // every mark stored: no rebuild of the lobby
    EXPECT_EQ(hub->Count("SetLobbyData"), 1);
}

TEST_F(csStrikerlistTest, ATapOpensTheDetailAndTheExitEndsTheRoster) {
    Own(Striker(11, 1, u"B", 5));
    Open();
    csStrikericon* icon = list->GridIcons().front();
    // A tap on an icon whose record has unique index 0 must open nothing. The index is put back
    // before the second tap, which has to bring up striker 11.
    ZGS_MYSTRIKER none = icon->m_Mystrikerdata;
    none.m_iUniqindex = 0;
    icon->m_Mystrikerdata = none;
    list->OnClickedIcon(icon->gameObject());
    EXPECT_FALSE(manage->m_StrikerSetting->gameObject()->activeSelf());
    icon->m_Mystrikerdata.m_iUniqindex = 11;
    icon->OnClickedIcon();
    csStrikerSetting* detail = manage->m_StrikerSetting.get();
    EXPECT_TRUE(detail->gameObject()->activeSelf());
    EXPECT_FALSE(list->gameObject()->activeSelf());  // hidden behind the detail screen
    EXPECT_EQ(detail->m_Mystriker.m_iUniqindex, 11);
    detail->OnClickedExit();
    EXPECT_TRUE(list->gameObject()->activeSelf());
    list->OnClickExit();
    EXPECT_FALSE(list->m_bOpened);
    EXPECT_EQ(hub->Count("ReshowWindow 2"), 1);
    // Shown again without the hub: no rebuild.
    list->gameObject()->SetActive(true);
    // Opening needs two frames up to the build, so three would show one if it had started.
    stepper.Step(3);
    EXPECT_TRUE(list->GridIcons().empty());
}

}  // namespace

namespace {

// The back key walks back from the rank-up screen to the roster, which shows its strikers again.
TEST_F(csStrikerlistTest, TheBackKeyFromTheRankupBringsBackAFullRoster) {
    Own(Striker(11, 1, u"B", 5));
    Own(Striker(12, 1, u"C", 3));
    Open();
    // The hub must stay reachable while its own object is inactive: the tap below still has to
    // open the detail.
    manage->gameObject()->SetActive(false);  // the lobby closes the hub's window
    list->GridIcons().front()->OnClickedIcon();
    csStrikerSetting* detail = manage->m_StrikerSetting.get();
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    detail->OnClickedRankup();
    ASSERT_TRUE(detail->m_StrikerrankupView->gameObject()->activeSelf());
    EXPECT_FALSE(list->gameObject()->activeSelf());  // behind the detail, which is behind the rank-up
    // Holds the key until the given screen hides or 30 frames pass. The result is taken before the
    // key is let go, and two more frames let the screen underneath come back. One call must close
    // one screen only, which the check after the first call confirms.
    const auto back = [&](eng::GameObject* leaving) {
        stepper.Step(70);  // the back key's second since its last use
        HoldBack(true);
        const bool left = StepUntil([&] { return !leaving->activeSelf(); }, 30);
        HoldBack(false);
        stepper.Step(2);
        return left;
    };
    ASSERT_TRUE(back(detail->m_StrikerrankupView->gameObject()));
    ASSERT_TRUE(detail->gameObject()->activeSelf());
    ASSERT_TRUE(back(detail->gameObject()));
    ASSERT_TRUE(list->gameObject()->activeSelf());
    // Icons are counted only when no reveal is running; both strikers must be in the grid again
    // after the roster was hidden.
    ASSERT_TRUE(StepUntil([&] { return !list->m_bRevealing; }));
    EXPECT_EQ(list->GridIcons().size(), 2u);
}

}  // namespace
