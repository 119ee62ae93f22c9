/*
 * Fills a striker's status panel: four stat texts raised by awakening, and six weapon slots that
 * end up empty, open or locked. InitStrikerStatus writes the stats and passes on to
 * SetStrikerweapon, which first empties the slots, giving them the record and kind, and then walks
 * the grade tiers to open or lock them. The slots look up their skills from that stored record, so
 * Empty has to come before Unlock or Lock. A tapped slot opens a popup whose own panel is filled
 * through the same SetStrikerweapon, with slots that also write a description.
 */
#include "game/screens/striker/csStrikerStatus.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/striker/csStrikerGrowth.h"
#include "game/ui/csIcon.h"
#include "game/ui/csUIView.h"

namespace {

constexpr const char* kLevelMax = "LEVEL <size=28>MAX</size>";
constexpr const char* kLevelN = "LEVEL <size=28>{0}</size>";
constexpr const char* kIconPath = "Images/UI/Striker/Icon/";
// Bounds the upward search in Lock, which otherwise ends at the first step without a row.
constexpr int32_t kLockSearchTop = 20;

// Shown figures round up, never to the nearest: 10.2 reads 11.
float Up(float v) { return std::ceil(v); }

using strikergrowth::StarList;

}  // namespace

// The result has six elements whatever the table holds, so InitStrikerStatus can index it without
// a check. A short row leaves zeros at the end and values past the sixth are dropped.
std::vector<float> csStrikerStatus::Stats(int32_t kind, int32_t level) {
    std::vector<float> v(6, 0.f);
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return v;
    const auto k = db->m_hashStrikerstats.find(kind);
    if (k == db->m_hashStrikerstats.end()) return v;
    const auto l = k->second.find(level);
    if (l == k->second.end()) return v;
    for (size_t i = 0; i < v.size() && i < l->second.size(); ++i) v[i] = l->second[i];
    return v;
}

// The bonuses of the reached steps are summed first and applied once to the level's value, so they
// do not compound: 100 with two steps of 0.1 gives 120, not 121. Only the first four values are
// raised.
void csStrikerStatus::InitStrikerStatus(const ZGS_MYSTRIKER& record, const jsStrikerdata& kind) {
    std::vector<float> v = Stats(record.m_iStrikerindex, record.m_iLevel);
    std::array<float, 4> sum{};
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db != nullptr)
        for (const auto& [step, row] : db->m_hashStrikerAwakens) {
            if (!row || !row->STATUS) continue;
            // Stopping here relies on the rows coming in ascending STEP; a reached step placed
            // after a higher one would be left out of the sum.
            if (row->STEP > record.m_iAwaken) break;
            for (size_t i = 0; i < 4 && i < row->STATUS->size(); ++i) sum[i] += (*row->STATUS)[i];
        }
    for (size_t i = 0; i < 4; ++i) {
        v[i] += sum[i] * v[i];
        csIcon::SetText(m_strStatus[i], eng::Format("{0}", Up(v[i])));
    }
    SetStrikerweapon(record, kind, nullptr);
}

void csStrikerStatus::SetStrikerweapon(const ZGS_MYSTRIKER& record, const jsStrikerdata& kind,
                                       const std::vector<float>* stats) {
    // Panels built without slots, as in the rank-up and awakening rows, leave this array empty and
    // stop here. The first slot stands for all six.
    if (!m_Strikerweapons[0]) return;
    const std::vector<float> own =
        stats == nullptr ? Stats(kind.UNIQINDEX, record.m_iLevel) : std::vector<float>();
    const std::vector<float>& v = stats == nullptr ? own : *stats;
    // A vector passed in by the caller may be shorter than six, hence the size check on the fifth
    // value.
    const float p = strikergrowth::WeaponPower(record, kind, v.size() > 4 ? v[4] : 0.f);
    const auto row = strikergrowth::Kind(kind.UNIQINDEX);
    // The slots keep the kind after this call returns, so they need shared ownership: the table's
    // own row if there is one, otherwise a copy of the caller's.
    const auto shared = row ? row : std::make_shared<const jsStrikerdata>(kind);
    // Emptying first clears what an earlier record opened, and leaves slots that no tier names in
    // the empty look.
    for (const auto& slot : m_Strikerweapons)
        if (csStrikerweaponitem* item = slot.get()) item->Empty(record, shared);
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || !db->m_StrikerWeapondata || !db->m_StrikerWeapondata->TIERINFO) return;
    // Turns true only after the tier of the striker's own grade has been handled, so that tier
    // still opens. With tiers C, C+, B, B+, A and a striker at B, the slots of the first three
    // open and those of B+ and A lock. A grade that matches no tier leaves every named slot open.
    bool passed = false;
    for (const jsStrikerTierinfo& tier : *db->m_StrikerWeapondata->TIERINFO) {
        const std::vector<int32_t>* slots = StarList(tier, kind.STAR);
        for (const int32_t s : slots != nullptr ? *slots : std::vector<int32_t>()) {
            // The table counts slots from 1, while the array and the slot calls count from 0.
            if (s < 1 || s > 6) continue;  // a broken row names no slot
            csStrikerweaponitem* item = m_Strikerweapons[static_cast<size_t>(s - 1)].get();
            if (item == nullptr) continue;
            if (!passed)
                item->Unlock(s - 1, p);
            else
                item->Lock(s - 1, tier.RANKING.value_or(""), p);
        }
        if (!passed && tier.RANKING == strikergrowth::Utf8(record.m_strRank)) passed = true;
    }
}

