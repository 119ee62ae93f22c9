/*
 * Runs the chat client against a scripted fake server and checks both ends: the requests the
 * server recorded and the callbacks that reached the main manager. Replies are handled while
 * frames run, so the tests tick frames until the expected callback has come. The session number
 * ties the steps together, since successful replies and a chat failure replace it and later
 * requests carry the new one. The remaining tests cover refused records, the count of open
 * questions, and requests or logins without a connection.
 */
#include "game/net/csStreamingNetwork.h"

#include <gtest/gtest.h>

#include "engine/net/InFlight.h"
#include "game/flow/csMainManager.h"
#include "game/flow/csUserManagerFlow.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/chsProtocol.h"
#include "testkit/Frames.h"
#include "testkit/NetTest.h"

namespace {

using nettest::I32s;
using nettest::RunFramesUntil;
using testkit::FakeServer;

int32_t Op(CHSProtocol p) { return proto::Op(p); }

using testkit::Payload;

CHS_CHATLINE Line(int32_t index, const std::u16string& text) {
    CHS_CHATLINE l;
    l.m_iUserindex = 900 + index;
    l.m_strNickname = u"pilot";
    l.m_iChatindex = index;
    l.m_strChat = text;
    return l;
}

// Records what reaches the main manager, in order.
class RecordingMainManager : public csMainManager {
public:
    // One entry per recorded callback, which the tests wait on by size; okCount stays apart, so a
    // ping reply does not shift that count.
    std::vector<std::string> calls;
    std::vector<int32_t> lineIndexes;
    std::vector<int32_t> deleted;
    int32_t failSession = -1;
    // The session the chat client itself held while the fail callback ran, to compare with the one
    // in the reply.
    int32_t sessionAtFail = -1;
    int okCount = 0;

    // Still calls the base, because the first test reads m_bOkForNetwork afterwards; the other
    // overrides only record.
    void OkForNetwork() override {
        ++okCount;
        csMainManager::OkForNetwork();
    }
    void OnChatserverLoginSuccU(const CHS_LOGIN_SUCC_U&) override { calls.push_back("login"); }
    void OnGetChathistorySuccU(const CHS_GET_CHAT_HISTORY_SUCC_U& r) override {
        calls.push_back("history");
        for (const auto& l : r.m_arrLines) lineIndexes.push_back(l.m_iChatindex);
    }
    void OnChatM(const CHS_CHAT_M& r) override {
        calls.push_back("chat");
        for (const auto& l : r.m_arrLines) lineIndexes.push_back(l.m_iChatindex);
    }
    void OnChatFailU(const CHS_CHAT_FAIL_U& r) override {
        calls.push_back("fail");
        failSession = r.m_iChatsession;
        sessionAtFail = csUserManager::INSTANCE->m_ChatNetwork->m_iChatsession;
    }
    void OnDeleteChatM(const CHS_DELETE_CHAT_M& r) override {
        calls.push_back("delete");
        deleted = r.m_arrChatindexes;
    }
};

class csStreamingNetworkTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        mm = eng::GameObject::Create("mainmanager")->AddComponent<RecordingMainManager>();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManagerFlow>();
        // Must not be zero, or ChatServerLogin would do nothing.
        um->m_iUserindex = 4321;
        // 27 characters, longer than the 16 units the login record carries, so the first test sees
        // it cut.
        um->m_strNickname = "Nova-Pilot-With-A-Long-Name";
        chat = um->m_ChatNetwork.get();
        // ChatServerLogin is given no address, so the fake server's goes here before a test calls
        // it.
        csNetworkManager::m_strChathost = server.Host();
        csNetworkManager::m_iChatport = server.Port();
    }

    FakeServer server;
    RecordingMainManager* mm = nullptr;
    csUserManagerFlow* um = nullptr;
    csStreamingNetwork* chat = nullptr;
};

