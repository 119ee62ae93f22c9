#include "game/battle/results/csBattleresults.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/battle/BattleStepTest.h"
#include "game/ui/csUITemplates.h"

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

// A result names what it won besides its time and kills: the experience, the level it leaves the
// commander at, the goods (new operators, items, parts) and the first clear's goods apart. A
// battle that won none says so.
TEST_F(csBattleresultsTest, TheMissionResultNamesTheExperienceTheLevelReachedAndTheGoodsWon) {
    csUITemplates::RegisterItemrecvpopup();
    auto users = std::make_shared<jsUsersArray>();
    users->EXPS = std::vector<int32_t>{0, 10, 30};
    data->m_Userinfos = users;
    user->m_lExp = 35;  // level 3 with the 30 won, level 1 before
    Hero();
    csMissionresult result;
    result.cleared = true;
    result.battletype = 1;
    result.exp = 30;
    result.operators[77] = ZGS_MYOPERATOR{};
    result.items = {ZGS_MYITEM{101, 2}, ZGS_MYITEM{102, 1}};
    ZGS_MYPART part;
    part.m_iUniqindex = 900;
    result.parts = {part};
    result.firstitems = {ZGS_MYITEM{103, 5}};
    eng::GameObject* screen = gm->ShowMissionResult(mode, result);
    ASSERT_NE(screen, nullptr);
    auto* clear = screen->GetComponent<csBattleclear>();
    EXPECT_EQ(clear->m_strExp->text(), "30");
    EXPECT_EQ(clear->m_strLevel->text(), "Level 3, up from level 1");
    EXPECT_EQ(clear->m_strRewards->text(), "Rewards won");
    ASSERT_EQ(clear->m_tfRewards->childCount(), 4) << "the operator, two items and the part";
    EXPECT_EQ(clear->m_tfRewards->GetChild(1)->FindChild("Count")->GetComponent<eng::Text>()->text(), "2");
    EXPECT_EQ(clear->m_tfRewards->GetChild(2)->FindChild("Count"), nullptr) << "a single item shows no count";
    ASSERT_EQ(clear->m_tfFirstrewards->childCount(), 1);
    EXPECT_TRUE(clear->m_tfFirstrewards->parent()->activeSelf());
    eng::DestroyImmediate(screen);

    // The debris war's end: its gold, no experience and no goods, and the level as it stands.
    gm->ShowDebriwarResult(120, true);
    clear = gm->m_objBattleclear->GetComponent<csBattleclear>();
    EXPECT_EQ(clear->m_strExp->text(), "0");
    EXPECT_EQ(clear->m_strLevel->text(), "Level 3");
    EXPECT_EQ(clear->m_strRewards->text(), "No items won");
    EXPECT_EQ(clear->m_tfRewards->childCount(), 0);
    EXPECT_FALSE(clear->m_tfFirstrewards->parent()->activeSelf());
}

}  // namespace
