/*
 * Pins the byte layout of the quest messages in both directions. The tests build the expected
 * bytes by hand with Golden, compare them with what a WRITE_ function leaves in the Writer, then
 * decode bytes with the matching csREAD_ function and check chosen fields. Count limits are tried
 * at the limit, one above it and at -1. Writers and records are used again within a test, so later
 * steps can depend on what earlier ones left behind.
 */
#include "game/protocol/zgsQuest.h"

#include <gtest/gtest.h>

#include "testkit/ZgsBytes.h"

namespace {

using namespace csWRITE_ZGSProtocol;
using namespace csREAD_ZGSProtocol;
using zgstest::Golden;

TEST(ZgsQuestRequests, PrefixThenFields) {
    // Each row holds a label, a call that writes the request, the int32_t values expected in
    // order, and a reader that checks the decoded record. The numbers within a row differ from one
    // another, so two swapped fields show up.
    zgstest::ExpectInt32Requests({
        {"quests",
         [](proto::Writer& w) { return WRITE_ZGS_GET_MYQUEST(w, 2, 77); },
         {2, 77},
         [](proto::Payload p) {
             ZGS_GET_MYQUEST r;
             return csREAD_ZGS_GET_MYQUEST(p, r) && r.m_iUserindex == 77;
         }},
        {"claim",
         [](proto::Writer& w) { return WRITE_ZGS_REWARD_MYQUEST(w, 2, 77, 21, 2105); },
         {2, 77, 21, 2105},
         [](proto::Payload p) {
             ZGS_REWARD_MYQUEST r;
             // Type 21 and index 2105 are both checked because they are neighbours of the same
             // type, and a swap would still give 16 valid bytes.
             return csREAD_ZGS_REWARD_MYQUEST(p, r) && r.m_iQuesttype == 21 && r.m_iQuestindex == 2105;
         }},
        {"claim all",
         [](proto::Writer& w) { return WRITE_ZGS_REWARD_MYQUEST_ALL(w, 2, 77, 3); },
         {2, 77, 3},
         [](proto::Payload p) {
             ZGS_REWARD_MYQUEST_ALL r;
             // The type here is 3, a kind, and not a number like the 21 of the single claim.
             return csREAD_ZGS_REWARD_MYQUEST_ALL(p, r) && r.m_iQuesttype == 3;
         }},
        {"tutorial",
         [](proto::Writer& w) { return WRITE_ZGS_TUTOEX_COMPLETE(w, 2, 77, 1400000); },
         {2, 77, 1400000},
         [](proto::Payload p) {
             ZGS_TUTOEX_COMPLETE r;
             return csREAD_ZGS_TUTOEX_COMPLETE(p, r) && r.m_iTutoex == 1400000;
         }},
        {"story event",
         [](proto::Writer& w) { return WRITE_ZGS_EVENT_COMPLETE(w, 2, 77, 6); },
         {2, 77, 6},
         [](proto::Payload p) {
             ZGS_EVENT_COMPLETE r;
             return csREAD_ZGS_EVENT_COMPLETE(p, r) && r.m_iEventindex == 6;
         }},
        {"event quests",
         [](proto::Writer& w) { return WRITE_ZGS_GET_EVENTQUEST(w, 2, 77); },
         {2, 77},
         [](proto::Payload p) {
             ZGS_GET_EVENTQUEST r;
             // Checks the session value where the first row checks the user index, so between them
             // both halves of the prefix are covered on reading.
             return csREAD_ZGS_GET_EVENTQUEST(p, r) && r.m_iSessionvalue == 2;
         }},
        {"event claim",
         [](proto::Writer& w) { return WRITE_ZGS_COMPLETE_EVENTQUEST(w, 2, 77, 7, 9001); },
         {2, 77, 7, 9001},
         [](proto::Payload p) {
             ZGS_COMPLETE_EVENTQUEST r;
             return csREAD_ZGS_COMPLETE_EVENTQUEST(p, r) && r.m_iQuesttype == 7 && r.m_iQuestindex == 9001;
         }},
    });
}

TEST(ZgsGetMyquestSuccU, GoldenAndCountLimits) {
    proto::Writer w;
    // Three counts of zero and two times: 5 * 4 = 20 bytes, the shortest form of this reply.
    ASSERT_EQ(WRITE_ZGS_GET_MYQUEST_SUCC_U(w, 0, {}, 0, {}, 0, {}, 3600, 90000), 20);
    EXPECT_EQ(zgstest::Written(w), Golden().I32(0).I32(0).I32(0).I32(3600).I32(90000).Bytes());

    const Golden g = Golden()
                         .I32(1)
                         .I32(101)
                         .I32(5)
                         .I32(1)
                         .I32(2)
                         .I32(301)
                         .I32(9)
                         .I32(0)
                         .I32(302)
                         .I32(1)
                         .I32(1)
                         .I32(1)
                         .I32(3001)
                         .I32(0)
                         .I32(0)
                         .I32(-5)
                         .I32(7);
    // Lists of different lengths show where one ends and the next begins. Four quests give 20 + 4
    // * 12 = 68 bytes. The writer still held the 20-byte message, so the comparison below also
    // shows that a write starts afresh.
    ASSERT_EQ(WRITE_ZGS_GET_MYQUEST_SUCC_U(w, 1, {{101, 5, 1}}, 2, {{301, 9, 0}, {302, 1, 1}}, 1,
                                           {{3001, 0, 0}}, -5, 7),
              static_cast<int64_t>(g.Size()));
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    ZGS_GET_MYQUEST_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_MYQUEST_SUCC_U(g, r));
    ASSERT_EQ(r.m_arrQuests2.size(), 2u);
    EXPECT_EQ(r.m_arrQuests2[1].m_iRecved, 1);
    EXPECT_EQ(r.m_arrQuests3[0].m_iQuestindex, 3001);
    // The negative time has to survive the round trip with its sign.
    EXPECT_EQ(r.m_iRemaintime1, -5);
    EXPECT_EQ(r.m_iRemaintime2, 7);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_GET_MYQUEST_SUCC_U, g));

    // One row at the three limits together, one row just above each limit, and one negative count.
    const struct {
        int32_t c1, c2, c3;
        bool ok;
    } cases[] = {
        {100, 100, 300, true}, {101, 0, 0, false}, {0, 101, 0, false}, {0, 0, 301, false}, {-1, 0, 0, false}};
    for (const auto& c : cases) {
        Golden b;
        // Supplies the full 12 bytes per quest even for 101 entries, so the refusal comes from the
        // limit and not from missing data. std::max keeps -1 from turning into a huge size_t.
        b.I32(c.c1).Zeros(12 * static_cast<size_t>(std::max(c.c1, 0)));
        b.I32(c.c2).Zeros(12 * static_cast<size_t>(std::max(c.c2, 0)));
        b.I32(c.c3).Zeros(12 * static_cast<size_t>(std::max(c.c3, 0))).I32(1).I32(2);
        // Cleared for each case because the accepted one leaves a second count of 100 behind,
        // which would break the check for 0 below.
        r = {};
        EXPECT_EQ(csREAD_ZGS_GET_MYQUEST_SUCC_U(b, r), c.ok) << c.c1 << " " << c.c2 << " " << c.c3;
        if (c.c1 == 101) {
            EXPECT_EQ(r.m_iQuestcount2, 0);  // refused before the second count
        }
        if (c.ok) {
            EXPECT_EQ(r.m_arrQuests3.size(), 300u);
        }
    }
}

