// The operator library picker and its cards.
#include "game/screens/parts/csLibraryOperatorSelectView.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/screens/parts/LibraryTest.h"
#include "game/screens/parts/csLibraryOperatorView.h"
#include "game/screens/parts/csOperatorlibcard.h"

namespace {

// Opens the picker through the hub and reads the cards back from its list, so the tests check what
// was really built. Record 501 belongs to operator 3 and record 502 to operator 5.
class csLibraryOperatorSelectViewTest : public librarytest::LibraryTest {
protected:
    // Gives null when the opened screen is of another type. The cards exist only after
    // InitOperatorSelectView, so it runs here before a test sees the picker.
    csLibraryOperatorSelectView* OpenPicker(bool editor = false, csLobbyOperatoreditBase* e = nullptr) {
        auto* picker =
            dynamic_cast<csLibraryOperatorSelectView*>(csOperatorSelectViewBase::Open(hub.hubObject.get()));
        if (picker) picker->InitOperatorSelectView(editor, e);
        return picker;
    }
    // The pointers hold until the next tab press, which destroys these cards and builds others.
    // They come in child order, so Numbers also checks the order of the list.
    static std::vector<csOperatorlibcard*> Cards(const csLibraryOperatorSelectView* picker) {
        std::vector<csOperatorlibcard*> out;
        const eng::GameObject* list = picker->m_tfOperatorcardparent->gameObject();
        for (int i = 0; i < list->childCount(); ++i)
            out.push_back(list->GetChild(i)->GetComponent<csOperatorlibcard>());
        return out;
    }
    static std::vector<int32_t> Numbers(const csLibraryOperatorSelectView* picker) {
        std::vector<int32_t> out;
        for (const csOperatorlibcard* c : Cards(picker)) out.push_back(c->m_Operatordata->UNIQINDEX);
        return out;
    }
    static csOperatorlibcard* CardOf(const csLibraryOperatorSelectView* picker, int32_t number) {
        for (csOperatorlibcard* c : Cards(picker))
            if (c->m_Operatordata->UNIQINDEX == number) return c;
        return nullptr;
    }
    static bool On(const eng::Ref<eng::Image>& img) { return img->gameObject()->activeSelf(); }
    static void Seen(int32_t uniq) {
        // The key is spelled out, for example 42_ISOPERATORCARD501. If the cards began to read
        // another key, this mark would be missed and the cases without a badge would fail.
        eng::PlayerPrefs::SetInt("42_ISOPERATORCARD" + std::to_string(uniq), 1);
    }
};

TEST_F(csLibraryOperatorSelectViewTest, TabsFilterByElementAndSwitchTheirLooks) {
    csLibraryOperatorSelectView* picker = OpenPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(Numbers(picker), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(Shown(picker, "Tabs/Tab0/On"));
    ASSERT_TRUE(Press(picker, "Tabs/Tab1"));
    EXPECT_EQ(Numbers(picker), (std::vector<int32_t>{1, 3}));
    EXPECT_TRUE(Shown(picker, "Tabs/Tab1/On"));
    EXPECT_FALSE(Shown(picker, "Tabs/Tab0/On"));
    EXPECT_TRUE(Shown(picker, "Tabs/Tab0/Off"));
    ASSERT_TRUE(Press(picker, "Tabs/Tab4"));
    // No operator of the test table has element 4, so this shows that the cards of the tab before
    // are removed even when no new ones follow.
    EXPECT_TRUE(Numbers(picker).empty());
    ASSERT_TRUE(Press(picker, "Tabs/Tab5"));
    EXPECT_EQ(Numbers(picker), (std::vector<int32_t>{5}));
}

TEST_F(csLibraryOperatorSelectViewTest, ACardNotOwnedIsLockedNeverNewAndDoesNothing) {
    // Made before the picker opens, because the cards are set up during the opening and both
    // images are checked for this name.
    Sprite("Images/UI/SkinLibrary/icon-lib-op002");
    csLibraryOperatorSelectView* picker = OpenPicker();
    csOperatorlibcard* card = CardOf(picker, 2);
    EXPECT_TRUE(On(card->m_imgLock));
    EXPECT_FALSE(On(card->m_imgNew));
    EXPECT_EQ(card->m_imgOperator->sprite()->name, "Images/UI/SkinLibrary/icon-lib-op002");
    EXPECT_EQ(card->m_imgLock->sprite()->name, "Images/UI/SkinLibrary/icon-lib-op002");
    ASSERT_TRUE(Press(card, ""));
    EXPECT_TRUE(picker->gameObject()->activeSelf());  // no view opened
}

TEST_F(csLibraryOperatorSelectViewTest, NewBadgeFollowsTheCardKeys) {
    um->m_iMylastmission[0] = 1010;  // mission skin 1 of operator 3 unlocked
    // The badge is expected when the card was never opened or when an unlocked skin was never
    // selected. In the fourth case item 901 unlocks skin 4 while only skin 1 is marked, so the
    // badge shows; the fifth case marks 4 as well and it goes.
    struct Case {
        const char* name;
        bool seen;
        std::vector<int32_t> cuts;  // skins selected in the view
        bool owned901;
        bool badge;
    } cases[] = {
        {"never opened", false, {}, false, true},
        {"opened, mission skin never selected", true, {}, false, true},
        {"opened, mission skin selected", true, {1}, false, false},
        {"an owned item skin never selected", true, {1}, true, true},
        {"everything selected", true, {1, 4}, true, false},
    };
    for (const Case& c : cases) {
        // Preferences and items outlast a picker, so each case starts by emptying both. The
        // mission progress set above is shared by all cases.
        eng::PlayerPrefs::DeleteAll();
        um->m_hashMyitems.clear();
        if (c.seen) Seen(501);
        for (int32_t s : c.cuts) eng::PlayerPrefs::SetInt(csOperatorlibcard::CutKey(501, s), 1);
        if (c.owned901) Own(901);
        csLibraryOperatorSelectView* picker = OpenPicker();
        EXPECT_EQ(On(CardOf(picker, 3)->m_imgNew), c.badge) << c.name;
        picker->OnClickedExit();
        // OnClickedExit asks for destruction with Destroy, so a step runs to let it take effect
        // before the next picker opens.
        stepper.Step();
    }
}

TEST_F(csLibraryOperatorSelectViewTest, PipsShowUnlocksAndColours) {
    um->m_iMylastmission[0] = 1010;
    // Only item 902 is owned at first, so skin 5 takes its colour while 4 and 6 stay locked, which
    // ties each pip to its own item.
    Own(902);
    csLibraryOperatorSelectView* picker = OpenPicker();
    csOperatorlibcard* card = CardOf(picker, 3);
    auto pip = [&](int s) { return card->m_imgSkins[static_cast<size_t>(s)].get(); };
    EXPECT_EQ(pip(1)->color(), csOperatorlibcard::kUnlockedMission);  // mission reached exactly
    EXPECT_TRUE(pip(7)->gameObject()->activeSelf());
    EXPECT_EQ(pip(7)->color(), csOperatorlibcard::kLocked);  // mission 1020 not yet
    EXPECT_FALSE(pip(8)->gameObject()->activeSelf());        // no mission for it
    EXPECT_EQ(pip(4)->color(), csOperatorlibcard::kLocked);  // item not owned
    EXPECT_EQ(pip(5)->color(), csOperatorlibcard::kItemSkin);
    EXPECT_EQ(pip(6)->color(), csOperatorlibcard::kLocked);
    EXPECT_FALSE(pip(15)->gameObject()->activeSelf());
    for (int s : {12, 13, 14}) EXPECT_FALSE(pip(s)->gameObject()->activeSelf()) << s;
    Own(903);
    um->m_iMylastmission[0] = 1020;
    // The card is refreshed in place, without a new list: item 903 now colours skin 6, and mission
    // 1020 turns skin 7 from locked to unlocked.
    card->RefreshCard();
    EXPECT_EQ(pip(6)->color(), csOperatorlibcard::kTransformSkin);
    EXPECT_EQ(pip(7)->color(), csOperatorlibcard::kUnlockedMission);
    // A card of an operator not owned still shows which skin items are owned.
    EXPECT_TRUE(CardOf(picker, 1)->m_imgSkins[0]->gameObject()->activeSelf());
}

TEST_F(csLibraryOperatorSelectViewTest, AnOwnedCardOpensTheViewAndTheBadgeGoesOnReturn) {
    librarytest::EditorRecorder* editor =
        eng::GameObject::Create("Editor")->AddComponent<librarytest::EditorRecorder>();
    csLibraryOperatorSelectView* picker = OpenPicker(true, editor);
    csOperatorlibcard* card = CardOf(picker, 5);
    EXPECT_TRUE(On(card->m_imgNew));
    ASSERT_TRUE(Press(card, ""));
    EXPECT_FALSE(picker->gameObject()->activeSelf());  // hidden by the view
    csLibraryOperatorView* view = canvas->GetComponentInChildren<csLibraryOperatorView>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_Myoperator.m_iUniqindex, 502);
    EXPECT_TRUE(view->m_bEditormode);
    EXPECT_EQ(view->m_Operatoreditview.get(), editor);
    // Changed in the user's map while the view is open. The view holds its own copy, so the card
    // can only show level 9 if it goes back to the map on return.
    um->m_hashMyoperators[502].m_iLevel = 9;
    view->OnClickedExit();
    EXPECT_TRUE(picker->gameObject()->activeSelf());
    // Opening the view stored the mark for record 502, and the card reads it again once the picker
    // is back.
    EXPECT_FALSE(On(card->m_imgNew));
    EXPECT_EQ(card->m_Myoperator.m_iLevel, 9);  // the record was read anew
}

}  // namespace
