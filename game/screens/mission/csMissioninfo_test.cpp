// The mission briefing: the chapter a mission belongs to, what the fill shows for the player's
// progress, the reward and drop slots (repeats, misses), the fleet-energy warnings and the
// per-user toggles.
#include "game/screens/mission/csMissioninfo.h"

#include <gtest/gtest.h>

#include <iterator>
#include <optional>

#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/screens/mission/csAutoalimpopup.h"
#include "game/screens/mission/csFleetwarning.h"
#include "game/screens/mission/csMissionTemplates.h"
#include "game/screens/mission/csMissionstartButton.h"
#include "game/screens/mission/csSweepticketView.h"
#include "game/state/csPrefkeys.h"
#include "game/ui/csFleetenergy.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csStrikericon.h"
#include "game/ui/csTeamsetting.h"
#include "testkit/RecordingDetailHub.h"
#include "testkit/ScreenTest.h"
#include "testkit/StubFleetNavigator.h"

namespace {

using uitest::Row;

// Shared world of the tests: user 7, chapter 1 with missions 5 to 7, chapter 2 with 8 to 10, and
// table rows for missions 1 to 12. Missions 1 to 4, 11 and 12 have rows but no chapter, which the
// tests use for the edges. A test changes the store or the user first and then calls Open, because
// the fill reads both.
class Missioninfo : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        // Open loads the briefing by its template path, so the templates have to be registered
        // before any test body runs.
        RegisterMissionTemplates();
        // The same 7 is written out in Key and SetKey; change one and the tests read another
        // user's settings.
        um->m_iUserindex = 7;
        // Both energies start above zero, so a test that doesn't touch them gets no warning box
        // and may switch loop play on.
        um->m_iFleetenergyA = 10;
        um->m_iFleetenergyB = 10;
        auto chapters = std::make_shared<jsChapterdataArray>();
        chapters->CHAPTERS = std::vector<jsChapter>{Chapter(1, {5, 6, 7}), Chapter(2, {8, 9, 10})};
        Store().m_Chapters = chapters;
        // The chapters are held twice, as a list and by index, and the second holds copies. A
        // chapter pushed to the list later is therefore missing from the lookup by index.
        for (const jsChapter& c : *chapters->CHAPTERS)
            Store().m_hashChapters[c.UNIQINDEX] = std::make_shared<jsChapter>(c);
        // Each mission gets mode 0 and a single ordinary wave named after its number, such as
        // "M7", so a label shows which mission was filled in.
        for (int32_t m = 1; m <= 12; ++m) {
            Store().m_dicMissiontypes[m] = 0;
            Store().m_hashMissionCsvs[m] = {Row({{"NAME", "M" + std::to_string(m)}, {"WAVECHECK", "0"}})};
        }
        // Only 100, 101 and 102 exist as items; the tests use 555 and 999 as indices that find
        // nothing.
        for (int32_t item : {100, 101, 102}) {
            auto row = std::make_shared<jsIteminfo>();
            row->INDEX = item;
            row->ICON = "icon-" + std::to_string(item);
            Store().m_hashIteminfo[item] = row;
            Sprite("Images/UI/icon-" + std::to_string(item));
        }
        auto part = std::make_shared<jsParts>();
        part->ICON = "part";
        Sprite("Images/UI/Parts/Icon/part");
        Store().m_hashPartses[8001] = part;
        // Artifact 3 does exist, so when its reward slot stays empty in a later test, the grade
        // code is the reason and not a missing record.
        auto hull = std::make_shared<jsSpaceshipequipArtifact>();
        hull->ICON = "hull";
        Store().m_hashSpaceshipArtifacts[3] = hull;
    }
    // Builds a chapter with only its normal mission list set, which matches the mode 0 given to
    // every mission in SetUp.
    static jsChapter Chapter(int32_t index, std::vector<int32_t> normal) {
        jsChapter c;
        c.UNIQINDEX = index;
        c.MISSIONS = jsMissionmodes{};
        c.MISSIONS->NORMAL = std::move(normal);
        return c;
    }
    // The path doubles as the sprite's name, which lets SpriteName tell by the full path which
    // picture a slot got.
    static void Sprite(const std::string& path) {
        eng::Resources::Register(path, std::make_shared<eng::Sprite>(path));
    }
    // Opens a new briefing on the canvas and fills it. The progress has to be written before
    // GetMissionInfo, which turns it into marks, arrows and dots. The view is not removed here, so
    // repeated calls in one test leave the earlier ones on the canvas.
    csMissioninfo* Open(int32_t last, int32_t mission) {
        um->m_iMylastmission[0] = last;
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csMissioninfo::kTemplatePath);
        auto* view = eng::Instantiate(tmpl, canvas)->GetComponent<csMissioninfo>();
        view->GetMissionInfo(mission, nullptr, true);
        return view;
    }
    // Looks at the object's own flag only, not at its parents; a reference that was never bound
    // counts as hidden.
    static bool Shown(const eng::Ref<eng::GameObject>& obj) { return obj && obj->activeSelf(); }
    // Reads the overlay child named "disable", which the button must have. The overlay's flag is
    // independent of the button's, so a hidden button can still report disabled.
    static bool Disabled(const eng::Ref<eng::GameObject>& button) {
        return button->transform()->Find("disable")->gameObject()->activeSelf();
    }
    static int32_t Item(const eng::Ref<eng::GameObject>& slot) {
        return slot->GetComponent<csItemshortcut>()->ITEMINDEX;
    }
    static std::string SpriteName(const eng::Ref<eng::GameObject>& slot) {
        const eng::Sprite* s = slot->GetComponent<eng::Image>()->sprite();
        return s ? s->name : "";
    }
    // Gives -1 for a setting never stored, so a test can tell "never written" from a stored 0.
    static int Key(const csPrefkeys::Key& key) {
        return eng::PlayerPrefs::GetInt(csPrefkeys::PerUser(7, key), -1);
    }
    static void SetKey(const csPrefkeys::Key& key, int v) {
        eng::PlayerPrefs::SetInt(csPrefkeys::PerUser(7, key), v);
    }
};

