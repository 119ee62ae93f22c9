/*
 * Plays back the rewards of a finished sweep and ends with their totals in the item-received
 * popup. InitSweepClear empties the list and starts a coroutine under a fixed name; that coroutine
 * builds one row per run, sums its items, and places cells one at a time with a pause after each.
 * The skip button shares just a flag with it, read before each pause, so a click takes effect at
 * the next step.
 */
#include "game/screens/mission/csSweepClear.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/screens/mission/csMissionrows.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csPartsicon.h"

namespace {

// Items summed by index, in order of first appearance.
void AddItem(std::vector<ZGS_MYITEM>& into, const ZGS_MYITEM& item) {
    // Gains of 3 and 2 of one item, from two records, end as one entry of 5 at the first one's
    // place.
    const auto it = std::find_if(into.begin(), into.end(),
                                 [&](const ZGS_MYITEM& i) { return i.m_iItemindex == item.m_iItemindex; });
    if (it == into.end())
        into.push_back(item);
    else
        it->m_iCount += item.m_iCount;
}

// Gives null when the template or parent is missing, which callers pass on or test, so a cell that
// cannot be made is left out.
eng::GameObject* Place(const eng::Ref<eng::ObjectTemplate>& tmpl, eng::GameObject* parent,
                       eng::Vector3 scale) {
    if (!tmpl || parent == nullptr) return nullptr;
    eng::GameObject* obj = eng::Instantiate(tmpl.get(), parent);
    if (obj == nullptr) return nullptr;
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale(scale);
    return obj;
}

eng::GameObject* Up(eng::GameObject* obj) {
    eng::Transform* p = obj ? obj->transform()->parent() : nullptr;
    return p ? p->gameObject() : nullptr;
}

eng::ScrollRect* ScrollOf(eng::GameObject* obj) {
    return obj ? obj->GetComponent<eng::ScrollRect>() : nullptr;
}

void Scroll(eng::ScrollRect* s, bool vertical, float at) {
    if (s == nullptr) return;
    if (vertical)
        s->SetVerticalNormalizedPosition(at);
    else
        s->SetHorizontalNormalizedPosition(at);
}

std::string PopupText(const char* key) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db ? db->m_Popupcodes.GetText(key) : std::string();
}

// Common form for both kinds of equipment. The icon points into the loaded table, so the tables
// must stay in place until the last cell is drawn.
struct csEquipcell {
    const jsText* icon = nullptr;  // none without a row
    std::u16string rank;
};

// The pointer is to the text inside the row; it is null without tables, without a row for the
// index, or when the entry is empty.
const jsText* IconOf(const csJsondatas* db, const ZGS_MYOPERATOREQUIP& e) {
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashOperatorequips.find(e.m_iEquipindex);
    return it != db->m_hashOperatorequips.end() && it->second ? &it->second->ICON : nullptr;
}

const jsText* IconOf(const csJsondatas* db, const ZGS_MYSPACESHIPEQUIP& e) {
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashSpaceshipArtifacts.find(e.m_iArtifactindex);
    return it != db->m_hashSpaceshipArtifacts.end() && it->second ? &it->second->ICON : nullptr;
}

void EquipPicture(eng::GameObject* cell, const csEquipcell& equip) {
    eng::GameObject* item = inventory::Child(cell, "Item");
    eng::Image* img = item ? item->GetComponent<eng::Image>() : nullptr;
    // A missing row or grade leaves the cell's picture as the template has it.
    const int32_t number = inventory::GradeNumber(equip.rank);
    if (img == nullptr || equip.icon == nullptr || !*equip.icon || number == 0) return;
    // The grade becomes three digits after the icon name: grade 2 of an icon named abc loads
    // Images/UI/Gameitem/abc002.
    img->SetSprite(csIcon::LoadSprite(eng::Format("Images/UI/Gameitem/{0}{1:D3}", **equip.icon, number)));
}

