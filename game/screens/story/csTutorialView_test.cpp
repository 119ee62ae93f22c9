/*
 * Runs the tutorial overlay against step rows the tests write themselves, on a canvas holding one
 * target with one child. A test adds rows with AddStep, opens an overlay with Start, lets time
 * pass through stepper, then reads the view, the navigator's recorded presses and the stored
 * preferences. Rows, preferences and the static side-tour flag outlive an overlay, so the loops
 * reset what their next case depends on. They also destroy the view and step once before opening
 * another.
 */
#include "game/screens/story/csTutorialView.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "game/screens/story/StoryTest.h"
#include "game/ui/csTutorialPress.h"
#include "testkit/UiTest.h"

namespace {

using P = csTutorialPress;

class csTutorialViewTest : public storytest::StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // The step counts in the timed tests rest on this: two quarter steps are half a second,
        // inside a delay of 1, and four more pass it.
        UseQuarterSteps();
        // Static, so it outlives each overlay. Left on, it would let a later step of a side tour
        // start in a test that expects a refusal, hence the reset here and in TearDown.
        csTutorialView::m_bTutorialplayex = false;
        // This number becomes the prefix of the main progress key, read back as
        // "42_TUTORIALINDEX". Side keys such as "TUTOEX1300000" carry no user.
        um->m_iUserindex = 42;
        target = eng::GameObject::CreateUI("Bottommenu", canvas);
        // The hole takes this size when a row gives 0 for both WIDTH2 and HEIGHT2.
        target->rectTransform()->SetSizeDelta({120.f, 80.f});
        // The only child: CHILD 0 finds it, while 1 is already out of range.
        eng::GameObject::CreateUI("Icon", target);
    }
    void TearDown() override {
        csTutorialView::m_bTutorialplayex = false;
        StoryTest::TearDown();
    }
    // Replaces any row already stored for the step, so loops can call it again with other values.
    // A TIME of "0" makes the step untimed, an empty PARENT gives it no target, and CHILD -1 means
    // the parent itself.
    void AddStep(int32_t step, const std::string& time, const std::string& parent, const std::string& next,
                 const std::string& w2 = "0", const std::string& h2 = "0") {
        Store().m_hashTutorialtextCsvs[step] = uitest::Row({{"TIME", time},
                                                            {"PARENT", parent},
                                                            {"CHILD", "-1"},
                                                            {"WIDTH", "600"},
                                                            {"HEIGHT", "200"},
                                                            {"POSITION1", "-200"},
                                                            {"WIDTH2", w2},
                                                            {"HEIGHT2", h2},
                                                            {"ENG", "tap<BR>here"},
                                                            {"NEXTINDEX", next}});
    }
    // Points view at the new overlay, so an earlier one has to be destroyed by the caller first;
    // afterwards nothing here refers to it.
    csTutorialView* Overlay() {
        eng::GameObject* obj = csUIView::PlaceUnder(
            eng::Resources::Load<eng::ObjectTemplate>(csTutorialView::kTemplatePath), canvas);
        obj->SetActive(true);
        view = obj->GetComponent<csTutorialView>();
        return view.get();
    }
    // Passes no target, so the object to highlight has to come from the row's PARENT and CHILD.
    bool Start(int32_t step, bool side = false) { return Overlay()->InitTutorialView(step, side, nullptr); }
    // Keeps the order of the presses but drops their arguments and any FleetSaving, which the
    // expected lists leave out.
    std::vector<P> Presses() const {
        std::vector<P> out;
        for (const auto& p : navigator.pressed)
            if (p.press != P::FleetSaving) out.push_back(p.press);
        return out;
    }
    // Gives -1 for a key that was never written, so an expected -1 means that nothing was stored.
    static int32_t Pref(const std::string& key) { return eng::PlayerPrefs::GetInt(key, -1); }

    eng::Ref<csTutorialView> view;
    eng::GameObject* target = nullptr;
};