TEST_F(csStreamingNetworkTest, LoginHistoryChatPingAndPushedDelete) {
    using namespace csWRITE_CHSProtocol;
    server.Script(Op(CHSProtocol::CHS_LOGIN), {{Op(CHSProtocol::CHS_LOGIN_SUCC_U), Payload([](auto& w) {
                                                    return WRITE_CHS_LOGIN_SUCC_U(w, 77, 500);
                                                })}});
    const std::vector<CHS_CHATLINE> lines = {Line(498, u"hello"), Line(499, std::u16string(64, u'x'))};
    server.Script(Op(CHSProtocol::CHS_GET_CHAT_HISTORY),
                  {{Op(CHSProtocol::CHS_GET_CHAT_HISTORY_SUCC_U),
                    Payload([&](auto& w) { return WRITE_CHS_GET_CHAT_HISTORY_SUCC_U(w, 2, lines); })}});
    server.Script(
        Op(CHSProtocol::CHS_CHAT),
        {{Op(CHSProtocol::CHS_CHAT_SUCC_U), Payload([](auto& w) { return WRITE_CHS_CHAT_SUCC_U(w, 78); })},
         {Op(CHSProtocol::CHS_CHAT_M),
          Payload([](auto& w) { return WRITE_CHS_CHAT_M(w, Line(501, u"안녕")); })}});
    server.Script(
        Op(CHSProtocol::CHS_PING),
        {{Op(CHSProtocol::CHS_PING_SUCC_U), Payload([](auto& w) { return WRITE_CHS_PING_SUCC_U(w, 79); })}});

    um->ChatServerLogin();
    ASSERT_TRUE(RunFramesUntil([&] { return !mm->calls.empty(); }));
    EXPECT_EQ(chat->m_iChatsession, 77);
    EXPECT_EQ(um->m_iLastchatindex, 500);
    auto login = server.RequestsOf(Op(CHSProtocol::CHS_LOGIN));
    ASSERT_EQ(login.size(), 1u);
    CHS_LOGIN sent;
    ASSERT_TRUE(csREAD_CHSProtocol::csREAD_CHS_LOGIN(login[0].m_arrPayload, sent));
    // 4 bytes of user index, 16 nickname units of 2 bytes and 4 bytes of level: 4 + 32 + 4 = 40.
    EXPECT_EQ(login[0].m_arrPayload.size(), 40u);
    EXPECT_EQ(sent.m_iUserindex, 4321);
    EXPECT_EQ(sent.m_strNickname, u"Nova-Pilot-With-");  // 16 units on the wire
    EXPECT_EQ(sent.m_iLevel, um->GetUserLevel());

    ASSERT_TRUE(chat->GetChathistory(0));
    ASSERT_TRUE(RunFramesUntil([&] { return mm->calls.size() >= 2; }));
    EXPECT_EQ(mm->lineIndexes, (std::vector<int32_t>{498, 499}));
    // The session from the login reply, then the index passed to GetChathistory.
    EXPECT_EQ(server.RequestsOf(Op(CHSProtocol::CHS_GET_CHAT_HISTORY))[0].m_arrPayload, I32s({77, 0}));

    ASSERT_TRUE(chat->Chat("hi there", 12, 0, 0));
    ASSERT_TRUE(RunFramesUntil([&] { return mm->calls.size() >= 3; }));
    EXPECT_EQ(chat->m_iChatsession, 78);
    EXPECT_EQ(mm->lineIndexes.back(), 501);
    CHS_CHAT chatSent;
    ASSERT_TRUE(csREAD_CHSProtocol::csREAD_CHS_CHAT(
        server.RequestsOf(Op(CHSProtocol::CHS_CHAT))[0].m_arrPayload, chatSent));
    // The request left before its reply came, so it carries the login's 77 although the client
    // holds 78 by now.
    EXPECT_EQ(chatSent.m_iChatsession, 77);
    EXPECT_EQ(chatSent.m_strChat, u"hi there");
    EXPECT_EQ(chatSent.m_iOperatorindex, 12);

    ASSERT_TRUE(chat->Ping());
    // A ping reply adds nothing to calls, so the wait is on okCount.
    ASSERT_TRUE(RunFramesUntil([&] { return mm->okCount > 0; }));
    EXPECT_EQ(chat->m_iChatsession, 79);
    // The ping went out with the 78 the chat reply gave; its own reply then made it 79.
    EXPECT_EQ(server.RequestsOf(Op(CHSProtocol::CHS_PING))[0].m_arrPayload, I32s({78}));
    EXPECT_TRUE(mm->m_bOkForNetwork);

    server.Push({{Op(CHSProtocol::CHS_DELETE_CHAT_M), Payload([](auto& w) {
                      return WRITE_CHS_DELETE_CHAT_M(w, 2, std::vector<int32_t>{498, 501});
                  })}});
    ASSERT_TRUE(RunFramesUntil([&] { return mm->calls.size() >= 4; }));
    EXPECT_EQ(mm->calls, (std::vector<std::string>{"login", "history", "chat", "delete"}));
    EXPECT_EQ(mm->deleted, (std::vector<int32_t>{498, 501}));
}