eng::Text* TextOf(eng::GameObject* obj) { return obj ? obj->GetComponent<eng::Text>() : nullptr; }

}  // namespace

void csSweepClear::InitSweepClear(std::vector<csSweeprun> runs) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (m_objPreminum) m_objPreminum->SetActive(um && um->m_bPremiummonthly);
    if (m_objStrikerPreminum) m_objStrikerPreminum->SetActive(um && um->m_bStrikerPremiummonthly);
    // Walked from the last child down, so removing one cannot shift those still to be visited.
    if (eng::GameObject* rows = m_tfItemsparent.get())
        for (int i = rows->childCount() - 1; i >= 0; --i) eng::Destroy(rows->GetChild(i));
    // A playback still running would keep adding rows to the list just emptied.
    StopCoroutine("CoShowSweepResults");
    StartCoroutine(CoShowSweepResults(std::move(runs)), "CoShowSweepResults");
}

// The running pause still ends on its own; after that the coroutine no longer yields and builds
// all that is left in one go.
void csSweepClear::OnClickedSkip() {
    m_bSkip = true;
    if (m_btnSkip) m_btnSkip->SetActive(false);
}

// The runs are taken by value because the coroutine goes on after its caller has returned; a
// reference could dangle after the first pause.
eng::Task csSweepClear::CoShowSweepResults(std::vector<csSweeprun> runs) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    std::vector<ZGS_MYITEM> totalItems;
    std::vector<ZGS_MYPART> totalParts;
    eng::GameObject* rows = m_tfItemsparent.get();
    // The rows' parent lies two levels below its scroll view.
    eng::ScrollRect* vertical = ScrollOf(Up(Up(rows)));
    int32_t missioncount = 0;
    for (const csSweeprun& run : runs) {
        ++missioncount;
        eng::GameObject* row = Place(m_pfMissionitems, rows, {1.f, 1.f, 1.f});
        // Child order in the row template matters: child 0 is the label, child 1 holds the scroll
        // view, and the cells' parent is two levels inside that.
        if (eng::Text* label = TextOf(inventory::Child(row, 0)))
            label->SetText(std::to_string(missioncount) + " " + PopupText("csSweepClear1-1"));
        eng::GameObject* scrollObj = inventory::Child(inventory::Child(row, 1), 0);
        eng::ScrollRect* horizontal = ScrollOf(scrollObj);
        eng::GameObject* pan = inventory::Child(inventory::Child(scrollObj, 0), 0);
        std::vector<ZGS_MYITEM> items;
        std::vector<ZGS_MYPART> parts;
        std::vector<ZGS_MYOPERATOREQUIP> opequips;
        std::vector<ZGS_MYSPACESHIPEQUIP> shipequips;
        // A run may hold several records. Their items are summed per row and again overall: two
        // runs with 3 of an item show 3 and 3, then 6 in the popup. Parts and equipment are not
        // merged.
        for (const ZGS_COMPLETE_MISSION_U& rec : run) {
            for (const ZGS_MYITEM& item : rec.m_arrItems) {
                AddItem(items, item);
                AddItem(totalItems, item);
            }
            parts.insert(parts.end(), rec.m_arrParts.begin(), rec.m_arrParts.end());
            totalParts.insert(totalParts.end(), rec.m_arrParts.begin(), rec.m_arrParts.end());
            opequips.insert(opequips.end(), rec.m_arrOperatorequips.begin(), rec.m_arrOperatorequips.end());
            shipequips.insert(shipequips.end(), rec.m_arrSpaceshipequips.begin(),
                              rec.m_arrSpaceshipequips.end());
        }
        // Position 0 keeps the newest row in view as the list grows.
        Scroll(vertical, true, 0.f);
        if (!m_bSkip) co_await eng::WaitSeconds(kPause);
        for (const ZGS_MYITEM& item : items) {
            eng::GameObject* cell = Place(m_pfGameitem, pan, {2.f, 2.f, 2.f});
            if (cell != nullptr) {
                eng::GameObject* icon = inventory::Child(cell, "Item");
                if (eng::Image* img = icon ? icon->GetComponent<eng::Image>() : nullptr) {
                    img->SetSprite(inventory::ItemSprite(item.m_iItemindex));
                    // Cells do not take pointer hits, so they cannot catch a drag meant for the
                    // list.
                    img->SetRaycastTarget(false);
                }
                if (eng::Image* img = cell->GetComponent<eng::Image>()) img->SetRaycastTarget(false);
                eng::GameObject* count = inventory::Child(cell, "Count");
                if (count) count->SetActive(true);
                if (eng::Text* label = TextOf(inventory::Child(count, 0)))
                    label->SetText(std::to_string(item.m_iCount));
                Scroll(vertical, true, 0.f);
                Scroll(horizontal, false, 1.f);
                // Child of a cell already scaled by 2, so the glow comes out at 2.7 relative to
                // the cells' parent.
                Place(m_pfItemGlow, cell, {1.35f, 1.35f, 1.f});
            }
            if (!m_bSkip) co_await eng::WaitSeconds(kPause);
        }
        Scroll(vertical, true, 0.f);
        for (const ZGS_MYPART& part : parts) {
            eng::GameObject* icon = Place(m_pfPartsicon, pan, {2.f, 2.f, 2.f});
            if (icon != nullptr) {
                if (csPartsicon* p = icon->GetComponent<csPartsicon>()) p->InitIcon(gameObject(), part);
                if (eng::Image* img = icon->GetComponent<eng::Image>()) img->SetRaycastTarget(false);
                Scroll(horizontal, false, 1.f);
                Place(m_pfPartsGlow, icon, {1.f, 1.f, 1.f});
            }
            if (!m_bSkip) co_await eng::WaitSeconds(kPause);
        }
        // Operator equipment, then spaceship equipment: the picture by the row's icon and grade.
        std::vector<std::vector<csEquipcell>> groups(2);
        // Both kinds are brought to one form, so a single loop below can draw them.
        for (const ZGS_MYOPERATOREQUIP& e : opequips) groups[0].push_back({IconOf(db, e), e.m_strRank});
        for (const ZGS_MYSPACESHIPEQUIP& e : shipequips) groups[1].push_back({IconOf(db, e), e.m_strRank});
        for (const std::vector<csEquipcell>& group : groups) {
            Scroll(vertical, true, 0.f);
            for (const csEquipcell& equip : group) {
                eng::GameObject* cell = Place(m_pfGameitem, pan, {2.f, 2.f, 2.f});
                if (cell != nullptr) {
                    EquipPicture(cell, equip);
                    // Each piece has a cell of its own, so there is no count to show.
                    if (eng::GameObject* count = inventory::Child(cell, "Count")) count->SetActive(false);
                    Scroll(horizontal, false, 1.f);
                    Place(m_pfItemGlow, cell, {1.35f, 1.35f, 1.f});
                }
                if (!m_bSkip) co_await eng::WaitSeconds(kPause);
            }
        }
        Scroll(vertical, true, 0.f);
    }
    // Also reached without a skip, when the button is still showing and has nothing left to do.
    if (m_btnSkip) m_btnSkip->SetActive(false);
    // Items and parts are totalled here; equipment was shown in the rows alone.
    eng::GameObject* popup =
        csItemrecvPopup::ShowItemrecvPopup(&totalItems, &totalParts, nullptr, nullptr, transform());
    if (popup == nullptr) co_return;
    popup->transform()->SetLocalScale({1.f, 1.f, 1.f});
    popup->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    if (eng::RectTransform* rt = popup->rectTransform()) rt->SetAnchoredPosition({0.f, 0.f});
    if (auto* recv = popup->GetComponent<csItemrecvPopup>()) {
        if (recv->m_strContent) recv->m_strContent->SetText(PopupText("csExtrastore1-3"));
        Scroll(ScrollOf(Up(Up(recv->m_objItemlist.get()))), false, 1.f);
    }
}
