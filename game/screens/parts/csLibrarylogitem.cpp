/*
 * Fills one story log row from an episode's table row and starts that episode on a tap.
 * InitLibrarylogitem keeps the parsed episode number, which OnClickeditem later hands to the
 * navigator.
 */
#include "game/screens/parts/csLibrarylogitem.h"

#include <charconv>

#include "engine/debug/Debug.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/screens/parts/csLibraryLogView.h"
#include "game/ui/csNavigator.h"

namespace {

// A null row and a missing column both give an empty text, so callers need no check.
std::string CellText(const csRow& row, const char* column) {
    if (!row) return {};
    const auto it = row->find(column);
    return it == row->end() ? std::string() : it->second;
}

// The name of the mission's first row; empty (logged) when the table lacks it.
std::string MissionName(int32_t mission) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db != nullptr) {
        const auto it = db->m_hashMissionCsvs.find(mission);
        if (it != db->m_hashMissionCsvs.end() && !it->second.empty())
            return CellText(it->second.front(), "NAME");
    }
    eng::Debug::LogError("story log: no mission {}", mission);
    return {};
}

}  // namespace

void csLibrarylogitem::InitLibrarylogitem(csLibraryLogView* view, int32_t mission, const csRow& row) {
    m_LogView = view;
    const std::string uniq = CellText(row, "UNIQINDEX");
    int32_t number = 0;
    // Leading digits are enough: "12x" reads as 12. Text without a number in front, or one too
    // large, is logged and becomes episode 0.
    if (std::from_chars(uniq.data(), uniq.data() + uniq.size(), number).ec != std::errc()) {
        eng::Debug::LogError("story log: episode number '{}' is no number", uniq);
        number = 0;
    }
    m_iUniqindex = number;
    if (m_strTitle) m_strTitle->SetText(CellText(row, "TITLE_ENG"));
    if (m_strMissionnumber)
        m_strMissionnumber->SetText(mission == kTutorialMission ? "TUTORIAL" : MissionName(mission));
    // Pads to at least two digits: 7 gives "07", 123 stays "123".
    if (m_strNumber) m_strNumber->SetText(eng::Format("{0:D2}", m_iUniqindex));
}

void csLibrarylogitem::OnClickeditem() {
    if (csNavigator* nav = csNavigator::CURRENT) nav->StartEvent(m_iUniqindex, nullptr);
}
