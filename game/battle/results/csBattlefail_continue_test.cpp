// The fail screen's continue against the fake server: paid by an item or an advert, refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/MissionNetTest.h"
#include "game/battle/results/csBattleresults.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/state/csResumeSnapshot.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csUITemplates.h"
#include "game/ui/csUIView.h"

namespace {

class csBattlefailContinue : public battlestep::BattleStep, public missionnet::ServerLink {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        csUITemplates::RegisterMessagepopup();
        csUITemplates::RegisterLoadingView();
        Link(user);
        Hero();
        team.m_Operators = operators;
        user->m_Myteams[0] = team;
        gm->m_iMissionindex = 23;
        ShowFail();
    }
    void TearDown() override {
        Unlink();
        BattleStep::TearDown();
    }

    std::vector<std::string> Popups() const { return missionnet::Popups(canvas); }
    // The lost screen again, once the last one closed.
    void ShowFail() {
        if (screen) return;
        gm->MissionFail(0, "wave11", 1, nullptr);
        screen = gm->m_objBattlefail.get();
        ASSERT_NE(screen, nullptr);
        fail = screen->GetComponent<csBattlefail>();
    }
    static std::string Today() { return "LASTMISSIONADVER" + eng::Clock::UtcNow().ToString("yyyyMMdd"); }

    static PacketEntry Success(int32_t item, int32_t adverts) {
        ZGS_MISSION_CONTINUE_SUCC_U rec;
        rec.m_iMissionindex = 23;
        rec.m_arrItem[0].m_iItemindex = item;
        rec.m_arrItem[0].m_iCount = 1;
        rec.m_iAdvercount = adverts;
        return testkit::Reply(ZGSProtocol::ZGS_MISSION_CONTINUE_SUCC_U, rec);
    }
    static PacketEntry Refusal(int32_t result) {
        ZGS_MISSION_CONTINUE_FAIL_U rec;
        rec.m_iResult = result;
        return testkit::Reply(ZGSProtocol::ZGS_MISSION_CONTINUE_FAIL_U, rec);
    }

    eng::GameObject* screen = nullptr;
    csBattlefail* fail = nullptr;
    testkit::Stepper step{battlestep::kStep};
};

TEST_F(csBattlefailContinue, AContinueIsAskedOfTheServerAndItsSuccessRevivesTheFleetOnce) {
    struct Case {
        const char* name;
        bool advert;
        int32_t flag;  // the advert flag sent
        int32_t itemsafter;
    };
    for (const Case c : {Case{"paid with an item", false, 0, 1}, Case{"paid by an advert", true, 1, 2}}) {
        SCOPED_TRACE(c.name);
        ShowFail();
        user->m_hashMyitems[11] = ZGS_MYITEM{11, 2};
        mode->resurrections = 0;
        const size_t before = Sent(ZGSProtocol::ZGS_MISSION_CONTINUE).size();
        Script(ZGSProtocol::ZGS_MISSION_CONTINUE, {Success(c.advert ? 0 : 11, 2)});
        eng::Ref<eng::GameObject> held = screen;
        if (c.advert)
            eng::SendMessage(screen, "OnAdRewarded", true);
        else
            fail->OnClickedContinue();
        fail->OnClickedContinue();  // a second press while the first is under way sends nothing
        ASSERT_TRUE(StepUntil(step, [&] { return held.get() == nullptr; }));
        const auto sent = Sent(ZGSProtocol::ZGS_MISSION_CONTINUE);
        ASSERT_EQ(sent.size(), before + 1);
        EXPECT_EQ(Field(sent.back(), 8), 23);
        EXPECT_EQ(Field(sent.back(), 12), c.flag);
        EXPECT_EQ(mode->resurrections, 1);
        EXPECT_EQ(user->m_hashMyitems.at(11).m_iCount, c.itemsafter);
        EXPECT_EQ(eng::PlayerPrefs::GetInt(Today(), -1), 2);
        EXPECT_EQ(loading->showCount(), 0);
        screen = nullptr;
    }
}

