/*
 * Calls the game manager's end-of-battle methods on a battle fixture and checks what they leave
 * behind: screens on the canvas, stored gold, navigator calls and counters on the mode. Screens
 * are mostly looked up by component type among the canvas's children, so several can be open at
 * once. Timed behaviour is checked by running the clock past the wait and looking again. Button
 * handlers are called directly, and the navigator's recorded calls show where they lead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/BattleStepTest.h"
#include "game/state/csResumeSnapshot.h"
#include "game/ui/csBattleendArgs.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csUITemplates.h"

namespace {
using battlestep::BattleStep;

class csGameManagerEndTest : public BattleStep {
protected:
    // Looks at direct children only and returns the last match, not the first. That matters when a
    // test opens the same kind of screen twice.
    template <class T>
    T* OnCanvas() const {
        T* found = nullptr;
        for (int i = 0; i < canvas->childCount(); ++i)
            if (auto* c = canvas->GetChild(i)->GetComponent<T>()) found = c;
        return found;
    }
    // Each comparison adds 1 or 0, so inactive children count as well; a screen that is merely
    // hidden is still found.
    template <class T>
    int CountOnCanvas() const {
        int n = 0;
        for (int i = 0; i < canvas->childCount(); ++i) n += canvas->GetChild(i)->GetComponent<T>() != nullptr;
        return n;
    }
};

TEST_F(csGameManagerEndTest, AMissionResultOpensTheClearScreenWithTheBattlesNumbersAndAddsTheGold) {
    Hero();
    gm->m_iMissionindex = 21;
    gm->m_iKillcount = 30;
    gm->m_iSpecialkillcount = 4;
    gm->m_lBattlescore = 900;
    // The start time is set just before two seconds are played, which is where the expected battle
    // time of 2 comes from.
    gm->m_fBattlestarttime = eng::Time::time;
    RunFor(2.f);
    // Starting from 100 shows that the payout is added to the stored gold: the screen must show
    // 100 + 250 = 350, not 250.
    eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.GOLD"), 100);
    gm->ShowMissionResult(mode, 1, 1, 250);
    EXPECT_FALSE(gm->ISGAMING());
    auto* clear = OnCanvas<csBattleclear>();
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(gm->m_objBattleclear.get(), clear->gameObject());
    EXPECT_EQ(clear->m_ePhase, csBattleclear::Phase::Complete);
    EXPECT_EQ(clear->m_Result.m_iMissionindex, 21);
    EXPECT_EQ(clear->m_Result.m_iKillcount, 30);
    EXPECT_EQ(clear->m_Result.m_iSpecialkillcount, 4);
    EXPECT_EQ(clear->m_Result.m_lScore, 900);
    EXPECT_EQ(clear->m_Result.m_iGold, 350);
    EXPECT_NEAR(clear->m_Result.m_fBattletime, 2.f, 0.05f);
    EXPECT_EQ(clear->gameObject()->rectTransform()->sizeDelta().x, 1080.f);
    // Cumulative over the mission.
    gm->ShowMissionResult(mode, 1, 1, 50);
    // 350 from the first call plus 50 makes 400. The second call also opened another clear screen,
    // so the lookups below find the later one.
    EXPECT_EQ(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.GOLD")), 400);

    gm->EndBattleClear();
    EXPECT_EQ(OnCanvas<csBattleclear>()->m_ePhase, csBattleclear::Phase::Ended);
    OnCanvas<csBattleclear>()->OnClickedOK();
    EXPECT_EQ(navigator.battleEndOpenlobby.size(), 1u);
}

TEST_F(csGameManagerEndTest, TheResultScreenSaysWhichOutcomeItIs) {
    Hero();
    for (const bool cleared : {true, false}) {
        csMissionresult result;
        result.cleared = cleared;
        result.gold = 120;
        gm->ShowMissionResult(mode, result);
        auto* clear = OnCanvas<csBattleclear>();
        ASSERT_NE(clear, nullptr);
        EXPECT_EQ(clear->m_strTitle->text(), cleared ? "Mission cleared" : "Mission failed");
        EXPECT_EQ(clear->m_Mission.gold, 120);
        // Removes this pass's screen and runs a frame, so the next outcome is read from its own
        // screen.
        eng::Destroy(clear->gameObject());
        Frames();
    }
}

// A battle whose ships cannot be built does not leave the player on an empty field: the failure
// popup comes up, and its OK goes back to the lobby.
TEST_F(csGameManagerEndTest, ABattleThatCannotBeBuiltEndsWithTheFailurePopupAndGoesBack) {
    // The popup's template has to be registered before BattleNotBuilt is called, since the test
    // expects that popup to open.
    csUITemplates::RegisterMessagepopup();
    gm->m_bGaming = true;
    gm->BattleNotBuilt("no ship");
    Frames(3);
    EXPECT_FALSE(gm->ISGAMING());
    EXPECT_EQ(CountOnCanvas<csMessagePopup>(), 1);
    auto* popup = OnCanvas<csMessagePopup>();
    ASSERT_NE(popup, nullptr);
    // The popup alone must not leave the battle; the single lobby call, with the argument true,
    // comes from pressing OK.
    EXPECT_TRUE(navigator.battleEndOpenlobby.empty());
    popup->OnClickedOK();
    EXPECT_EQ(navigator.battleEndOpenlobby, std::vector<bool>{true});
}

// Covers both ways out of the fail screen, opening it anew for each. Neither may revive the heroes
// on the spot, so the resurrection count stays 0 throughout.
TEST_F(csGameManagerEndTest, TheFailScreensContinueAsksTheServerAndItsGiveUpEndsTheBattle) {
    Hero();
    team.m_Operators = operators;
    user->m_Myteams[0] = team;
    gm->m_iMissionindex = 12;
    gm->m_iWave = 4;
    gm->MissionFail(0, "wave012", 1, nullptr);
    auto* fail = OnCanvas<csBattlefail>();
    ASSERT_NE(fail, nullptr);
    EXPECT_EQ(fail->m_iMissionindex, 12);
    EXPECT_EQ(fail->m_iWave, 4);
    EXPECT_EQ(fail->m_strWavefile, "wave012");
    // The revive waits for the server's answer (csBattlefail_continue_test plays it through).
    fail->OnClickedContinue();
    EXPECT_TRUE(fail->m_bContinuing);
    EXPECT_EQ(mode->resurrections, 0);
    // The first screen is removed before MissionFail runs again, so the give-up press lands on the
    // second one.
    eng::DestroyImmediate(fail->gameObject());
    Frames();
    EXPECT_EQ(CountOnCanvas<csBattlefail>(), 0);

    gm->MissionFail(0, "wave012", 1, nullptr);
    OnCanvas<csBattlefail>()->OnClickedGiveup();
    EXPECT_EQ(mode->endbattlefails, 1);
    EXPECT_EQ(mode->resurrections, 0);
}

TEST_F(csGameManagerEndTest, EachModeOpensItsOwnResult) {
    Hero();
    gm->m_iKillcount = 3;
    // The first number is read back as m_iWin and the second as m_iRewardcount, which pins the
    // swapped order used inside ShowPvpsoloResult.
    gm->ShowPvpsoloResult(mode, 1, 5);
    auto* pvp = OnCanvas<csInvasionclear>();
    ASSERT_NE(pvp, nullptr);
    EXPECT_EQ(pvp->m_iWin, 1);
    EXPECT_EQ(pvp->m_iRewardcount, 5);
    EXPECT_EQ(pvp->m_Result.m_iKillcount, 3);

    mode->m_iBattletype = 3;
    // In each table the key maps to a pair whose second value is the count shown: 16 maps to {16,
    // 5}, so its cell reads 5. The empty third table stands for a battle without boss rewards.
    csDecoyclear* decoy =
        gm->ShowDecoyResult(1, 300, {{16, {16, 5}}}, {{7, {7, 300}}}, {}, {{20, {20, 1}}}, 6, 1);
    ASSERT_NE(decoy, nullptr);
    EXPECT_EQ(decoy->m_iB, 300);
    EXPECT_EQ(decoy->m_hashDroprewards.at(16).second, 5);
    EXPECT_EQ(decoy->m_hashWaverewards.at(7).second, 300);
    EXPECT_TRUE(decoy->m_hashBossrewards.empty());
    EXPECT_EQ(decoy->m_hashSurvivalrewards.at(20).second, 1);
    // It shows what it was handed: the outcome, and each tally's items with their counts; an
    // empty tally shows nothing.
    EXPECT_EQ(decoy->m_strTitle->text(), "Defence won");
    EXPECT_EQ(decoy->m_strGold->text(), "300");
    // Collects the count texts of one reward group. A group whose parent is switched off gives an
    // empty list, the same as a group without cells.
    const auto counts = [&](size_t group) {
        std::vector<std::string> out;
        eng::GameObject* cells = decoy->m_tfRewardgroups[group].get();
        if (!cells->parent()->activeSelf()) return out;
        for (int i = 0; i < cells->childCount(); ++i)
            out.push_back(cells->GetChild(i)->FindChild("Count")->GetComponent<eng::Text>()->text());
        return out;
    };
    EXPECT_EQ(counts(0), std::vector<std::string>{"5"});
    EXPECT_EQ(counts(1), std::vector<std::string>{"300"});
    EXPECT_TRUE(counts(2).empty());
    EXPECT_EQ(counts(3), std::vector<std::string>{"1"});
    // The next-decoy card holds the OK button.
    decoy->m_Decoynextpopup->SetActive(true);
    // While the card is open, OK must not reach the navigator; the same press after closing it
    // goes through once.
    decoy->OnClickedOK();
    EXPECT_TRUE(navigator.battleEndOpenlobby.empty());
    decoy->m_Decoynextpopup->SetActive(false);
    decoy->OnClickedOK();
    EXPECT_EQ(navigator.battleEndOpenlobby.size(), 1u);
    // Back where the defence was started from: the home world, not the lobby's first window.
    EXPECT_EQ(std::count(navigator.calls.begin(), navigator.calls.end(), "GotoHomeland"), 1);

    // Without the arena result template nothing opens.
    EXPECT_EQ(gm->ShowPvp3on3Result(csPvpResultArgs{}), nullptr);
}

TEST_F(csGameManagerEndTest, TheVictoryBannerShowsItsStarsForFourSeconds) {
    Hero();
    auto* back = eng::GameObject::CreateUI("Singleback", canvas);
    // CoVictory hangs the banner under this object rather than directly under the canvas, so the
    // test counts its children.
    gm->m_objSingleback = back;
    gm->ShowVictory(2);
    // No frame has run yet: the banner must be there as soon as ShowVictory returns, before the
    // coroutine's wait.
    ASSERT_EQ(back->childCount(), 1);
    auto* victory = back->GetChild(0)->GetComponent<csVictory>();
    ASSERT_NE(victory, nullptr);
    // Two stars light index 1 but not index 2.
    EXPECT_TRUE(victory->m_objStars[1]->activeSelf());
    EXPECT_FALSE(victory->m_objStars[2]->activeSelf());
    RunFor(4.1f);
    EXPECT_EQ(back->childCount(), 0);
}

TEST_F(csGameManagerEndTest, ABossCutInUnderManualControlStaysUnderAutopilotItGoesAfterThreeSeconds) {
    Hero();
    csDamageCut* cut = gm->ShowBossDamageCut(1, true, 3, "BOSS");
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->m_strText->text(), "BOSS");
    EXPECT_FALSE(buttons->activeSelf());
    EXPECT_EQ(gm->m_iNoisestage, 3);
    // Longer than the three-second removal delay. With hidden buttons and no autopilot no removal
    // was started, so the cut is still on the canvas.
    RunFor(3.5f);
    EXPECT_EQ(CountOnCanvas<csDamageCut>(), 1);
    EXPECT_FALSE(cut->gameObject()->activeSelf());  // its play over: hidden, left to its opener

    gm->ISAUTOPILOT(true);
    gm->ShowBossDamageCut(1, true, 1, "");
    // A lower stage does not pull the value down: max(3, 1) stays 3.
    EXPECT_EQ(gm->m_iNoisestage, 3);
    RunFor(3.5f);
    // The one left is the first, manual cut; the autopilot cut opened beside it has been removed.
    EXPECT_EQ(CountOnCanvas<csDamageCut>(), 1);
}

}  // namespace

namespace {

// The boss crash closes the camera in while the wave report is applied; the report keeps its flag
// up while its popups wait, so the zoom stops with the result screen, and it never shrinks the
// view past three quarters of where it started: the battle around the hero still shows.
TEST_F(csGameManagerEndTest, TheBossCrashZoomEndsWithTheResultScreenAndKeepsAFloor) {
    Hero();
    // The loop in CoBossCrash runs only while this flag is up, and the test never lowers it, so
    // only the result screen can end the zoom.
    mode->completedisplay = true;
    const float start = cam->orthographicSize();
    gm->ShowBossCrash();
    RunFor(1.f);
    const float zoomed = cam->orthographicSize();
    EXPECT_LT(zoomed, start);
    // Far longer than the zoom needs to reach its limit, so a missing floor would show up here.
    // The small tolerance allows for float rounding.
    RunFor(30.f);
    EXPECT_GE(cam->orthographicSize(), start * 0.75f - 1e-4f);
    EXPECT_TRUE(std::isfinite(cam->orthographicSize()));

    // Puts the view back so that the second crash has room to zoom before the result screen opens.
    cam->SetOrthographicSize(start);
    gm->ShowBossCrash();
    Frames(2);
    gm->ShowMissionResult(mode, 1, 1, 0);
    // The size is taken right after the screen opens; any further zoom step in the next two
    // seconds would break the exact comparison.
    const float atResult = cam->orthographicSize();
    RunFor(2.f);
    EXPECT_EQ(cam->orthographicSize(), atResult);
}

}  // namespace
