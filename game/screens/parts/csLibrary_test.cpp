// The collection hub, the story log with its rows, and the left-menu tab.
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/screens/parts/PartsTest.h"
#include "game/screens/parts/csLibraryLogView.h"
#include "game/screens/parts/csLibrarySelectView.h"
#include "game/screens/parts/csLibraryleftmenu.h"
#include "game/screens/parts/csLibrarylogitem.h"

namespace {

using uitest::Row;

// Stands in for the relationship screen: records the mode it is told by name.
class RelationshipProbe : public csUIView {
    // Only methods named in this list can be reached by name, which is how the hub calls the
    // relationship screen.
    ENG_MESSAGES(RelationshipProbe, ENG_MSG(InitRelationshipView))

public:
    std::vector<int32_t> modes;
    void InitRelationshipView(int32_t mode) { modes.push_back(mode); }
};

// Receives a tab's taps.
class TabOwner : public eng::Component {
    ENG_MESSAGES(TabOwner, ENG_MSG(OnClickedLeftmenu))

public:
    std::vector<int32_t> taps;
    void OnClickedLeftmenu(int32_t index) { taps.push_back(index); }
};

// A named function, because adding and removing the probe must pass the same pointer.
bool PopupOpen() { return true; }

// The helpers write straight into the tables that the views read, so a test fills them before it
// opens a view or makes the view rebuild.
class Library : public partstest::PartsTest {
protected:
    // The mission is passed as text, so that a test can also store one that is not a number. A
    // second call with the same index replaces the first.
    void Event(int32_t uniq, const std::string& mission, const std::string& title) {
        Store().m_hashEvents[uniq] =
            Row({{"UNIQINDEX", std::to_string(uniq)}, {"DATA1", mission}, {"TITLE_ENG", title}});
    }
    // One table entry with a single row, since the log takes a mission's name from its first row.
    void Mission(int32_t index, const std::string& name) {
        Store().m_hashMissionCsvs[index] = {Row({{"INDEX", std::to_string(index)}, {"NAME", name}})};
    }
    // Number, title and mission text of each row, in list order; the "tag" row last.
    std::vector<std::string> Rows(const csLibraryLogView* view) const {
        std::vector<std::string> out;
        const eng::GameObject* list = view->m_tfLogitemparent->gameObject();
        for (int i = 0; i < list->childCount(); ++i) {
            const eng::GameObject* row = list->GetChild(i);
            out.push_back(row->name() == "tag" ? "tag"
                                               : Label(row, "Number") + " " + Label(row, "Title") + " " +
                                                     Label(row, "Mission"));
        }
        return out;
    }
    // The returned view already has its story rows, built from the tables as they stand at this
    // call. Later table changes show only after a rebuild.
    csLibraryLogView* OpenLog() {
        auto* view = Open<csLibraryLogView>(csLibraryLogView::kTemplatePath);
        view->InitLibraryLogView();
        return view;
    }
    // The table is keyed by the owned record's index, not by the operator's kind, so two records
    // can share one kind.
    void Owned(int32_t uniq, int32_t kind, int32_t awaken) {
        ZGS_MYOPERATOR op;
        op.m_iUniqindex = uniq;
        op.m_iOperatorindex = kind;
        op.m_iAwaken = awaken;
        um->m_hashMyoperators[uniq] = op;
    }
};

// Episodes are walked in the order of their index, and the walk ends at the first locked one
// instead of skipping it.
TEST_F(Library, TheStoryWalkStopsAtTheFirstLockedEpisode) {
    Event(1, "10001", "First");
    Event(2, "1010", "Second");
    Event(3, "1005", "Third");  // cleared, but after a locked episode
    Mission(1005, "Mission five");
    Mission(1010, "Mission ten");
    // With 1007 as the last cleared mission, episode 2 needs 1010 and is locked. Episode 3 needs
    // only 1005 but comes later, so it stays out too.
    um->m_iMylastmission[0] = 1007;
    csLibraryLogView* view = OpenLog();
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"01 First TUTORIAL", "tag"}));
    // Exactly the mission episode 2 asks for: equal counts as cleared, and the walk then reaches
    // episode 3 as well.
    um->m_iMylastmission[0] = 1010;
    // Pressing the tab already shown does nothing, so the test leaves the story tab and returns to
    // force the rebuild.
    view->OnClickedLeftMenu(1);
    view->OnClickedLeftMenu(0);  // chosen anew: rebuilt
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"01 First TUTORIAL", "02 Second Mission ten",
                                                    "03 Third Mission five", "tag"}));
}

