/*
 * Fills the cells of one grid row and reports presses on them by message name. The Set...Child
 * methods store the receiver of taps in m_objTarget, record the shown number in the cell's csItem
 * and then draw the picture, badge or wearer. Taps go through SendTap to m_objTarget, while held
 * presses are timed in FixedUpdate and go to m_objParent, which only InitInventoryitems(parent)
 * sets. The count setting has to be made before a cell is filled, because the badge is drawn
 * during the fill.
 */
#include "game/ui/csInventoryitems.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csUserManager.h"
#include "game/ui/csFleetNavigator.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csItem.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csSpaceshipicon.h"

using inventory::Child;

// The sign is tested before the cast, as a negative number would turn into a huge index. The
// stored reference can itself give none, so callers check the result.
eng::GameObject* csInventoryitems::Cell(int32_t cell) const {
    if (cell < 0 || static_cast<size_t>(cell) >= m_objItems.size()) return nullptr;
    return m_objItems[static_cast<size_t>(cell)].get();
}

// Sets both receivers; a later fill replaces the tap receiver and leaves the held-press one.
void csInventoryitems::InitInventoryitems(eng::GameObject* parent) {
    m_objTarget = parent;
    m_objParent = parent;
}

// Hides the cells from first on, with a negative first taken as 0: in a row of five, 3 hides cells
// 3 and 4, and 5 hides none. Cells before first are left as they are, not shown.
void csInventoryitems::InitInventoryitems(int32_t first, bool showcount) {
    m_bShowcount = showcount;
    for (size_t i = first < 0 ? 0 : static_cast<size_t>(first); i < m_objItems.size(); ++i)
        if (eng::GameObject* c = m_objItems[i].get()) c->SetActive(false);
}

void csInventoryitems::ClearInventoryitems() {
    for (const auto& ref : m_objItems) {
        eng::GameObject* c = ref.get();
        if (c == nullptr) continue;
        if (auto* item = c->GetComponent<csItem>()) item->ITEMINDEX = 0;
        inventory::ShowChild(c, "Item", false);
    }
}

eng::GameObject* csInventoryitems::SetItemChild(eng::GameObject* target, int32_t cell, int32_t itemindex,
                                                int32_t count) {
    eng::GameObject* c = Cell(cell);
    if (c == nullptr) return nullptr;
    m_objTarget = target;
    // Has its own bounds check because this list starts with five entries and does not grow with
    // m_objItems.
    if (static_cast<size_t>(cell) < m_iItemindexes.size())
        m_iItemindexes[static_cast<size_t>(cell)] = itemindex;
    if (auto* item = c->GetComponent<csItem>()) item->ITEMINDEX = itemindex;
    eng::GameObject* icon = c->FindChild("Item");
    if (icon == nullptr) return nullptr;
    icon->SetActive(true);
    // A refilled cell must not keep the selection mark of the item it showed before.
    inventory::ShowChild(c, "Select", false);
    // An item the table does not know shows no picture; the cell stays usable.
    if (auto* img = icon->GetComponent<eng::Image>()) img->SetSprite(inventory::ItemSprite(itemindex));
    if (eng::GameObject* badge = icon->FindChild("Count")) {
        badge->SetActive(m_bShowcount);
        if (m_bShowcount) {
            eng::GameObject* labelObj = Child(badge, 0);
            eng::Text* label = labelObj != nullptr ? labelObj->GetComponent<eng::Text>() : nullptr;
            if (label != nullptr) {
                // The text is set first, since the badge width below is taken from the new label's
                // preferred width plus 10; the height stays.
                label->SetText(std::to_string(count));
                if (auto* rt = badge->rectTransform())
                    rt->SetSizeDelta({label->preferredWidth() + 10.f, rt->sizeDelta().y});
            }
        }
    }
    return icon;
}

void csInventoryitems::DrawOperatorequip(eng::GameObject* icon, const ZGS_MYOPERATOREQUIP& equip,
                                         const jsOperatorArtifact* kind) {
    if (icon == nullptr) return;
    // The plain picture of a cell without the operator screens' icon.
    if (auto* img = icon->GetComponent<eng::Image>())
        img->SetSprite(kind != nullptr && kind->ICON
                           ? inventory::EquipSprite(*kind->ICON, inventory::GradeNumber(equip.m_strRank))
                           : nullptr);
    // The navigator draws on top of the plain picture, and only while one is current and the kind
    // is known.
    if (csFleetNavigator* nav = csFleetNavigator::CURRENT; nav != nullptr && kind != nullptr)
        nav->InitOperatorequipicon(icon, equip, *kind);
}

