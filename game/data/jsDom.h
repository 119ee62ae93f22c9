// A simdjson document read through the part of nlohmann-json's interface the
// record readers use (jsRead.h), so one reader body fills a record from
// either: the table loader parses a table once with simdjson and reads its
// records straight from that document, with nlohmann's field semantics and
// its error texts. Include from .cpp files only: it pulls in both libraries.
#pragma once

#include <simdjson.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

// Up to 8 bytes from `at` as a little-endian number.
constexpr std::uint64_t jsKeyBytes(const char* at, std::size_t n) noexcept {
    std::uint64_t v = 0;
    if (!std::is_constant_evaluated() && std::endian::native == std::endian::little) {
        std::memcpy(&v, at, n);
        return v;
    }
    for (std::size_t i = 0; i < n; ++i) v |= std::uint64_t{static_cast<unsigned char>(at[i])} << (8 * i);
    return v;
}

// A cheap mix of a key's length and its first and last bytes, for telling
// keys apart quickly (keys that share it are compared in full).
constexpr std::uint32_t jsKeyHash(std::string_view k) noexcept {
    const std::uint64_t head = jsKeyBytes(k.data(), k.size() < 8 ? k.size() : 8);
    const std::uint64_t tail = k.size() > 8 ? jsKeyBytes(k.data() + k.size() - 8, 8) : 0;
    const std::uint64_t h = (head ^ (tail * 0x9E3779B97F4A7C15ull) ^ k.size()) * 0xFF51AFD7ED558CCDull;
    return static_cast<std::uint32_t>(h >> 32);
}

// A key looked for, with its mix: the readers' keys are literals, whose mix
// is worked out when they are compiled (see jsKeyOf).
struct jsKey {
    std::string_view name;
    std::uint32_t hash;
    constexpr jsKey(std::string_view n) noexcept : name(n), hash(jsKeyHash(n)) {}
    constexpr jsKey(const char* n) noexcept : jsKey(std::string_view(n)) {}
};
consteval jsKey jsKeyOf(std::string_view name) { return jsKey(name); }

// Set when Field meets an object that holds a key twice (see jsParseDomForReading).
inline thread_local bool jsRepeatedKeyRead = false;
// Whether the key at `at` stands earlier in `o` too.
bool jsKeyRepeatsEarlier(simdjson::dom::object o, simdjson::dom::object::iterator at) noexcept;

class jsDomValue {
public:
    using Kind = simdjson::dom::element_type;

    explicit jsDomValue(simdjson::dom::element e) noexcept : m_e(e), m_kind(e.type()) {}

    bool is_null() const noexcept { return m_kind == Kind::NULL_VALUE; }
    bool is_object() const noexcept { return m_kind == Kind::OBJECT; }
    bool is_array() const noexcept { return m_kind == Kind::ARRAY; }
    bool is_string() const noexcept { return m_kind == Kind::STRING; }
    bool is_boolean() const noexcept { return m_kind == Kind::BOOL; }
    bool is_number() const noexcept { return is_number_integer() || is_number_float(); }
    bool is_number_integer() const noexcept { return m_kind == Kind::INT64 || m_kind == Kind::UINT64; }
    // nlohmann keeps every integer from 0 up as unsigned.
    bool is_number_unsigned() const noexcept {
        return m_kind == Kind::UINT64 || (m_kind == Kind::INT64 && Scalar<std::int64_t>() >= 0);
    }
    bool is_number_float() const noexcept { return m_kind == Kind::DOUBLE; }

    // nlohmann's names for the kinds, as its messages give them.
    const char* type_name() const noexcept {
        switch (m_kind) {
            case Kind::NULL_VALUE:
                return "null";
            case Kind::OBJECT:
                return "object";
            case Kind::ARRAY:
                return "array";
            case Kind::STRING:
                return "string";
            case Kind::BOOL:
                return "boolean";
            default:
                return "number";
        }
    }

    // As nlohmann's get<T>() for the kinds the readers ask for: bool, text and
    // numbers (a number converts as nlohmann converts it, from the kind it was
    // parsed as; a boolean reads as 0 or 1).
    template <class T>
    T get() const {
        if constexpr (std::is_same_v<T, bool>) {
            if (!is_boolean()) Refuse("boolean");
            return Scalar<bool>();
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (!is_string()) Refuse("string");
            return std::string(Scalar<std::string_view>());
        } else {
            static_assert(std::is_arithmetic_v<T>);
            switch (m_kind) {
                case Kind::UINT64:
                    return static_cast<T>(Scalar<std::uint64_t>());
                case Kind::INT64:
                    // nlohmann holds a value from 0 up as unsigned and converts from that
                    if (const std::int64_t s = Scalar<std::int64_t>(); s >= 0)
                        return static_cast<T>(static_cast<std::uint64_t>(s));
                    else
                        return static_cast<T>(s);
                case Kind::DOUBLE:
                    return static_cast<T>(Scalar<double>());
                case Kind::BOOL:
                    return static_cast<T>(Scalar<bool>());
                default:
                    Refuse("number");
            }
        }
    }

