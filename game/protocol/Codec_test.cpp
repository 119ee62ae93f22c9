/*
 * Encodes small records with proto::Encode, decodes the bytes again and checks the wire format
 * down to single bytes, offsets and refusals. A record's Layout names its fields once, in wire
 * order, and the same function serves writing, reading and sizing, so a changed Layout moves the
 * numbers expected here. Malformed input is made by cutting an encoded payload, by patching a byte
 * in it, or by writing raw integers past the clamping that Encode does. Behind the round trips
 * stand compile-time checks that wrong field types are rejected, and tables for the text cutting
 * and number conversions.
 */
#include "game/protocol/Codec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

using ByteVec = std::vector<uint8_t>;

// The copy is independent of the writer, so a test can patch bytes in it or encode into the same
// writer again.
ByteVec Of(const proto::Writer& w) { return ByteVec(w.Written().begin(), w.Written().end()); }

// A small record of every field kind, used to cut payloads at every byte.
struct ELEM {
    int32_t m_iA = 0;
    std::u16string m_strB;  // 8 bytes
    // The order of the calls is the wire order. An element takes 4 + 8 = 12 bytes however short
    // its text is, which the sizes expected below count on.
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("A", m.m_iA);
        v.Text("B", m.m_strB, 8);
    }
    bool operator==(const ELEM&) const = default;
};

// The defaulted comparison covers the counts as well as the texts and arrays, so a record equals
// its decoded copy only if its counts match what they count.
struct ALLKINDS {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int64_t m_lBig = 0;
    int16_t m_sShort = 0;
    uint8_t m_bytByte = 0;
    float m_fFloat = 0;
    double m_dDouble = 0;
    bool m_bFlag = false;
    std::u16string m_strFixed;  // 10 bytes
    int32_t m_iTextlength = 0;
    std::u16string m_strCounted;  // max 8
    uint8_t m_bytLength = 0;
    std::u16string m_strByteCounted;  // max 4
    int32_t m_iCount = 0;
    std::vector<ELEM> m_arrElems;  // max 3
    std::array<int32_t, 2> m_arrPair{};
    int32_t m_iLatercount = 0;  // max 5, the array comes after the nested record
    ELEM m_Nested;
    std::vector<int16_t> m_arrLater;
    int32_t m_iTail = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I64("BIG", m.m_lBig);
        v.I16("SHORT", m.m_sShort);
        v.U8("BYTE", m.m_bytByte);
        v.F32("FLOAT", m.m_fFloat);
        v.F64("DOUBLE", m.m_dDouble);
        v.Bool32("FLAG", m.m_bFlag);
        v.Text("FIXED", m.m_strFixed, 10);
        v.CountedText("COUNTED", m.m_iTextlength, m.m_strCounted, 8);
        v.ByteCountedText("BYTECOUNTED", m.m_bytLength, m.m_strByteCounted, 4);
        v.CountedArray("ELEMS", m.m_iCount, m.m_arrElems, 3);
        v.Array("PAIR", m.m_arrPair);
        // The count goes on the wire here, ahead of NESTED, while the elements follow behind it.
        // The returned value has to be carried to the Array call, since m_arrLater is sized by it
        // on reading.
        int32_t later = v.Count(m.m_iLatercount, 5);
        v.Record("NESTED", m.m_Nested);
        v.Array("LATER", m.m_arrLater, later);
        v.I32("TAIL", m.m_iTail);
    }
    bool operator==(const ALLKINDS&) const = default;
};