// Mission 6 stands in chapter 1 and in the added chapter 3, and the later one wins; 40 stands in
// none and gives 0.
TEST_F(Missioninfo, ChapterOfAMissionIsTheLastThatListsIt) {
    Store().m_Chapters->CHAPTERS->push_back(Chapter(3, {6}));
    struct Case {
        int32_t mission, chapter;
    };
    for (const Case c : {Case{6, 3}, Case{5, 1}, Case{9, 2}, Case{40, 0}}) {
        SCOPED_TRACE(c.mission);
        EXPECT_EQ(csMissioninfo::FindChapter(c.mission), c.chapter);
    }
    // A mission no chapter lists keeps the chapter shown before.
    csMissioninfo* view = Open(10, 9);
    // The view showed mission 9 of chapter 2 just before. FindChapter gives 0 for 40, and that 0
    // must not replace the 2.
    view->GetMissionInfo(40, nullptr, true);
    EXPECT_EQ(view->m_iChapterindex, 2);
    EXPECT_EQ(view->m_iMissionindex, 40);
}

// With some progress, a mission up to the last cleared one counts as cleared and the one right
// after it as "now". For progress 9, mission 6 is cleared and 10 is "now".
TEST_F(Missioninfo, ProgressDecidesMarksArrowsAndSweep) {
    struct Case {
        int32_t last, mission;
        bool cleared, now, sweep, sweepDisabled, left, right;
    };
    // Columns: last cleared mission, mission shown, then the expected clear mark, "now" mark,
    // sweep shown, sweep disabled, left arrow and right arrow. Mission 4 lies before the first
    // chapter and has neither sweep nor arrows.
    const Case cases[] = {
        {0, 4, false, true, false, true, false, false},  // nothing cleared: every mission is "now"
        {0, 7, false, true, true, true, true, false},
        {6, 7, false, true, true, true, true, false},  // the next mission is the right end
        {9, 6, true, false, true, false, true, true},
        {9, 10, false, true, true, true, true, false},
        {20, 10, true, false, true, false, true, true},  // the chapter's last, cleared: right stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.last << " " << c.mission);
        csMissioninfo* view = Open(c.last, c.mission);
        EXPECT_EQ(Shown(view->m_objClear), c.cleared);
        EXPECT_EQ(Shown(view->m_objCombatnow), c.now);
        EXPECT_EQ(Shown(view->m_btnSweep), c.sweep);
        // Checked even where the sweep is hidden: for progress 0 and mission 4 the button is off,
        // yet its overlay is expected on.
        EXPECT_EQ(Disabled(view->m_btnSweep), c.sweepDisabled);
        EXPECT_EQ(Shown(view->m_btnLeft), c.left);
        EXPECT_EQ(Shown(view->m_btnRight), c.right);
        EXPECT_EQ(Label(view, "Missionnum"), "M" + std::to_string(c.mission));
    }
}

