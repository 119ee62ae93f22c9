// The shapes every collection message shares: counted lists at their maxima, the failure reply,
// the prefix-only requests and the empty stream markers.
#include "game/protocol/zgsShapes.h"

#include <gtest/gtest.h>

#include "game/protocol/zgsEssence.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
#include "testkit/ZgsCollectionBytes.h"

namespace {

using colltest::Bytes;
using colltest::ListCase;
using colltest::Of;
using namespace csREAD_ZGSProtocol;

// Offsets before each list and the fixed fields after it, from the message layouts.
const std::vector<ListCase>& ShapeLists() {
    // Each row gives a name, the decoder, the bytes before the list's count, the size of one
    // element, the largest count and the bytes after the list. For OPERATOR_RANKUP_SUCC_U at its
    // maximum this makes 56 + 4 + 10 x 8 + 16 = 156 bytes. A record with two lists has a row for
    // each, with the other list empty: its four-byte count then belongs to the bytes before or
    // after, as with the 4 + 16 and the 4 of REFUND_OPERATOR_SUCC_U. A changed record layout needs
    // its row changed too.
    static const std::vector<ListCase> cases = {
        {"GET_MYOPERATORS_SUCC_U", Of(csREAD_ZGS_GET_MYOPERATORS_SUCC_U), 0, 44, 200, 0},
        {"OPERATOR_RANKUP_SUCC_U", Of(csREAD_ZGS_OPERATOR_RANKUP_SUCC_U), 56, 8, 10, 16},
        {"USE_OPERATOR_ITEM", Of(csREAD_ZGS_USE_OPERATOR_ITEM), 12, 8, 100, 0},
        {"USE_OPERATOR_ITEM_SUCC_U", Of(csREAD_ZGS_USE_OPERATOR_ITEM_SUCC_U), 44, 8, 100, 16},
        {"OPERATOR_AWAKEN_SUCC_U", Of(csREAD_ZGS_OPERATOR_AWAKEN_SUCC_U), 8, 8, 10, 16},
        {"OPERATOR_LEVELUP_SUCC_U", Of(csREAD_ZGS_OPERATOR_LEVELUP_SUCC_U), 8, 8, 10, 16 + 44},
        {"REFUND_OPERATOR_SUCC_U first", Of(csREAD_ZGS_REFUND_OPERATOR_SUCC_U), 0, 8, 10, 4 + 16},
        {"REFUND_OPERATOR_SUCC_U second", Of(csREAD_ZGS_REFUND_OPERATOR_SUCC_U), 4, 8, 10, 16},
        {"RESEARCH_LEVELUP_TARGET_SUCC_U", Of(csREAD_ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U), 14, 8, 10, 20},
        {"CHANGE_ESSENCECHIP", Of(csREAD_ZGS_CHANGE_ESSENCECHIP), 12, 8, 6, 0},
        {"CHANGE_ESSENCECHIP_SUCC_U", Of(csREAD_ZGS_CHANGE_ESSENCECHIP_SUCC_U), 0, 8, 30, 8 + 16},
        {"CHANGE_ESSENCECHIP_PUBLIC", Of(csREAD_ZGS_CHANGE_ESSENCECHIP_PUBLIC), 8, 8, 6, 0},
        {"CHANGE_ESSENCECHIP_PUBLIC_SUCC_U", Of(csREAD_ZGS_CHANGE_ESSENCECHIP_PUBLIC_SUCC_U), 0, 8, 30, 8},
        {"GET_MYOPERATOREQUIP_U", Of(csREAD_ZGS_GET_MYOPERATOREQUIP_U), 0, 32, 200, 0},
        {"LEVELUP_OPERATOREQUIP materials", Of(csREAD_ZGS_LEVELUP_OPERATOREQUIP), 12, 4, 4000, 4},
        {"LEVELUP_OPERATOREQUIP chips", Of(csREAD_ZGS_LEVELUP_OPERATOREQUIP), 16, 8, 10, 0},
        {"LEVELUP_OPERATOREQUIP_SUCC_U materials", Of(csREAD_ZGS_LEVELUP_OPERATOREQUIP_SUCC_U), 32, 4, 4000,
         4},
        {"LEVELUP_OPERATOREQUIP_SUCC_U chips", Of(csREAD_ZGS_LEVELUP_OPERATOREQUIP_SUCC_U), 36, 8, 10, 0},
        {"DROP_OPERATOREQUIPS", Of(csREAD_ZGS_DROP_OPERATOREQUIPS), 8, 4, 1000, 0},
        {"DROP_OPERATOREQUIPS_SUCC_U items", Of(csREAD_ZGS_DROP_OPERATOREQUIPS_SUCC_U), 12, 8, 10, 4},
        {"DROP_OPERATOREQUIPS_SUCC_U pieces", Of(csREAD_ZGS_DROP_OPERATOREQUIPS_SUCC_U), 16, 4, 1000, 0},
        {"ENTER_HEALINGROOM_SUCC_U", Of(csREAD_ZGS_ENTER_HEALINGROOM_SUCC_U), 0, 20, 100, 8},
        {"HEALING_SET_OPERATORS", Of(csREAD_ZGS_HEALING_SET_OPERATORS), 8, 4, 100, 0},
        {"HEALING_SET_OPERATORS_SUCC_U", Of(csREAD_ZGS_HEALING_SET_OPERATORS_SUCC_U), 0, 20, 100, 16},
        {"GET_MYRELATIONSHIPS_SUCC_U", Of(csREAD_ZGS_GET_MYRELATIONSHIPS_SUCC_U), 0, 4, 1000, 4},
        {"RELATIONSHIP_COMPLETE_SUCC_U", Of(csREAD_ZGS_RELATIONSHIP_COMPLETE_SUCC_U), 0, 8, 100, 8},
        {"GET_LOBBYOPERATOREDIT_U", Of(csREAD_ZGS_GET_LOBBYOPERATOREDIT_U), 0, 168, 10, 4},
    };
    // The table is static, so the returned reference stays valid and the rows are built once, on
    // the first call.
    return cases;
}

// At the maximum the list decodes and the record encodes back to the very bytes; one more, a
// negative count or a payload one byte short is refused.
TEST(ZgsCollectionLists, MaximumDecodesAndOneMoreIsRefused) {
    for (const ListCase& c : ShapeLists()) {
        // The trace adds the message name to a failure, which otherwise would not tell which row
        // broke.
        SCOPED_TRACE(c.name);
        // The count and the number of elements are given separately, so that the cases below can
        // make them disagree.
        const auto atMax = c.Payload(c.max, static_cast<size_t>(c.max));
        std::vector<uint8_t> again;
        // A failed assertion leaves the whole test, so the rows after it are not checked in that
        // run.
        ASSERT_TRUE(c.codec(atMax, &again));
        EXPECT_EQ(again, atMax);

        // An empty list is a valid message: only its count goes out, between the fixed fields.
        const auto empty = c.Payload(0, 0);
        ASSERT_TRUE(c.codec(empty, &again));
        EXPECT_EQ(again, empty);  // the next field starts 4 bytes after the count

        // Enough bytes for the extra element: only the count is at fault.
        EXPECT_FALSE(c.codec(c.Payload(c.max + 1, static_cast<size_t>(c.max) + 1), nullptr));
        // One element is present, so the refusal cannot come from missing element bytes.
        EXPECT_FALSE(c.codec(c.Payload(-1, 1), nullptr));
        // The lowest int32_t is the extreme negative count; read as unsigned it would be
        // 2147483648 elements.
        EXPECT_FALSE(c.codec(c.Payload(INT32_MIN, 0), nullptr));
        // Where fixed fields follow the list the cut falls in the last of them, otherwise in the
        // last element.
        const auto shortByOne = std::vector<uint8_t>(atMax.begin(), atMax.end() - 1);
        EXPECT_FALSE(c.codec(shortByOne, nullptr));
    }
}

TEST(ZgsCollectionLists, ShortPayloadsOfSmallListsAreRefusedAtEveryCut) {
    for (const ListCase& c : ShapeLists()) {
        SCOPED_TRACE(c.name);
        // Two elements keep the payloads small enough to try many lengths; the largest,
        // GET_LOBBYOPERATOREDIT_U, has 4 + 2 x 168 + 4 = 344 bytes.
        EXPECT_TRUE(colltest::RefusesEveryCut(c.codec, c.Payload(2, 2)));
    }
}

// A refused count leaves the record unusable and reads nothing behind it.
TEST(ZgsCollectionLists, RefusedCountKeepsTheCountAndLeavesTheListAndLaterFieldsUnset) {
    ZGS_REFUND_OPERATOR_SUCC_U rec;
    Bytes b;
    // The first count is 11 where 10 is the maximum. All 88 element bytes, the second count of 0
    // and the closing fields are there, so nothing but the count can cause the refusal.
    b.I32(11).Zeros(11 * 8).I32(0).I64(500).I32(7).I32(9);
    EXPECT_FALSE(csREAD_ZGS_REFUND_OPERATOR_SUCC_U(b, rec));
    // The count is stored before it is checked against the maximum, so after a failed decode it
    // does not match the list's size and must not be used to index it.
    EXPECT_EQ(rec.m_iListcount, 11);
    EXPECT_TRUE(rec.m_arrListitems.empty());
    // The payload holds 500 for the gold and 9 as its last value; zeros here show that decoding
    // stopped at the first count.
    EXPECT_EQ(rec.m_lMygold, 0);
    EXPECT_EQ(rec.m_iOperator, 0);
}

TEST(ZgsCollectionLists, EncodersCapCountsAtTheDecodersMaximum) {
    proto::Writer w;
    // Seven chips are one more than the decoder accepts for this message.
    std::vector<ZGS_MYITEM> chips(7, ZGS_MYITEM{103001, 1});
    const int64_t n = csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_ESSENCECHIP_PUBLIC(w, 1, 2, 7, chips);
    // The prefix takes 8 bytes, the count 4 and the six chips that are kept 48, which makes 60.
    EXPECT_EQ(n, 8 + 4 + 6 * 8);
    // The count on the wire must be the capped 6 and not the 7 passed in, or the decoder would
    // refuse the message.
    EXPECT_EQ(proto::ReadI32(w.Written(), 8), 6);
    ZGS_CHANGE_ESSENCECHIP_PUBLIC rec;
    // Decoding what was just encoded shows that the two limits agree.
    ASSERT_TRUE(csREAD_ZGS_CHANGE_ESSENCECHIP_PUBLIC(w.Written(), rec));
    EXPECT_EQ(rec.m_arrEssencechips.size(), 6u);

    // A negative count goes out as an empty list.
    EXPECT_EQ(csWRITE_ZGSProtocol::WRITE_ZGS_DROP_OPERATOREQUIPS(w, 1, 2, -3, {5, 6}), 12);
    // The count lies right behind the 8-byte prefix. The two values passed with -3 are dropped,
    // which leaves 12 bytes.
    EXPECT_EQ(proto::ReadI32(w.Written(), 8), 0);
}

// Every failure reply is the same 4-byte result code and always decodes.
TEST(ZgsShapes, FailureRepliesCarryTheResultCode) {
    // The reply types share no base class, so each is wrapped in a lambda that decodes its own
    // record and copies the result out. That gives one signature for the loop below; a new failure
    // reply needs only another entry.
    const std::vector<std::pair<const char*, std::function<bool(proto::Payload, int32_t*)>>> replies = {
#define WEX_FAIL(NAME)                                        \
    {                                                         \
#NAME, [](proto::Payload p, int32_t* out) {                 \
         NAME rec;                                               \
         const bool ok = csREAD_##NAME(p, rec);                  \
         *out = rec.m_iResult;                                   \
         return ok;                                              \
     } \
    }
        WEX_FAIL(ZGS_GET_MYOPERATORS_FAIL_U),          WEX_FAIL(ZGS_OPERATOR_RANKUP_FAIL_U),
        WEX_FAIL(ZGS_USE_OPERATOR_ITEM_FAIL_U),        WEX_FAIL(ZGS_SET_SENIOR_OPERATOR_FAIL_U),
        WEX_FAIL(ZGS_OPERATOR_AWAKEN_FAIL_U),          WEX_FAIL(ZGS_OPERATOR_LEVELUP_FAIL_U),
        WEX_FAIL(ZGS_REFUND_OPERATOR_FAIL_U),          WEX_FAIL(ZGS_BUY_OPERATOR_FAIL_U),
        WEX_FAIL(ZGS_RESEARCH_LEVELUP_FAIL_U),         WEX_FAIL(ZGS_RESEARCH_LEVELUP_TARGET_FAIL_U),
        WEX_FAIL(ZGS_GET_ESSENCE_OPERATORS_FAIL_U),    WEX_FAIL(ZGS_CHANGE_ESSENCECHIP_FAIL_U),
        WEX_FAIL(ZGS_EXCHANGE_PUBLICESSENCE_FAIL_U),   WEX_FAIL(ZGS_CHANGE_ESSENCECHIP_PUBLIC_FAIL_U),
        WEX_FAIL(ZGS_GET_MYOPERATOREQUIP_FAIL_U),      WEX_FAIL(ZGS_EQUIP_OPERATOREQUIP_FAIL_U),
        WEX_FAIL(ZGS_LEVELUP_OPERATOREQUIP_FAIL_U),    WEX_FAIL(ZGS_LOCK_OPERATOREQUIP_FAIL_U),
        WEX_FAIL(ZGS_DROP_OPERATOREQUIPS_FAIL_U),      WEX_FAIL(ZGS_ENTER_HEALINGROOM_FAIL_U),
        WEX_FAIL(ZGS_HEALING_SET_OPERATOR_FAIL_U),     WEX_FAIL(ZGS_HEALING_SET_OPERATORS_FAIL_U),
        WEX_FAIL(ZGS_HEALING_OUT_OPERATOR_FAIL_U),     WEX_FAIL(ZGS_HEALING_UNLOCKINDEX_FAIL_U),
        WEX_FAIL(ZGS_GET_MYRELATIONSHIPS_FAIL_U),      WEX_FAIL(ZGS_RELATIONSHIP_COMPLETE_FAIL_U),
        WEX_FAIL(ZGS_CHANGE_LOBBYOPERATOREDIT_FAIL_U), WEX_FAIL(ZGS_DELETE_LOBBYOPERATOREDIT_FAIL_U),
        WEX_FAIL(ZGS_SELECT_LOBBYOPERATOREDIT_FAIL_U),
#undef WEX_FAIL
    };
    Bytes code;
    // The negative code also checks that the sign survives decoding.
    code.I32(-70000).Raw({0xEE});  // a byte past the layout is ignored
    for (const auto& [name, decode] : replies) {
        SCOPED_TRACE(name);
        int32_t result = 0;
        ASSERT_TRUE(decode(code, &result));
        EXPECT_EQ(result, -70000);
        // Three of the four bytes are too few for the code, so the decoder must refuse them.
        EXPECT_FALSE(decode(proto::Payload(code.Vec().data(), 3), &result));
    }
    proto::Writer w;
    EXPECT_EQ(csWRITE_ZGSProtocol::WRITE_ZGS_HEALING_UNLOCKINDEX_FAIL_U(w, 2), 4);
    // The encoder's output is compared whole, so the reply carries nothing besides the code.
    EXPECT_EQ(colltest::Written(w), Bytes().I32(2).Vec());
}