// Each count equals the length of its text or array. Were one different, the writer would cut or
// pad to the count and the decoded record would no longer equal this one. The values differ from
// the members' defaults, so a field that was not read shows up.
ALLKINDS Sample() {
    ALLKINDS r;
    r.m_iSessionvalue = 77;
    r.m_iUserindex = 1234;
    // Needs more than 32 bits, so a field cut to an int32 would not come back equal.
    r.m_lBig = -5000000000LL;
    r.m_sShort = -2;
    r.m_bytByte = 200;
    r.m_fFloat = 1.5f;
    r.m_dDouble = -0.25;
    r.m_bFlag = true;
    r.m_strFixed = u"hi";
    r.m_iTextlength = 3;
    r.m_strCounted = u"abc";
    r.m_bytLength = 2;
    r.m_strByteCounted = u"xy";
    r.m_iCount = 2;
    r.m_arrElems = {{1, u"p"}, {2, u"qq"}};
    r.m_arrPair = {9, -9};
    r.m_iLatercount = 2;
    r.m_Nested = {5, u"n"};
    r.m_arrLater = {7, 8};
    r.m_iTail = 42;
    return r;
}

TEST(Codec, RoundTripOfEveryKindAndSizeAgree) {
    ALLKINDS in = Sample();
    proto::Writer w;
    int64_t n = proto::Encode(w, in);
    // 8 prefix + 8 + 2 + 1 + 4 + 8 + 4 + 10 + (4+6) + (1+4) + (4+2*12) + 8 + 4 + 12 + 4 + 4
    EXPECT_EQ(n, 120);
    // SizeOf has to follow the counts as the writer does: two elements add 24 bytes to ELEMS and
    // two int16 values add 4 to LATER.
    EXPECT_EQ(proto::SizeOf(in), n);
    ALLKINDS out;
    ASSERT_TRUE(proto::Decode(w.Written(), out));
    EXPECT_EQ(out, in);
}

TEST(Codec, ShortPayloadAtEveryCutIsRefusedWithoutReadingPast) {
    proto::Writer w;
    int64_t n = proto::Encode(w, Sample());
    // Runs from an empty payload up to 119 of the 120 bytes, so every field boundary and every
    // place inside a field is cut once.
    for (int64_t cut = 0; cut < n; ++cut) {
        SCOPED_TRACE(cut);
        // An exactly sized heap copy, so that a read past its end shows under the sanitizers.
        ByteVec copy(w.Data(), w.Data() + cut);
        ALLKINDS out;
        EXPECT_FALSE(proto::Decode(copy, out));
        // TAIL is the last four bytes of the layout. Even the longest cut leaves three of them, so
        // the field must keep its default instead of a partial number.
        EXPECT_EQ(out.m_iTail, 0);
    }
    ByteVec longer(w.Data(), w.Data() + n);
    longer.push_back(0xEE);  // bytes behind the layout are ignored
    ALLKINDS out;
    EXPECT_TRUE(proto::Decode(longer, out));
}

TEST(Codec, FieldsBeforeTheCutAreFilledAndNoneIsHalfRead) {
    proto::Writer w;
    proto::Encode(w, Sample());
    // Cut inside the counted text: fields before it are kept, the count was read, the text not.
    ByteVec copy(w.Data(), w.Data() + 8 + 8 + 2 + 1 + 4 + 8 + 4 + 10 + 4 + 3);
    // The cut lies at byte 52: the fixed part takes 45, the count 4, and 3 of the 6 text bytes
    // remain.
    ALLKINDS out;
    EXPECT_FALSE(proto::Decode(copy, out));
    EXPECT_EQ(out.m_iUserindex, 1234);
    EXPECT_EQ(out.m_strFixed, u"hi");
    EXPECT_EQ(out.m_iTextlength, 3);
    EXPECT_TRUE(out.m_strCounted.empty());
    // The three bytes left over would be enough for this one-byte count, but reading ends at the
    // first field that fails and does not resume with a smaller one.
    EXPECT_EQ(out.m_bytLength, 0);
}

