/*
 * Translates between skin numbers, stored skin values and item indices by joining an operator's
 * skin rows with the item table, where DATA2 gives the kind. Mission skins go through the
 * mission-boss table and the player's last mission, item skins through the player's items. Tables
 * are read afresh on each call and nothing is cached or written. Row order matters, since the
 * transform skins are told apart only by their place among the rows.
 */
#include "game/ui/csLibrarySkins.h"

#include "engine/resources/Resources.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csUserManager.h"

namespace csLibrarySkins {

namespace {

// Null without a store, for an unknown index or for an empty entry, so callers test the result
// before reading it. The store keeps ownership.
const jsIteminfo* Item(int32_t index) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashIteminfo.find(index);
    return it != db->m_hashIteminfo.end() ? it->second.get() : nullptr;
}

const std::vector<jsSkinResources>* Rows(int32_t operatorindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashOperatorSkindatas.find(operatorindex);
    return it != db->m_hashOperatorSkindatas.end() ? it->second.get() : nullptr;
}

// Item kind of the skin group a skin number belongs to; 0 for the others.
int32_t Group(int32_t skin) {
    // Four transform numbers share group 10, so the group alone can't tell 6 from 15; EditorValue
    // works out the place separately.
    switch (skin) {
        case 4:
            return 1;
        case 5:
            return 2;
        case 6:
        case 15:
        case 16:
        case 17:
            return 10;
        default:
            return 0;
    }
}

}  // namespace

bool IsMissionSkin(int32_t skin) { return (skin >= 1 && skin <= 3) || (skin >= 7 && skin <= 11); }
bool IsTransformSkin(int32_t skin) { return skin == 6 || (skin >= 15 && skin <= 17); }
bool IsItemSkin(int32_t skin) { return skin == 4 || skin == 5 || IsTransformSkin(skin); }

// Rows of kinds 901:1, 902:2 and 903:10 give items[4]=901, items[5]=902 and items[6]=903. The
// second to fourth transform rows go to 15, 16 and 17. Rows whose item is unknown are skipped and
// take no transform place.
Items SkinItems(int32_t operatorindex) {
    Items items{};
    const auto* rows = Rows(operatorindex);
    if (rows == nullptr) return items;
    static constexpr int32_t kTransformSlots[] = {6, 15, 16, 17};
    size_t transforms = 0;
    for (const jsSkinResources& row : *rows) {
        const jsIteminfo* item = Item(row.SKININDEX);
        if (item == nullptr) continue;
        if (item->DATA2 == 10) {
            // At most four transform skins: a fifth has no button.
            if (transforms < std::size(kTransformSlots))
                items[static_cast<size_t>(kTransformSlots[transforms])] = row.SKININDEX;
            ++transforms;
        } else if (item->DATA2 == 2) {
            items[5] = row.SKININDEX;
        } else if (item->DATA2 == 1) {
            items[4] = row.SKININDEX;
        }
    }
    return items;
}

std::optional<int32_t> MissionOf(int32_t skin, int32_t operatorindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // The bounds are checked before the cast, because a negative skin would turn into a huge
    // index.
    if (db == nullptr || skin < 0 || skin >= static_cast<int32_t>(db->m_hashMissionBossses.size()))
        return std::nullopt;
    const auto& table = db->m_hashMissionBossses[static_cast<size_t>(skin)];
    if (!table) return std::nullopt;
    const auto it = table->find(operatorindex);
    if (it == table->end()) return std::nullopt;
    return it->second;
}

bool Owns(int32_t itemindex) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    return user != nullptr && user->m_hashMyitems.contains(itemindex);
}

