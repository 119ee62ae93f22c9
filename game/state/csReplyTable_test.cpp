// The reply table: a registered kind is decoded and applied, a reply that does not decode changes
// nothing and is logged once, an opcode without an entry is accepted; a request's whole batch is
// applied and read for what the request waits for.
#include "game/state/csReplyTable.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/debug/Debug.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsItemuse.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/state/csUserManager.h"
#include "testkit/Frames.h"

namespace {

// Holds what both fixtures need: a fresh world with one user manager in it, and a log capture that
// writes into a vector owned by the fixture.
class csReplyTableTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        // The capture gets the address of log, so what is logged while the user manager is created
        // lands there too. The tests clear it before each check or start from a setup that logged
        // nothing.
        eng::Debug::SetCaptureForTests(&log);
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
    }
    void TearDown() override {
        // Detached while log still exists. The vector dies with the fixture, and a line logged
        // after that would be written through a dangling pointer.
        eng::Debug::SetCaptureForTests(nullptr);
        eng::World::Reset();
    }

    std::vector<std::string> log;
    // Not owned here: the component belongs to its game object in the world, so the pointer is of
    // no use once TearDown has reset the world.
    csUserManager* um = nullptr;
};

TEST_F(csReplyTableTest, DecodeApplyOrLog) {
    proto::Writer w;
    // The writer returns the number of bytes written, which becomes the end of the payload below.
    // The assertion stops the test before a zero or negative length could be used as a range.
    const int64_t n = csWRITE_ZGSProtocol::WRITE_ZGS_REFUND_ITEM_SUCC_U(w, {{{500, 1}}}, 4);
    ASSERT_GT(n, 0);
    const PacketEntry whole{proto::Op(ZGSProtocol::ZGS_REFUND_ITEM_SUCC_U),
                            std::vector<uint8_t>(w.Data(), w.Data() + n)};
    // Same opcode, last byte dropped: the table finds the entry and only the decoding can fail.
    const PacketEntry cut{whole.m_iOpcode, {whole.m_arrPayload.begin(), whole.m_arrPayload.end() - 1}};
    char opcode[16];
    // Spelled as the log line is expected to spell it, with eight uppercase hex digits. With the
    // prefix and the terminator that takes 11 of the 16 characters.
    std::snprintf(opcode, sizeof opcode, "0x%08X", static_cast<uint32_t>(whole.m_iOpcode));

    struct Case {
        const char* what;
        PacketEntry reply;
        bool result;
        int64_t gold;
        int32_t held;
        std::vector<std::string> logged;  // each text in one line of its own
    };
    // The reply carries totals, not differences: 1000 gold becomes 4 and 3 held items become 1,
    // where adding would give 1004 and 4. The other two cases must leave 1000 and 3 as they were,
    // and only the undecodable one returns false.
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
        // The state is set again for each case, because the first one leaves 4 gold and 1 item
        // behind and the next would then compare against those.
        um->m_lGold = 1000;
        um->m_hashMyitems[500] = {500, 3};
        log.clear();
        EXPECT_EQ(um->Replies().Apply(c.reply), c.result);
        EXPECT_EQ(um->m_lGold, c.gold);
        EXPECT_EQ(um->m_hashMyitems.at(500).m_iCount, c.held);
        // An assertion, since the loop below indexes both vectors with the same i. It also proves
        // that nothing beyond the listed lines was logged.
        ASSERT_EQ(log.size(), c.logged.size());
        for (size_t i = 0; i < log.size(); ++i)
            EXPECT_NE(log[i].find(c.logged[i]), std::string::npos) << log[i];
    }
}

using P = ZGSProtocol;
using G = csReplyGroup;