// One item and nothing else: 60 bytes with the exp at 36 and the next quest at 44.
TEST(ZgsRewardMyquestSuccU, GoldenVariableOffsets) {
    const Golden g = Golden()
                         .I32(21)
                         .I32(2105)
                         .I32(1)
                         .I32(509001)
                         .I32(2)
                         .I32(0)
                         .I32(0)
                         .I32(0)
                         .I32(-9)
                         .I64(987654321012LL)
                         .I32(2106)
                         .I32(0)
                         .I32(0)
                         .I32(4);
    ASSERT_EQ(g.Size(), 60u);
    proto::Writer w;
    // The outer braces of the next quest belong to std::array, the middle ones to the array inside
    // it and the inner ones to the quest.
    ASSERT_EQ(WRITE_ZGS_REWARD_MYQUEST_SUCC_U(w, 21, 2105, 1, {{509001, 2}}, 0, {}, 0, {}, 0, {}, -9,
                                              987654321012LL, {{{2106, 0, 0}}}, 4),
              60);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    // 8 bytes of type and index, 4 + 8 for the item list, 12 for three empty counts and 4 for the
    // value add up to 36.
    EXPECT_EQ(proto::ReadI64(w.Written(), 36), 987654321012LL);
    ZGS_REWARD_MYQUEST_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_REWARD_MYQUEST_SUCC_U(g, r));
    EXPECT_EQ(r.m_arrItems[0].m_iItemindex, 509001);
    EXPECT_EQ(r.m_iValue, -9);
    EXPECT_EQ(r.m_lExp, 987654321012LL);
    EXPECT_EQ(r.m_arrNextquest[0].m_iQuestindex, 2106);
    EXPECT_EQ(r.m_iNewquestcount, 4);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_REWARD_MYQUEST_SUCC_U, g));

    // One part moves every later field by 43 bytes: the exp of one item and one part lies at 79.
    ZGS_MYPART part;
    part.m_iUniqindex = 5;
    part.m_arrOptionvalues = {0.5f, 0, 0, 0, 0};
    // The {} for the next quest still writes 12 zero bytes, so the part alone accounts for the
    // extra length.
    ASSERT_EQ(WRITE_ZGS_REWARD_MYQUEST_SUCC_U(w, 1, 2, 1, {{500, 1}}, 1, {part}, 0, {}, 0, {}, 0, 55, {}, 0),
              60 + 43);
    EXPECT_EQ(proto::ReadI64(w.Written(), 79), 55);
    ASSERT_TRUE(csREAD_ZGS_REWARD_MYQUEST_SUCC_U(w.Written(), r));
    ASSERT_EQ(r.m_arrParts.size(), 1u);
    // Reading an option value back shows that the inside of the 43-byte part is decoded, not just
    // skipped.
    EXPECT_FLOAT_EQ(r.m_arrParts[0].m_arrOptionvalues[0], 0.5f);
    EXPECT_EQ(r.m_lExp, 55);
}

