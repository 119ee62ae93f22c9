/*
 * Checks scrolling by value, by moving the content and by dragging, against one fixture. The view
 * is 400 by 300 and the content 1000 by 900, so 600 units are hidden on both axes and the expected
 * positions follow from that. Each reported change lands in a shared list, which lets a test check
 * how many events ran and what they carried.
 */
#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/EngineUiTest.h"

namespace {

using eng::GameObject;
using eng::ScrollRect;
using eng::Vector2;

class ScrollRectTest : public eng::testing::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* view = MakeRect("Scroll View", MakeCanvas(), {0.f, 0.f}, {400.f, 300.f});
        scroll = view->AddComponent<ScrollRect>();
        GameObject* content = GameObject::CreateUI("Content", view);
        auto* rt = content->rectTransform();
        // Pinned at the top-left of the view.
        rt->SetAnchorMin({0.f, 1.f});
        // Anchors and pivot share the top-left corner, so an anchored position of (0, 0) means
        // horizontal 0 and vertical 1.
        rt->SetAnchorMax({0.f, 1.f});
        rt->SetPivot({0.f, 1.f});
        rt->SetSizeDelta({1000.f, 900.f});
        rt->SetAnchoredPosition({0.f, 0.f});
        scroll->SetContent(rt);
        scroll->onValueChanged.AddListener([this](Vector2 p) { seen.push_back(p); });
    }
    ScrollRect* scroll = nullptr;
    std::vector<Vector2> seen;
};

TEST_F(ScrollRectTest, NormalizedPositionMovesTheContent) {
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
    scroll->SetVerticalNormalizedPosition(0.f);  // bottom: content moved up by 600
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 600.f);
    scroll->SetHorizontalNormalizedPosition(0.5f);  // half of the hidden 600
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().x, -300.f);
    // 3 clamps to 1, which still differs from 0.5, so this makes the third event.
    scroll->SetHorizontalNormalizedPosition(3.f);  // clamped
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 1.f);
    ASSERT_EQ(seen.size(), 3u);
    // An event carries both axes: y is 0 because the vertical position was set first.
    EXPECT_EQ(seen[1], Vector2(0.5f, 0.f));
}

TEST_F(ScrollRectTest, ContentMovedByCodeReadsBack) {
    scroll->content()->SetAnchoredPosition({-150.f, 300.f});
    EXPECT_FLOAT_EQ(scroll->horizontalNormalizedPosition(), 0.25f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.5f);
}

TEST_F(ScrollRectTest, ContentThatFitsKeepsTheValueSet) {
    // 100 minus 300 leaves a negative hidden height, so the value is kept in the component and the
    // content stays put.
    scroll->content()->SetSizeDelta({100.f, 100.f});
    scroll->SetVerticalNormalizedPosition(0.3f);
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 0.3f);
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 0.f);
}

TEST_F(ScrollRectTest, DragMovesContentWithinRange) {
    eng::PointerEventData e;
    scroll->OnBeginDrag(e);
    // x is limited to -600, the hidden width, while 50 lies within 0 to 600 and passes unchanged.
    e.delta = {-5000.f, 50.f};
    scroll->OnDrag(e);
    scroll->OnEndDrag(e);
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().x, -600.f);
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 50.f);
    scroll->SetVertical(false);
    scroll->OnBeginDrag(e);
    // The same delta is applied again, but with vertical off y stays at 50.
    scroll->OnDrag(e);
    EXPECT_FLOAT_EQ(scroll->content()->anchoredPosition().y, 50.f);
}

}  // namespace
