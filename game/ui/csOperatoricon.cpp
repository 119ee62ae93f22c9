/*
 * Shows one operator as an icon, from the player's record together with the shared table row, or
 * from the row alone, greyed, for one not owned. Both ways of filling it store their data in the
 * icon, and the later updates for healing, mental loss and refresh work from that stored data. The
 * gauge's colour is derived from its fill, so code that changes the fill recolours it afterwards.
 * The table singleton may be absent, and the lookups here then fall back to zero, an empty string
 * or no alert.
 */
#include "game/ui/csOperatoricon.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "game/ui/csTreeBuilder.h"

namespace {

// Lets callers read fields without a null test: with no row they get one shared default row. The
// reference into a real row lasts only as long as some shared pointer keeps that row, so pass the
// member, not a temporary.
const jsOperatordata& RowOrEmpty(const std::shared_ptr<const jsOperatordata>& data) {
    static const jsOperatordata kEmpty;
    return data ? *data : kEmpty;
}

// Zero stands for no known maximum; both users test for a positive value before they divide.
float MaxFatigue() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr && db->m_Services ? static_cast<float>(db->m_Services->MAXFATIGUE) : 0.0f;
}

// mental / MAXFATIGUE; a table without a maximum gives an empty gauge, not NaN.
float MentalFill(int32_t mental) {
    const float max = MaxFatigue();
    return max > 0.0f ? static_cast<float>(mental) / max : 0.0f;
}

// The table is asked in percent, so a fill of 0.5 is looked up as 50.
std::string MentalColor(float fill) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db == nullptr ? std::string() : db->GetMentalColor(fill * 100.0f);
}

eng::Text* LabelAt(eng::GameObject* obj, int index) {
    eng::GameObject* child = obj == nullptr ? nullptr : obj->GetChild(index);
    return child == nullptr ? nullptr : child->GetComponent<eng::Text>();
}

// Index 0 marks an entry that asks for nothing. The flag chooses which count is compared: Held for
// the needs of a rank, Owned for those of a tier.
bool NeedMet(const jsNeeditem& need, bool goldForSeven) {
    if (need.ITEMINDEX == 0) return true;
    const int64_t held = goldForSeven ? csIcon::Held(need.ITEMINDEX) : csIcon::Owned(need.ITEMINDEX);
    return held >= need.COUNT;
}

// An absent list asks for nothing and counts as met; otherwise the first unmet need decides.
bool NeedsMet(const std::optional<std::vector<jsNeeditem>>& needs, bool goldForSeven) {
    if (!needs) return true;
    for (const jsNeeditem& need : *needs)
        if (!NeedMet(need, goldForSeven)) return false;
    return true;
}

// A rank row's slots: an absent slot needs nothing.
bool NeedsMet(const std::optional<jsNeedslots>& needs, bool goldForSeven) {
    if (!needs) return true;
    for (const std::optional<jsNeeditem>& need : *needs)
        if (need && !NeedMet(*need, goldForSeven)) return false;
    return true;
}

}  // namespace

csOperatoricon::csOperatoricon() = default;

// The type is set on the first enable only, so one assigned later survives the icon being hidden
// and shown again.
void csOperatoricon::OnEnable() {
    if (!m_bTyped) {
        m_bTyped = true;
        m_iIcontype = 1;
    }
}

void csOperatoricon::InitIcon(eng::GameObject* parent, const ZGS_MYOPERATOR& record,
                              std::shared_ptr<const jsOperatordata> data, bool noAlert, bool libraryStyle) {
    // Kept because OnClickedIcon sends its message to this object; the overload without a parent
    // leaves the earlier one in place.
    m_objParent = parent;
    InitIcon(record, std::move(data), noAlert, libraryStyle);
}

