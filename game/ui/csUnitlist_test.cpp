/*
 * Checks the slot layout of grid rows, the placement of icons by index, the refusal of unusable
 * arguments and the icon factories. The fixture builds a screen with loaded templates and an empty
 * container, and NewIcon supplies a parts icon whenever a test needs something to place. Error
 * output is captured in a vector, so a test can tell a reported failure from a silent one. Some
 * tests replace the container or clear a template, which affects just their own fixture.
 */
#include "game/ui/csUnitlist.h"

#include <gtest/gtest.h>

#include "engine/debug/Debug.h"
#include "game/ui/csOctagonlist.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "testkit/IconTest.h"

namespace {

class csUnitlistTest : public IconTest {
protected:
    void SetUp() override {
        IconTest::SetUp();
        eng::GameObject* screen = eng::GameObject::CreateUI("Operatorlist");
        list = screen->AddComponent<csUnitlist>();
        list->m_pfItemicon = {eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOperatoricon),
                              eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kSpaceshipicon),
                              eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kPartsicon),
                              eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kStrikericon)};
        list->m_pfUnitlistitem[0] = eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOctagonlist);
        container = eng::GameObject::CreateUI("Content", screen);
        // From here on log lines go into the vector, so errors from the setup above are not among
        // them.
        eng::Debug::SetCaptureForTests(&logged);
    }
    void TearDown() override {
        // The capture points into this fixture, so it is released before the fixture is destroyed.
        eng::Debug::SetCaptureForTests(nullptr);
        IconTest::TearDown();
    }
    csIcon* NewIcon() {
        ZGS_MYPART part;
        part.m_iUniqindex = 1;
        return list->CreatePartsIcon(part);
    }
    static eng::Vector2 SlotPos(csOctagonlist* row, int k) {
        return row->gameObject()->GetChild(k)->rectTransform()->anchoredPosition();
    }

    csUnitlist* list = nullptr;
    eng::GameObject* container = nullptr;
    std::vector<std::string> logged;
};

TEST_F(csUnitlistTest, RowLayoutPutsTheExtraSlotOnTheLowerLine) {
    struct Case {
        int count;
        std::vector<eng::Vector2> slots;
    };
    // The upper line takes half the count, rounded down, and the lower line takes the rest. For 3
    // that is one slot at y 50 and two at y -68; a single slot goes to the lower line. Neighbours
    // are 134 apart, and the lower line starts 68 further right.
    const Case cases[] = {
        {8, {{0, 50}, {134, 50}, {268, 50}, {402, 50}, {68, -68}, {202, -68}, {336, -68}, {470, -68}}},
        {3, {{0, 50}, {68, -68}, {202, -68}}},
        {1, {{68, -68}}},
        {0, {}},
    };
    for (const Case& c : cases) {
        eng::GameObject* rowObj = csOctagonlist::Build(nullptr);
        auto* row = rowObj->GetComponent<csOctagonlist>();
        row->InitOctagonlist(c.count);
        // Stops the test on a wrong count, before the loop below asks for slots that do not exist.
        ASSERT_EQ(rowObj->childCount(), static_cast<int>(c.slots.size())) << c.count;
        for (size_t k = 0; k < c.slots.size(); ++k) {
            EXPECT_EQ(SlotPos(row, static_cast<int>(k)), c.slots[k]) << c.count << " slot " << k;
            EXPECT_EQ(rowObj->GetChild(static_cast<int>(k))->transform()->localScale(),
                      (eng::Vector3{1.1f, 1.1f, 1.1f}));
        }
    }
    auto* row = csOctagonlist::Build(nullptr)->GetComponent<csOctagonlist>();
    EXPECT_EQ(row->GetOctagonSize(), (eng::Vector2{128.f, 128.f}));  // no slot yet: read from the template
}

TEST_F(csUnitlistTest, PlacementByIndexCreatesRowsOneAtATime) {
    struct Case {
        int index, perRow;
        int rows, row, slot;
    };
    // Rows are counted from an empty container, so index 20 with 8 per row needs rows 0, 1 and 2
    // although just the last one receives an icon. Index 3 with 2 per row lands in row 1, slot 1.
    const Case cases[] = {
        {0, 8, 1, 0, 0}, {7, 8, 1, 0, 7},   // the last lower slot
        {8, 8, 2, 1, 0}, {20, 8, 3, 2, 4},  // the first slot of row 2's lower line
        {3, 2, 2, 1, 1},
    };
    for (const Case& c : cases) {
        // A fresh container for each case, as rows left by the previous one would change the
        // expected count. Removing it immediately also keeps it from lingering until the next
        // step.
        eng::DestroyImmediate(container);
        container = eng::GameObject::CreateUI("Content", list->gameObject());
        csIcon* icon = NewIcon();
        csOctagonlist* row =
            list->PlaceIconInGrid(c.index, icon, container->transform(), 2, c.perRow, 1.3f, true);
        ASSERT_NE(row, nullptr) << c.index;
        EXPECT_EQ(container->childCount(), c.rows) << c.index;
        EXPECT_EQ(row->gameObject(), container->GetChild(c.row));
        EXPECT_EQ(icon->gameObject()->parent(), row->gameObject()->GetChild(c.slot)) << c.index;
        EXPECT_EQ(icon->gameObject()->rectTransform()->anchoredPosition(), (eng::Vector2{0.f, 0.f}));
        EXPECT_EQ(row->transform()->localScale(), (eng::Vector3{1.3f, 1.3f, 1.f}));
    }
    // A container that already has the row gets no new one.
    csOctagonlist* again = list->PlaceIconInGrid(1, NewIcon(), container->transform(), 2, 2, 1.3f, true);
    // Index 1 with 2 per row belongs to row 0, which the last case above already created along
    // with row 1.
    EXPECT_EQ(again->gameObject(), container->GetChild(0));
    EXPECT_EQ(container->childCount(), 2);
    csUnitlist::ScaleGridIcon(again->transform(), again);
    EXPECT_EQ(again->transform()->localScale(), (eng::Vector3{0.75f, 0.75f, 1.f}));
}

