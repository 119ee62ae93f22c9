/*
 * Steps the balloon frame by frame and checks typed text, frame counts, rise, hiding, the tutorial
 * form and the choice of voice. The fixture hangs the balloon under a holder, so that a test can
 * switch off its parent, and the label under the balloon. FramesToFinish brings a speech to its
 * end before the tests look at the final state.
 */
#include "game/ui/csSpeech.h"

#include <gtest/gtest.h>

#include "engine/render/AudioSource.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "testkit/UiTest.h"

namespace {

class csSpeechTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        holder = eng::GameObject::CreateUI("Holder", canvas);
        eng::GameObject* b = eng::GameObject::CreateUI("Balloon", holder);
        label = eng::GameObject::CreateUI("Text", b)->AddComponent<eng::Text>();
        balloon = b->AddComponent<csSpeech>();
        balloon->m_textBalloon = label;
    }
    // Frames until the balloon reports the whole text typed.
    int FramesToFinish() {
        int frames = 0;
        // The limit ends the loop for a balloon that never finishes.
        while (!balloon->ISFINISH() && frames < 1000) {
            stepper.Step();
            ++frames;
        }
        return frames;
    }
    eng::GameObject* holder = nullptr;
    eng::Text* label = nullptr;
    csSpeech* balloon = nullptr;
};

TEST_F(csSpeechTest, OneFramePerVisibleCharacterAndTagsWhole) {
    struct Case {
        const char* text;
        int frames;
        const char* shown;
    };
    // Each tag takes one frame, so two tags and two letters make 4. A Korean syllable is three
    // bytes but one frame, and a line feed takes none.
    const Case cases[] = {
        {"<color=#FF0000>ab</color>", 4, "<color=#FF0000>ab</color>\n"},
        {"안녕", 2, "안녕\n"},
        {"a\nb", 2, "a\nb\n"},
        {"", 0, "\n"},
    };
    for (const Case& c : cases) {
        balloon->InitSpeech(c.text, false);
        // The task runs up to its first wait inside InitSpeech, so an empty text is finished
        // before any frame passes.
        EXPECT_EQ(balloon->ISFINISH(), c.frames == 0) << c.text;
        EXPECT_EQ(FramesToFinish(), c.frames) << c.text;
        EXPECT_EQ(label->text(), c.shown) << c.text;
        EXPECT_TRUE(balloon->m_textSpeech.empty());
    }
}

TEST_F(csSpeechTest, BottomMatchedBalloonRisesPerLineFromItsHeight) {
    balloon->m_bBottommatch = true;
    balloon->m_fY = 40.f;
    // The start height is far from m_fY to show that it is replaced: 40 plus 12 for each of two
    // lines gives 64, while x stays 7.
    balloon->gameObject()->rectTransform()->SetAnchoredPosition({7.f, -300.f});
    balloon->InitSpeech("첫 줄\n둘째 줄", false);
    FramesToFinish();
    const eng::Vector2 p = balloon->gameObject()->rectTransform()->anchoredPosition();
    EXPECT_FLOAT_EQ(p.x, 7.f);
    EXPECT_FLOAT_EQ(p.y, 64.f);
}

TEST_F(csSpeechTest, AutohideHidesFiveSecondsAfterTheEnd) {
    balloon->InitSpeech("hi");
    FramesToFinish();
    // 4.9 and then 5.1 seconds enclose the five second wait.
    stepper.RunFor(4.9f);
    EXPECT_TRUE(balloon->gameObject()->activeSelf());
    stepper.RunFor(0.2f);
    EXPECT_FALSE(balloon->gameObject()->activeSelf());
}

TEST_F(csSpeechTest, RestartUnderAnInactiveHolderShowsButTypesNothing) {
    holder->SetActive(false);
    label->SetText("old");
    balloon->gameObject()->SetActive(false);
    balloon->InitSpeech("새 말");
    EXPECT_TRUE(balloon->gameObject()->activeSelf());
    // Switching the holder on later must not start the speech that was skipped.
    holder->SetActive(true);
    stepper.Step(10);
    EXPECT_EQ(label->text(), "old");
    EXPECT_FALSE(balloon->ISFINISH());
}

TEST_F(csSpeechTest, TutorialBalloonNamesLindaAndTypesAfterTheSizeTag) {
    // TutorialSpeech looks this label up by the object's name, so it has to be called Name and sit
    // under the balloon.
    auto* name = eng::GameObject::CreateUI("Name", balloon->gameObject())->AddComponent<eng::Text>();
    name->SetText("오퍼레이터 린다");
    balloon->m_textSpeech = "ok";
    balloon->TutorialSpeech(false);
    FramesToFinish();
    EXPECT_EQ(name->text(), "오퍼레이터 Linda");
    EXPECT_EQ(label->text(), "<size=22>ok\n");
}

TEST_F(csSpeechTest, OperatorVoiceLinePlaysOnTheActorSourceWhenTheTableHasTheText) {
    auto* source = eng::GameObject::Create("Actor")->AddComponent<eng::AudioSource>();
    sound->m_ActorSource = source;
    // The index into the sounds is the operator index, here 7, which becomes 007 in the clip's
    // path.
    auto& voices = Store().m_hashOperatorsounds[7];
    voices.emplace();
    (*voices)["안녕하세요"] = {"hello_01"};
    eng::Resources::Register("Sound/VOICE/007/hello_01", std::make_shared<eng::AudioClip>("hello_01", 1.5f));
    struct Case {
        const char* text;
        int32_t op;
        int plays;
    };
    // Only the first case has both a known operator and a known text. Index 0 never asks for a
    // voice, and 99 has no table to find.
    const Case cases[] = {
        {"안녕하세요", 7, 1}, {"다른 말", 7, 0}, {"안녕하세요", 0, 0}, {"안녕하세요", 99, 0}};
    for (const Case& c : cases) {
        // All cases play on one source, so each compares the count before and after.
        const int before = source->playCount();
        balloon->InitSpeech(c.text, false, c.op);
        EXPECT_EQ(source->playCount() - before, c.plays) << c.text << " " << c.op;
    }
    EXPECT_EQ(source->clip()->name, "hello_01");
}

}  // namespace
