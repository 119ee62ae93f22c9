#include "game/protocol/acsProtocol.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/ZgsBytes.h"

namespace {

using ByteVec = std::vector<uint8_t>;
using namespace csWRITE_ACSProtocol;
using namespace csREAD_ACSProtocol;

using zgstest::Written;

TEST(AcsServerinfo, GuestOnlyQueryLayout) {
    proto::Writer w;
    int64_t n = WRITE_ACS_SERVERINFO(w, 0, u"", 10, u"0123456789", 2);
    ASSERT_EQ(n, 32);
    ByteVec b = Written(w);
    EXPECT_EQ(proto::ReadI32(b, 0), 0);
    EXPECT_EQ(proto::ReadI32(b, 4), 10);
    EXPECT_EQ(b[8], '0');
    EXPECT_EQ(b[9], 0);
    EXPECT_EQ(b[26], '9');
    EXPECT_EQ(proto::ReadI32(b, 28), 2);
    ACS_SERVERINFO r;
    ASSERT_TRUE(csREAD_ACS_SERVERINFO(b, r));
    EXPECT_EQ(r.m_strID, u"");
    EXPECT_EQ(r.m_strGuestId, u"0123456789");
    EXPECT_EQ(r.m_iAccounttype, 2);
}

TEST(AcsServerinfo, IdLengthLimits) {
    const struct {
        int32_t idlength;
        bool ok;
    } cases[] = {{512, true}, {513, false}, {-1, false}};
    for (const auto& c : cases) {
        proto::Writer w;
        w.I32(c.idlength);
        w.PutZeros(2 * static_cast<size_t>(c.idlength > 0 ? c.idlength : 0));
        w.I32(0);
        w.I32(2);
        ACS_SERVERINFO r;
        EXPECT_EQ(csREAD_ACS_SERVERINFO(w.Written(), r), c.ok) << c.idlength;
        EXPECT_EQ(r.m_iIdlength, c.idlength);
        EXPECT_EQ(r.m_iAccounttype, c.ok ? 2 : 0);
    }
}

ACS_SERVER Server(int32_t index, std::u16string host) {
    return ACS_SERVER{index, u"Andromeda", std::move(host), 15200 + index, u"10.0.0.9", 15300, index % 4, 0};
}

TEST(AcsServerinfoSuccU1, RecordsAre116BytesAtTheirOffsets) {
    std::vector<ACS_SERVER> servers = {Server(1, u"10.0.0.1"), Server(2, u"123.123.123.123")};
    proto::Writer w;
    ASSERT_EQ(WRITE_ACS_SERVERINFO_SUCC_U1(w, 2, servers), 4 + 2 * 116);
    ByteVec b = Written(w);
    const size_t k1 = 4 + 116;
    EXPECT_EQ(proto::ReadI32(b, k1 + 0), 2);
    EXPECT_EQ(b[k1 + 4], 'A');
    EXPECT_EQ(b[k1 + 36], '1');
    EXPECT_EQ(proto::ReadI32(b, k1 + 68), 15202);
    EXPECT_EQ(b[k1 + 72], '1');
    EXPECT_EQ(proto::ReadI32(b, k1 + 104), 15300);
    EXPECT_EQ(proto::ReadI32(b, k1 + 108), 2);
    ACS_SERVERINFO_SUCC_U1 r;
    ASSERT_TRUE(csREAD_ACS_SERVERINFO_SUCC_U1(b, r));
    ASSERT_EQ(r.m_arrServers.size(), 2u);
    EXPECT_EQ(r.m_arrServers[1].m_strGamehost, u"123.123.123.123");
    EXPECT_EQ(r.m_arrServers[1].m_strName, u"Andromeda");
    EXPECT_EQ(r.m_arrServers[0].m_iGameport, 15201);
}

TEST(AcsServerinfoSuccU1, HostFillingItsFieldDecodesWhole) {
    proto::Writer w;
    WRITE_ACS_SERVERINFO_SUCC_U1(w, 1, {Server(3, u"1111222233334444")});
    ACS_SERVERINFO_SUCC_U1 r;
    ASSERT_TRUE(csREAD_ACS_SERVERINFO_SUCC_U1(w.Written(), r));
    EXPECT_EQ(r.m_arrServers.at(0).m_strGamehost, u"1111222233334444");
}

TEST(AcsServerinfoSuccU1, CountLimits) {
    std::vector<ACS_SERVER> many(101, Server(1, u"1.2.3.4"));
    const struct {
        int32_t count;
        bool ok;
    } cases[] = {{100, true}, {101, false}, {-1, false}, {0, true}};
    for (const auto& c : cases) {
        proto::Writer w;
        w.I32(c.count);
        for (const ACS_SERVER& s : many) w.Record(s);
        ACS_SERVERINFO_SUCC_U1 r;
        EXPECT_EQ(csREAD_ACS_SERVERINFO_SUCC_U1(w.Written(), r), c.ok) << c.count;
        EXPECT_EQ(r.m_arrServers.size(), c.ok ? static_cast<size_t>(c.count) : 0u);
    }
    // The encoder never writes more than its decoder accepts.
    proto::Writer w;
    EXPECT_EQ(WRITE_ACS_SERVERINFO_SUCC_U1(w, 101, many), 4 + 100 * 116);
}

TEST(AcsServerinfoSuccU2, AccountsAre84BytesAtTheirOffsets) {
    std::vector<ACS_ACCOUNT> accounts = {{2, u"\uD55C\uAE00nick", 1001, 3, 123456789012LL}};
    proto::Writer w;
    ASSERT_EQ(WRITE_ACS_SERVERINFO_SUCC_U2(w, 1, accounts), 4 + 84);
    ByteVec b = Written(w);
    EXPECT_EQ(proto::ReadI32(b, 4), 2);
    EXPECT_EQ(proto::ReadI32(b, 4 + 68), 1001);
    EXPECT_EQ(proto::ReadI32(b, 4 + 72), 3);
    EXPECT_EQ(proto::ReadI64(b, 4 + 76), 123456789012LL);
    ACS_SERVERINFO_SUCC_U2 r;
    ASSERT_TRUE(csREAD_ACS_SERVERINFO_SUCC_U2(b, r));
    EXPECT_EQ(r.m_arrAccounts.at(0).m_strNickname, u"\uD55C\uAE00nick");
    EXPECT_EQ(r.m_arrAccounts.at(0).m_lExp, 123456789012LL);
    // A cut list leaves the caller's accounts as they were.
    EXPECT_FALSE(csREAD_ACS_SERVERINFO_SUCC_U2(proto::Payload(b).first(b.size() - 1), r));
    EXPECT_EQ(r.m_arrAccounts.size(), 1u);
    ACS_SERVERINFO_SUCC_U2 fresh;
    EXPECT_FALSE(csREAD_ACS_SERVERINFO_SUCC_U2(proto::Payload(b).first(b.size() - 1), fresh));
    EXPECT_TRUE(fresh.m_arrAccounts.empty());
}

TEST(AcsServerinfoFailU, ResultOnly) {
    proto::Writer w;
    ASSERT_EQ(WRITE_ACS_SERVERINFO_FAIL_U(w, 5), 4);
    ACS_SERVERINFO_FAIL_U r;
    ASSERT_TRUE(csREAD_ACS_SERVERINFO_FAIL_U(w.Written(), r));
    EXPECT_EQ(r.m_iResult, 5);
    EXPECT_FALSE(csREAD_ACS_SERVERINFO_FAIL_U(proto::Payload(w.Written()).first(3), r));
}

}  // namespace
