#pragma once
// The friends' talks before story missions: the script table "friendstory", read and
// deciphered once and then kept, and the lines of one mission's talk.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/csTablereader.h"

class csJsondatas;

class csFriendstorytable {
public:
    using Rows = std::shared_ptr<const std::vector<csTablerow>>;
    static constexpr std::string_view kTable = "friendstory";

    struct csTalk {
        std::vector<std::string> m_lstLines;
        int32_t m_iOperatorindex = 0;  // the speaker: the first line's operator
    };

    // The kept table, read from the script bundle on first use. An unreadable or missing table
    // is logged and gives no rows (and is tried again next time).
    static Rows Table();
    // Replaces the kept table (none: read again on next use).
    static void Keep(Rows rows);

    // The key of the first talk event (type "4") of the mission, if any.
    static std::optional<int32_t> MissionEvent(const csJsondatas& data, int32_t mission);
    // The type-1 lines of event `eventindex` in table order, "<BR>" made a line break. A row
    // whose numbers do not read is skipped, logged.
    static csTalk Talk(const std::vector<csTablerow>& rows, int32_t eventindex);
};
