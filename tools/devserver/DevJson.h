#pragma once
// The development player's fixture files read into the message records and written back out, and
// reply frames written from records.
//
// A record is read from, and written as, a JSON object whose keys are its fields' names as its
// Layout gives them ("UNIQINDEX" for m_iUniqindex): JsonReader and JsonWriter are visitors of
// the Layout by name, so no record needs a list of keys of its own. Counts are no keys: a counted
// list's count is its length. Reading, a key left out keeps the field's default and a key the
// record lacks is left to the caller (the files keep a few keys of their own beside a record's);
// a value of the wrong kind, out of its field's range or a list longer than its field throws
// JsonError, which names the key ("MAILS[1].UNIQINDEX: ...").
//
// The fixture files' own structure (objects, lists of records, keyed lists) is declared once in
// templates over J (JsonReader or JsonWriter) with the calls Field, Fields, Object, List and
// Keyed, so that a file is read and written by one declaration.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/text/Utf.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Codec.h"
#include "testkit/Frames.h"

namespace devserver {

using Json = nlohmann::json;

// A fixture value that cannot be read, with the path of keys to it.
class JsonError : public std::runtime_error {
public:
    explicit JsonError(std::string message, std::string path = {})
        : std::runtime_error(path.empty() ? message : path + ": " + message),
          m_Message(std::move(message)),
          m_Path(std::move(path)) {}
    // The same error one level up: `key` ("NAME" or "[3]") before the path so far.
    static JsonError At(std::string_view key, const JsonError& inner) {
        std::string path(key);
        if (!inner.m_Path.empty()) path += (inner.m_Path.front() == '[' ? "" : ".") + inner.m_Path;
        return JsonError(inner.m_Message, std::move(path));
    }
    static JsonError At(std::string_view key, const std::exception& inner) {
        return JsonError(inner.what(), std::string(key));
    }

private:
    std::string m_Message;
    std::string m_Path;
};

namespace detail {
template <class T>
struct IsStdArray : std::false_type {};
template <class T, size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsSet : std::false_type {};
template <class T>
struct IsSet<std::set<T>> : std::true_type {};
}  // namespace detail

// A record: a type with a Layout.
template <class T>
concept LayoutRecord = requires(proto::Fields<proto::Sizer>& v, const T& t) {
    T::Layout(v, t);
};

class JsonReader;
class JsonWriter;

template <class T>
void ReadValue(const Json& v, T& out);
template <class T>
Json WriteValue(const T& x);

// Reads a record (or the fields of a file) from one JSON object.
class JsonReader {
public:
    explicit JsonReader(const Json& object) : m_Obj(object) {
        if (!object.is_object()) throw JsonError("not a record (" + std::string(object.type_name()) + ")");
    }

    // The calls of the files' declarations.
    template <class T>
    void Field(std::string_view key, T& x) {
        if (const Json* v = Find(key)) At(key, [&] { ReadValue(*v, x); });
    }
    // A record's fields among this object's own keys.
    template <class T>
    void Fields(T& rec) {
        T::Layout(*this, rec);
    }
    template <class F>
    void Object(std::string_view key, F fields) {
        if (const Json* v = Find(key))
            At(key, [&] {
                JsonReader r(*v);
                fields(r);
            });
    }
    // A list of objects, each read by `fields(reader, element)`.
    template <class T, class F>
    void List(std::string_view key, std::vector<T>& list, F fields) {
        const Json* v = Find(key);
        if (v == nullptr) return;
        At(key, [&] {
            if (!v->is_array()) throw JsonError("not a list");
            list.clear();
            for (size_t i = 0; i < v->size(); ++i) {
                At("[" + std::to_string(i) + "]", [&] {
                    JsonReader r((*v)[i]);
                    fields(r, list.emplace_back());
                });
            }
        });
    }
    // A list of objects kept by a number each holds under `indexKey`.
    template <class T, class F>
    void Keyed(std::string_view key, std::string_view indexKey, std::map<int32_t, T>& map, F fields) {
        std::vector<std::pair<int32_t, T>> list;
        List(key, list, [&](JsonReader& r, std::pair<int32_t, T>& e) {
            if (r.Find(indexKey) == nullptr) throw JsonError("missing", std::string(indexKey));
            r.Field(indexKey, e.first);
            fields(r, e.second);
        });
        for (auto& [index, value] : list) map[index] = std::move(value);
    }
    // The keys of this object, for a file whose keys are its own (the catalogue's kinds).
    std::vector<std::string> Keys() const {
        std::vector<std::string> keys;
        for (const auto& [k, v] : m_Obj.items()) keys.push_back(k);
        return keys;
    }

