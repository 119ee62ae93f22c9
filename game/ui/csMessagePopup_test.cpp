/*
 * Opens popups under a test canvas, drives them with touches, the back key, clicks and stepped
 * time, and checks what is left. Popups are held by eng::Ref, which reads empty once its object is
 * destroyed, so a closed popup shows as a false reference after a step. The timing cases use
 * quarter-second steps and depend on the shared stamp csUIView::ESCAPETIME. The last test turns to
 * the popup that lists needed items.
 */
#include "game/ui/csMessagePopup.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/csUserManager.h"
#include "testkit/UiTest.h"

namespace {

// Message and Label dereference without a check, so they need a complete popup; PopupOf alone
// takes null.
class csMessagePopupTest : public uitest::UiTest {
protected:
    static csMessagePopup* PopupOf(eng::GameObject* obj) {
        return obj ? obj->GetComponent<csMessagePopup>() : nullptr;
    }
    static std::string Message(eng::GameObject* obj) { return PopupOf(obj)->m_strMessage->text(); }
    static std::string Label(eng::Button* b) {
        return b->gameObject()->GetChild(0)->GetComponent<eng::Text>()->text();
    }
    void EnglishTables() {
        // The key holds <BR> and not a line feed, because the lookup happens after that change.
        Store().m_hashEngpopups["골드가 부족합니다.<BR>상점으로 이동할까요?"] =
            "Not enough gold.<BR>Go to the store?";
        // Order matters here: the second row's CONTENT already contains the English of the first,
        // so it can match only after 레벨 has become Level.
        Store().m_lstEngpopups = {
            uitest::Row({{"CONTENT", "레벨"}, {"ENG", "Level"}}),
            uitest::Row({{"CONTENT", "Level 업"}, {"ENG", "Level up"}}),
            uitest::Row({{"CONTENT", "완료"}, {"ENG", "done"}}),
        };
    }
};

TEST_F(csMessagePopupTest, EnglishConversion) {
    struct Case {
        const char* in;
        const char* out;
    };
    EXPECT_EQ(csMessagePopup::GetEngmessage("한 줄\n두 줄"), "한 줄<BR>두 줄")
        << "without the store only line breaks change";
    EnglishTables();
    const Case cases[] = {
        {"골드가 부족합니다.\n상점으로 이동할까요?",
         "Not enough gold.<BR>Go to the store?"},  // whole, after <BR>
        {"레벨 업 완료", "Level up done"},         // the second fragment rewrites what the first produced
        {"완료 완료", "done done"},                // every occurrence
        {"알 수 없음", "알 수 없음"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(csMessagePopup::GetEngmessage(c.in), c.out) << c.in;
}

// All three popups are open on the canvas together, so each is judged by its own handle. The
// lambda without a bool picks the overload with an OK action.
TEST_F(csMessagePopupTest, FormsShowTheirButtonsUnderTheSceneCanvas) {
    EnglishTables();
    eng::GameObject* plain = csMessagePopup::ShowPopup("레벨");
    eng::GameObject* ok = csMessagePopup::ShowPopup("레벨", [] {});
    eng::GameObject* question = csMessagePopup::ShowQuestion("레벨", [] {});
    // The form without buttons shows the button that does what a touch does.
    struct Case {
        eng::GameObject* obj;
        bool ok, cancel, close;
    };
    for (const Case& c :
         {Case{plain, false, false, true}, Case{ok, true, false, false}, Case{question, true, true, false}}) {
        ASSERT_NE(c.obj, nullptr);
        EXPECT_EQ(c.obj->parent(), canvas);
        EXPECT_EQ(Message(c.obj), "Level");
        EXPECT_EQ(PopupOf(c.obj)->m_btnOK->gameObject()->activeSelf(), c.ok);
        EXPECT_EQ(PopupOf(c.obj)->m_btnCancel->gameObject()->activeSelf(), c.cancel);
        EXPECT_EQ(c.obj->FindChild("Popup/Close")->activeSelf(), c.close);
    }
    EXPECT_EQ(csMessagePopup::m_lpQuestionpopup.get(), question)
        << "a question is the blocking popup at once";
    // In this step each popup's Start writes itself into m_lpQuestionpopup, so which one is left
    // depends on their order; the test asks only that there is one.
    stepper.Step();
    EXPECT_NE(csMessagePopup::m_lpQuestionpopup.get(), nullptr);
}

// The step lets Start run, which fills in only the labels not given: the first question keeps
// Accept but gets Cancel, the second gets both defaults.
TEST_F(csMessagePopupTest, LabelsGivenToTheQuestionSurviveItsFirstFrame) {
    eng::GameObject* q = csMessagePopup::ShowQuestion(
        "?", [] {}, canvas->transform(), false, "Accept");
    eng::GameObject* plain = csMessagePopup::ShowQuestion("?", [] {});
    stepper.Step();
    EXPECT_EQ(Label(PopupOf(q)->m_btnOK.get()), "Accept");
    EXPECT_EQ(Label(PopupOf(q)->m_btnCancel.get()), "Cancel");
    EXPECT_EQ(Label(PopupOf(plain)->m_btnOK.get()), "OK");
}

TEST_F(csMessagePopupTest, PlainMessageClosesOnATouchOnlyAfterTheInterval) {
    UseQuarterSteps();
    csUIView::ESCAPETIME = 0.f;
    eng::GameObject* popup = csMessagePopup::ShowPopup("메시지");
    eng::Ref<eng::GameObject> ref(popup);
    Touch(true);
    stepper.RunUntil([] { return eng::Time::time >= 0.75f; });  // 0.75 - 0 is within 0.9
    EXPECT_TRUE(ref);
    stepper.Step();  // 1.0: taken
    EXPECT_FALSE(ref);
    EXPECT_FLOAT_EQ(csUIView::ESCAPETIME, 1.0f);
    EXPECT_FALSE(csMessagePopup::m_lpQuestionpopup) << "reads none once destroyed";

    eng::Ref<eng::GameObject> second(csMessagePopup::ShowPopup("또"));
    stepper.Step(3);  // 1.75: within 0.9 of the last take
    EXPECT_TRUE(second);
    // At 2.0 a full second has passed since the stamp of 1.0, so the same held touch closes this
    // one.
    stepper.Step();
    EXPECT_FALSE(second);
}

TEST_F(csMessagePopupTest, TouchesDoNotCloseAPopupWithAnActionAndTheBackKeyRunsNoAction) {
    UseQuarterSteps();
    int oks = 0, cancels = 0;
    eng::Ref<eng::GameObject> withOk(csMessagePopup::ShowPopup("확인", [&] { ++oks; }));
    Touch(true);
    // Three seconds is several times the 0.9 s interval, so it is the action and not the interval
    // that keeps the popup open.
    stepper.RunFor(3.f);
    EXPECT_TRUE(withOk);
    Touch(false);
    withOk->GetComponent<csMessagePopup>()->ClosePopup();
    csMessagePopup::ShowQuestion(
        "질문", [&] { ++oks; }, [&] { ++cancels; });
    eng::Ref<eng::GameObject> question(csMessagePopup::m_lpQuestionpopup.get());
    HoldBack(true);
    // 1.5 s outlasts the interval even if a stamp was just taken, so the back key must close the
    // question, and neither counter may move.
    stepper.RunFor(1.5f);
    EXPECT_FALSE(question);
    EXPECT_EQ(oks + cancels, 0);
}

// The lower popup must return before it writes the stamp; had it stamped first, the plain one
// would find the interval started afresh. With the stamp at 0 the plain one goes at 1.0, and the
// run ends before another take could come at 2.0.
TEST_F(csMessagePopupTest, APlainMessageOverOneWithAnActionGoesAtATouch) {
    UseQuarterSteps();
    csUIView::ESCAPETIME = 0.f;
    int oks = 0;
    eng::Ref<eng::GameObject> withOk(csMessagePopup::ShowPopup("확인", [&] { ++oks; }));
    eng::Ref<eng::GameObject> plain(csMessagePopup::ShowPopup("메시지"));
    Touch(true);
    stepper.RunFor(1.5f);
    EXPECT_FALSE(plain);  // the one below does not take the touch from it
    EXPECT_TRUE(withOk);
    EXPECT_EQ(oks, 0);
    Touch(false);
}

TEST_F(csMessagePopupTest, ButtonsRunTheirActionThenClose) {
    int oks = 0, cancels = 0;
    csMessagePopup::ShowQuestion(
        "질문", [&] { ++oks; }, [&] { ++cancels; });
    eng::Ref<eng::GameObject> q(csMessagePopup::m_lpQuestionpopup.get());
    PopupOf(q.get())->m_btnCancel->Click();
    stepper.Step();
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(oks, 0);
    EXPECT_FALSE(q);

    eng::Ref<eng::GameObject> ok(csMessagePopup::ShowPopup("확인"));
    // Click respects the hidden button, so the handler is then called directly to reach the case
    // of an empty m_actOK.
    PopupOf(ok.get())->m_btnOK->Click();  // hidden: nothing happens
    PopupOf(ok.get())->OnClickedOK();     // no action: just closes
    stepper.Step();
    EXPECT_FALSE(ok);

    // A failure's message closes at its one button.
    eng::Ref<eng::GameObject> failure(csMessagePopup::ShowPopup("실패"));
    failure->FindChild("Popup/Close")->GetComponent<eng::Button>()->Click();
    stepper.Step();
    EXPECT_FALSE(failure);
}

TEST_F(csMessagePopupTest, ReusedPopupShowsItsTextAsGivenAndOnlyDeactivates) {
    // The tables are filled so that a conversion would be visible: 레벨 would turn into Level and
    // the line feed into <BR>.
    EnglishTables();
    eng::GameObject* obj = csMessagePopup::ShowPopup("?");
    csMessagePopup* p = PopupOf(obj);
    p->gameObject()->SetActive(false);
    p->ShowPopupInPlace("레벨\n완료");
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_EQ(p->m_strMessage->text(), "레벨\n완료");
    EXPECT_FALSE(p->m_btnOK->gameObject()->activeSelf());
    p->ClosePopup();
    stepper.Step();
    eng::Ref<eng::GameObject> ref(obj);
    EXPECT_TRUE(ref);
    EXPECT_FALSE(obj->activeSelf());
}

TEST_F(csMessagePopupTest, PreviewPausedByThePopupRestartsWhenItCloses) {
    struct Case {
        bool running;
        int restarts;
    };
    for (const Case c : {Case{true, 1}, Case{false, 0}}) {
        int restarts = 0;
        csMessagePopup::m_fnPausePreview = [&] { return c.running; };
        csMessagePopup::m_fnRestartPreview = [&] { ++restarts; };
        eng::GameObject* obj = csMessagePopup::ShowPopup("메시지");
        EXPECT_EQ(PopupOf(obj)->m_bPausedpreview, c.running);
        // The restart comes from OnDestroy, so it is counted after the step; when the pause
        // function returned false, none may come.
        PopupOf(obj)->ClosePopup();
        stepper.Step();
        EXPECT_EQ(restarts, c.restarts);
    }
}

// ---- needed items ----

class csMessageitempopupTest : public uitest::UiTest {};

// Number 7 is expected to show the gold of 12345 as its owned amount, 501 the 3 from
// m_hashMyitems, and 502, which the user has none of, 0. With the two end pieces that makes five
// children, so cell i sits at child i + 1.
TEST_F(csMessageitempopupTest, GoldAndTwoItemsMakeThreeCellsBetweenTheEndPieces) {
    auto gem = std::make_shared<jsIteminfo>();
    gem->ICON = "icon-gem";
    Store().m_hashIteminfo[501] = gem;
    auto* um = eng::GameObject::Create("User")->AddComponent<csUserManager>();
    um->m_lGold = 12345;
    um->m_hashMyitems[501] = ZGS_MYITEM{501, 3};

    csMessageitempopup::ShowNeeditemPopup("재료가 부족합니다.", {{7, 5000}, {501, 10}, {502, 2}});
    csMessageitempopup* popup = nullptr;
    for (int i = 0; i < canvas->childCount(); ++i) {
        if (auto* p = canvas->GetChild(i)->GetComponent<csMessageitempopup>()) popup = p;
    }
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->m_strMessage->text(), "재료가 부족합니다.");
    eng::GameObject* row = popup->m_tfItemlist.get();
    ASSERT_EQ(row->childCount(), 5);
    EXPECT_EQ(row->GetChild(0)->name(), "TABLELEFT");
    EXPECT_EQ(row->GetChild(4)->name(), "TABLERIGHT");
    struct Expect {
        const char* need;
        const char* owned;
    };
    const Expect expect[] = {{"5000", "12345"}, {"10", "3"}, {"2", "0"}};
    for (int i = 0; i < 3; ++i) {
        eng::GameObject* cell = row->GetChild(i + 1);
        auto* tag = cell->FindChild("tagname")->GetComponent<eng::Text>();
        EXPECT_EQ(tag->text(), expect[i].need);
        EXPECT_EQ(tag->color(), (eng::Color{1.f, 0.f, 0.f, 1.f}));
        EXPECT_FALSE(cell->FindChild("itemicon/check")->activeSelf());
        EXPECT_EQ(cell->FindChild("itemicon/Count")->GetChild(0)->GetComponent<eng::Text>()->text(),
                  expect[i].owned);
    }
    stepper.Step();
    EXPECT_EQ(csMessageitempopup::INSTANCE.get(), popup->gameObject());
}

}  // namespace
