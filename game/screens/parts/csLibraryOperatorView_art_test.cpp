// The library operator view's art: drag, drift, pinch, touch reactions, the transform swap and
// speech, driven by injected touches on quarter-second steps.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/input/Input.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "game/screens/parts/LibraryTest.h"
#include "game/screens/parts/csLibraryOperatorView.h"
#include "game/ui/csSpeech.h"

namespace {

// The fixture opens the view over a camera tagged MainCamera and stretches the art's collider, so
// a touch at 200,300 lands on the art without depending on layout. Time moves only through
// stepper, a quarter second per step, which is what lets the tests state exact counts, distances
// and timeouts.
class csLibraryOperatorViewArtTest : public librarytest::LibraryTest {
protected:
    // Skeletons, heart sprites and item 903 are put in place before InitOperatorView runs, because
    // set-up and the later skin picks look them up. Skin 6 resolves to item 903, so without
    // Own(903) the transform tests would have no owned skin to swap to.
    void SetUp() override {
        LibraryTest::SetUp();
        UseQuarterSteps();
        eng::GameObject* cam = eng::GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<eng::Camera>();
        Figure("Spine/Char/Operator003_N_SkeletonData", kFormA);
        Figure("Spine/Char/Operator003_Transf_B", kFormB);
        Figure("Spine/Char/Operator005_N_SkeletonData", "Operator005", false);
        for (int k = 1; k <= 4; ++k) Sprite("Images/UI/Lobby/heartgau-0" + std::to_string(k));
        Own(903);
        view = Open<csLibraryOperatorView>(csLibraryOperatorView::kTemplatePath);
        // Every point of the screen is on the art.
        view->Art()->GetComponent<eng::BoxCollider2D>()->SetSize({10000.f, 10000.f});
        view->InitOperatorView(um->m_hashMyoperators.at(501), false, nullptr);
    }
    // Input state is global to the engine, so it is cleared here; a finger left down by one test
    // would otherwise count as a touch in the next.
    void TearDown() override {
        eng::Input::Reset();
        LibraryTest::TearDown();
    }
    // Skeleton data with the four animations ("in" long enough to outlast the touches).
    void Figure(const std::string& path, const std::string& name, bool full = true) {
        auto data = std::make_shared<eng::SkeletonAnimationData>(name);
        data->animations = {{"idle", 1.f, {}}};
        // With full off the skeleton has only "idle", which is how Operator005 is registered;
        // nothing here touches or transforms that figure.
        if (full) {
            data->animations.push_back({"in", inLength, {}});
            data->animations.push_back({"out", 0.25f, {}});
            eng::SkeletonEventData swap;
            // The event lies at 0.1 s, inside the first quarter-second step of the one-second
            // "transform", so the swap comes well before that animation has run out.
            swap.time = 0.1f;
            swap.name = "transform_swap";
            data->animations.push_back({"transform", 1.f, {swap}});
        }
        eng::Resources::Register(path, data);
    }
    void Select(int32_t skin) {
        view->OnClickedSkin(skin);
        stepper.Step(2);  // the art loads one frame later
    }
    // One frame with a finger down, then one without: touches 0.5 s apart.
    void Tap() {
        eng::Input::BeginTouch(0, {200.f, 300.f});
        stepper.Step();
        eng::Input::ClearTouches();
        stepper.Step();
    }
    // Returns an empty string both when no heart object exists and when its image has no sprite,
    // so a missing heart fails the comparison instead of crashing the test. The image sits two
    // levels below the heart object.
    std::string HeartSprite() const {
        eng::GameObject* heart = view->m_objSkinHeart.get();
        if (heart == nullptr) return "";
        const auto* img = heart->GetChild(0)->GetChild(0)->GetComponent<eng::Image>();
        return img->sprite() ? img->sprite()->name : "";
    }
    eng::Vector3 Holder() const { return view->m_objOperator->transform()->localPosition(); }

