/*
 * Draws one striker's icon from its owned record and the table rows, and works out whether that
 * striker can grow. The full InitIcon draws from the record, the row and the copy counts in one
 * pass. The short one sets the stars and leaves the rest to RefreshIcon, which reads
 * m_Mystrikerdata, so the record must be stored before a refresh. CopyIcon takes over what another
 * icon shows. The gauge colour is derived from the fill already on the gauge, so the fill is set
 * first.
 */
#include "game/ui/csStrikericon.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csTreeBuilder.h"

namespace {

const csJsondatas* Store() { return csJsondatas::INSTANCE.get(); }

// Returns null both without a loaded store and for an unknown index, so callers have one case to
// handle. The shared pointer keeps the row alive while a caller draws from it.
std::shared_ptr<const jsStrikerdata> StrikerRow(int32_t index) {
    const csJsondatas* db = Store();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashStrikers.find(index);
    return it == db->m_hashStrikers.end() ? nullptr : it->second;
}

}  // namespace

csStrikericon::csStrikericon() = default;

// The flag limits this to the first enable, so a type assigned later survives hiding and showing
// the icon.
void csStrikericon::OnEnable() {
    if (!m_bTyped) {
        m_bTyped = true;
        m_iIcontype = 3;
    }
}

void csStrikericon::InitIcon(eng::GameObject* parent, const ZGS_MYSTRIKER& record,
                             std::shared_ptr<const jsStrikerdata> data, const csStrikercounts* counts,
                             int32_t useMainLock) {
    m_objParent = parent;
    m_Mystrikerdata = record;
    InitIcon(record, std::move(data), counts, useMainLock);
}

void csStrikericon::InitIcon(const ZGS_MYSTRIKER& record, std::shared_ptr<const jsStrikerdata> data,
                             const csStrikercounts* counts, int32_t useMainLock) {
    // A null row draws as a default-built one, so a striker missing from the tables still gets its
    // level, gauge and lock. Being static, it outlives the reference taken below.
    static const jsStrikerdata kEmpty;
    const jsStrikerdata& row = data ? *data : kEmpty;
    m_Mystrikerdata = record;
    ShowStars(row.STAR);
    SetSprite(m_imgStriker, "Images/UI/Striker/Icon/" + row.ICON.value_or(""));
    SetSprite(m_imgRank, "Images/UI/Operator/iconframe-rank-" + LowerRank(record.m_strRank));
    SetLevelTexts(LevelText(record.m_iLevel));
    SetMentalInfo(record);
    SetSprite(m_imgElement, eng::Format("Images/UI/Operator/icon-elemental-small-{0:D2}", row.ELEMENT));

    const bool alert = GrowthAlert(record, row, counts);
    if (eng::Image* alim = m_imgAlimicon.get()) alim->gameObject()->SetActive(alert);
    // One lock mark is written per call: with useMainLock 0 and m_iLock 1, m_objLock2 lights and
    // m_objLock is left as it was.
    SetActive(useMainLock != 0 ? m_objLock : m_objLock2, record.m_iLock == 1);

    if (eng::Image* awaken = m_imgAwakenicon.get()) {
        if (record.m_iAwaken < 1) {
            awaken->gameObject()->SetActive(false);
        } else if (const csJsondatas* db = Store()) {
            const auto step = db->m_hashStrikerAwakens.find(record.m_iAwaken);
            // Both the step and its row must exist before the mark is shown. The native size is
            // applied after the sprite because it is taken from that sprite.
            if (step != db->m_hashStrikerAwakens.end() && step->second) {
                awaken->gameObject()->SetActive(true);
                awaken->SetSprite(LoadSprite("Images/UI/" + step->second->SMALLICON.value_or("")));
                awaken->SetNativeSize();
            }
        }
    }
}

// Looks the row up by striker index and shows 0 stars if it is unknown. Rank frame, element,
// growth alert and awakening mark are not touched by this draw.
void csStrikericon::InitIcon(eng::GameObject* parent, const ZGS_MYSTRIKER& record) {
    m_objParent = parent;
    m_Mystrikerdata = record;
    const auto row = StrikerRow(record.m_iStrikerindex);
    ShowStars(row ? row->STAR : 0);
    RefreshIcon();
}

void csStrikericon::RefreshIcon() {
    const auto row = StrikerRow(m_Mystrikerdata.m_iStrikerindex);
    SetSprite(m_imgStriker, "Images/UI/Striker/Icon/" + (row ? row->ICON.value_or("") : std::string()));
    SetLevelTexts(LevelText(m_Mystrikerdata.m_iLevel));
    SetMentalInfo(m_Mystrikerdata);
    SetActive(m_objLock, m_Mystrikerdata.m_iLock == 1);
}