TEST_F(csTutorialViewTest, AStepStartsOnlyWhenItsRowAndTargetAreThere) {
    AddStep(20000, "0", "", "20001");
    AddStep(20001, "0", "Bottommenu", "20002");
    AddStep(20005, "0", "Nowhere", "20006");
    AddStep(1700001, "0", "", "1700002");
    AddStep(1700003, "0", "", "1700004");
    struct Case {
        int32_t step;
        bool side;
        bool expected;
    };
    // The order matters. 1700003 is refused while no side tour runs; 1700001 then starts one, and
    // the same 1700003 is accepted. Of the main steps, 20009 has no row and 20005 names a missing
    // object. 20000 is refused for its number, since 20001 starts in other tests with the same
    // empty PARENT.
    const std::vector<Case> cases = {{20000, false, false}, {20009, false, false},  {20005, false, false},
                                     {20001, false, true},  {1700003, true, false}, {1700001, true, true},
                                     {1700003, true, true}};  // once the side tour runs, later steps may
                                                              // start
    for (const Case& c : cases) {
        EXPECT_EQ(Start(c.step, c.side), c.expected) << c.step;
        eng::Destroy(view->gameObject());
        stepper.Step();
    }
    // 20001 started above with the same row, so only the target's active state differs here.
    target->SetActive(false);
    EXPECT_FALSE(Start(20001)) << "an inactive target";
}

TEST_F(csTutorialViewTest, AStepOnAChildNeedsThatChild) {
    // The step's action presses what the hole is over: a missing child must not leave the hole over
    // its parent instead.
    struct Case {
        const char* child;
        const char* highlighted;  // none: the step does not start
    };
    // The target has one child, so "0" is the last valid index, "1" lies just past it and "5" far
    // beyond.
    const Case cases[] = {{"-1", "Bottommenu"}, {"0", "Icon"}, {"1", nullptr}, {"5", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.child);
        AddStep(20001, "0", "Bottommenu", "20002");
        // Stored rows are shared and constant, so the cells are copied, changed and stored again
        // as a new row.
        auto cells = *Store().m_hashTutorialtextCsvs.at(20001);
        cells["CHILD"] = c.child;
        Store().m_hashTutorialtextCsvs[20001] = std::make_shared<const csTablerow>(cells);
        const bool started = Start(20001);
        EXPECT_EQ(started, c.highlighted != nullptr);
        if (started && c.highlighted) {
            EXPECT_EQ(view->m_objTarget->name(), c.highlighted);
        }
        eng::Destroy(view->gameObject());
        stepper.Step();
    }
}

TEST_F(csTutorialViewTest, HolesFollowTheTargetAndTimedStepsHaveOnlyTheDrawnOne) {
    struct Case {
        std::string time, w2, h2;
        bool passhole;
        eng::Vector2 size;
    };
    // With both sizes 0 the hole copies the target's 120 x 80. One nonzero value is enough to use
    // both as given: 300 and 0 yield a height of 0, not 80. The last case is timed and has no pass
    // hole, because a touch anywhere ends it.
    const std::vector<Case> cases = {{"0", "0", "0", true, {120.f, 80.f}},
                                     {"0", "300", "0", true, {300.f, 0.f}},
                                     {"2", "0", "0", false, {120.f, 80.f}}};
    for (const Case& c : cases) {
        AddStep(20001, c.time, "Bottommenu", "20002", c.w2, c.h2);
        ASSERT_TRUE(Start(20001));
        stepper.Step(3);
        EXPECT_TRUE(view->m_objHoles[0]->activeSelf());
        EXPECT_EQ(view->m_objHoles[1]->activeSelf(), c.passhole) << c.time;
        EXPECT_EQ(view->m_objHoles[0]->rectTransform()->sizeDelta(), c.size);
        EXPECT_EQ(view->m_strPressanykey->gameObject()->activeSelf(), c.time != "0");
        EXPECT_EQ(target->parent(), canvas) << "the target goes back where it was";
        eng::Destroy(view->gameObject());
        stepper.Step();
    }
}

