// The tutorial battle: its steps, the dash step, the skill lesson's stored step, and the
// registration at the end of the first battle against the fake game server.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/MissionNetTest.h"
#include "game/battle/csTutorial.h"
#include "game/battle/csWaveManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/csStreamingNetwork.h"
#include "game/protocol/chsProtocol.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/ui/csUITemplates.h"
#include "testkit/Frames.h"
#include "testkit/UiTest.h"

namespace {

using Z = ZGSProtocol;

// Replaces CoStartWhenLoaded with a counter that returns at once, so a test can see that a step
// asked for its start without the real start running.
class TutorialChain : public csWaveManager {
public:
    int startwhenloaded = 0;
    eng::Task CoStartWhenLoaded() override {
        ++startwhenloaded;
        co_return;
    }
};

using uitest::Row;

// Builds a scripted server answer. The callback returns how many bytes it wrote, and exactly that
// many are copied out of the writer, so the count must match the data; the packet owns its copy
// and outlives the writer.
template <class W>
PacketEntry Reply(Z op, W write) {
    proto::Writer w;
    const int64_t n = write(w);
    return {proto::Op(op), std::vector<uint8_t>(w.Data(), w.Data() + n)};
}

// Puts a TutorialChain in the battle's wave manager slot and links the user to the fake server, so
// that a step can be shown directly and the packets it causes read back.
class csTutorialManagerTutorialTest : public battlestep::BattleStep, public missionnet::ServerLink {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        csUITemplates::RegisterMessagepopup();
        csUITemplates::RegisterLoadingView();
        Link(user);
        // The mode object set up by BattleStep goes first, before the TutorialChain takes over as
        // the game's wave manager.
        eng::DestroyImmediate(mode->gameObject());
        layer = eng::GameObject::Create("WaveManager")->AddComponent<TutorialChain>();
        layer->m_GameManager = gm;
        layer->m_iBattletype = 6;
        gm->m_WaveManager = layer->gameObject();
        csNavigator::CURRENT = &navigator;
        // This index prefixes the stored keys: the tests read "31_TUTORIALINDEX" literally, so the
        // two must change together.
        user->m_iUserindex = 31;
        user->m_strID = "acct-31";
        user->m_strNickname = "Pilot";
        // Comes back as m_iEventpush in the registration request; without it the check there could
        // not tell the setting from a default of zero.
        user->m_arrPushsettings[1] = 1;
        // The rows are keyed by step, and NEXTINDEX names the step that follows: finishing 10002
        // leads to 10003. Only the rows these tests need are present.
        data->m_hashTutorialtextCsvs[10002] = Row({{"NEXTINDEX", "10003"}, {"ENG", "Dash!"}});
        data->m_hashTutorialtextCsvs[10003] = Row({{"NEXTINDEX", "10004"}});
        data->m_hashTutorialtextCsvs[10009] = Row({{"NEXTINDEX", "10010"}});
        data->m_hashTutorialtextCsvs[70004] = Row({{"NEXTINDEX", "70005"}});
    }
    void TearDown() override {
        // The chat connection, which a test may never have opened, is closed while the fake server
        // is still linked; Unlink and the base teardown come after it.
        if (csStreamingNetwork* chat = user->m_ChatNetwork.get()) chat->Disconnect();
        Unlink();
        BattleStep::TearDown();
    }
    // Gives 0 when no tutorial step is showing.
    int32_t Step() const { return layer->m_lpTutorial ? layer->m_lpTutorial->TUTORIALINDEX() : 0; }
    // The navigator records each request to open the lobby after a battle, so a filled list means
    // the battle has ended.
    bool Ended() const { return !navigator.battleEndOpenlobby.empty(); }

    TutorialChain* layer = nullptr;
};

}  // namespace

TEST_F(csTutorialManagerTutorialTest, OnlyTheDashStepAdvancesOnADash) {
    // This step has a NEXTINDEX of its own, so staying on 10003 shows that the dash was ignored
    // and not that there was nowhere to go.
    layer->SetTutorial(10003);
    layer->DashComplete();
    EXPECT_EQ(Step(), 10003);
    layer->SetTutorial(10002);
    layer->DashComplete();
    EXPECT_EQ(Step(), 10003);
}

TEST_F(csTutorialManagerTutorialTest, TheSkillLessonResumesAtItsWave) {
    // Asking for 70002 lands on 70004, and that later step is also the one stored for user 31.
    // Both hold as soon as the call returns.
    layer->SetTutorial(70002);
    EXPECT_EQ(Step(), 70004);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("31_TUTORIALINDEX", 0), 70004);
    // The wave file, the waving state and the start request are looked at after two frames, unlike
    // the step index above.
    Frames(2);
    EXPECT_EQ(layer->WAVEFILENAME(), "tutorialwave5");
    EXPECT_TRUE(gm->ISWAVING());
    EXPECT_EQ(layer->startwhenloaded, 1);
}