TEST(Codec, FieldsBehindARefusalKeepWhatTheCallerPassed) {
    // A short payload: the first field is read, the rest stay as given.
    ALLKINDS given = Sample();
    // Exactly one int32 with the value 1, so the payload ends cleanly between the session value
    // and the user index.
    ByteVec four = {1, 0, 0, 0};
    EXPECT_FALSE(proto::Decode(four, given));
    ALLKINDS expected = Sample();
    expected.m_iSessionvalue = 1;
    EXPECT_EQ(given, expected);

    // A refused count: the fields before it and the count are read; the array it counts is not
    // made and every later field holds the caller's value.
    proto::Writer w;
    // Differs from the caller's record in two fields ahead of ELEMS. Their new values prove that
    // those fields were read, while the later ones are compared with the caller's own.
    ALLKINDS sent = Sample();
    sent.m_iUserindex = 9;
    sent.m_strFixed = u"new";
    proto::Encode(w, sent);
    ByteVec bytes = Of(w);
    // Adds up to 60, the low byte of the ELEMS count. The count is 2 and little-endian, so its
    // other three bytes are zero and changing this byte alone makes it 4. A field added or resized
    // ahead of ELEMS in the Layout moves this offset.
    const size_t countAt = 8 + 8 + 2 + 1 + 4 + 8 + 4 + 10 + (4 + 6) + (1 + 4);
    bytes[countAt] = 4;  // ELEMS allows 3
    ALLKINDS caller = Sample();
    // One old element that is not in the payload: a reader that cleared or resized the array
    // before checking the count would lose it.
    caller.m_arrElems = {{7, u"old"}};
    caller.m_iTail = -5;
    EXPECT_FALSE(proto::Decode(bytes, caller));
    EXPECT_EQ(caller.m_iUserindex, 9);
    EXPECT_EQ(caller.m_strFixed, u"new");
    EXPECT_EQ(caller.m_iCount, 4);
    EXPECT_EQ(caller.m_arrElems, (std::vector<ELEM>{{7, u"old"}}));
    EXPECT_EQ(caller.m_arrPair, Sample().m_arrPair);
    EXPECT_EQ(caller.m_Nested, Sample().m_Nested);
    EXPECT_EQ(caller.m_iTail, -5);

    // A whole payload replaces every field, the arrays with new ones of the counts read.
    sent.m_arrElems = {};
    // The count must go to 0 together with the array. Left at 2, it would make the writer pad two
    // default elements, and the decoded record would not equal this one.
    sent.m_iCount = 0;
    proto::Encode(w, sent);
    EXPECT_TRUE(proto::Decode(w.Written(), caller));
    EXPECT_EQ(caller, sent);
}

// A count alone followed by its elements, to try counts at and around the maximum.
struct COUNTED {
    int32_t m_iCount = 0;
    std::vector<int32_t> m_arrValues;  // max 3
    // Stands behind the array to show whether reading went on after it.
    int32_t m_iAfter = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("VALUES", m.m_iCount, m.m_arrValues, 3);
        v.I32("AFTER", m.m_iAfter);
    }
};
struct COUNTEDTEXT {
    int32_t m_iLength = 0;
    std::u16string m_strText;  // max 3
    int32_t m_iAfter = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedText("TEXT", m.m_iLength, m.m_strText, 3);
        v.I32("AFTER", m.m_iAfter);
    }
};
struct BYTECOUNTED {
    uint8_t m_bytLength = 0;
    std::u16string m_strText;  // max 3
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.ByteCountedText("TEXT", m.m_bytLength, m.m_strText, 3);
    }
};

// Writes the count directly, because Encode would clamp a bad one and the reader would never see
// it. With three units the result is 4 + 12 + 4 = 20 bytes, and the closing 99 marks the end of
// the body.
ByteVec CountThenUnits(int32_t count, int units) {
    proto::Writer w;
    w.I32(count);
    for (int i = 0; i < units; ++i) w.I32(0x00410041);  // two 'A' units, or one int32 element
    w.I32(99);
    return Of(w);
}

