/*
 * Drives the battle manager through BattleStep and checks its bookkeeping: star grades, kill and
 * boss-gauge handling, saved wave gold and score, the wave display and the kill combo. The tests
 * write the manager's public fields or the mode's flags, call one manager method, and read the
 * result back from fields, UI objects or PlayerPrefs. The combo tests also depend on time, which
 * RunFor advances, so the order of kills and pauses in them matters.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/csCombopan.h"
#include "game/state/csResumeSnapshot.h"

namespace {
using battlestep::BattleStep;

class csGameManagerStarTest : public BattleStep {};

TEST_F(csGameManagerStarTest, StarsGradeTheKillRatioOfAMission) {
    struct Case {
        int32_t type, total, kills, stars;
    };
    // The grades have strict lower bounds: 71 kills of 100 earn three stars but 70 earn two, and
    // 41 earn two but 40 earn one. Types 2 and 4 get no stars even with a full kill count.
    const Case cases[] = {
        {1, 100, 71, 3},
        {1, 100, 70, 2},
        {1, 100, 41, 2},
        {1, 100, 40, 1},
        {1, 100, 0, 1},
        {2, 100, 100, 0},
        {4, 10, 10, 0},
        // A mission that spawned nothing has nothing left alive: full grade, no division by zero.
        {1, 0, 0, 3},
    };
    for (const Case& c : cases) {
        mode->m_iBattletype = c.type;
        gm->m_iTotalmonstercount = c.total;
        gm->m_iKillcount = c.kills;
        EXPECT_EQ(gm->GetStarCount(), c.stars) << c.type << " " << c.total << " " << c.kills;
    }
}

TEST_F(csGameManagerStarTest, KillsCountAndABossEntryTakesItsGaugeAndRageAway) {
    auto* rage = eng::GameObject::Create("Rage");
    gm->m_objRageui = rage;
    auto* gaugeobj = eng::GameObject::Create("Gauge");
    gm->m_dicBossgauge[42] = gaugeobj->AddComponent<csBossgauge>();
    // The fifth argument marks a special kill: of the first two calls one passes true, so the kill
    // count reaches 2 and the special count 1. The gauge under key 42 stays while the mode reports
    // no boss entry.
    gm->CheckNextTimeline(42, 7, {}, {}, true, nullptr);
    gm->CheckNextTimeline(42, 7, {}, {}, false, nullptr);
    EXPECT_EQ(gm->m_iKillcount, 2);
    EXPECT_EQ(gm->m_iSpecialkillcount, 1);
    EXPECT_EQ(gm->m_dicBossgauge.size(), 1u);
    EXPECT_TRUE(rage->activeSelf());
    // From here the same call also clears the gauge entry and hides the rage display. The mode's
    // timeline count rises on all three calls, with or without a boss entry.
    mode->bossentry = true;
    gm->CheckNextTimeline(42, 7, {}, {}, false, nullptr);
    EXPECT_TRUE(gm->m_dicBossgauge.empty());
    EXPECT_FALSE(rage->activeSelf());
    EXPECT_EQ(mode->timelines, 3);
}

TEST_F(csGameManagerStarTest, WaveClearsAddTheirGoldToTheSnapshotAndTheirScoreToTheTotal) {
    const std::string key = csResumeSnapshot::Key("GAMING.GOLD");
    // Gold starts at 40 so that the test can tell adding from overwriting: 40 + 300 + 200 = 540.
    // The score starts from the manager's own field and sums to 10 + 5 = 15.
    eng::PlayerPrefs::SetInt(key, 40);
    gm->SaveWaveClear(false, 1, 10, 300);
    gm->SaveWaveClear(false, 2, 5, 200);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(key), 540);
    EXPECT_EQ(gm->m_lBattlescore, 15);
}

TEST_F(csGameManagerStarTest, NextWaveShowsTheNumberAndMovesTheSlider) {
    auto* label = eng::GameObject::CreateUI("Waveinfo")->AddComponent<eng::Text>();
    auto* slider = eng::GameObject::CreateUI("Waving")->AddComponent<eng::Slider>();
    slider->SetMaxValue(100.f);
    gm->m_textWaveinfo = label;
    gm->m_sldWaving = slider;
    gm->NextWave(3, 0, true);
    EXPECT_EQ(label->text(), "3");
    EXPECT_EQ(slider->value(), 24.f);
    // With the last argument false the wave number still moves on to 4, but the label keeps the 3
    // of the call before.
    gm->NextWave(4, 0, false);
    EXPECT_EQ(gm->m_iWave, 4);
    EXPECT_EQ(label->text(), "3");
}

class csGameManagerComboTest : public BattleStep {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        // Combos count on missions whose index ends in one, so the fixture starts on 11.
        gm->m_iMissionindex = 11;
        auto* panel = eng::GameObject::CreateUI("Combopan");
        pan = panel->AddComponent<csCombopan>();
        pan->m_sldTimer = eng::GameObject::CreateUI("Timer", panel)->AddComponent<eng::Image>();
        pan->m_sldTimer->SetFillAmount(0.f);
        gm->m_objCombopan = panel;
        emblem = eng::GameObject::Create("Emblem");
        auto* anim = emblem->AddComponent<eng::Animation>();
        // The emblem's clip is looked up by name, one for each round count from 10 to 100.
        for (int n = 10; n <= 100; n += 10)
            anim->AddClip(
                {.name = "Ani_Emblem_Combo" + std::to_string(n), .length = 1.f, .loop = false, .events = {}});
        emblem->SetActive(false);
        gm->m_objComboemblem = emblem;
    }
    // AP pieces dropped so far (the AP drop is the battle's own; counted under the item parent).
    csCombopan* pan = nullptr;
    eng::GameObject* emblem = nullptr;
};

TEST_F(csGameManagerComboTest, KillsWithinASecondChainAndAPauseRestartsTheCount) {
    gm->CheckCombo({});
    EXPECT_EQ(pan->m_iCombocount, 1);
    RunFor(0.9f);
    gm->CheckCombo({});
    EXPECT_EQ(pan->m_iCombocount, 2);
    // The pause of 1.1 s exceeds the one-second window, so the panel closes and the next kill
    // starts again at 1 instead of reaching 3.
    RunFor(1.1f);
    EXPECT_FALSE(pan->gameObject()->activeSelf());
    gm->CheckCombo({});
    EXPECT_EQ(pan->m_iCombocount, 1);
}

TEST_F(csGameManagerComboTest, RoundCountsShowTheEmblemForASecondAndOnlyMissionsEndingInOneCount) {
    for (int i = 0; i < 9; ++i) gm->CheckCombo({});
    EXPECT_FALSE(emblem->activeSelf());
    gm->CheckCombo({});
    EXPECT_EQ(pan->m_iCombocount, 10);
    EXPECT_TRUE(emblem->activeSelf());
    EXPECT_TRUE(emblem->GetComponent<eng::Animation>()->IsPlaying("Ani_Emblem_Combo10"));
    RunFor(0.5f);
    // This eleventh kill keeps the chain alive but does not prolong the emblem: 0.5 + 0.6 = 1.1 s
    // after the tenth kill it is hidden.
    gm->CheckCombo({});
    RunFor(0.6f);
    EXPECT_FALSE(emblem->activeSelf());

    gm->m_iMissionindex = 12;
    gm->CheckCombo({});
    EXPECT_EQ(pan->m_iCombocount, 11);
}

}  // namespace
