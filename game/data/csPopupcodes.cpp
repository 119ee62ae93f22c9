/*
 * Files popup texts under their keys, refusing a second text for a key, and looks them up;
 * PopupTextOr goes through the loaded tables and falls back when the text is missing or empty.
 */
#include "game/data/csPopupcodes.h"

#include "game/data/csJsondatas.h"
#include "game/data/csTableError.h"

void csPopupcodes::AddText(std::string key, std::string text) {
    const auto [it, added] = m_dicTexts.try_emplace(std::move(key), std::move(text));
    if (!added) throw csTableError("table 'popupcodes': key '" + it->first + "' occurs twice");
}

const std::string& csPopupcodes::GetText(std::string_view key) const {
    // Static, so the returned reference stays valid after the call.
    static const std::string empty;
    const auto it = m_dicTexts.find(key);
    return it == m_dicTexts.end() ? empty : it->second;
}

std::string PopupTextOr(std::string_view key, std::string_view fallback) {
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        if (const std::string& text = db->m_Popupcodes.GetText(key); !text.empty()) return text;
    return std::string(fallback);
}