// No last mission is set here, yet the tutorial episodes appear. Numbers are padded, not cut: 7
// becomes 07 and 123 stays 123.
TEST_F(Library, TheTutorialEpisodeNeedsNoClearedMissionAndNumbersHaveTwoDigits) {
    Event(7, "10001", "Seven");
    Event(123, "10001", "Long");
    Event(200, "ten", "Unreadable");  // counts as locked
    // Would be open by itself. Its absence shows that the unreadable mission of episode 200 ended
    // the walk.
    Event(201, "10001", "After");
    csLibraryLogView* view = OpenLog();
    EXPECT_EQ(Rows(view), (std::vector<std::string>{"07 Seven TUTORIAL", "123 Long TUTORIAL", "tag"}));
}

TEST_F(Library, TabsSwitchTheirLooksAndOnlyTheStoryTabRebuilds) {
    Event(1, "10001", "First");
    csLibraryLogView* view = OpenLog();
    EXPECT_TRUE(Shown(view, "Tabs/Story/On"));
    EXPECT_FALSE(Shown(view, "Tabs/Abyss/On"));
    // The row's address serves as the sign of a rebuild: the same pointer afterwards means the
    // list was left alone.
    eng::GameObject* row = view->m_tfLogitemparent->gameObject()->GetChild(0);
    ASSERT_TRUE(Press(view, "Tabs/Story"));  // already shown: nothing
    EXPECT_EQ(view->m_tfLogitemparent->gameObject()->GetChild(0), row);
    ASSERT_TRUE(Press(view, "Tabs/Abyss"));
    EXPECT_EQ(view->m_iCurrentmenu, 1);
    EXPECT_TRUE(Shown(view, "Tabs/Abyss/On"));
    EXPECT_TRUE(Shown(view, "Tabs/Story/Off"));
    EXPECT_EQ(view->m_tfLogitemparent->gameObject()->GetChild(0), row);  // the list stays
    // There is no tab 5, so the current one must stay chosen.
    view->OnClickedLeftMenu(5);
    EXPECT_EQ(view->m_iCurrentmenu, 1);
}

TEST_F(Library, ARowAsksTheNavigatorForItsEpisode) {
    Event(4, "10001", "Four");
    csLibraryLogView* view = OpenLog();
    // The empty path presses the row object itself, not one of its children.
    ASSERT_TRUE(Press(view->m_tfLogitemparent->gameObject()->GetChild(0), ""));
    EXPECT_EQ(navigator.events, std::vector<int32_t>{4});
}

TEST_F(Library, TheLogsBackKeyIgnoresPopupsButWaitsForTheStoryPlayer) {
    UseQuarterSteps();
    csLibraryLogView* view = OpenLog();
    // The view destroys itself on the back key, so its end is read through a Ref, which then turns
    // false. The raw pointer could not tell.
    const eng::Ref<csLibraryLogView> ref(view);
    // While this object exists the story player counts as open, and the held back key must leave
    // the log alive.
    navigator.eventView = eng::GameObject::Create("EventView2");
    stepper.Step(6);
    HoldBack(true);
    stepper.Step(2);
    EXPECT_TRUE(ref);
    // Removed at once, so the very next step already finds no story player.
    eng::DestroyImmediate(navigator.eventView.get());
    // A popup that blocks the screens' back key (a help popup, say) does not block this one.
    csUIView::AddBlockingPopupProbe(&PopupOpen);
    stepper.Step(2);
    // The probe is registered through a static call and not tied to this view, so it has to be
    // taken out here or it would go on blocking in later tests.
    csUIView::RemoveBlockingPopupProbe(&PopupOpen);
    HoldBack(false);
    EXPECT_FALSE(ref);
}