// A table of its own whose steps say what they saw: the sweep's kinds in answer to a sweep, the
// same rewards elsewhere, a completion read against the mission it named.
class csReplyAnswerTest : public csReplyTableTest {
protected:
    void SetUp() override {
        // The base setup runs first: the table is built on *um, which is null until then.
        csReplyTableTest::SetUp();
        using namespace csREAD_ZGSProtocol;
        table = std::make_unique<csReplyTable>(*um);
        table->Register(P::ZGS_SWEEP_MISSION_SUCC_U, G::Mission, csREAD_ZGS_SWEEP_MISSION_SUCC_U,
                        [this](csUserManager&, const ZGS_SWEEP_MISSION_SUCC_U& r) {
                            steps.push_back("tickets " + std::to_string(r.m_arrTicket[0].m_iCount));
                        });
        // A refusal is registered without a step, so it adds nothing to steps. Its code is seen
        // through the answer's Result or through RefusalCode.
        table->RegisterRefusal(P::ZGS_SWEEP_MISSION_FAIL_U, G::Mission, csREAD_ZGS_SWEEP_MISSION_FAIL_U);
        table->RegisterRefusal(P::ZGS_DECOY_START_FAIL_U, G::Battle, csREAD_ZGS_DECOY_START_FAIL_U);
        table->Register(
            P::ZGS_COMPLETE_MISSION_U, G::Mission, csREAD_ZGS_COMPLETE_MISSION_U,
            [this](csUserManager&, const ZGS_COMPLETE_MISSION_U&) { steps.push_back("rewards"); });
        // Entries made in here count only while a sweep is being answered, and there they win over
        // the general ones. The same completion record therefore writes "swept" in a sweep and
        // "rewards" elsewhere. The run marker has an entry in this block alone.
        table->Answering(P::ZGS_SWEEP_MISSION, [this](csReplyTable& s) {
            // A marker has no reader because its payload is empty, so its step receives only the
            // user manager.
            s.RegisterMarker(P::ZGS_MISSION_START_SUCC_U, G::Mission,
                             [this](csUserManager&) { steps.push_back("run"); });
            s.Register(P::ZGS_COMPLETE_MISSION_U, G::Mission, csREAD_ZGS_COMPLETE_MISSION_U,
                       [this](csUserManager&, const ZGS_COMPLETE_MISSION_U&) { steps.push_back("swept"); });
        });
        // Takes two readers, one for the reply and one for the payload of the request that caused
        // it. The step runs only when both decode, which is why it can use asked without checking
        // it.
        table->RegisterAsked(
            P::ZGS_COMPLETE_WAVE_SUCC_U, G::Mission, csREAD_ZGS_COMPLETE_WAVE_SUCC_U,
            csREAD_ZGS_COMPLETE_WAVE,
            [this](csUserManager&, const ZGS_COMPLETE_WAVE_SUCC_U&, const ZGS_COMPLETE_WAVE& asked) {
                steps.push_back("mission " + std::to_string(asked.m_iMissionindex) + " stars " +
                                std::to_string(asked.m_iStargrade));
            });
    }
    // The step registered for this kind reports only the count of the first ticket, so each test
    // tells its replies apart by that number.
    static PacketEntry Tickets(int32_t count) {
        ZGS_SWEEP_MISSION_SUCC_U rec;
        rec.m_arrTicket[0] = {14, count};
        return testkit::Reply(P::ZGS_SWEEP_MISSION_SUCC_U, rec);
    }
    // Returns the payload alone, because a batch carries the opcode of its request in a field of
    // its own.
    static std::vector<uint8_t> Asked(int32_t mission, int32_t stars) {
        ZGS_COMPLETE_WAVE rec;
        rec.m_iMissionindex = mission;
        rec.m_iStargrade = stars;
        return testkit::Reply(P::ZGS_COMPLETE_WAVE, rec).m_arrPayload;
    }

    std::unique_ptr<csReplyTable> table;
    // One text per step that ran, in running order. The lambdas reach it through this, so
    // comparing the vector checks both which steps ran and their sequence.
    std::vector<std::string> steps;
};