TEST_F(csTutorialManagerTutorialTest, TheFirstBattleEndsWithTheRegistrationAndTheLogin) {
    // Both answers are scripted before SetTutorial(10009), because showing that step is what sends
    // the registration.
    Script(Z::ZGS_REGIST_ACCOUNT, {Reply(Z::ZGS_REGIST_ACCOUNT_SUCC_U, [](proto::Writer& w) {
               return csWRITE_ZGSProtocol::WRITE_ZGS_REGIST_ACCOUNT_SUCC_U(w, u"acct-31", u"Pilot", 501);
           })});
    ZGS_LOGIN_SUCC_U login;
    // The same index as in the registration answer, so the user ends up as 501 and the later keys
    // start with "501_".
    login.m_iUserindex = 501;
    Script(Z::ZGS_LOGIN, {Reply(Z::ZGS_LOGIN_SUCC_U, [&](proto::Writer& w) {
               return csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN_SUCC_U(w, login);
           })});
    // Stored as 1 beforehand so that the 0 expected below proves a write; the default of -1 there
    // tells a missing key from a stored 0.
    eng::PlayerPrefs::SetInt("501_ISLOOPPLAY", 1);
    // The chat address points at the same fake server, which lets the test find the chat login
    // among its requests.
    csNetworkManager::m_strChathost = server.Host();
    csNetworkManager::m_iChatport = server.Port();
    layer->SetTutorial(10009);
    ASSERT_TRUE(StepUntil(
        step, [&] { return Ended(); }, 2000));

    const auto sent = Sent(Z::ZGS_REGIST_ACCOUNT);
    ASSERT_EQ(sent.size(), 1u);
    const auto asked = testkit::Asked<ZGS_REGIST_ACCOUNT>(sent[0].m_arrPayload);
    ASSERT_TRUE(asked);
    const ZGS_REGIST_ACCOUNT& req = *asked;
    EXPECT_EQ(req.m_strID, u"acct-31");
    EXPECT_EQ(req.m_strNickname, u"Pilot");
    EXPECT_EQ(req.m_iAccounttype, 2);
    EXPECT_EQ(req.m_iEventpush, 1);
    EXPECT_EQ(Sent(Z::ZGS_LOGIN).size(), 1u);
    EXPECT_EQ(user->m_iUserindex, 501);
    EXPECT_EQ(eng::PlayerPrefs::GetInt("501_ISLOOPPLAY", -1), 0);
    // The progress is stored under the new index 501 and not under 31, the index the battle began
    // with.
    EXPECT_EQ(eng::PlayerPrefs::GetInt("501_TUTORIALINDEX", 0), 50001);
    // One entry exactly: the lobby is opened once, with false.
    EXPECT_EQ(navigator.battleEndOpenlobby, std::vector<bool>{false});
    EXPECT_EQ(layer->m_lpTutorial.get(), nullptr);
    // The new account logs in to the chat server as well.
    ASSERT_TRUE(
        testkit::WaitUntil([&] { return !server.RequestsOf(proto::Op(CHSProtocol::CHS_LOGIN)).empty(); }));
    CHS_LOGIN chat;
    // Taking the first request is valid only because the wait above has already seen one arrive.
    ASSERT_TRUE(csREAD_CHSProtocol::csREAD_CHS_LOGIN(
        server.RequestsOf(proto::Op(CHSProtocol::CHS_LOGIN))[0].m_arrPayload, chat));
    EXPECT_EQ(chat.m_iUserindex, 501);
}

// Runs the same failure with two codes in one battle: each has its own popup text, but the end of
// the battle and the stored step are the same.
TEST_F(csTutorialManagerTutorialTest, AFailedRegistrationEndsTheBattleButKeepsTheStepToAskAgain) {
    struct Case {
        int32_t code;
        const char* text;
    };
    const Case cases[] = {
        {1, "이미 존재하는 이름입니다. 다른 이름을 사용해주세요."},
        {9, "시스템 오류입니다. 잠시 후 다시 시도하세요."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        // Popups and lobby requests left by the first code would satisfy or spoil the checks for
        // the second, so each pass starts with none.
        missionnet::ClearPopups(canvas);
        navigator.battleEndOpenlobby.clear();
        // Stored as the step itself, so that any advance written after the failure would show as a
        // different number.
        eng::PlayerPrefs::SetInt("31_TUTORIALINDEX", 10009);
        Script(Z::ZGS_REGIST_ACCOUNT, {Reply(Z::ZGS_REGIST_ACCOUNT_FAIL_U, [&](proto::Writer& w) {
                   return csWRITE_ZGSProtocol::WRITE_ZGS_REGIST_ACCOUNT_FAIL_U(w, c.code);
               })});
        layer->SetTutorial(10009);
        ASSERT_TRUE(StepUntil(
            step, [&] { return Ended(); }, 2000));
        EXPECT_EQ(missionnet::Popups(canvas), std::vector<std::string>{c.text});
        // The finished step is not stored: the next start asks for the registration again.
        EXPECT_EQ(eng::PlayerPrefs::GetInt("31_TUTORIALINDEX", 0), 10009);
        EXPECT_EQ(navigator.battleEndOpenlobby, std::vector<bool>{false});
        // A refused registration must not go on to the login.
        EXPECT_TRUE(Sent(Z::ZGS_LOGIN).empty());
    }
}
