// The league tables of both arenas and the ranking reward bands: slots at the top of the table,
// empty reward cells, the bands' edges, and the countdowns' charge steps.
#include "game/screens/arena/csArenainfoViews.h"

#include <gtest/gtest.h>

#include "engine/resources/Resources.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/jsGamesettings.h"
#include "game/screens/arena/csArena3on3view.h"
#include "game/screens/arena/csArenaTemplates.h"
#include "game/screens/arena/csArenaselectview.h"
#include "game/screens/arena/csArenasoloview.h"
#include "testkit/ScreenTest.h"

namespace {

using uitest::Row;

// Opens the arena select screen over small three-row league tables. The helpers reach the league
// screens through the same button handlers a player uses, so OnShow and the coroutines run as they
// do in the game.
class ArenaInfo : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterArenaTemplates();
        auto services = std::make_shared<jsServiceArray>();
        jsPvpinfo pvp;
        pvp.PVP1ON1TICKETMAX = 5;
        pvp.PVP1ON1TICKETTIME = 600;
        // A charge of 2 against a maximum of 5 lets a test reach the cap from 4 tickets.
        pvp.PVP1ON1TICKETCHARGE = 2;
        pvp.PVP3ON3TICKETMAX = 3;
        services->PVP = pvp;
        Store().m_Services = services;
        // Both modes get the same rows, so a difference between the two screens comes from the
        // screens and not from the data. Row 1 has an empty DATA11, row 2 an empty DATA33, and row
        // 3 no reward cells.
        for (size_t mode : {1u, 2u})
            Store().m_hashPvpCsvs[mode] = csIntTable<csRow>{
                {1, Row({{"LEAGUEPOINT", "100"},
                         {"LEAGUE", "1"},
                         {"LEVEL", "1"},
                         {"DATA11", ""},
                         {"DATA22", "0"},
                         {"DATA33", "5"}})},
                {2, Row({{"LEAGUEPOINT", "500"},
                         {"LEAGUE", "2"},
                         {"LEVEL", "2"},
                         {"DATA11", "7"},
                         {"DATA22", "8"},
                         {"DATA33", ""}})},
                {3, Row({{"LEAGUEPOINT", "900"}, {"LEAGUE", "3"}, {"LEVEL", "3"}})},
            };
        // Full counts keep both ticket countdowns idle until a test lowers one.
        um->m_PvpInfos1.PVP1ON1TICKETCOUNT = 5;
        um->m_PvpInfos1.PVP3ON3TICKETCOUNT = 3;
        eng::GameObject* obj = csUIView::OpenOnCanvas(
            eng::Resources::Load<eng::ObjectTemplate>(csArenaselectview::kTemplatePath));
        obj->SetActive(true);
        select = obj->GetComponent<csArenaselectview>();
        // One second before midnight, so a three-on-three countdown opened now starts at 1.
        eng::Clock::SetForTests(*eng::DateTime::FromDigits(20250101235959));
    }
    void TearDown() override {
        // The clock is shared, so the fixed time is taken back before another test runs.
        eng::Clock::Reset();
        ScreenTest::TearDown();
    }
    // Scores, counts and charge times must be in the user manager before this call, because the
    // screens read them while opening. The same holds for Team.
    csArenasoloLeagueinfoview* Solo() {
        select->OnClickedSolobattle();
        csArenasoloview* solo = select->m_Arenasoloview.get();
        solo->OnClickedLeagueinfo();
        return solo->m_ArenasoloLeagueview->GetComponent<csArenasoloLeagueinfoview>();
    }
    csArena3on3Leagueview* Team() {
        // The ranking reply is scripted before the click that opens the three-on-three screen.
        Script(ZGSProtocol::ZGS_GET_PVPRANKING, {});
        select->OnClicked3on3battle();
        csArena3on3view* team = select->m_Arena3on3view.get();
        team->OnClickedLeagueinfo();
        return team->m_Arena3on3Leagueview->GetComponent<csArena3on3Leagueview>();
    }
    // Reads the parent's own flag, the one that the reward code switches, and not whether the
    // whole chain above it is active.
    static bool SlotShown(const eng::Ref<eng::Text>& t) {
        return t->transform()->parent()->gameObject()->activeSelf();
    }

    csArenaselectview* select = nullptr;
};