// The briefing's actions stay where they were whatever the mission shows or hides around them
// (its name, arrows, sweep, marks, reward slots): a tap from memory reaches the same action, the
// arrows and the sweep included wherever they show.
TEST_F(Missioninfo, ItsActionsStayInPlaceFromMissionToMission) {
    // The comparison is exact, without tolerance, so the smallest shift of an action counts as a
    // move.
    struct Box {
        float x, y, w, h;
        bool operator==(const Box&) const = default;
    };
    // Mission 7 gets a long name so that a layout pushing its neighbours aside by text width would
    // show up.
    Store().m_hashMissionCsvs[7] = {Row({{"NAME", "A mission with a far longer name"}, {"WAVECHECK", "0"}})};
    // The order matters: the last check of the test finds the sweep at index 6.
    const char* const actions[] = {"Startbattle", "TeamSetting", "Fleetenergy", "Allitems",
                                   "Left",        "Right",       "Sweep"};
    // Holds the box of each action from the first view that shows it; empty until then.
    std::vector<std::optional<Box>> first(std::size(actions));
    // The first pair hides both arrows and the sweep, so their reference boxes come from the
    // second, mission 6 with progress 9, which shows all three.
    for (const auto& [last, mission] :
         {std::pair{0, 4}, std::pair{9, 6}, std::pair{6, 7}, std::pair{20, 10}}) {
        SCOPED_TRACE(testing::Message() << last << " " << mission);
        csMissioninfo* view = Open(last, mission);
        eng::Look::Flush();
        for (size_t i = 0; i < std::size(actions); ++i) {
            eng::GameObject* obj = view->gameObject()->FindChild(actions[i]);
            ASSERT_NE(obj, nullptr) << actions[i];
            // A hidden action neither sets the reference box nor is compared with it.
            if (!obj->activeSelf()) continue;
            const eng::LookState& l = obj->look();
            const Box box{l.x, l.y, l.w, l.h};
            if (!first[i])
                first[i] = box;
            else
                EXPECT_TRUE(box == *first[i]) << actions[i] << " moved";
        }
        // Removed at once, so the next briefing does not share the canvas with this one.
        eng::DestroyImmediate(view->gameObject());
    }
    // Without this the sweep's comparison could pass simply because the sweep was never shown.
    EXPECT_TRUE(first[6].has_value()) << "the sweep was shown";
}

// Chapter 2 with progress 8 gives one dot of each kind: 8 is cleared, 9 is both shown and next to
// play, 10 is still ahead.
TEST_F(Missioninfo, DotsAndArrowsOfTheChapter) {
    csMissioninfo* view = Open(8, 9);
    stepper.Step();
    ASSERT_EQ(view->m_tfNemoparent->childCount(), 3);
    // White, yellow and black in the order of the dots; the yellow is 235/255 green and 4/255
    // blue. Alpha is left out of the comparison below.
    const eng::Color want[] = {
        {1.f, 1.f, 1.f, 1.f}, {1.f, 0.92156863f, 0.015686275f, 1.f}, {0.f, 0.f, 0.f, 1.f}};
    for (int i = 0; i < 3; ++i) {
        const eng::Color got = view->m_tfNemoparent->GetChild(i)->GetComponent<eng::Image>()->color();
        EXPECT_EQ(std::make_tuple(got.r, got.g, got.b), std::make_tuple(want[i].r, want[i].g, want[i].b))
            << i;
    }
    // Right past the chapter's end keeps the chapter; left stops at 5.
    um->m_iMylastmission[0] = 20;
    // Two steps from 9 lead to 10 and then 11. No chapter lists 11, so the chapter stays 2, in the
    // field and on the label alike.
    view->OnClickedRight();
    view->OnClickedRight();
    EXPECT_EQ(view->m_iMissionindex, 11);
    EXPECT_EQ(view->m_iChapterindex, 2);
    EXPECT_EQ(Label(view, "Chapternum"), "2");
    // Mission 11 is within the progress of 20, yet the right arrow is gone once the chapter's end
    // is passed.
    EXPECT_FALSE(Shown(view->m_btnRight));
    // Set directly, since the handler steps from this field; 5 is the first mission any chapter
    // lists.
    view->m_iMissionindex = 5;
    view->OnClickedLeft();
    EXPECT_EQ(view->m_iMissionindex, 5);
}

