/*
 * Builds the shared pieces under a null parent and checks the names, child order, active states
 * and button bindings that screens rely on when they look children up. Buttons are pressed for
 * real where a handler can count the calls; elsewhere the number of listeners is checked.
 */
#include "game/ui/csTemplateParts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "testkit/EngineTest.h"

namespace {

// ItemCell asks of its cell type only that it is a component with OnTap and OnMinus, so this
// counter is enough to show which handler a button reaches.
class csCountingCell : public eng::Component {
public:
    int taps = 0, minuses = 0;
    void OnTap() { ++taps; }
    void OnMinus() { ++minuses; }
};

class csTemplatePartsTest : public testkit::EngineTest {};

TEST_F(csTemplatePartsTest, ItemCellsAnswerTheirTapAndMinusAndRowsStartWithTheirImagesHidden) {
    eng::GameObject* row = templateparts::ItemRow<csCountingCell>(nullptr, "Row", 3);
    ASSERT_EQ(row->childCount(), 3);
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* cell = row->GetChild(i);
        EXPECT_EQ(cell->name(), "Cell" + std::to_string(i));
        // Taken by index on purpose: "Item" has to be the cell's first child.
        eng::GameObject* icon = cell->GetChild(0);
        EXPECT_EQ(icon->name(), "Item");
        EXPECT_FALSE(icon->activeSelf());
        EXPECT_NE(icon->GetComponent<eng::Image>(), nullptr);
        EXPECT_NE(icon->FindChild("Count/Text")->GetComponent<eng::Text>(), nullptr);
        EXPECT_FALSE(icon->FindChild("Select")->activeSelf());
    }
    // The middle cell is used, so the handlers must be bound to that cell's own component.
    auto* item = row->GetChild(1)->GetComponent<csCountingCell>();
    row->GetChild(1)->GetComponent<eng::Button>()->Click();
    row->GetChild(1)->FindChild("Item")->SetActive(true);  // shown once it holds an item
    row->GetChild(1)->FindChild("Item/Minus")->GetComponent<eng::Button>()->Click();
    // One press each and one count each: a press on "Minus" must not also count as a tap.
    EXPECT_EQ(item->taps, 1);
    EXPECT_EQ(item->minuses, 1);

    csTreeBuilder chips = csTreeBuilder::Root(nullptr, "Chips");
    // With the last argument true the image is visible from the start, unlike in a row.
    templateparts::ItemCell<csCountingCell>(chips, "Chip0", true);
    EXPECT_TRUE(chips->FindChild("Chip0/Item")->activeSelf());
}

TEST_F(csTemplatePartsTest, InventoryRowsListTheirCellsInOrderAndFillEachWithItsIndex) {
    std::vector<int32_t> filled;
    // The callback notes its index and adds a child, which proves both the order of the calls and
    // that each cell passed in is the one being built.
    eng::GameObject* root = templateparts::InventoryRow(
        nullptr, "Row", 4, &csInventoryitems::OnClickedItemicon, [&](const csTreeBuilder& cell, int32_t i) {
            filled.push_back(i);
            cell.Node("Mark");
        });
    auto* row = root->GetComponent<csInventoryitems>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(filled, (std::vector<int32_t>{0, 1, 2, 3}));
    ASSERT_EQ(row->m_objItems.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        eng::GameObject* cell = row->m_objItems[static_cast<size_t>(i)].get();
        // The list and the child order must agree, since a cell may be found either way.
        EXPECT_EQ(cell, root->GetChild(i));
        EXPECT_NE(cell->GetComponent<csItem>(), nullptr);
        // Exactly one listener, so a tap is handled once and not twice.
        EXPECT_EQ(cell->GetComponent<eng::Button>()->onClick.listenerCount(), 1u);
        EXPECT_NE(cell->FindChild("Mark"), nullptr);
    }
}

TEST_F(csTemplatePartsTest, FilterMarksNameEachMarkUnderBothParents) {
    csTreeBuilder b = csTreeBuilder::Root(nullptr, "List");
    const auto marks =
        templateparts::FilterMarks(b, "SelectedElementals", "DisableElementals", "Elemental", 0, 2);
    // Both parents need the same marks in the same order, so that one index finds a filter's mark
    // under either.
    for (eng::GameObject* parent : {marks.selected, marks.disabled}) {
        ASSERT_EQ(parent->childCount(), 3);
        for (int i = 0; i < 3; ++i) EXPECT_EQ(parent->GetChild(i)->name(), "Elemental" + std::to_string(i));
    }
    EXPECT_EQ(marks.selected->name(), "SelectedElementals");
    EXPECT_EQ(marks.disabled->name(), "DisableElementals");
}

}  // namespace
