/*
 * Lets the player pick two operators for each of four elements and keeps the picks in the
 * preferences. Each element group lists its operators, and a click on an icon goes to the parent's
 * SetSelectoperator, which updates the preference, the cached index and the choice picture
 * together. Slots 0 to 3 hold the first choice of elements 1 to 4 and slots 4 to 7 the second, so
 * element e owns slots e - 1 and e + 3. The groups must have run CreateGroup before
 * InitGachyaOperatorselect marks their icons.
 */
#include "game/screens/market/csGachyaOperatorselect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/market/csGachyagate.h"
#include "game/ui/csIcon.h"
#include "game/ui/csResourcename.h"

namespace {

const jsOperatordata* OperatorRow(int32_t index) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr) return nullptr;
    auto it = data->m_hashOperators.find(index);
    return it != data->m_hashOperators.end() ? it->second.get() : nullptr;
}

void ShowIcon(const eng::Ref<eng::Image>& img, const jsOperatordata& row) {
    if (auto path = csResourceunder("Images/UI/Operator/icon/", row.ICON.value_or("")))
        csIcon::SetSprite(img, *path);
}

void SetShown(const eng::Ref<eng::Image>& img, bool shown) {
    if (eng::Image* i = img.get()) i->gameObject()->SetActive(shown);
}

eng::GameObject* SelectMark(const eng::Ref<eng::Image>& img) {
    eng::Image* i = img.get();
    return i != nullptr ? i->gameObject()->FindChild("Select") : nullptr;
}

}  // namespace

// ---- one element ----

void csOperatorselectitem::CreateGroup() {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    const int32_t featured = data != nullptr && data->m_Services && data->m_Services->PICKUPGATEINFO
                                 ? data->m_Services->PICKUPGATEINFO->OPERATORINDEX
                                 : 0;
    // Count and list are reset first, so a second call rebuilds the group instead of adding to it.
    m_iOperatorcount = 0;
    m_iElementoperators.fill(0);
    if (data != nullptr) {
        for (const auto& [index, row] : data->m_hashOperators) {
            if (!row || row->ELEMENT != m_iElement || row->UNIQINDEX == featured) continue;
            // Seven icons to an element: a further operator of it is not listed.
            if (m_iOperatorcount >= kMaxOperators) break;
            const auto k = static_cast<size_t>(m_iOperatorcount++);
            m_iElementoperators[k] = row->UNIQINDEX;
            SetShown(m_imgOperators[k], true);
            ShowIcon(m_imgOperators[k], *row);
        }
    }
    for (auto k = static_cast<size_t>(m_iOperatorcount); k < m_imgOperators.size(); ++k)
        SetShown(m_imgOperators[k], false);
}

void csOperatorselectitem::ShowCount() {
    const int32_t c1 = eng::PlayerPrefs::GetInt(csGachyaOperatorselect::Key(m_iElement - 1), 0);
    const int32_t c2 = eng::PlayerPrefs::GetInt(csGachyaOperatorselect::Key(m_iElement + 3), 0);
    csIcon::SetText(m_strCount, std::to_string((c1 > 0 ? 1 : 0) + (c2 > 0 ? 1 : 0)) + "<size=40>/2</size>");
}

// Counts only choices that have an icon in this group. A stored operator that is not listed gets
// no mark and is not counted here.
void csOperatorselectitem::InitSelectitem() {
    const int32_t c1 = eng::PlayerPrefs::GetInt(csGachyaOperatorselect::Key(m_iElement - 1), 0);
    const int32_t c2 = eng::PlayerPrefs::GetInt(csGachyaOperatorselect::Key(m_iElement + 3), 0);
    int32_t marks = 0;
    for (int32_t k = 0; k < m_iOperatorcount; ++k) {
        const int32_t o = m_iElementoperators[static_cast<size_t>(k)];
        const bool chosen = o == c1 || o == c2;
        if (eng::GameObject* mark = SelectMark(m_imgOperators[static_cast<size_t>(k)]))
            mark->SetActive(chosen);
        marks += chosen ? 1 : 0;
    }
    csIcon::SetText(m_strCount, std::to_string(marks) + "<size=40>/2</size>");
}