TEST(Codec, CountsBelowZeroOrAboveMaxAreRefused) {
    struct Case {
        int32_t count;
        bool ok;
    };
    // 0 and 3 are the two ends of the accepted range, -1 and 4 their neighbours outside it. The
    // int32 limits would overflow a 32-bit byte size if they were multiplied before being checked.
    const Case cases[] = {{-1, false}, {std::numeric_limits<int32_t>::min(), false}, {0, true}, {3, true},
                          {4, false},  {std::numeric_limits<int32_t>::max(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        ByteVec b = CountThenUnits(c.count, 3);
        COUNTED arr;
        EXPECT_EQ(proto::Decode(b, arr), c.ok);
        EXPECT_EQ(arr.m_iCount, c.count);  // the count keeps the value read
        EXPECT_EQ(arr.m_arrValues.size(), c.ok ? static_cast<size_t>(c.count) : 0u);
        // Only a refusal fixes this field. After an accepted count it holds whatever follows the
        // elements: 99 for a count of 3, but 0x00410041 for a count of 0.
        if (!c.ok) {
            EXPECT_EQ(arr.m_iAfter, 0);
        }
        COUNTEDTEXT txt;
        // Text units are two bytes: c.count units of a 12-byte body are read from the same bytes.
        EXPECT_EQ(proto::Decode(b, txt), c.ok);
        EXPECT_EQ(txt.m_iLength, c.count);
        if (!c.ok) {
            EXPECT_TRUE(txt.m_strText.empty());
        }
    }
}

TEST(Codec, ByteCountAboveMaxIsRefused) {
    const struct {
        uint8_t count;
        bool ok;
    } cases[] = {{0, true}, {3, true}, {4, false}, {255, false}};
    for (const auto& c : cases) {
        // Long enough for 255 units of two bytes, the most a one-byte count can announce. A
        // refusal can therefore come only from the maximum of 3 and not from a short payload.
        ByteVec b(1 + 2 * 255, 0x41);
        b[0] = c.count;
        BYTECOUNTED r;
        EXPECT_EQ(proto::Decode(b, r), c.ok) << int(c.count);
        EXPECT_EQ(r.m_strText.size(), c.ok ? c.count : 0u);
    }
}

TEST(Codec, CountLargerThanPayloadIsRefusedBeforeAllocating) {
    COUNTED r;
    // The count is within the maximum, so it is the length that refuses it: three values need 12
    // bytes and 4 are left.
    ByteVec b = {3, 0, 0, 0, 1, 0, 0, 0};  // says 3 values, holds 1
    EXPECT_FALSE(proto::Decode(b, r));
    EXPECT_TRUE(r.m_arrValues.empty());
}

TEST(Codec, WriterClampsCountsAndWritesExactlyThatManyUnits) {
    struct Case {
        int32_t count;
        std::u16string text;
        int32_t writtenCount;
        std::u16string readBack;
    };
    // Each row gives the count and text handed to the writer, then the count found on the wire and
    // the text decoded from it.
    const Case cases[] = {
        {3, u"abc", 3, u"abc"},    {2, u"abc", 2, u"ab"},  // a count below the text's length cuts it
        {3, u"a", 3, u"a"},  // a count above it pads zero units, removed again on reading
        {0, u"abc", 0, u""},       {-5, u"abc", 0, u""},  // a negative count writes nothing
        {9, u"abcdef", 3, u"abc"},  // capped at the maximum so the own decoder accepts it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        proto::Writer w;
        int64_t n = proto::Encode(w, COUNTEDTEXT{c.count, c.text, 7});
        // The length follows the clamped count and not the text: a count of 9 gives 4 + 6 + 4 = 14
        // bytes, and -5 gives 8.
        EXPECT_EQ(n, 4 + 2 * c.writtenCount + 4);
        EXPECT_EQ(proto::ReadI32(w.Written(), 0), c.writtenCount);
        // Finding the 7 directly behind the units shows that no more and no fewer were written
        // than the count says.
        EXPECT_EQ(proto::ReadI32(w.Written(), 4 + 2 * static_cast<size_t>(c.writtenCount)), 7);
        COUNTEDTEXT r;
        ASSERT_TRUE(proto::Decode(w.Written(), r));
        EXPECT_EQ(r.m_strText, c.readBack);
    }
}

TEST(Codec, WriterPadsShortArraysWithDefaultElements) {
    proto::Writer w;
    // The count decides how many elements are written, not the vector's size: one 5, two zeros as
    // padding, then the 1 of the field behind, so 4 + 12 + 4 bytes.
    int64_t n = proto::Encode(w, COUNTED{3, {5}, 1});
    ASSERT_EQ(n, 20);
    EXPECT_EQ(Of(w), (ByteVec{3, 0, 0, 0, 5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0}));
}

// The width is given in bytes, so the field holds 16 UTF-16 units and carries no count.
struct FIXED32 {
    std::u16string m_strText;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Text("TEXT", m.m_strText, 32);
    }
};

TEST(Codec, FixedWidthTextIsCutPaddedAndStripped) {
    struct Case {
        std::u16string in;
        std::u16string out;
    };
    // Fills the 32 bytes exactly, the edge between padding and cutting. With fifteen units in
    // front, a surrogate pair would need units 16 and 17, so the whole pair goes and the last unit
    // is zero.
    const std::u16string sixteen = u"0123456789abcdef";
    const Case cases[] = {
        {u"abc", u"abc"},
        {u"", u""},
        {sixteen, sixteen},                                          // fills the field, no zero behind it
        {sixteen + u"ghij", sixteen},                                // 20 units come back as the first 16
        {u"a b ", u"a b "},                                          // spaces stay
        {std::u16string(u"ab\0\0", 4), u"ab"},                       // trailing U+0000 removed
        {std::u16string(u"a\0b", 3), std::u16string(u"a\0b", 3)},    // inner U+0000 kept
        {u"0123456789abcde\U0001F600", u"0123456789abcde"},          // a pair would be split: dropped
        {u"0123456789abcd\U0001F600", u"0123456789abcd\U0001F600"},  // a pair that fits stays
    };
    for (const Case& c : cases) {
        proto::Writer w;
        // The length is the same for an empty, a full and an overlong text, so the fields behind
        // such a text keep their offsets.
        ASSERT_EQ(proto::Encode(w, FIXED32{c.in}), 32);
        FIXED32 r;
        ASSERT_TRUE(proto::Decode(w.Written(), r));
        EXPECT_EQ(r.m_strText, c.out);
    }
}

TEST(Codec, FixedWidthTextBytes) {
    proto::Writer w;
    proto::Encode(w, FIXED32{u"abc"});
    // The letters take the even bytes and their zero high bytes the odd ones. Behind these six
    // bytes, 26 zeros fill the field.
    ByteVec expect(32, 0);
    expect[0] = 'a';
    expect[2] = 'b';
    expect[4] = 'c';
    EXPECT_EQ(Of(w), expect);
    // A Korean unit is written low byte first.
    proto::Encode(w, FIXED32{u"\uD55C"});
    EXPECT_EQ(w.Data()[0], 0x5C);
    EXPECT_EQ(w.Data()[1], 0xD5);
}

// The first text fills all 32 bytes, so anything left of it would show behind the single z of the
// second. The payload is also larger than the 16 given to the writer.
TEST(Codec, ReusedStreamHoldsOnlyTheNewPayload) {
    proto::Writer w(16);
    proto::Encode(w, FIXED32{u"0123456789abcdef"});
    int64_t n = proto::Encode(w, FIXED32{u"z"});
    ASSERT_EQ(n, 32);
    ByteVec expect(32, 0);
    expect[0] = 'z';
    EXPECT_EQ(Of(w), expect);
    // A shorter payload must bring the size down too: count and following field make 8 bytes, not
    // the 32 of the payload before.
    EXPECT_EQ(proto::Encode(w, COUNTED{0, {}, 0}), 8);
    EXPECT_EQ(w.Size(), 8);
}

// Together 4 + 8 + 2 + 1 + 4 + 8 = 27 bytes on the wire. Compilers usually align these members
// with gaps in memory, so copying the struct as a block would not give this layout.
struct NUMBERS {
    int32_t m_iA = 0;
    int64_t m_lB = 0;
    int16_t m_sC = 0;
    uint8_t m_bytD = 0;
    float m_fE = 0;
    double m_dF = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("A", m.m_iA);
        v.I64("B", m.m_lB);
        v.I16("C", m.m_sC);
        v.U8("D", m.m_bytD);
        v.F32("E", m.m_fE);
        v.F64("F", m.m_dF);
    }
};

