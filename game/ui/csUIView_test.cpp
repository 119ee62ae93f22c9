/*
 * Checks the opener chain, the LASTONE record and the back-key timing of csUIView on small stacks
 * of screens. Screen builds a CountingView and Open activates it behind an opener; the tests then
 * close it, or step the clock with the key held, and read active states and close counts. The
 * stamp and the probe list are static, so they are shared by the screens of a test.
 */
#include "game/ui/csUIView.h"

#include <gtest/gtest.h>

#include "testkit/UiTest.h"

namespace {

// Open state of a popup known through a probe. It lives at namespace scope because csPopupProbe is
// a plain function pointer and cannot carry captured state.
bool g_bHelpOpen = false;
bool HelpOpen() { return g_bHelpOpen; }

// A screen that counts its closes (and closes as the base does).
class CountingView : public csUIView {
public:
    int closes = 0;
    void OnClickedExit() override {
        ++closes;
        csUIView::OnClickedExit();
    }
};

class csUIViewTest : public uitest::UiTest {
protected:
    CountingView* Screen(const char* name, bool hideback = true, eng::GameObject* parent = nullptr) {
        auto* v = eng::GameObject::CreateUI(name, parent ? parent : canvas)->AddComponent<CountingView>();
        v->m_bHideback = hideback;
        return v;
    }
    // Opening as every opener does: opener first, then activate.
    static void Open(csUIView* screen, eng::GameObject* opener) {
        // Deactivating first makes the later activation a real change, so OnShow runs with the
        // opener already set. On a new screen m_objHideBack is still empty here, so this hide
        // shows nothing.
        screen->gameObject()->SetActive(false);
        screen->m_objHideBack = opener;
        screen->gameObject()->SetActive(true);
    }
};

TEST_F(csUIViewTest, OpenerIsHiddenWhileShownAndShownAgainOnClose) {
    CountingView* lobbyView = Screen("LobbyView", false);
    CountingView* mail = Screen("MailView");
    Open(mail, lobbyView->gameObject());
    EXPECT_FALSE(lobbyView->gameObject()->activeSelf());
    mail->OnClickedExit();
    EXPECT_FALSE(mail->gameObject()->activeSelf());
    EXPECT_TRUE(lobbyView->gameObject()->activeSelf());
}

TEST_F(csUIViewTest, HidebackOffNeitherHidesNorShowsTheOpener) {
    CountingView* lobbyView = Screen("LobbyView", false);
    CountingView* mail = Screen("MailView", false);
    Open(mail, lobbyView->gameObject());
    EXPECT_TRUE(lobbyView->gameObject()->activeSelf());
    // Hidden by hand, because a lobby still active would look the same whether or not the close
    // had shown it.
    lobbyView->gameObject()->SetActive(false);
    mail->OnClickedExit();
    EXPECT_FALSE(lobbyView->gameObject()->activeSelf());
}

TEST_F(csUIViewTest, ClosingThroughTheParentOrByDestroyDoesNotShowTheOpener) {
    CountingView* lobbyView = Screen("LobbyView", false);
    eng::GameObject* holder = eng::GameObject::CreateUI("Holder", canvas);
    CountingView* mail = Screen("MailView", true, holder);
    Open(mail, lobbyView->gameObject());
    // The mail's own activeSelf stays true when the holder goes inactive, and OnHide takes that as
    // a reason to leave the opener hidden.
    holder->SetActive(false);
    EXPECT_FALSE(lobbyView->gameObject()->activeSelf());

    holder->SetActive(true);  // shows mail again, which hides the opener again
    EXPECT_FALSE(lobbyView->gameObject()->activeSelf());
    eng::DestroyImmediate(mail->gameObject());
    EXPECT_FALSE(lobbyView->gameObject()->activeSelf());
}

TEST_F(csUIViewTest, InstantPopupKeepsTheChainBelowItsOpener) {
    CountingView* lobbyView = Screen("LobbyView", false);
    CountingView* list = Screen("ListView");
    Open(list, lobbyView->gameObject());
    CountingView* popup = Screen("Popup");
    // Has to be set before Open, since OnShow reads it while hiding the list.
    popup->m_bInstantpopup = true;
    Open(popup, list->gameObject());
    EXPECT_FALSE(list->gameObject()->activeSelf());
    EXPECT_FALSE(lobbyView->gameObject()->activeSelf()) << "hiding the list must not show the lobby";
    // The popup cleared this flag before it deactivated the list, so the list's OnHide skipped the
    // lobby.
    EXPECT_FALSE(list->m_bHideback);

    popup->OnClickedExit();
    EXPECT_TRUE(list->gameObject()->activeSelf());
    EXPECT_TRUE(list->m_bHideback);
    EXPECT_FALSE(lobbyView->gameObject()->activeSelf());
    // With the flag restored, the list closes as an ordinary screen and brings the lobby back.
    list->OnClickedExit();
    EXPECT_TRUE(lobbyView->gameObject()->activeSelf());
}

TEST_F(csUIViewTest, FirstShowSetsLastone) {
    CountingView* a = Screen("A", false);
    // LASTONE is written by Start, which runs in the step and not when the component is added.
    stepper.Step();
    EXPECT_EQ(csUIView::LASTONE.get(), a->gameObject());
    CountingView* b = Screen("B", false);
    stepper.Step();
    EXPECT_EQ(csUIView::LASTONE.get(), b->gameObject());
    // Switching the object off and on runs the hide and show hooks again, but not Start.
    a->gameObject()->SetActive(false);
    a->gameObject()->SetActive(true);
    stepper.Step();
    EXPECT_EQ(csUIView::LASTONE.get(), b->gameObject()) << "only the first show counts";
}

// Holding the key over a stack closes one screen at once past the first
// second, then one more each time more than 1.0 s has passed; exactly 1.0 s
// does nothing.
TEST_F(csUIViewTest, HeldBackKeyClosesOneScreenPerSecond) {
    UseQuarterSteps();
    CountingView* a = Screen("A", false);
    CountingView* b = Screen("B", false);
    CountingView* c = Screen("C", false);
    HoldBack(true);
    struct Expect {
        float time;
        int closed;
    };
    // Fixed steps at 0.25, 0.5, ...; the first close needs time > 1.0.
    const Expect table[] = {{1.0f, 0}, {1.25f, 1}, {2.0f, 1}, {2.25f, 1}, {2.5f, 2}, {3.5f, 2}, {3.75f, 3}};
    // The first close comes at 1.25 and moves the stamp there. At 2.25 the difference is exactly
    // 1.0, so the second close waits for 2.5 and the third for 3.75. The counts are summed because
    // the order in which the three screens are stepped does not matter.
    for (const Expect& e : table) {
        stepper.RunUntil([&] { return eng::Time::time >= e.time; });
        const int closed = a->closes + b->closes + c->closes;
        EXPECT_EQ(closed, e.closed) << "at " << e.time;
    }
}

TEST_F(csUIViewTest, BackKeyIgnoredWhileABlockingPopupShows) {
    UseQuarterSteps();
    CountingView* a = Screen("A", false);
    eng::GameObject* question = csMessagePopup::ShowQuestion("질문", [] {});
    ASSERT_NE(question, nullptr);
    HoldBack(true);
    // The question takes the key itself (and closes); the screen under it must not.
    stepper.RunUntil([&] { return eng::Time::time >= 1.0f; });
    EXPECT_EQ(a->closes, 0);

    g_bHelpOpen = true;
    csUIView::AddBlockingPopupProbe(&HelpOpen);
    stepper.RunFor(3.f);
    EXPECT_EQ(a->closes, 0) << "a registered popup blocks too";
    g_bHelpOpen = false;
    stepper.RunFor(1.5f);
    EXPECT_EQ(a->closes, 1);
    // The probe list outlives the fixture, so a probe left in it would still be asked in later
    // tests.
    csUIView::RemoveBlockingPopupProbe(&HelpOpen);
}

}  // namespace