TEST_F(Missioninfo, FirstClearRewardsAndDropsFillTheirSlots) {
    // The two first-clear items take both left slots, so the first-clear part 8001 finds no room.
    // The trailing comma in "5," gives the first item a count and leaves the second item's entry
    // empty.
    Store().m_hashMissionCsvs[6] = {
        Row({{"NAME", "Gate"},
             {"WAVECHECK", "0"},
             {"MSPOINT", "3"},
             {"FIRSTITEMINDEX", "100,101"},
             {"DATA13", "5,"},
             {"FIRSTPARTSINDEX", "8001"},
             {"ITEMINDEX", "100,999,101"},
             {"PARTSINDEX", "8001"}}),
        Row({{"WAVECHECK", "1"}, {"ITEMINDEX", "102"}}),  // a boss wave drops nothing here
        Row({{"WAVECHECK", "0"}, {"ITEMINDEX", "100,102"}, {"PARTSINDEX", "8001,7777"}}),
    };
    // Progress 9 covers mission 6, so the first-clear rewards are drawn as already received.
    csMissioninfo* view = Open(9, 6);
    // Two first-clear items fill the side; cleared: half bright with their marks.
    EXPECT_EQ(Item(view->m_objLeftItems[0]), 100);
    EXPECT_EQ(Item(view->m_objLeftItems[1]), 101);
    EXPECT_FLOAT_EQ(view->m_objLeftItems[0]->GetComponent<eng::Image>()->color().r, 0.5f);
    EXPECT_TRUE(view->m_objLeftItems[0]->GetChild(0)->activeSelf());
    EXPECT_TRUE(view->m_objLeftItems[0]->GetChild(1)->activeSelf());
    EXPECT_FALSE(view->m_objLeftItems[1]->GetChild(1)->activeSelf());  // empty count entry
    EXPECT_TRUE(Shown(view->m_objMilestoneitem));
    // Drops: 100, 101 (999 is no item), part 8001, then 102; 100 again is not repeated and
    // the fourth slot is the last.
    EXPECT_EQ(Item(view->m_objRightItems[0]), 100);
    EXPECT_EQ(Item(view->m_objRightItems[1]), 101);
    // A part is recognised by its picture, from the parts' own icon folder, while items are
    // checked by the index on their shortcut.
    EXPECT_EQ(SpriteName(view->m_objRightItems[2]), "Images/UI/Parts/Icon/part");
    EXPECT_EQ(Item(view->m_objRightItems[3]), 102);
    // Each of the three rows is one wave, and the one row with WAVECHECK 1 makes the boss count
    // "x1".
    EXPECT_EQ(Label(view, "Wavecount"), "3");
    EXPECT_EQ(Label(view, "Bosscount"), "x1");
}

TEST_F(Missioninfo, MissingRewardsLeaveTheirSlotEmpty) {
    Store().m_hashMissionCsvs[7] = {Row({{"WAVECHECK", "0"},
                                         {"FIRSTITEMINDEX", "555"},
                                         {"FIRSTSPARTIFACTINDEX", "3"},
                                         {"FIRSTSPARTIFACTRANK", "Z"},
                                         {"PARTSINDEX", "8001,8001"}})};
    // Both first-clear entries fail here for different reasons, and the listed part 8001 appears
    // twice because, unlike items, parts are not checked for repeats.
    csMissioninfo* view = Open(3, 7);
    EXPECT_FALSE(Shown(view->m_objLeftItems[0]));                                     // no such item
    EXPECT_FALSE(Shown(view->m_objLeftItems[1]));                                     // no such grade code
    EXPECT_TRUE(Shown(view->m_objRightItems[0]) && Shown(view->m_objRightItems[1]));  // parts repeat
    EXPECT_FALSE(Shown(view->m_objRightItems[2]));
    // A mission without rows shows no rewards and no name.
    view->InitMissioninfo_Nonetwork(77, 1, nullptr);
    EXPECT_EQ(Label(view, "Missionnum"), "");
    EXPECT_FALSE(Shown(view->m_objRightItems[0]));
}

