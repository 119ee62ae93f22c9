#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

// Key -> text of every popup, label and warning the screens show, keys being
// a class name, "1-" and a number ("csLobby1-2"). Filled once from the
// "popupcodes" table while the tables load; read-only afterwards.
class csPopupcodes {
public:
    csPopupcodes() = default;

    // Throws csTableError on a key already present (the first text stays):
    // two rows with one key are a broken table.
    void AddText(std::string key, std::string text);

    // The text under `key` exactly as the table gives it ("{0}" and all), or
    // the empty text when there is none.
    const std::string& GetText(std::string_view key) const;

    // Looked up by string_view so a screen's literal key costs no allocation.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> m_dicTexts;
};

// The loaded tables' text under `key`; `fallback` while no tables are loaded or they have none.
std::string PopupTextOr(std::string_view key, std::string_view fallback);
