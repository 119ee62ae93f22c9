// The reply table: a registered kind is decoded and applied, a reply that does not decode changes
// nothing and is logged once, an opcode without an entry is accepted.
#include "game/state/csReplyTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/debug/Debug.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsItemuse.h"
#include "game/state/csUserManager.h"

namespace {

class csReplyTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        eng::Debug::SetCaptureForTests(&log);
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
    }
    void TearDown() override {
        eng::Debug::SetCaptureForTests(nullptr);
        eng::World::Reset();
    }

    std::vector<std::string> log;
    csUserManager* um = nullptr;
};

TEST_F(csReplyTableTest, DecodeApplyOrLog) {
    proto::Writer w;
    const int64_t n = csWRITE_ZGSProtocol::WRITE_ZGS_REFUND_ITEM_SUCC_U(w, {{{500, 1}}}, 4);
    ASSERT_GT(n, 0);
    const PacketEntry whole{proto::Op(ZGSProtocol::ZGS_REFUND_ITEM_SUCC_U),
                            std::vector<uint8_t>(w.Data(), w.Data() + n)};
    const PacketEntry cut{whole.m_iOpcode, {whole.m_arrPayload.begin(), whole.m_arrPayload.end() - 1}};
    char opcode[16];
    std::snprintf(opcode, sizeof opcode, "0x%08X", static_cast<uint32_t>(whole.m_iOpcode));

    struct Case {
        const char* what;
        PacketEntry reply;
        bool result;
        int64_t gold;
        int32_t held;
        std::vector<std::string> logged;  // each text in one line of its own
    };
    const Case cases[] = {
        {"a registered kind is applied", whole, true, 4, 1, {}},
        {"a reply that does not decode changes nothing",
         cut,
         false,
         1000,
         3,
         {std::string(opcode) + " of " + std::to_string(cut.m_arrPayload.size()) + " bytes does not decode"}},
        {"an opcode without an entry is accepted", PacketEntry{0x2000ffff, {1, 2, 3}}, true, 1000, 3, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        um->m_lGold = 1000;
        um->m_hashMyitems[500] = {500, 3};
        log.clear();
        EXPECT_EQ(um->Replies().Apply(c.reply), c.result);
        EXPECT_EQ(um->m_lGold, c.gold);
        EXPECT_EQ(um->m_hashMyitems.at(500).m_iCount, c.held);
        ASSERT_EQ(log.size(), c.logged.size());
        for (size_t i = 0; i < log.size(); ++i)
            EXPECT_NE(log[i].find(c.logged[i]), std::string::npos) << log[i];
    }
}

}  // namespace