void csStrikericon::SetMentalInfo(const ZGS_MYSTRIKER& record) {
    eng::Image* gauge = m_imgMentalgauge.get();
    if (gauge == nullptr) return;
    const csJsondatas* db = Store();
    // A missing table or a maximum of 0 gives an empty gauge instead of a division by zero. With a
    // maximum of 200 and m_iMental 50 the fill is 0.25, which RecolorGauge turns into a colour
    // lookup at 25.
    const float max = db != nullptr && db->m_StrikerWeapondata
                          ? static_cast<float>(db->m_StrikerWeapondata->MAXFATIGUE)
                          : 0.f;
    gauge->SetFillAmount(max > 0.f ? static_cast<float>(record.m_iMental) / max : 0.f);
    RecolorGauge();
}

// Reads the fill back from the image instead of taking a record, so CopyIcon can use it after
// copying a fill.
void csStrikericon::RecolorGauge() {
    const csJsondatas* db = Store();
    if (eng::Image* gauge = m_imgMentalgauge.get(); gauge != nullptr && db != nullptr)
        SetHtmlColor(m_imgMentalgauge, db->GetStrikerMentalColor(gauge->fillAmount() * 100.f));
}

// Lights the first `star` objects: 2 lights indices 0 and 1. The signed compare lets 0 or a
// negative count hide them all, which an unsigned one would not do for a negative.
void csStrikericon::ShowStars(int32_t star) {
    for (size_t i = 0; i < m_objStars.size(); ++i) SetActive(m_objStars[i], static_cast<int64_t>(i) < star);
}

// Just the sign of `mark` counts. A negative one hides m_objTeamset but leaves the four number
// marks alone; from 0 up, m_objTeamset takes their place.
void csStrikericon::TeamCheck(int32_t mark) {
    SetActive(m_objTeamset, mark >= 0);
    if (mark >= 0) {
        for (const auto& t : m_objTeamsets) SetActive(t, false);
    }
}

// Read from the mark itself, so there is no separate flag to keep in step with TeamCheck.
bool csStrikericon::IsTeamsetting() const { return IsActive(m_objTeamset); }

// Without a parent nothing happens and the m_imgIsnewicon mark stays. Otherwise the mark is
// cleared first, so the parent's handler already finds it off.
void csStrikericon::OnClickedIcon() {
    eng::GameObject* parent = m_objParent.get();
    if (parent == nullptr) return;
    if (eng::Image* isnew = m_imgIsnewicon.get()) isnew->gameObject()->SetActive(false);
    parent->SendMessage("OnClickedIcon", static_cast<eng::Object*>(gameObject()));
}

// Copies the look of the other icon part by part, where both sides have the part. Null, an icon of
// another kind and the icon itself are ignored.
void csStrikericon::CopyIcon(csIcon* other) {
    csStrikericon* src = other == nullptr ? nullptr : other->GetComponent<csStrikericon>();
    if (src == nullptr || src == this) return;
    auto copySprite = [](const eng::Ref<eng::Image>& to, const eng::Ref<eng::Image>& from) {
        if (to && from) to->SetSprite(from->sprite());
    };
    copySprite(m_imgStriker, src->m_imgStriker);
    copySprite(m_imgRank, src->m_imgRank);
    SetLevelTexts(src->FirstLevelText());
    if (m_imgMentalgauge && src->m_imgMentalgauge)
        m_imgMentalgauge->SetFillAmount(src->m_imgMentalgauge->fillAmount());
    copySprite(m_imgElement, src->m_imgElement);
    if (m_imgAwakenicon && src->m_imgAwakenicon) {
        m_imgAwakenicon->gameObject()->SetActive(src->m_imgAwakenicon->gameObject()->activeSelf());
        m_imgAwakenicon->SetSprite(src->m_imgAwakenicon->sprite());
    }
    SetActive(m_objLock, IsActive(src->m_objLock));
    // A source without this mark counts as off, whereas the awakening mark above is left unchanged
    // in that case.
    if (m_imgAlimicon)
        m_imgAlimicon->gameObject()->SetActive(src->m_imgAlimicon &&
                                               src->m_imgAlimicon->gameObject()->activeSelf());
    // The record has to be copied before the stars, whose count is looked up by its striker index.
    // The recolouring relies on the fill copied above.
    m_Mystrikerdata = src->m_Mystrikerdata;
    RecolorGauge();
    const auto row = StrikerRow(m_Mystrikerdata.m_iStrikerindex);
    ShowStars(row ? row->STAR : 0);
}