TEST_F(csTutorialViewTest, ATimedStepAdvancesWhenTheTouchOrBackKeyIsReleased) {
    for (bool backkey : {false, true}) {
        AddStep(10001, "1", "", "10002");
        AddStep(10002, "0", "", "10003");
        // Without this the 10002 stored in the touch round would satisfy the check in the back key
        // round.
        eng::PlayerPrefs::DeleteAll();
        csUIView::ESCAPETIME = 0.f;
        ASSERT_TRUE(Start(10001));
        auto hold = [&](bool down) { backkey ? HoldBack(down) : Touch(down); };
        // With a delay of 1 second, the first hold lasts 0.5 s and ends inside it; four idle steps
        // then reach 1.5 s without advancing. The second hold starts after the delay and lasts 2
        // s, yet only its release moves the tour on.
        hold(true);
        stepper.Step(2);  // within the delay
        hold(false);
        stepper.Step(4);
        EXPECT_EQ(view->TUTORIALINDEX(), 10001) << "a touch during the delay counts for nothing";
        hold(true);
        stepper.Step(8);
        EXPECT_EQ(view->TUTORIALINDEX(), 10001) << "held down: not yet";
        hold(false);
        stepper.Step();
        EXPECT_EQ(view->TUTORIALINDEX(), 10002) << backkey;
        EXPECT_EQ(Pref("42_TUTORIALINDEX"), 10002);
        eng::Destroy(view->gameObject());
        stepper.Step();
    }
}

TEST_F(csTutorialViewTest, AnUntimedStepIgnoresTheBackKeyAndPassesOnce) {
    AddStep(20001, "0", "Bottommenu", "20002");
    ASSERT_TRUE(Start(20001));
    stepper.Step(3);
    HoldBack(true);
    stepper.Step(8);
    HoldBack(false);
    stepper.Step();
    EXPECT_TRUE(view);
    EXPECT_TRUE(navigator.pressed.empty());
    ASSERT_TRUE(Press(view.get(), "Content/Passhole"));
    // The second click comes before the next step, while the closing overlay still exists. A
    // single LobbyTab in the list shows that it presses nothing more.
    view->OnClickedHole();
    EXPECT_EQ(Presses(), std::vector<P>{P::LobbyTab});
    stepper.Step();
    EXPECT_FALSE(view) << "an untimed step closes the overlay";
}

