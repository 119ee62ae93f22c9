#include "tools/devserver/DevUnanswered.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "game/protocol/Opcodes.h"
#include "game/protocol/chsProtocol.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsGachya.h"
#include "game/protocol/zgsMail.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsPvp3on3.h"
#include "tools/devserver/DevServerTest.h"

namespace devserver {
namespace {

// Every game-server request: its failure reply is the request's _FAIL_U member carrying the
// unanswered code, or nothing where the request has no failure reply.
TEST(DevUnansweredTest, EveryRequestKindHasItsFailureReply) {
    std::map<std::string, int32_t> byName;
    for (int32_t i = 0; i < proto::kZGSCount; ++i)
        byName[std::string(proto::OpcodeName(0x20000000 + i))] = 0x20000000 + i;
    int kinds = 0;
    for (const auto& [name, op] : byName) {
        if (name.ends_with("_U") || name == "ZGSProtocol_END") continue;
        ++kinds;
        const auto fail = byName.find(name + "_FAIL_U");
        const std::vector<PacketEntry> reply = FailureReply(op);
        if (fail == byName.end()) {
            EXPECT_TRUE(reply.empty()) << name;
            continue;
        }
        ASSERT_EQ(reply.size(), 1u) << name;
        EXPECT_EQ(reply[0].m_iOpcode, fail->second) << name;
        EXPECT_EQ(proto::ReadI32(reply[0].m_arrPayload, 0), kUnansweredResult) << name;
    }
    EXPECT_EQ(kinds, 169);
    // A chat request with a failure reply of the result alone gets it too.
    const auto chat = FailureReply(proto::Op(CHSProtocol::CHS_DELETE_CHAT));
    ASSERT_EQ(chat.size(), 1u);
    EXPECT_EQ(chat[0].m_iOpcode, proto::Op(CHSProtocol::CHS_DELETE_CHAT_FAIL_U));
}

// The running server: a request it has no answer for gets its failure reply (or the batch end
// alone), which the client's decoder reads as a failure, and its name goes to the log once.
TEST_F(DevServerTest, UnansweredRequestsGetTheirFailureReplyAndAreLoggedOnce) {
    Start();
    const struct {
        ZGSProtocol request;
        int32_t reply;  // the batch's one frame; 0: none, the batch ends at once
    } cases[] = {
        {ZGSProtocol::ZGS_GACHYA, proto::Op(ZGSProtocol::ZGS_GACHYA_FAIL_U)},
        {ZGSProtocol::ZGS_PVP3ON3_NEW_START, proto::Op(ZGSProtocol::ZGS_PVP3ON3_NEW_START_FAIL_U)},
        {ZGSProtocol::ZGS_GET_DESCOYLIST, proto::Op(ZGSProtocol::ZGS_GET_DESCOYLIST_SUCC_U)},  // answered
        {ZGSProtocol::ZGS_GACHYA_NEW_MANAGER, 0},
        {ZGSProtocol::ZGS_VERSION, 0},
        {ZGSProtocol::ZGS_GACHYA, proto::Op(ZGSProtocol::ZGS_GACHYA_FAIL_U)},  // again: not logged again
    };
    for (const auto& c : cases) {
        const std::vector<PacketEntry> got = Ask(c.request, std::vector<uint8_t>(8, 0));
        SCOPED_TRACE(proto::OpcodeName(proto::Op(c.request)));
        if (c.reply == 0) {
            EXPECT_TRUE(got.empty());
            continue;
        }
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].m_iOpcode, c.reply);
    }
    // Through the client's own decoders: a failure, with the code no screen gives a meaning.
    EXPECT_EQ(Decoded<ZGS_ENTER_INVASION_FAIL_U>(FailureReply(proto::Op(ZGSProtocol::ZGS_ENTER_INVASION))[0])
                  .m_iResult,
              kUnansweredResult);
    EXPECT_EQ(Decoded<ZGS_LOGIN_FAIL_U>(FailureReply(proto::Op(ZGSProtocol::ZGS_LOGIN))[0]).m_iResult,
              kUnansweredResult);
    EXPECT_EQ(Logged(),
              "unanswered request ZGS_GACHYA\n"
              "unanswered request ZGS_PVP3ON3_NEW_START\n"
              "unanswered request ZGS_GACHYA_NEW_MANAGER\n"
              "unanswered request ZGS_VERSION\n");
}

// An answered request whose payload does not decode gets its failure reply, not an answer made up
// from zeros.
TEST_F(DevServerTest, ARequestThatDoesNotDecodeGetsItsFailureReply) {
    Start();
    const std::vector<PacketEntry> got = Ask(ZGSProtocol::ZGS_GET_MYMAIL_CONTENT, {1, 2});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].m_iOpcode, proto::Op(ZGSProtocol::ZGS_GET_MYMAIL_CONTENT_FAIL_U));
    EXPECT_EQ(Decoded<ZGS_GET_MYMAIL_CONTENT_FAIL_U>(got[0]).m_iResult, kUnansweredResult);
    EXPECT_EQ(Logged(), "");
}

}  // namespace
}  // namespace devserver