// Five frames answer one chat request. The two broadcasts come last, so once both are recorded the
// ping and login failures before them have been handled too.
TEST_F(csStreamingNetworkTest, FailReplyUpdatesTheSessionBeforeItsNotificationAndPingFailChangesNothing) {
    using namespace csWRITE_CHSProtocol;
    server.SetDelivery(FakeServer::Delivery::Coalesced);
    server.Script(
        Op(CHSProtocol::CHS_CHAT),
        {{Op(CHSProtocol::CHS_CHAT_FAIL_U), Payload([](auto& w) { return WRITE_CHS_CHAT_FAIL_U(w, 31, 5); })},
         {Op(CHSProtocol::CHS_PING_FAIL_U), Payload([](auto& w) { return WRITE_CHS_PING_FAIL_U(w, 99, 1); })},
         {Op(CHSProtocol::CHS_LOGIN_FAIL_U), Payload([](auto& w) { return WRITE_CHS_LOGIN_FAIL_U(w, 2); })},
         {Op(CHSProtocol::CHS_CHAT_M), Payload([](auto& w) { return WRITE_CHS_CHAT_M(w, Line(1, u"a")); })},
         {Op(CHSProtocol::CHS_CHAT_M), Payload([](auto& w) { return WRITE_CHS_CHAT_M(w, Line(2, u"b")); })}});
    // Connects directly instead of through ChatServerLogin, so no login request uses up a reply or
    // sets a session first.
    ASSERT_TRUE(chat->ConnectToServer(server.Host(), server.Port()));
    ASSERT_TRUE(chat->Chat("bad word", 1, 0, 0));
    ASSERT_TRUE(RunFramesUntil([&] { return mm->calls.size() >= 3; }));
    EXPECT_EQ(mm->calls, (std::vector<std::string>{"fail", "chat", "chat"}));
    EXPECT_EQ(mm->failSession, 31);
    // Read inside the callback: a client that notified first and stored the session afterwards
    // would show its old value here.
    EXPECT_EQ(mm->sessionAtFail, 31);
    EXPECT_EQ(chat->m_iChatsession, 31);  // the ping failure did not touch it
    EXPECT_EQ(mm->lineIndexes, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(mm->okCount, 0);
}

// A refused record still reaches its handler with what was read.
TEST_F(csStreamingNetworkTest, RefusedHistoryStillNotifiesWithAnEmptyList) {
    // A count of 11 with room for all 11 records of 196 bytes, 4 + 2156 = 2160 bytes in all, so
    // the record is refused for its count and not for being cut short.
    std::vector<uint8_t> tooMany = I32s({11});
    tooMany.resize(4 + 11 * 196);
    server.Script(Op(CHSProtocol::CHS_GET_CHAT_HISTORY),
                  {{Op(CHSProtocol::CHS_GET_CHAT_HISTORY_SUCC_U), tooMany}});
    ASSERT_TRUE(chat->ConnectToServer(server.Host(), server.Port()));
    ASSERT_TRUE(chat->GetChathistory(5));
    ASSERT_TRUE(RunFramesUntil([&] { return !mm->calls.empty(); }));
    EXPECT_EQ(mm->calls[0], "history");
    EXPECT_TRUE(mm->lineIndexes.empty());
}

// A question is on its way until its answer is taken off the wire; a pushed message answers
// nothing, and a closed connection ends every question still open.
TEST_F(csStreamingNetworkTest, AQuestionCountsAsOnItsWayUntilItsAnswerOrTheClose) {
    server.Script(Op(CHSProtocol::CHS_PING),
                  {{Op(CHSProtocol::CHS_DELETE_CHAT_M),
                    Payload([](auto& w) { return csWRITE_CHSProtocol::WRITE_CHS_DELETE_CHAT_M(w, 0, {}); })},
                   {Op(CHSProtocol::CHS_PING_SUCC_U),
                    Payload([](auto& w) { return csWRITE_CHSProtocol::WRITE_CHS_PING_SUCC_U(w, 5); })}});
    // Holds the answers back so that both questions can be counted while they are open.
    server.Hold();
    ASSERT_TRUE(chat->ConnectToServer(server.Host(), server.Port()));
    ASSERT_TRUE(chat->Ping());
    ASSERT_TRUE(chat->GetChathistory(1));  // never answered: unscripted
    EXPECT_EQ(eng::InFlight::Count(), 2);
    server.Release();
    // No frames run from here on: the count drops when the answer is received, not when it is
    // handled, and both received messages stay queued.
    ASSERT_TRUE(testkit::WaitUntil([&] { return eng::InFlight::Count() == 1; }));
    ASSERT_TRUE(testkit::WaitUntil([&] { return chat->QueuedCount() == 2; }));
    // Had the pushed delete counted as an answer too, the two questions would be down to 0.
    EXPECT_EQ(eng::InFlight::Count(), 1) << "the pushed message answered nothing";
    // The history question has no answer coming, so only the close can end it.
    server.DropAll();
    EXPECT_TRUE(eng::InFlight::WaitForNone(std::chrono::seconds(5)));
}

// Each request reports false, and the server sees none of them.
TEST_F(csStreamingNetworkTest, RequestsWithoutAConnectionAreDropped) {
    EXPECT_FALSE(chat->Ping());
    EXPECT_FALSE(chat->Chat("x", 0, 0, 0));
    EXPECT_FALSE(chat->GetChathistory(0));
    EXPECT_FALSE(chat->LoginChatserver());
    EXPECT_TRUE(server.Requests().empty());
}

// The chat-connect routine retries every second until the server is there,
// then logs in once; before login it does nothing.
TEST_F(csStreamingNetworkTest, ChatServerLoginRetriesUntilConnected) {
    // Without a user index the routine must not even connect, so the server accepts nobody.
    um->m_iUserindex = 0;
    um->ChatServerLogin();
    eng::Loop::Tick(0.02f);
    EXPECT_EQ(server.Accepted(), 0);

    um->m_iUserindex = 4321;
    server.Refuse();
    um->ChatServerLogin();
    // Long enough for several of the one-second retries to fail.
    for (int i = 0; i < 30; ++i) eng::Loop::Tick(0.1f);  // three seconds of frames
    EXPECT_FALSE(chat->IsConnected());
    server.Listen();
    // 12 frames of 0.1 s make 1.2 s, more than one retry interval, so an attempt falls after the
    // server began to listen.
    for (int i = 0; i < 12; ++i) eng::Loop::Tick(0.1f);
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_EQ(server.Requests()[0].m_iOpcode, Op(CHSProtocol::CHS_LOGIN));
    // Two more seconds, in which a routine that kept retrying would connect or log in a second
    // time.
    for (int i = 0; i < 20; ++i) eng::Loop::Tick(0.1f);
    EXPECT_EQ(server.Accepted(), 1);
    EXPECT_EQ(server.RequestsOf(Op(CHSProtocol::CHS_LOGIN)).size(), 1u);
}

}  // namespace