TEST_F(csTutorialViewTest, EachStepPressesItsScreenAndStoresItsProgress) {
    struct Case {
        int32_t step;
        bool side;
        std::vector<P> presses;
        std::string key;        // the progress key written with NEXTINDEX
        int32_t started;        // the step the overlay shows afterwards, 0 when it closed
        int32_t gachakey = -1;  // the gacha result's key
    };
    // A side key is the step with its last digits zeroed, so 1300001 writes "TUTOEX1300000". Steps
    // of the 2500000 group also write a key with the user in front. 30004 stores 30005 but the
    // overlay goes on showing 30004, and 2500004 advances without pressing anything.
    const std::vector<Case> cases = {
        {20001, false, {P::LobbyTab}, "42_TUTORIALINDEX", 0},
        {20002, false, {P::MissionInfo}, "42_TUTORIALINDEX", 0},
        {20004, false, {P::BackToLobby}, "42_TUTORIALINDEX", 0},
        {30003, false, {P::FleetBlankicon, P::StopPreview}, "42_TUTORIALINDEX", 30004},
        {30004, false, {P::FleetExit, P::TutorialCheck}, "42_TUTORIALINDEX", 30004},  // stays for the check
        {60010, false, {P::SpaceshipLevelup}, "42_TUTORIALINDEX", 0},
        {80003, false, {P::ExcuteGachya}, "42_TUTORIALINDEX", 0},
        {1300001, true, {P::Moiwar}, "TUTOEX1300000", 0},
        {1800003, true, {P::UseItem}, "TUTOEX1800000", 0},
        {1900001, true, {P::FleetChangeView}, "TUTOEX1900000", 1900002},
        {2500004, true, {}, "TUTOEX2500000", 2500005, 2500005},
        {2500009, true, {P::FleetUnitlisttab}, "TUTOEX2500000", 2500010, 2500010},
    };
    for (const Case& c : cases) {
        AddStep(c.step, "0", "", std::to_string(c.step + 1));
        // The following step has no PARENT, so an overlay that goes on can show it at once instead
        // of waiting for an object.
        AddStep(c.step + 1, "0", "", std::to_string(c.step + 2));
        // Several cases share a key, such as the two of the 2500000 group, so an old value could
        // hide a missing write.
        eng::PlayerPrefs::DeleteAll();
        navigator.pressed.clear();
        // Set before Start because steps like 1800003 are not the first of their tour and are
        // refused while the flag is off.
        csTutorialView::m_bTutorialplayex = c.side;
        ASSERT_TRUE(Start(c.step, c.side)) << c.step;
        stepper.Step();
        view->OnClickedHole();
        stepper.Step(2);
        EXPECT_EQ(Presses(), c.presses) << c.step;
        EXPECT_EQ(Pref(c.key), c.step + 1) << c.step;
        // The ref is empty once the overlay is destroyed, so a closed overlay reads as 0, the
        // value the table uses for it.
        EXPECT_EQ(view ? view->TUTORIALINDEX() : 0, c.started) << c.step;
        EXPECT_EQ(Pref("42TUTOEX2500000"), c.gachakey) << c.step;
        if (view) eng::Destroy(view->gameObject());
        stepper.Step();
    }
}

TEST_F(csTutorialViewTest, APressNamesItsScreenWithTheStepsArgumentsAndHighlightedObject) {
    struct Pressed {
        P press;
        int32_t arg = 0, arg2 = 0;
        // Compares the arguments too, so an entry that lists only the press also demands that both
        // arguments are 0.
        bool operator==(const Pressed&) const = default;
    };
    struct Case {
        int32_t step;
        std::vector<Pressed> presses;
    };
    // Arguments: the team screen 0 the lobby's, 1 the fleet hub's; then the handler's own.
    const std::vector<Case> cases = {
        {30002, {{P::FleetIcon, 0}}},
        {50005, {{P::FleetTeamicon, 0}}},
        {60003, {{P::FleetIcon, 1}}},
        {60004, {{P::FleetBlankicon, 1}, {P::StopPreview, 1}}},
        {60006, {{P::ManageSpaceship, 1}}},
        {60007, {{P::SpaceshipIcon}}},
        {60011, {{P::ManageExit}, {P::TutorialCheck}}},
        {1100002, {{P::ExploreReward}}},
        {1700001, {{P::Awaken}}},
        {1800001, {{P::InventoryMenu, 3}}},
        {1800002, {{P::InventoryItem, 0}}},
        {1900001, {{P::FleetChangeView, 1}}},
        {2500005, {{P::GachyaConfirm}}},
        {2500013, {{P::FleetBlankicon, 1}}},
        {2500016, {{P::ShowStriker, 1}}},
    };
    for (const Case& c : cases) {
        // Main steps have five digits and side steps seven, so any limit between them separates
        // the two.
        const bool side = c.step > 1000000;
        AddStep(c.step, "0", "Bottommenu", std::to_string(c.step + 1));
        AddStep(c.step + 1, "0", "", std::to_string(c.step + 2));
        navigator.pressed.clear();
        csTutorialView::m_bTutorialplayex = side;
        ASSERT_TRUE(Start(c.step, side)) << c.step;
        stepper.Step();
        view->OnClickedHole();
        // Read straight after the click, before another step can add presses. Unlike Presses, this
        // keeps FleetSaving.
        std::vector<Pressed> got;
        for (const auto& p : navigator.pressed) got.push_back({p.press, p.arg, p.arg2});
        EXPECT_EQ(got, c.presses) << c.step;
        // Ends the test before front() is called on an empty list, which would be undefined.
        ASSERT_FALSE(navigator.pressed.empty()) << c.step;
        EXPECT_EQ(navigator.pressed.front().target, target) << c.step;
        stepper.Step(2);
        if (view) eng::Destroy(view->gameObject());
        stepper.Step();
    }
}