eng::GameObject* csInventoryitems::SetOperatorequipChild(eng::GameObject* target, int32_t cell,
                                                         const ZGS_MYOPERATOREQUIP& equip,
                                                         const jsOperatorArtifact* kind) {
    eng::GameObject* c = Cell(cell);
    if (c == nullptr) return nullptr;
    m_objTarget = target;
    if (static_cast<size_t>(cell) < m_iItemindexes.size())
        m_iItemindexes[static_cast<size_t>(cell)] = equip.m_iUniqindex;
    if (auto* item = c->GetComponent<csItem>()) {
        item->COUNT = 1;
        // Equipment cells carry the unique number of the owned piece here, not an item-table
        // number, so receivers must look it up among the owned equipment.
        item->ITEMINDEX = equip.m_iUniqindex;
    }
    eng::GameObject* icon = c->FindChild("Item");
    if (icon == nullptr) return c;
    icon->SetActive(true);
    DrawOperatorequip(icon, equip, kind);
    if (eng::GameObject* worn = icon->FindChild("Equiped")) {
        const csUserManager* um = csUserManager::INSTANCE.get();
        const ZGS_MYOPERATOR* wearer = nullptr;
        // Numbers below 1 mean nobody wears it. A wearer missing from the user's operators is
        // treated the same way, and the group is hidden.
        if (um != nullptr && equip.m_iOperatoruniqindex >= 1) {
            const auto it = um->m_hashMyoperators.find(equip.m_iOperatoruniqindex);
            if (it != um->m_hashMyoperators.end()) wearer = &it->second;
        }
        worn->SetActive(wearer != nullptr);
        if (wearer != nullptr) {
            eng::GameObject* iconObj = worn->FindChild("Operatoricon");
            if (auto* opicon = iconObj != nullptr ? iconObj->GetComponent<csOperatoricon>() : nullptr) {
                const csJsondatas* db = csJsondatas::INSTANCE.get();
                // Stays empty when the table lacks the operator; the icon is still initialised,
                // with no row.
                std::shared_ptr<const jsOperatordata> row;
                if (db != nullptr) {
                    const auto it = db->m_hashOperators.find(wearer->m_iOperatorindex);
                    if (it != db->m_hashOperators.end()) row = it->second;
                }
                opicon->InitIcon(nullptr, *wearer, row, false, false);
            }
        }
    }
    return c;
}

eng::GameObject* csInventoryitems::SetSpaceshipequipChild(eng::GameObject* target, int32_t cell,
                                                          const ZGS_MYSPACESHIPEQUIP& equip,
                                                          int32_t gradenumber) {
    eng::GameObject* c = Cell(cell);
    if (c == nullptr) return nullptr;
    m_objTarget = target;
    if (static_cast<size_t>(cell) < m_iItemindexes.size())
        m_iItemindexes[static_cast<size_t>(cell)] = equip.m_iUniqindex;
    if (auto* item = c->GetComponent<csItem>()) {
        item->COUNT = 1;
        item->ITEMINDEX = equip.m_iUniqindex;
    }
    // Taken by position, because this row's template names the picture differently from the "Item"
    // of the other two.
    eng::GameObject* first = Child(c, 0);
    if (first == nullptr) return c;
    first->SetActive(true);
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (eng::GameObject* worn = first->FindChild("Equiped")) {
        const ZGS_MYSPACESHIP* ship = nullptr;
        if (um != nullptr && equip.m_iSpaceshipuniqindex > 0) {
            const auto it = um->m_hashMyspaceships.find(equip.m_iSpaceshipuniqindex);
            if (it != um->m_hashMyspaceships.end()) ship = &it->second;
        }
        worn->SetActive(ship != nullptr);
        // Looked up only when the ship was found, which is what makes the use of *ship below
        // valid.
        eng::GameObject* iconObj = ship != nullptr ? worn->FindChild("Spaceshipicon") : nullptr;
        if (auto* shipicon = iconObj != nullptr ? iconObj->GetComponent<csSpaceshipicon>() : nullptr) {
            std::shared_ptr<const jsSpaceship> row;
            if (db != nullptr) {
                const auto it = db->m_hashSpaceships.find(ship->m_iSpaceshipindex);
                if (it != db->m_hashSpaceships.end()) row = it->second;
            }
            shipicon->InitIcon(gameObject(), *ship, row, false, 0, std::u16string(), false);
        }
    }
    // Left empty when the artifact or its icon is unknown; EquipSprite then returns none and the
    // picture is cleared.
    std::string icon;
    if (db != nullptr) {
        const auto it = db->m_hashSpaceshipArtifacts.find(equip.m_iArtifactindex);
        if (it != db->m_hashSpaceshipArtifacts.end() && it->second && it->second->ICON)
            icon = *it->second->ICON;
    }
    if (auto* img = first->GetComponent<eng::Image>())
        img->SetSprite(inventory::EquipSprite(icon, gradenumber));
    // Child 2 is the level label: the template adds Frame, Select and Level in that order, so a
    // node put ahead of it would shift this index.
    if (eng::GameObject* levelObj = Child(first, 2))
        if (auto* label = levelObj->GetComponent<eng::Text>())
            label->SetText(std::to_string(inventory::SpaceshipequipLevel(equip)));
    return c;
}

