/*
 * Checks the chat message codecs by writing a message with its WRITE function, comparing the
 * returned byte count and often the raw bytes with the expected layout, then reading it back
 * through the matching csREAD function. The limit tests instead put counts and data into a
 * proto::Writer by hand, so that lengths the reader must refuse can reach it. Line supplies a
 * filled chat line for the tests that need one. When a list message is refused, the read returns
 * false and the list is expected to be empty.
 */
#include "game/protocol/chsProtocol.h"

#include <gtest/gtest.h>

#include <vector>

#include "testkit/ZgsBytes.h"

namespace {

using ByteVec = std::vector<uint8_t>;
using namespace csWRITE_CHSProtocol;
using namespace csREAD_CHSProtocol;

using zgstest::Written;

CHS_CHATLINE Line(int32_t index, std::u16string chat) {
    // The braces fill CHS_CHATLINE by position, so this order must follow its field order. The
    // fixed nonzero numbers all differ, so two swapped fields show up in the offset checks. The
    // nickname mixes two Hangul characters with ASCII, so code units with a nonzero high byte are
    // covered too.
    return CHS_CHATLINE{4321, u"\uD55C\uAE00pilot", 0, 93015, 1007, 1, 0, std::move(chat), index, 42, 3};
}

TEST(ChsChatline, Is196BytesAtItsOffsets) {
    proto::Writer w;
    ASSERT_EQ(WRITE_CHS_CHAT_M(w, Line(555, u"hello")), 196);
    ByteVec b = Written(w);
    EXPECT_EQ(proto::ReadI32(b, 0), 4321);
    // Code units are stored low byte first: U+D55C at offset 4 begins with 0x5C.
    EXPECT_EQ(b[4], 0x5C);
    // Bytes 4 to 39 hold the nickname and the zero field that follows it.
    EXPECT_EQ(proto::ReadI32(b, 40), 93015);
    EXPECT_EQ(proto::ReadI32(b, 44), 1007);
    EXPECT_EQ(proto::ReadI32(b, 48), 1);
    // The chat text has a fixed 128 bytes, 56 to 183, although hello needs only 10, so the index
    // sits at 184 for a short text too.
    EXPECT_EQ(b[56], 'h');
    EXPECT_EQ(proto::ReadI32(b, 184), 555);
    EXPECT_EQ(proto::ReadI32(b, 188), 42);
    EXPECT_EQ(proto::ReadI32(b, 192), 3);
}

TEST(ChsChatM, DecodesToAListOfOneLine) {
    proto::Writer w;
    WRITE_CHS_CHAT_M(w, Line(9, u"abc"));
    CHS_CHAT_M r;
    // The writer takes a single line while the record read back holds a list, so one 196-byte line
    // must arrive as a list of one.
    ASSERT_TRUE(csREAD_CHS_CHAT_M(w.Written(), r));
    ASSERT_EQ(r.m_arrLines.size(), 1u);
    EXPECT_EQ(r.m_arrLines[0].m_strChat, u"abc");
    EXPECT_EQ(r.m_arrLines[0].m_strNickname, u"\uD55C\uAE00pilot");
    CHS_CHAT_M cut;
    // One byte short of a whole line: the read must fail and must not leave a half-filled line in
    // the list.
    EXPECT_FALSE(csREAD_CHS_CHAT_M(proto::Payload(w.Written()).first(195), cut));
    EXPECT_TRUE(cut.m_arrLines.empty());
}

TEST(ChsChatM, TextFillingItsFieldDecodesWhole) {
    // 64 code units fill the 128-byte field exactly, leaving no room for a terminating zero, so
    // the reader has to stop at the field's end.
    const std::u16string full(64, u'z');
    proto::Writer w;
    // The 8 extra units must be cut off. If they spilled over, they would overwrite the chat index
    // that follows the text, which is why the index is checked as well.
    WRITE_CHS_CHAT_M(w, Line(1, full + u"overflow"));
    CHS_CHAT_M r;
    ASSERT_TRUE(csREAD_CHS_CHAT_M(w.Written(), r));
    EXPECT_EQ(r.m_arrLines.at(0).m_strChat, full);
    EXPECT_EQ(r.m_arrLines.at(0).m_iChatindex, 1);
}

TEST(ChsChat, FiveUnitTextIs30Bytes) {
    proto::Writer w;
    // Here the text takes only as many bytes as its length says: 4 + 4 + 5 x 2 + 3 x 4 = 30.
    ASSERT_EQ(WRITE_CHS_CHAT(w, 77, 5, u"hello", 1007, 0, 0), 30);
    ByteVec b = Written(w);
    EXPECT_EQ(proto::ReadI32(b, 0), 77);
    EXPECT_EQ(proto::ReadI32(b, 4), 5);
    EXPECT_EQ(b[8], 'h');
    EXPECT_EQ(b[16], 'o');
    // The fields after the text move with its length: 8 + 10 = 18, which is not a multiple of 4,
    // so this integer is read unaligned.
    EXPECT_EQ(proto::ReadI32(b, 18), 1007);
    CHS_CHAT r;
    ASSERT_TRUE(csREAD_CHS_CHAT(b, r));
    EXPECT_EQ(r.m_strChat, u"hello");
    EXPECT_EQ(r.m_iOperatorindex, 1007);
}

TEST(ChsChat, LengthLimit) {
    const struct {
        int32_t length;
        bool ok;
    } cases[] = {{64, true}, {65, false}, {-1, false}};
    for (const auto& c : cases) {
        proto::Writer w;
        w.I32(1);
        w.I32(c.length);
        // Room for 70 code units and the three integers after them. Length 65 needs only 130 + 12
        // of these 152 bytes, so its refusal comes from the 64-unit limit and not from a short
        // payload. Length 64 leaves 12 bytes over, which the reader accepts.
        w.PutZeros(2 * 70 + 12);
        CHS_CHAT r;
        EXPECT_EQ(csREAD_CHS_CHAT(w.Written(), r), c.ok) << c.length;
        // The length is stored in the record even when it is refused, so a caller can see what was
        // sent.
        EXPECT_EQ(r.m_iChatlength, c.length);
    }
}

TEST(ChsGetChatHistorySuccU, CountLimit) {
    std::vector<CHS_CHATLINE> lines;
    // One line more than the limit of 10, with indexes 100 to 110 to tell the lines apart.
    for (int32_t i = 0; i < 11; ++i) lines.push_back(Line(100 + i, u"l"));
    const struct {
        int32_t count;
        bool ok;
    } cases[] = {{10, true}, {11, false}, {0, true}, {-1, false}};
    for (const auto& c : cases) {
        proto::Writer w;
        w.I32(c.count);
        // All 11 lines follow whatever the count says, so count 11 fails on the limit alone, and
        // counts 0 and 10 show that bytes after the last counted line are ignored.
        for (const CHS_CHATLINE& l : lines) w.Record(l);
        CHS_GET_CHAT_HISTORY_SUCC_U r;
        EXPECT_EQ(csREAD_CHS_GET_CHAT_HISTORY_SUCC_U(w.Written(), r), c.ok) << c.count;
        EXPECT_EQ(r.m_arrLines.size(), c.ok ? static_cast<size_t>(c.count) : 0u);
    }
    proto::Writer w;
    // The count argument, not the size of the vector, decides how many lines go out: 2 of the 11,
    // or 396 bytes.
    ASSERT_EQ(WRITE_CHS_GET_CHAT_HISTORY_SUCC_U(w, 2, lines), 4 + 2 * 196);
    CHS_GET_CHAT_HISTORY_SUCC_U r;
    ASSERT_TRUE(csREAD_CHS_GET_CHAT_HISTORY_SUCC_U(w.Written(), r));
    EXPECT_EQ(r.m_arrLines.at(1).m_iChatindex, 101);
}

TEST(ChsDeleteChat, IndexListLimit) {
    std::vector<int32_t> indexes(1001, 7);
    const struct {
        int32_t count;
        bool ok;
    } cases[] = {{1000, true}, {1001, false}};
    for (const auto& c : cases) {
        proto::Writer w;
        w.I32(c.count);
        // All 1001 indexes are present for both counts, so 1001 is refused for exceeding the limit
        // and not for lack of data.
        w.Array(indexes, 1001);
        CHS_DELETE_CHAT_M r;
        EXPECT_EQ(csREAD_CHS_DELETE_CHAT_M(w.Written(), r), c.ok);
        EXPECT_EQ(r.m_arrChatindexes.size(), c.ok ? 1000u : 0u);
    }
    proto::Writer w;
    ASSERT_EQ(WRITE_CHS_DELETE_CHAT_M(w, 2, {31, 32}), 12);
    // A 4-byte count, then 4 bytes for each index, low byte first.
    EXPECT_EQ(Written(w), (ByteVec{2, 0, 0, 0, 31, 0, 0, 0, 32, 0, 0, 0}));
}

// Every message goes out with its fields in wire order and comes back unchanged.
TEST(ChsMessages, RoundTripsAndSizes) {
    // One writer serves every block. Each WRITE call replaces the earlier content, so the second
    // message measures 8 bytes and not 40 + 8, and a message has to be read back before the next
    // one is written.
    proto::Writer w;
    {
        ASSERT_EQ(WRITE_CHS_LOGIN(w, 1234, u"nick", 17), 40);
        CHS_LOGIN r;
        ASSERT_TRUE(csREAD_CHS_LOGIN(w.Written(), r));
        EXPECT_EQ(r.m_iUserindex, 1234);
        EXPECT_EQ(r.m_strNickname, u"nick");
        EXPECT_EQ(r.m_iLevel, 17);
    }
    {
        ASSERT_EQ(WRITE_CHS_LOGIN_SUCC_U(w, 77, 9000), 8);
        CHS_LOGIN_SUCC_U r;
        ASSERT_TRUE(csREAD_CHS_LOGIN_SUCC_U(w.Written(), r));
        EXPECT_EQ(r.m_iChatsession, 77);
        EXPECT_EQ(r.m_iLastchatindex, 9000);
    }
    {
        ASSERT_EQ(WRITE_CHS_GET_CHAT_HISTORY(w, 77, 8990), 8);
        CHS_GET_CHAT_HISTORY r;
        ASSERT_TRUE(csREAD_CHS_GET_CHAT_HISTORY(w.Written(), r));
        EXPECT_EQ(r.m_iChatsession, 77);
        EXPECT_EQ(r.m_iChatindex, 8990);
    }
    {
        ASSERT_EQ(WRITE_CHS_CHAT_FAIL_U(w, 78, 5), 8);
        CHS_CHAT_FAIL_U r;
        ASSERT_TRUE(csREAD_CHS_CHAT_FAIL_U(w.Written(), r));
        EXPECT_EQ(r.m_iChatsession, 78);
        EXPECT_EQ(r.m_iResult, 5);
        CHS_GET_CHAT_HISTORY_FAIL_U h;
        // These three failure messages share one 8-byte shape, so each carries its own numbers;
        // bytes left from the previous message would fail the comparison.
        ASSERT_EQ(WRITE_CHS_GET_CHAT_HISTORY_FAIL_U(w, 79, 2), 8);
        ASSERT_TRUE(csREAD_CHS_GET_CHAT_HISTORY_FAIL_U(w.Written(), h));
        EXPECT_EQ(h.m_iChatsession, 79);
        EXPECT_EQ(h.m_iResult, 2);
        CHS_PING_FAIL_U p;
        ASSERT_EQ(WRITE_CHS_PING_FAIL_U(w, 80, 3), 8);
        ASSERT_TRUE(csREAD_CHS_PING_FAIL_U(w.Written(), p));
        EXPECT_EQ(p.m_iChatsession, 80);
        EXPECT_EQ(p.m_iResult, 3);
    }
    {
        CHS_CHAT_SUCC_U c;
        ASSERT_EQ(WRITE_CHS_CHAT_SUCC_U(w, 81), 4);
        ASSERT_TRUE(csREAD_CHS_CHAT_SUCC_U(w.Written(), c));
        EXPECT_EQ(c.m_iChatsession, 81);
        CHS_PING p;
        ASSERT_EQ(WRITE_CHS_PING(w, 82), 4);
        ASSERT_TRUE(csREAD_CHS_PING(w.Written(), p));
        EXPECT_EQ(p.m_iChatsession, 82);
        CHS_PING_SUCC_U s;
        ASSERT_EQ(WRITE_CHS_PING_SUCC_U(w, 83), 4);
        ASSERT_TRUE(csREAD_CHS_PING_SUCC_U(w.Written(), s));
        EXPECT_EQ(s.m_iChatsession, 83);
        // Three of the four bytes: an integer that is cut short fails the read.
        EXPECT_FALSE(csREAD_CHS_PING_SUCC_U(proto::Payload(w.Written()).first(3), s));
    }
    {
        CHS_LOGIN_FAIL_U a;
        ASSERT_EQ(WRITE_CHS_LOGIN_FAIL_U(w, 11), 4);
        ASSERT_TRUE(csREAD_CHS_LOGIN_FAIL_U(w.Written(), a));
        EXPECT_EQ(a.m_iResult, 11);
        CHS_DELETE_CHAT_FAIL_U b;
        ASSERT_EQ(WRITE_CHS_DELETE_CHAT_FAIL_U(w, 12), 4);
        ASSERT_TRUE(csREAD_CHS_DELETE_CHAT_FAIL_U(w.Written(), b));
        EXPECT_EQ(b.m_iResult, 12);
        CHS_PROHIBIT_USER_FAIL_U c;
        ASSERT_EQ(WRITE_CHS_PROHIBIT_USER_FAIL_U(w, 13), 4);
        ASSERT_TRUE(csREAD_CHS_PROHIBIT_USER_FAIL_U(w.Written(), c));
        EXPECT_EQ(c.m_iResult, 13);
    }
    {
        CHS_DELETE_CHAT d;
        // A 4-byte count and one 4-byte index make 8 bytes; the reply below, with three indexes,
        // makes 4 + 12 = 16.
        ASSERT_EQ(WRITE_CHS_DELETE_CHAT(w, 1, {5}), 8);
        ASSERT_TRUE(csREAD_CHS_DELETE_CHAT(w.Written(), d));
        EXPECT_EQ(d.m_arrChatindexes, std::vector<int32_t>{5});
        CHS_DELETE_CHAT_SUCC_U s;
        ASSERT_EQ(WRITE_CHS_DELETE_CHAT_SUCC_U(w, 3, {1, 2, 3}), 16);
        ASSERT_TRUE(csREAD_CHS_DELETE_CHAT_SUCC_U(w.Written(), s));
        EXPECT_EQ(s.m_arrChatindexes, (std::vector<int32_t>{1, 2, 3}));
    }
    {
        CHS_PROHIBIT_USER p;
        ASSERT_EQ(WRITE_CHS_PROHIBIT_USER(w, 1234, 99), 8);
        ASSERT_TRUE(csREAD_CHS_PROHIBIT_USER(w.Written(), p));
        EXPECT_EQ(p.m_iUserindex, 1234);
        EXPECT_EQ(p.m_iTarget, 99);
        CHS_PROHIBIT_USER_SUCC_U s;
        // The values differ from those of the request above, so a reply decoded from the request's
        // bytes would be noticed.
        ASSERT_EQ(WRITE_CHS_PROHIBIT_USER_SUCC_U(w, 1235, 98), 8);
        ASSERT_TRUE(csREAD_CHS_PROHIBIT_USER_SUCC_U(w.Written(), s));
        EXPECT_EQ(s.m_iUserindex, 1235);
        EXPECT_EQ(s.m_iTarget, 98);
    }
}

}  // namespace