    // The Layout's calls.
    template <class T>
    void I32(proto::Key k, T& x) {
        Number<int32_t>(k, x);
    }
    template <class T>
    void I64(proto::Key k, T& x) {
        Number<int64_t>(k, x);
    }
    template <class T>
    void I16(proto::Key k, T& x) {
        Number<int16_t>(k, x);
    }
    template <class T>
    void U8(proto::Key k, T& x) {
        Number<uint8_t>(k, x);
    }
    template <class T>
    void F32(proto::Key k, T& x) {
        Number<float>(k, x);
    }
    template <class T>
    void F64(proto::Key k, T& x) {
        Number<double>(k, x);
    }
    template <class T>
    void Bool32(proto::Key k, T& x) {
        Number<bool>(k, x);
    }
    void Text(proto::Key k, std::u16string& s, int32_t) { Field(k.Name(), s); }
    void CountedText(proto::Key k, int32_t& n, std::u16string& s, int32_t max) {
        Field(k.Name(), s);
        n = Fit(k, s.size(), max);
    }
    void ByteCountedText(proto::Key k, uint8_t& n, std::u16string& s, int32_t max) {
        Field(k.Name(), s);
        n = static_cast<uint8_t>(Fit(k, s.size(), std::min(max, 255)));
    }
    // A count of lists or a text that come later: set from their length once they are read. The
    // token it returns stands for the count in the calls that use it.
    int32_t Count(int32_t& n, int32_t max) {
        n = 0;
        m_Counts.push_back({&n, max});
        return -static_cast<int32_t>(m_Counts.size());
    }
    void Units(proto::Key k, std::u16string& s, int32_t n) {
        Field(k.Name(), s);
        Counted(k, n, s.size());
    }
    template <class T>
    void CountedArray(proto::Key k, int32_t& n, std::vector<T>& a, int32_t max) {
        Field(k.Name(), a);
        n = Fit(k, a.size(), max);
    }
    template <class T>
    void Array(proto::Key k, std::vector<T>& a, int32_t n) {
        Field(k.Name(), a);
        Counted(k, n, a.size());
    }
    template <class T, size_t N>
    void Array(proto::Key k, std::array<T, N>& a) {
        Field(k.Name(), a);
    }
    template <class T>
    void Record(proto::Key k, T& r) {
        Field(k.Name(), r);
    }

    const Json* Find(std::string_view key) const {
        const auto it = m_Obj.find(key);
        return it == m_Obj.end() ? nullptr : &*it;
    }

private:
    template <class F>
    static void At(std::string_view key, F read) {
        try {
            read();
        } catch (const JsonError& e) {
            throw JsonError::At(key, e);
        } catch (const Json::exception& e) {
            throw JsonError::At(key, e);
        }
    }
    // Numbers of a field's own kind only: no int64 into an int32, no text into a number.
    template <class Wire, class T>
    void Number(proto::Key k, T& x) {
        static_assert(std::is_same_v<std::remove_const_t<T>, Wire>, "a field of another width");
        Field(k.Name(), x);
    }
    static int32_t Fit(proto::Key k, size_t n, int32_t max) {
        if (n > static_cast<size_t>(max))
            throw JsonError(std::to_string(n) + " entries, at most " + std::to_string(max), k.Name());
        return static_cast<int32_t>(n);
    }
    void Counted(proto::Key k, int32_t token, size_t n) {
        if (token >= 0) return;  // a count the layout fixes
        auto& [count, max] = m_Counts[static_cast<size_t>(-token - 1)];
        *count = std::max(*count, Fit(k, n, max));
    }

    const Json& m_Obj;
    std::vector<std::pair<int32_t*, int32_t>> m_Counts;
};

// Writes a record (or the fields of a file) into one JSON object.
class JsonWriter {
public:
    explicit JsonWriter(Json& object) : m_Obj(object) {
        if (!m_Obj.is_object()) m_Obj = Json::object();
    }

