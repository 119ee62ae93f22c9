// The parts list: building, sorting and placing the grid, the new marks, the icon updates and
// the detail it opens.
#include "game/screens/parts/csPartslist.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/screens/parts/PartsTest.h"
#include "game/screens/parts/csPartsView.h"
#include "game/screens/parts/csPartsdroplist.h"
#include "game/ui/csPartsicon.h"

namespace {

using partstest::Part;

// Gives the tests a finished list and a way to read the grid back as plain part numbers.
class Partslist : public partstest::PartsTest {
protected:
    // Opens the list and lets its build and reveal finish.
    csPartslist* OpenBuilt() {
        csPartslist* list = Open<csPartslist>(csPartslist::kTemplatePath);
        // The reveal takes a frame for each slot, hence the high step limit. Without parts the
        // icon list stays empty and this wait would fail, so the test for an empty list opens the
        // screen itself.
        EXPECT_TRUE(StepUntil([&] { return !list->m_lstPartsicons.empty() && !list->m_bRevealing; }, 2000));
        return list;
    }
    // The numbers of the placed parts in grid order.
    static std::vector<int32_t> Placed(const csPartsGrid* list) {
        std::vector<int32_t> out;
        const eng::GameObject* box = list->GridContent()->gameObject();
        for (int r = 0; r < box->childCount(); ++r) {
            for (int s = 0; s < csPartsGrid::kPerRow; ++s) {
                const eng::GameObject* slot = box->GetChild(r)->GetChild(s);
                // Empty slots are left out, so the result has one entry for each placed part and
                // not one for each slot.
                if (slot && slot->childCount() > 0)
                    out.push_back(slot->GetChild(0)->GetComponent<csPartsicon>()->m_Mypartsdata.m_iUniqindex);
            }
        }
        return out;
    }
    // Replaces the owned parts with numbers from 100 upwards: a count of 3 gives 100, 101 and 102.
    void Own(int count) {
        um->m_arrMyparts.clear();
        for (int i = 0; i < count; ++i) um->m_arrMyparts.push_back(Part(100 + i));
    }
};

TEST_F(Partslist, PlacesAtMostAHundredAndCountsPlacedAgainstOwned) {
    // The cases sit around the limit of 100 icons. With 8 slots to a row, 13 rows give 104 slots,
    // enough for both 99 and 100. The notice appears at exactly 100 owned, before any part is left
    // out; at 137 the counter shows that 37 are not placed.
    struct Case {
        int owned;
        const char* counter;
        int rows;
        bool notice;
    } cases[] = {{99, "99/99", 13, false}, {100, "100/100", 13, true}, {137, "100/137", 13, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        Own(c.owned);
        csPartslist* list = OpenBuilt();
        EXPECT_EQ(Label(list, "Count"), c.counter);
        EXPECT_EQ(Placed(list).size(), std::min<size_t>(c.owned, 100));
        EXPECT_EQ(list->GridContent()->gameObject()->childCount(), c.rows);
        EXPECT_EQ(Shown(list, "Alim200"), c.notice);
        // Removed at once and not at the end of the frame, so the next case does not start beside
        // the old list.
        eng::DestroyImmediate(list->gameObject());
    }
}

TEST_F(Partslist, NoPartsBuildNothing) {
    csPartslist* list = Open<csPartslist>(csPartslist::kTemplatePath);
    // OnShow compares 0 parts with 0 icons and starts no build, so even after some frames there
    // are no rows and the counter was never written.
    stepper.Step(3);
    EXPECT_EQ(list->GridContent()->gameObject()->childCount(), 0);
    EXPECT_EQ(Label(list, "Count"), "");
}

TEST_F(Partslist, SortModesDirectionsAndTheElementalRotation) {
    // Number, tier and shape disagree on purpose, so each mode has an order of its own. By tier it
    // is 20 (1), 30 (2), 40 (3), 10 (5); by shape it is 10 (1), 30 (2), 20 (5), then 40, which has
    // none.
    um->m_arrMyparts = {Part(30, 2, 4002), Part(10, 5, 4001), Part(20, 1, 4005), Part(40, 3, 4009)};
    csPartslist* list = OpenBuilt();
    EXPECT_EQ(Placed(list), (std::vector<int32_t>{10, 20, 30, 40}));

    struct Step {
        const char* button;
        std::vector<int32_t> order;
    } steps[] = {
        {"Sorttier", {20, 30, 40, 10}},
        {"Sorttier", {10, 40, 30, 20}},       // pressed again: highest tier first
        {"Sortnumber", {10, 20, 30, 40}},     // its own flag was never flipped
        {"Sortelemental", {10, 30, 20, 40}},  // shapes 1, 2, 5; the shapeless part last
        {"Sortelemental", {30, 20, 10, 40}},  // order 2, 3, 4, 5, 1
        {"Sortlevel", {30, 20, 10, 40}},      // every pair equal: the order stays
    };
    // All presses act on one list, so each step starts from the flags and the order left by the
    // one before. The steps cannot be reordered without changing the expected results.
    for (const Step& s : steps) {
        ASSERT_TRUE(Press(list, s.button)) << s.button;
        EXPECT_EQ(Placed(list), s.order) << s.button;
    }
    // Two elemental presses rotate the order only once: the first sorts by 1 to 5, the second
    // moves 1 to the end, which puts shape 1 behind 2 and 5.
    EXPECT_EQ(list->m_arrShapeorder, (std::vector<int32_t>{2, 3, 4, 5, 1}));
    EXPECT_EQ(list->m_iSortmode, 1);
    EXPECT_TRUE(Shown(list, "Sortlevel/Selected"));
    EXPECT_FALSE(Shown(list, "Sortelemental/Selected"));
    // Tier arrows turned to descending, the shape icons rotated with the order.
    EXPECT_FLOAT_EQ(list->m_imgDisableSorticons[2]->transform()->localEulerAngles().z, 270.f);
    EXPECT_FLOAT_EQ(list->m_imgSelectedSorticons[2]->transform()->localEulerAngles().z, 270.f);
    EXPECT_EQ(list->m_tfDisableShapeParent->gameObject()->GetChild(0)->name(), "Shape2");
    EXPECT_EQ(list->m_tfSelectedShapeParent->gameObject()->GetChild(4)->name(), "Shape1");
}

TEST_F(Partslist, SortPressesDuringTheRevealAreIgnored) {
    // Enough parts for the reveal to last many frames, so the press surely lands inside it.
    Own(20);
    // Opened directly, as OpenBuilt would wait until the reveal is over.
    csPartslist* list = Open<csPartslist>(csPartslist::kTemplatePath);
    ASSERT_TRUE(StepUntil([&] { return list->m_bRevealing; }));
    ASSERT_TRUE(Press(list, "Sorttier"));
    // The ignored press must not even change the stored mode; the same press after the reveal
    // does.
    EXPECT_EQ(list->m_iSortmode, 0);
    ASSERT_TRUE(StepUntil([&] { return !list->m_bRevealing; }, 2000));
    ASSERT_TRUE(Press(list, "Sorttier"));
    EXPECT_EQ(list->m_iSortmode, 2);
}

TEST_F(Partslist, AFirstSeenPartGetsItsMarkAndOneLobbyRebuild) {
    um->m_arrMyparts = {Part(1), Part(2)};
    // The stored key marks part 1 as seen, leaving part 2 as the only new one.
    eng::PlayerPrefs::SetInt("PARTSINDEX1", 1);
    csPartslist* list = OpenBuilt();
    EXPECT_EQ(hub.lobbyDatas, 1);
    EXPECT_FALSE(list->FindPlacedIcon(1)->m_objIsnewicon->activeSelf());
    EXPECT_TRUE(list->FindPlacedIcon(2)->m_objIsnewicon->activeSelf());
    // Showing the mark also stores the part as seen.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("PARTSINDEX2"), 1);

    list->InitPartslist();
    // One step first, since the icon from the old grid could otherwise satisfy the wait below
    // before the rebuild has run.
    stepper.Step();
    ASSERT_TRUE(StepUntil([&] { return list->FindPlacedIcon(2) && !list->m_bRevealing; }, 2000));
    // The second build finds the key for part 2, so there is no mark and no further lobby rebuild.
    EXPECT_FALSE(list->FindPlacedIcon(2)->m_objIsnewicon->activeSelf());
    EXPECT_EQ(hub.lobbyDatas, 1);
}

TEST_F(Partslist, LockRedrawsItsIconALevelupOnlyStoresTheRecord) {
    um->m_arrMyparts = {Part(1), Part(2)};
    csPartslist* list = OpenBuilt();
    // The last argument locks the part. The record takes the lock, but the icon goes on showing
    // the old state because nothing redraws it.
    list->PartsLevelup(Part(1, 1, 4001, 1));
    EXPECT_EQ(list->FindPlacedIcon(1)->m_Mypartsdata.m_iLock, 1);
    EXPECT_FALSE(list->FindPlacedIcon(1)->m_objLock->activeSelf());
    list->LockParts(Part(2, 1, 4001, 1));
    EXPECT_TRUE(list->FindPlacedIcon(2)->m_objLock->activeSelf());
    list->LockParts(Part(77, 1, 4001, 1));  // not placed: nothing to find
}

TEST_F(Partslist, ATappedIconOpensTheDetailOverTheList) {
    um->m_arrMyparts = {Part(1), Part(2, 3)};
    csPartslist* list = OpenBuilt();
    ASSERT_TRUE(Press(list->FindPlacedIcon(2), ""));
    csPartsView* view = list->m_PartsView.get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_Partsdata.m_iUniqindex, 2);
    EXPECT_FALSE(list->gameObject()->activeSelf());
    EXPECT_FALSE(view->m_bFromTeamsetting);
    ASSERT_TRUE(Press(view, "Content/Exit"));
    // The closed detail is gone only after a step; from then on the list's reference to it reads
    // as empty.
    stepper.Step();
    EXPECT_TRUE(list->gameObject()->activeSelf());
    EXPECT_FALSE(list->m_PartsView);
}

TEST_F(Partslist, TheDismantleButtonShowsTheDismantleScreenInItsPlace) {
    um->m_arrMyparts = {Part(1)};
    csPartslist* list = OpenBuilt();
    ASSERT_TRUE(Press(list, "Dropparts"));
    // A copy of the reference, because the list is destroyed further down and its member can no
    // longer be read by then.
    const eng::Ref<csPartsdroplist> drop = list->m_Partsdroplist;
    ASSERT_TRUE(drop);
    EXPECT_TRUE(drop->gameObject()->activeInHierarchy());
    EXPECT_FALSE(list->gameObject()->activeSelf());
    ASSERT_TRUE(Press(drop.get(), "Exit"));
    EXPECT_TRUE(list->gameObject()->activeSelf());
    // Tells whether the list still exists without touching the raw pointer.
    const eng::Ref<csPartslist> ref(list);
    ASSERT_TRUE(Press(list, "Exit"));
    // The destruction asked for by Exit is carried out during this step.
    stepper.Step();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(drop);  // the dismantle screen goes with the list
}

}  // namespace
