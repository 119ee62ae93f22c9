/*
 * Opens the profile screen on small invented tables and profiles and checks its tabs, texts, team
 * panel and previews. The fixture fills the store with the least the screen looks up, and Open
 * places the tab flags in the profile before showing it. Ships and operators carry distinct ids,
 * so a test can follow one team from the packet through the panel into the preview. A derived
 * fixture starts on the three on three tab to test the team panel itself, and the last test swaps
 * in recording stages to see which teams are flown.
 */
#include "game/screens/community/csUserinfoView.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/community/csArenasoloinfo.h"
#include "game/screens/community/csCommunityTemplates.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPreview.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csUserinfoData.h"
#include "testkit/ScreenTest.h"

namespace {

// Fills just one ship and one operator. The unique ids are what the tests look for later, so teams
// in one test need different ones.
ZGS_GET_USERINFO_MISSIONTEAM_U MissionTeam(int32_t number, int32_t ship, int32_t firstOperator) {
    ZGS_GET_USERINFO_MISSIONTEAM_U t;
    t.m_iTeamnumber = number;
    t.m_arrSpaceship[0].m_iUniqindex = ship;
    t.m_arrSpaceship[0].m_iSpaceshipindex = 1;
    t.m_arrOperators[0].m_iUniqindex = firstOperator;
    t.m_arrOperators[0].m_iOperatorindex = 3;
    return t;
}

ZGS_GET_USERINFO_PVPTEAM_U ArenaTeam(int32_t number, int32_t ship) {
    ZGS_GET_USERINFO_PVPTEAM_U t;
    t.TEAMINDEX = number;
    t.SPACESHIP[0].m_iUniqindex = ship;
    // The striker id includes the team number, so team 0 carries striker 70 and a mix-up between
    // teams would show.
    t.STRIKERS[0].m_iUniqindex = 70 + number;
    return t;
}

// Base fixture: info is filled by a test before Open, since the screen reads it while being
// opened.
class csUserinfoViewTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterCommunityTemplates();
        // Three entries in each table, so progress past 3 is clamped to the last: MISSION 1-3 and
        // BATTLE 30.
        for (int k = 1; k <= 3; ++k) {
            Store().m_hashMissionCsvs[k] = {uitest::Row({{"NAME", "MISSION 1-" + std::to_string(k)}})};
            Store().m_hashMoiwarCsvs[k] = {uitest::Row({{"NAME", "BATTLE " + std::to_string(k * 10)}})};
        }
        // Table 1 serves the solo points and table 2 below the three on three points. Each has a
        // row starting at 0 and a higher one, so a score picks one of two levels.
        Store().m_hashPvpCsvs[1].emplace();
        (*Store().m_hashPvpCsvs[1])[1] = uitest::Row({{"LEAGUEPOINT", "0"}, {"LEVEL", "1"}, {"LEAGUE", "1"}});
        (*Store().m_hashPvpCsvs[1])[2] =
            uitest::Row({{"LEAGUEPOINT", "100"}, {"LEVEL", "2"}, {"LEAGUE", "9"}});
        Store().m_hashPvpCsvs[2].emplace();
        (*Store().m_hashPvpCsvs[2])[1] = uitest::Row({{"LEAGUEPOINT", "0"}, {"LEVEL", "I"}, {"LEAGUE", "1"}});
        (*Store().m_hashPvpCsvs[2])[2] =
            uitest::Row({{"LEAGUEPOINT", "4900"}, {"LEVEL", "V"}, {"LEAGUE", "11"}});
        auto services = std::make_shared<jsServiceArray>();
        // Three different numbers, so each slot lock changes at its own progress.
        services->PASSIVESLOT1OPEN = 2;
        services->PASSIVESLOT2OPEN = 3;
        services->ACTICESLOTOPEN = 5;
        Store().m_Services = services;
        // Short texts with placeholders let the checks see which text was chosen and what number
        // went in.
        Store().m_Popupcodes.AddText("csArena3on3view1-3", "top under {0}");
        Store().m_Popupcodes.AddText("csArena3on3view1-4", "top {0}");
        Store().m_Popupcodes.AddText("csArena3on3view1-5", "{0}W {1}L");
        Store().m_Popupcodes.AddText("csArenateaminfo1-1", "#{0}");
        Store().m_Popupcodes.AddText("csArenaselectview1-1", "opens at {0}");
    }
    // The position of a flag is the tab number: general, the tab without a check of its own panel
    // here, solo, three on three.
    csUserinfoView* Open(std::array<uint8_t, 4> flags) {
        info.m_Profile.m_arrStatsettings = flags;
        eng::GameObject* obj = ShowUserinfoView(lobby, info);
        return obj != nullptr ? obj->GetComponent<csUserinfoView>() : nullptr;
    }
    // Reads the button's first child, the same text InitUserinfoView colours.
    static eng::Color TitleColour(const csUserinfoView* v, size_t k) {
        return v->m_btnLeftmenus[k]->gameObject()->GetChild(0)->GetComponent<eng::Text>()->color();
    }
    csUserinfoData info;
};

