// The arrangement editor and the full operator view as the library reaches them through the hub.
#include "game/screens/lobby/csLobbyeditView.h"

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/lobby/csLobbyTemplates.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/lobby/csOperatorView.h"
#include "game/state/csUserManager.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"
#include "testkit/UiTest.h"

namespace {

// Stands in for the library picker: records how it was opened.
class PickerProbe : public csOperatorSelectViewBase {
public:
    // Keeps the arguments so that a test can check both the mode and which editor the pick would
    // go back to.
    void InitOperatorSelectView(bool editormode, csLobbyOperatoreditBase* editor) override {
        editor_ = editor;
        mode = editormode;
        ++inits;
    }
    csLobbyOperatoreditBase* editor_ = nullptr;
    bool mode = false;
    int inits = 0;
};

class csLobbyeditViewTest : public uitest::UiTest {
protected:
    // Gives each test a hub, one owned operator and two saved sets, with the user manager in place
    // before any screen is opened.
    void SetUp() override {
        UiTest::SetUp();
        RegisterLobbyTemplates();
        // The picker is opened by the base class's template path, so a builder registered there
        // makes the editor open the probe.
        csUITemplates::Register(csOperatorSelectViewBase::kTemplatePath, [](eng::GameObject* parent) {
            csTreeBuilder b = csTreeBuilder::Root(parent, "PickerProbe");
            b.Add<PickerProbe>()->m_bHideback = true;
            b->SetActive(false);
            return b.obj();
        });
        um = eng::GameObject::Create("user")->AddComponent<csUserManager>();
        hub = csTreeBuilder::Root(lobby, "MainLobby").Add<csMainLobby>();
        // Record 501 is the user's own copy of operator kind 3. The two numbers differ on purpose
        // of lookup: picks use 501, the operator tables 3.
        ZGS_MYOPERATOR op;
        op.m_iUniqindex = 501;
        op.m_iOperatorindex = 3;
        um->m_hashMyoperators[501] = op;
        // The set in use, 9, sorts after 4 and so lands in the second row. An editor that simply
        // opened on the first row would fail the test.
        NetLobbyeditset a, b;
        a.m_iUniqindex = 9;
        b.m_iUniqindex = 4;
        um->m_hashMylobbyeditors = {{9, a}, {4, b}};
        um->m_lpLobbyeditset = a;
    }
    csUserManager* um = nullptr;
    csMainLobby* hub = nullptr;
};

TEST_F(csLobbyeditViewTest, TheEditorOpensOnTheSetInUseAndTakesAPickIntoItsSlot) {
    hub->ShowLobbyeditView(hub->gameObject());
    csLobbyeditView* editor = hub->m_Lobbyeditview.get();
    ASSERT_NE(editor, nullptr);
    EXPECT_TRUE(editor->gameObject()->activeInHierarchy());
    EXPECT_FALSE(hub->gameObject()->activeSelf());  // an opener beside the canvas is hidden
    ASSERT_EQ(editor->m_arrEditsets.size(), 2u);
    // Sorted by number the list is 4, 9, so this also proves that the current index is 1 and not
    // the default 0.
    EXPECT_EQ(editor->CurrentSet()->m_iUniqindex, 9);
    csLobbyOperatoreditView* edit = editor->m_LobbyOperaotreditView.get();
    EXPECT_EQ(hub->LobbyOperatoreditView(), edit->gameObject());
    // Set directly instead of through OnClickedSlot, which would add a redraw to the count checked
    // at the end.
    edit->m_iSelectslot = 2;
    edit->SelectOperator(501, 903);
    EXPECT_EQ(editor->CurrentSet()->m_arrEditdatas[2].m_iMyoperator, 501);
    EXPECT_EQ(editor->CurrentSet()->m_arrEditdatas[2].m_iSkinselect, 903);
    // An operator not owned, or a slot out of range, changes nothing.
    edit->SelectOperator(777, 1);
    // OnClickedSlot would refuse 4, so the field is written directly to reach SelectOperator's own
    // range check. Four slots make 3 the last valid one.
    edit->m_iSelectslot = 4;
    edit->SelectOperator(501, 1);
    EXPECT_EQ(editor->CurrentSet()->m_arrEditdatas[2].m_iSkinselect, 903);
    // Opening the editor does not redraw the slots, and both refused picks return early, which
    // leaves the one accepted pick.
    EXPECT_EQ(edit->m_iRedraws, 1);
}

TEST_F(csLobbyeditViewTest, ChangeOperatorOpensThePickerInEditorMode) {
    hub->ShowLobbyeditView(hub->gameObject());
    csLobbyOperatoreditView* edit = hub->m_Lobbyeditview->m_LobbyOperaotreditView.get();
    ASSERT_TRUE(edit->gameObject()->FindChild("Changeoperator") != nullptr);
    edit->OnClickedChangeoperator();
    auto* picker = canvas->GetComponentInChildren<PickerProbe>();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->mode);
    // The picker must hold this very edit screen, or its choice would land nowhere in the set
    // being edited.
    EXPECT_EQ(picker->editor_, edit);
    EXPECT_TRUE(picker->gameObject()->activeInHierarchy());
}