    template <class T>
    void Field(std::string_view key, const T& x) {
        Put(key, WriteValue(x));
    }
    template <class T>
    void Fields(const T& rec) {
        T::Layout(*this, rec);
    }
    template <class F>
    void Object(std::string_view key, F fields) {
        Json o = Json::object();
        JsonWriter w(o);
        fields(w);
        Put(key, std::move(o));
    }
    template <class T, class F>
    void List(std::string_view key, const std::vector<T>& list, F fields) {
        Json a = Json::array();
        for (const T& e : list) {
            Json o = Json::object();
            JsonWriter w(o);
            fields(w, e);
            a.push_back(std::move(o));
        }
        Put(key, std::move(a));
    }
    template <class T, class F>
    void Keyed(std::string_view key, std::string_view indexKey, const std::map<int32_t, T>& map, F fields) {
        Json a = Json::array();
        for (const auto& [index, value] : map) {
            Json o = Json::object();
            JsonWriter w(o);
            w.Field(indexKey, index);
            fields(w, value);
            a.push_back(std::move(o));
        }
        Put(key, std::move(a));
    }

    template <class T>
    void I32(proto::Key k, const T& x) {
        Number<int32_t>(k, x);
    }
    template <class T>
    void I64(proto::Key k, const T& x) {
        Number<int64_t>(k, x);
    }
    template <class T>
    void I16(proto::Key k, const T& x) {
        Number<int16_t>(k, x);
    }
    template <class T>
    void U8(proto::Key k, const T& x) {
        Number<uint8_t>(k, x);
    }
    template <class T>
    void F32(proto::Key k, const T& x) {
        Number<float>(k, x);
    }
    template <class T>
    void F64(proto::Key k, const T& x) {
        Number<double>(k, x);
    }
    template <class T>
    void Bool32(proto::Key k, const T& x) {
        Number<bool>(k, x);
    }
    void Text(proto::Key k, const std::u16string& s, int32_t) { Field(k.Name(), s); }
    void CountedText(proto::Key k, const int32_t&, const std::u16string& s, int32_t) { Field(k.Name(), s); }
    void ByteCountedText(proto::Key k, const uint8_t&, const std::u16string& s, int32_t) {
        Field(k.Name(), s);
    }
    int32_t Count(const int32_t& n, int32_t max) { return std::clamp(n, 0, max); }
    void Units(proto::Key k, const std::u16string& s, int32_t) { Field(k.Name(), s); }
    template <class T>
    void CountedArray(proto::Key k, const int32_t&, const std::vector<T>& a, int32_t) {
        Field(k.Name(), a);
    }
    template <class T>
    void Array(proto::Key k, const std::vector<T>& a, int32_t) {
        Field(k.Name(), a);
    }
    template <class T, size_t N>
    void Array(proto::Key k, const std::array<T, N>& a) {
        Field(k.Name(), a);
    }
    template <class T>
    void Record(proto::Key k, const T& r) {
        Field(k.Name(), r);
    }

private:
    template <class Wire, class T>
    void Number(proto::Key k, const T& x) {
        static_assert(std::is_same_v<T, Wire>, "a field of another width");
        Field(k.Name(), x);
    }
    // Two fields of one name would lose one of them.
    void Put(std::string_view key, Json value) {
        if (m_Obj.contains(key)) throw std::logic_error("two fields named " + std::string(key));
        m_Obj[std::string(key)] = std::move(value);
    }

    Json& m_Obj;
};

template <class T>
void ReadValue(const Json& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        if (v.is_boolean()) {
            out = v.get<bool>();
        } else if (v.is_number_integer() && (v.get<int64_t>() == 0 || v.get<int64_t>() == 1)) {
            out = v.get<int64_t>() == 1;
        } else {
            throw JsonError("not true or false (" + v.dump() + ")");
        }
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!v.is_number()) throw JsonError("not a number (" + std::string(v.type_name()) + ")");
        out = v.get<T>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!v.is_number_integer()) throw JsonError("not a whole number (" + v.dump() + ")");
        const bool fits = v.is_number_unsigned()
                              ? v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max())
                              : v.get<int64_t>() >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                    v.get<int64_t>() <= static_cast<int64_t>(std::numeric_limits<T>::max());
        if (!fits) throw JsonError(v.dump() + " is out of range");
        out = v.get<T>();
    } else if constexpr (std::is_same_v<T, std::u16string>) {
        if (!v.is_string()) throw JsonError("not a text (" + std::string(v.type_name()) + ")");
        out = eng::Utf8ToUtf16(v.get<std::string>());
    } else if constexpr (detail::IsStdArray<T>::value) {
        if (!v.is_array()) throw JsonError("not a list");
        if (v.size() > out.size())
            throw JsonError(std::to_string(v.size()) + " entries, at most " + std::to_string(out.size()));
        for (size_t i = 0; i < v.size(); ++i) {
            try {
                ReadValue(v[i], out[i]);
            } catch (const JsonError& e) {
                throw JsonError::At("[" + std::to_string(i) + "]", e);
            }
        }
    } else if constexpr (detail::IsVector<T>::value || detail::IsSet<T>::value) {
        if (!v.is_array()) throw JsonError("not a list");
        T list;
        for (size_t i = 0; i < v.size(); ++i) {
            typename T::value_type e{};
            try {
                ReadValue(v[i], e);
            } catch (const JsonError& ex) {
                throw JsonError::At("[" + std::to_string(i) + "]", ex);
            }
            if constexpr (detail::IsSet<T>::value) {
                list.insert(std::move(e));
            } else {
                list.push_back(std::move(e));
            }
        }
        out = std::move(list);
    } else {
        static_assert(LayoutRecord<T>, "no JSON form for this type");
        JsonReader r(v);
        T::Layout(r, out);
    }
}