TEST_F(csReplyAnswerTest, ABatchIsAppliedWholeAndReadForItsRequest) {
    const PacketEntry run{proto::Op(P::ZGS_MISSION_START_SUCC_U), {}};
    const PacketEntry rewards = testkit::Reply(P::ZGS_COMPLETE_MISSION_U, ZGS_COMPLETE_MISSION_U{});
    const PacketEntry refused = testkit::Reply(P::ZGS_SWEEP_MISSION_FAIL_U, ZGS_SWEEP_MISSION_FAIL_U{3});
    // Only the last byte is missing, so the frame still bears the opcode of the awaited reply but
    // cannot be decoded.
    PacketEntry cut = Tickets(2);
    cut.m_arrPayload.pop_back();
    const PacketEntry wave = testkit::Reply(P::ZGS_COMPLETE_WAVE_SUCC_U, ZGS_COMPLETE_WAVE_SUCC_U{});
    struct Case {
        const char* what;
        P request;
        // A pointer to a typeid result stays valid, as type_info objects live until the program
        // ends.
        const std::type_info* want;
        // The request's payload. It matters only to kinds registered with RegisterAsked, so the
        // sweep cases leave it empty.
        std::vector<uint8_t> asked;
        std::vector<PacketEntry> frames;
        // False when the batch ended early. That separates GivenUp from Unreadable: a lone run
        // frame with false is given up, while an empty batch with true is unreadable.
        bool complete;
        csReplyEnd end;
        // The refusal's code, and 0 for every other end in the table below.
        int32_t result;
        std::vector<std::string> steps;
        // Counts the frames that were accepted, not the steps that ran. A marker and a refusal
        // count as one each, so run, rewards and Tickets(4) give 3, and a lone refusal gives 1
        // with no step. A frame that fails to decode or has no entry gives 0.
        size_t records;
        const char* logged;  // empty: nothing
    };
    // The awaited type decides the end, not the order of frames: a refusal with code 3 followed by
    // Tickets(5) is a Success with result 0, yet both records are kept. A request payload of {1,
    // 2} is too short to read, so the wave reply is left unapplied although it decodes by itself.
    const Case cases[] = {
        {"every frame applied in order, the waited-for record read",
         P::ZGS_SWEEP_MISSION,
         &typeid(ZGS_SWEEP_MISSION_SUCC_U),
         {},
         {run, rewards, Tickets(4)},
         true,
         csReplyEnd::Success,
         0,
         {"run", "swept", "tickets 4"},
         3,
         ""},
        {"a kind takes its own step outside the request it was registered for",
         P::ZGS_COMPLETE_WAVE,
         &typeid(ZGS_SWEEP_MISSION_SUCC_U),
         Asked(11, 3),
         {rewards, Tickets(1)},
         true,
         csReplyEnd::Success,
         0,
         {"rewards", "tickets 1"},
         2,
         ""},
        {"a refusal keeps its code",
         P::ZGS_SWEEP_MISSION,
         &typeid(ZGS_SWEEP_MISSION_SUCC_U),
         {},
         {refused},
         true,
         csReplyEnd::Refused,
         3,
         {},
         1,
         ""},
        {"a refusal's code by its other name",
         P::ZGS_DECOY_START,
         &typeid(ZGS_DECOY_START_SUCC_U),
         {},
         {testkit::Reply(P::ZGS_DECOY_START_FAIL_U, ZGS_DECOY_START_FAIL_U{2})},
         true,
         csReplyEnd::Refused,
         2,
         {},
         1,
         ""},
        {"a success beside a refusal is a success, both kept",
         P::ZGS_SWEEP_MISSION,
         &typeid(ZGS_SWEEP_MISSION_SUCC_U),
         {},
         {refused, Tickets(5)},
         true,
         csReplyEnd::Success,
         0,
         {"tickets 5"},
         2,
         ""},
        {"the waited-for reply cut short changes nothing and cannot be read",
         P::ZGS_SWEEP_MISSION,
         &typeid(ZGS_SWEEP_MISSION_SUCC_U),
         {},
         {cut},
         true,
         csReplyEnd::Unreadable,
         0,
         {},
         0,
         "does not decode"},
        {"a reply of a kind without an entry cannot be read",
         P::ZGS_SWEEP_MISSION,
         &typeid(ZGS_SWEEP_MISSION_SUCC_U),
         {},
         {PacketEntry{0x2000ffff, {1, 2, 3}}},
         true,
         csReplyEnd::Unreadable,
         0,
         {},
         0,
         "is no answer"},
        {"a batch without replies holds no answer",
         P::ZGS_SWEEP_MISSION,
         &typeid(ZGS_SWEEP_MISSION_SUCC_U),
         {},
         {},
         true,
         csReplyEnd::Unreadable,
         0,
         {},
         0,
         "hold no answer"},
        {"a batch cut off before its answer is given up",
         P::ZGS_SWEEP_MISSION,
         &typeid(ZGS_SWEEP_MISSION_SUCC_U),
         {},
         {run},
         false,
         csReplyEnd::GivenUp,
         0,
         {"run"},
         1,
         ""},
        {"a completion is read against the mission and stars it asked for",
         P::ZGS_COMPLETE_WAVE,
         &typeid(ZGS_COMPLETE_WAVE_SUCC_U),
         Asked(11, 3),
         {wave},
         true,
         csReplyEnd::Success,
         0,
         {"mission 11 stars 3"},
         1,
         ""},
        {"a completion whose request does not read is not applied",
         P::ZGS_COMPLETE_WAVE,
         &typeid(ZGS_COMPLETE_WAVE_SUCC_U),
         {1, 2},
         {wave},
         true,
         csReplyEnd::Unreadable,
         0,
         {},
         0,
         "not known"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one table and one fixture, so whatever the previous case wrote has to go
        // first.
        steps.clear();
        log.clear();
        const csReplyBatch batch{proto::Op(c.request), c.asked, c.frames, c.complete};
        const csReplyAnswer answer = table->ApplyAnswer(batch, *c.want);
        EXPECT_EQ(answer.End(), c.end);
        EXPECT_EQ(answer.Result(), c.result);
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(answer.Records().size(), c.records);
        // The message is built only when the expectation fails, that is when log has a line, so
        // front() is not called on an empty vector.
        if (*c.logged == '\0') {
            EXPECT_TRUE(log.empty()) << log.front();
        } else {
            // Exactly one line is allowed. A failed assertion leaves the whole test, so the cases
            // after it do not run.
            ASSERT_EQ(log.size(), 1u);
            EXPECT_NE(log[0].find(c.logged), std::string::npos) << log[0];
        }
    }
}

// Mixes a marker, a refusal and two successes of the awaited type, to show that value() gives the
// first success (7), all() gives both in arrival order (7, 8), and the refusal can still be
// fetched by its type.
TEST_F(csReplyAnswerTest, RecordsAreReadBackByKindInOrder) {
    const csReplyBatch batch{
        proto::Op(P::ZGS_SWEEP_MISSION),
        {},
        {PacketEntry{proto::Op(P::ZGS_MISSION_START_SUCC_U), {}},
         testkit::Reply(P::ZGS_SWEEP_MISSION_FAIL_U, ZGS_SWEEP_MISSION_FAIL_U{1}), Tickets(7), Tickets(8)},
        true};
    const csOutcome<ZGS_SWEEP_MISSION_SUCC_U> outcome(
        table->ApplyAnswer(batch, typeid(ZGS_SWEEP_MISSION_SUCC_U)));
    // Checked before value() is called, since only a successful outcome has a value to read.
    ASSERT_TRUE(outcome.ok());
    EXPECT_EQ(outcome.value().m_arrTicket[0].m_iCount, 7);
    const std::vector<const ZGS_SWEEP_MISSION_SUCC_U*> all = outcome.all<ZGS_SWEEP_MISSION_SUCC_U>();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1]->m_arrTicket[0].m_iCount, 8);
    // first() returns null when the batch held no record of that type, so the pointer is tested
    // before it is followed.
    ASSERT_NE(outcome.first<ZGS_SWEEP_MISSION_FAIL_U>(), nullptr);
    EXPECT_EQ(outcome.first<ZGS_SWEEP_MISSION_FAIL_U>()->m_iResult, 1);
    const auto& records = outcome.answer().Records();
    ASSERT_EQ(records.size(), 4u);
    EXPECT_TRUE(records[0].Is(P::ZGS_MISSION_START_SUCC_U));
    EXPECT_EQ(records[0].As<ZGS_SWEEP_MISSION_SUCC_U>(), nullptr);  // a marker holds no record
    // The type is known to the table, but no such frame was in this batch.
    EXPECT_EQ(outcome.first<ZGS_COMPLETE_MISSION_U>(), nullptr);
}

