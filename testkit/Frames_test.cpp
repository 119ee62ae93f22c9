#include "testkit/Frames.h"

#include <gtest/gtest.h>

#include "game/protocol/zgsGongji.h"

namespace {

using testkit::Frame;

// Every way of building the same reply gives the same frame, whichever form the writer has.
TEST(Frames, WriterFormsAndRecordsAgree) {
    const std::vector<uint8_t> golden = {7, 0, 0, 0};
    ZGS_CHANGE_YAGANPUSH_SUCC_U rec{};
    rec.m_iYaganpush = 7;
    const PacketEntry frames[] = {
        Frame(ZGSProtocol::ZGS_CHANGE_YAGANPUSH_SUCC_U,
              [](proto::Writer& w) { return csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_YAGANPUSH_SUCC_U(w, 7); }),
        Frame(ZGSProtocol::ZGS_CHANGE_YAGANPUSH_SUCC_U,
              [](auto& w) { csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_YAGANPUSH_SUCC_U(w, 7); }),
        testkit::Reply(ZGSProtocol::ZGS_CHANGE_YAGANPUSH_SUCC_U, rec),
    };
    for (const PacketEntry& f : frames) {
        EXPECT_EQ(f.m_iOpcode, proto::Op(ZGSProtocol::ZGS_CHANGE_YAGANPUSH_SUCC_U));
        EXPECT_EQ(f.m_arrPayload, golden);
    }
}

// A writer that reports more than it wrote, or a negative length, cannot read past the stream.
TEST(Frames, ReportedLengthIsKeptInsideTheStream) {
    struct Case {
        int64_t reported;
        size_t want;
    };
    for (const Case c : {Case{2, 2u}, Case{100, 4u}, Case{-1, 0u}}) {
        const auto bytes = testkit::Payload([&](proto::Writer& w) {
            w.PutZeros(4);
            return c.reported;
        });
        EXPECT_EQ(bytes.size(), c.want) << c.reported;
    }
}

}  // namespace