// Checks which rows the slots take, when the last blocks vanish and how the bar is bounded. With
// 600 points the current row is 2, so the slots ask for rows 2, 3 and 4. Row 4 does not exist,
// which leaves the third name unwritten and hides the last blocks.
TEST_F(ArenaInfo, LeagueSlotsFromTheCurrentRowOn) {
    struct Case {
        int32_t points;
        const char* names[3];  // "" for a slot left unwritten
        bool last;
        float min, max;
    };
    for (const Case c : {
             Case{50, {"IRON - Lv.1", "BRONZE - Lv.2", "SILVER - Lv.3"}, true, 100.f, 500.f},  // below row 1
             Case{600, {"BRONZE - Lv.2", "SILVER - Lv.3", ""}, false, 500.f, 900.f},
             Case{950, {"SILVER - Lv.3", "", ""}, false, 900.f, 900.f},  // the top row
         }) {
        um->m_PvpInfos2.PVP3ON3SCORE = c.points;
        csArena3on3Leagueview* view = Team();
        for (size_t i = 0; i < 3; ++i) EXPECT_EQ(view->m_strLeaguenames[i]->text(), c.names[i]) << c.points;
        EXPECT_EQ(view->m_objLastLeagueinfo->activeSelf(), c.last) << c.points;
        EXPECT_FLOAT_EQ(view->m_sldProgress->minValue(), c.min);
        EXPECT_FLOAT_EQ(view->m_sldProgress->maxValue(), c.max);
        // A missing row leaves its text untouched, so the names are cleared between cases.
        // Otherwise the second slot would still read SILVER from the 600 case when 950 expects it
        // blank.
        for (size_t i = 0; i < 3; ++i) view->m_strLeaguenames[i]->SetText("");
        // Both screens are closed so that the next Team opens them afresh and fills the table from
        // the new score.
        view->OnClickedExit();
        select->m_Arena3on3view->OnClickedExit();
    }
}

// In the top row the second slot has no row: the solo screen hides its mark's block, the
// three-on-three screen leaves its slot as it was.
TEST_F(ArenaInfo, AMissingSecondRowHidesOnlyTheSoloMark) {
    um->m_PvpInfos2.PVP3ON3SCORE = 950;
    // With 950 points both screens start at row 3, so their second slot asks for row 4, which is
    // not there.
    um->m_PvpInfos2.PVP1ON1SCORE = 950;
    csArena3on3Leagueview* team = Team();
    EXPECT_TRUE(team->m_img3on3marks[1]->transform()->parent()->gameObject()->activeSelf());
    team->OnClickedExit();
    select->m_Arena3on3view->OnClickedExit();
    csArenasoloLeagueinfoview* solo = Solo();
    EXPECT_FALSE(solo->m_imgLeaguemarks[1]->transform()->parent()->gameObject()->activeSelf());
    EXPECT_TRUE(solo->m_imgLeaguemarks[0]->transform()->parent()->gameObject()->activeSelf());
}

TEST_F(ArenaInfo, EmptyRewardCellsHideTheirSlots) {
    // 150 points select row 1, whose rewards are an empty cell, "0" and "5": the first hides its
    // slot, while "0" is still shown as a reward.
    um->m_PvpInfos2.PVP3ON3SCORE = 150;
    csArena3on3Leagueview* team = Team();
    EXPECT_FALSE(SlotShown(team->m_strStartCrystals[0]));
    EXPECT_TRUE(SlotShown(team->m_strFinishCrystals[0]));
    EXPECT_EQ(team->m_strFinishCrystals[0]->text(), "X0");
    EXPECT_EQ(team->m_strFinishPvpcoins[0]->text(), "X5");
    // The second slot shows row 2, where DATA33 is the empty cell.
    EXPECT_FALSE(SlotShown(team->m_strFinishPvpcoins[1]));
    EXPECT_EQ(team->m_str3on3score->text(), "150 <size=20>PT</size>");
    // The solo table's season-end coins are its DATA22; it has no season-end crystals.
    um->m_PvpInfos2.PVP1ON1SCORE = 0;
    csArenasoloLeagueinfoview* solo = Solo();
    EXPECT_EQ(solo->m_strLeaguenames[0]->text(), "SERIES F - Lv.1");
    EXPECT_EQ(solo->m_strFinishPvpcoins[1]->text(), "X8");
    // The solo branch does not write this text at all, so it stays blank although row 2 has a
    // DATA22.
    EXPECT_EQ(solo->m_strFinishCrystals[1]->text(), "");
    EXPECT_EQ(solo->m_strSoloscore->text(), "0 PT");
}