    // Figure reads this at the moment it registers a skeleton. A test that changes it must call
    // Figure again before the skin is selected, or the old length stays in use.
    float inLength = 10.f;
    csLibraryOperatorView* view = nullptr;
};

// Touches one to four each raise the count, show the heart of that number and play "in". The fifth
// starts the transform instead, and the count returns to zero only once "out" has finished.
TEST_F(csLibraryOperatorViewArtTest, ATransformSkinCountsFourHeartsThenTransforms) {
    Select(6);
    for (int k = 1; k <= 4; ++k) {
        Tap();
        EXPECT_EQ(view->m_iTouchcount, k);
        EXPECT_EQ(HeartSprite(), "Images/UI/Lobby/heartgau-0" + std::to_string(k));
        EXPECT_EQ(view->Art()->GetCurrent(0)->animationName(), "in");
    }
    // The fifth touch is written out rather than done with Tap, because Tap's second step would
    // move on before the count of 5 and the hidden balloon could be checked.
    eng::Input::BeginTouch(0, {200.f, 300.f});
    stepper.Step();
    eng::Input::ClearTouches();
    EXPECT_EQ(view->m_iTouchcount, 5);
    EXPECT_FALSE(view->m_Balloon->gameObject()->activeSelf());
    stepper.Step(2);  // the event swaps the skeleton, "out" plays
    EXPECT_EQ(view->Art()->skeletonDataPath(), "Spine/Char/Operator003_Transf_B");
    // The key joins operator number 3 and item 903. The default of -1 makes a missing key fail, so
    // the test proves that a 1 was really stored.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("SPINE.TRANSFORM.3_903", -1), 1);
    stepper.Step(2);
    EXPECT_EQ(view->m_iTouchcount, 0);  // "out" finished
    EXPECT_EQ(view->Art()->GetCurrent(0)->animationName(), "idle");
}

TEST_F(csLibraryOperatorViewArtTest, TouchesCloserThanHalfASecondCountOnce) {
    Select(6);
    eng::Input::BeginTouch(0, {200.f, 300.f});
    // Both steps see the same finger down, but the second comes 0.25 s after the counted touch,
    // short of the half second needed for another.
    stepper.Step(2);  // held over two steps 0.25 s apart
    eng::Input::ClearTouches();
    stepper.Step();
    EXPECT_EQ(view->m_iTouchcount, 1);
}

TEST_F(csLibraryOperatorViewArtTest, ThreeSecondsWithoutATouchResetTheCount) {
    Select(6);
    Tap();  // 0.25 s of it already gone
    // Tap leaves 0.25 s behind it and ten steps add 2.5 s, so 2.75 s have passed and the count
    // holds. The eleventh step reaches 3 s and clears it.
    stepper.Step(10);
    EXPECT_EQ(view->m_iTouchcount, 1);
    stepper.Step();
    EXPECT_EQ(view->m_iTouchcount, 0);
}

// With "in" cut to a single step, Tap's first frame starts it and the second sees it end. The
// count falls back to zero and "idle" returns, so hearts must be collected while "in" is still
// playing.
TEST_F(csLibraryOperatorViewArtTest, TheEndOfInResetsTheCount) {
    inLength = 0.25f;
    Figure("Spine/Char/Operator003_N_SkeletonData", kFormA);
    Select(6);
    Tap();
    EXPECT_EQ(view->m_iTouchcount, 0);
    EXPECT_EQ(view->Art()->GetCurrent(0)->animationName(), "idle");
}

// Skin 0 has no transform, so touches leave the count at zero. Select uses 0.5 s and the first
// touch falls at 0.75 s, still in the silent second; after two more steps the next touch falls at
// 1.75 s and speaks.
TEST_F(csLibraryOperatorViewArtTest, OtherSkinsOnlySpeak) {
    Store().m_hashOperatorspeeches2[3].emplace()[8] = {"hello"};
    Select(0);
    Tap();  // within the first second: silent
    EXPECT_FALSE(view->m_Balloon->gameObject()->activeSelf());
    stepper.Step(2);
    Tap();
    EXPECT_EQ(view->m_iTouchcount, 0);
    EXPECT_TRUE(view->m_Balloon->gameObject()->activeSelf());
    EXPECT_EQ(view->m_Balloon->m_textSpeech, "hello");
}

TEST_F(csLibraryOperatorViewArtTest, ATransformWithoutAMatchingOwnedSkinKeepsTheSkeleton) {
    Select(6);
    for (int k = 0; k < 4; ++k) Tap();
    // The item goes after the fourth heart, so ownership has to be looked up when the transform
    // happens, not when the skin was picked. Without a match neither the skeleton nor the stored
    // preference may change.
    um->m_hashMyitems.clear();  // the transform item is gone meanwhile
    eng::Input::BeginTouch(0, {200.f, 300.f});
    stepper.Step();
    eng::Input::ClearTouches();
    stepper.Step(2);
    EXPECT_EQ(view->Art()->skeletonDataPath(), "Spine/Char/Operator003_N_SkeletonData");
    EXPECT_FALSE(eng::PlayerPrefs::HasKey("SPINE.TRANSFORM.3_903"));
}

TEST_F(csLibraryOperatorViewArtTest, AShortOrEscapingFormNameIsNotLoaded) {
    // This is a reference into the store, so the edits below change the rows the view itself
    // reads. A copy would leave the view with the good names and the test would prove nothing.
    auto& rows = *Store().m_hashOperatorSkindatas[3];
    rows[2].PREFAB = "Operator003";  // under 19 characters
    Select(6);
    for (int k = 0; k < 5; ++k) Tap();
    EXPECT_EQ(view->Art()->skeletonDataPath(), "Spine/Char/Operator003_N_SkeletonData");
    rows[2].PREFAB = kFormA;
    rows[2].PREFAB2 = "../../Secret";
    // The first half has already touched the art five times, so the view is set up again to start
    // the second half afresh with the edited row.
    view->InitOperatorView(um->m_hashMyoperators.at(501), false, nullptr);
    Select(6);
    for (int k = 0; k < 5; ++k) Tap();
    EXPECT_EQ(view->Art()->skeletonDataPath(), "Spine/Char/Operator003_N_SkeletonData");
}

TEST_F(csLibraryOperatorViewArtTest, ADragMovesTheArtAndDriftsAfterRelease) {
    Select(0);
    // Taken after Select, whose steps may already have placed the holder; the distances below are
    // measured from this point.
    const eng::Vector3 start = Holder();
    eng::Input::SetTouch({0, {300.f, 300.f}, {100.f, 0.f}, eng::TouchPhase::Moved});
    stepper.Step();
    EXPECT_NEAR(Holder().x - start.x, 0.4f, 1e-4);
    eng::Input::ClearTouches();
    stepper.Step();
    // The 100 pixel drag moved the holder 0.4. After release each step covers 0.8 of the one
    // before: 0.32 gives 0.72, then 0.256 gives 0.976.
    EXPECT_NEAR(Holder().x - start.x, 0.72f, 1e-4);
    stepper.Step();
    EXPECT_NEAR(Holder().x - start.x, 0.976f, 1e-4);
    EXPECT_NEAR(Holder().y - start.y, 0.f, 1e-4);
}

TEST_F(csLibraryOperatorViewArtTest, APinchScalesTheHolderButNotBelowTheFloor) {
    Select(0);
    // The fingers are now 200 apart and, with their deltas taken off, were 100 apart before (150
    // and 250). The gain of 100 pixels adds 0.1 to the scale.
    const eng::Touch outward[] = {{0, {100.f, 100.f}, {-50.f, 0.f}, eng::TouchPhase::Moved},
                                  {1, {300.f, 100.f}, {50.f, 0.f}, eng::TouchPhase::Moved}};
    eng::Input::SetTouches(outward, 2);
    stepper.Step();
    eng::Vector3 s = view->m_objOperator->transform()->localScale();
    EXPECT_NEAR(s.x, 1.1f, 1e-4);
    EXPECT_NEAR(s.y, 1.1f, 1e-4);
    EXPECT_EQ(s.z, 0.f);
    // The first finger was at 1000 and is now at 100, so the gap shrinks from 800 to 100. Taking
    // 0.7 from 1.1 would leave 0.4, which the floor lifts to 0.6.
    const eng::Touch inward[] = {{0, {100.f, 100.f}, {-900.f, 0.f}, eng::TouchPhase::Moved},
                                 {1, {200.f, 100.f}, {0.f, 0.f}, eng::TouchPhase::Moved}};
    eng::Input::SetTouches(inward, 2);
    stepper.Step();
    s = view->m_objOperator->transform()->localScale();
    EXPECT_FLOAT_EQ(s.x, 0.6f);
    EXPECT_FLOAT_EQ(s.y, 0.6f);
}

// Skin 1 speaks from key 16, skin 6 from the separate skin table and skin 0 from key 8. The base
// table holds both keys throughout, so each result shows which source was chosen.
TEST_F(csLibraryOperatorViewArtTest, IdleSpeechPicksTheSkinsKeyWithoutRepeating) {
    auto& speeches = Store().m_hashOperatorspeeches2[3].emplace();
    speeches[8] = {"base"};
    speeches[16] = {"mission one", "mission two"};
    Store().m_hashOperatorspeecheskin[3].emplace()[8] = {"transformed"};
    um->m_iMylastmission[0] = 1010;
    struct Case {
        int32_t skin;
        std::vector<std::string> texts;
    } cases[] = {{1, {"mission one", "mission two"}}, {6, {"transformed"}}, {0, {"base"}}};
    for (const Case& c : cases) {
        Select(c.skin);
        std::vector<std::string> heard;
        for (size_t k = 0; k < c.texts.size(); ++k) {
            view->m_Balloon->gameObject()->SetActive(false);
            // Moving the last speech 11 s into the past makes the next step speak at once. The
            // balloon is hidden first so that the earlier line does not hold the new one back.
            view->m_Balloon->m_fSpeechtime = eng::Time::time - 11.f;
            stepper.Step();
            heard.push_back(view->m_Balloon->m_textSpeech);
        }
        // The order of picks is not part of the rule, so the lines are sorted before comparing.
        // Two picks from two lines match only if neither was repeated.
        std::sort(heard.begin(), heard.end());
        EXPECT_EQ(heard, c.texts) << c.skin;
        // Spoken lines leave this list, which is how repeats are avoided; after as many picks as
        // there are lines it must be empty.
        EXPECT_TRUE(view->m_arrSpeeches.empty()) << c.skin;
    }
}

}  // namespace
