// Field reader for the table records' from_json functions. Include from .cpp
// files only: it pulls in the whole JSON library.
//
// A missing key (or null) leaves the field at its initial value; a value of
// the wrong kind throws nlohmann::json::type_error, which ends table loading.
#pragma once

#include "game/data/jsRecord.h"

#include <nlohmann/json.hpp>

template <class T>
void jsGet(const nlohmann::json& v, T& out) {
    if constexpr (std::is_same_v<T, bool>) {
        out = v.get<bool>();
    } else if constexpr (std::is_floating_point_v<T> || std::is_integral_v<T> ||
                         std::is_same_v<T, std::string>) {
        out = v.get<T>();
    } else {
        from_json(v, out);  // a nested record, found by argument-dependent lookup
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