TEST_F(csUserinfoViewTest, TheProfileFlagsDecideTheTabs) {
    info.m_hashMissionteams[0] = MissionTeam(0, 11, 21);
    info.m_hashMissionteams[1] = MissionTeam(1, 12, 22);
    csUserinfoView* v = Open({1, 0, 0, 0});
    ASSERT_NE(v, nullptr);
    // Gives the team reported by the panel time to reach the preview, which happens a frame after
    // the choice.
    stepper.Step(2);
    csGeneralinfo* general = v->m_Generalinfo.get();
    EXPECT_TRUE(general->gameObject()->activeSelf());
    EXPECT_FALSE(general->m_objBlackback->activeSelf());
    EXPECT_TRUE(general->m_HeroManager->IsRunning());
    EXPECT_EQ(general->m_HeroManager->m_iPreviewspaceship, 11);
    // Four teams although two were sent: the missing ones are filled in empty.
    EXPECT_EQ(general->m_Teamsetting->m_iTeamcount, 4);
    for (size_t k = 1; k < 4; ++k) {
        EXPECT_EQ(TitleColour(v, k).r, 0.f) << k;  // closed tabs: black titles
        // An empty path presses the button itself. The tab is closed, so the selection has to stay
        // at 0.
        ASSERT_TRUE(Press(v->m_btnLeftmenus[k].get(), ""));
        EXPECT_EQ(v->m_iSelectedtab, 0) << k;
    }
    EXPECT_FALSE(v->m_Arenasoloinfo->gameObject()->activeSelf());
    // A tab that was never filled starts no preview when shown.
    v->m_Arenasoloinfo->gameObject()->SetActive(true);
    EXPECT_FALSE(v->m_Arenasoloinfo->m_HeroManager->IsRunning());

    // Another team in the panel goes to the preview one frame later.
    ASSERT_TRUE(Press(general->m_Teamsetting.get(), "Team2"));
    // Straight after the press the old ship still flies, because CoStartPreview waits for the next
    // frame.
    EXPECT_EQ(general->m_HeroManager->m_iPreviewspaceship, 11);
    stepper.Step(2);
    EXPECT_EQ(general->m_HeroManager->m_iPreviewspaceship, 12);
}