// The groups' entry points know no request: a kind read against its request is not applied there.
TEST_F(csReplyAnswerTest, AKindReadAgainstItsRequestNeedsIt) {
    // Apply receives only the reply, so there is no request payload to read. The result is the
    // same refusal to apply and the same log text as for a batch whose request does not decode.
    EXPECT_FALSE(table->Apply(testkit::Reply(P::ZGS_COMPLETE_WAVE_SUCC_U, ZGS_COMPLETE_WAVE_SUCC_U{})));
    EXPECT_TRUE(steps.empty());
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find("not known"), std::string::npos) << log[0];
}

// An empty optional means there is no code to read, which keeps it distinct from a code of 0. It
// is the result both for a success and for a failure reply that does not decode.
TEST_F(csReplyAnswerTest, RefusalCodeReadsOnlyFailureReplies) {
    EXPECT_EQ(table->RefusalCode(testkit::Reply(P::ZGS_SWEEP_MISSION_FAIL_U, ZGS_SWEEP_MISSION_FAIL_U{2})),
              2);
    EXPECT_EQ(table->RefusalCode(Tickets(3)), std::nullopt);
    EXPECT_TRUE(steps.empty()) << "a success is not applied by asking for its code";
    // A single byte is too short for the record, so it must not come back as code 1.
    EXPECT_EQ(table->RefusalCode(PacketEntry{proto::Op(P::ZGS_SWEEP_MISSION_FAIL_U), {1}}), std::nullopt);
}

}  // namespace