    // Elements of an array; nlohmann's size() for the other kinds.
    std::size_t size() const noexcept {
        if (is_array()) return Array().size();
        if (is_object()) return Object().size();
        return is_null() ? 0 : 1;
    }

    class const_iterator {
    public:
        explicit const_iterator(simdjson::dom::array::iterator it) noexcept : m_it(it) {}
        jsDomValue operator*() const noexcept { return jsDomValue(*m_it); }
        const_iterator& operator++() noexcept {
            ++m_it;
            return *this;
        }
        bool operator!=(const const_iterator& o) const noexcept { return m_it != o.m_it; }

    private:
        simdjson::dom::array::iterator m_it;
    };
    // Arrays only (the readers check first).
    const_iterator begin() const noexcept { return const_iterator(Array().begin()); }
    const_iterator end() const noexcept { return const_iterator(Array().end()); }

    // The value under `key` of an object, if any. Readers ask for the keys in
    // about the order the texts hold them, so the search starts after the last
    // key found and goes round once; a key the object surely lacks (no key of
    // it shares the key's mix bit) is not searched for at all. An object with
    // a key twice is noted (jsRepeatedKeyRead) before anything of it is
    // found: the search would find the first, nlohmann keeps the last.
    std::optional<jsDomValue> Field(const jsKey& key) const noexcept {
        if (!is_object()) return std::nullopt;
        const simdjson::dom::object o = Object();
        if (!m_hasKeyBits) {
            NoteKeys(o);
            m_hasKeyBits = true;
        }
        if (!(m_keyBits & (std::uint64_t{1} << (key.hash & 63)))) return std::nullopt;
        const std::size_t n = o.size();
        auto it = m_hasNext ? m_next : o.begin();
        const auto end = o.end();
        for (std::size_t k = 0; k < n; ++k, ++it) {
            if (it == end) it = o.begin();
            if (it.key_equals(key.name)) {
                const simdjson::dom::element value = it.value();
                m_next = ++it;
                m_hasNext = true;
                return std::optional<jsDomValue>(std::in_place, value);  // made where it is returned
            }
        }
        return std::nullopt;
    }

private:
    // Sets a bit per key mix, and notes a key given twice: a key whose bit is
    // taken already is compared with the earlier keys of its whole mix, and
    // only one that shares that is compared in full.
    void NoteKeys(simdjson::dom::object o) const noexcept {
        constexpr std::size_t kKept = 32;  // mixes kept; keys past them are compared in full
        std::uint32_t mixes[kKept];
        std::size_t n = 0;
        for (auto it = o.begin(), end = o.end(); it != end; ++it, ++n) {
            const std::uint32_t h = jsKeyHash(it.key());
            const std::uint64_t bit = std::uint64_t{1} << (h & 63);
            if (m_keyBits & bit) {
                bool same = n > kKept;
                for (std::size_t k = 0; k < n && k < kKept; ++k) same |= mixes[k] == h;
                if (same && jsKeyRepeatsEarlier(o, it)) jsRepeatedKeyRead = true;
            }
            if (n < kKept) mixes[n] = h;
            m_keyBits |= bit;
        }
    }

    template <class T>
    T Scalar() const noexcept {
        T v{};  // the kind was checked before: no error to see here
        if (m_e.get<T>().get(v) != simdjson::SUCCESS) return T{};
        return v;
    }
    simdjson::dom::array Array() const noexcept {
        simdjson::dom::array a;
        if (m_e.get_array().get(a) != simdjson::SUCCESS) return {};
        return a;
    }
    simdjson::dom::object Object() const noexcept {
        simdjson::dom::object o;
        if (m_e.get_object().get(o) != simdjson::SUCCESS) return {};
        return o;
    }

    [[noreturn]] void Refuse(const char* wanted) const {
        throw nlohmann::json::type_error::create(
            302, std::string("type must be ") + wanted + ", but is " + type_name(), nullptr);
    }

    simdjson::dom::element m_e;
    Kind m_kind;
    mutable simdjson::dom::object::iterator m_next{};
    mutable std::uint64_t m_keyBits = 0;  // a bit per key mix of an object's keys
    mutable bool m_hasNext = false;
    mutable bool m_hasKeyBits = false;
};

// True when some object of the document holds one key twice: nlohmann keeps
// the last of them, the search above would find the first, so such a text
// is read through nlohmann instead.
bool jsHasRepeatedKey(simdjson::dom::element e);

// Parses `text` into the calling thread's reused parser; false (and no
// document) where simdjson refuses the text, or where the document repeats a
// key: the caller then reads the text with nlohmann, which gives its own
// verdict and error text. The document lives until the next parse.
bool jsParseDom(const std::string& text, simdjson::dom::element& root);
// The same, leaving repeated keys to the reading, which notes any it meets
// (jsRepeatedKeyRead): a reader whose reading noted one reads the text with
// nlohmann instead. A repeat in an object nobody reads changes no result, so
// the document is not searched for repeats beforehand.
bool jsParseDomForReading(const std::string& text, simdjson::dom::element& root);
// Frees the calling thread's parser buffers (the next parse makes them anew).
void jsReleaseDom() noexcept;
