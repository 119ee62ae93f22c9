/*
 * Drives the striker panel through InitStrikerInfo and reads back its texts, sliders and sprites.
 * Most cases use the panel inside the real setting prefab, and the last one builds a bare panel by
 * hand to see what happens when parts are missing. Sprites a test asks about by name are
 * registered with AddSprite before the panel is filled.
 */
#include "game/screens/striker/csStrikerInfo.h"

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/screens/striker/StrikerScreenTest.h"

namespace {

using striketest::Striker;

class csStrikerInfoTest : public striketest::StrikerScreenTest {
protected:
    // The base fixture must be set up before the prefab is made. `info` belongs to the view's
    // object tree and is not owned here.
    void SetUp() override {
        StrikerScreenTest::SetUp();
        auto* view = Make<csUIView>("Prefabs/UI/StrikerSetting");
        view->gameObject()->SetActive(true);
        info = view->gameObject()->FindChild("Strikerinfo")->GetComponent<csStrikerInfo>();
    }
    csStrikerInfo* info = nullptr;
};

// The level bounds rise by 100 from 0 at level 1, so level 99 starts at 9800 and level 100 at
// 9900. That is why 9850 at level 100 reads as 50 of 100.
TEST_F(csStrikerInfoTest, ExpBarRunsBetweenLevelsAndEndsInMax) {
    const auto& kind = *Store().m_hashStrikers.at(1);
    struct Case {
        const char* name;
        int32_t level;
        int64_t exp;
        const char* cur;
        const char* next;
        const char* text;
        float value;
    } cases[] = {
        {"level 1 at 0", 1, 0, "1", "2", "0 / 100", 0.f},
        {"half way", 1, 50, "1", "2", "50 / 100", 0.5f},
        {"exp at the bar's end", 1, 100, "1", "2", "MAX", 1.f},
        {"top level", 100, 9900, "99", "100", "MAX", 1.f},
        {"top level below its row", 100, 9850, "99", "100", "50 / 100", 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float value = info->InitStrikerInfo(Striker(901, 1, u"C+", c.level, c.exp), kind, false);
        EXPECT_EQ(Text(info->m_strCurlevel), c.cur);
        EXPECT_EQ(Text(info->m_strNextlevel), c.next);
        EXPECT_EQ(Text(info->m_strExp), c.text);
        EXPECT_FLOAT_EQ(value, c.value);
        EXPECT_FLOAT_EQ(info->m_sldExp->value(), c.value);
    }
    AddSprite("Images/UI/Operator/text-C+");
    // The lower-case grade must still find the upper-case sprite name.
    info->InitStrikerInfo(Striker(901, 1, u"c+", 1), kind, false);
    EXPECT_EQ(SpriteName(info->m_imgRank.get()), "Images/UI/Operator/text-C+");
    // The width is 0.4 of the sprite's native 40.
    EXPECT_FLOAT_EQ(info->m_imgRank->gameObject()->rectTransform()->sizeDelta().x, 16.f);
}

// 29 and 30 lie on the two sides of a band's start, so one step of mental value changes the bonus
// from 0 to 10 percent.
TEST_F(csStrikerInfoTest, MentalGaugeShowsItsBandAndBonus) {
    const auto& kind = *Store().m_hashStrikers.at(1);
    struct Case {
        int32_t mental;
        const char* bonus;
        const char* percent;
    } cases[] = {{100, "EXP획득 20%", "100%"},
                 {29, "EXP획득 0%", "29%"},
                 {30, "EXP획득 10%", "30%"},
                 {0, "EXP획득 0%", "0%"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mental);
        info->InitStrikerInfo(Striker(901, 1, u"C", 1, 0, 0, 0, c.mental), kind, false);
        EXPECT_EQ(Text(info->m_strMental), c.bonus);
        EXPECT_EQ(Text(info->m_strMentalper), c.percent);
        EXPECT_FLOAT_EQ(info->m_sldMental->value(), static_cast<float>(c.mental) / 100.f);
    }
}

TEST_F(csStrikerInfoTest, APanelWithoutItsPartsOrAStrikerSkipsThem) {
    // A bare panel: no exp bar, no status, no icon.
    eng::GameObject* obj = eng::GameObject::CreateUI("Bare", canvas);
    auto* bare = obj->AddComponent<csStrikerInfo>();
    bare->m_strCurlevel = eng::GameObject::CreateUI("Cur", obj)->AddComponent<eng::Text>();
    bare->m_imgElemental = eng::GameObject::CreateUI("Element", obj)->AddComponent<eng::Image>();
    AddSprite("Images/UI/Mission/icon-elemental-05");
    const auto& kind = *Store().m_hashStrikers.at(1);
    // Exp 250 at level 3 would fill half a bar, yet the result is 0 because the value is worked
    // out only when there is a slider. The level text beside it is written all the same.
    EXPECT_FLOAT_EQ(bare->InitStrikerInfo(Striker(901, 1, u"C", 3, 250), kind, false), 0.f);
    EXPECT_EQ(bare->m_strCurlevel->text(), "3");
    static const jsStrikerdata kNone;
    // Index 0 takes the empty-slot branch, which hides the object and uses the fixed element 5
    // picture instead of reading the kind.
    EXPECT_FLOAT_EQ(bare->InitStrikerInfo(Striker(0, 0, u"", 0), kNone, false), 0.f);
    EXPECT_FALSE(obj->activeSelf());
    EXPECT_EQ(SpriteName(bare->m_imgElemental.get()), "Images/UI/Mission/icon-elemental-05");
}

}  // namespace
