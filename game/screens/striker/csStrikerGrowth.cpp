/*
 * Reads the striker growth numbers from the csJsondatas singleton and the owned strikers from
 * csUserManager, and computes each answer anew without storing anything. The small row look-ups
 * feed the larger rules: a grade name leads to its row, the row's MAXLEVEL to an exp bound, and an
 * awakening step to its skills or attack bonus. A missing singleton or row gives a neutral answer
 * (null, 0, -1 or level 1), so callers can chain the results but must expect those values.
 * Returned raw pointers point into the tables and last only as long as these do.
 */
#include "game/screens/striker/csStrikerGrowth.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csItem.h"

namespace strikergrowth {

namespace {
// May be null, so each function here tests the result before using it.
const csJsondatas* Db() { return csJsondatas::INSTANCE.get(); }
}  // namespace

std::string Utf8(std::u16string_view text) { return eng::Utf16ToUtf8(text); }

// Shares ownership of the row, unlike the look-ups below that hand out raw pointers.
std::shared_ptr<const jsStrikerdata> Kind(int32_t strikerindex) {
    const csJsondatas* db = Db();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashStrikers.find(strikerindex);
    return it != db->m_hashStrikers.end() ? it->second : nullptr;
}

const jsStrikerlevelupinfo* RankRow(std::u16string_view rank) {
    const csJsondatas* db = Db();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashStrikerlevelupinfo.find(Utf8(rank));
    return it != db->m_hashStrikerlevelupinfo.end() ? it->second.get() : nullptr;
}

// Scans the ordered array, because the hash used by RankRow says nothing of a grade's place. A
// null row is passed over but still takes up a position.
int32_t RankPosition(std::u16string_view rank) {
    const csJsondatas* db = Db();
    if (db == nullptr) return -1;
    const std::string text = Utf8(rank);
    const auto& rows = db->m_arrStrikerlevelupinfo;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i] && rows[i]->RANKING == text) return static_cast<int32_t>(i);
    return -1;
}

const jsStrikerAwaken* AwakenRow(int32_t step) {
    const csJsondatas* db = Db();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashStrikerAwakens.find(step);
    return it != db->m_hashStrikerAwakens.end() ? it->second.get() : nullptr;
}

int64_t ExpAt(int32_t level) {
    const csJsondatas* db = Db();
    if (db == nullptr) return 0;
    const auto it = db->m_hashStrikerexpinfo.find(level);
    return it != db->m_hashStrikerexpinfo.end() ? it->second : 0;
}

// This is a row count. It equals the highest level only while the keys run from 1 without gaps.
int32_t ExpLevels() {
    const csJsondatas* db = Db();
    return db != nullptr ? static_cast<int32_t>(db->m_hashStrikerexpinfo.size()) : 0;
}

// An unknown grade counts as MAXLEVEL 0 and therefore reads the bound of level 1.
int64_t ExpCap(const ZGS_MYSTRIKER& record) {
    const jsStrikerlevelupinfo* row = RankRow(record.m_strRank);
    const int32_t max = row != nullptr ? row->MAXLEVEL : 0;
    return ExpAt(record.m_strRank == u"SS" ? max : max + 1);
}

int64_t DetailExpCap(const ZGS_MYSTRIKER& record) {
    const csJsondatas* db = Db();
    const jsStrikerlevelupinfo* row = RankRow(record.m_strRank);
    if (db == nullptr || row == nullptr || db->m_arrStrikerlevelupinfo.empty() ||
        !db->m_arrStrikerlevelupinfo.back())
        return 0;
    // The last grade row must be the highest grade. With limits of 10 and 90, the lower grade
    // reads min(11, 90) = 11 and the top one min(91, 90) = 90.
    return ExpAt(std::min(row->MAXLEVEL + 1, db->m_arrStrikerlevelupinfo.back()->MAXLEVEL));
}

int32_t LevelFor(const ZGS_MYSTRIKER& record, int64_t exp) {
    const csJsondatas* db = Db();
    // The table look-up throws on a grade it lacks; a grade the server sent wrong shows level 1.
    if (db == nullptr || RankRow(record.m_strRank) == nullptr) return 1;
    const auto& bounds = db->m_hashStrikerexpinfo;
    // If each level from 1 to the row count is present, the keys are exactly that range. With a
    // gap the answer is level 1 and GetStrikerLevel is not called.
    for (int32_t level = 1; level <= static_cast<int32_t>(bounds.size()); ++level)
        if (!bounds.contains(level)) return 1;
    return db->GetStrikerLevel(record.m_iStrikerindex, Utf8(record.m_strRank), exp);
}

int64_t MaterialValue(const ZGS_MYSTRIKER& record) {
    const csJsondatas* db = Db();
    const auto kind = Kind(record.m_iStrikerindex);
    if (db == nullptr || !db->m_StrikerWeapondata || !kind) return 0;
    const jsStrikerdataArray& head = *db->m_StrikerWeapondata;
    // Stars count from 1 and the list from 0, so a 3-star striker reads element 2.
    if (!head.MATERIALINFO || kind->STAR < 1 || static_cast<size_t>(kind->STAR) > head.MATERIALINFO->size())
        return 0;
    const int64_t base = (*head.MATERIALINFO)[static_cast<size_t>(kind->STAR - 1)];
    int64_t value = base;
    // Multiplying before dividing keeps the fraction until the end: base 300 at step 3 with a
    // divisor of 2 gives 900 / 2 = 450. The base is 64 bits wide, so the product is too.
    if (head.MATERIALN1 > 0) value += base * record.m_iAwaken / head.MATERIALN1;
    if (head.MATERIALN2 > 0) value += record.m_lExp / head.MATERIALN2;
    return value;
}