TEST_F(csUserinfoViewTest, HiddenTeamsAndOpenArenaTabs) {
    info.m_Profile.m_iSoloscore = 150;
    info.m_hashArenateams[0] = ArenaTeam(0, 31);
    // Arena team 1 is left out and team 0 belongs to solo, so the three on three panel gets an
    // empty team first and ship 32 second.
    info.m_hashArenateams[2] = ArenaTeam(2, 32);
    csUserinfoView* v = Open({0, 0, 1, 1});
    stepper.Step(2);
    csGeneralinfo* general = v->m_Generalinfo.get();
    EXPECT_TRUE(general->m_objBlackback->activeSelf());
    EXPECT_FALSE(general->m_HeroManager->gameObject()->activeSelf());
    // With flag 0 clear the team panel is not handed any list, not even one of empty teams.
    EXPECT_TRUE(general->m_Teamsetting->m_Teams.empty());
    EXPECT_EQ(TitleColour(v, 1).r, 0.f);
    EXPECT_EQ(TitleColour(v, 2).r, 0.5f);
    ASSERT_TRUE(Press(v->m_btnLeftmenus[1].get(), ""));
    EXPECT_EQ(v->m_iSelectedtab, 0);
    ASSERT_TRUE(Press(v->m_btnLeftmenus[2].get(), ""));
    EXPECT_EQ(v->m_iSelectedtab, 2);
    // The marker takes its title from the pressed button.
    EXPECT_EQ(Label(v->m_objSelected.get(), "title"), "SOLO");
    EXPECT_FALSE(general->gameObject()->activeSelf());
    csArenasoloinfo* solo = v->m_Arenasoloinfo.get();
    EXPECT_TRUE(solo->gameObject()->activeSelf());
    // No step is needed: showing the solo tab runs OnEnable, which starts its preview at once.
    EXPECT_TRUE(solo->m_HeroManager->IsRunning());
    EXPECT_EQ(solo->m_HeroManager->m_iPreviewspaceship, 31);
    EXPECT_EQ(solo->m_Curteam->m_iStrikerids[0], 70);  // the arena teams carry their strikers
    ASSERT_TRUE(Press(v->m_btnLeftmenus[3].get(), ""));
    EXPECT_FALSE(solo->m_HeroManager->IsRunning());  // left: paused
    csArenateaminfo* team = v->m_Arenateaminfo.get();
    EXPECT_EQ(team->m_Teamsetting->m_iTeamcount, 3);
    EXPECT_EQ(team->m_Teamsetting->m_Teams[1].m_iSpaceshipid, 32);
    EXPECT_EQ(team->m_Teamsetting->m_Teams[0].m_iSpaceshipid, 0);  // team 1 missing: an empty team
}