void csOperatoricon::InitIcon(const ZGS_MYOPERATOR& record, std::shared_ptr<const jsOperatordata> data,
                              bool noAlert, bool libraryStyle) {
    m_Myoperatordata = record;
    m_lpOperatordata = std::move(data);
    // Read from the member, since data was moved from on the line above.
    const jsOperatordata& row = RowOrEmpty(m_lpOperatordata);

    if (libraryStyle) {
        SetSprite(m_imgOperator,
                  eng::Format("Images/UI/SkinLibrary/icon-lib-op{0:D3}", record.m_iOperatorindex));
        SetSprite(m_imgRank, "Images/UI/Operator/text-rank-" + LowerRank(record.m_strRank));
    } else {
        SetSprite(m_imgOperator, eng::Format("Images/UI/GameItem/icon-item-char-{0:D3}", row.UNIQINDEX));
    }
    SetLevelTexts(LevelText(record.m_iLevel));

    if (eng::Image* gauge = m_imgMentalgauge.get()) gauge->SetFillAmount(MentalFill(record.m_iMental));
    RecolorGauge();

    SetSprite(m_imgElement, eng::Format("Images/UI/Operator/icon-elemental-small-{0:D2}", row.ELEMENT));
    SetText(m_strHealingtime, "");
    SetActive(m_objHealingtag, false);
    SetActive(m_objClaimtag, false);

    // Sprite names count skills from 1 and pad the operator to three digits: the second skill of
    // operator 7 is skillicon-007-2. A skill without an icon child is passed over and the others
    // are still filled.
    for (int k = 0; k < 3; ++k) {
        eng::GameObject* skill = m_objSkills[k].get();
        eng::GameObject* icon = skill == nullptr ? nullptr : skill->FindChild("icon");
        if (icon == nullptr) continue;
        if (auto* img = icon->GetComponent<eng::Image>()) {
            img->SetSprite(LoadSprite(eng::Format("Images/UI/Operator/skillicon/skillicon-{0:D3}-{1}",
                                                  record.m_iOperatorindex, k + 1)));
        }
    }

    if (libraryStyle) {
        SetText(m_strAwaken, std::to_string(record.m_iAwaken));
    } else if (eng::Image* awaken = m_imgAwakenicon.get()) {
        awaken->gameObject()->SetActive(false);
    }

    eng::Image* alim = m_imgAlimicon.get();
    // Without an alert the work ends here: GrowthAlert is not run, and the material, rank tint and
    // stars below keep what they had.
    if (noAlert) {
        if (alim != nullptr) alim->gameObject()->SetActive(false);
        return;
    }
    const bool alert = GrowthAlert(record, row);
    if (alim != nullptr) alim->gameObject()->SetActive(alert);
    // Takes back the grey material and the half-bright rank that the table row's form sets, since
    // one icon can be filled by either form in turn.
    if (eng::Image* portrait = m_imgOperator.get()) portrait->SetMaterial(nullptr);
    if (eng::Image* rank = m_imgRank.get()) rank->SetColor(eng::Color{1.f, 1.f, 1.f, 1.f});
    // A STAR of 3 lights indices 0 to 2. The comparison is signed, so zero or a negative value
    // lights none.
    for (size_t i = 0; i < m_objStars.size(); ++i)
        SetActive(m_objStars[i], static_cast<int64_t>(i) < row.STAR);
}

void csOperatoricon::InitIcon(eng::GameObject* parent, std::shared_ptr<const jsOperatordata> data,
                              bool libraryStyle) {
    m_objParent = parent;
    m_lpOperatordata = std::move(data);
    const jsOperatordata& row = RowOrEmpty(m_lpOperatordata);
    m_Myoperatordata.m_iUniqindex = row.UNIQINDEX;
    // Stands where an owned record has its operator index. The sprites in this form are therefore
    // named from the row's UNIQINDEX.
    m_Myoperatordata.m_iOperatorindex = kNotOwnedIndex;

    if (libraryStyle) {
        SetSprite(m_imgOperator, eng::Format("Images/UI/SkinLibrary/icon-lib-op{0:D3}", row.UNIQINDEX));
        SetActive(m_objOutline, false);
    } else {
        SetSprite(m_imgOperator, eng::Format("Images/UI/GameItem/icon-item-char-{0:D3}", row.UNIQINDEX));
    }
    // There is no record to take a level from, so level 1 is shown.
    SetLevelTexts(LevelText(1));
    SetSprite(m_imgElement, eng::Format("Images/UI/Operator/icon-elemental-small-{0:D2}", row.ELEMENT));
    SetText(m_strHealingtime, "");
    SetActive(m_objHealingtag, false);
    SetActive(m_objClaimtag, true);
    for (int k = 0; k < 3; ++k) {
        eng::GameObject* skill = m_objSkills[k].get();
        eng::GameObject* icon = skill == nullptr ? nullptr : skill->FindChild("icon");
        if (icon == nullptr) continue;
        if (auto* img = icon->GetComponent<eng::Image>()) {
            img->SetSprite(LoadSprite(
                eng::Format("Images/UI/Operator/skillicon/skillicon-{0:D3}-{1}", row.UNIQINDEX, k + 1)));
        }
    }
    if (eng::Image* awaken = m_imgAwakenicon.get()) {
        // Build puts the awaken icon and its number in one box, so hiding the parent hides both.
        if (eng::GameObject* box = awaken->gameObject()->parent()) box->SetActive(false);
    }
    if (eng::Image* portrait = m_imgOperator.get())
        portrait->SetMaterial(eng::Resources::Load<eng::Material>("Shader/GRAY"));
    if (eng::Image* rank = m_imgRank.get()) rank->SetColor(eng::Color{0.5f, 0.5f, 0.5f, 1.f});
}

