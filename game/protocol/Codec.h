// The one codec core every server message is written on.
//
// A message's payload layout is declared ONCE, as a static member template `Layout` of its
// record. The encoder, the decoder and the size all run that same declaration with a different
// visitor (proto::Writer, proto::Reader, proto::Sizer), so the three can never disagree. Each
// field is declared with its name, so that a visitor by name (the development server's JSON
// reader and writer) runs the same declaration too.
//
// ---------------------------------------------------------------------------------------------
// HOW TO ADD A MESSAGE
// ---------------------------------------------------------------------------------------------
// 1. The record, in the group's header (e.g. game/protocol/zgsAccount.h). Name it exactly like
//    the enumeration member, one field per wire field in wire order, every field zero or empty
//    by default. Texts are std::u16string (UTF-16 code units, as on the wire), fixed arrays
//    std::array, counted arrays std::vector. Element records are records of their own with a
//    Layout too.
//
//      #include "game/protocol/Codec.h"
//
//      struct ZGS_MYITEM {
//          int32_t m_iItemindex = 0;
//          int32_t m_iCount = 0;
//          template <class V, class M> static void Layout(V& v, M& m) {
//              v.I32("ITEMINDEX", m.m_iItemindex);
//              v.I32("COUNT", m.m_iCount);
//          }
//      };
//
//      struct ZGS_EXAMPLE {                       // a request: starts with the request prefix
//          int32_t m_iSessionvalue = 0;
//          int32_t m_iUserindex = 0;
//          std::u16string m_strName;              // fixed-width text of 32 bytes
//          int32_t m_iItemcount = 0;              // decoder maximum 100
//          std::vector<ZGS_MYITEM> m_arrItems;
//          std::array<int32_t, 3> m_arrFlags{};   // three int32 back to back, no count
//          template <class V, class M> static void Layout(V& v, M& m) {
//              proto::RequestPrefix(v, m);        // m_iSessionvalue, m_iUserindex
//              v.Text("NAME", m.m_strName, 32);
//              v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, 100);
//              v.Array("FLAGS", m.m_arrFlags);
//          }
//      };
//
//    `M` is the record or `const` record: write `m.` before every field. Every field call names
//    its field first: the member's name without its prefix (m_i, m_l, m_str, m_arr, m_f, m_byt,
//    ...), in capitals; a member already named in capitals keeps its name. A call without its
//    name, or with a name not made of capitals, digits and '_', does not compile, nor does a field
//    of the wrong width (v.I32 on an int64_t). A counted array or text is named by the array or
//    text; its count is no field of its own by name (a reader by name takes it from the length).
//
// 2. The public functions, declared in the same header. The codec "classes" are namespaces so
//    that every group header reopens them; never define them as classes.
//
//      namespace csWRITE_ZGSProtocol {
//      // stream, then the wire fields in wire order (each count before its text or array)
//      int64_t WRITE_ZGS_EXAMPLE(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
//                                const std::u16string& name, int32_t itemcount,
//                                const std::vector<ZGS_MYITEM>& items,
//                                const std::array<int32_t, 3>& flags);
//      }
//      namespace csREAD_ZGSProtocol {
//      bool csREAD_ZGS_EXAMPLE(proto::Payload payload, ZGS_EXAMPLE& rec);
//      }
//
// 3. The definitions, in the group's .cpp: build the record from the arguments and hand it to
//    the core.
//
//      int64_t csWRITE_ZGSProtocol::WRITE_ZGS_EXAMPLE(proto::Writer& stream, int32_t sessionvalue,
//              int32_t userindex, const std::u16string& name, int32_t itemcount,
//              const std::vector<ZGS_MYITEM>& items, const std::array<int32_t, 3>& flags) {
//          return proto::Encode(stream, ZGS_EXAMPLE{sessionvalue, userindex, name, itemcount,
//                                                   items, flags});
//      }
//      bool csREAD_ZGSProtocol::csREAD_ZGS_EXAMPLE(proto::Payload payload, ZGS_EXAMPLE& rec) {
//          return proto::Decode(payload, rec);
//      }
//
//    ZGS_DECODER(ZGS_EXAMPLE) writes that decoder for you (it is defined at the end of this file).
//
// 4. A test beside it (zgsAccount_test.cpp): one golden byte vector written by hand from the
//    offsets of the message's table, a round trip, and the refusals (count -1 and max + 1, a
//    payload cut short), e.g.
//
//      TEST(ZgsExample, GoldenBytesAndRefusals) {
//          proto::Writer w;
//          int64_t n = csWRITE_ZGSProtocol::WRITE_ZGS_EXAMPLE(w, 7, 1234, u"abc", 1,
//                                                             {{5, 9}}, {1, 0, 1});
//          ASSERT_EQ(n, 8 + 32 + 4 + 8 + 12);
//          EXPECT_EQ(proto::ReadI32(w.Written(), 4), 1234);       // user number at offset 4
//          ZGS_EXAMPLE r;
//          ASSERT_TRUE(csREAD_ZGSProtocol::csREAD_ZGS_EXAMPLE(w.Written(), r));
//          EXPECT_EQ(r.m_strName, u"abc");
//          EXPECT_FALSE(csREAD_ZGSProtocol::csREAD_ZGS_EXAMPLE(w.Written().first(59), r));
//      }
//
//    proto::SizeOf(rec) gives the payload length without writing; proto::MinSize<T>() the
//    length of a record whose counts are all 0 (the whole length of a fixed layout).
//
// ---------------------------------------------------------------------------------------------
// FIELD KINDS (the same call on every visitor; K is the field's name, "ITEMINDEX")
// ---------------------------------------------------------------------------------------------
//   v.I32(K, int32_t)  v.I64(K, int64_t)  v.I16(K, int16_t)  v.U8(K, uint8_t)  v.F32(K, float)
//   v.F64(K, double)
//   v.Bool32(K, bool)           int32 on the wire; reads true exactly when the value is 1,
//                               writes 1 or 0. Most records keep their flags as int32_t
//                               (m_iPlaying...) and use I32; use Bool32 only for a bool field.
//   v.Text(K, u16string, W)     fixed-width UTF-16LE field of W bytes. Writing cuts the text to
//                               W/2 code units (never splitting a surrogate pair) and zero-fills
//                               the rest; reading removes trailing U+0000.
//   v.CountedText(K, n, s, max) int32 n, then n code units. The writer writes exactly n units
//                               (the text cut, or followed by zero units) after clamping n to
//                               [0, max]; the reader fails on n < 0 or n > max (n keeps the value
//                               read, s is left as it was) and removes trailing U+0000.
//   v.ByteCountedText(K, n, s, max)  the same with a one-byte count (device-check messages); the
//                               writer clamps to 255, the reader fails on n > max.
//   v.CountedArray(K, n, vec, max)  int32 n, then n elements (numbers or records) back to back;
//                               clamping and refusal as CountedText; a short or refused array
//                               is left as it was. The writer writes exactly n elements, default
//                               ones after the end of a shorter vector.
//   v.Array(K, std::array<T, N>)  N elements, no count.
//   v.Array(K, vec, n)          n elements, no count (count given by an earlier field or by the
//                               layout); the reader resizes vec to n.
//   v.Count(n, max) -> int32_t  a count whose arrays or text come later: returns the count to use
//                               (clamped when writing, 0 when the reader refused it). No name:
//                               the arrays that use it are named.
//   v.Units(K, s, n)            n code units of a text whose count came earlier.
//   v.Record(K, sub)            a nested record (runs sub's Layout).
//   proto::RequestPrefix(v, m)  session value, then user number ("SESSIONVALUE", "USERINDEX"): the
//                               start of every game-server request except the few whose own
//                               layout says otherwise (those simply declare their fields in their
//                               own order).
//
// The byte visitors run a Layout through proto::Fields, which drops the names (proto::Visit);
// their own calls (w.I32(x), without a name) stay for writing bytes by hand in tests. A visitor by
// name implements the calls above itself and runs T::Layout(*this, rec).
//
// Decoders (proto::Decode) read in wire order into the caller's record and return false on a
// refused count or a payload shorter than the layout; they never read past the payload. The fields
// read before the refusal are set; every field they did not reach wholly (the refused array too)
// keeps what the caller gave, the defaults of a fresh record. Bytes after the layout are ignored.
// Encoders
// (proto::Encode) write from offset 0 of the stream (a reused stream behaves like a fresh one)
// and return the payload length; the caller sends the first that many bytes of stream.Data().
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace proto {

using Payload = std::span<const uint8_t>;

// The stream size the request and chat clients hand their encoders.
inline constexpr size_t kDefaultStreamCapacity = 8192;

// Float-to-int32 for values that travel as int32: truncation toward zero, values beyond the
// int32 range become the nearer limit, positive infinity becomes INT32_MIN and NaN becomes 0.
constexpr int32_t FloatToInt32(float f) {
    constexpr int32_t lo = std::numeric_limits<int32_t>::min();
    constexpr int32_t hi = std::numeric_limits<int32_t>::max();
    if (f != f) return 0;
    if (f == std::numeric_limits<float>::infinity()) return lo;
    if (f >= 2147483648.0f) return hi;
    if (f <= -2147483648.0f) return lo;
    return static_cast<int32_t>(f);
}

// Double-to-int32 and double-to-int64: truncation toward zero, NaN 0, saturated at the limits.
constexpr int32_t DoubleToInt32(double d) {
    if (d != d) return 0;
    if (d >= 2147483647.0) return std::numeric_limits<int32_t>::max();
    if (d <= -2147483648.0) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(d);
}
constexpr int64_t DoubleToInt64(double d) {
    if (d != d) return 0;
    if (d >= 9223372036854775808.0) return std::numeric_limits<int64_t>::max();
    if (d <= -9223372036854775808.0) return std::numeric_limits<int64_t>::min();
    return static_cast<int64_t>(d);
}

// Cuts a text to at most `units` code units without leaving half a surrogate pair at the end.
std::u16string_view CutUnits(std::u16string_view s, size_t units);

// Little-endian reads of one value at an offset of a byte span; 0 when the span is too short.
// Meant for tests and frame headers, not for message decoding.
int32_t ReadI32(Payload p, size_t offset);
int64_t ReadI64(Payload p, size_t offset);

// ---------------------------------------------------------------------------------------------
// Field names. Every field call of a Layout names its field first: the member's name without its
// prefix, in capitals ("ITEMINDEX" for m_iItemindex; a member already named in capitals keeps its
// name). The byte visitors below never see the name; a visitor by name (a reader or writer of
// another format) does. The name is checked when compiled: a name left out, empty or not made of
// capitals, digits and '_' does not compile.
// ---------------------------------------------------------------------------------------------
class Key {
public:
    template <size_t N>
    consteval Key(const char (&name)[N]) : m_Name(name) {  // NOLINT: a literal converts implicitly
        if (N < 2) throw "a field's name is empty";
        for (size_t i = 0; i + 1 < N; ++i) {
            const char c = name[i];
            if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_'))
                throw "a field's name is made of capitals, digits and '_'";
        }
    }
    constexpr const char* Name() const { return m_Name; }

private:
    const char* m_Name;
};

// What a Layout runs on for the byte visitors (Writer, Reader, Sizer): each named field call goes
// on to the visitor's own call without the name. It only forwards, so it costs nothing.
template <class V>
class Fields {
public:
    explicit Fields(V& v) : m_V(v) {}

    template <class T>
    void I32(Key, T& x) {
        m_V.I32(x);
    }
    template <class T>
    void I64(Key, T& x) {
        m_V.I64(x);
    }
    template <class T>
    void I16(Key, T& x) {
        m_V.I16(x);
    }
    template <class T>
    void U8(Key, T& x) {
        m_V.U8(x);
    }
    template <class T>
    void F32(Key, T& x) {
        m_V.F32(x);
    }
    template <class T>
    void F64(Key, T& x) {
        m_V.F64(x);
    }
    template <class T>
    void Bool32(Key, T& x) {
        m_V.Bool32(x);
    }
    template <class S>
    void Text(Key, S& s, int32_t widthBytes) {
        m_V.Text(s, widthBytes);
    }
    template <class N, class S>
    void CountedText(Key, N& n, S& s, int32_t max) {
        m_V.CountedText(n, s, max);
    }
    template <class N, class S>
    void ByteCountedText(Key, N& n, S& s, int32_t max) {
        m_V.ByteCountedText(n, s, max);
    }
    // A count is named by what it counts, so it takes no name of its own.
    template <class N>
    int32_t Count(N& n, int32_t max) {
        return m_V.Count(n, max);
    }
    template <class S>
    void Units(Key, S& s, int32_t n) {
        m_V.Units(s, n);
    }
    template <class N, class A>
    void CountedArray(Key, N& n, A& a, int32_t max) {
        m_V.CountedArray(n, a, max);
    }
    template <class A>
    void Array(Key, A& a) {
        m_V.Array(a);
    }
    template <class A>
    void Array(Key, A& a, int32_t n) {
        m_V.Array(a, n);
    }
    template <class R>
    void Record(Key, R& r) {
        m_V.Record(r);
    }

private:
    V& m_V;
};

// Runs a record's Layout on one of the byte visitors.
template <class V, class T>
void Visit(V& v, T& rec) {
    Fields<V> fields(v);
    std::remove_const_t<T>::Layout(fields, rec);
}

// ---------------------------------------------------------------------------------------------
// Writer: a growable, zero-filled byte stream with a position.
// ---------------------------------------------------------------------------------------------
class Writer {
public:
    explicit Writer(size_t capacity = kDefaultStreamCapacity) { m_Buf.reserve(capacity); }

    // Empties the stream (capacity kept) and moves to offset 0.
    void Clear() {
        m_Buf.clear();
        m_Pos = 0;
    }
    // Moves the position; the bytes up to it exist and are zero where nothing was written.
    void Seek(size_t pos) {
        if (pos > m_Buf.size()) m_Buf.resize(pos, 0);
        m_Pos = pos;
    }
    int64_t Position() const { return static_cast<int64_t>(m_Pos); }
    int64_t Size() const { return static_cast<int64_t>(m_Buf.size()); }
    uint8_t* Data() { return m_Buf.data(); }
    const uint8_t* Data() const { return m_Buf.data(); }
    // The bytes before the position: the payload after an encoder ran.
    Payload Written() const { return Payload(m_Buf.data(), m_Pos); }

    void PutBytes(const void* src, size_t n) {
        if (n == 0) return;
        if (m_Pos + n > m_Buf.size()) m_Buf.resize(m_Pos + n, 0);
        std::memcpy(m_Buf.data() + m_Pos, src, n);
        m_Pos += n;
    }
    void PutZeros(size_t n) {
        if (m_Pos + n > m_Buf.size()) m_Buf.resize(m_Pos + n, 0);
        std::memset(m_Buf.data() + m_Pos, 0, n);
        m_Pos += n;
    }

    // Field kinds. The deleted templates stop a field of another width from converting.
    void I32(const int32_t& x) { PutLE(static_cast<uint32_t>(x)); }
    void I64(const int64_t& x) { PutLE(static_cast<uint64_t>(x)); }
    void I16(const int16_t& x) { PutLE(static_cast<uint16_t>(x)); }
    void U8(const uint8_t& x) { PutBytes(&x, 1); }
    void F32(const float& x) { PutLE(std::bit_cast<uint32_t>(x)); }
    void F64(const double& x) { PutLE(std::bit_cast<uint64_t>(x)); }
    void Bool32(const bool& x) { I32(x ? 1 : 0); }
    template <class T>
    void I32(const T&) = delete;
    template <class T>
    void I64(const T&) = delete;
    template <class T>
    void I16(const T&) = delete;
    template <class T>
    void U8(const T&) = delete;
    template <class T>
    void F32(const T&) = delete;
    template <class T>
    void F64(const T&) = delete;
    template <class T>
    void Bool32(const T&) = delete;

    void Text(const std::u16string& s, int32_t widthBytes);
    void CountedText(const int32_t& n, const std::u16string& s, int32_t max) {
        int32_t c = Clamp(n, max);
        I32(c);
        Units(s, c);
    }
    void ByteCountedText(const uint8_t& n, const std::u16string& s, int32_t max) {
        (void)max;  // the byte itself caps the count at 255
        U8(n);
        Units(s, n);
    }
    int32_t Count(const int32_t& n, int32_t max) {
        int32_t c = Clamp(n, max);
        I32(c);
        return c;
    }
    // Exactly n code units: the text cut (never inside a surrogate pair), or zero units after it.
    void Units(const std::u16string& s, int32_t n);

    template <class T>
    void CountedArray(const int32_t& n, const std::vector<T>& a, int32_t max) {
        Array(a, Count(n, max));
    }
    template <class T>
    void Array(const std::vector<T>& a, int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            if (static_cast<size_t>(i) < a.size()) {
                Element(a[static_cast<size_t>(i)]);
            } else {
                Element(T{});
            }
        }
    }
    template <class T, size_t N>
    void Array(const std::array<T, N>& a) {
        for (const T& e : a) Element(e);
    }
    template <class T>
    void Record(const T& r) {
        Visit(*this, r);
    }

private:
    template <class U>
    void PutLE(U v) {
        uint8_t b[sizeof(U)];
        for (size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<uint8_t>(v >> (8 * i));
        PutBytes(b, sizeof(U));
    }
    static int32_t Clamp(int32_t n, int32_t max) { return n < 0 ? 0 : (n > max ? max : n); }
    template <class T>
    void Element(const T& e);

    std::vector<uint8_t> m_Buf;
    size_t m_Pos = 0;
};

// ---------------------------------------------------------------------------------------------
// Reader: a bounds-checked little-endian reader over one payload. The first failure sticks:
// every later field is skipped and keeps the value it had.
// ---------------------------------------------------------------------------------------------
class Reader {
public:
    explicit Reader(Payload p) : m_Data(p) {}

    bool Ok() const { return m_Ok; }
    void Fail() { m_Ok = false; }
    int64_t Position() const { return static_cast<int64_t>(m_Pos); }
    int64_t Remaining() const { return static_cast<int64_t>(m_Data.size() - m_Pos); }

    void I32(int32_t& x) { GetLE<uint32_t>(x); }
    void I64(int64_t& x) { GetLE<uint64_t>(x); }
    void I16(int16_t& x) { GetLE<uint16_t>(x); }
    void U8(uint8_t& x) {
        if (Need(1)) x = m_Data[m_Pos++];
    }
    void F32(float& x) {
        uint32_t u = 0;
        if (GetLE<uint32_t>(u)) x = std::bit_cast<float>(u);
    }
    void F64(double& x) {
        uint64_t u = 0;
        if (GetLE<uint64_t>(u)) x = std::bit_cast<double>(u);
    }
    void Bool32(bool& x) {
        int32_t v = 0;
        if (GetLE<uint32_t>(v)) x = (v == 1);
    }

    void Text(std::u16string& s, int32_t widthBytes);
    void CountedText(int32_t& n, std::u16string& s, int32_t max) { Units(s, Count(n, max)); }
    void ByteCountedText(uint8_t& n, std::u16string& s, int32_t max) {
        U8(n);
        if (!m_Ok) return;
        if (n > max) {
            Fail();
            return;
        }
        Units(s, n);
    }
    // Reads a count; refuses it below 0 or above max. Returns the count to use (0 on failure).
    int32_t Count(int32_t& n, int32_t max) {
        I32(n);
        if (!m_Ok) return 0;
        if (n < 0 || n > max) {
            Fail();
            return 0;
        }
        return n;
    }
    void Units(std::u16string& s, int32_t n);

    template <class T>
    void CountedArray(int32_t& n, std::vector<T>& a, int32_t max) {
        int32_t c = Count(n, max);
        if (m_Ok) Array(a, c);
    }
    template <class T>
    void Array(std::vector<T>& a, int32_t n);
    template <class T, size_t N>
    void Array(std::array<T, N>& a) {
        if (!m_Ok) return;
        std::array<T, N> tmp{};
        for (T& e : tmp) Element(e);
        if (m_Ok) a = std::move(tmp);
    }
    template <class T>
    void Record(T& r) {
        if (!m_Ok) return;
        T tmp{};
        Visit(*this, tmp);
        if (m_Ok) r = std::move(tmp);
    }

private:
    bool Need(size_t n) {
        if (!m_Ok || m_Data.size() - m_Pos < n) {
            m_Ok = false;
            return false;
        }
        return true;
    }
    template <class U, class T>
    bool GetLE(T& out) {
        if (!Need(sizeof(U))) return false;
        U v = 0;
        for (size_t i = 0; i < sizeof(U); ++i)
            v |= static_cast<U>(static_cast<U>(m_Data[m_Pos + i]) << (8 * i));
        m_Pos += sizeof(U);
        out = static_cast<T>(v);
        return true;
    }
    template <class T>
    void Element(T& e);

    Payload m_Data;
    size_t m_Pos = 0;
    bool m_Ok = true;
};

// ---------------------------------------------------------------------------------------------
// Sizer: the payload length the Writer would produce, without writing.
// ---------------------------------------------------------------------------------------------
class Sizer {
public:
    int64_t Size() const { return m_Size; }

    void I32(const int32_t&) { m_Size += 4; }
    void I64(const int64_t&) { m_Size += 8; }
    void I16(const int16_t&) { m_Size += 2; }
    void U8(const uint8_t&) { m_Size += 1; }
    void F32(const float&) { m_Size += 4; }
    void F64(const double&) { m_Size += 8; }
    void Bool32(const bool&) { m_Size += 4; }
    template <class T>
    void I32(const T&) = delete;
    template <class T>
    void I64(const T&) = delete;
    template <class T>
    void I16(const T&) = delete;
    template <class T>
    void U8(const T&) = delete;
    template <class T>
    void F32(const T&) = delete;
    template <class T>
    void F64(const T&) = delete;
    template <class T>
    void Bool32(const T&) = delete;

    void Text(const std::u16string&, int32_t widthBytes) { m_Size += widthBytes < 0 ? 0 : widthBytes; }
    void CountedText(const int32_t& n, const std::u16string&, int32_t max) {
        m_Size += 4 + 2 * Clamp(n, max);
    }
    void ByteCountedText(const uint8_t& n, const std::u16string&, int32_t) { m_Size += 1 + 2 * int64_t{n}; }
    int32_t Count(const int32_t& n, int32_t max) {
        m_Size += 4;
        return Clamp(n, max);
    }
    void Units(const std::u16string&, int32_t n) { m_Size += 2 * int64_t{n < 0 ? 0 : n}; }
    template <class T>
    void CountedArray(const int32_t& n, const std::vector<T>& a, int32_t max) {
        Array(a, Count(n, max));
    }
    template <class T>
    void Array(const std::vector<T>& a, int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            if (static_cast<size_t>(i) < a.size()) {
                Element(a[static_cast<size_t>(i)]);
            } else {
                Element(T{});
            }
        }
    }
    template <class T, size_t N>
    void Array(const std::array<T, N>& a) {
        for (const T& e : a) Element(e);
    }
    template <class T>
    void Record(const T& r) {
        Visit(*this, r);
    }

private:
    static int64_t Clamp(int32_t n, int32_t max) { return n < 0 ? 0 : (n > max ? max : n); }
    template <class T>
    void Element(const T& e);

    int64_t m_Size = 0;
};