TEST(ZgsRewardMyquestSuccU, CountLimits) {
    // Entry sizes and limits are listed in the order of the Layout: items, parts, operator equips,
    // spaceship equips. The index which picks the list under test.
    const size_t sizes[] = {8, 43, 32, 44};
    const int32_t maxima[] = {100, 50, 30, 30};
    for (size_t which = 0; which < 4; ++which) {
        for (int32_t count : {maxima[which], maxima[which] + 1, -1}) {
            Golden g;
            g.I32(1).I32(2);
            for (size_t k = 0; k < 4; ++k) {
                const int32_t n = k == which ? count : 0;
                g.I32(n);
                // One spare entry of zeros follows the list. At an accepted count, the reader
                // takes the following counts and fields from these zeros.
                if (n > 0) g.Zeros(sizes[k] * static_cast<size_t>(n + 1));
            }
            // The fields after the four lists take 28 bytes; these 24 and the spare entry cover
            // them. For 100 items, 8 + 12 + 24 = 44 bytes are left for the 40 still to be read,
            // and the remaining four do not cause a refusal.
            g.Zeros(24);
            ZGS_REWARD_MYQUEST_SUCC_U r;
            EXPECT_EQ(csREAD_ZGS_REWARD_MYQUEST_SUCC_U(g, r), count == maxima[which])
                << which << " " << count;
            // Holds for refused messages too: the index comes before the lists and is stored by
            // the time a count is rejected.
            EXPECT_EQ(r.m_iQuestindex, 2);
        }
    }
}

