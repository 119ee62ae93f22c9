// Floating numbers come from a pool: shown for their time, then kept for the next hit.
#include "game/battle/csGainnumber.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/render/Animation.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/csDropTemplates.h"

namespace {

// Adds the floating number's template to the base battle; the base set-up must run first, as gm is
// used right after it.
class csGainnumberTest : public battlestep::BattleStep {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        gm->m_pfDamagecount = eng::Resources::Load<eng::ObjectTemplate>(std::string(kDamagecountTemplate));
        ASSERT_TRUE(gm->m_pfDamagecount);
    }
    // The text sits two levels down, on the first child of the number's first child.
    static std::string Label(eng::GameObject* number) {
        return number->GetChild(0)->GetChild(0)->GetComponent<eng::Text>()->text();
    }
};

TEST_F(csGainnumberTest, ANumberGoesBackAfterItsTimeAndIsShownAgainByTheNextHit) {
    eng::Ref<eng::GameObject> first = gm->MakeHpup(5)->gameObject();
    first->SetParent(gm->m_FontManager.get(), false);
    // With a clock of 1 second, 0.9 leaves about 0.1 and the number still shows; 0.2 more takes it
    // below 0 and it goes back.
    gm->ReleaseNumber(first.get(), 1.f);
    RunFor(0.9f);
    EXPECT_TRUE(first->activeInHierarchy());
    RunFor(0.2f);
    // A Ref tests false once its object is destroyed, so this tells a pooled number from a
    // destroyed one.
    ASSERT_TRUE(first) << "kept, not destroyed";
    EXPECT_FALSE(first->activeInHierarchy());
    EXPECT_EQ(gm->m_FontManager->childCount(), 0);

    eng::Ref<eng::GameObject> again = gm->MakeGoldup(7)->gameObject();
    // The same object comes back as another kind of number, so its label and clip must be set
    // anew.
    EXPECT_EQ(again.get(), first.get());
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->parent(), nullptr);
    EXPECT_EQ(Label(again.get()), "7");
    EXPECT_TRUE(again->GetComponent<eng::Animation>()->IsPlaying("Ani_UI_IngameDamageCount_GOLD"));
    // A second number while the first is shown is a new one.
    eng::Ref<eng::GameObject> second = gm->MakeHpup(3)->gameObject();
    // The only pooled number is in use again, so the pool has none to give.
    EXPECT_NE(second.get(), again.get());
}

TEST_F(csGainnumberTest, TheClockStandsWhileTheGameIsPaused) {
    eng::Ref<eng::GameObject> number = gm->MakeHpup(5)->gameObject();
    gm->ReleaseNumber(number.get(), 1.f);
    // At scale 0 each frame's deltaTime is 0, so 2 seconds of running take nothing off the
    // 1-second clock; the full second is still left afterwards.
    eng::Time::timeScale = 0.f;
    RunFor(2.f);
    EXPECT_TRUE(number->activeInHierarchy());
    eng::Time::timeScale = 1.f;
    RunFor(1.1f);
    EXPECT_FALSE(number->activeInHierarchy());
}

TEST_F(csGainnumberTest, AnObjectNotOfThePoolIsDestroyed) {
    eng::Ref<eng::GameObject> other = eng::GameObject::Create("Other", gm->m_FontManager.get());
    // Created directly rather than by a Make call, so the end of its time destroys it.
    gm->ReleaseNumber(other.get(), 0.5f);
    RunFor(0.6f);
    EXPECT_FALSE(other);
    eng::Ref<eng::GameObject> stray = eng::GameObject::Create("Stray");
    gm->ReturnNumber(stray.get());
    // Lets a frame pass so that the destruction has taken effect before the check.
    Frames(1);
    EXPECT_FALSE(stray);
}

}  // namespace
