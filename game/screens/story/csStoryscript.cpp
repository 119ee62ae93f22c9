/*
 * Loads the story script table and gives typed access to its cells. Table returns the kept rows or
 * has Read decipher them; Story then picks one story's rows, and Cell, Int and Float turn a row's
 * text into values. Rows are shared and read-only, so a caller's copy stays valid after Keep
 * replaces the table.
 */
#include "game/screens/story/csStoryscript.h"

#include <charconv>
#include <cmath>

#include "engine/assets/TextAsset.h"
#include "engine/debug/Debug.h"
#include "engine/net/Download.h"
#include "game/data/csJsondatas.h"

namespace {

std::string_view Trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

csStoryscript::Rows& csStoryscript::Kept() {
    static Rows rows;
    return rows;
}

void csStoryscript::Keep(Rows rows) { Kept() = std::move(rows); }

// Never returns null: a missing asset or a failed read gives an empty table, so callers can test
// empty() without a null check.
csStoryscript::Rows csStoryscript::Read(std::string_view name, const eng::TextAsset* asset) {
    auto rows = std::make_shared<std::vector<csTablerow>>();
    std::string error;
    if (asset == nullptr) {
        eng::Debug::LogWarning("story script {}: no table", name);
        return rows;
    }
    if (!csTablereader::TryReadCryptTable(name, asset, *rows, &error)) {
        eng::Debug::LogWarning("story script {}: {}", name, error);
        // A failed read may already have added rows, and half a script must not be played.
        rows->clear();
    }
    return rows;
}

csStoryscript::Rows csStoryscript::Table() {
    if (Rows kept = Kept()) return kept;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    eng::Ref<eng::TextAsset> asset = db ? db->LoadTextAsset(db->SCRIPTS, kTable) : eng::Ref<eng::TextAsset>();
    Rows rows = Read(kTable, asset.get());
    if (!rows->empty()) Kept() = rows;
    return rows;
}

csStoryscript::Rows csStoryscript::PlainNames(const std::vector<csTablerow>& rows) {
    static constexpr std::string_view kResources[] = {"BACKGROUND",   "BGM",        "SFX",     "CAMERAANI",
                                                      "OPERATORSKIN", "SPEECHSKIN", "EMOTION", "IMAGE"};
    auto kept = std::make_shared<std::vector<csTablerow>>();
    for (size_t i = 0; i < rows.size(); ++i) {
        // One bad cell drops the whole row. A missing or empty cell passes, while a BGM cell of
        // "a:b" fails because of the colon.
        bool plain = true;
        for (std::string_view column : kResources)
            if (const csTablecell* cell = Cell(rows[i], column); cell != nullptr && !cell->empty())
                plain = plain && eng::Download::ValidName(*cell) && cell->find(':') == std::string::npos;
        if (plain)
            kept->push_back(rows[i]);
        else
            eng::Debug::LogWarning("story script: row {} names a resource path, dropped", i + 1);
    }
    return kept;
}

// The result points into rows, so the caller must keep that table alive and unchanged while using
// it.
std::vector<const csTablerow*> csStoryscript::Story(const std::vector<csTablerow>& rows, int32_t eventindex) {
    std::vector<const csTablerow*> lines;
    for (const csTablerow& row : rows) {
        const csTablecell* uniq = Cell(row, "UNIQINDEX");
        if (uniq != nullptr && Int(*uniq) == eventindex) lines.push_back(&row);
    }
    return lines;
}

const csTablecell* csStoryscript::Cell(const csTablerow& row, std::string_view column) {
    const auto it = row.find(std::string(column));
    return it == row.end() ? nullptr : &it->second;
}

// The whole trimmed text must be a number in range: " 12 " gives 12, while "", "12a", "+5" and
// "3000000000" give none.
std::optional<int32_t> csStoryscript::Int(std::string_view text) {
    text = Trimmed(text);
    int32_t v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return v;
}

std::optional<float> csStoryscript::Float(std::string_view text) {
    text = Trimmed(text);
    float v = 0.f;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    // from_chars also accepts "inf" and "nan", hence the finite check.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(v))
        return std::nullopt;
    return v;
}
