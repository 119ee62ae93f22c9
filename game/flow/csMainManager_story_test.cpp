// The main scene plays stories and runs the tutorial overlay for the screens that ask.
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/flow/MainSceneTest.h"
#include "game/protocol/zgsQuest.h"
#include "game/screens/story/StoryTest.h"
#include "game/screens/story/csTutorialView.h"
#include "testkit/UiTest.h"

namespace {

// Drives the controller's story and tutorial calls against small tables that each test fills
// itself. Steps and events are written into the store first, then a step is asked for through
// StartTutorial, or its overlay is made directly with CreateTutorialView where the order of steps
// is not the subject. The fixture gives the user index 42, which prefixes the progress key, and
// resets the static side-tour flag before and after each test because it outlives the scene.
class MainStory : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        scene.Build(true);
        main = scene.main;
        csTutorialView::m_bTutorialplayex = false;
        um->m_iUserindex = 42;
    }
    void TearDown() override {
        csTutorialView::m_bTutorialplayex = false;
        StoryTest::TearDown();
    }
    // The parent column decides the path through the controller: with an empty one the overlay is
    // created without a target, while a name makes the coroutine search for that object until the
    // time-out.
    void AddStep(int32_t step, const std::string& parent) {
        Store().m_hashTutorialtextCsvs[step] = uitest::Row({{"TIME", "0"},
                                                            {"PARENT", parent},
                                                            {"CHILD", "-1"},
                                                            {"WIDTH", "1"},
                                                            {"HEIGHT", "1"},
                                                            {"POSITION1", "-200"},
                                                            {"WIDTH2", "0"},
                                                            {"HEIGHT2", "0"},
                                                            {"ENG", "go"},
                                                            {"NEXTINDEX", std::to_string(step + 1)}});
    }
    flowtest::MainScene scene;
    csMainManager* main = nullptr;
};

TEST_F(MainStory, AStoryOpensOnTheCanvasAndItsStoryIsWaitedForByTheTutorial) {
    UseScript({storytest::Line{}});
    AddStep(10001, "");
    Store().m_hashEvents[1] = uitest::Row({{"EVENTTYPE", "1"}, {"DATA1", "10001"}, {"ISAGAIN", "0"}});
    ASSERT_TRUE(main->StartTutorial(10001, nullptr, false));
    ASSERT_TRUE(main->EventView());
    EXPECT_EQ(main->EventView()->parent(), scene.canvas);
    EXPECT_FALSE(main->m_Tutorialview) << "the step waits for its story";
    main->EventView()->GetComponent<csEventView2>()->OnClickedSkip();
    // The frames let the skipped story go and the waiting coroutine notice that its Ref has turned
    // false.
    stepper.Step(2);
    ASSERT_TRUE(main->m_Tutorialview);
    EXPECT_EQ(main->m_Tutorialview->TUTORIALINDEX(), 10001);
    EXPECT_TRUE(main->ISTUTORIALING());
}

TEST_F(MainStory, AStepMustBeAheadOfTheOpenOverlay) {
    AddStep(10001, "");
    AddStep(10002, "");
    ASSERT_TRUE(main->StartTutorial(10002, nullptr, false));
    ASSERT_TRUE(main->m_Tutorialview);
    EXPECT_FALSE(main->StartTutorial(10002, nullptr, false));
    EXPECT_FALSE(main->StartTutorial(10001, nullptr, false));
    AddStep(10003, "");
    EXPECT_TRUE(main->StartTutorial(10003, nullptr, false));
    EXPECT_EQ(main->m_Tutorialview->TUTORIALINDEX(), 10003);
    stepper.Step();
    EXPECT_EQ(scene.Shown<csTutorialView>(), main->m_Tutorialview.get()) << "the earlier overlay is gone";
}