template <class T>
Json WriteValue(const T& x) {
    if constexpr (std::is_arithmetic_v<T>) {
        return Json(x);
    } else if constexpr (std::is_same_v<T, std::u16string>) {
        return Json(eng::Utf16ToUtf8(x));
    } else if constexpr (detail::IsStdArray<T>::value || detail::IsVector<T>::value ||
                         detail::IsSet<T>::value) {
        Json a = Json::array();
        for (const auto& e : x) a.push_back(WriteValue(e));
        return a;
    } else {
        static_assert(LayoutRecord<T>, "no JSON form for this type");
        Json o = Json::object();
        JsonWriter w(o);
        T::Layout(w, x);
        return o;
    }
}

// A record from a JSON object, and back.
template <class T>
T FromJson(const Json& object) {
    T rec{};
    ReadValue(object, rec);
    return rec;
}
template <class T>
Json ToJson(const T& rec) {
    return WriteValue(rec);
}

// Sets each count of a record (and of the records inside it) to the length of its list or text.
class CountFixer {
public:
    template <class T>
    void I32(proto::Key, T&) {}
    template <class T>
    void I64(proto::Key, T&) {}
    template <class T>
    void I16(proto::Key, T&) {}
    template <class T>
    void U8(proto::Key, T&) {}
    template <class T>
    void F32(proto::Key, T&) {}
    template <class T>
    void F64(proto::Key, T&) {}
    template <class T>
    void Bool32(proto::Key, T&) {}
    void Text(proto::Key, std::u16string&, int32_t) {}
    void Units(proto::Key, std::u16string& s, int32_t n) { Counted(n, s.size()); }
    void CountedText(proto::Key, int32_t& n, std::u16string& s, int32_t max) { n = Fit(s.size(), max); }
    void ByteCountedText(proto::Key, uint8_t& n, std::u16string& s, int32_t max) {
        n = static_cast<uint8_t>(Fit(s.size(), std::min(max, 255)));
    }
    // A count of lists or a text that come later: the longest of them, once they are seen. The
    // token it returns stands for the count in the calls that use it.
    int32_t Count(int32_t& n, int32_t max) {
        n = 0;
        m_Counts.push_back({&n, max});
        return -static_cast<int32_t>(m_Counts.size());
    }
    template <class T>
    void CountedArray(proto::Key, int32_t& n, std::vector<T>& a, int32_t max) {
        n = Fit(a.size(), max);
        for (T& e : a) Element(e);
    }
    template <class T>
    void Array(proto::Key, std::vector<T>& a, int32_t n) {
        Counted(n, a.size());
        for (T& e : a) Element(e);
    }
    template <class T, size_t N>
    void Array(proto::Key, std::array<T, N>& a) {
        for (T& e : a) Element(e);
    }
    template <class T>
    void Record(proto::Key, T& r) {
        T::Layout(*this, r);
    }

private:
    static int32_t Fit(size_t n, int32_t max) { return static_cast<int32_t>(std::min<size_t>(n, max)); }
    void Counted(int32_t token, size_t n) {
        if (token >= 0) return;  // a count the layout fixes
        auto& [count, max] = m_Counts[static_cast<size_t>(-token - 1)];
        *count = std::max(*count, Fit(n, max));
    }
    template <class T>
    void Element(T& e) {
        if constexpr (!std::is_arithmetic_v<T>) T::Layout(*this, e);
    }

    std::vector<std::pair<int32_t*, int32_t>> m_Counts;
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
