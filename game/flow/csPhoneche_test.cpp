/*
 * Drives csPhoneche against a scripted FakeServer while the tests tick the engine loop by hand.
 * The fixture sets the device texts and replaces both hooks with recorders, so an outcome shows as
 * m_eResult plus entries in popups and scenes. A test registers an access list holding the
 * server's port, scripts answers by request opcode, starts a check, then ticks frames or waits for
 * the exchange to end. m_iCheckTimeoutMs is static and outlives a test, so the tests that change
 * it set it back to 5000.
 */
#include "game/flow/csPhoneche.h"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/net/InFlight.h"
#include "engine/resources/Resources.h"
#include "game/flow/csUserManagerFlow.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/acsProtocol.h"
#include "game/protocol/chkProtocol.h"
#include "testkit/NetTest.h"

namespace {

using nettest::RunFramesUntil;
using testkit::FakeServer;

// Runs f on a fresh writer and copies out the n bytes it reports; the copy is needed because the
// writer ends with this call.
template <class F>
std::vector<uint8_t> Encode(F f) {
    proto::Writer w;
    const int64_t n = f(w);
    return std::vector<uint8_t>(w.Data(), w.Data() + n);
}

// The length written ahead of the text counts UTF-16 units, not bytes, and is the value Finish
// tests to choose between stopping and going on.
std::vector<uint8_t> CheckReply(const std::u16string& message) {
    return Encode([&](proto::Writer& w) {
        return csWRITE_CHKProtocol::WRITE_CHK_PHONEINFO2_SUCC_U(w, static_cast<int32_t>(message.size()),
                                                                message);
    });
}

class csPhonecheTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        eng::Resources::Reset();
        devices.SystemInfo().SetDeviceModel("Pixel-8");
        devices.SystemInfo().SetOperatingSystem("Android OS 14 / API-34");
        // Matches the second row of RegisterAccessList, the one that carries the fake server's
        // port.
        devices.SystemInfo().SetAppVersion("101");
        csPhoneche::SetPopupHook([this](eng::GameObject* canvas, const std::string& text) {
            popups.push_back(text);
            popupCanvas = canvas;
        });
        csPhoneche::SetSceneHook([this](const std::string& scene, const std::string& through) {
            scenes.push_back(scene + " via " + through);
        });
    }
    void TearDown() override {
        // Both hooks are static and capture this fixture; left in place, a check in a later test
        // would call into a destroyed object.
        csPhoneche::SetPopupHook(nullptr);
        csPhoneche::SetSceneHook(nullptr);
        eng::Resources::Reset();
        NetTest::TearDown();
    }

    // The row for version 100 names port 1, so a wrong choice by version would miss the fake
    // server and show up as a missing request.
    void RegisterAccessList(int port) {
        eng::Resources::RegisterText("json/access",
                                     R"({"ACCESSSERVERS_NEW": [{"VERSION": 100, "IP": "127.0.0.1", "PORT": 1},
                                        {"VERSION": 101, "IP": "127.0.0.1", "PORT": )" +
                                         std::to_string(port) + "}]}");
    }

    csPhoneche* StartCheck() {
        canvas = eng::GameObject::Create("Canvas");
        auto* check = eng::GameObject::Create("phonecheck")->AddComponent<csPhoneche>();
        // Must be set before the tick: Start runs in it, and a later frame may already hand the
        // canvas to the popup hook.
        check->m_objCanvas = canvas;
        eng::Loop::Tick(0.02f);  // Start runs in the first frame
        return check;
    }

    // The exchange runs beside the frames: run them until it has an outcome.
    csPhoneche* RunCheck(std::chrono::milliseconds budget = std::chrono::seconds(5)) {
        // If Start already went on without an exchange, the condition below holds from the outset.
        // Running out of budget is a non-fatal failure, so the caller still gets the component.
        csPhoneche* check = StartCheck();
        EXPECT_TRUE(RunFramesUntil([&] { return check->m_eResult != csPhoneche::Result::Checking; }, budget));
        return check;
    }
    // The exchange ends by itself (an answer, a close, its deadline) while a server may still be
    // busy sending: wait for that end, then one frame takes the outcome.
    csPhoneche* RunCheckToItsEnd(std::chrono::milliseconds budget) {
        csPhoneche* check = StartCheck();
        EXPECT_TRUE(eng::InFlight::WaitForNone(budget));
        eng::Loop::Tick(0.02f);
        return check;
    }

    csUserManagerFlow* um = nullptr;
    std::vector<std::string> popups;
    std::vector<std::string> scenes;
    eng::GameObject* popupCanvas = nullptr;
    eng::GameObject* canvas = nullptr;
};