TEST_F(csTutorialViewTest, AWaitedTargetStartsItsStepOrTheTourEndsAfterATimeOut) {
    AddStep(1800001, "0", "", "1800002");
    AddStep(1800002, "0", "Itemrow", "1800003");
    csTutorialView::m_bTutorialplayex = true;
    ASSERT_TRUE(Start(1800001, true));
    // The click stores 1800002 and moves on to it, but no Itemrow exists yet. Five quarter steps
    // are 1.25 s, well within the 10 s limit, so the overlay must still be there.
    view->OnClickedHole();
    stepper.Step(5);
    ASSERT_TRUE(view) << "waiting";
    eng::GameObject::CreateUI("Itemrow", canvas);
    stepper.Step(2);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->TUTORIALINDEX(), 1800002);
    EXPECT_EQ(view->m_objTarget->name(), "Itemrow");
    eng::Destroy(view->gameObject());
    stepper.Step();

    // Never there: the overlay goes, nothing more is stored and the side tour is off.
    eng::PlayerPrefs::DeleteAll();
    AddStep(1800002, "0", "Never", "1800003");
    csTutorialView::m_bTutorialplayex = true;
    ASSERT_TRUE(Start(1800001, true));
    view->OnClickedHole();
    // Three simulated seconds exceed this limit but not the usual 10. The field is static, so it
    // is put back before the checks for the sake of later tests.
    csTutorialView::m_fWaitTimeout = 2.f;
    stepper.RunFor(3.f);
    csTutorialView::m_fWaitTimeout = 10.f;
    EXPECT_FALSE(view);
    EXPECT_FALSE(csTutorialView::m_bTutorialplayex);
    // This value comes from the click on 1800001; giving up on 1800002 leaves it as it was.
    EXPECT_EQ(Pref("TUTOEX1800000"), 1800002);
}

TEST_F(csTutorialViewTest, ClosingPlaysTheStepsStoryUnlessSeen) {
    AddStep(20001, "0", "", "20002");
    Store().m_hashEvents[9] = uitest::Row({{"EVENTTYPE", "2"}, {"DATA1", "20001"}, {"ISAGAIN", "0"}});
    struct Case {
        std::u16string completes;
        std::string again;
        bool played;
    };
    // Each UTF-16 unit of the completed list is an event number, so u"\x0009" marks event 9 as
    // seen. A seen event stays silent with ISAGAIN "0" and plays again with "1".
    for (const Case& c :
         std::vector<Case>{{u"", "0", true}, {u"\x0009", "0", false}, {u"\x0009", "1", true}}) {
        Store().m_hashEvents[9] = uitest::Row({{"EVENTTYPE", "2"}, {"DATA1", "20001"}, {"ISAGAIN", c.again}});
        um->m_strEventcompletes = c.completes;
        navigator.calls.clear();
        ASSERT_TRUE(Start(20001));
        // No click takes place: removing the overlay is enough to start the story whose DATA1
        // names the step.
        eng::Destroy(view->gameObject());
        stepper.Step();
        EXPECT_EQ(std::count(navigator.calls.begin(), navigator.calls.end(), "StartEvent"), c.played ? 1 : 0);
    }
}

}  // namespace
