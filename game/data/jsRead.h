// Field reader for the table records' from_json functions. Include from .cpp
// files only: it pulls in the JSON libraries.
//
// Each record's reader is one template body over the document it reads: a
// nlohmann::json, or the table loader's simdjson document (jsDomValue, see
// jsDom.h), which answers the same questions with the same semantics and
// throws the same errors. JS_READER(T) after a body makes both.
//
// A missing key (or null) leaves the field at its initial value; a value of
// the wrong kind throws nlohmann::json::type_error, which ends table loading.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <type_traits>

#include "game/data/jsDom.h"
#include "game/data/jsRecord.h"

// What nlohmann's errors name as their place: the node itself, or nothing
// for the simdjson document (the texts are the same without diagnostics).
inline const nlohmann::json* jsContext(const nlohmann::json& j) { return &j; }
inline std::nullptr_t jsContext(const jsDomValue&) { return nullptr; }

// The value under `key` of an object, or none (a node that is no object has none).
inline const nlohmann::json* jsField(const nlohmann::json& j, const jsKey& key) {
    const auto it = j.find(key.name);
    return it == j.end() ? nullptr : &*it;
}
inline std::optional<jsDomValue> jsField(const jsDomValue& j, const jsKey& key) { return j.Field(key); }

// A node as jsField hands them out, for walks that follow one key down.
inline const nlohmann::json* jsHold(const nlohmann::json& j) { return &j; }
inline std::optional<jsDomValue> jsHold(const jsDomValue& j) { return j; }

// An integer field takes a JSON integer, or a fraction truncated toward zero,
// only when the value fits the field; anything else throws rather than wrap
// (or, for a fraction, convert with undefined behaviour).
// A record's text must be an object; anything else is a broken table.
template <class J>
void jsExpectObject(const J& j) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "expected an object", jsContext(j));
}

template <class T, class J>
T jsGetInteger(const J& v) {
    using lim = std::numeric_limits<T>;
    if (v.is_number_unsigned()) {
        const auto u = v.template get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(lim::max())) return static_cast<T>(u);
    } else if (v.is_number_integer()) {
        const auto s = v.template get<std::int64_t>();
        if (s >= static_cast<std::int64_t>(lim::min()) &&
            (s < 0 || static_cast<std::uint64_t>(s) <= static_cast<std::uint64_t>(lim::max())))
            return static_cast<T>(s);
    } else if (v.is_number_float()) {
        const double d = v.template get<double>();
        if (d > static_cast<double>(lim::min()) - 1.0 && d < static_cast<double>(lim::max()) + 1.0)
            return static_cast<T>(d);
    } else {
        throw nlohmann::json::type_error::create(302, "expected a number", jsContext(v));
    }
    throw nlohmann::json::out_of_range::create(406, "number does not fit its field", jsContext(v));
}

template <class J, class T>
void jsGet(const J& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = v.template get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        out = jsGetInteger<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        // the library would turn true/false into 1/0
        if (!v.is_number()) throw nlohmann::json::type_error::create(302, "expected a number", jsContext(v));
        out = v.template get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = v.template get<T>();
    } else {
        // a nested record, found by argument-dependent lookup; anything but an
        // object would otherwise read as a record of defaults
        if (!v.is_object()) throw nlohmann::json::type_error::create(302, "expected an object", jsContext(v));
        from_json(v, out);
    }
}

template <class J, class T>
void jsGet(const J& v, std::vector<T>& out) {
    if (!v.is_array()) throw nlohmann::json::type_error::create(302, "expected an array", jsContext(v));
    out.clear();
    out.reserve(v.size());
    // filled where it stands: records are large, and a move would copy most of them
    for (const auto& e : v) jsGet(e, out.emplace_back());
}

template <class J, class T>
void jsGet(const J& v, std::optional<T>& out) {
    jsGet(v, out.emplace());
}

template <class J>
void jsGet(const J& v, jsText& out) {
    out = v.template get<std::string>();
}

template <class J, class T>
void jsGet(const J& v, jsBox<T>& out) {
    jsGet(v, out.emplace());
}

template <class J, class T>
void jsRead(const J& j, const jsKey& key, T& out) {
    const auto v = jsField(j, key);
    if (!v || v->is_null()) return;
    jsGet(*v, out);
}

// Inside a reader body (template <class J> void from_json(const J& j, X& r)):
// JSR(KEY) reads r.KEY from j["KEY"].
#define JSR(KEY) jsRead(j, jsKeyOf(#KEY), r.KEY)

// The readers of record T for both documents, after T's body.
#define JS_READER(T)                                        \
    template void from_json(const nlohmann::json& j, T& r); \
    template void from_json(const jsDomValue& j, T& r)