// Kind 101 is owned at step 2 and kind 102 at steps 1 and 3, so the best steps to compare with are
// 2 and 3. "2,3" is therefore just met, while "3,3" fails on 101. An operator not owned fails even
// when step 0 is asked.
TEST_F(Library, TheRelationshipAlertNeedsEveryOperatorAwakenedEnough) {
    Owned(1, 101, 2);
    Owned(2, 102, 1);
    Owned(3, 102, 3);  // two of one kind: the more awakened one counts
    struct Case {
        const char* name;
        std::string operators, awaken;
        bool lit;
    } cases[] = {
        {"all owned and awakened", "101,102", "2,3", true},
        {"one step short", "101,102", "3,3", false},
        {"one not owned", "101,103", "0,0", false},
        {"steps missing", "101,102", "1", false},
        {"unreadable", "101,x", "0,0", false},
    };
    // Each case replaces the whole list of mode 0, so the result comes from that one row alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Store().m_lstRelationships[0] = {
            Row({{"UNIQINDEX", "9"}, {"OPERATOR", c.operators}, {"AWAKEN", c.awaken}})};
        EXPECT_EQ(csLibrarySelectView::HasCompletable(Store(), *um, 0), c.lit);
    }
    Store().m_lstRelationships[1] = {Row({{"UNIQINDEX", "9"}, {"OPERATOR", "101"}, {"AWAKEN", "0"}})};
    EXPECT_TRUE(csLibrarySelectView::HasCompletable(Store(), *um, 1));
    // Index 9 is the row just added. It still meets its conditions, so only the completion record
    // can turn the alert off.
    um->m_arrRelationCompleteindexes[1] = {9};  // completed rows never light it
    EXPECT_FALSE(csLibrarySelectView::HasCompletable(Store(), *um, 1));
    // Mode 2 was given no rows, so there is nothing to complete.
    EXPECT_FALSE(csLibrarySelectView::HasCompletable(Store(), *um, 2));
}

// The stub template has to be registered before the Units press, because the hub makes the
// relationship screen from that path.
TEST_F(Library, TheHubColoursItsArtLightsItsAlertsAndOpensTheRelationships) {
    csUITemplates::Register(csLibrarySelectView::kRelationshipViewPath, [](eng::GameObject* parent) {
        eng::GameObject* obj = eng::GameObject::CreateUI("RelationshipView", parent);
        obj->AddComponent<RelationshipProbe>();
        obj->SetActive(false);
        return obj;
    });
    Owned(1, 101, 0);
    // Only mode 1 gets a completable row, so the Units alert lights and the Operators alert stays
    // dark.
    Store().m_lstRelationships[1] = {Row({{"UNIQINDEX", "3"}, {"OPERATOR", "101"}, {"AWAKEN", "0"}})};
    eng::PlayerPrefs::SetBool("ISVIEWOPERATOR", false);
    auto* hubView = Open<csLibrarySelectView>(csLibrarySelectView::kTemplatePath);
    // With the stored flag false, the operator art is drawn as an opaque black silhouette.
    EXPECT_EQ(hubView->m_objOperator->GetChild(0)->GetComponent<eng::SkeletonGraphic>()->color(),
              (eng::Color{0.f, 0.f, 0.f, 1.f}));
    EXPECT_FALSE(Shown(hubView, "Operators/Alim"));
    EXPECT_TRUE(Shown(hubView, "Units/Alim"));
    ASSERT_TRUE(Press(hubView, "Units"));
    auto* probe = canvas->GetComponentInChildren<RelationshipProbe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->modes, std::vector<int32_t>{1});
    // The opened screen remembers the hub as the view behind it.
    EXPECT_EQ(probe->m_objHideBack.get(), hubView->gameObject());
    probe->OnClickedExit();              // the relationship screen closed, the hub is on top again
    ASSERT_TRUE(Press(hubView, "Log"));  // no action
    ASSERT_TRUE(Press(hubView, "Exit"));
    EXPECT_FALSE(hubView->gameObject()->activeSelf());
}

// The tab starts as disabled without an alert. Disabled is only a look here: the tap below still
// reaches the owner.
TEST_F(Library, ATabHoldsWhatItsOwnerGaveItAndReportsTaps) {
    auto* owner = eng::GameObject::Create("Owner")->AddComponent<TabOwner>();
    auto* tab = Open<csLibraryleftmenu>(csLibraryleftmenu::kTemplatePath);
    tab->InitLeftmenu(owner->gameObject(), 3, "Chapter 3", true, false);
    EXPECT_EQ(Label(tab, "Selected/Text"), "Chapter 3");
    EXPECT_EQ(Label(tab, "Default/Text"), "Chapter 3");
    EXPECT_FALSE(Shown(tab, "Selected"));
    EXPECT_TRUE(Shown(tab, "Default"));
    EXPECT_TRUE(Shown(tab, "Disable"));
    EXPECT_FALSE(Shown(tab, "Alim"));
    EXPECT_EQ(tab->UNIQINDEX(), 3);
    ASSERT_TRUE(Press(tab, ""));
    EXPECT_EQ(owner->taps, std::vector<int32_t>{3});
    EXPECT_FALSE(Shown(tab, "Selected"));  // the owner changes the looks, not the tab
    // Destroyed at once, so the tab's reference is already empty when the next tap comes.
    eng::DestroyImmediate(owner->gameObject());
    EXPECT_TRUE(Press(tab, ""));  // a gone owner: ignored
}

}  // namespace