TEST(Codec, NumbersAreLittleEndianWithoutPadding) {
    proto::Writer w;
    // The integers have differing bytes, which makes a swapped order visible, and -2 shows that
    // the sign fills the upper bytes.
    ASSERT_EQ(proto::Encode(w, NUMBERS{0x01020304, -2, 0x0506, 0xAB, 1.0f, 2.0}), 27);
    EXPECT_EQ(Of(w), (ByteVec{0x04, 0x03, 0x02, 0x01,                             // int32
                              0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,     // int64 -2
                              0x06, 0x05,                                         // int16
                              0xAB,                                               // byte
                              0x00, 0x00, 0x80, 0x3F,                             // float 1.0
                              0,    0,    0,    0,    0,    0,    0x00, 0x40}));  // double 2.0
}

struct FLAG {
    bool m_bFlag = false;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Bool32("FLAG", m.m_bFlag);
    }
};

TEST(Codec, Bool32IsTrueExactlyWhenOne) {
    // The integers are written raw, as a bool member could not hold 2 or -1. 0x101 has the low
    // byte 1, so a reader looking at that byte alone would wrongly call it true.
    const struct {
        int32_t wire;
        bool value;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}, {0x101, false}};
    for (const auto& c : cases) {
        proto::Writer w;
        w.I32(c.wire);
        FLAG r;
        // An unusual value is no refusal: decoding succeeds and the flag reads false.
        ASSERT_TRUE(proto::Decode(w.Written(), r));
        EXPECT_EQ(r.m_bFlag, c.value) << c.wire;
    }
    proto::Writer w;
    proto::Encode(w, FLAG{true});
    EXPECT_EQ(proto::ReadI32(w.Written(), 0), 1);
}

