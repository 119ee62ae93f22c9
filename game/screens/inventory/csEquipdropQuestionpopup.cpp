/*
 * Shows the pieces picked for dismantling as copies of their inventory cells and asks for a yes or
 * no. The window passes its selection as uniq numbers; each is looked up in the user data and
 * drawn on a cell taken from a freshly made row. The copies are for display only: on OK the popup
 * calls back into the window, which is given no list, and then destroys itself.
 */
#include "game/screens/inventory/csEquipdropQuestionpopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/inventory/csInventory.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csSpaceshipicon.h"

using inventory::Child;

void csEquipdropQuestionpopup::InitEquipdropQuestion(csInventory* window,
                                                     const std::vector<int32_t>& selection, int32_t tab,
                                                     const csItem* cellTemplate) {
    // Kept before the early returns, so OK can still reach the window when there is nothing to
    // draw on.
    m_Inventory = window;
    eng::GameObject* list = m_tfItemlist.get();
    if (list == nullptr) return;
    // Walking from the last child down keeps the remaining indexes valid whether or not a
    // destroyed child leaves the list at once.
    for (int i = list->childCount() - 1; i >= 0; --i) eng::Destroy(list->GetChild(i));
    (void)cellTemplate;
    // A cell is copied by building a one-cell row of the tab's template and moving its cell here.
    const char* rowPath =
        tab == 4 ? csInventoryitems::kOperatorequipTemplate : csInventoryitems::kSpaceshipequipTemplate;
    const eng::ObjectTemplate* rowTemplate = eng::Resources::Load<eng::ObjectTemplate>(rowPath);
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (rowTemplate == nullptr || um == nullptr) return;
    for (int32_t uniq : selection) {
        // Made without a parent, because the row is only a carrier for its first cell and never
        // appears in the list.
        eng::GameObject* row = eng::Instantiate(rowTemplate, nullptr);
        auto* cells = row != nullptr ? row->GetComponent<csInventoryitems>() : nullptr;
        eng::GameObject* cell = cells != nullptr ? cells->Cell(0) : nullptr;
        if (cell == nullptr) {
            if (row != nullptr) eng::Destroy(row);
            continue;
        }
        // The cell has to leave the row before the row is destroyed, or it would go down with it.
        // Position and scale are then reset for the new parent.
        cell->transform()->SetParent(list->transform(), false);
        cell->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        cell->transform()->SetLocalScale({1.f, 1.f, 1.f});
        cell->SetActive(true);
        eng::Destroy(row);
        eng::GameObject* first = Child(cell, 0);
        // A fresh row's cell has its picture hidden until filled; the copy shows the piece.
        if (first != nullptr) first->SetActive(true);
        // Both lock badges are turned off, the normal one and the one used in dismantle mode.
        inventory::ShowChild(first, "lock2", false);
        inventory::ShowChild(first, "lock", false);
        if (tab == 4) {
            const auto it = um->m_hashMyoperatorequips.find(uniq);
            if (it == um->m_hashMyoperatorequips.end()) continue;
            // Child 1 of the picture is the mark that shows a piece as picked in the window; the
            // copy does without it.
            if (eng::GameObject* mark = Child(first, 1)) mark->SetActive(false);
            if (first != nullptr) {
                // The copy's picture no longer takes pointer hits.
                if (auto* img = first->GetComponent<eng::Image>()) img->SetRaycastTarget(false);
                const jsOperatorArtifact* kind = nullptr;
                if (db != nullptr)
                    if (const auto k = db->m_hashOperatorequips.find(it->second.m_iEquipindex);
                        k != db->m_hashOperatorequips.end())
                        kind = k->second.get();
                csInventoryitems::DrawOperatorequip(first, it->second, kind);
            }
            // Hidden after the drawing, so whatever the drawing did to this badge does not show.
            inventory::ShowChild(first, "Equiped", false);
        } else {
            const auto it = um->m_hashMyspaceshipquips.find(uniq);
            if (it == um->m_hashMyspaceshipquips.end()) continue;
            const ZGS_MYSPACESHIPEQUIP& equip = it->second;
            eng::GameObject* worn = first != nullptr ? first->FindChild("Equiped") : nullptr;
            const auto ship = um->m_hashMyspaceships.find(equip.m_iSpaceshipuniqindex);
            if (worn != nullptr) {
                // Ship number 0 means the piece is not worn. The ship's icon is filled only if
                // that ship is also found among the player's ships; the badge itself does not
                // depend on it.
                worn->SetActive(equip.m_iSpaceshipuniqindex >= 1);
                eng::GameObject* iconObj = worn->FindChild("Spaceshipicon");
                auto* shipicon = iconObj != nullptr ? iconObj->GetComponent<csSpaceshipicon>() : nullptr;
                if (equip.m_iSpaceshipuniqindex >= 1 && shipicon != nullptr &&
                    ship != um->m_hashMyspaceships.end()) {
                    std::shared_ptr<const jsSpaceship> row;
                    if (db != nullptr)
                        if (const auto r = db->m_hashSpaceships.find(ship->second.m_iSpaceshipindex);
                            r != db->m_hashSpaceships.end())
                            row = r->second;
                    shipicon->InitIcon(gameObject(), ship->second, row, false, 0, std::u16string(), false);
                }
            }
            std::string icon;
            if (db != nullptr)
                if (const auto k = db->m_hashSpaceshipArtifacts.find(equip.m_iArtifactindex);
                    k != db->m_hashSpaceshipArtifacts.end() && k->second && k->second->ICON)
                    icon = *k->second->ICON;
            // The grade letter picks the sprite variant: rank A gives 3, and a rank outside the
            // table gives 0.
            const auto grade = m_hashGradenumbers.find(equip.m_strRank);
            if (first != nullptr)
                if (auto* img = first->GetComponent<eng::Image>())
                    img->SetSprite(
                        inventory::EquipSprite(icon, grade != m_hashGradenumbers.end() ? grade->second : 0));
            // Child 2 holds the level text, which is worked out from the piece and not stored in
            // it.
            if (eng::GameObject* level = Child(first, 2))
                if (auto* t = level->GetComponent<eng::Text>())
                    t->SetText(std::to_string(inventory::SpaceshipequipLevel(equip)));
        }
    }
}

void csEquipdropQuestionpopup::OnClickedOK() {
    // The window acts first, while this popup still exists. With no window left, OK just closes
    // the popup.
    if (csInventory* window = m_Inventory.get()) window->ExcuteDropEquips();
    eng::Destroy(gameObject());
}

// Touches nothing in the window, so its picks stay as they were.
void csEquipdropQuestionpopup::OnClickedCancel() { eng::Destroy(gameObject()); }