TEST_F(csBattlefailContinue, ARefusalShowsItsTextAndEndsTheBattleTwoSecondsLater) {
    struct Case {
        int32_t result;
        const char* text;
    };
    const Case cases[] = {
        {1, "이어하기 아이템이 더 이상없습니다.\n전투결산으로 진행합니다."},
        {2, "더 이상 이어할 수 없습니다.\n전투결산으로 진행합니다."},
        {7, "시스템 오류입니다. 잠시 후 다시 시도하세요."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        ShowFail();
        for (int i = canvas->childCount() - 1; i >= 0; --i)
            if (canvas->GetChild(i)->GetComponent<csMessagePopup>())
                eng::DestroyImmediate(canvas->GetChild(i));
        user->m_hashMyitems[11] = ZGS_MYITEM{11, 2};
        mode->endbattlefails = 0;
        Script(ZGSProtocol::ZGS_MISSION_CONTINUE, {Refusal(c.result)});
        eng::Ref<eng::GameObject> held = screen;
        fail->OnClickedContinue();
        ASSERT_TRUE(StepUntil(step, [&] { return !Popups().empty(); }));
        EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(c.text));
        EXPECT_EQ(mode->endbattlefails, 0);
        step.RunFor(1.5f);
        EXPECT_EQ(mode->endbattlefails, 0);
        fail->OnClickedContinue();  // no second try once refused
        ASSERT_TRUE(StepUntil(
            step, [&] { return held.get() == nullptr; }, 200));
        EXPECT_EQ(mode->endbattlefails, 1);
        EXPECT_EQ(mode->resurrections, 0);
        EXPECT_EQ(user->m_hashMyitems.at(11).m_iCount, 2);
        screen = nullptr;
    }
    EXPECT_EQ(Sent(ZGSProtocol::ZGS_MISSION_CONTINUE).size(), 3u);
}

// A continue whose answer is lost on its way (cut short, of no known kind, the connection closed in
// it, another request's refusal in its place) is asked again, as the server answers the same continue once
// more: the fleet is revived once and one item is gone.
TEST_F(csBattlefailContinue, AContinueWhoseAnswerIsLostIsAskedAgainAndRevivesOnce) {
    PacketEntry shortened = Success(11, 2);
    shortened.m_arrPayload.resize(shortened.m_arrPayload.size() / 2);
    PacketEntry unknown = Success(11, 2);
    unknown.m_iOpcode = 0x2000FFF0;
    testkit::FakeServer::Batch cut;
    cut.frames = {Success(11, 2)};
    cut.cutAt = 10;
    testkit::FakeServer::Batch halved;
    halved.frames = {shortened};
    testkit::FakeServer::Batch strange;
    strange.frames = {unknown};
    // A refusal of another request where the continue's answer belongs says nothing of the continue.
    ZGS_MISSION_START_FAIL_U startrefused;
    startrefused.m_iResult = 1;
    testkit::FakeServer::Batch astray;
    astray.frames = {testkit::Reply(ZGSProtocol::ZGS_MISSION_START_FAIL_U, startrefused)};
    const struct {
        const char* name;
        testkit::FakeServer::Batch lost;
    } cases[] = {
        {"cut short", halved},
        {"of no known kind", strange},
        {"the connection closed in it", cut},
        {"another request's refusal", astray},
    };
    size_t sent = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowFail();
        user->m_hashMyitems[11] = ZGS_MYITEM{11, 2};
        mode->resurrections = 0;
        server.ScriptBatch(proto::Op(ZGSProtocol::ZGS_MISSION_CONTINUE), c.lost);
        Script(ZGSProtocol::ZGS_MISSION_CONTINUE, {Success(11, 2)});
        eng::Ref<eng::GameObject> held = screen;
        fail->OnClickedContinue();
        ASSERT_TRUE(StepUntil(
            step, [&] { return held.get() == nullptr; }, 2000));
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_MISSION_CONTINUE).size(), sent += 2);
        EXPECT_EQ(mode->resurrections, 1);
        EXPECT_EQ(user->m_hashMyitems.at(11).m_iCount, 1);
        EXPECT_EQ(mode->endbattlefails, 0);
        EXPECT_TRUE(Popups().empty());
        screen = nullptr;
    }
}