TEST(Codec, MinSizeIsTheFixedLayoutLength) {
    EXPECT_EQ(proto::MinSize<NUMBERS>(), 27);
    EXPECT_EQ(proto::MinSize<FIXED32>(), 32);
    // A counted array adds just its count when it is empty, which leaves 4 bytes for it and 4 for
    // the field behind.
    EXPECT_EQ(proto::MinSize<COUNTED>(), 8);
}

// A field of another width must not compile on any visitor.
template <class V, class T>
concept TakesI32 = requires(V v, T& x) {
    // A call that does not compile makes the concept false instead of stopping the build, which is
    // what lets a refusal be asserted. x is an lvalue of type T, as a record's member is.
    v.I32(x);
};
template <class V, class T>
concept TakesI64 = requires(V v, T& x) {
    v.I64(x);
};
template <class V, class T>
concept TakesBool32 = requires(V v, T& x) {
    v.Bool32(x);
};
// The accepted cases come first: without them the refusals below would also hold if I32 could not
// be called at all.
static_assert(TakesI32<proto::Writer, int32_t> && TakesI32<proto::Reader, int32_t>);
// C++ would convert an int64_t to an int32_t parameter silently and lose the upper half, so the
// visitor has to reject the type itself.
static_assert(!TakesI32<proto::Writer, int64_t>);
// The width is right here, but the signedness is not.
static_assert(!TakesI32<proto::Writer, uint32_t>);
static_assert(!TakesI64<proto::Writer, int32_t>);
// Widening is refused as well, since it would count four bytes for a two-byte member.
static_assert(!TakesI32<proto::Sizer, int16_t>);
static_assert(!TakesI32<proto::Reader, int64_t>);
static_assert(!TakesBool32<proto::Writer, int32_t>);