TEST(ZgsShapes, StreamMarkersAreEmptyAndPrefixRequestsAreEightBytes) {
    proto::Writer w;
    // A return of 0 is the normal result for a marker and does not signal a failure.
    EXPECT_EQ(csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYOPERATOREQUIP_START_U(w), 0);
    EXPECT_EQ(csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYOPERATOREQUIP_END_U(w), 0);
    ZGS_GET_MYOPERATOREQUIP_START_U start;
    ZGS_GET_MYOPERATOREQUIP_END_U end;
    // The decoders accept a payload with no bytes at all, as there is no field to read.
    EXPECT_TRUE(csREAD_ZGS_GET_MYOPERATOREQUIP_START_U({}, start));
    EXPECT_TRUE(csREAD_ZGS_GET_MYOPERATOREQUIP_END_U({}, end));

    using Writer = int64_t (*)(proto::Writer&, int32_t, int32_t);
    // The common function pointer type works because these encoders take just the session value
    // and the user number.
    const std::vector<std::pair<const char*, Writer>> prefixOnly = {
        {"GET_MYOPERATORS", csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYOPERATORS},
        {"RESEARCH_LEVELUP", csWRITE_ZGSProtocol::WRITE_ZGS_RESEARCH_LEVELUP},
        {"GET_ESSENCE_OPERATORS", csWRITE_ZGSProtocol::WRITE_ZGS_GET_ESSENCE_OPERATORS},
        {"GET_MYOPERATOREQUIP", csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYOPERATOREQUIP},
        {"ENTER_HEALINGROOM", csWRITE_ZGSProtocol::WRITE_ZGS_ENTER_HEALINGROOM},
    };
    for (const auto& [name, write] : prefixOnly) {
        SCOPED_TRACE(name);
        // The session value has four different bytes, so a changed byte order would show, and the
        // negative user number checks the sign.
        EXPECT_EQ(write(w, 0x01020304, -5), 8);
        EXPECT_EQ(colltest::Written(w), Bytes().I32(0x01020304).I32(-5).Vec());
    }
    ZGS_ENTER_HEALINGROOM rec;
    // The writer still holds the last message of the loop, which is the ENTER_HEALINGROOM request.
    ASSERT_TRUE(csREAD_ZGS_ENTER_HEALINGROOM(w.Written(), rec));
    EXPECT_EQ(rec.m_iUserindex, -5);
    // Without its last byte the user number is incomplete, so the request is refused.
    EXPECT_FALSE(csREAD_ZGS_ENTER_HEALINGROOM(w.Written().first(7), rec));
}

}  // namespace
