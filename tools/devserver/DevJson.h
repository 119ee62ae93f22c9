#pragma once
// The development player's fixture files read into the message records, and reply frames written
// from records. A record is read from a JSON object whose keys are its field names without the
// member prefix, in capitals ("UNIQINDEX" for m_iUniqindex); a key left out keeps the field's
// default, and a value of the wrong kind throws (the loader reports it with the file's name).
// Counts never appear in the files: FixCounts sets every count from its list before a record is
// sent.

#include <algorithm>
#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/text/Utf.h"
#include "game/net/PacketEntry.h"
#include "testkit/Frames.h"
#include "tools/devserver/DevRecords.h"

namespace devserver {

namespace detail {
template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
}  // namespace detail

template <class T>
void FromValue(const Json& v, T& out) {
    if constexpr (std::is_arithmetic_v<T>) {
        out = v.get<T>();
    } else if constexpr (std::is_same_v<T, std::u16string>) {
        out = eng::Utf8ToUtf16(v.get<std::string>());
    } else if constexpr (detail::IsStdArray<T>::value) {
        if (!v.is_array() || v.size() > out.size()) throw Json::type_error::create(302, "list too long", &v);
        for (size_t i = 0; i < v.size(); ++i) FromValue(v[i], out[i]);
    } else if constexpr (detail::IsVector<T>::value) {
        if (!v.is_array()) throw Json::type_error::create(302, "not a list", &v);
        out.clear();
        for (const auto& e : v) FromValue(e, out.emplace_back());
    } else {
        if (!v.is_object()) throw Json::type_error::create(302, "not a record", &v);
        Load(v, out);
    }
}

template <class T>
void Get(const Json& j, const char* key, T& out) {
    if (auto it = j.find(key); it != j.end()) FromValue(*it, out);
}

// The list, or the object, under a key: an empty one when the key is missing, an error when the
// value is of another kind.
inline const Json& ListAt(const Json& j, const char* key) {
    static const Json empty = Json::array();
    const auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_array()) throw Json::type_error::create(302, std::string(key) + " is not a list", &*it);
    return *it;
}
inline const Json& ObjectAt(const Json& j, const char* key) {
    static const Json empty = Json::object();
    const auto it = j.find(key);
    if (it == j.end()) return empty;
    if (!it->is_object()) throw Json::type_error::create(302, std::string(key) + " is not a record", &*it);
    return *it;
}

// A list of records under a key (empty when the key is missing).
template <class T>
std::vector<T> List(const Json& j, const char* key) {
    std::vector<T> out;
    Get(j, key, out);
    return out;
}

// Sets each count of a record (and of the records inside it) to the length of its list or text.
class CountFixer {
public:
    template <class T>
    void I32(T&) {}
    template <class T>
    void I64(T&) {}
    template <class T>
    void I16(T&) {}
    template <class T>
    void U8(T&) {}
    template <class T>
    void F32(T&) {}
    template <class T>
    void F64(T&) {}
    template <class T>
    void Bool32(T&) {}
    void Text(std::u16string&, int32_t) {}
    void Units(std::u16string&, int32_t) {}
    void CountedText(int32_t& n, std::u16string& s, int32_t max) { n = Fit(s.size(), max); }
    void ByteCountedText(uint8_t& n, std::u16string& s, int32_t max) {
        n = static_cast<uint8_t>(Fit(s.size(), std::min(max, 255)));
    }
    // A count whose list comes later: the record's own writer keeps it right.
    int32_t Count(int32_t& n, int32_t max) { return std::clamp(n, 0, max); }
    template <class T>
    void CountedArray(int32_t& n, std::vector<T>& a, int32_t max) {
        n = Fit(a.size(), max);
        for (T& e : a) Element(e);
    }
    template <class T>
    void Array(std::vector<T>& a, int32_t) {
        for (T& e : a) Element(e);
    }
    template <class T, size_t N>
    void Array(std::array<T, N>& a) {
        for (T& e : a) Element(e);
    }
    template <class T>
    void Record(T& r) {
        T::Layout(*this, r);
    }

private:
    static int32_t Fit(size_t n, int32_t max) { return static_cast<int32_t>(std::min<size_t>(n, max)); }
    template <class T>
    void Element(T& e) {
        if constexpr (!std::is_arithmetic_v<T>) T::Layout(*this, e);
    }
};

template <class T>
void FixCounts(T& rec) {
    CountFixer f;
    T::Layout(f, rec);
}

// One reply frame: the record, its counts fixed, through the message's own encoder.
template <class Op, class T>
PacketEntry Reply(Op op, T rec) {
    FixCounts(rec);
    return testkit::Reply(op, rec);
}

// A request's record; false when its payload does not decode.
template <class T>
bool Read(const std::vector<uint8_t>& payload, T& rec) {
    return proto::Decode(proto::Payload(payload.data(), payload.size()), rec);
}

}  // namespace devserver
