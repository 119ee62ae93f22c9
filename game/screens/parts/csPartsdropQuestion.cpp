/*
 * Fills the confirmation with copies of the chosen icons; OK has the parent screen start the
 * dismantle and then hides the question, Cancel only hides it.
 */
#include "game/screens/parts/csPartsdropQuestion.h"

#include "engine/core/GameObject.h"
#include "game/screens/parts/csPartsdroplist.h"
#include "game/ui/csPartsicon.h"

void csPartsdropQuestion::InitPartsdropQuestion(const std::vector<csPartsicon*>& icons) {
    eng::Transform* list = m_tfItemlist.get();
    if (list == nullptr) return;
    // Earlier entries go first, or a second opening would add to them.
    csPartsGrid::DropRows(list);
    for (const csPartsicon* icon : icons) {
        if (icon != nullptr) csPartsGrid::CopyPartsicon(*icon, list->gameObject());
    }
}

void csPartsdropQuestion::OnClickedOK() {
    if (csPartsdroplist* parent = m_Parent.get()) parent->ExcuteDropparts();
    gameObject()->SetActive(false);
}

void csPartsdropQuestion::OnClickedCancel() { gameObject()->SetActive(false); }
