/*
 * Checks what csPrefabEng's creation hook does to a small template: swapping texts from the prefab
 * text table and binding sounds from the sound tables. The tests fill the tables before calling
 * Make, because the hook reads them as the object is created, or at its first activation when it
 * was built inactive. Sounds are observed as queued clip names, and the longer test empties
 * m_arrUISounds between stages so that each expectation covers only the latest one. Rows that wait
 * for a child to change state need stepper.Step() to run the watch task.
 */
#include "game/ui/csPrefabEng.h"

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/ui/csTreeBuilder.h"
#include "testkit/UiTest.h"

namespace {

constexpr const char* kPath = "Prefabs/UI/Testpanel";

// A template: root "Testpanel" (csPrefabEng) with a title label, a button,
// a toggle, a child shown later and a child that starts hidden.
class csPrefabEngTest : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // The lambda captures the fixture, so m_bBuildActive is read when the template is
        // instantiated and not when it is registered.
        csUITemplates::Register(kPath, [this](eng::GameObject* parent) {
            csTreeBuilder root = csTreeBuilder::Root(parent, "Testpanel");
            root->SetActive(m_bBuildActive);
            root.Node("Box").Label("Label")->SetText("확인");
            root.Button("Button");
            root.Node("Toggle").Add<eng::Toggle>();
            // Later and Hidden both start inactive: one serves a show row that has to wait, the
            // other a hide row whose condition already holds.
            root.Node("Later")->SetActive(false);
            root.Node("Hidden")->SetActive(false);
            root.Node("Shown");
            root.Add<csPrefabEng>();
            return root.obj();
        });
    }

    eng::GameObject* Make() {
        return eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(kPath), canvas);
    }

    // The type picks the table, which is created on first use. A second call with the same type
    // and path replaces the earlier row.
    void SoundRow(int type, const std::string& path, const std::string& clip) {
        auto& table = Store().m_hashUpgradeSoundPrefabCsvs[static_cast<size_t>(type)];
        if (!table) table.emplace();
        (*table)["Testpanel"][path] = uitest::Row({{"AUDIOCLIP", clip}, {"LEVEL", ""}});
    }

    bool m_bBuildActive = true;
};

TEST_F(csPrefabEngTest, TextsOfTheTemplateNameWithoutCloneBecomeEnglish) {
    // LOCATE puts a scene prefix and the template name before the child path, so the first row
    // means "Box/Label". The other two name a missing child and one without a text to replace; the
    // hook has to pass over both.
    Store().m_hashEngprefabs["Testpanel"] = {
        uitest::Row({{"LOCATE", "Canvas (Environment)/Testpanel/Box/Label"}, {"ENG", "Confirm"}}),
        uitest::Row({{"LOCATE", "Canvas (Environment)/Testpanel/Missing"}, {"ENG", "x"}}),
        uitest::Row({{"LOCATE", "Canvas (Environment)/Testpanel/Button"}, {"ENG", "no text here"}}),
    };
    eng::GameObject* obj = Make();
    // The table is keyed "Testpanel", so the replaced text also proves that the suffix is removed
    // before the lookup.
    ASSERT_EQ(obj->name(), "Testpanel(Clone)");
    EXPECT_EQ(obj->FindChild("Box/Label")->GetComponent<eng::Text>()->text(), "Confirm");
}

TEST_F(csPrefabEngTest, WithoutTheStoreNothingIsReplaced) {
    eng::GameObject* obj = Make();
    EXPECT_EQ(obj->FindChild("Box/Label")->GetComponent<eng::Text>()->text(), "확인");
}

TEST_F(csPrefabEngTest, ClickAndToggleRowsAreBoundToTheirControls) {
    SoundRow(5, "Button", "click");
    SoundRow(3, "Toggle", "on");
    SoundRow(4, "Toggle", "off");
    SoundRow(5, "Shown", "not a button");  // skipped: no button there
    eng::GameObject* obj = Make();
    // Binding only adds listeners; nothing sounds until a control is used.
    EXPECT_TRUE(QueuedClips().empty());
    obj->FindChild("Button")->GetComponent<eng::Button>()->Click();
    auto* toggle = obj->FindChild("Toggle")->GetComponent<eng::Toggle>();
    // One click and two changes give 1 + 2 x 2 = 5 clips. The clip follows the toggle's new value,
    // not the row that added the listener.
    toggle->SetIsOn(true);
    toggle->SetIsOn(false);
    // Each of the two toggle rows adds its own listener, so both rows sound
    // on every change, as the interface tables have always played them.
    EXPECT_EQ(QueuedClips(), (std::vector<std::string>{"click", "on", "on", "off", "off"}));
    EXPECT_EQ(obj->FindChild("Shown")->GetComponent<csUISound>(), nullptr);
}

TEST_F(csPrefabEngTest, ShowAndHideRowsOfChildrenAndOfTheObjectItself) {
    SoundRow(1, "Shown", "shown-at-once");
    SoundRow(1, "Later", "later-shown");
    SoundRow(2, "Hidden", "hidden-from-start");
    SoundRow(2, "", "self-hidden");
    eng::GameObject* obj = Make();
    EXPECT_EQ(QueuedClips(), (std::vector<std::string>{"shown-at-once"}))
        << "an active target sounds at creation";
    sound->m_arrUISounds.clear();

    stepper.Step();  // the watch task's first check
    EXPECT_EQ(QueuedClips(), (std::vector<std::string>{"hidden-from-start"}));
    sound->m_arrUISounds.clear();

    eng::GameObject* later = obj->FindChild("Later");
    later->SetActive(true);
    stepper.Step();
    // The child stays inactive for a whole step, so the watch sees two separate activations and
    // two clips are due.
    later->SetActive(false);
    stepper.Step();
    later->SetActive(true);
    stepper.Step();
    EXPECT_EQ(QueuedClips(), (std::vector<std::string>{"later-shown", "later-shown"}))
        << "each activation sounds once";
    sound->m_arrUISounds.clear();

    // No step follows, so this clip must be queued by the deactivation itself and not by the watch
    // task.
    obj->SetActive(false);
    EXPECT_EQ(QueuedClips(), (std::vector<std::string>{"self-hidden"}));
}

TEST_F(csPrefabEngTest, BuiltInactiveBindsAtItsFirstActivation) {
    m_bBuildActive = false;
    Store().m_hashEngprefabs["Testpanel"] = {
        uitest::Row({{"LOCATE", "Canvas (Environment)/Testpanel/Box/Label"}, {"ENG", "Confirm"}})};
    SoundRow(1, "Shown", "shown");
    eng::GameObject* obj = Make();
    auto* label = obj->FindChild("Box/Label")->GetComponent<eng::Text>();
    EXPECT_EQ(label->text(), "확인");
    obj->SetActive(true);
    EXPECT_EQ(label->text(), "Confirm");
    EXPECT_EQ(QueuedClips(), (std::vector<std::string>{"shown"}));
    // The queue is not emptied here: the one clip expected below is still that of the first
    // activation.
    obj->SetActive(false);
    obj->SetActive(true);
    EXPECT_EQ(QueuedClips().size(), 1u) << "the creation hook runs once";
}

}  // namespace
