/*
 * Checks the row and grid groups against positions worked out by hand. One test sizes a row with a
 * fitter and then arranges it by direct calls; the other runs a whole rebuild on a grid. Child
 * positions are compared as distances from the parent's edges, so the expected numbers do not
 * depend on pivots.
 */
#include "engine/ui/LayoutGroup.h"

#include <gtest/gtest.h>

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutUtility.h"
#include "testkit/EngineUiTest.h"

namespace {

using eng::ContentSizeFitter;
using eng::GameObject;
using eng::GridLayoutGroup;
using eng::HorizontalLayoutGroup;
using eng::Vector2;

class LayoutTest : public eng::testing::UiTest {};

TEST_F(LayoutTest, FitterSizesARowToItsCells) {
    GameObject* row = MakeRect("Itemlist", MakeCanvas(), {0.f, 0.f}, {300.f, 100.f});
    auto* h = row->AddComponent<HorizontalLayoutGroup>();
    h->spacing = 10.f;
    h->padding.left = 5;
    h->padding.right = 5;
    h->childForceExpandWidth = false;
    for (int i = 0; i < 6; ++i) MakeRect("Cell", row, {0.f, 0.f}, {100.f, 100.f});
    GameObject* hidden = MakeRect("Hidden", row, {0.f, 0.f}, {100.f, 100.f});
    hidden->SetActive(false);  // inactive children take no place
    auto* f = row->AddComponent<ContentSizeFitter>();
    // Settings only: nothing moves until a pass runs.
    f->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    EXPECT_FLOAT_EQ(row->rectTransform()->rect().width, 300.f);
    f->SetLayoutHorizontal();
    // Six cells, five gaps and 5 + 5 of padding make 660; the hidden seventh child would add
    // another 110.
    EXPECT_FLOAT_EQ(row->rectTransform()->rect().width, 6 * 100.f + 5 * 10.f + 10.f);
    // Runs after the fitter, so the cells are placed in the row's final width.
    h->SetLayoutHorizontal();
    // Cells from the left edge: 5, 115, 225, ...
    const float left = row->rectTransform()->rect().x;
    for (int i = 0; i < 6; ++i) {
        const eng::RectTransform* c = row->GetChild(i)->rectTransform();
        // localPosition is the child's pivot, and adding rect().x gives its left edge. Each step
        // is a cell plus a gap, 100 + 10.
        EXPECT_FLOAT_EQ(c->localPosition().x + c->rect().x - left, 5.f + i * 110.f) << i;
    }
}

TEST_F(LayoutTest, GridPlacesCellsRowByRow) {
    GameObject* grid = MakeRect("Grid", MakeCanvas(), {0.f, 0.f}, {330.f, 500.f});
    auto* g = grid->AddComponent<GridLayoutGroup>();
    g->cellSize = {100.f, 80.f};
    g->spacing = {10.f, 20.f};
    // The 1 by 1 size is there to be replaced: the grid must give each icon the cell size.
    for (int i = 0; i < 7; ++i) MakeRect("Icon", grid, {0.f, 0.f}, {1.f, 1.f});
    int cols = 0, rows = 0;
    g->CellCounts(7, cols, rows);
    EXPECT_EQ(cols, 3);  // (330 + 10) / 110
    EXPECT_EQ(rows, 3);
    eng::LayoutUtility::ForceRebuildLayoutImmediate(grid->rectTransform());
    const eng::Rect gr = grid->rectTransform()->rect();
    struct Case {
        int index;
        float x, y;  // cell top-left from the grid's top-left, y downwards
    };
    // Index 3 opens the second row, one cell and one gap down: 80 + 20 = 100. Index 6 opens the
    // third at 200.
    const Case cases[] = {{0, 0.f, 0.f}, {2, 220.f, 0.f}, {3, 0.f, 100.f}, {6, 0.f, 200.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        const eng::RectTransform* rt = grid->GetChild(c.index)->rectTransform();
        const eng::Rect r = rt->rect();
        EXPECT_EQ(r.size(), Vector2(100.f, 80.f));
        EXPECT_FLOAT_EQ(rt->localPosition().x + r.x - gr.x, c.x);
        // y grows upwards, so the child's top edge is subtracted from the grid's to get a distance
        // downwards.
        EXPECT_FLOAT_EQ((gr.y + gr.height) - (rt->localPosition().y + r.y + r.height), c.y);
    }
    g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    g->constraintCount = 0;  // counts as 1
    g->CellCounts(7, cols, rows);
    EXPECT_EQ(cols, 1);
    EXPECT_EQ(rows, 7);
}

}  // namespace
