// Server rows, their state looks and account blocks; the language choice and its restart.
#include "game/screens/settings/csServerselectview.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/settings/csLanguageSelectView.h"
#include "game/screens/settings/csSettingsTemplates.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/ScreenTest.h"

namespace {

// Builds the list view from its registered template, so each test works on the template's own
// wiring. The templates have to be registered before the first Load.
class Serverlist : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterSettingsTemplates();
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csServerselectview::kTemplatePath);
        view = eng::Instantiate(tmpl, nullptr)->GetComponent<csServerselectview>();
    }
    csServeritem* Row(int i) const { return view->m_tfServerlist->GetChild(i)->GetComponent<csServeritem>(); }
    csServerselectview* view = nullptr;
};

TEST_F(Serverlist, RowsInServerOrderWithNewMarkAndAccountBlock) {
    // State 5 is outside the known range, and the account filed under server 3 names server 2, so
    // row 3 must not show it.
    std::map<int32_t, csServerrow> servers = {
        {3, {3, "Gamma", 0}}, {1, {1, "Alpha", 1}}, {2, {2, "Beta", 5}}};
    std::map<int32_t, csServeraccount> accounts = {{1, {1, "nova", 7, 0, 0}}, {3, {2, "wrong", 7, 0, 0}}};
    view->InitServerselectview(servers, accounts);
    view->InitServerselectview(servers, accounts);  // a rebuild replaces the rows
    // Three rows and not six, with no frame stepped in between: the old rows have to leave the
    // list at once, not at the frame's end.
    ASSERT_EQ(view->m_tfServerlist->childCount(), 3);
    struct Want {
        int32_t index;
        bool isNew, account;
    };
    const Want want[] = {{1, false, true}, {2, true, false}, {3, false, false}};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        csServeritem* r = Row(i);
        EXPECT_EQ(r->m_iServerindex, want[i].index);
        EXPECT_EQ(r->m_objNew->activeSelf(), want[i].isNew);
        EXPECT_EQ(r->m_imgOperatoricon->gameObject()->parent()->activeSelf(), want[i].account);
    }
    // Compares the last five characters only, so the test doesn't depend on the level that stands
    // before the name.
    EXPECT_EQ(Row(0)->m_strUsername->text().substr(Row(0)->m_strUsername->text().size() - 5), " nova");
    // State 5: the text stays as built, the state image turns invisible.
    EXPECT_EQ(Row(1)->m_strServerstate->text(), "");
    EXPECT_FLOAT_EQ(Row(1)->m_imgServerstate->color().a, 0.f);
    // Server 1 has state 1, whose colour is pure blue.
    EXPECT_FLOAT_EQ(Row(0)->m_imgServerstate->color().b, 1.f);
}

TEST(ServeritemLook, StatesAndIcons) {
    struct Case {
        int32_t state;
        const char* code;
        float r;
    };
    // State 1 is missing here because the list test checks its blue through row 0.
    for (const Case c : {Case{0, "csServeritem1-1", 0.04f}, Case{2, "csServeritem1-3", 1.f},
                         Case{3, "csServeritem1-4", 0.5566038f}}) {
        const char* code = nullptr;
        eng::Color col;
        ASSERT_TRUE(csServeritem::StateLook(c.state, code, col));
        EXPECT_STREQ(code, c.code);
        EXPECT_FLOAT_EQ(col.r, c.r);
    }
    const char* code = "x";
    eng::Color col;
    // Covers a value below the range; the list test covers one above it with state 5.
    EXPECT_FALSE(csServeritem::StateLook(-1, code, col));
    EXPECT_EQ(csServeritem::IconPath(7, 3),
              "Images/UI/Operator/Icon/icon-img-operator-007");  // no skin table
}