TEST(ZgsRewardMyquestAllSuccU, GoldenAndItemLimit) {
    const Golden g = Golden().I32(2).I32(1).I32(507001).I32(10).I32(0).I64(70).I32(0).I32(0).I32(5).I32(0);
    // Five int32_t, the 8-byte exp and four counters: 20 + 8 + 16 = 44.
    ASSERT_EQ(g.Size(), 36u + 8);
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_REWARD_MYQUEST_ALL_SUCC_U(w, 2, 1, {{507001, 10}}, 0, 70, {0, 0, 5, 0}), 44);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    ZGS_REWARD_MYQUEST_ALL_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_REWARD_MYQUEST_ALL_SUCC_U(g, r));
    EXPECT_EQ(r.m_lExp, 70);
    EXPECT_EQ(r.m_arrNewquestcount[2], 5);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_REWARD_MYQUEST_ALL_SUCC_U, g));

    // Goes to the limit through the writer, and leaves 1000 items in r for the refusal checks that
    // follow.
    ASSERT_EQ(
        WRITE_ZGS_REWARD_MYQUEST_ALL_SUCC_U(w, 2, 1000, std::vector<ZGS_MYITEM>(1000, {500, 1}), 0, 1, {}),
        36 + 8000);
    EXPECT_TRUE(csREAD_ZGS_REWARD_MYQUEST_ALL_SUCC_U(w.Written(), r));
    EXPECT_EQ(r.m_arrItems.size(), 1000u);
    for (int32_t bad : {1001, -1}) {
        Golden b;
        // Room for 1001 items plus the 28 bytes of value, exp and counters, so neither bad count
        // can fail for lack of data.
        b.I32(2).I32(bad).Zeros(8 * 1001 + 28);
        EXPECT_FALSE(csREAD_ZGS_REWARD_MYQUEST_ALL_SUCC_U(b, r)) << bad;
        EXPECT_EQ(r.m_arrItems.size(), 1000u);  // the caller's, not a refused list
    }
}

// Each finished tutorial is one small code unit; the zero padding is dropped.
TEST(ZgsTutoexCompleteSuccU, SmallCodeUnits) {
    // With braces this is a list of two units. With parentheses it would mean eleven copies of
    // unit 14.
    const std::u16string done{char16_t{11}, char16_t{14}};
    const Golden g = Golden().Units(done, 32);
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_TUTOEX_COMPLETE_SUCC_U(w, done), 32);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    ZGS_TUTOEX_COMPLETE_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_TUTOEX_COMPLETE_SUCC_U(g, r));
    EXPECT_EQ(r.m_strTutoexdatas, done);
    // One byte short of the fixed field is refused, even though the missing byte is padding.
    EXPECT_FALSE(csREAD_ZGS_TUTOEX_COMPLETE_SUCC_U(proto::Payload(g).first(31), r));
}

TEST(ZgsEventCompleteSuccU, GoldenAndItemLimit) {
    const std::u16string events{char16_t{1}, char16_t{3}, char16_t{6}};
    const Golden g = Golden().I32(6).I32(2).I32(500).I32(3).I32(7).I32(100).Units(events, 32);
    ASSERT_EQ(g.Size(), 40u + 16);
    proto::Writer w;
    // 4 for the index, 4 for the count, 16 for two items and 32 for the string: 56.
    ASSERT_EQ(WRITE_ZGS_EVENT_COMPLETE_SUCC_U(w, 6, 2, {{500, 3}, {7, 100}}, events), 56);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    ZGS_EVENT_COMPLETE_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_EVENT_COMPLETE_SUCC_U(g, r));
    EXPECT_EQ(r.m_arrItems.size(), 2u);
    EXPECT_EQ(r.m_strEventcompletes, events);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_EVENT_COMPLETE_SUCC_U, g));
    for (int32_t count : {100, 101, -1}) {
        Golden b;
        // The same buffer serves each count. It is exact for 101 items, and at 100 the 8 bytes
        // left over do not cause a refusal. The string is read from zeros there.
        b.I32(6).I32(count).Zeros(8 * 101 + 32);
        EXPECT_EQ(csREAD_ZGS_EVENT_COMPLETE_SUCC_U(b, r), count == 100) << count;
    }
}