int32_t ItemValue(int32_t item) {
    const csJsondatas* db = Db();
    if (db == nullptr) return 0;
    const auto it = db->m_hashIteminfo.find(item);
    return it != db->m_hashIteminfo.end() && it->second ? it->second->DATA1 : 0;
}

// Locked strikers count here, unlike in Duplicates. A kind nobody owns has no entry at all.
csStrikercounts OwnedCounts() {
    csStrikercounts counts;
    if (const csUserManager* user = csUserManager::INSTANCE.get())
        for (const auto& [id, s] : user->m_hashMystrikers) ++counts[s.m_iStrikerindex];
    return counts;
}

// Only the kind is compared, so the record adds itself just when it is in the owned map and not
// locked.
int32_t Duplicates(const ZGS_MYSTRIKER& record) {
    int32_t n = 0;
    if (const csUserManager* user = csUserManager::INSTANCE.get())
        for (const auto& [id, s] : user->m_hashMystrikers)
            n += s.m_iStrikerindex == record.m_iStrikerindex && s.m_iLock != 1 ? 1 : 0;
    return n;
}

// The row bonuses are summed before they multiply: 0.1 and 0.2 on a base of 200 give 200 x 1.3 =
// 260. Row 0 adds nothing, since the walk starts at step 1.
float WeaponPower(const ZGS_MYSTRIKER& record, const jsStrikerdata& kind, float base) {
    float bonus = 0.f;
    for (int32_t step = 1; step <= record.m_iAwaken; ++step) {
        const jsStrikerAwaken* row = AwakenRow(step);
        if (row == nullptr) break;  // the table ends here
        bonus += row->ATTACKDATA;
    }
    float p = base * (1.f + bonus);
    const csJsondatas* db = Db();
    // The percentage applies to the power already raised by awakening, so 260 with 10 percent
    // becomes 286.
    if (kind.ELEMENT == 5 && db != nullptr && db->m_fSpecialUp > 0.f) p += p * db->m_fSpecialUp * 0.01f;
    return p;
}

const char* RotateLetter(float rotatespeed) {
    if (rotatespeed < 300.f) return "C";
    if (rotatespeed < 400.f) return "B";
    if (rotatespeed < 500.f) return "A";
    return "S";
}

int32_t MentalBonus(int32_t fatigue, int32_t full) {
    const csJsondatas* db = Db();
    if (db == nullptr || !db->m_StrikerWeapondata || !db->m_StrikerWeapondata->MENTALCOLOR) return 0;
    int32_t bonus = 0;
    // The bands must be sorted by rising MINPERCENT, because the walk stops at the first one not
    // reached and keeps the bonus before it. With `full` at 100, a band starting at 30 is missed
    // by 29 and met by 30.
    for (const jsMentalcolor& band : *db->m_StrikerWeapondata->MENTALCOLOR) {
        if (static_cast<float>(band.MINPERCENT) * 0.01f * static_cast<float>(full) >
            static_cast<float>(fatigue))
            break;
        bonus = band.EXPACC;
    }
    return bonus;
}

const jsStrikerskill* SkillOf(const jsStrikerskilldata& data, int32_t slot) {
    // The order of this array defines the slot numbers. It holds addresses, so the result points
    // into `data` and must not outlive it.
    const std::optional<jsStrikerskill>* skills[] = {&data.WEAPON,   &data.PASSIVE1, &data.PASSIVE2,
                                                     &data.PASSIVE3, &data.PASSIVE4, &data.ACTIVE};
    if (slot < 0 || slot > 5 || !*skills[slot]) return nullptr;
    return &**skills[slot];
}

const jsStrikerskill* SlotSkill(int32_t step, int32_t kind, int32_t slot) {
    const jsStrikerAwaken* row = AwakenRow(step);
    if (row == nullptr || !row->SKILLDATA) return nullptr;
    const auto it = std::find_if(row->SKILLDATA->begin(), row->SKILLDATA->end(),
                                 [kind](const jsStrikerskilldata& d) { return d.STRIKERINDEX == kind; });
    if (it == row->SKILLDATA->end()) return nullptr;
    const jsStrikerskill* s = SkillOf(*it, slot);
    if (s == nullptr) return nullptr;
    // An entry can exist and still not count, which SkillOf alone would not tell.
    const bool counts = slot == 0 ? s->ATTACKDATA1 > 0.f : s->ATTACKTYPE && !s->ATTACKTYPE->empty();
    return counts ? s : nullptr;
}

// Null means no list for that star. An empty list still comes back as a pointer, and callers can
// tell the two apart.
const std::vector<int32_t>* StarList(const jsStrikerTierinfo& row, int32_t star) {
    if (!row.UNLOCKSKILL) return nullptr;
    const jsStrikerSkillUnlock& u = *row.UNLOCKSKILL;
    const std::optional<std::vector<int32_t>>* lists[] = {&u.STAR1, &u.STAR2, &u.STAR3, &u.STAR4, &u.STAR5};
    if (star < 1 || star > 5 || !*lists[star - 1]) return nullptr;
    return &**lists[star - 1];
}

eng::GameObject* Image0(const csItem* cell) {
    eng::GameObject* obj = cell != nullptr ? cell->gameObject() : nullptr;
    return obj != nullptr && obj->childCount() > 0 ? obj->GetChild(0) : nullptr;
}

// The text component is on the first child of "Count", not on "Count" itself. Without it nothing
// is written.
void SetCount(const csItem* cell, const std::string& text) {
    if (eng::GameObject* label = inventory::Child(inventory::Child(Image0(cell), "Count"), 0))
        if (auto* t = label->GetComponent<eng::Text>()) t->SetText(text);
}

}  // namespace strikergrowth