// The selection screens share the screen base's back-key stamp: a key a screen took just now is
// not taken again for 0.9 s.
TEST_F(Serverlist, BackKeyWaitsForTheSharedStamp) {
    // With steps of 0.25 s the times are exact: at 2.75 s the stamp is 0.75 s old, under the limit
    // of 0.9 s, and at 3.0 s it is 1.0 s old.
    UseQuarterSteps();
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csRegionselectview::kTemplatePath);
    eng::GameObject* region = eng::Instantiate(tmpl, nullptr);
    csUIView::ESCAPETIME = 2.f;  // another screen took the key at 2 s
    HoldBack(true);
    stepper.RunUntil([] { return eng::Time::time >= 2.75f; });
    EXPECT_TRUE(view->gameObject()->activeSelf());
    EXPECT_TRUE(region->activeSelf());
    stepper.Step();  // 3.0 s: more than 0.9 s later, one of them closes
    // Which of the two closes depends on the update order, so the test asks only that they differ.
    // The one that takes the key moves the stamp to 3.0 s, which makes the other refuse it in the
    // same step.
    EXPECT_NE(view->gameObject()->activeSelf(), region->activeSelf());
    EXPECT_FLOAT_EQ(csUIView::ESCAPETIME, 3.f);
    HoldBack(false);
}

TEST_F(Serverlist, PickingARowHandsItsIndexOn) {
    int32_t picked = 0;
    csServeritem::OnSelectServer = [&](int32_t i) { picked = i; };
    view->InitServerselectview({{4, {4, "Delta", 0}}}, {});
    Row(0)->OnClickServeritem();
    // The hook is static and its lambda refers to the local picked, so it has to be cleared before
    // the test returns.
    csServeritem::OnSelectServer = nullptr;
    EXPECT_EQ(picked, 4);
}

class LanguageSelect : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterSettingsTemplates();
    }
    // Passing 0 opens the view as the settings screen does, with an exit button; 1 opens it as the
    // first choice, without one.
    csLanguageSelectView* Open(int first) {
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csLanguageSelectView::kTemplatePath);
        auto* v = eng::Instantiate(tmpl, nullptr)->GetComponent<csLanguageSelectView>();
        v->InitLanguageSelectView(first);
        return v;
    }
};

TEST_F(LanguageSelect, SameLanguageOnlyCloses) {
    // Stores the value that picking English writes, so the click below changes nothing.
    eng::PlayerPrefs::SetInt("LANGUAGE", 2);
    eng::Ref<csLanguageSelectView> v = Open(0);
    v->OnClickedEnglish();
    stepper.Step(2);
    // The Ref reads as empty once its object is destroyed, which is how the tests see that the
    // view closed.
    EXPECT_FALSE(v);
    EXPECT_FALSE(eng::Device::QuitRequested());
    EXPECT_TRUE(devices.Analytics().Events().empty());
}

TEST_F(LanguageSelect, ArabicFromSettingsStoresAndQuitsNextFrame) {
    eng::Ref<csLanguageSelectView> v = Open(0);
    EXPECT_TRUE(v->m_btnExit->activeSelf());
    v->OnClickedArabi();
    EXPECT_EQ(eng::PlayerPrefs::GetInt("LANGUAGE", 0), 1);
    // The choice is stored within the click, while the quit request comes only in a later frame.
    EXPECT_FALSE(eng::Device::QuitRequested());
    stepper.Step(2);
    EXPECT_TRUE(eng::Device::QuitRequested());
}

TEST_F(LanguageSelect, FirstChoiceLogsAndCloses) {
    eng::Ref<csLanguageSelectView> v = Open(1);
    EXPECT_FALSE(v->m_btnExit->activeSelf());
    v->OnClickedEnglish();
    stepper.Step(2);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("LANGUAGE", 0), 2);
    EXPECT_FALSE(v);
    EXPECT_FALSE(eng::Device::QuitRequested());
    // The first choice logs one event and needs no restart, unlike a change made from the
    // settings.
    ASSERT_EQ(devices.Analytics().Events().size(), 1u);
}

}  // namespace
