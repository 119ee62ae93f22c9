#pragma once
// One row of a relationship table as the list and its rows read it. The tables are texts: a
// number that does not read makes the row unusable or not ready, never an exception.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"

struct csUserCollection;

// Operator kind -> the owned record of that kind (the most awakened one when several).
using csRelationowned = std::unordered_map<int32_t, ZGS_MYOPERATOR>;

struct csRelationrow {
    csRow row;
    int32_t uniq = 0;
    int32_t group = 0;
    int32_t num = 0;
    bool keyed = false;  // UNIQINDEX and GROUPINDEX read as numbers
    std::vector<int32_t> operators;
    std::vector<int32_t> awakens;  // one per operator
    // OPERATOR and AWAKEN read as lists of the same length, and REWARD2 / REWARD22 as numbers
    // when an item is given; a row that is not well formed is never ready.
    bool wellformed = false;
    bool hasreward = false;
    int32_t rewarditem = 0;
    int32_t rewardcount = 0;

    static csRelationrow Read(const csRow& row);

    // A whole number with optional surrounding spaces, or none.
    static std::optional<int32_t> ReadInt(std::string_view text);
    // Comma-separated numbers, or none when any entry does not read.
    static std::optional<std::vector<int32_t>> ReadInts(std::string_view text);
    // The text of a column, empty when the row lacks it.
    static std::string_view Cell(const csRow& row, const char* column);

    static csRelationowned Owned(const csUserCollection& user);
    // Not completed, and every operator owned at or above its step.
    bool IsReady(const std::vector<int32_t>& completed, const csRelationowned& owned) const;
    // Per operator: the owned record, or the not-owned placeholder (MYINDEX the kind, at the
    // required step), and the kind's table row (none when the table lacks it).
    void Records(const csRelationowned& owned, const csJsondatas* data, std::vector<ZGS_MYOPERATOR>& records,
                 std::vector<std::shared_ptr<const jsOperatordata>>& datas) const;
};