// Reuses the row stored by an earlier InitIcon, so only the record changes; the alert is worked
// out again.
void csOperatoricon::RefreshOperator(const ZGS_MYOPERATOR& record) {
    InitIcon(record, m_lpOperatordata, false, false);
}

// The counterpart of SetHealtable: each stores its own half, record or bed, and redraws with the
// half the other stored, so the two can be called in either order.
void csOperatoricon::SetMentalInfo(const ZGS_MYOPERATOR& record) {
    m_Myoperatordata = record;
    RefreshMentalgauge(m_lpMyhealtable, record);
}

void csOperatoricon::SetHealtable(const ZGS_MYHEALSLOT& bed) {
    m_lpMyhealtable = bed;
    // An index below 1 means nobody is in the bed. RefreshMentalgauge writes the text only for an
    // occupied bed, so an old percentage has to be cleared here.
    if (bed.m_iOperatorindex < 1) SetText(m_strHealingtime, "");
    SetActive(m_objHealingtag, bed.m_iOperatorindex >= 1);
    RefreshMentalgauge(bed, m_Myoperatordata);
}

// Seconds needed to heal one point of mental, after the player's ability. For example, a HEALTIME
// of 200 with a 25 percent reduction gives 200 - 50 = 150. Zero means the tables are not there.
float csOperatoricon::HealTime() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || !db->m_Services || !db->m_Services->HEALING) return 0.0f;
    int32_t healTime = db->m_Services->HEALING->HEALTIME;
    // The healing ability is character 12 of the ability text, its level counted from '1' (past
    // '9' the characters go on); a short text or a level the ability row does not list counts as
    // no reduction.
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user != nullptr && user->m_strAbilitylevels.size() > 12) {
        const char16_t c = user->m_strAbilitylevels[12];
        if (c >= u'1') {
            float percent = 0.0f;
            // '1' gives 0, the first entry of DATAS, and ':' which follows '9' gives 9.
            const size_t level = static_cast<size_t>(c - u'1');
            if (db->m_Userinfos && db->m_Userinfos->ABILITYINFO &&
                db->m_Userinfos->ABILITYINFO->size() > 12) {
                const auto& datas = (*db->m_Userinfos->ABILITYINFO)[12].DATAS;
                if (datas && level < datas->size()) percent = (*datas)[level];
            }
            // The cast drops the fraction of the reduction, so the healing time is never shortened
            // by more than the percentage says.
            healTime -= static_cast<int32_t>(percent * 0.01f * static_cast<float>(healTime));
        }
    }
    return static_cast<float>(healTime);
}

// Shows the mental the operator would have by now, without changing the record. With a heal time
// of 100 and a maximum of 100, a full heal spans 10000 seconds: a record at 50 after 2500 seconds
// in bed shows 0.25 + 0.5 = 0.75, or 75 percent.
void csOperatoricon::RefreshMentalgauge(const ZGS_MYHEALSLOT& bed, const ZGS_MYOPERATOR& record) {
    const float healTime = HealTime();
    float fill = MentalFill(record.m_iMental);
    if (bed.m_iOperatorindex > 0) {
        int64_t elapsed = 0;
        if (const csJsondatas* db = csJsondatas::INSTANCE.get()) {
            // A start time ahead of the clock counts as no time passed, so the gauge cannot fall
            // below the record's own value.
            if (const auto diff = db->GetTimeDiff(bed.m_lStarttime))
                elapsed = std::max<int64_t>(0, diff->TotalSeconds());
        }
        const float span = healTime * MaxFatigue();
        // A span of zero means a missing heal time or maximum; the stored fill is then shown as it
        // is. The cap holds an operator left in bed too long at full.
        if (span > 0.0f) fill = std::min(1.0f, static_cast<float>(elapsed) / span + fill);
        // Rounded down first, because the format alone would turn 99.6 into 100 before healing is
        // complete.
        SetText(m_strHealingtime, eng::Format("{0:F0} <size=25>%</size>", std::floor(fill * 100.0f)));
    }
    if (eng::Image* gauge = m_imgMentalgauge.get()) gauge->SetFillAmount(fill);
    RecolorGauge();
}