// The popup is destroyed, not hidden; the next tap opens one from the template again.
void csStrikerStatus::OnClickedExit() { eng::Destroy(gameObject()); }

// ---- slots ----

int32_t csStrikerweaponitem::KindIndex() const { return m_Strikerdata ? m_Strikerdata->UNIQINDEX : 0; }

void csStrikerweaponitem::Empty(const ZGS_MYSTRIKER& record, std::shared_ptr<const jsStrikerdata> kind) {
    m_Ownerstriker = record;
    m_Strikerdata = std::move(kind);
    csIcon::SetActive(m_objEmpty, true);
    csIcon::SetActive(m_objContent, false);
    csIcon::SetActive(m_objDisable, false);
}

// Walks down from the reached awakening step until a step has a skill for this slot. The level
// text follows the reached step, not the step found: at awakening 2 it reads 3 even if the skill
// comes from step 0. A null result tells csStrikerweaponEx to blank its description.
const jsStrikerskill* csStrikerweaponitem::Unlock(int32_t slot, float /*power*/) {
    csIcon::SetActive(m_objDisable, false);
    csIcon::SetActive(m_objEmpty, false);
    csIcon::SetActive(m_objContent, true);
    const int32_t reached = m_Ownerstriker.m_iAwaken;
    for (int32_t step = reached; step >= 0; --step) {
        const jsStrikerskill* s = strikergrowth::SlotSkill(step, KindIndex(), slot);
        if (s == nullptr) continue;
        csIcon::SetText(m_strLevel, s->SKILLLV == 0 || reached == 13 ? std::string(kLevelMax)
                                                                     : eng::Format(kLevelN, reached + 1));
        csIcon::SetSprite(m_imgWeaponicon, std::string(kIconPath) + s->ICON.value_or(""));
        return s;
    }
    return nullptr;
}

// Runs Unlock first so that a derived slot also writes its description, then searches upward from
// the reached step for the first skill and puts its icon and its own SKILLLV in place of Unlock's.
void csStrikerweaponitem::Lock(int32_t slot, const std::string& rank, float power) {
    Unlock(slot, power);
    for (int32_t step = m_Ownerstriker.m_iAwaken; step >= 0 && step <= kLockSearchTop; ++step) {
        // A missing row ends the search, whereas a row without a skill for this slot only moves it
        // on.
        if (strikergrowth::AwakenRow(step) == nullptr) break;  // the table ends here
        const jsStrikerskill* s = strikergrowth::SlotSkill(step, KindIndex(), slot);
        if (s == nullptr) continue;
        csIcon::SetText(m_strLevel, s->SKILLLV == 0 || s->SKILLLV == 13 ? std::string(kLevelMax)
                                                                        : eng::Format(kLevelN, s->SKILLLV));
        csIcon::SetSprite(m_imgWeaponicon, std::string(kIconPath) + s->ICON.value_or(""));
        break;
    }
    // Content stays on under the cover, so the icon and level remain visible; Unlock had switched
    // the cover off.
    csIcon::SetActive(m_objContent, true);
    csIcon::SetActive(m_objDisable, true);
    csIcon::SetActive(m_objEmpty, false);
    csIcon::SetText(m_strDisablemessage, rank + " RANK\nREQUIRED");
}

// The popup's template is built hidden, so the instance is switched on here. It has no stat texts,
// which is why the slots are filled directly instead of through InitStrikerStatus.
eng::GameObject* csStrikerweaponitem::OnClickeditem() {
    eng::GameObject* popup = csUIView::OpenOnCanvas(m_pfStrikerstatuspopup.get());
    if (popup == nullptr) return nullptr;
    popup->SetActive(true);
    if (auto* status = popup->GetComponent<csStrikerStatus>(); status != nullptr && m_Strikerdata)
        status->SetStrikerweapon(m_Ownerstriker, *m_Strikerdata, nullptr);
    return popup;
}

// ---- description slots ----

const jsStrikerskill* csStrikerweaponEx::Unlock(int32_t slot, float power) {
    const jsStrikerskill* s = csStrikerweaponitem::Unlock(slot, power);
    // Lock comes through here as well, so locked slots are described too. Without a skill the text
    // is blanked, or the previous striker's would remain.
    csIcon::SetText(m_strContent, s != nullptr ? Describe(*s, slot, power) : std::string());
    return s;
}

