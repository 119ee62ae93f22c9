/*
 * Turns item numbers, equipment records and typed text into rows, sprites, levels and counts for
 * the inventory screens. The table and sprite look-ups go through the csJsondatas and
 * csBundleManager singletons and give none or 0 when a singleton or an entry is missing, so
 * callers can pass the result on after one check. BusyHold pairs one show of the loading view with
 * one hide.
 */
#include "game/ui/csInventoryUtil.h"

#include <limits>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csLoadingManager.h"

namespace inventory {

// The row stays owned by the table; the caller gets a plain pointer and must not delete it.
const jsIteminfo* ItemRow(int32_t itemindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashIteminfo.find(itemindex);
    return it != db->m_hashIteminfo.end() ? it->second.get() : nullptr;
}

eng::Sprite* ItemSprite(int32_t itemindex) {
    const jsIteminfo* row = ItemRow(itemindex);
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    if (row == nullptr || !row->ICON || bundles == nullptr) return nullptr;
    return bundles->Resourceload("Images/UI/" + *row->ICON);
}

eng::Sprite* EquipSprite(std::string_view icon, int32_t grade) {
    const csBundleManager* bundles = csBundleManager::INSTANCE.get();
    if (bundles == nullptr || icon.empty()) return nullptr;
    // D3 pads the grade to three digits: grade 4 gives the icon name followed by 004.
    return bundles->Resourceload(eng::Format("Images/UI/Gameitem/{0}{1:D3}", icon, grade));
}

int32_t SpaceshipequipLevel(const ZGS_MYSPACESHIPEQUIP& equip) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // The rank is looked up first because the level call is made only for ranks the table holds.
    if (db == nullptr || !db->m_hashSpaceshipequipLevelexps.contains(Utf8(equip.m_strRank))) return 0;
    return db->GetSpaceshipequipLevelinfo(equip);
}

const jsOperatorequipLevelinfo* OperatorequipLevel(const ZGS_MYOPERATOREQUIP& equip) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || !db->m_hashOperatorequipNeedexp.contains(Utf8(equip.m_strRank))) return nullptr;
    return db->GetOperatorequipLevelinfo(equip);
}

int32_t GradeNumber(std::u16string_view grade) {
    if (grade == u"C") return 1;
    if (grade == u"B") return 2;
    if (grade == u"A") return 3;
    if (grade == u"S") return 4;
    if (grade == u"SS") return 5;
    return 0;
}

std::string Utf8(std::u16string_view text) { return eng::Utf16ToUtf8(std::u16string(text)); }

std::string StripEndmarks(std::string_view text) {
    static constexpr std::string_view kMark = "\xE2\x80\x8B";  // U+200B in UTF-8
    while (text.size() >= kMark.size() && text.substr(text.size() - kMark.size()) == kMark)
        text.remove_suffix(kMark.size());
    return std::string(text);
}

int32_t ParseCount(std::string_view text) {
    std::string s = StripEndmarks(text);
    // This view points into s, so s has to outlive the parsing below.
    std::string_view v = s;
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t')) v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t')) v.remove_suffix(1);
    bool negative = false;
    if (!v.empty() && (v.front() == '-' || v.front() == '+')) {
        negative = v.front() == '-';
        v.remove_prefix(1);
    }
    if (v.empty()) return 0;
    int64_t value = 0;
    for (char c : v) {
        // Still checked after the value has saturated, so a long number with a letter at its end
        // gives 0, not the maximum.
        if (c < '0' || c > '9') return 0;
        // Digits stop being added once the value has passed the int32 maximum. It can reach at
        // most 2147483647 * 10 + 9, which int64 holds, and it is still large enough for the clamps
        // below to see the overflow.
        if (value <= std::numeric_limits<int32_t>::max()) value = value * 10 + (c - '0');
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

void ShowChild(eng::GameObject* obj, std::string_view name, bool shown) {
    if (obj == nullptr) return;
    if (eng::GameObject* c = obj->FindChild(name)) c->SetActive(shown);
}

eng::GameObject* Child(eng::GameObject* obj, int index) {
    if (obj == nullptr || index < 0 || index >= obj->childCount()) return nullptr;
    return obj->GetChild(index);
}

eng::GameObject* Child(eng::GameObject* obj, std::string_view path) {
    return obj == nullptr ? nullptr : obj->FindChild(path);
}

BusyHold::BusyHold() {
    // A show that returns none is not counted as held, so Release will not hide a view this object
    // did not get.
    if (csLoadingManager* lm = csLoadingManager::INSTANCE.get()) m_bHeld = lm->ShowLoadingView() != nullptr;
}

void BusyHold::Release() {
    if (!m_bHeld) return;
    // Cleared before hiding, so an early Release followed by the destructor hides once.
    m_bHeld = false;
    if (csLoadingManager* lm = csLoadingManager::INSTANCE.get()) lm->HideLoadingView();
}

}  // namespace inventory