// A click on a chosen operator clears it, and a click on another one fills a free slot, if there
// is one. With choices 1 and 3 in element 1, clicking 1 sets slot 0 to 0, and clicking 7 next puts
// it into slot 0 while 3 stays in slot 4.
void csOperatorselectitem::OnClickedIcon(int32_t i) {
    if (i < 0 || i >= m_iOperatorcount || m_iElement < 1 || m_iElement > 4) return;
    csGachyaOperatorselect* parent = m_lpParent.get();
    if (parent == nullptr) return;
    const int32_t e = m_iElement;
    const int32_t o = m_iElementoperators[static_cast<size_t>(i)];
    const int32_t c1 = eng::PlayerPrefs::GetInt(csGachyaOperatorselect::Key(e - 1), 0);
    const int32_t c2 = eng::PlayerPrefs::GetInt(csGachyaOperatorselect::Key(e + 3), 0);
    eng::GameObject* mark = SelectMark(m_imgOperators[static_cast<size_t>(i)]);
    if (o == c1) {
        if (mark != nullptr) mark->SetActive(false);
        parent->SetSelectoperator(e - 1, 0);
    } else if (o == c2) {
        if (mark != nullptr) mark->SetActive(false);
        parent->SetSelectoperator(e + 3, 0);
    } else if (c1 > 0 && c2 > 0) {
        return;
    } else {
        if (mark != nullptr) mark->SetActive(true);
        // The first slot is filled before the second; for element 2 that is slot 1, then slot 5.
        parent->SetSelectoperator(c1 == 0 ? e - 1 : e + 3, o);
    }
    // The count is read back from the preferences, so it must follow SetSelectoperator.
    ShowCount();
}

// ---- the screen ----

void csGachyaOperatorselect::ShowChoice(int32_t slot, int32_t operatorindex) {
    const auto s = static_cast<size_t>(slot);
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    const jsOperatordata* row = operatorindex > 0 ? OperatorRow(operatorindex) : nullptr;
    // A choice is shown only while its operator has a row and stands in m_arrNonepickupoperators.
    // Otherwise the picture is hidden and the stored value stays as it is. The callers keep slot
    // within 0 to 7; it is not checked here.
    const bool listed =
        row != nullptr && data != nullptr &&
        std::find(data->m_arrNonepickupoperators.begin(), data->m_arrNonepickupoperators.end(),
                  operatorindex) != data->m_arrNonepickupoperators.end();
    SetShown(m_imgSelectedoperators[s], listed);
    if (listed) ShowIcon(m_imgSelectedoperators[s], *row);
}

void csGachyaOperatorselect::InitGachyaOperatorselect() {
    for (int32_t k = 0; k < 8; ++k) {
        m_iOperatorindexes[static_cast<size_t>(k)] = eng::PlayerPrefs::GetInt(Key(k), 0);
        ShowChoice(k, m_iOperatorindexes[static_cast<size_t>(k)]);
    }
    for (const auto& group : m_Operatorselectitems)
        if (csOperatorselectitem* g = group.get()) g->InitSelectitem();
}

// An operatorindex of 0 empties the slot. A slot outside 0 to 7 changes nothing.
void csGachyaOperatorselect::SetSelectoperator(int32_t slot, int32_t operatorindex) {
    if (slot < 0 || slot > 7) return;
    eng::PlayerPrefs::SetInt(Key(slot), operatorindex);
    m_iOperatorindexes[static_cast<size_t>(slot)] = operatorindex;
    ShowChoice(slot, operatorindex);
}

// Moves the first child of both parents to the end, turning 1, 2, 3, 4 into 2, 3, 4, 1. Both turn
// in the same click, so orders that matched before still match.
void csGachyaOperatorselect::OnClickedSortelemental() {
    for (const auto* ref : {&m_tfSelectedElementalParent, &m_tfOperatorselectParent}) {
        eng::GameObject* parent = ref->get();
        if (parent == nullptr || parent->childCount() == 0) continue;
        parent->GetChild(0)->SetAsLastSibling();
    }
}

// Nothing is saved here, because each click has already stored its choice.
void csGachyaOperatorselect::OnClickedComplete() {
    if (csGachyagate* gate = m_lpParent.get()) gate->RefreshOperatorSelect();
    gameObject()->SetActive(false);
}
