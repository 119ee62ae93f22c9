#include "game/battle/results/csBattleresults.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/battle/BattleStepTest.h"

namespace {
using battlestep::BattleStep;

class csBattleresultsTest : public BattleStep {};

TEST_F(csBattleresultsTest, ThePvpHeaderEscapesTheOpponentsNameAndShowsItInRed) {
    auto* back = eng::GameObject::CreateUI("Pvpsoloback");
    auto* header = back->AddComponent<csPvpsoloui>();
    header->m_strEnemyname = eng::GameObject::CreateUI("Name", back)->AddComponent<eng::Text>();
    header->m_strEnemylevel = eng::GameObject::CreateUI("Level", back)->AddComponent<eng::Text>();
    gm->InitPvpsoloui(back, "<color=blue>Ace</color>", 0, 0);
    EXPECT_EQ(header->m_strEnemyname->text(), eng::EscapeRichText("<color=blue>Ace</color>"));
    EXPECT_NE(header->m_strEnemyname->text(), "<color=blue>Ace</color>");
    EXPECT_EQ(header->m_strEnemyname->color().r, 1.f);
    EXPECT_EQ(header->m_strEnemyname->color().g, 0.f);
    EXPECT_EQ(header->m_strEnemylevel->text().substr(0, 3), "Lv.");
}

TEST_F(csBattleresultsTest, AWatchedAdvertCountsForTheDayAndContinuesAnUnwatchedOneDoesNothing) {
    Hero();
    team.m_Operators = operators;
    user->m_Myteams[0] = team;
    gm->MissionFail(0, "", 1, nullptr);
    eng::GameObject* screen = gm->m_objBattlefail.get();
    ASSERT_NE(screen, nullptr);
    const std::string key = "LASTMISSIONADVER" + eng::Clock::UtcNow().ToString("yyyyMMdd");
    eng::SendMessage(screen, "OnAdRewarded", false);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(key, 0), 0);
    EXPECT_EQ(mode->resurrections, 0);
    eng::SendMessage(screen, "OnAdRewarded", true);
    EXPECT_EQ(eng::PlayerPrefs::GetInt(key, 0), 1);
    // The continue goes through the server first (csBattlefail_continue_test revives by it).
    EXPECT_TRUE(screen->GetComponent<csBattlefail>()->m_bContinuing);
    EXPECT_EQ(mode->resurrections, 0);
}

TEST_F(csBattleresultsTest, ABonusCardScreenRemovesItselfOnceACardIsChosen) {
    eng::GameObject* screen = gm->ShowBonuseffect2(2, 1, {});
    ASSERT_NE(screen, nullptr);
    auto* picker = screen->GetComponent<csBonusEffect2>();
    EXPECT_EQ(picker->m_iKind, 2);
    eng::Ref<eng::GameObject> ref = screen;
    picker->OnSelectCard(0);
    Frames();
    EXPECT_EQ(ref.get(), nullptr);
}

// The clear screen's retry restarts what was played: a mission the same mission, a moi-war battle
// the debris war; its words say which. The screen waits for the new battle's set-up, so its OK
// still leaves.
TEST_F(csBattleresultsTest, TheClearScreensRetryStartsTheDebrisWarOnlyAfterAMoiWar) {
    struct Case {
        int32_t battletype;
        bool debris;
        const char* words;
    };
    Hero();
    for (const Case c :
         {Case{1, false, "Play the mission again"}, Case{2, true, "Go on to the debris war"}}) {
        SCOPED_TRACE(c.battletype);
        mode->m_iBattletype = c.battletype;
        navigator.restarts.clear();
        navigator.battleEndOpenlobby.clear();
        csMissionresult result;
        result.cleared = true;
        eng::GameObject* screen = gm->ShowMissionResult(mode, result);
        ASSERT_NE(screen, nullptr);
        auto* retry =
            screen->FindChild("Retry") ? screen->FindChild("Retry")->GetComponent<eng::Button>() : nullptr;
        ASSERT_NE(retry, nullptr);
        const eng::GameObject* caption = retry->gameObject()->FindChild("Text");
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->GetComponent<eng::Text>()->text(), c.words);
        EXPECT_TRUE(retry->Click());
        EXPECT_TRUE(retry->Click());
        EXPECT_EQ(navigator.restarts, std::vector<bool>{c.debris});
        EXPECT_TRUE(navigator.battleEndOpenlobby.empty());
        screen->GetComponent<csBattleclear>()->OnClickedOK();
        EXPECT_EQ(navigator.battleEndOpenlobby.size(), 1u);
        Frames();
    }
}

}  // namespace