// Device check and access query on one server, told apart by the opcodes.
TEST_F(csPhonecheTest, WholePreLoginSequence) {
    FakeServer server;
    RegisterAccessList(server.Port());
    // The unrelated frame 0x50000001 comes first, so the check passes only if Talk skips it and
    // keeps reading.
    server.Script(proto::Op(CHKProtocol::CHK_PHONEINFO2),
                  {{0x50000001, {1, 2}}, {proto::Op(CHKProtocol::CHK_PHONEINFO2_SUCC_U), CheckReply(u"")}});
    std::vector<ACS_SERVER> list(2);
    list[0].m_iServerindex = 1;
    list[0].m_strName = u"Andromeda";
    list[0].m_strGamehost = u"127.0.0.1";
    list[0].m_iGameport = 16000;
    list[0].m_strChathost = u"127.0.0.1";
    list[0].m_iChatport = 16100;
    list[0].m_iState = 2;
    list[1].m_iServerindex = 2;
    std::vector<ACS_ACCOUNT> accounts(1);
    accounts[0].m_iServerindex = 2;
    accounts[0].m_strNickname = u"노바";
    accounts[0].m_iOperatorindex = 1012;
    // Above 4294967295, the largest unsigned 32-bit value, so a field cut to 32 bits anywhere on
    // the way would fail the comparison below.
    accounts[0].m_lExp = 5000000000;
    // One request is answered by two frames, servers then accounts; the query below must return
    // both, in this order.
    server.Script(proto::Op(ACSProtocol::ACS_SERVERINFO),
                  {{proto::Op(ACSProtocol::ACS_SERVERINFO_SUCC_U1), Encode([&](proto::Writer& w) {
                        return csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO_SUCC_U1(w, 2, list);
                    })},
                   {proto::Op(ACSProtocol::ACS_SERVERINFO_SUCC_U2), Encode([&](proto::Writer& w) {
                        return csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO_SUCC_U2(w, 1, accounts);
                    })}});

    csPhoneche* check = RunCheck();
    EXPECT_EQ(check->m_eResult, csPhoneche::Result::Continued);
    EXPECT_EQ(scenes, (std::vector<std::string>{"Main via Loading"}));
    EXPECT_TRUE(popups.empty());
    EXPECT_TRUE(devices.Analytics().Logged("PHONECHECK"));
    EXPECT_TRUE(Logged("Ip = 127.0.0.1, port = " + std::to_string(server.Port())));
    const auto sent = server.RequestsOf(proto::Op(CHKProtocol::CHK_PHONEINFO2));
    ASSERT_EQ(sent.size(), 1u);
    CHK_PHONEINFO2 info;
    ASSERT_TRUE(csREAD_CHKProtocol::csREAD_CHK_PHONEINFO2(sent[0].m_arrPayload, info));
    EXPECT_EQ(info.m_strPhonemodel, u"Pixel-8");
    EXPECT_EQ(info.m_strOperatorsystem, u"Android OS 14 / API-34");
    // A count byte and 7 units of two bytes for the model, then a count byte and 22 units for the
    // system: 1 + 14 + 1 + 44 = 60 bytes.
    ASSERT_EQ(sent[0].m_arrPayload.size(), 1u + 14 + 1 + 44);
    // Index 15 is the model's part, 1 + 14 bytes. The count is in units, 22, not the 44 bytes they
    // take.
    EXPECT_EQ(sent[0].m_arrPayload[15], 22);        // the system length byte behind the model
    EXPECT_TRUE(server.WaitForOpenConnections(0));  // disconnected after an empty message

    // The login routine's access query, on the same port.
    um = eng::GameObject::Create("usermanager")->AddComponent<csUserManagerFlow>();
    um->m_strID = "acc-1";
    um->m_strGuestId = "guest-77";
    const auto frames =
        csNetworkManager::QueryAccessServer(server.Host(), server.Port(), um->m_strID, um->m_strGuestId, 2);
    ASSERT_EQ(frames.size(), 2u);
    ACS_SERVERINFO_SUCC_U1 servers;
    ASSERT_TRUE(csREAD_ACSProtocol::csREAD_ACS_SERVERINFO_SUCC_U1(frames[0].m_arrPayload, servers));
    ASSERT_EQ(servers.m_arrServers.size(), 2u);
    EXPECT_EQ(servers.m_arrServers[0].m_strName, u"Andromeda");
    EXPECT_EQ(servers.m_arrServers[0].m_iChatport, 16100);
    EXPECT_EQ(servers.m_arrServers[0].m_iState, 2);
    ACS_SERVERINFO_SUCC_U2 accs;
    ASSERT_TRUE(csREAD_ACSProtocol::csREAD_ACS_SERVERINFO_SUCC_U2(frames[1].m_arrPayload, accs));
    ASSERT_EQ(accs.m_arrAccounts.size(), 1u);
    EXPECT_EQ(accs.m_arrAccounts[0].m_strNickname, u"노바");
    EXPECT_EQ(accs.m_arrAccounts[0].m_lExp, 5000000000);
    ACS_SERVERINFO query;
    ASSERT_TRUE(csREAD_ACSProtocol::csREAD_ACS_SERVERINFO(
        server.RequestsOf(proto::Op(ACSProtocol::ACS_SERVERINFO))[0].m_arrPayload, query));
    EXPECT_EQ(query.m_strID, u"acc-1");
    EXPECT_EQ(query.m_strGuestId, u"guest-77");
    EXPECT_EQ(query.m_iAccounttype, 2);
}