// ---------------------------------------------------------------------------------------------
// Element dispatch: numbers by their type, records by their Layout.
// ---------------------------------------------------------------------------------------------
namespace detail {
template <class V, class T>
void NumberField(V& v, T& x) {
    using U = std::remove_const_t<T>;
    if constexpr (std::is_same_v<U, int32_t>)
        v.I32(x);
    else if constexpr (std::is_same_v<U, int64_t>)
        v.I64(x);
    else if constexpr (std::is_same_v<U, int16_t>)
        v.I16(x);
    else if constexpr (std::is_same_v<U, uint8_t>)
        v.U8(x);
    else if constexpr (std::is_same_v<U, float>)
        v.F32(x);
    else if constexpr (std::is_same_v<U, double>)
        v.F64(x);
    else
        static_assert(sizeof(U) == 0, "no wire kind for this element type");
}
}  // namespace detail

template <class T>
void Writer::Element(const T& e) {
    if constexpr (std::is_arithmetic_v<T>)
        detail::NumberField(*this, e);
    else
        Visit(*this, e);
}
template <class T>
void Sizer::Element(const T& e) {
    if constexpr (std::is_arithmetic_v<T>)
        detail::NumberField(*this, e);
    else
        Visit(*this, e);
}
template <class T>
void Reader::Element(T& e) {
    if constexpr (std::is_arithmetic_v<T>)
        detail::NumberField(*this, e);
    else
        Visit(*this, e);
}

