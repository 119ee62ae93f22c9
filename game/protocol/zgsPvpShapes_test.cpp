// Across every arena, ranking, arena-store, abyss and decoy message: each decoder takes exactly
// its layout's length (with counts at 0), refuses a payload one byte shorter, and every failure
// reply is its code.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsPvpsolo.h"
#include "game/protocol/zgsPvpstore.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsRanking.h"
#include "testkit/ZgsPvpBytes.h"

namespace {

using namespace csREAD_ZGSProtocol;

// One table row. The record type is hidden behind decode, so messages of different types can share
// one vector and one loop.
struct Fixed {
    const char* name;
    int64_t size;  // with every count 0
    std::function<bool(proto::Payload)> decode;
    int64_t layout;  // proto::MinSize of the record
};

// T is deduced from the decoder's own signature, so a row cannot pair a decoder with the layout of
// another record. The size typed in the table and the one computed by MinSize stay separate
// numbers, to be compared by the tests.
template <class T>
Fixed Entry(const char* name, int64_t size, bool (*decode)(proto::Payload, T&)) {
    return {name, size,
            [decode](proto::Payload p) {
                // A new record for every call, so nothing from an earlier decode can carry over
                // into the next one.
                T rec;
                return decode(p, rec);
            },
            proto::MinSize<T>()};
}
// Builds both the row's label and the decoder's name from the message name; the unqualified
// csREAD_ name is found through the using directive above.
#define E(NAME, SIZE) Entry(#NAME, SIZE, &csREAD_##NAME)

TEST(ZgsPvpMessages, EveryDecoderTakesItsLengthAndRefusesOneByteLess) {
    // Sizes are typed in by hand, so a changed layout fails until its row is changed as well. For
    // the opponent list: 24 bytes of tickets and instants, 4 * 856 of opponents and 16 of closing
    // fields make 3464. Messages with an empty payload must stay out, because the loop below takes
    // one byte off each size and 0 - 1 would wrap around in size_t.
    const std::vector<Fixed> table = {
        E(ZGS_GET_PVPUSERTEAM, 12),
        E(ZGS_GET_PVPUSERTEAM_START_U, 4),
        E(ZGS_GET_PVPUSERTEAM_U, 820),
        E(ZGS_GET_USERINFO_PVPTEAM_U, 820),
        E(ZGS_CHANGE_PVPTEAM1, 64),
        E(ZGS_CHANGE_PVPTEAM1_SUCC_U, 56),
        E(ZGS_CHANGE_PVPTEAM3, 12),
        E(ZGS_CHANGE_PVPTEAM3_SUCC_U, 4),
        E(ZGS_GET_PVPINFOS, 8),
        E(ZGS_GET_PVPINFOS_SUCC_U, 40),
        E(ZGS_RESET_PVPENEMYIES, 8),
        E(ZGS_RESET_PVPENEMYIES_SUCC_U, 3464),
        E(ZGS_PVPSOLO_START, 12),
        E(ZGS_PVPSOLO_START_SUCC_U, 48),
        E(ZGS_PVPSOLO_END, 36),
        E(ZGS_PVPSOLO_END_SUCC_U, 84),
        E(ZGS_GET_PVPSTOREITEMS, 8),
        E(ZGS_GET_PVPSTOREITEMS_SUCC_U, 4),
        E(ZGS_BUY_PVPSTOREITEM, 12),
        E(ZGS_BUY_PVPSTOREITEM_SUCC_U, 24),
        E(ZGS_PVP3ON3_START, 12),
        E(ZGS_PVP3ON3_START_SUCC_U, 2448),
        E(ZGS_PVP3ON3_NEW_START, 12),
        E(ZGS_PVP3ON3_NEW_START_SUCC_U, 2452),
        E(ZGS_PVP3ON3_END, 60),
        E(ZGS_PVP3ON3_END_SUCC_U, 116),
        E(ZGS_PVP3ON3_NEW_COMPLETEWAVE, 56),
        E(ZGS_PVP3ON3_NEW_COMPLETEWAVE_SUCC_U, 2412),
        E(ZGS_PVP3ON3_NEW_COMPLETEWAVE_END_U, 36),
        E(ZGS_GET_PVPRANKING, 16),
        E(ZGS_GET_PVPRANKING_SUCC_U, 16),
        E(ZGS_CHANGED_RANKINGS, 400),
        E(ZGS_GET_ABYSSRANKING, 8),
        E(ZGS_GET_ABYSSRANKING_SUCC_U, 32),
        E(ZGS_GET_ABYSSDATA, 8),
        E(ZGS_GET_ABYSSDATA_SUCC_U, 96),
        E(ZGS_ABYSS_START, 8),
        E(ZGS_ABYSS_START_SUCC_U, 24),
        E(ZGS_ABYSSWAVE_START, 48),
        E(ZGS_COMPLETE_ABYSSWAVE, 48),
        E(ZGS_COMPLETE_ABYSSWAVE_SUCC_U, 20),
        E(ZGS_GET_DESCOYLIST, 8),
        E(ZGS_GET_DESCOYLIST_SUCC_U, 4),
        E(ZGS_PLACEMENT_DECOY, 24),
        E(ZGS_PLACEMENT_DECOY_SUCC_U, 48),
        E(ZGS_WITHDRAW_DECOY, 16),
        E(ZGS_WITHDRAW_DECOY_SUCC_U, 12),
        E(ZGS_DECOY_START, 24),
        E(ZGS_DECOY_START_SUCC_U, 244),
        E(ZGS_DECOYWAVE_START, 44),
        E(ZGS_DECOYWAVE_START_SUCC_U, 208),
        E(ZGS_COMPLETE_DECOYWAVE, 64),
        E(ZGS_COMPLETE_DECOY_U, 16),
        E(ZGS_COMPLETE_DECOYWAVE_SUCC_U, 36),
    };
    for (const Fixed& f : table) {
        EXPECT_EQ(f.layout, f.size) << f.name;
        // A payload of zeros sets every count to 0, so lists are empty and the fixed part is the
        // whole message. The store list, for example, shrinks to the 4 bytes of its count.
        const std::vector<uint8_t> zeros(static_cast<size_t>(f.size), 0);
        EXPECT_TRUE(f.decode(zeros)) << f.name;
        // Cutting the last byte leaves the final field incomplete, which catches a decoder that
        // does not check the length up to its end.
        EXPECT_FALSE(f.decode(proto::Payload(zeros).first(zeros.size() - 1))) << f.name;
    }
}

TEST(ZgsPvpMessages, FailureRepliesAndEndMarkers) {
    // Kept apart from the table above because these rows share one shape and are tested with a
    // short payload that is not all zeros.
    const std::vector<Fixed> fails = {
        E(ZGS_GET_PVPUSERTEAM_FAIL_U, 4),
        E(ZGS_CHANGE_PVPTEAM1_FAIL_U, 4),
        E(ZGS_CHANGE_PVPTEAM3_FAIL_U, 4),
        E(ZGS_GET_PVPINFOS_FAIL_U, 4),
        E(ZGS_RESET_PVPENEMYIES_FAIL_U, 4),
        E(ZGS_PVPSOLO_START_FAIL_U, 4),
        E(ZGS_PVPSOLO_END_FAIL_U, 4),
        E(ZGS_GET_PVPSTOREITEMS_FAIL_U, 4),
        E(ZGS_BUY_PVPSTOREITEM_FAIL_U, 4),
        E(ZGS_PVP3ON3_START_FAIL_U, 4),
        E(ZGS_PVP3ON3_NEW_START_FAIL_U, 4),
        E(ZGS_PVP3ON3_END_FAIL_U, 4),
        E(ZGS_PVP3ON3_NEW_COMPLETEWAVE_FAIL_U, 4),
        E(ZGS_GET_PVPRANKING_FAIL_U, 4),
        E(ZGS_GET_ABYSSRANKING_FAIL_U, 4),
        E(ZGS_GET_ABYSSDATA_FAIL_U, 4),
        E(ZGS_ABYSS_START_FAIL_U, 4),
        E(ZGS_ABYSSWAVE_START_FAIL_U, 4),
        E(ZGS_COMPLETE_ABYSSWAVE_FAIL_U, 4),
        E(ZGS_GET_DESCOYLIST_FAIL_U, 4),
        E(ZGS_PLACEMENT_DECOY_FAIL_U, 4),
        E(ZGS_WITHDRAW_DECOY_FAIL_U, 4),
        E(ZGS_DECOY_START_FAIL_U, 4),
        E(ZGS_DECOYWAVE_START_FAIL_U, 4),
        E(ZGS_COMPLETE_DECOYWAVE_FAIL_U, 4),
    };
    for (const Fixed& f : fails) {
        EXPECT_EQ(f.layout, 4) << f.name;
        // Three bytes are one short of the int32 code, so the decoder must refuse them rather than
        // deliver a partial value.
        EXPECT_FALSE(f.decode(pvptest::PvpBytes().U8(2).U8(0).U8(0).b)) << f.name;
    }
    // The same four bytes serve to decode a 3-on-3 failure and to check an encoded decoy failure:
    // the payload holds the code alone and nothing that tells which message it belongs to.
    const auto code = pvptest::PvpBytes().I32(2).b;
    ZGS_PVP3ON3_START_FAIL_U r;
    ASSERT_TRUE(csREAD_ZGS_PVP3ON3_START_FAIL_U(code, r));
    EXPECT_EQ(r.ERRORCODE, 2);
    proto::Writer w;
    EXPECT_EQ(csWRITE_ZGSProtocol::WRITE_ZGS_DECOY_START_FAIL_U(w, 2), 4);
    EXPECT_EQ(pvptest::Written(w), code);

    // Empty markers read nothing and succeed on any payload.
    ZGS_GET_PVPUSERTEAM_END_U end;
    // {} is a payload of length 0, the shortest a decoder can be given.
    EXPECT_TRUE(csREAD_ZGS_GET_PVPUSERTEAM_END_U({}, end));
    ZGS_ABYSSWAVE_START_SUCC_U wave;
    EXPECT_TRUE(csREAD_ZGS_ABYSSWAVE_START_SUCC_U({}, wave));
    // The return value is the number of payload bytes, so 0 is the right length for a marker and
    // not a sign of failure.
    EXPECT_EQ(csWRITE_ZGSProtocol::WRITE_ZGS_GET_PVPUSERTEAM_END_U(w), 0);
}

}  // namespace