TEST_F(csUserinfoViewTest, GeneralTabTexts) {
    for (const char* path : {"Images/UI/Arena/ranking-icon-06", "Images/UI/skin-portrait"})
        eng::Resources::Register(path, std::make_shared<eng::Sprite>(path));
    auto skins = std::make_shared<std::vector<jsSkinResources>>();
    // One skin row has a blank picture and the other names one, to reach both the default portrait
    // and the skin's own.
    for (auto [index, portrait] : {std::pair{1100003, ""}, {1100004, "skin-portrait"}}) {
        jsSkinResources skin;
        skin.SKININDEX = index;
        skin.PORTRAITICON = portrait;
        skins->push_back(skin);
    }
    Store().m_hashOperatorSkindatas[3] = skins;
    // Progress 2 is found directly, 9 and 99 are clamped to entry 3, and 0 gives empty text.
    // Ranking 7 gets medal 06, while 51 and 0 lie outside the ranks that have one. Skin 0 and the
    // blank skin share the default portrait.
    struct Case {
        int32_t progress, moi, skin, ranking;
        const char *mission, *moiName, *portrait, *medal;
    } cases[] = {
        {2, 1, 0, 7, "1-2", "10", "Images/UI/Operator/Icon/icon-img-operator-003",
         "Images/UI/Arena/ranking-icon-06"},
        {9, 99, 1100003, 51, "1-3", "30", "Images/UI/Operator/Icon/icon-img-operator-003", ""},
        {0, 0, 1100004, 0, "", "", "Images/UI/skin-portrait", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(csGeneralinfo::ProgressName(c.progress, false), c.mission);
        EXPECT_EQ(csGeneralinfo::ProgressName(c.moi, true), c.moiName);
        EXPECT_EQ(csGeneralinfo::PortraitPath(3, c.skin), c.portrait) << c.skin;
        EXPECT_EQ(csGeneralinfo::RankingMedal(c.ranking), c.medal) << c.ranking;
    }
    info.m_Profile.m_strNickname = u"<b>Ace</b>";
    info.m_Profile.m_iRanking = 7;
    info.m_Profile.m_iPremiummonthly = 1;
    csUserinfoView* v = Open({1, 0, 0, 0});
    // The bold tags in the nickname must not reach the label unchanged.
    EXPECT_NE(v->m_Generalinfo->m_strName->text(), "<b>Ace</b>");
    EXPECT_TRUE(v->m_Generalinfo->m_imgRankicon->gameObject()->activeSelf());
    EXPECT_TRUE(v->m_Generalinfo->m_objPremium->activeSelf());
    // The full awaken flag was left unset, unlike the premium one, so a swap of the two marks
    // would be noticed.
    EXPECT_FALSE(v->m_Generalinfo->m_objFullawaken->activeSelf());
}

TEST_F(csUserinfoViewTest, ArenaTexts) {
    EXPECT_EQ(arenainfo::PointsText(0), "0 PT");
    EXPECT_EQ(arenainfo::PointsText(12345), "12,345 PT");
    info.m_Profile.m_iSoloscore = 0;
    info.m_Profile.m_iTeamscore = 4990;
    info.m_Profile.m_iTeamwins = 12;
    info.m_Profile.m_iTeamlosses = 3;
    info.m_Profile.m_iRanking = 42;
    info.m_Profile.m_iTeamranking = 2;
    csUserinfoView* v = Open({0, 0, 1, 1});
    csArenasoloinfo* solo = v->m_Arenasoloinfo.get();
    EXPECT_EQ(solo->m_strSoloscore->text(), "0 PT");
    // Score 0 falls in the first row of table 1, whose league 1 is shown as series F.
    EXPECT_EQ(solo->m_strMylevel->text(), "SERIES F - LEVEL 1");
    csArenateaminfo* team = v->m_Arenateaminfo.get();
    EXPECT_EQ(team->m_str3on3score->text(), "4,990 PT");
    // 4990 points pass the 4900 row of table 2, which gives level V, and its league 11 is shown as
    // CELESTIAL.
    EXPECT_EQ(team->m_strTiername->text(), "CELESTIAL - LEVEL V");
    EXPECT_EQ(team->m_strWinlose->text(), "12W 3L");
    EXPECT_EQ(team->m_strTotalranking->text(), "#42");
    EXPECT_EQ(team->m_strLeagueranking->text(), "2 <size=25>nd</size>");
    // Here the share is 0.2 percent, and the text for less than a whole percent is chosen; just
    // its beginning is compared, not how the number is written.
    EXPECT_EQ(team->m_strRate->text().rfind("top under ", 0), 0u);

    solo->InitArenasoloinfo(true, 150, nullptr);
    // 150 points pass the 100 row of table 1, so level and series both change from the first fill.
    EXPECT_EQ(solo->m_strMylevel->text(), "SERIES SSS - LEVEL 2");
    // The picture is registered between two equal fills, so the second one can load it and the
    // mark can be compared by name.
    eng::Resources::Register("Images/UI/Arena/11serise-icon-SSS",
                             std::make_shared<eng::Sprite>("Images/UI/Arena/11serise-icon-SSS"));
    solo->InitArenasoloinfo(true, 150, nullptr);
    EXPECT_EQ(solo->m_imgSolomark->sprite()->name, "Images/UI/Arena/11serise-icon-SSS");
    solo->InitArenasoloinfo(false, 0, nullptr);  // not shown: unchanged
    // Filling with false as first argument must leave the earlier 150 in place, not write the 0
    // passed with it.
    EXPECT_EQ(solo->m_strSoloscore->text(), "150 PT");

    struct Rank {
        int32_t ranking;
        const char* text;
    } ranks[] = {{1, "1 <size=25>st</size>"},
                 {3, "3 <size=25>rd</size>"},
                 {11, "11<size=25>th</size>"},
                 {22, "22<size=25>th</size>"}};
    for (const Rank& r : ranks) EXPECT_EQ(csArenateaminfo::LeagueRankingText(r.ranking), r.text);
    // The expected shares lie on a line from 100 at 0 points to 0 at 5000: 4000 leaves 1000 of
    // 5000, or 20 percent, and 4990 leaves 0.2. At 6000 the line would go below zero, but 0 is
    // expected.
    struct Top {
        int32_t points;
        float percent;
    } tops[] = {{4000, 20.f}, {4990, 0.2f}, {6000, 0.f}, {0, 100.f}};
    for (const Top& t : tops)
        EXPECT_NEAR(csArenateaminfo::TopPercent(t.points), t.percent, 1e-4f) << t.points;
    team->InitArenateaminfo(true, 0, 0, 4000, {}, 1, 1);
    // At 20 percent the other text is used, with the share as a whole number.
    EXPECT_EQ(team->m_strRate->text(), "top 20");
}

// ---- the read-only team panel ----

class csTeamsettingViewerTest : public csUserinfoViewTest {
protected:
    // The three on three tab is selected because the team panel reports its first team just to a
    // visible owner. v and viewer are borrowed from the open screen and valid while it lives.
    void SetUp() override {
        csUserinfoViewTest::SetUp();
        v = Open({0, 0, 1, 1});
        v->OnClickedTabbutton(3);
        stepper.Step(1);
        viewer = v->m_Arenateaminfo->m_Teamsetting.get();
    }
    // Looks at the object's own switch, so a hidden tab around it does not change the result.
    static bool Shown(const eng::Component* c) { return c->gameObject()->activeSelf(); }
    csUserinfoView* v = nullptr;
    csTeamsettingViewer* viewer = nullptr;
};

TEST_F(csTeamsettingViewerTest, DrawsTeamsReadOnly) {
    csTeamloadout full;
    full.m_iSpaceshipid = 5;
    full.m_Spaceship.m_iUniqindex = 5;
    full.m_iOperatorids[0] = 8;
    full.m_Operators[0].m_iUniqindex = 8;
    full.m_Operators[0].m_iOperatorindex = 3;
    // Keys name parts 40 and 41 in the first two places and nothing in the others.
    full.m_iPartsids = {40, 41, 0, 0};
    full.m_Parts[0].m_iUniqindex = 40;
    full.m_Parts[1].m_iUniqindex = 99;  // does not match its key
    // The filled team sits in the middle, so the panel first draws an empty one and the press has
    // something to change.
    viewer->InitTeamsettingViewer(3, {csTeamloadout(), full, csTeamloadout()});
    // An empty team: nothing shown.
    EXPECT_FALSE(Shown(viewer->m_Battleshipicon.get()));
    for (const auto& icon : viewer->m_Operatoricons) EXPECT_FALSE(Shown(icon.get()));
    for (const auto& icon : viewer->m_Partsicons) EXPECT_FALSE(Shown(icon.get()));

    ASSERT_TRUE(Press(viewer, "Team2"));
    EXPECT_EQ(viewer->m_iSelectedteam, 1);
    EXPECT_TRUE(viewer->m_btnTeams[1]->gameObject()->FindChild("selected")->activeSelf());
    EXPECT_FALSE(viewer->m_btnTeams[0]->gameObject()->FindChild("selected")->activeSelf());
    EXPECT_TRUE(Shown(viewer->m_Battleshipicon.get()));
    EXPECT_TRUE(Shown(viewer->m_Operatoricons[0].get()));
    EXPECT_TRUE(Shown(viewer->m_Partsicons[0].get()));
    // The entry stored for key 41 has id 99, and a part that does not match its key is not shown.
    EXPECT_FALSE(Shown(viewer->m_Partsicons[1].get()));
    EXPECT_EQ(v->m_Arenateaminfo->m_Curteam->m_iSpaceshipid, 5);  // the owner was told

    // The button already drawn tells nothing; icons and empty slots do nothing.
    v->m_Arenateaminfo->m_Curteam.reset();
    // The owner's team was cleared first, so a repeated report would bring it back and be noticed.
    ASSERT_TRUE(Press(viewer, "Team2"));
    EXPECT_FALSE(v->m_Arenateaminfo->m_Curteam);
    viewer->OnClickedIcon(viewer->m_Operatoricons[0]->gameObject());
    viewer->OnClickedBlankicon(nullptr);
    EXPECT_EQ(viewer->m_iSelectedteam, 1);
    viewer->OnClickedTeamselect(7);  // past the teams: refused
    EXPECT_EQ(viewer->m_iSelectedteam, 1);
}

TEST_F(csTeamsettingViewerTest, SlotLocksFollowThisPlayersProgress) {
    // The opening points are 2, 3 and 5. Progress 1 reaches none, 3 reaches the first two with the
    // second met exactly, and 5 reaches the last exactly.
    struct Case {
        int32_t progress;
        std::array<bool, 3> locked;  // slots 1 to 3
    } cases[] = {{1, {true, true, true}}, {3, {false, false, true}}, {5, {false, false, false}}};
    for (const Case& c : cases) {
        um->m_iMylastmission[0] = c.progress;
        // Null draws an empty team but still works out the locks, which do not depend on a team.
        viewer->SetTeamsetting(nullptr);
        for (size_t slot = 1; slot < 4; ++slot) {
            const bool locked =
                viewer->m_Operatoricons[slot]->gameObject()->parent()->FindChild("locked")->activeSelf();
            // The table starts at slot 1, hence the shift by one; slot 0 has no lock to check.
            EXPECT_EQ(locked, c.locked[slot - 1]) << c.progress << " slot " << slot;
            // The skill box is the opposite of the lock: shown when the slot is open.
            EXPECT_EQ(viewer->m_imgSkillmarks[slot]->gameObject()->parent()->activeSelf(),
                      !c.locked[slot - 1]);
        }
    }
    // One team and no buttons (the solo tab) draws without touching any button.
    csTeamsettingViewer* single = v->m_Arenasoloinfo->m_Teamsetting.get();
    single->InitTeamsettingViewer(1, {csTeamloadout()});
    EXPECT_EQ(single->m_iTeamcount, 1);
    // The label keeps the word MISSION, unlike the progress text of the general tab, which has it
    // cut off.
    EXPECT_EQ(Label(viewer, "Passive2lock/Text"), "opens at MISSION 1-3");
}

}  // namespace