// The arguments are positional, so their order is a contract with the templates in UIDESC:
// inserting or moving one changes what existing texts show. Slot 0 and the other slots have
// separate argument lists.
std::string csStrikerweaponEx::Describe(const jsStrikerskill& s, int32_t slot, float p) {
    if (!s.UIDESC) return {};
    std::string out;
    // For the main weapon ATTACKDATA1 is a key into the weapon table: 7.0 looks up weapon 7. An
    // unknown key falls back to a default row.
    if (slot == 0) {
        const csJsondatas* db = csJsondatas::INSTANCE.get();
        const jsStrikerWeapondata* w = nullptr;
        if (db != nullptr)
            if (const auto it = db->m_hashStrikerWeapons.find(static_cast<int32_t>(s.ATTACKDATA1));
                it != db->m_hashStrikerWeapons.end())
                w = it->second.get();
        static const jsStrikerWeapondata kNone;
        const jsStrikerWeapondata& r = w != nullptr ? *w : kNone;
        const float dead = r.DEADMISSILE ? Up(r.DEADMISSILE->POWER * p) : 0.f;
        eng::TryFormat(out, *s.UIDESC, Up(p), dead, r.ATTACK1COUNT, r.DELTA1TIME, r.NEXTDELTATIME,
                       r.TOTALBULLET, r.RELOADTIME, r.DIST, strikergrowth::RotateLetter(r.ROTATESPEED));
        return out;
    }
    static const jsAttackMissile kNoMissile;
    const bool hasMissile = s.MISSILETYPE && !s.MISSILETYPE->empty();
    // Only the first missile is described. The fallbacks are statics because the references bound
    // here must outlive the expressions.
    const jsAttackMissile& m = hasMissile ? s.MISSILETYPE->front() : kNoMissile;
    const bool hasDead = hasMissile && m.DEADMISSILE.has_value();
    const float deadPower = hasDead ? m.DEADMISSILE->POWER : 0.f;
    static const std::vector<jsWeirdtag> kNoTags;
    const std::vector<jsWeirdtag>& tags = hasMissile && m.WEIRD ? *m.WEIRD : kNoTags;
    const std::vector<jsWeirdtag>& dtags = hasDead && m.DEADMISSILE->WEIRD ? *m.DEADMISSILE->WEIRD : kNoTags;
    const auto tag = [&](size_t i) -> const jsWeirdtag* { return i < tags.size() ? &tags[i] : nullptr; };
    // Dead-tag values count only where the missile has tags of its own.
    const auto dtag = [&](size_t i) -> const jsWeirdtag* {
        return !tags.empty() && i < dtags.size() ? &dtags[i] : nullptr;
    };
    // With POWER 2, MULTIPLEDMG 1 and a weapon power of 10 this gives (2 + 1) x 10 = 30; a missing
    // tag gives 0.
    const auto mult = [&](const jsWeirdtag* t) {
        return t != nullptr ? Up((m.POWER + t->MULTIPLEDMG) * p) : 0.f;
    };
    const auto add = [&](const jsWeirdtag* t) { return t != nullptr ? Up(t->ADDDMG * p) : 0.f; };
    // The same tag as a factor with two decimals: (2 + 1) / 2 reads 1.50. A missing tag gives an
    // empty text instead of a zero.
    const auto ratio = [](const jsWeirdtag* t, float power) {
        return t != nullptr ? eng::ToString((power + t->MULTIPLEDMG) / power, "N2") : std::string();
    };
    const float calc = tag(0) != nullptr ? tag(0)->CALCUL : 0.f;
    const std::string r0 = ratio(tag(0), m.POWER), r1 = ratio(dtag(0), deadPower),
                      r2 = ratio(tag(1), m.POWER), r3 = ratio(dtag(1), deadPower),
                      r4 = ratio(tag(2), m.POWER), r5 = ratio(dtag(2), deadPower);
    // Placeholders run from {0} to {37}: {1} to {3} repeat one value, {18} to {23} are the
    // multiplied damages, {24} to {29} the added ones and {30} to {35} the ratios, in each group
    // alternating the missile's tag with the dead missile's.
    eng::TryFormat(out, *s.UIDESC, s.COOLTIME, calc, calc, calc, m.TIME, m.SHOOTCOUNT, m.SHOOTDELTATIME,
                   m.NDAMAGETIME, s.ATTACKDATA1, s.ATTACKDATA2, s.ATTACKDATA1 * 100.f, s.ATTACKDATA2 * 100.f,
                   m.DIST * 100.f, m.PULLDATA * 100.f, m.POWER * 100.f, Up(m.POWER * p),
                   Up(m.POWER * p * deadPower), Up(m.ANGLE * p), mult(tag(0)), mult(dtag(0)), mult(tag(1)),
                   mult(dtag(1)), mult(tag(2)), mult(dtag(2)), add(tag(0)), add(dtag(0)), add(tag(1)),
                   add(dtag(1)), add(tag(2)), add(dtag(2)), r0, r1, r2, r3, r4, r5, Up(m.DIST * p),
                   Up(s.ATTACKDATA1 * p));
    return out;
}
