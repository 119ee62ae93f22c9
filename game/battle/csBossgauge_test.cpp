/*
 * Checks the boss gauge on an instance of its registered template, with three sprites for the
 * status types 0 to 2. Each test sets the gauge up itself and then compares sliders, energy or
 * icon children. The stepper advances frames, which drives the red bar and lets destroyed icons
 * leave the child list.
 */
#include "game/battle/csBossgauge.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csWeird.h"
#include "game/ui/csIcon.h"
#include "testkit/EngineTest.h"

namespace {

class BossgaugeTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Has to run before the gauge template is loaded by name below.
        RegisterBattleTemplates();
        for (int i = 0; i < 3; ++i) {
            auto sprite = std::make_shared<eng::Sprite>("weird" + std::to_string(i));
            sprites[i] = sprite.get();
            eng::Resources::Register("Images/Weird/" + std::to_string(i), sprite);
        }
        auto* obj =
            eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(std::string(kBossgaugeTemplate)));
        gauge = obj->GetComponent<csBossgauge>();
        // The position in the list is the status type, so sprites[2] is the picture of type 2.
        for (eng::Sprite* s : sprites) gauge->m_imgWeirdicons.emplace_back(s);
        slider = obj->GetComponent<eng::Slider>();
        red = gauge->m_sldRedgauge.get();
    }

    // Fills in only TYPEINDEX, the one value the gauge reads from a status row.
    csWeird* Status(int32_t type) {
        auto* w = eng::GameObject::Create("Weird")->AddComponent<csWeird>();
        auto row = std::make_shared<jsStrikerWeird>();
        row->TYPEINDEX = type;
        w->m_lpWeirddata = row;
        return w;
    }
    eng::GameObject* Icons() const { return gauge->m_tfWeirdiconparent->gameObject(); }

    eng::Sprite* sprites[3] = {};
    csBossgauge* gauge = nullptr;
    eng::Slider* slider = nullptr;
    eng::Slider* red = nullptr;
};

TEST_F(BossgaugeTest, InitFillsBothBars) {
    // Both bars start away from full, so a set-up that left them alone would fail.
    slider->SetValue(0.2f);
    red->SetValue(0.3f);
    gauge->InitBossguage(42, 1000.0);
    EXPECT_EQ(gauge->UNIQINDEX(), 42);
    EXPECT_DOUBLE_EQ(gauge->MAXENERGY(), 1000.0);
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    EXPECT_FLOAT_EQ(red->value(), 1.f);
}