namespace {

// A stage that records the teams it was asked to fly.
class RecordingStage : public eng::Component, public csPreviewStage {
public:
    bool PauseStage() override {
        running = false;
        return true;
    }
    void RestartStage() override { running = true; }
    void StartStage(float, bool) override { running = true; }
    // Keeps the ship id of each start in order, but just the latest operator and height, so checks
    // on those two refer to the last team flown.
    void StartTeamStage(const csTeamloadout& team, float height) override {
        flown.push_back(team.m_iSpaceshipid);
        firstOperator = team.m_Operators[0].m_iUniqindex;
        heroY = height;
        running = true;
    }
    // Records nothing, so flown lists starts alone and a restart would not add to it.
    void RestartTeamStage(int32_t, int32_t, const std::array<ZGS_MYOPERATOR, 4>&,
                          const csTeamloadout&) override {}
    bool StageRunning() const override { return running; }
    std::vector<int32_t> flown;  // the ship of each team started, in order
    int32_t firstOperator = 0;
    float heroY = 0.f;
    bool running = false;
};

}  // namespace

// The tabs fly the profile's own teams on stages of their own, not the player's fleet.
TEST_F(csUserinfoViewTest, EachTabFliesTheProfilesTeamOnItsOwnStage) {
    std::vector<RecordingStage*> stages;
    // Must be set before Open, because the screen asks for its previews while it is being built.
    navigator.createPreview = [&](eng::GameObject* parent) {
        eng::GameObject* obj = eng::GameObject::Create("Preview", parent);
        auto* stage = obj->AddComponent<RecordingStage>();
        auto* preview = obj->AddComponent<csPreview>();
        // One object plays both stage roles, so pausing, running and team starts end up in the
        // same record.
        preview->SetStage(stage, stage);
        stages.push_back(stage);
        return preview;
    };
    info.m_hashMissionteams[0] = MissionTeam(0, 11, 21);
    info.m_hashMissionteams[1] = MissionTeam(1, 12, 22);
    info.m_hashArenateams[0] = ArenaTeam(0, 31);
    csUserinfoView* v = Open({1, 0, 1, 1});
    ASSERT_NE(v, nullptr);
    // The order of creation gives the indexes used below: 0 for general, 1 for solo.
    ASSERT_EQ(stages.size(), 3u);  // general, solo, three on three
    stepper.Step(2);
    RecordingStage* general = stages[0];
    // Checked before back is read, which must not be called on an empty vector.
    ASSERT_FALSE(general->flown.empty());
    EXPECT_EQ(general->flown.back(), 11);
    EXPECT_EQ(general->firstOperator, 21);
    // The height StartPreview passes along with the team.
    EXPECT_EQ(general->heroY, -1.f);

    ASSERT_TRUE(Press(v->m_Generalinfo->m_Teamsetting.get(), "Team2"));
    stepper.Step(2);
    EXPECT_EQ(general->flown.back(), 12);
    EXPECT_EQ(general->firstOperator, 22);

    ASSERT_TRUE(Press(v->m_btnLeftmenus[2].get(), ""));
    // No step in between: hiding the general tab runs OnDisable, which pauses its preview within
    // the press.
    EXPECT_FALSE(general->running);  // the hidden tab's stage pauses
    ASSERT_FALSE(stages[1]->flown.empty());
    // The solo stage flies arena team 0, not the mission team chosen on the general tab before.
    EXPECT_EQ(stages[1]->flown.back(), 31);
    EXPECT_TRUE(stages[1]->running);
}
