// Field reader for the table records' from_json functions. Include from .cpp
// files only: it pulls in the whole JSON library.
//
// A missing key (or null) leaves the field at its initial value; a value of
// the wrong kind throws nlohmann::json::type_error, which ends table loading.
#pragma once

#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "game/data/jsRecord.h"

// An integer field takes a JSON integer, or a fraction truncated toward zero,
// only when the value fits the field; anything else throws rather than wrap
// (or, for a fraction, convert with undefined behaviour).
// A record's text must be an object; anything else is a broken table.
inline void jsExpectObject(const nlohmann::json& j) {
    if (!j.is_object()) throw nlohmann::json::type_error::create(302, "expected an object", &j);
}

template <class T>
T jsGetInteger(const nlohmann::json& v) {
    using lim = std::numeric_limits<T>;
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(lim::max())) return static_cast<T>(u);
    } else if (v.is_number_integer()) {
        const auto s = v.get<std::int64_t>();
        if (s >= static_cast<std::int64_t>(lim::min()) &&
            (s < 0 || static_cast<std::uint64_t>(s) <= static_cast<std::uint64_t>(lim::max())))
            return static_cast<T>(s);
    } else if (v.is_number_float()) {
        const double d = v.get<double>();
        if (d > static_cast<double>(lim::min()) - 1.0 && d < static_cast<double>(lim::max()) + 1.0)
            return static_cast<T>(d);
    } else {
        throw nlohmann::json::type_error::create(302, "expected a number", &v);
    }
    throw nlohmann::json::out_of_range::create(406, "number does not fit its field", &v);
}

template <class T>
void jsGet(const nlohmann::json& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = v.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        out = jsGetInteger<T>(v);
    } else if constexpr (std::is_floating_point_v<T>) {
        // the library would turn true/false into 1/0
        if (!v.is_number()) throw nlohmann::json::type_error::create(302, "expected a number", &v);
        out = v.get<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        out = v.get<T>();
    } else {
        // a nested record, found by argument-dependent lookup; anything but an
        // object would otherwise read as a record of defaults
        if (!v.is_object()) throw nlohmann::json::type_error::create(302, "expected an object", &v);
        from_json(v, out);
    }
}

template <class T>
void jsGet(const nlohmann::json& v, std::vector<T>& out) {
    if (!v.is_array()) throw nlohmann::json::type_error::create(302, "expected an array", &v);
    out.clear();
    out.reserve(v.size());
    for (const auto& e : v) {
        T item{};
        jsGet(e, item);
        out.push_back(std::move(item));
    }
}

template <class T>
void jsGet(const nlohmann::json& v, std::optional<T>& out) {
    jsGet(v, out.emplace());
}

template <class T>
void jsGet(const nlohmann::json& v, jsBox<T>& out) {
    jsGet(v, out.emplace());
}

template <class T>
void jsRead(const nlohmann::json& j, const char* key, T& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    jsGet(*it, out);
}

// Inside from_json(const nlohmann::json& j, X& r): JSR(KEY) reads r.KEY from j["KEY"].
#define JSR(KEY) jsRead(j, #KEY, r.KEY)
