// The library operator view: set-up, skins, the lead request, the arrows and the editor pick.
#include "game/screens/parts/csLibraryOperatorView.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsParts.h"
#include "game/screens/parts/LibraryTest.h"
#include "game/ui/csRequestTask.h"

namespace {

using librarytest::Operator;

// The fixture opens the view as a picker would, with an object to hide behind it, and reads
// requests back from the fake server. The tests then compare three places that must agree: the
// view's own record, the user's table and what was sent.
class csLibraryOperatorViewTest : public librarytest::LibraryTest {
protected:
    csLibraryOperatorView* View(int32_t uniq, bool editor = false, csLobbyOperatoreditBase* e = nullptr) {
        opener = eng::GameObject::Create("Picker", canvas);
        auto* view = Open<csLibraryOperatorView>(csLibraryOperatorView::kTemplatePath);
        view->m_objHideBack = opener;
        // Open has already activated the view before m_objHideBack was set, so it is switched off
        // and on again to run its activation with the opener known.
        view->gameObject()->SetActive(false);
        view->gameObject()->SetActive(true);  // the opener hides
        const ZGS_MYOPERATOR record = um->m_hashMyoperators.at(uniq);
        view->InitOperatorView(record, editor, e);
        return view;
    }
    static bool Locked(const csLibraryOperatorView* v, int s) {
        return v->m_btnSkins[static_cast<size_t>(s)]->FindChild("Locked")->activeSelf();
    }
    // Decodes the newest request. The list must not be empty, so callers wait with Settle first.
    // If decoding fails the expectation reports it and a default record is returned, which keeps
    // the later field checks from reading an empty optional.
    static ZGS_SET_SENIOR_OPERATOR LastRequest(const std::vector<testkit::FakeServer::Request>& sent) {
        const auto rec = testkit::Asked<ZGS_SET_SENIOR_OPERATOR>(sent.back().m_arrPayload);
        EXPECT_TRUE(rec);
        return rec.value_or(ZGS_SET_SENIOR_OPERATOR{});
    }
    // Replaced on each call of View, so it belongs to the view opened last.
    eng::GameObject* opener = nullptr;
};

TEST_F(csLibraryOperatorViewTest, SetUpFillsTheViewAndMarksTheOperatorSeen) {
    csLibraryOperatorView* view = View(501);
    EXPECT_EQ(Label(view, "Title"), "Op3");
    EXPECT_FALSE(opener->activeSelf());
    const eng::Color back = view->m_imgBack->color();
    EXPECT_FLOAT_EQ(back.r, 1.f);
    // Operator 3's background colour arrives as bytes and is scaled to 0..1: 128 / 255 is about
    // 0.502, hence the tolerance.
    EXPECT_NEAR(back.g, 128.f / 255.f, 1e-6);
    EXPECT_FLOAT_EQ(back.b, 0.f);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("42_ISOPERATORCARD501"), 1);
    EXPECT_EQ(view->m_iMaxoperatorindex, 5);
    EXPECT_EQ(view->m_iSkinindex, 0);
    EXPECT_TRUE(Shown(view, "Skinbtnwindow/Menu Scroll View/Skin0"));
    // Skin slots without a row for this operator are hidden, which is different from locked: slot
    // 4 below is present but carries its lock.
    EXPECT_FALSE(Shown(view, "Skinbtnwindow/Menu Scroll View/Skin1"));
    EXPECT_TRUE(Shown(view, "Skinselect"));
    EXPECT_FALSE(Shown(view, "Select"));
    // Locks follow the unlock rules: nothing but the base skin yet.
    EXPECT_FALSE(Locked(view, 0));
    EXPECT_TRUE(Locked(view, 4));
    Own(901);
    view->InitOperatorView(um->m_hashMyoperators.at(502), false, nullptr);
    EXPECT_EQ(Label(view, "Title"), "Op5");
    const eng::Color black = view->m_imgBack->color();
    // Operator 5 ends up with a black background, so the orange of operator 3 must not survive the
    // second set-up. Colour parts are not negative, so a zero sum means that all three are zero.
    EXPECT_FLOAT_EQ(black.r + black.g + black.b, 0.f);
}