// Finish returns without calling GoOn here, so the Exchange and its socket live on with the
// component. The count can be read without waiting, since the reply itself came over that
// connection.
TEST_F(csPhonecheTest, NonEmptyMessageStopsTheStartWithTheConnectionOpen) {
    FakeServer server;
    RegisterAccessList(server.Port());
    server.Script(proto::Op(CHKProtocol::CHK_PHONEINFO2), {{proto::Op(CHKProtocol::CHK_PHONEINFO2_SUCC_U),
                                                            CheckReply(u"지원하지 않는 기기입니다.")}});
    csPhoneche* check = RunCheck();
    EXPECT_EQ(check->m_eResult, csPhoneche::Result::Stopped);
    // The text went out as UTF-16 and reaches the hook as UTF-8, so this covers the conversion as
    // well.
    EXPECT_EQ(popups, (std::vector<std::string>{"지원하지 않는 기기입니다."}));
    EXPECT_EQ(popupCanvas, canvas);
    EXPECT_TRUE(scenes.empty());
    EXPECT_EQ(server.OpenConnections(), 1);
}

// Whatever goes wrong, the check never holds the start.
TEST_F(csPhonecheTest, NoServerBrokenListOrRefusedReplyGoesOn) {
    struct Case {
        const char* name;
        std::function<void(FakeServer&)> setup;
    };
    const Case cases[] = {
        {"refused", [](FakeServer& s) { s.Refuse(); }},
        {"closed before answering",
         [](FakeServer& s) { s.SetBehaviour(FakeServer::Behaviour::DropOnRequest); }},
        {"silent", [](FakeServer& s) { s.SetBehaviour(FakeServer::Behaviour::Silent); }},
        {"message too long",
         [](FakeServer& s) {
             // The body holds all 513 units it announces, 4 + 1026 = 1030 bytes, so the refusal
             // comes from the length and not from missing data.
             std::vector<uint8_t> p = nettest::I32s({513});
             p.resize(4 + 513 * 2, 'a');
             s.Script(proto::Op(CHKProtocol::CHK_PHONEINFO2),
                      {{proto::Op(CHKProtocol::CHK_PHONEINFO2_SUCC_U), p}});
         }},
        {"malformed frame",
         [](FakeServer& s) {
             FakeServer::Batch b;
             // A header written by hand, length 2 and opcode 0; it goes out raw because Script
             // takes an opcode and payload and could not express a bad length.
             b.raw = nettest::I32s({2, 0});
             s.ScriptBatch(proto::Op(CHKProtocol::CHK_PHONEINFO2), b);
         }},
        // A byte now and then keeps any per-read limit happy: only a deadline for the whole
        // reply ends these. At 20 ms a byte they would take seconds, the deadline is 300 ms.
        {"reply trickled",
         [](FakeServer& s) {
             // The payload alone is 4 + 400 bytes, about 8 seconds at 20 ms a byte. The message is
             // not empty, so a check that waited for it all would stop with a popup instead of
             // going on.
             s.Script(proto::Op(CHKProtocol::CHK_PHONEINFO2), {{proto::Op(CHKProtocol::CHK_PHONEINFO2_SUCC_U),
                                                                CheckReply(std::u16string(200, u'x'))}});
             s.SetDelivery(FakeServer::Delivery::Trickle);
         }},
        {"huge frame header, then a trickle",
         [](FakeServer& s) {
             FakeServer::Batch b;
             b.raw = nettest::I32s(
                 {csFrameReader::kMaxFrameLength, proto::Op(CHKProtocol::CHK_PHONEINFO2_SUCC_U)});
             // With the 8 header bytes this makes 408, again about 8 seconds of trickle, behind a
             // header that announces kMaxFrameLength.
             b.raw.resize(b.raw.size() + 400, 1);
             s.ScriptBatch(proto::Op(CHKProtocol::CHK_PHONEINFO2), b);
             s.SetDelivery(FakeServer::Delivery::Trickle);
         }},
    };
    // Each check reads the limit when its exchange is created, so setting it once before the loop
    // covers all the cases.
    csPhoneche::m_iCheckTimeoutMs = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new server for each case keeps behaviour, scripts and connection counts apart. Its
        // port is new too, so the list is registered again.
        FakeServer server;
        server.SetTrickleInterval(std::chrono::milliseconds(20));
        RegisterAccessList(server.Port());
        c.setup(server);
        // Cleared so that the count of 1 below is this case's own. popups is left alone: it must
        // stay empty through all the cases.
        scenes.clear();
        // Generous: only a check that waits for ever (or for the whole trickle) fails this.
        csPhoneche* check = RunCheckToItsEnd(std::chrono::seconds(20));
        EXPECT_EQ(check->m_eResult, csPhoneche::Result::Continued);
        EXPECT_EQ(scenes.size(), 1u);
        EXPECT_TRUE(popups.empty());
        EXPECT_TRUE(server.WaitForOpenConnections(0));  // given up means disconnected
    }
    csPhoneche::m_iCheckTimeoutMs = 5000;

    for (const char* list : {"", "{broken", R"({"ACCESSSERVERS_NEW": []})"}) {
        eng::Resources::Reset();
        // After the Reset, an empty list is left unregistered, which exercises the missing
        // resource rather than a parse error.
        if (*list != '\0') eng::Resources::RegisterText("json/access", list);
        scenes.clear();
        // One frame is enough: Start calls GoOn itself, so the result is final when StartCheck
        // returns.
        EXPECT_EQ(StartCheck()->m_eResult, csPhoneche::Result::Continued) << list;  // no exchange at all
        EXPECT_EQ(scenes.size(), 1u);
    }
}

