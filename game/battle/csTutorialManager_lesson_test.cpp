// The striker lesson: its wave, the wait for the second striker, the lesson view, the two
// closing balloons and the way back to the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/TutorialBattleTest.h"
#include "game/battle/csNewstriker.h"

namespace {

class csTutorialManagerLessonTest : public tutorialbattle::TutorialBattle {
protected:
    bool Called(const std::string& call) const {
        return std::find(navigator.calls.begin(), navigator.calls.end(), call) != navigator.calls.end();
    }
    bool Ended() const { return !navigator.battleEndOpenlobby.empty(); }
};

}  // namespace

TEST_F(csTutorialManagerLessonTest, TheLessonWaitsForTheSecondStrikerThenTalksAndEnds) {
    auto* striker = eng::GameObject::Create("StrikerB")->AddComponent<csNewstriker>();
    striker->gameObject()->SetActive(false);
    hero->m_objStrikers[1] = striker;
    hero->m_fStrikercooltime[1] = 4.f;
    gm->m_objRedmask->transform()->SetPosition({-5.f, -5.f, 0.f});

    chain->SetTutorial(2500015);
    RunFor(2.9f);
    EXPECT_EQ(chain->startwhenloaded, 0);
    RunFor(0.2f);
    EXPECT_EQ(chain->WAVEFILENAME(), "tutorialwave6");
    EXPECT_TRUE(gm->ISWAVING());
    EXPECT_EQ(chain->startwhenloaded, 1);
    EXPECT_EQ(gm->m_objRedmask->transform()->position(), kHeroAt);

    // The second striker still cooling down: the wave goes on.
    RunFor(2.f);
    EXPECT_TRUE(gm->ISWAVING());
    EXPECT_TRUE(navigator.tutorials.empty());
    hero->m_fStrikercooltime[1] = 0.f;
    Frames(2);
    EXPECT_FALSE(gm->ISWAVING());
    EXPECT_EQ(eng::PlayerPrefs::GetInt("31TUTOEX2500000", 0), 2500016);
    EXPECT_EQ(navigator.tutorials, std::vector<int32_t>{2500016});

    // The view has the player call the striker out; the talk follows five seconds later.
    RunFor(6.f);
    EXPECT_EQ(Step(), 2500015);
    striker->gameObject()->SetActive(true);
    RunFor(5.1f);
    EXPECT_EQ(Step(), 2500017);
    eng::Ref<eng::GameObject> first = Balloon();
    ASSERT_TRUE(first);
    RunFor(3.f);
    EXPECT_FALSE(first);
    EXPECT_EQ(Step(), 2500018);
    eng::Ref<eng::GameObject> second = Balloon();
    ASSERT_TRUE(second);
    EXPECT_FALSE(Ended());
    RunFor(3.1f);
    EXPECT_FALSE(second);
    EXPECT_EQ(navigator.battleEndOpenlobby, std::vector<bool>{false});
    EXPECT_TRUE(Called("RefreshMainlobby(1)"));
    EXPECT_EQ(chain->m_lpTutorial.get(), nullptr);
    Frames(1);
    EXPECT_EQ(Children(chain->gameObject()), 0);
}

// Nothing could come out of an empty slot: the lesson does not wait for it.
TEST_F(csTutorialManagerLessonTest, WithoutASecondStrikerTheLessonStillEnds) {
    chain->SetTutorial(2500015);
    RunFor(3.1f + 5.1f + 6.1f);
    EXPECT_EQ(navigator.tutorials, std::vector<int32_t>{2500016});
    EXPECT_EQ(navigator.battleEndOpenlobby, std::vector<bool>{false});
}