TEST_F(ArenaInfo, CountdownsChargeAtTheirOwnStep) {
    // One ticket of three is held, so the three-on-three countdown runs.
    um->m_PvpInfos1.PVP3ON3TICKETCOUNT = 1;
    csArena3on3Leagueview* team = Team();
    EXPECT_EQ(team->m_iTicketseconds, 1);
    EXPECT_EQ(team->m_str3on3tickettime->text(), "00:00:01");
    EXPECT_EQ(team->m_str3on3ticketcount->text(), "1<color=#888888> / 3</color>");
    // The table refills in the step that reaches 0, still showing 00:00:01.
    ASSERT_TRUE(StepUntil([&] { return um->m_PvpInfos1.PVP3ON3TICKETCOUNT == 3; }, 120));
    EXPECT_EQ(team->m_str3on3tickettime->text(), "00:00:01");
    // Solo tickets missing with no charge time: 00:00:00, and the first step charges.
    um->m_PvpInfos1.PVP1ON1TICKETCOUNT = 4;
    um->m_PvpInfos1.PVP1ON1CHARGETIME = 0;
    csArenasoloLeagueinfoview* solo = Solo();
    EXPECT_EQ(solo->m_iSoloTicketseconds, 0);
    EXPECT_EQ(solo->m_strSolotickettime->text(), "00:00:00");
    // The first step takes the time from 0 to -1 and charges: 4 plus 2 is capped at 5.
    ASSERT_TRUE(StepUntil([&] { return um->m_PvpInfos1.PVP1ON1TICKETCOUNT == 5; }, 120));
    EXPECT_EQ(solo->m_strSoloticketcount->text(), "5<color=#888888> / 5</color>");
}

TEST_F(ArenaInfo, RewardBandsMarkTheTotalRank) {
    struct Case {
        int32_t rank, band;
        const char* text;
    };
    // The ranks sit on both sides of the band edges, such as 10 and 11, 25 and 26, or 50 and 51,
    // with 0 and 51 outside all bands.
    for (const Case c : {Case{0, -1, ""}, Case{1, 0, "1st"}, Case{2, 1, "2nd"}, Case{3, 2, "3rd"},
                         Case{4, 3, "4th"}, Case{10, 3, "10th"}, Case{11, 4, "11th"}, Case{21, 4, "21th"},
                         Case{25, 4, "25th"}, Case{26, 5, "26th"}, Case{50, 5, "50th"}, Case{51, -1, ""}}) {
        EXPECT_EQ(csArena3on3RankingrewardView::Band(c.rank), c.band) << c.rank;
    }
    // The row is stored under 11, the first rank of the band that runs to 25, and so it serves
    // rank 21.
    Store().m_hashRankingrewardCsvs[11] = Row({{"DATA2", "424242"}, {"DATA22", "300"}, {"DATA33", "20"}});
    Script(ZGSProtocol::ZGS_GET_PVPRANKING, {});
    select->OnClicked3on3battle();
    csArena3on3view* lobby = select->m_Arena3on3view.get();
    // The lobby's rank is set before the click, since the reward view is filled as the button
    // opens it.
    lobby->m_iMytotalrank = 21;
    lobby->OnClickedRankrewardinfo();
    auto* view = lobby->m_Arena3on3RankingrewardView->GetComponent<csArena3on3RankingrewardView>();
    ASSERT_TRUE(view->gameObject()->activeSelf());
    // Exactly one item may carry the marker, the one at index 4.
    for (size_t i = 0; i < view->m_Rankingitems.size(); ++i)
        EXPECT_EQ(view->m_Rankingitems[i]->m_objHere->activeSelf(), i == 4) << i;
    const csRankingrewarditem* band = view->m_Rankingitems[4].get();
    EXPECT_EQ(band->m_strMyRanking->text(), "21th");
    EXPECT_EQ(band->m_strCrystal->text(), "300");  // an unknown item leaves the icon empty
    EXPECT_EQ(band->m_strGold->text(), "20");
}

}  // namespace