TEST_F(BossgaugeTest, DamageTable) {
    struct Case {
        const char* name;
        float amount;
        double energyLeft;
        float gaugeValue;
    };
    const Case cases[] = {
        {"quarter", 250.f, 750.0, 0.75f},
        {"all", 1000.f, 0.0, 0.f},
        {"overkill floors at zero", 1500.f, 0.0, 0.f},
        {"nothing", 0.f, 1000.0, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set up anew for each row, so that the damage of one row does not carry over into the
        // next.
        gauge->InitBossguage(1, 1000.0);
        EXPECT_DOUBLE_EQ(gauge->Damage(c.amount), c.energyLeft);
        EXPECT_FLOAT_EQ(slider->value(), c.gaugeValue);
    }
}

TEST_F(BossgaugeTest, HitReplaysTheHitAnimation) {
    auto* anim = gauge->GetComponent<eng::Animation>();
    gauge->InitBossguage(1, 1000.0);
    gauge->Damage(10.f);
    EXPECT_TRUE(anim->IsPlaying("Ani_bossgauge_hit"));
}

TEST_F(BossgaugeTest, RedBarTakesFourHundredFramesFromFullToEmpty) {
    gauge->InitBossguage(1, 1000.0);
    EXPECT_DOUBLE_EQ(gauge->Damage(1500.f), 0.0);
    // Each frame takes 0.0025 off, so 399 frames leave 1 - 0.9975 = 0.0025. Repeated subtraction
    // can leave a rounding trace at frame 400, hence the tolerance there; one frame later the max
    // against the empty gauge gives exactly 0.
    stepper.Step(399);
    EXPECT_GT(red->value(), 0.001f);
    EXPECT_NEAR(red->value(), 0.0025f, 1e-4f);
    stepper.Step(1);
    EXPECT_NEAR(red->value(), 0.f, 1e-4f);
    stepper.Step(1);
    EXPECT_FLOAT_EQ(red->value(), 0.f);
}

TEST_F(BossgaugeTest, RedBarStopsAtTheGaugeAndDoesNotSpeedUpOnReinit) {
    gauge->InitBossguage(1, 1000.0);
    gauge->InitBossguage(1, 1000.0);  // still one trailing task
    gauge->Damage(250.f);
    // One task takes off 50 * 0.0025 = 0.125 and leaves 0.875; two tasks would already be at 0.75.
    stepper.Step(50);
    EXPECT_NEAR(red->value(), 0.875f, 1e-4f);
    // Another 100 frames would lead to 0.625, but the bar stops at the gauge's 0.75.
    stepper.Step(100);
    EXPECT_FLOAT_EQ(red->value(), 0.75f);
}

TEST_F(BossgaugeTest, WithoutARedBarTheGaugeStillWorks) {
    // Destroyed at once, so the reference is already empty at set-up and the trailing task ends at
    // its first check.
    eng::DestroyImmediate(red->gameObject());
    gauge->InitBossguage(1, 100.0);
    EXPECT_DOUBLE_EQ(gauge->Damage(40.f), 60.0);
    stepper.Step(3);
    EXPECT_FLOAT_EQ(slider->value(), 0.6f);
}

TEST_F(BossgaugeTest, StatusIcons) {
    gauge->InitBossguage(1, 100.0);
    csWeird* burn = Status(2);
    csWeird* slow = Status(0);
    gauge->PutWeird(burn);
    gauge->PutWeird(slow);
    // A second status of the same type gets an icon of its own; PutWeird does not merge them.
    gauge->PutWeird(burn);
    ASSERT_EQ(Icons()->childCount(), 3);
    eng::GameObject* first = Icons()->GetChild(0);
    EXPECT_EQ(first->GetComponent<csIcon>()->m_iIcontype, 2);
    EXPECT_EQ(first->GetComponent<eng::Image>()->sprite(), sprites[2]);
    EXPECT_FALSE(first->GetChild(0)->activeSelf());
    EXPECT_EQ(Icons()->GetChild(1)->GetComponent<eng::Image>()->sprite(), sprites[0]);

    gauge->ModifyWeird(burn, 4);
    EXPECT_TRUE(first->GetComponent<eng::Animation>()->IsPlaying("Ani_Fx_weird"));
    EXPECT_TRUE(first->GetChild(0)->activeSelf());
    EXPECT_EQ(first->GetChild(0)->GetChild(0)->GetComponent<eng::Text>()->text(), "4");
    EXPECT_FALSE(Icons()->GetChild(2)->GetChild(0)->activeSelf()) << "only the first icon of the type";

    gauge->DropWeird(burn);
    // The frame lets the destroyed icons go. Both of type 2 disappear and the one of type 0 stays.
    stepper.Step(1);
    ASSERT_EQ(Icons()->childCount(), 1);
    EXPECT_EQ(Icons()->GetChild(0)->GetComponent<csIcon>()->m_iIcontype, 0);

    gauge->InitBossguage(2, 100.0);
    stepper.Step(1);
    EXPECT_EQ(Icons()->childCount(), 0);
}

TEST_F(BossgaugeTest, BadStatusesAreIgnored) {
    gauge->InitBossguage(1, 100.0);
    gauge->PutWeird(nullptr);
    // This status exists but has no data row; like the null one it counts as type -1.
    gauge->PutWeird(eng::GameObject::Create("Bare")->AddComponent<csWeird>());
    gauge->ModifyWeird(nullptr, 1);
    gauge->DropWeird(nullptr);
    EXPECT_EQ(Icons()->childCount(), 0);

    gauge->PutWeird(Status(9));  // no sprite for that type
    ASSERT_EQ(Icons()->childCount(), 1);
    EXPECT_EQ(Icons()->GetChild(0)->GetComponent<eng::Image>()->sprite(), nullptr);
    // Passes by finding no match and returning without touching the icon of type 9.
    gauge->ModifyWeird(Status(1), 2);  // no icon of that type
}

}  // namespace