// Reads the fill back from the gauge, so it must come after SetFillAmount or the colour belongs to
// the old value.
void csOperatoricon::RecolorGauge() {
    if (eng::Image* gauge = m_imgMentalgauge.get())
        SetHtmlColor(m_imgMentalgauge, MentalColor(gauge->fillAmount()));
}

// Shows the stored mental beside the loss, not the result of subtracting it. The labels are found
// by position in the row, 0 and 2, so the order in which Build adds them matters. A loss below 1
// leaves its label blank.
void csOperatoricon::SetMinusMental(int32_t loss) {
    eng::GameObject* box = m_objMinusmental.get();
    if (box == nullptr) return;
    box->SetActive(true);
    eng::GameObject* row = box->GetChild(0);
    if (eng::Text* mental = LabelAt(row, 0)) mental->SetText(std::to_string(m_Myoperatordata.m_iMental));
    if (eng::Text* minus = LabelAt(row, 2))
        minus->SetText(loss >= 1 ? "-" + std::to_string(loss) : std::string());
}

void csOperatoricon::SetExpedition(int32_t number) {
    SetActive(m_objExploretag, number > 0);
    // The tag is already hidden by now, and its old number can stay because nobody sees it.
    if (number < 1) return;
    eng::GameObject* tag = m_objExploretag.get();
    eng::GameObject* label = tag == nullptr ? nullptr : tag->FindChild("Number");
    if (eng::Text* t = label == nullptr ? nullptr : label->GetComponent<eng::Text>()) {
        t->SetText(eng::Format("EXPEDTION {0:D2}", number));
    }
}

// The tag's active state is the only record of an expedition; no separate flag is kept.
bool csOperatoricon::IsExploresetting() const { return IsActive(m_objExploretag); }

bool csOperatoricon::IsTeamsetting() const {
    return std::any_of(m_objSkills.begin(), m_objSkills.end(), [](const auto& s) { return IsActive(s); });
}

// Marks 0 to 2 show that one skill node and hide the other two. Any other value, such as -1, hides
// all three, after which IsTeamsetting answers false.
void csOperatoricon::TeamCheck(int32_t mark) {
    for (int k = 0; k < 3; ++k) SetActive(m_objSkills[k], k == mark);
    for (const auto& t : m_objTeamsets) SetActive(t, false);
}

bool csOperatoricon::SetCheck() {
    m_bCheck = !m_bCheck;
    SetActive(m_objSelected, m_bCheck);
    return m_bCheck;
}

void csOperatoricon::OnClickedIcon() {
    eng::GameObject* parent = m_objParent.get();
    // Without a parent the click does nothing at all, and the new mark stays as well.
    if (parent == nullptr) return;
    if (eng::Image* isnew = m_imgIsnewicon.get()) isnew->gameObject()->SetActive(false);
    parent->SendMessage("OnClickedIcon", static_cast<eng::Object*>(gameObject()));
}

// Copies what the other icon displays, widget by widget, rather than filling this one again. A
// sprite, fill or awaken mark is copied only when both icons have the widget.
void csOperatoricon::CopyIcon(csIcon* other) {
    csOperatoricon* src = other == nullptr ? nullptr : other->GetComponent<csOperatoricon>();
    if (src == nullptr || src == this) return;
    auto copySprite = [](const eng::Ref<eng::Image>& to, const eng::Ref<eng::Image>& from) {
        if (to && from) to->SetSprite(from->sprite());
    };
    copySprite(m_imgOperator, src->m_imgOperator);
    copySprite(m_imgRank, src->m_imgRank);
    SetLevelTexts(src->FirstLevelText());
    if (m_imgMentalgauge && src->m_imgMentalgauge)
        m_imgMentalgauge->SetFillAmount(src->m_imgMentalgauge->fillAmount());
    copySprite(m_imgElement, src->m_imgElement);
    if (m_imgAwakenicon && src->m_imgAwakenicon) {
        m_imgAwakenicon->gameObject()->SetActive(src->m_imgAwakenicon->gameObject()->activeSelf());
        m_imgAwakenicon->SetSprite(src->m_imgAwakenicon->sprite());
    }
    // Unlike the widgets above, a missing alert mark on the source hides this one, so no stale
    // alert is left showing.
    if (m_imgAlimicon)
        m_imgAlimicon->gameObject()->SetActive(src->m_imgAlimicon &&
                                               src->m_imgAlimicon->gameObject()->activeSelf());
    m_Myoperatordata = src->m_Myoperatordata;
    // The colour is not copied but worked out from the fill just taken over.
    RecolorGauge();
}