// No claimed quest: 68 bytes, the remaining time at 60 and the base points at 64.
TEST(ZgsGetEventquestSuccU, GoldenAndQuestLimit) {
    // Points and progress use different numbers, so exchanging the two arrays or reordering the
    // types would be noticed.
    const std::array<int32_t, 7> points{10, 20, 30, 40, 50, 60, 70};
    const std::array<int32_t, 7> progress{1, 2, 3, 4, 5, 6, 7};
    Golden g;
    for (int32_t p : points) g.I32(p);
    for (int32_t p : progress) g.I32(p);
    g.I32(0).I32(86399).I32(15);
    ASSERT_EQ(g.Size(), 68u);
    proto::Writer w;
    ASSERT_EQ(WRITE_ZGS_GET_EVENTQUEST_SUCC_U(w, points, progress, 0, {}, 86399, 15), 68);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    EXPECT_EQ(proto::ReadI32(w.Written(), 60), 86399);
    EXPECT_EQ(proto::ReadI32(w.Written(), 64), 15);

    // Two quests move the fields behind the list by 16 bytes. The second has state 0, so a quest
    // is sent whatever its state.
    ASSERT_EQ(WRITE_ZGS_GET_EVENTQUEST_SUCC_U(w, points, progress, 2, {{901, 1}, {902, 0}}, 5, 6), 68 + 16);
    ZGS_GET_EVENTQUEST_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_GET_EVENTQUEST_SUCC_U(w.Written(), r));
    EXPECT_EQ(r.m_arrTypepoints, points);
    EXPECT_EQ(r.m_arrTypeprogress, progress);
    ASSERT_EQ(r.m_arrQuests.size(), 2u);
    EXPECT_EQ(r.m_arrQuests[0].m_iState, 1);
    EXPECT_EQ(r.m_iBasepoints, 6);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_GET_EVENTQUEST_SUCC_U, w.Written()));
    for (int32_t count : {300, 301, -1}) {
        Golden b;
        // 56 bytes for the two arrays, then the count, then room for 301 quests and the two
        // closing fields. Only the count decides the result.
        b.Zeros(56).I32(count).Zeros(8 * 301 + 8);
        EXPECT_EQ(csREAD_ZGS_GET_EVENTQUEST_SUCC_U(b, r), count == 300) << count;
    }
}

TEST(ZgsCompleteEventquestSuccU, GoldenFixedLayout) {
    const Golden g = Golden().I32(9001).I32(3).I32(600200).I32(1);
    proto::Writer w;
    // The writer and the reader are both checked against the same 16 hand-built bytes, so a
    // matching mistake in the two would not pass.
    ASSERT_EQ(WRITE_ZGS_COMPLETE_EVENTQUEST_SUCC_U(w, 9001, 3, {{{600200, 1}}}), 16);
    EXPECT_EQ(zgstest::Written(w), g.Bytes());
    ZGS_COMPLETE_EVENTQUEST_SUCC_U r;
    ASSERT_TRUE(csREAD_ZGS_COMPLETE_EVENTQUEST_SUCC_U(g, r));
    EXPECT_EQ(r.m_arrItems[0].m_iItemindex, 600200);
    EXPECT_TRUE(zgstest::RefusesEveryCut(csREAD_ZGS_COMPLETE_EVENTQUEST_SUCC_U, g));
}

TEST(ZgsQuestFailures, ResultCodeOnly) {
    // The seven failure replies have the same shape, so one helper checks each writer and reader
    // pair. The text names the pair that failed.
    zgstest::ExpectResultReply(WRITE_ZGS_GET_MYQUEST_FAIL_U, csREAD_ZGS_GET_MYQUEST_FAIL_U, "quests");
    zgstest::ExpectResultReply(WRITE_ZGS_REWARD_MYQUEST_FAIL_U, csREAD_ZGS_REWARD_MYQUEST_FAIL_U, "claim");
    zgstest::ExpectResultReply(WRITE_ZGS_REWARD_MYQUEST_ALL_FAIL_U, csREAD_ZGS_REWARD_MYQUEST_ALL_FAIL_U,
                               "all");
    zgstest::ExpectResultReply(WRITE_ZGS_TUTOEX_COMPLETE_FAIL_U, csREAD_ZGS_TUTOEX_COMPLETE_FAIL_U,
                               "tutorial");
    zgstest::ExpectResultReply(WRITE_ZGS_EVENT_COMPLETE_FAIL_U, csREAD_ZGS_EVENT_COMPLETE_FAIL_U, "event");
    zgstest::ExpectResultReply(WRITE_ZGS_GET_EVENTQUEST_FAIL_U, csREAD_ZGS_GET_EVENTQUEST_FAIL_U,
                               "event quests");
    zgstest::ExpectResultReply(WRITE_ZGS_COMPLETE_EVENTQUEST_FAIL_U, csREAD_ZGS_COMPLETE_EVENTQUEST_FAIL_U,
                               "event claim");
}

}  // namespace
