// The debris war's end: the fleet's fall, the end report with the run's key and gold, the result
// and the way back to the lobby.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/battle/BattleSetupTest.h"
#include "game/battle/MissionNetTest.h"
#include "game/battle/results/csBattleresults.h"
#include "game/protocol/zgsSpecialwar.h"
#include "game/ui/csUITemplates.h"
#include "testkit/Frames.h"

namespace {

using Z = ZGSProtocol;

class DebriwarEndTest : public setuptest::BattleSetup, public missionnet::ServerLink {
protected:
    void SetUp() override {
        BattleSetup::SetUp();
        RegisterResultTemplates();
        csUITemplates::RegisterMessagepopup();
        csUITemplates::RegisterLoadingView();
        Link(user);
        user->m_lGold = 1000;
        user->m_hashMyitems[15] = {15, 1};
        StartBattle(8);
        mode->m_iBattlekey = 4002;
        mode->m_iDebrigold = 30;
    }
    void TearDown() override {
        Unlink();
        BattleSetup::TearDown();
    }

    static PacketEntry EndSucc(int64_t gold, std::vector<ZGS_MYITEM> items) {
        ZGS_DEBRIWAR_END_SUCC_U rec;
        rec.m_iItemcount = static_cast<int32_t>(items.size());
        rec.m_lGold = gold;
        rec.m_arrItems = std::move(items);
        return testkit::Reply(Z::ZGS_DEBRIWAR_END_SUCC_U, rec);
    }

    // The fleet falls; `clear` is the result that follows.
    void Fall(csBattleclear*& clear) {
        // The last hit a debris piece deals.
        csHero* hero = battle->HERO();
        ASSERT_NE(hero, nullptr);
        hero->HP(100);
        hero->Damage(100.0, false, false, false, nullptr);
        EXPECT_FALSE(battle->ISGAMETIMING());
        // Nothing goes out during the 3 s after the fall.
        const size_t before = Sent(Z::ZGS_DEBRIWAR_END).size();
        step.Step(static_cast<int>(2.9f / kStep));
        EXPECT_EQ(Sent(Z::ZGS_DEBRIWAR_END).size(), before);
        EXPECT_TRUE(StepUntil(
            step, [&] { return battle->m_objBattleclear.get() != nullptr; }, 600));
        eng::GameObject* shown = battle->m_objBattleclear.get();
        clear = shown ? shown->GetComponent<csBattleclear>() : nullptr;
    }
};

TEST_F(DebriwarEndTest, TheFallReportsTheRunAndItsResultLeadsBackToTheLobby) {
    Script(Z::ZGS_DEBRIWAR_END, {EndSucc(1030, {{15, 2}})});
    csBattleclear* clear = nullptr;
    Fall(clear);
    ASSERT_NE(clear, nullptr);
    const auto sent = Sent(Z::ZGS_DEBRIWAR_END);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_arrPayload.size(), 44u);
    EXPECT_EQ(Field(sent[0], 8), 4002);  // the run's key
    EXPECT_EQ(Field(sent[0], 12), 1);    // no line begun counts as the first
    EXPECT_EQ(Field(sent[0], 24), 30);   // the gold the kills dropped
    EXPECT_EQ(Field(sent[0], 32), 1);    // one-shot flag as at the start

    EXPECT_EQ(user->m_lGold, 1030);
    EXPECT_EQ(user->m_hashMyitems[15].m_iCount, 3);
    EXPECT_EQ(clear->m_strTitle->text(), csBattleclear::kDebriwarOver);
    EXPECT_EQ(clear->m_strGold->text(), "30");
    EXPECT_FALSE(clear->gameObject()->FindChild("Retry")->activeSelf());

    clear->OnClickedOK();
    EXPECT_NE(std::find(nav.calls.begin(), nav.calls.end(), "BattleEnd"), nav.calls.end());
    EXPECT_NE(std::find(nav.calls.begin(), nav.calls.end(), "RefreshMainlobby(1)"), nav.calls.end());
}

// An end whose answer is lost on its way is asked again: the result says the run was taken, with
// its gold, and the reply's totals are taken once.
TEST_F(DebriwarEndTest, AnEndWhoseAnswerIsLostIsAskedAgainAndItsResultShows) {
    for (const missionnet::Damage how : missionnet::kDamages) {
        SCOPED_TRACE(missionnet::Name(how));
        if (eng::GameObject* screen = battle->m_objBattleclear.get()) eng::DestroyImmediate(screen);
        battle->m_objBattleclear = nullptr;
        const size_t before = Sent(Z::ZGS_DEBRIWAR_END).size();
        const int32_t held = user->m_hashMyitems[15].m_iCount;
        const PacketEntry answer = EndSucc(1030, {{15, 2}});
        server.ScriptBatch(proto::Op(Z::ZGS_DEBRIWAR_END), missionnet::Damaged({answer}, 0, how));
        Script(Z::ZGS_DEBRIWAR_END, {answer});
        user->m_lGold = 1000;
        StartBattle(8);  // a fleet again, for the next run
        csBattleclear* clear = nullptr;
        Fall(clear);
        ASSERT_NE(clear, nullptr);
        EXPECT_EQ(Sent(Z::ZGS_DEBRIWAR_END).size(), before + 2);
        EXPECT_EQ(clear->m_strTitle->text(), csBattleclear::kDebriwarOver);
        EXPECT_EQ(clear->m_strGold->text(), "30");
        EXPECT_EQ(user->m_lGold, 1030);
        EXPECT_EQ(user->m_hashMyitems[15].m_iCount, held + 2);
        EXPECT_TRUE(missionnet::Popups(canvas).empty());
    }
}

// A refused end still shows the result, with no gold, and its OK still leaves. The result says it
// was refused: no popup is left over it, to stay behind the battle and take the lobby's back key.
TEST_F(DebriwarEndTest, ARefusedEndStillShowsTheResultWithoutGold) {
    Script(Z::ZGS_DEBRIWAR_END, {testkit::Reply(Z::ZGS_DEBRIWAR_END_FAIL_U, ZGS_DEBRIWAR_END_FAIL_U{1})});
    csBattleclear* clear = nullptr;
    Fall(clear);
    ASSERT_NE(clear, nullptr);
    EXPECT_TRUE(missionnet::Popups(canvas).empty());
    EXPECT_EQ(user->m_lGold, 1000);
    EXPECT_EQ(clear->m_strTitle->text(), csBattleclear::kDebriwarNotTaken);
    EXPECT_EQ(clear->m_strGold->text(), "0");
    clear->OnClickedOK();
    EXPECT_NE(std::find(nav.calls.begin(), nav.calls.end(), "BattleEnd"), nav.calls.end());
}

}  // namespace