// Exchanges the two icons in place, including their records, so later calls that read the stored
// record follow what is shown. A pair in which either icon lacks the widget is left alone.
void csOperatoricon::ChangeIcon(csIcon* other) {
    csOperatoricon* o = other == nullptr ? nullptr : other->GetComponent<csOperatoricon>();
    if (o == nullptr || o == this) return;
    auto swapSprite = [](const eng::Ref<eng::Image>& a, const eng::Ref<eng::Image>& b) {
        if (!a || !b) return;
        eng::Sprite* s = a->sprite();
        a->SetSprite(b->sprite());
        b->SetSprite(s);
    };
    swapSprite(m_imgOperator, o->m_imgOperator);
    swapSprite(m_imgRank, o->m_imgRank);
    // Saved before the next line overwrites it; the fill and the active state below are held back
    // for the same reason.
    const std::string mine = FirstLevelText();
    SetLevelTexts(o->FirstLevelText());
    o->SetLevelTexts(mine);
    if (m_imgMentalgauge && o->m_imgMentalgauge) {
        const float f = m_imgMentalgauge->fillAmount();
        m_imgMentalgauge->SetFillAmount(o->m_imgMentalgauge->fillAmount());
        o->m_imgMentalgauge->SetFillAmount(f);
    }
    if (m_imgAwakenicon && o->m_imgAwakenicon) {
        eng::GameObject* a = m_imgAwakenicon->gameObject();
        eng::GameObject* b = o->m_imgAwakenicon->gameObject();
        const bool active = a->activeSelf();
        a->SetActive(b->activeSelf());
        b->SetActive(active);
        swapSprite(m_imgAwakenicon, o->m_imgAwakenicon);
    }
    std::swap(m_Myoperatordata, o->m_Myoperatordata);
    RecolorGauge();
    o->RecolorGauge();
}

// Tells whether the operator can grow now. There are two separate reasons: the next level or rank
// is affordable, or enough pieces are held for the next awakening. The second can only turn the
// alert on, so an SS operator, which skips the first check, can still raise it.
bool csOperatoricon::GrowthAlert(const ZGS_MYOPERATOR& record, const jsOperatordata& data) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return false;
    bool alert = false;
    const std::string rank = Rank(record.m_strRank);
    const auto& rows = db->m_arrOperatorlevelupinfo;
    // The last row is tested here because its MAXLEVEL bounds the cap below.
    if (rank != "SS" && !rows.empty() && rows.back()) {
        // An unknown rank runs r to the end of the table, and the whole level and rank check is
        // skipped.
        size_t r = 0;
        while (r < rows.size() && !(rows[r] && rows[r]->RANKING == rank)) ++r;
        if (r < rows.size()) {
            // The experience entry one past the rank's cap marks the cap as reached: with a
            // MAXLEVEL of 30 and a last row of 80, entry 31 is looked up. For the last row the
            // minimum keeps it at 80, not 81.
            const int32_t cap = std::min(rows[r]->MAXLEVEL + 1, rows.back()->MAXLEVEL);
            const auto need = db->m_hashOperatorexpinfo.find(cap);
            if (need == db->m_hashOperatorexpinfo.end()) {
                alert = false;  // incomplete table: no alert rather than a guess
            } else if (record.m_lExp >= need->second) {
                // At the rank's level cap: only the next rank's needs decide.
                if (r + 1 < rows.size() && rows[r + 1] && rows[r + 1]->RANKING) {
                    const std::string& next = *rows[r + 1]->RANKING;
                    // The needs come from the operator's own list of ranks, not from the shared
                    // table. An operator without an entry for the next rank gets no alert from
                    // this branch.
                    const auto it = std::find_if(data.RANK.begin(), data.RANK.end(),
                                                 [&](const jsOperatorrank& e) { return e.RANKING == next; });
                    alert = it != data.RANK.end() && NeedsMet(it->NEEDITEM, true);
                }
            } else {
                const int32_t unit = db->m_Services ? db->m_Services->OPERATORGOLDUNIT : 0;
                // Below the cap both must hold: gold for the level and the items of the current
                // rank's tier.
                if (Gold() >= LevelupGoldCost(record.m_iLevel, unit)) {
                    const auto tier = db->m_hashOperatortierinfo.find(rank);
                    alert = tier != db->m_hashOperatortierinfo.end() && tier->second &&
                            NeedsMet(tier->second->NEEDITEM, false);
                }
            }
        }
    }
    // Keeps the + 1 on the next line from overflowing.
    if (record.m_iAwaken < std::numeric_limits<int32_t>::max()) {
        const auto step = db->m_hashOperatorAwakens.find(record.m_iAwaken + 1);
        if (step != db->m_hashOperatorAwakens.end() && step->second) {
            // The pieces of operator 12 are item 300012. The sum is made in 64 bits and checked
            // before it is narrowed, so a huge index cannot wrap round to some other item.
            const int64_t essence = static_cast<int64_t>(record.m_iOperatorindex) + 300000;
            if (essence <= std::numeric_limits<int32_t>::max() &&
                Owned(static_cast<int32_t>(essence)) >= step->second->NEEDPIECES)
                alert = true;
        }
    }
    return alert;
}