// Energy A and B are judged separately: one of them at zero gives one box, both at zero give two
// and also switch the stored auto play off.
TEST_F(Missioninfo, FleetEnergyWarnings) {
    Store().m_Popupcodes.AddText("csAutomodeinfo1-3", "A only");
    Store().m_Popupcodes.AddText("csMissioninfo1-2", "none left");
    struct Case {
        int32_t a, b;
        std::vector<std::string> texts;
        eng::Color first;
        int automode;  // stored auto-play after the fill
    };
    const eng::Color red{219.f / 255.f, 0.f, 0.f, 1.f};
    const Case cases[] = {
        {3, 4, {}, {}, 1},
        {3, 0, {"A only"}, {219.f / 255.f, 190.f / 255.f, 0.f, 1.f}, 1},
        {0, 4, {""}, {1.f, 1.f, 1.f, 1.f}, 1},
        {0, 0, {"none left", ""}, red, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b);
        // Stored anew for each case, before the fill, so the last column tells whether the fill
        // itself switched auto play off.
        SetKey(csPrefkeys::ISAUTOMODE, 1);
        um->m_iFleetenergyA = c.a;
        um->m_iFleetenergyB = c.b;
        csMissioninfo* view = Open(9, 6);
        stepper.Step();
        eng::GameObject* parent = view->m_tfFleetwarningparent.get();
        std::vector<std::string> texts;
        for (int i = 0; i < parent->childCount(); ++i)
            texts.push_back(parent->GetChild(i)->GetChild(1)->GetComponent<eng::Text>()->text());
        EXPECT_EQ(texts, c.texts);
        if (!texts.empty()) {
            const eng::Color got = parent->GetChild(0)->GetComponent<eng::Image>()->color();
            // Red and green are enough to tell the colours apart: the amber has 190/255 green
            // where the red has none. The tolerance is finer than one step of 1/255.
            EXPECT_NEAR(got.r, c.first.r, 1e-3);
            EXPECT_NEAR(got.g, c.first.g, 1e-3);
        }
        EXPECT_EQ(Key(csPrefkeys::ISAUTOMODE), c.automode);
        // The overlay has to agree with the stored setting, also when the fill and not a tap
        // changed it.
        EXPECT_EQ(Disabled(view->m_btnAutomode), c.automode == 0);
    }
}

// The briefing's gauge: one cell per point up to the table's maximum, redrawn when the lobby says the
// energy changed.
TEST_F(Missioninfo, TheFleetEnergyGaugeShowsThePointsHeld) {
    auto services = std::make_shared<jsServiceArray>();
    services->HEARTMAXCOUNT = 5;
    Store().m_Services = services;
    um->m_iHeartcount = 3;
    csMissioninfo* view = Open(9, 6);
    stepper.Step();
    ASSERT_NE(view->m_Fleetenergy.get(), nullptr);
    // Reads the cells anew on each call, so the second use sees the redrawn gauge.
    const auto alphas = [&] {
        std::vector<float> out;
        eng::GameObject* cells = view->m_Fleetenergy->m_tfGaugeparent.get();
        for (int k = 0; k < 5; ++k) out.push_back(cells->GetChild(k)->GetComponent<eng::Image>()->color().a);
        return out;
    };
    const float off = csFleetenergy::kUnlitAlpha;
    EXPECT_EQ(alphas(), (std::vector<float>{1.f, 1.f, 1.f, off, off}));
    um->m_iHeartcount = 1;
    // Called by hand in the lobby's place, after the count fell from 3 to 1; two lit cells must go
    // dim again.
    view->RefreshFleetbar();
    EXPECT_EQ(alphas(), (std::vector<float>{1.f, off, off, off, off}));
}

