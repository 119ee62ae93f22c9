// The mission screen's layout fit: the bottom band takes what a taller screen adds.
#include "game/screens/mission/csStartMissionInfo.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"
#include "testkit/EngineTest.h"

namespace {

class StartMissionInfo : public testkit::EngineTest {};

TEST_F(StartMissionInfo, BandContentAndTitleFollowTheAspectRatio) {
    eng::Screen::SetResolution(1080, 2340);  // h = (1920 * 2340 / 1080 - 700) / 2 = 1730
    eng::GameObject* root = eng::GameObject::CreateUI("Info");
    // Inactive while the parts are assigned: Start returns without any layout if it runs with one
    // of them still null.
    root->SetActive(false);
    auto* info = root->AddComponent<csStartMissionInfo>();
    eng::GameObject* title = eng::GameObject::CreateUI("Title", root);
    eng::GameObject* content = eng::GameObject::CreateUI("Content", root);
    eng::GameObject* bottom = eng::GameObject::CreateUI("Bottom", root);
    // With a centred pivot the upper-right corner is at x 40 + 1000 / 2 = 540 and y 3000 + 200 / 2
    // = 3100.
    title->rectTransform()->SetSizeDelta({1000.f, 200.f});
    title->rectTransform()->SetAnchoredPosition({40.f, 3000.f});
    content->rectTransform()->SetAnchoredPosition({15.f, 0.f});
    info->m_objTitle = title;
    info->m_objContent = content;
    info->m_objBottom = bottom;
    root->SetActive(true);
    stepper.Step();
    // The band keeps the title's width from before the fit, although the title ends up 0 wide.
    EXPECT_EQ(bottom->rectTransform()->sizeDelta(), (eng::Vector2{1000.f, 1730.f}));
    EXPECT_EQ(bottom->rectTransform()->anchoredPosition(), (eng::Vector2{40.f, 865.f}));
    // 350 above the band's top: 1730 + 350.
    EXPECT_EQ(content->rectTransform()->anchoredPosition(), (eng::Vector2{15.f, 2080.f}));
    // Upper-right corner (540, 3100) kept; lower-left now (540, 2430).
    EXPECT_EQ(title->rectTransform()->sizeDelta(), (eng::Vector2{0.f, 670.f}));
    // Half of the new height above the lower edge: 2430 + 670 / 2 = 2765.
    EXPECT_EQ(title->rectTransform()->anchoredPosition(), (eng::Vector2{540.f, 2765.f}));
    eng::Screen::Reset();
}

}  // namespace