TEST_F(MainStory, TheStrikerTutorialIsTheRunningSideTourOfItsGroup) {
    for (const auto& [step, striker] :
         std::vector<std::pair<int32_t, bool>>{{2500001, true}, {2510001, false}}) {
        AddStep(step, "");
        main->m_Tutorialview = nullptr;
        main->m_iStartedtutorial = 0;
        // The fixture left the side-tour flag false, so a true answer for 2500001 also depends on
        // creation with istutorialex set having turned it on. The two members are cleared
        // beforehand so that the rounds do not affect each other.
        ASSERT_TRUE(main->CreateTutorialView(step, nullptr, true, nullptr));
        EXPECT_EQ(main->ISSTRIKERTUTORIAL(), striker) << step;
        eng::Destroy(main->m_Tutorialview->gameObject());
        stepper.Step();
    }
}

TEST_F(MainStory, AStepWhoseTargetNeverShowsIsDroppedAfterTheTimeOut) {
    AddStep(10001, "Later");
    csMainManager::m_fTutorialTimeout = 1.f;
    ASSERT_TRUE(main->StartTutorial(10001, nullptr, false));
    stepper.RunFor(2.f);
    // The time-out is static and would carry into later tests, so it is restored before the
    // checks.
    csMainManager::m_fTutorialTimeout = 10.f;
    EXPECT_FALSE(main->m_Tutorialview);
    EXPECT_EQ(scene.Shown<csTutorialView>(), nullptr);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("42_TUTORIALINDEX", -1), -1);
    // The step can be asked for again once its target is there.
    eng::GameObject::CreateUI("Later", scene.canvas);
    ASSERT_TRUE(main->StartTutorial(10001, nullptr, false));
    ASSERT_TRUE(main->m_Tutorialview);
    EXPECT_EQ(main->m_Tutorialview->m_objTarget->name(), "Later");
}

TEST_F(MainStory, ASideGroupIsReportedOnceUnlessAlreadyDone) {
    struct Case {
        int32_t step;
        std::u16string done;
        bool sent;
    };
    // The first two steps lie just outside the reported range, 1100000 to 2399999. The third is
    // inside, but its group, 1100001 / 100000 = 11, is already in the stored string as character
    // 0x0B. The last is the same step with nothing stored, so it is sent.
    const std::vector<Case> cases = {
        {1099999, u"", false}, {2400001, u"", false}, {1100001, u"\x000B", false}, {1100001, u"", true}};
    size_t sent = 0;
    for (const Case& c : cases) {
        AddStep(c.step, "");
        um->m_strTutoexdatas = c.done;
        if (c.sent)
            Script(ZGSProtocol::ZGS_TUTOEX_COMPLETE,
                   {testkit::Reply(ZGSProtocol::ZGS_TUTOEX_COMPLETE_FAIL_U, ZGS_TUTOEX_COMPLETE_FAIL_U{3}),
                    testkit::Reply(ZGSProtocol::ZGS_TUTOEX_COMPLETE_SUCC_U,
                                   ZGS_TUTOEX_COMPLETE_SUCC_U{std::u16string(1, char16_t(11))})});
        main->m_Tutorialview = nullptr;
        csTutorialView::m_bTutorialplayex = true;  // a later step of a running side tour
        ASSERT_TRUE(main->CreateTutorialView(c.step, nullptr, true, nullptr)) << c.step;
        if (c.sent) {
            ASSERT_TRUE(Settle(ZGSProtocol::ZGS_TUTOEX_COMPLETE));
            ++sent;
        }
        // The extra frames give an unwanted request time to go out before the count, which runs
        // over all cases so far, is compared.
        stepper.Step(3);
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_TUTOEX_COMPLETE).size(), sent) << c.step;
        eng::Destroy(main->m_Tutorialview->gameObject());
        stepper.Step();
    }
    ASSERT_EQ(Sent(ZGSProtocol::ZGS_TUTOEX_COMPLETE).size(), 1u);
    EXPECT_EQ(um->m_strTutoexdatas, std::u16string(1, char16_t(11)))
        << "the success after the failure counts";
}

}  // namespace