TEST_F(csLibraryOperatorViewTest, ALockedSkinIsGreyedAndShownAsASilhouette) {
    csLibraryOperatorView* view = View(501);
    view->OnClickedSkin(4);
    // Picking the skin marks it as seen even though it is locked.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("501_ISOPERATORCARD_CUT4"), 1);
    stepper.Step(2);
    eng::SkeletonGraphic* art = view->Art();
    EXPECT_EQ(art->skeletonDataPath(), "Spine/Char/Operator003_N_SkeletonData");
    // The silhouette is the normal skeleton tinted black with alpha left at 1. The tint has to be
    // put back to white when an unlocked skin follows, as checked further down.
    EXPECT_EQ(art->color(), (eng::Color{0.f, 0.f, 0.f, 1.f}));
    EXPECT_TRUE(Shown(view, "Skinalim"));
    EXPECT_EQ(Label(view, "Skinalim/Titlekor"), "");
    const eng::Color grey = view->m_objSkinselected->GetComponent<eng::Image>()->color();
    EXPECT_FLOAT_EQ(grey.r, csLibraryOperatorView::kLockedGrey);
    view->OnClickedSkin(0);
    stepper.Step(2);
    EXPECT_EQ(art->color(), (eng::Color{1.f, 1.f, 1.f, 1.f}));
    EXPECT_FALSE(Shown(view, "Skinalim"));
    // The art-in-colour switch off makes every load a silhouette.
    eng::PlayerPrefs::SetBool("ISVIEWOPERATOR", false);
    // Skin 0 is unlocked, so only the switch can turn it black here. The preference is written
    // directly, so the skin is picked again to make the view load the art and read it.
    view->OnClickedSkin(0);
    stepper.Step(2);
    EXPECT_EQ(art->color(), (eng::Color{0.f, 0.f, 0.f, 1.f}));
}

TEST_F(csLibraryOperatorViewTest, TheLeadOpensOnItsStoredSkin) {
    // The stored value may be an owned item's number or a plain skin number: 902 opens skin 5 and
    // 12 opens skin 12. Values that match neither, such as 18 and 777, fall back to the base skin.
    const std::pair<int32_t, int32_t> cases[] = {{902, 5}, {12, 12}, {0, 0}, {18, 0}, {777, 0}};
    um->m_iSenioroperatorindex = 501;
    for (auto [stored, skin] : cases) {
        um->m_hashMyoperators[501].m_iSkin = stored;
        csLibraryOperatorView* view = View(501);
        EXPECT_EQ(view->m_iSkinindex, skin) << stored;
        EXPECT_TRUE(view->m_tglSenioroperator->isOn());
        view->OnClickedExit();
    }
    // Opening on the lead switches the toggle on from code. That must not be taken for a user's
    // click, or each opening would send a lead request.
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR).empty());  // set-up sends nothing
}

TEST_F(csLibraryOperatorViewTest, SwitchingTheLeadOffSendsFlagZero) {
    um->m_iSenioroperatorindex = 501;
    csLibraryOperatorView* view = View(501);
    // The answer is scripted before the toggle moves, because the move itself starts the request.
    Script(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR, {testkit::Reply(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR_SUCC_U,
                                                                 ZGS_SET_SENIOR_OPERATOR_SUCC_U{0, 0})});
    view->m_tglSenioroperator->SetIsOn(false);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR));
    const ZGS_SET_SENIOR_OPERATOR sent = LastRequest(Sent(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR));
    EXPECT_EQ(sent.m_iOperator, 501);
    EXPECT_EQ(sent.m_iCheck, 0);
    // The success record carries operator 0, which clears the lead; the value comes from the
    // answer, not from the operator shown.
    EXPECT_EQ(um->m_iSenioroperatorindex, 0);
    EXPECT_FALSE(view->m_tglSenioroperator->isOn());
    EXPECT_EQ(hub.leadRedraws, 1);
}