// Two separate grounds raise the alert: experience and items for the next rank, or spare copies
// for the next awakening. The second can raise it even when the first failed, and null `counts`
// skips it.
bool csStrikericon::GrowthAlert(const ZGS_MYSTRIKER& record, const jsStrikerdata& data,
                                const csStrikercounts* counts) {
    const csJsondatas* db = Store();
    if (db == nullptr) return false;
    bool alert = false;
    const std::string rank = Rank(record.m_strRank);
    const auto& rows = db->m_arrStrikerlevelupinfo;
    if (rank != "SS" && !rows.empty() && rows.back()) {
        size_t r = 0;
        while (r < rows.size() && !(rows[r] && rows[r]->RANKING == rank)) ++r;
        if (r < rows.size()) {
            // The threshold is the experience entry of the level after the rank's cap, held to the
            // last row's cap. With C at 10 and B at 20 that is level 11; if its entry is 5000,
            // then 4999 gives no rank alert.
            const int32_t cap = std::min(rows[r]->MAXLEVEL + 1, rows.back()->MAXLEVEL);
            const auto need = db->m_hashStrikerexpinfo.find(cap);
            // Only a striker at its rank's cap can alert, on the next rank's needs.
            if (need != db->m_hashStrikerexpinfo.end() && record.m_lExp >= need->second &&
                r + 1 < rows.size() && rows[r + 1] && rows[r + 1]->RANKING) {
                const std::string& next = *rows[r + 1]->RANKING;
                const auto it = std::find_if(data.RANK.begin(), data.RANK.end(),
                                             [&](const jsOperatorrank& e) { return e.RANKING == next; });
                if (it != data.RANK.end()) {
                    alert = true;
                    // A next rank without an item list leaves the alert standing. In a list, empty
                    // slots and index 0 are passed over, and a single shortage withdraws the
                    // alert.
                    if (it->NEEDITEM) {
                        for (const std::optional<jsNeeditem>& n : *it->NEEDITEM) {
                            if (n && n->ITEMINDEX != 0 && Held(n->ITEMINDEX) < n->COUNT) alert = false;
                        }
                    }
                }
            }
        }
    }
    // The limit check keeps the + 1 below from overflowing.
    if (counts != nullptr && record.m_iAwaken < std::numeric_limits<int32_t>::max()) {
        const auto step = db->m_hashStrikerAwakens.find(record.m_iAwaken + 1);
        const auto count = counts->find(record.m_iStrikerindex);
        // The count includes this striker, so one is taken off: with 2 needed, 3 copies pass (2 >=
        // 2) and 2 do not (1 >= 2). Subtracting in 64 bits avoids overflow.
        if (step != db->m_hashStrikerAwakens.end() && step->second && count != counts->end() &&
            static_cast<int64_t>(count->second) - 1 >= step->second->NEEDSTRIKERCOUNT)
            alert = true;
    }
    return alert;
}

// The root stays inactive until the fields are linked and the marks are set, so the icon does not
// wake half built.
eng::GameObject* csStrikericon::Build(eng::GameObject* parent) {
    csTreeBuilder root = csTreeBuilder::Root(parent, "Strikericon");
    root->SetActive(false);
    auto* icon = root.Target<csStrikericon>();
    icon->m_objInfo = root.Node("Info");
    // Without art the icon's caption says what it shows (name, rank, stars).
    icon->m_imgStriker = root.Image("Portrait");
    root.At(icon->m_imgStriker.get()).As(eng::LookRole::Skip);
    icon->m_imgRank = root.Image("Rank");
    root.At(icon->m_imgRank.get()).As(eng::LookRole::Skip);
    icon->m_imgMentalgauge = root.Image("Mentalgauge");
    icon->m_imgMentalgauge->SetType(eng::Image::Type::Filled);
    icon->m_imgElement = root.Image("Element");
    root.At(icon->m_imgElement.get()).As(eng::LookRole::Skip);
    icon->m_strLevel[0] = root.Label("Level");
    icon->m_strLevel[1] = root.Label("Level2");
    root.At(icon->m_strLevel[1].get()).As(eng::LookRole::Skip);
    // Marks the owner shows: not selected, not new, until it says so.
    icon->m_objSelected = root.Node("Selected").As(eng::LookRole::Badge);
    icon->m_objSelected->SetActive(false);
    icon->m_objElementup = root.Node("Elementup");
    icon->m_imgAlimicon = root.Image("Alim");
    root.At(icon->m_imgAlimicon.get()).As(eng::LookRole::Badge);
    icon->m_imgAwakenicon = root.Image("Awakenicon");
    icon->m_imgIsnewicon = root.Image("Isnew");
    root.At(icon->m_imgIsnewicon.get()).As(eng::LookRole::Badge)->SetActive(false);
    csTreeBuilder stars = root.Node("Stars");
    // ShowStars lights by position, so the stars must be added from first to last.
    for (int k = 0; k < 5; ++k)
        icon->m_objStars.emplace_back(stars.Node("Star" + std::to_string(k + 1)).obj());
    for (int k = 0; k < 4; ++k) icon->m_objTeamsets[k] = root.Node("Teamset" + std::to_string(k + 1));
    icon->m_objLock = root.Node("Lock").As(eng::LookRole::Badge);
    icon->m_objLock2 = root.Node("Lock2").As(eng::LookRole::Badge);
    icon->m_objLock->SetActive(false);
    icon->m_objLock2->SetActive(false);
    icon->m_objTeamset = root.Node("Teamset").As(eng::LookRole::Badge);
    icon->m_objTeamset->SetActive(false);
    root.AsButton(&csStrikericon::OnClickedIcon);
    root->SetActive(true);
    return root;
}