// Covers the opener's part as well: it is hidden while the view is up and shown again by the
// view's exit.
TEST_F(csLobbyeditViewTest, TheFullOperatorViewShowsTheOperatorInItsSkin) {
    eng::GameObject* opener = eng::GameObject::Create("Libraryview", canvas);
    hub->ShowOperatorView(opener, 3, 6, true, true, false);
    csOperatorView* view = hub->m_OperatorView.get();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_iOperatorindex, 3);
    EXPECT_EQ(view->m_iSkinindex, 6);
    EXPECT_TRUE(view->m_bFlag && view->m_bBadge && !view->m_bFlag2);  // the caller's flags reach it
    EXPECT_FALSE(opener->activeSelf());
    view->OnClickedExit();
    EXPECT_TRUE(opener->activeSelf());
    // Shown again from a screen opened after the view was made, it goes over that one.
    eng::GameObject* later = eng::GameObject::Create("Abyssview", canvas);
    // The same view object is used for the second opening. The later screen was added to the
    // canvas after it and would cover it, unless the view moves behind it in sibling order.
    hub->ShowOperatorView(later, 4, 0, true, false, true);
    ASSERT_EQ(view->gameObject()->parent(), later->parent());
    EXPECT_GT(view->transform()->GetSiblingIndex(), later->transform()->GetSiblingIndex());
}

TEST_F(csLobbyeditViewTest, TheFullOperatorViewDrawsTheSkinAndNamesTheOperator) {
    auto op = std::make_shared<jsOperatordata>();
    op->NAME = "Aria";
    Store().m_hashOperators[3] = op;
    // Item 903 is the operator's first transform skin (number 6), 904 its second (15).
    for (int32_t item : {903, 904}) {
        auto info = std::make_shared<jsIteminfo>();
        info->DATA2 = 10;
        Store().m_hashIteminfo[item] = info;
    }
    // Each row joins an item number to its art path and its name; skin numbers 6 and 15 in the
    // cases lead to items 903 and 904.
    auto skins = std::make_shared<std::vector<jsSkinResources>>();
    for (auto [item, prefab, name] :
         {std::tuple{903, "Operator/Aria_s1", "Aria Summer"}, std::tuple{904, "../../secret", "Odd"}}) {
        jsSkinResources& row = skins->emplace_back();
        row.SKININDEX = item;
        row.PREFAB = prefab;
        row.NAME_ENG = name;
    }
    Store().m_hashOperatorSkindatas[3] = skins;
    // Art and skin name are expected separately: skin 15 keeps its name "Odd" although its art
    // falls back to the operator's own look. That look's path holds the operator number padded to
    // three digits, so 3 gives Operator003 and 8 gives Operator008.
    struct Case {
        int32_t operatorindex, skin;
        const char *art, *name, *skinname;
    } const cases[] = {
        {3, 6, "Spine/Char/Operator/Aria_s1", "Aria", "Aria Summer"},
        {3, 0, "Spine/Char/Operator003_N_SkeletonData", "Aria", ""},      // its own look
        {3, 15, "Spine/Char/Operator003_N_SkeletonData", "Aria", "Odd"},  // a path out of its folder
        {3, 16, "Spine/Char/Operator003_N_SkeletonData", "Aria", ""},     // no third transform skin
        {3, 40, "Spine/Char/Operator003_N_SkeletonData", "Aria", ""},     // no such skin number
        {8, 6, "Spine/Char/Operator008_N_SkeletonData", "", ""},          // not in the tables
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skin);
        hub->ShowOperatorView(hub->gameObject(), c.operatorindex, c.skin, true, true, true);
        csOperatorView* view = hub->m_OperatorView.get();
        ASSERT_NE(view, nullptr);
        // The view is shared by the cases, so art left over from the case before would turn up
        // here as the first child.
        auto* art = view->m_objOperator->GetChild(0)->GetComponent<eng::SkeletonGraphic>();
        ASSERT_NE(art, nullptr);
        EXPECT_EQ(art->skeletonDataPath(), c.art);
        EXPECT_EQ(view->m_strName->text(), c.name);
        EXPECT_EQ(view->m_strSkinname->text(), c.skinname);
        // Shows the hub again, so that each case starts with its opener active.
        view->OnClickedExit();
    }
}

}  // namespace

namespace {

TEST_F(csLobbyeditViewTest, TheNameLabelTakesTheNewCommanderName) {
    auto* label = eng::GameObject::CreateUI("Username", lobby)->AddComponent<eng::Text>();
    hub->m_strUsername = label;
    // Goes through CURRENT and not the fixture's pointer, which also checks that the lobby has
    // registered itself as the hub.
    csLobbyHub::CURRENT->ShowUsername("제독");
    EXPECT_EQ(label->text(), "제독");
}

}  // namespace