// The toggle moves at once on the click, but the server's answer has the last word. Success for
// the shown operator keeps it on; a refusal, a foreign packet or an answer naming another operator
// puts it back, and only the refusal opens a popup.
TEST_F(csLibraryOperatorViewTest, TheLeadAnswerDecidesTheToggle) {
    struct Case {
        const char* name;
        PacketEntry reply;
        int32_t lead;     // the user's lead afterwards
        bool toggle;      // the toggle afterwards
        int32_t skin501;  // SKIN of the shown operator afterwards
        bool popup;
    } cases[] = {
        {"success",
         testkit::Reply(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR_SUCC_U,
                        ZGS_SET_SENIOR_OPERATOR_SUCC_U{501, 902}),
         501, true, 902, false},
        {"refused",
         testkit::Reply(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR_FAIL_U, ZGS_SET_SENIOR_OPERATOR_FAIL_U{3}), 0,
         false, 0, true},
        {"foreign", testkit::Reply(ZGSProtocol::ZGS_LOCK_PARTS_FAIL_U, ZGS_LOCK_PARTS_FAIL_U{}), 0, false, 0,
         false},
        {"not owned",
         testkit::Reply(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR_SUCC_U, ZGS_SET_SENIOR_OPERATOR_SUCC_U{777, 5}),
         777, false, 0, false},
    };
    Own(902);
    // The server's request list grows over the cases, so each one waits for one request more than
    // the last; a fixed count of 1 would be met by the first case's request.
    size_t sent = 0;
    for (Case& c : cases) {
        um->m_iSenioroperatorindex = 0;
        um->m_hashMyoperators[501].m_iSkin = 0;
        ClearPopups();
        csLibraryOperatorView* view = View(501);
        // The skin is chosen before the toggle, since the request carries it: skin 5 goes out as
        // item 902, not as 5.
        view->OnClickedSkin(5);
        Script(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR, {c.reply});
        view->m_tglSenioroperator->SetIsOn(true);
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR, ++sent)) << c.name;
        EXPECT_EQ(LastRequest(Sent(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR)).m_iSkinindex, 902) << c.name;
        EXPECT_EQ(um->m_iSenioroperatorindex, c.lead) << c.name;
        EXPECT_EQ(view->m_tglSenioroperator->isOn(), c.toggle) << c.name;
        EXPECT_FALSE(view->m_bSkipToggle) << c.name;  // the put-back was skipped, not left pending
        EXPECT_EQ(um->m_hashMyoperators.at(501).m_iSkin, c.skin501) << c.name;
        // The view holds its own copy of the record, so the new skin has to be written both there
        // and in the user's table.
        EXPECT_EQ(view->m_Myoperator.m_iSkin, c.skin501) << c.name;
        EXPECT_FALSE(um->m_hashMyoperators.contains(777)) << c.name;
        EXPECT_EQ(Popups().size(), c.popup ? 1u : 0u) << c.name;
        if (c.popup) {
            EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(csRequestTask::kFailText));
        }
        view->OnClickedExit();
        stepper.Step();
    }
    EXPECT_EQ(Sent(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR).size(), 4u);  // no request from the put-backs
}