// While the continue's answer is on its way the snapshot holds the fleet as the continue revives
// it, marked as asked: a client stopped then resumes the mission, which the server may hold revived.
// The answer taken, the snapshot holds the revived fleet, or the fleet down again after a refusal.
TEST_F(csBattlefailContinue, WhileItsAnswerIsOnItsWayTheSnapshotHoldsTheFleetTheContinueRevives) {
    const std::string hp = csResumeSnapshot::Key("GAMING.HP");
    const struct {
        const char* name;
        PacketEntry answer;
        bool revived;
    } cases[] = {{"taken", Success(11, 2), true}, {"refused", Refusal(1), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ShowFail();
        user->m_hashMyitems[11] = ZGS_MYITEM{11, 2};
        eng::PlayerPrefs::SetDouble(hp, 0.0);  // as the fleet's fall left it
        const double full = gm->HERO()->TOTALHP();
        server.Hold();
        Script(ZGSProtocol::ZGS_MISSION_CONTINUE, {c.answer});
        const size_t asked = server.Requests().size();
        eng::Ref<eng::GameObject> held = screen;
        fail->OnClickedContinue();
        ASSERT_TRUE(server.WaitForRequests(asked + 1));
        step.Step(2);
        EXPECT_TRUE(csResumeSnapshot::ContinueAsked());
        EXPECT_EQ(eng::PlayerPrefs::GetDouble(hp, -1.0), full);
        server.Release();
        ASSERT_TRUE(StepUntil(step, [&] { return !csResumeSnapshot::ContinueAsked(); }));
        if (c.revived)
            EXPECT_GT(eng::PlayerPrefs::GetDouble(hp, -1.0), 0.0);
        else
            EXPECT_EQ(eng::PlayerPrefs::GetDouble(hp, -1.0), 0.0);
        ASSERT_TRUE(StepUntil(
            step, [&] { return held.get() == nullptr; }, 300));
        screen = nullptr;
    }
}

// The lost screen always lets the player on: its give-up is its exit, and the back key gives up
// too, also while a continue waits for its answer.
TEST_F(csBattlefailContinue, TheBackKeyGivesUpAsTheScreensExitDoes) {
    server.Hold();
    Script(ZGSProtocol::ZGS_MISSION_CONTINUE, {Success(11, 2)});
    user->m_hashMyitems[11] = ZGS_MYITEM{11, 2};
    const size_t asked = server.Requests().size();
    fail->OnClickedContinue();
    ASSERT_TRUE(server.WaitForRequests(asked + 1));
    eng::Ref<eng::GameObject> held = screen;
    csUIView::ESCAPETIME = -10.f;
    eng::Input::SetKey(eng::KeyCode::Escape, true);
    step.Step(1);
    eng::Input::SetKey(eng::KeyCode::Escape, false);
    server.Release();
    ASSERT_TRUE(StepUntil(step, [&] { return held.get() == nullptr; }));
    EXPECT_EQ(mode->endbattlefails, 1);
    EXPECT_EQ(mode->resurrections, 0);
    screen = nullptr;
}

// The offer says why it came and what can pay for a continue, an empty stock included.
TEST_F(csBattlefailContinue, TheOfferSaysWhyItCameAndWhatCanPay) {
    struct Case {
        int32_t held;
        int32_t advert;
        const char* words;
    };
    const Case cases[] = {
        {2, 1,
         "Your fleet was destroyed. Continue from the battle's start for 1 continue item (2 held), or for "
         "watching an advert."},
        {1, 0, "Your fleet was destroyed. Continue from the battle's start for 1 continue item (1 held)."},
        {0, 1, "Your fleet was destroyed. No continue item left: an advert can pay for a continue."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.words);
        user->m_hashMyitems[csBattlefail::kContinueitem] = ZGS_MYITEM{csBattlefail::kContinueitem, c.held};
        fail->InitBattlefail(23, "wave11", 1, c.advert, nullptr);
        EXPECT_EQ(fail->m_strReason->text(), c.words);
        EXPECT_EQ(fail->m_btnContinue->activeSelf(), c.held > 0);
    }
}

}  // namespace