// A Layout runs on the byte visitors only through proto::Fields, where a field call without its
// name does not compile.
template <class V, class T>
concept TakesUnnamedField = requires(proto::Fields<V>& f, T& x) {
    f.I32(x);
};
template <class V, class T>
concept TakesNamedField = requires(proto::Fields<V>& f, T& x) {
    f.I32("COUNT", x);
};
// The writer is tried with a const member because it just reads the record, the reader with a
// mutable one because it assigns. These positive cases show that the refusals below come from the
// absent name.
static_assert(TakesNamedField<proto::Writer, const int32_t> && TakesNamedField<proto::Reader, int32_t>);
static_assert(!TakesUnnamedField<proto::Writer, const int32_t> && !TakesUnnamedField<proto::Reader, int32_t>);
static_assert(!TakesUnnamedField<proto::Sizer, const int32_t>);

TEST(Codec, CutUnitsKeepsSurrogatePairsWhole) {
    struct Case {
        std::u16string in;
        size_t units;
        std::u16string out;
    };
    // Limits count UTF-16 units, and the emoji takes two. With a limit of 2 the cut would fall
    // inside its pair, so just the a remains. A limit above the length returns the whole text.
    const Case cases[] = {
        {u"abc", 5, u"abc"},       {u"abc", 2, u"ab"},
        {u"a\U0001F600", 2, u"a"}, {u"a\U0001F600", 3, u"a\U0001F600"},
        {u"\U0001F600", 1, u""},   {u"abc", 0, u""},
    };
    for (const Case& c : cases) EXPECT_EQ(proto::CutUnits(c.in, c.units), c.out);
}

TEST(Codec, FloatToInt32) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    const float inf = std::numeric_limits<float>::infinity();
    // Fractions are dropped toward zero and finite values out of range stop at the nearer limit.
    // Infinity differs: both signs give kMin, although 3e9 gives kMax. NaN gives 0. Floats just
    // below 2^31 are 128 apart, so 2147483520 is followed directly by 2147483648, which no longer
    // fits.
    const struct {
        float in;
        int32_t out;
    } cases[] = {
        {12.9f, 12},
        {-3.7f, -3},
        {1234.9f, 1234},
        {-0.5f, 0},
        {0.0f, 0},
        {-0.0f, 0},
        {2147483520.0f, 2147483520},  // largest float below 2^31
        {2147483648.0f, kMax},
        {3e9f, kMax},
        {-2147483648.0f, kMin},
        {-3e9f, kMin},
        {inf, kMin},
        {-inf, kMin},
        {std::nanf(""), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(proto::FloatToInt32(c.in), c.out) << c.in;
    // Holds the function to being usable in constant expressions.
    static_assert(proto::FloatToInt32(12.9f) == 12);
}

TEST(Codec, DoubleConversionsSaturate) {
    EXPECT_EQ(proto::DoubleToInt64(1234.9), 1234);
    EXPECT_EQ(proto::DoubleToInt64(-0.5), 0);
    EXPECT_EQ(proto::DoubleToInt64(1e300), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(proto::DoubleToInt64(-1e300), std::numeric_limits<int64_t>::min());
    EXPECT_EQ(proto::DoubleToInt64(std::nan("")), 0);
    EXPECT_EQ(proto::DoubleToInt32(3e9), std::numeric_limits<int32_t>::max());
    // The value lies below the minimum, but dropping its fraction lands exactly on it.
    EXPECT_EQ(proto::DoubleToInt32(-2147483648.9), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(proto::DoubleToInt32(-7.99), -7);
}

}  // namespace