TEST_F(csLibraryOperatorViewTest, TheWalkWrapsAndEndsAfterOneLap) {
    auto owned = [](int32_t max, std::initializer_list<int32_t> numbers) {
        // One slot more than max, so that an operator number is its own index and max itself is
        // still in range.
        std::vector<bool> v(static_cast<size_t>(max) + 1, false);
        for (int32_t n : numbers) v[static_cast<size_t>(n)] = true;
        return v;
    };
    struct Case {
        int32_t from, max;
        bool right;
        std::vector<bool> owned;
        int32_t to;
    } cases[] = {
        {5, 30, true, owned(30, {2, 5}), 2},
        {2, 30, false, owned(30, {2, 5}), 5},
        {2, 30, true, owned(30, {2, 5}), 5},
        {7, 40, true, owned(40, {3, 7}), 3},
        {3, 40, false, owned(40, {3, 7}), 7},
        {7, 40, true, owned(40, {7}), 7},
        {7, 40, false, owned(40, {7}), 7},
        {7, 40, true, owned(40, {}), 7},  // the shown one left the table
        {9, 40, false, owned(40, {3}), 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(csLibraryOperatorView::Walk(c.from, c.max, c.right, c.owned), c.to)
            << c.from << " " << c.right;
}

// Operators 3 and 5 are owned as 501 and 502. The second press to the right wraps past the highest
// number, and the press to the left wraps past the lowest.
TEST_F(csLibraryOperatorViewTest, ArrowsVisitOwnedOperatorsAndKeepTheEditor) {
    auto* editor = eng::GameObject::Create("Editor")->AddComponent<librarytest::EditorRecorder>();
    csLibraryOperatorView* view = View(501, true, editor);
    ASSERT_TRUE(Press(view, "Right"));
    EXPECT_EQ(view->m_Myoperator.m_iUniqindex, 502);
    ASSERT_TRUE(Press(view, "Right"));
    EXPECT_EQ(view->m_Myoperator.m_iUniqindex, 501);
    ASSERT_TRUE(Press(view, "Left"));
    EXPECT_EQ(view->m_Myoperator.m_iUniqindex, 502);
    EXPECT_TRUE(view->m_bEditormode);
    EXPECT_EQ(view->m_Operatoreditview.get(), editor);
    // The shown operator leaves the table and nothing else is owned: the arrows do nothing.
    um->m_hashMyoperators.clear();
    ASSERT_TRUE(Press(view, "Right"));
    EXPECT_EQ(view->m_Myoperator.m_iUniqindex, 502);
}

TEST_F(csLibraryOperatorViewTest, TheEditorPickReachesTheEditorsSlot) {
    auto* editor = eng::GameObject::Create("Editor")->AddComponent<librarytest::EditorRecorder>();
    hub.editScreen = eng::GameObject::Create("Editscreen");
    // The editor's screen starts hidden, so finding it active at the end proves that closing the
    // view showed it.
    hub.editScreen->SetActive(false);
    csLibraryOperatorView* view = View(501, true, editor);
    EXPECT_TRUE(Shown(view, "Select"));
    EXPECT_FALSE(Shown(view, "Skinselect"));
    view->OnClickedSkin(4);  // the item exists but is not owned: locked
    view->OnClickedSelectEditorOperator();
    EXPECT_TRUE(editor->picks.empty());
    Own(903);
    // Locks are worked out during set-up, so the view is set up again after item 903 is gained;
    // skin 6 can then be picked.
    view->InitOperatorView(um->m_hashMyoperators.at(501), true, editor);
    view->OnClickedSkin(6);
    ASSERT_TRUE(Press(view, "Select"));
    // The editor receives the operator's unique index and the item number: 501 with 903, not
    // operator number 3 or skin number 6.
    EXPECT_EQ(editor->picks, (std::vector<std::pair<int32_t, int32_t>>{{501, 903}}));
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_TRUE(hub.editScreen->activeSelf());  // closing shows the editor's screen
    EXPECT_FALSE(opener->activeSelf());         // the picker stays hidden
}

TEST_F(csLibraryOperatorViewTest, ButtonsReachTheLobby) {
    csLibraryOperatorView* view = View(501);
    view->OnClickedSkin(4);
    ASSERT_TRUE(Press(view, "Fullview"));  // locked: nothing
    EXPECT_TRUE(hub.fullviews.empty());
    view->OnClickedSkin(0);
    ASSERT_TRUE(Press(view, "Fullview"));
    // Full view is given the operator number and the skin, 3 and 0, unlike the editor pick, which
    // passes the unique index.
    EXPECT_EQ(hub.fullviews, (std::vector<std::pair<int32_t, int32_t>>{{3, 0}}));
    EXPECT_EQ(hub.fullviewOpener, view->gameObject());

    ASSERT_TRUE(Press(view, "ViewUI"));
    // The default is the opposite of the expected value, here and in the checks below, so a
    // preference that was never written fails the test.
    EXPECT_FALSE(eng::PlayerPrefs::GetBool("ISVIEWUI", true));
    EXPECT_TRUE(Shown(view, "ViewUI/Off"));
    ASSERT_TRUE(Press(view, "ViewOperator"));
    EXPECT_FALSE(eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", true));
    // Unlike a preference written directly, the button recolours the art already on screen, with
    // no new load or step in between.
    EXPECT_EQ(view->Art()->color(), (eng::Color{0.f, 0.f, 0.f, 1.f}));
    ASSERT_TRUE(Press(view, "ViewOperator"));
    EXPECT_TRUE(eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", false));
    EXPECT_EQ(view->Art()->color(), (eng::Color{1.f, 1.f, 1.f, 1.f}));
    // One refresh for the ViewUI press and one for each of the two ViewOperator presses.
    EXPECT_EQ(hub.refreshes, (std::vector<int32_t>{0, 0, 0}));

    ASSERT_TRUE(Press(view, "Lobbyedit"));
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_FALSE(opener->activeSelf());  // the picker is not shown again
    EXPECT_EQ(hub.lobbyedits, 1);
    // The lobby editor is opened on behalf of the hub object rather than this view, which has just
    // closed itself.
    EXPECT_EQ(hub.lobbyeditOpener, hub.hubObject.get());
}

}  // namespace