// Makes the widget tree and wires each part to its field. Several names and positions are relied
// on elsewhere: InitIcon finds "icon" under a skill, and SetExpedition finds "Number" under its
// tag.
eng::GameObject* csOperatoricon::Build(eng::GameObject* parent) {
    csTreeBuilder root = csTreeBuilder::Root(parent, "Operatoricon");
    root->SetActive(false);  // wake the icon only once its fields are wired
    auto* icon = root.Target<csOperatoricon>();
    icon->m_objInfo = root.Node("Info");
    // Without art the icon's caption says whom it shows (name, rank, stars): the portrait, the
    // rank badge, the element and the second level label add nothing to read.
    icon->m_imgOperator = root.Image("Portrait");
    root.At(icon->m_imgOperator.get()).As(eng::LookRole::Skip);
    icon->m_objFrame = root.Node("Frame");
    icon->m_objOutline = root.Node("Outline");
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
    csTreeBuilder healing = root.Node("Healingtag");
    icon->m_objHealingtag = healing;
    icon->m_strHealingtime = healing.Label("Healingtime");
    csTreeBuilder explore = root.Node("Exploretag");
    icon->m_objExploretag = explore;
    explore.Label("Number");
    icon->m_objClaimtag = root.Node("Claimtag").As(eng::LookRole::Badge);
    SetActive(icon->m_objClaimtag, false);  // shown by the table row's form of InitIcon only
    for (int k = 0; k < 3; ++k) {
        csTreeBuilder skill = root.Node("Skill" + std::to_string(k + 1));
        skill.As(eng::LookRole::Badge);
        skill.Image("icon");
        // Skill nodes start hidden because an active one means a team setting to IsTeamsetting;
        // TeamCheck shows one.
        skill->SetActive(false);
        icon->m_objSkills[k] = skill;
    }
    csTreeBuilder minus = root.Node("Minusmental");
    csTreeBuilder minusRow = minus.Node("Row");
    minusRow.Label("Mental");
    // Takes child index 1 between the two labels, which puts the loss at index 2 where
    // SetMinusMental looks for it.
    minusRow.Node("Slash");
    minusRow.Label("Loss");
    minus->SetActive(false);
    icon->m_objMinusmental = minus;
    icon->m_objElementup = root.Node("Elementup");
    icon->m_imgAlimicon = root.Image("Alim");
    root.At(icon->m_imgAlimicon.get()).As(eng::LookRole::Badge);
    csTreeBuilder awakenBox = root.Node("Awaken");
    icon->m_imgAwakenicon = awakenBox.Image("Awakenicon");
    icon->m_strAwaken = awakenBox.Label("Awakennumber");
    icon->m_imgIsnewicon = root.Image("Isnew");
    root.At(icon->m_imgIsnewicon.get()).As(eng::LookRole::Badge)->SetActive(false);
    for (int k = 0; k < 4; ++k) icon->m_objTeamsets[k] = root.Node("Teamset" + std::to_string(k + 1));
    csTreeBuilder stars = root.Node("Stars");
    // Five nodes are the most that can light up; a larger STAR shows the same as 5.
    for (int k = 0; k < 5; ++k)
        icon->m_objStars.emplace_back(stars.Node("Star" + std::to_string(k + 1)).obj());
    root.AsButton(&csOperatoricon::OnClickedIcon);
    // Comes last, so that the first OnEnable finds every field set.
    root->SetActive(true);
    return root;
}