// Drops the tap when the receiver or the cell is gone. With itemArg the message carries the cell's
// csItem instead of the cell object.
void csInventoryitems::SendTap(const char* message, int32_t cell, bool itemArg) {
    eng::GameObject* target = m_objTarget.get();
    eng::GameObject* c = Cell(cell);
    if (target == nullptr || c == nullptr) return;
    eng::Object* arg = c;
    if (itemArg) arg = c->GetComponent<csItem>();
    eng::SendMessage(target, message, arg);
}

void csInventoryitems::OnClickedItemicon(int32_t cell) { SendTap("OnClickedItem", cell, false); }
void csInventoryitems::OnClickedOperatorequipicon(int32_t cell) {
    SendTap("OnClickedOperatorequipItem", cell, false);
}
void csInventoryitems::OnClickedSpaceshipequipicon(int32_t cell) {
    SendTap("OnClickedSpaceshipequipItem", cell, false);
}
// The one tap that hands over the csItem, matching what a held minus press sends.
void csInventoryitems::OnClickedMinusitem(int32_t cell) { SendTap("OnClickedMinusitem", cell, true); }

// Starts timing a press. A row tracks one press at a time, so a new one replaces the cell and
// restarts the clock.
void csInventoryitems::OnPointerClick(int32_t cell) {
    m_iPressedcell = cell;
    m_bMinuspress = false;
    m_fPresstime = 0.f;
    m_bPressing = true;
}
void csInventoryitems::OnPointerMinusClick(int32_t cell) {
    OnPointerClick(cell);
    // Set after the call above, which clears the flag.
    m_bMinuspress = true;
}
// The cell number is ignored: a release on any cell ends the row's press.
void csInventoryitems::OnPointerUp(int32_t) { m_bPressing = false; }
void csInventoryitems::OnPointerMinusUp(int32_t) { m_bPressing = false; }

void csInventoryitems::FixedUpdate() {
    if (!m_bPressing) return;
    m_fPresstime += eng::Time::fixedDeltaTime;
    // With steps of 0.05 s the first message goes out at 1.15 s, the first step beyond the limit.
    if (m_fPresstime <= kPressRepeat) return;
    eng::GameObject* parent = m_objParent.get();
    eng::GameObject* c = Cell(m_iPressedcell);
    if (parent != nullptr && c != nullptr) {
        csItem* item = c->GetComponent<csItem>();
        if (m_bMinuspress) {
            // A held minus ends itself once the second child of the cell's first child is missing
            // or hidden. The check comes before each send, so no further message follows.
            eng::GameObject* mark = Child(Child(c, 0), 1);
            if (mark == nullptr || !mark->activeSelf()) {
                m_bPressing = false;
                m_fPresstime = 1.f;
                return;
            }
            eng::SendMessage(parent, "OnClickedMinusitem", static_cast<eng::Object*>(item));
        } else {
            // Same message name as a tap but with a csItem as argument, so a receiver of both has
            // to tell the two apart.
            eng::SendMessage(parent, "OnClickedItem", static_cast<eng::Object*>(item));
        }
    }
    // Restarting at 1.0 instead of 0 makes the next message due after just over 0.1 s. This also
    // runs when nothing could be sent, so the press stays alive until released.
    m_fPresstime = 1.f;
}