TEST_F(Missioninfo, AutoPlayToggles) {
    csMissioninfo* view = Open(9, 6);
    // Loop and speed wait for auto play.
    view->OnClickedLoopplay();
    view->OnClicked2xspeed();
    // Still -1: a refused tap stores nothing at all, not even a 0.
    EXPECT_EQ(Key(csPrefkeys::ISLOOPPLAY), -1);
    EXPECT_EQ(Key(csPrefkeys::ISSPEEDUP), -1);
    view->OnClickedAutomode();
    EXPECT_EQ(Key(csPrefkeys::ISAUTOMODE), 1);
    EXPECT_NE(view->GetComponentInChildren<csAutoalimpopup>(), nullptr);  // the notice
    view->OnClickedLoopplay();
    view->OnClicked2xspeed();
    EXPECT_EQ(Key(csPrefkeys::ISLOOPPLAY), 1);
    EXPECT_EQ(Key(csPrefkeys::ISSPEEDUP), 1);
    EXPECT_FALSE(Disabled(view->m_btnLoopplay));
    // Off again: loop and speed go with it.
    view->OnClickedAutomode();
    EXPECT_EQ(Key(csPrefkeys::ISAUTOMODE), 0);
    EXPECT_EQ(Key(csPrefkeys::ISLOOPPLAY), 0);
    EXPECT_EQ(Key(csPrefkeys::ISSPEEDUP), 0);
    EXPECT_TRUE(Disabled(view->m_btnLoopplay) && Disabled(view->m_btn2xspeed) &&
                Disabled(view->m_btnEconomy));
    // Without any fleet energy loop play cannot be switched on.
    um->m_iFleetenergyA = 0;
    um->m_iFleetenergyB = 0;
    // Auto play is tapped first because loop play is refused anyway while it is off; the refusal
    // checked below should come from the energy.
    view->OnClickedAutomode();
    view->OnClickedLoopplay();
    EXPECT_EQ(Key(csPrefkeys::ISLOOPPLAY), 0);
}

TEST_F(Missioninfo, NoticeConfirmedWithDoNotShowAgainStaysAway) {
    csMissioninfo* view = Open(9, 6);
    view->OnClickedAutomode();
    auto* notice = view->GetComponentInChildren<csAutoalimpopup>();
    ASSERT_NE(notice, nullptr);
    // The box is ticked before confirming, since the confirm is what stores the choice.
    notice->m_tglDonotagain->SetIsOn(true);
    notice->OnClickedConfirm();
    stepper.Step();
    // The key is used as it is, without the user index, so the choice holds for every user of the
    // device.
    EXPECT_TRUE(eng::PlayerPrefs::GetBool(csPrefkeys::AUTOALIMPOPUP.text, false));
    // The first tap switches auto play off and the second on again; the second is the one that
    // would bring the notice back.
    view->OnClickedAutomode();
    view->OnClickedAutomode();
    EXPECT_EQ(view->GetComponentInChildren<csAutoalimpopup>(), nullptr);
}

// Walks from mission 7, not yet cleared, to the cleared 6: the first sweep tap only gives a
// message, the second opens the ticket view for 6.
TEST_F(Missioninfo, SweepOnlyOfClearedAndStartFillsTheStartObject) {
    csMissioninfo* view = Open(6, 7);
    view->OnClickedSweep();
    EXPECT_EQ(Popups(),
              std::vector<std::string>{csMessagePopup::GetEngmessage(csMissioninfo::kSweepOnlyCleared)});
    view->OnClickedLeft();
    view->OnClickedSweep();
    // Searched from the canvas, as the ticket view need not sit below the briefing.
    csSweepticketView* sweep = canvas->GetComponentInChildren<csSweepticketView>();
    ASSERT_NE(sweep, nullptr);
    EXPECT_EQ(sweep->m_iMissionindex, 6);
    view->OnClickedStartbattle();
    ASSERT_TRUE(Shown(view->m_objStartMissioninfo));
    // The start object carries the same class as the briefing, so it has a mission and chapter of
    // its own, which the tap must have filled.
    auto* start = view->m_objStartMissioninfo->GetComponent<csMissioninfo>();
    EXPECT_EQ(start->m_iMissionindex, 6);
    EXPECT_EQ(start->m_iChapterindex, 1);
}

// Records the missions the start bar asks the lobby to start.
struct BriefingStartRecorder : testkit::RecordingDetailHub {
    bool Battlestart(int32_t mission, int32_t, int32_t, const std::array<int32_t, 4>&) override {
        starts.push_back(mission);
        return true;
    }
    std::vector<int32_t> starts;
};

