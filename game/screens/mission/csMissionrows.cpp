/*
 * Finds a mission's rows in the data store and reads their columns as text, lists or numbers. List
 * cuts up what Text returns, without copying characters. The views point into the row's own
 * strings, so they must not outlive that row.
 */
#include "game/screens/mission/csMissionrows.h"

#include <string>

#include "game/ui/csInventoryUtil.h"

namespace missionrows {

const csRowlist* Rows(int32_t mission) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashMissionCsvs.find(mission);
    if (it == db->m_hashMissionCsvs.end() || it->second.empty()) return nullptr;
    // A non-null result holds at least one row, so callers may use front() unchecked.
    return &it->second;
}

std::string_view Text(const csRow& row, std::string_view column) {
    if (!row) return {};
    const auto it = row->find(std::string(column));
    return it == row->end() ? std::string_view{} : std::string_view(it->second);
}

std::vector<std::string_view> List(const csRow& row, std::string_view column) {
    std::vector<std::string_view> out;
    const std::string_view text = Text(row, column);
    if (text.empty()) return out;
    size_t start = 0;
    for (;;) {
        const size_t at = text.find(',', start);
        // Empty entries are kept so that positions still match across parallel lists: "1,,3" gives
        // "1", "" and "3", and "1," ends with an empty entry.
        out.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

int32_t Int(std::string_view entry) { return inventory::ParseCount(entry); }

std::string_view At(const std::vector<std::string_view>& list, size_t i) {
    return i < list.size() ? list[i] : std::string_view{};
}

int32_t GradeNumber(std::string_view code) {
    static constexpr std::string_view kCodes[] = {"C", "B", "A", "S", "SS"};
    for (size_t i = 0; i < std::size(kCodes); ++i)
        if (code == kCodes[i]) return static_cast<int32_t>(i) + 1;
    return 0;
}

}  // namespace missionrows