// Payload length of a record as Encode would write it.
template <class T>
int64_t SizeOf(const T& rec) {
    Sizer s;
    Visit(s, rec);
    return s.Size();
}
// Payload length of a record whose counts are all 0: the whole length of a fixed layout.
template <class T>
int64_t MinSize() {
    static const int64_t size = SizeOf(T{});
    return size;
}

template <class T>
void Reader::Array(std::vector<T>& a, int32_t n) {
    if (!m_Ok) return;
    if (n < 0) {
        Fail();
        return;
    }
    int64_t elem;
    if constexpr (std::is_arithmetic_v<T>)
        elem = sizeof(T);
    else
        elem = MinSize<T>();
    // Refuse before allocating when the payload cannot hold the elements.
    if (elem > 0 && Remaining() / elem < n) {
        Fail();
        return;
    }
    std::vector<T> tmp(static_cast<size_t>(n));
    for (T& e : tmp) {
        Element(e);
        if (!m_Ok) return;
    }
    a = std::move(tmp);
}

// The request prefix of game-server requests.
template <class V, class M>
void RequestPrefix(V& v, M& m) {
    v.I32("SESSIONVALUE", m.m_iSessionvalue);
    v.I32("USERINDEX", m.m_iUserindex);
}

// Writes the record from offset 0 of the stream; returns the payload length.
template <class T>
int64_t Encode(Writer& stream, const T& rec) {
    stream.Clear();
    Visit(stream, rec);
    return stream.Position();
}

// Reads the record from the payload; false on a refused count or a short payload. The record is
// not cleared first: behind the refusal it holds what the caller passed.
template <class T>
bool Decode(Payload payload, T& rec) {
    Reader r(payload);
    Visit(r, rec);
    return r.Ok();
}

}  // namespace proto

// The definition of a game-server decoder that is nothing but proto::Decode of its record, in the
// group's .cpp (one line per message).
#define ZGS_DECODER(NAME)                                                       \
    bool csREAD_ZGSProtocol::csREAD_##NAME(proto::Payload payload, NAME& rec) { \
        return proto::Decode(payload, rec);                                     \
    }