TEST_F(Missioninfo, TheStartBarKeepsTheBriefingsMissionWhenShownAgain) {
    // A cleared mission's start screen, left for the team screen and come back to.
    BriefingStartRecorder hub;
    // Mission 7 is far behind the progress of 20, so a bar that fell back to the progress when
    // shown again would give itself away.
    csMissioninfo* view = Open(20, 7);
    view->OnClickedStartbattle();
    auto* start = view->m_objStartMissioninfo->GetComponent<csMissioninfo>();
    ASSERT_NE(start->m_Startbar.get(), nullptr);
    csMissionstartButton* bar = start->m_Startbar.get();
    EXPECT_EQ(bar->m_iMissionindex, 7);
    start->OnClickedTeamSetting();
    // Hiding and showing runs the show step again without a new fill, so the bar has to keep the
    // mission it was given earlier.
    view->m_objStartMissioninfo->SetActive(false);  // hidden under the team screen
    view->m_objStartMissioninfo->SetActive(true);   // its back
    EXPECT_EQ(bar->m_iMissionindex, 7);
    EXPECT_EQ(bar->m_strGamemission->text(), "M7");
    bar->OnClickedGameStart();
    // The request need not come in the same frame as the tap, so the test steps on until it
    // arrives, within a limit.
    ASSERT_TRUE(StepUntil([&] { return !hub.starts.empty(); }, 120));
    EXPECT_EQ(hub.starts, std::vector<int32_t>{7});
}

// Only the stored step equal to kTutorialStep starts the tutorial; 50011, one before it, starts
// nothing.
TEST_F(Missioninfo, TutorialStepTwelveStartsAFrameAfterShowing) {
    struct Case {
        int step;
        bool started;
    };
    for (const Case c : {Case{50012, true}, Case{50011, false}}) {
        SCOPED_TRACE(c.step);
        // The navigator is shared by both cases, so the first one's start has to be cleared away.
        navigator.tutorials.clear();
        SetKey(csPrefkeys::TUTORIALINDEX, c.step);
        csMissioninfo* view = Open(9, 6);
        // Switched off and on so that the briefing is shown with the step already stored. Nothing
        // may start at once, and after the frames below exactly one start is expected.
        view->gameObject()->SetActive(false);
        view->gameObject()->SetActive(true);
        EXPECT_TRUE(navigator.tutorials.empty());
        stepper.Step(2);
        EXPECT_EQ(navigator.tutorials, c.started ? std::vector<int32_t>{50012} : std::vector<int32_t>{});
    }
}

}  // namespace

namespace {

// A tap on a unit icon arrives as a message by name, and the component on the icon decides which
// detail opens: an operator's or a striker's.
TEST_F(Missioninfo, TheTeamPanelsTapsReachTheBriefingAndOpenTheUnitsDetail) {
    testkit::RecordingDetailHub hub;
    testkit::StubFleetNavigator fleet;
    csMissioninfo* view = Open(6, 6);
    csTeamsetting* panel = view->m_Teamsetting.get();
    ASSERT_NE(panel, nullptr);
    // The panel's parent has to be the briefing itself, as this is where its icon taps are sent.
    EXPECT_EQ(panel->m_objParent.get(), view->gameObject());
    const std::string me = view->gameObject()->name();
    panel->m_Operatoricons[0]->m_Myoperatordata.m_iUniqindex = 4;
    view->gameObject()->SendMessage("OnClickedTeamicon", panel->m_Operatoricons[0]->gameObject());
    EXPECT_EQ(hub.calls, std::vector<std::string>{"OperatorSetting over " + me});
    EXPECT_EQ(fleet.calls, std::vector<std::string>{"InitOperatorSetting 4 0"});
    // This icon stands outside the panel, which shows that the handler goes by the object it is
    // passed.
    auto* striker = eng::GameObject::Create("Striker")->AddComponent<csStrikericon>();
    striker->m_Mystrikerdata.m_iUniqindex = 9;
    // Emptied so that the last check sees the striker's call alone.
    fleet.calls.clear();
    view->gameObject()->SendMessage("OnClickedTeamicon", striker->gameObject());
    EXPECT_EQ(fleet.calls, std::vector<std::string>{"ShowStrikerSetting 9 over " + me});
}

}  // namespace