TEST_F(csUnitlistTest, ANonRowChildAtTheRowIndexFailsInsteadOfLoopingForEver) {
    eng::GameObject::CreateUI("Header", container);  // not a grid row
    // The header is child 0, so the container already seems to have row 0 and nothing is appended;
    // the lookup then finds no csOctagonlist.
    EXPECT_EQ(list->PlaceIconInGrid(0, NewIcon(), container->transform(), 0, 8, 1.f, true), nullptr);
    EXPECT_EQ(container->childCount(), 1);
    ASSERT_FALSE(logged.empty());
    EXPECT_NE(logged.back().find("[error]"), std::string::npos);
    // Past the header, rows are still appended normally.
    EXPECT_NE(list->PlaceIconInGrid(8, NewIcon(), container->transform(), 0, 8, 1.f, true), nullptr);
    // Index 8 with 8 per row asks for row 1. The header counts as child 0, so a single appended
    // row is enough.
    EXPECT_EQ(container->childCount(), 2);
}

TEST_F(csUnitlistTest, BadPlacementArgumentsAreRefused) {
    EXPECT_EQ(list->PlaceIconInGrid(0, NewIcon(), container->transform(), 0, 0, 1.f, true), nullptr);
    EXPECT_EQ(list->PlaceIconInGrid(-1, NewIcon(), container->transform(), 0, 8, 1.f, true), nullptr);
    EXPECT_EQ(list->PlaceIconInGrid(0, nullptr, container->transform(), 0, 8, 1.f, true), nullptr);
    // The arguments of the next call are valid, so it gets as far as appending a row and fails
    // there on the missing template.
    list->m_pfUnitlistitem[0] = nullptr;
    EXPECT_EQ(list->PlaceIconInGrid(0, NewIcon(), container->transform(), 0, 8, 1.f, true), nullptr);
    EXPECT_EQ(container->childCount(), 0);
}

TEST_F(csUnitlistTest, NewRowsWithoutKeptSlotsStartHidden) {
    // Index 2 with 4 per row is slot 2 of a new row. That slot is expected to stay hidden too:
    // placing an icon does not activate it.
    csOctagonlist* row = list->PlaceIconInGrid(2, NewIcon(), container->transform(), 3, 4, 1.f, false);
    ASSERT_NE(row, nullptr);
    for (int k = 0; k < 4; ++k) EXPECT_FALSE(row->gameObject()->GetChild(k)->activeSelf());
}

TEST_F(csUnitlistTest, ClearGridInTheSameFrameStillFindsTheOldRows) {
    csOctagonlist* first = list->PlaceIconInGrid(0, NewIcon(), container->transform(), 0, 8, 1.f, true);
    csUnitlist::ClearGrid(container->transform());
    // The cleared row is still a child in this frame, so the second icon joins it and no new row
    // is made.
    csOctagonlist* again = list->PlaceIconInGrid(1, NewIcon(), container->transform(), 0, 8, 1.f, true);
    EXPECT_EQ(again, first);
    // The step ends the frame and carries out the pending destruction, taking both icons' row with
    // it.
    stepper.Step();
    EXPECT_EQ(container->childCount(), 0);
    EXPECT_NE(list->PlaceIconInGrid(1, NewIcon(), container->transform(), 0, 8, 1.f, true), nullptr);
    EXPECT_EQ(container->childCount(), 1);
}

TEST_F(csUnitlistTest, FactoriesParentTheIconsToTheScreen) {
    auto row = std::make_shared<jsOperatordata>();
    row->UNIQINDEX = 5;
    db->m_hashOperators.emplace(5, row);
    ZGS_MYOPERATOR rec;
    // The record's own index, 40, differs from its operator index, 5, so the row found below
    // proves that the lookup uses the operator index.
    rec.m_iUniqindex = 40;
    rec.m_iOperatorindex = 5;
    csOperatoricon* op = list->CreateOperatorIcon(rec);
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->m_objParent.get(), list->gameObject());
    // Compares pointers: the icon has to refer to the very row stored in the table, not to an
    // equal one.
    EXPECT_EQ(op->m_lpOperatordata, row);
    csOperatoricon* table = list->CreateOperatorTableIcon(row);
    EXPECT_EQ(table->m_Myoperatordata.m_iOperatorindex, 1000000);
    // Without its template the striker factory has to return null instead of using a missing icon.
    list->m_pfItemicon[3] = nullptr;
    EXPECT_EQ(list->CreateStrikerIcon(ZGS_MYSTRIKER{}, nullptr, 1), nullptr);
}

}  // namespace