// The frames go on while the server takes its time; the answer is used once it came.
TEST_F(csPhonecheTest, FramesRunWhileTheServerIsSlow) {
    FakeServer server;
    RegisterAccessList(server.Port());
    server.Script(proto::Op(CHKProtocol::CHK_PHONEINFO2),
                  {{proto::Op(CHKProtocol::CHK_PHONEINFO2_SUCC_U), CheckReply(u"점검 중입니다")}});
    server.Hold();
    csPhoneche::m_iCheckTimeoutMs = 600000;  // the hold, not the deadline, decides here
    csPhoneche* check = StartCheck();
    // Without this wait the ticks below might run before the request was sent, and Checking would
    // prove nothing about a slow answer.
    ASSERT_TRUE(server.WaitForRequests(1));
    for (int i = 0; i < 10; ++i) eng::Loop::Tick(0.02f);
    // Ten frames came back although no answer had, which shows that Update polls and does not
    // block.
    EXPECT_EQ(check->m_eResult, csPhoneche::Result::Checking);
    EXPECT_TRUE(scenes.empty());
    server.Release();
    ASSERT_TRUE(RunFramesUntil([&] { return check->m_eResult != csPhoneche::Result::Checking; }));
    EXPECT_EQ(check->m_eResult, csPhoneche::Result::Stopped);
    EXPECT_EQ(popups, (std::vector<std::string>{"점검 중입니다"}));

    // A check still waiting ends with its object, at once.
    FakeServer silent;
    silent.SetBehaviour(FakeServer::Behaviour::Silent);
    RegisterAccessList(silent.Port());
    csPhoneche* waiting = StartCheck();
    ASSERT_TRUE(silent.WaitForRequests(1));
    // Destroying the component destroys its Exchange, which joins the thread. The limit is still
    // 600000 ms, so a join that sat out the deadline would hold the test for ten minutes.
    eng::DestroyImmediate(waiting->gameObject());
    EXPECT_TRUE(silent.WaitForOpenConnections(0));
    csPhoneche::m_iCheckTimeoutMs = 5000;
}

// The model and system texts travel with one-byte counts: longer texts are
// cut to 255 units so the count stays true.
TEST_F(csPhonecheTest, LongDeviceTextsAreCutTo255Units) {
    FakeServer server;
    RegisterAccessList(server.Port());
    server.Script(proto::Op(CHKProtocol::CHK_PHONEINFO2),
                  {{proto::Op(CHKProtocol::CHK_PHONEINFO2_SUCC_U), CheckReply(u"")}});
    // A one-letter model takes 1 + 2 bytes, which puts the system's count byte at index 3.
    devices.SystemInfo().SetDeviceModel("m");
    // Uncut, a count of 300 would not fit its byte and would wrap to 300 - 256 = 44, leaving the
    // reader out of step with the text.
    devices.SystemInfo().SetOperatingSystem(std::string(300, 's'));
    RunCheck();
    const auto sent = server.RequestsOf(proto::Op(CHKProtocol::CHK_PHONEINFO2));
    ASSERT_EQ(sent.size(), 1u);
    // 1 + 2 for the model and 1 + 510 for the cut system text, 514 bytes; 300 units would have
    // made it 604.
    ASSERT_EQ(sent[0].m_arrPayload.size(), 1u + 2 + 1 + 255 * 2);
    EXPECT_EQ(sent[0].m_arrPayload[3], 255);
}

}  // namespace