// The items must come from SkinItems for the same operator, as they are not checked against
// operatorindex. Numbers 12..14 and those out of range reach the final false.
bool Unlocked(int32_t skin, int32_t operatorindex, const Items& items) {
    if (skin == 0) return true;
    if (IsMissionSkin(skin)) {
        const auto mission = MissionOf(skin, operatorindex);
        const csUserManager* user = csUserManager::INSTANCE.get();
        // Reaching the mission is enough: an entry of 1010 unlocks at 1010, not at 1009. Without
        // an entry the skin stays locked.
        return mission && user != nullptr && user->NORMALLASTMISSION() >= *mission;
    }
    if (IsItemSkin(skin)) {
        // IsItemSkin has limited skin to 4..6 and 15..17, so the index fits the array. A 0 here
        // means no such item and is rejected before the ownership lookup.
        const int32_t item = items[static_cast<size_t>(skin)];
        return item > 0 && Owns(item);
    }
    return false;
}

int32_t StartSkin(const ZGS_MYOPERATOR& record, bool lead) {
    if (!lead) return 0;
    // The stored value is either a skin number up to 18 or, above that, an item index to be read
    // back through its kind: 902 of kind 2 gives 5.
    const int32_t stored = record.m_iSkin;
    int32_t skin = 0;
    if (stored < 1) {
        skin = 0;
    } else if (stored <= 18) {
        skin = stored;
    } else if (const jsIteminfo* item = Item(stored)) {
        // Only the kind is looked at, so each transform item reads back as 6, whatever its place
        // among the rows.
        skin = item->DATA2 == 1 ? 4 : item->DATA2 == 2 ? 5 : item->DATA2 == 10 ? 6 : 0;
    } else {
        // An unknown item keeps its value above 18 here, and the range check below turns it into
        // 0.
        skin = stored;
    }
    // A stored 18 or an item the table lacks would index past the 18 buttons.
    return skin >= 0 && skin < kSkins ? skin : 0;
}

// Sends the item index for item skins and the number itself for the rest, without a range check.
// When no item of the group is owned the result is 0, the base skin.
int32_t LeadValue(int32_t operatorindex, int32_t skin) {
    const int32_t group = Group(skin);
    if (group == 0) return skin;
    if (const auto* rows = Rows(operatorindex))
        for (const jsSkinResources& row : *rows) {
            const jsIteminfo* item = Item(row.SKININDEX);
            // Ownership is part of the match, so an unowned row is passed over and a later one can
            // still be taken.
            if (item != nullptr && item->DATA2 == group && Owns(row.SKININDEX)) return row.SKININDEX;
        }
    return 0;
}

std::optional<int32_t> EditorValue(int32_t operatorindex, int32_t skin) {
    if (skin < 0 || skin >= kSkins) return std::nullopt;
    const int32_t group = Group(skin);
    if (group == 0) return skin;
    const auto* rows = Rows(operatorindex);
    // The first row of the kind decides: owned gives its item, unowned refuses the pick. Only
    // without such a row does the plain number go out.
    if (group == 1 || group == 2) {
        if (rows != nullptr)
            for (const jsSkinResources& row : *rows) {
                const jsIteminfo* item = Item(row.SKININDEX);
                if (item == nullptr || item->DATA2 != group) continue;
                if (!Owns(row.SKININDEX)) return std::nullopt;
                return row.SKININDEX;
            }
        return skin;
    }
    // Place among the transform rows, from 0: 6 gives 0, 15 gives 1, 16 gives 2 and 17 gives 3.
    const int32_t wanted = skin == 6 ? 0 : skin - 14;
    int32_t number = 0;
    if (rows != nullptr)
        for (const jsSkinResources& row : *rows) {
            const jsIteminfo* item = Item(row.SKININDEX);
            if (item == nullptr || item->DATA2 != 10) continue;
            if (number == wanted && Owns(row.SKININDEX)) return row.SKININDEX;
            // Unowned transform rows count too, so a place doesn't shift with what the player
            // owns. If the wanted one is unowned or absent, the number itself is returned.
            ++number;
        }
    return skin;
}

int32_t SpeechKey(int32_t skin) {
    if (skin == 1 || skin == 2) return 16;
    if (skin == 3 || (skin >= 7 && skin <= 11)) return 17;
    return 8;
}

bool SafeName(std::string_view name) { return eng::Resources::IsSafePath(name); }

}  // namespace csLibrarySkins
