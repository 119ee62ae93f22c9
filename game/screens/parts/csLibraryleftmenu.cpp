/*
 * Fills one menu tab, switches its looks and passes its taps to the owner by name. A tap does not
 * change the looks: the owner answers it by calling ShowSelected.
 */
#include "game/screens/parts/csLibraryleftmenu.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/csIcon.h"

void csLibraryleftmenu::InitLeftmenu(eng::GameObject* owner, int32_t index, const std::string& caption,
                                     bool disabled, bool alert) {
    m_objParent = owner;
    m_iUniqindex = index;
    for (const auto& text : m_strMenuname) {
        if (text) text->SetText(caption);
    }
    csIcon::SetActive(m_objSelected, false);
    csIcon::SetActive(m_objDefault, true);
    csIcon::SetActive(m_objDisable, disabled);
    for (const auto& alim : m_objAlims) csIcon::SetActive(alim, alert);
}

void csLibraryleftmenu::ShowSelected(bool selected) {
    csIcon::SetActive(m_objSelected, selected);
    csIcon::SetActive(m_objDefault, !selected);
}

void csLibraryleftmenu::OnClickedLeftmenu() {
    // A destroyed owner reads as null through the Ref, so a late tap is dropped.
    if (eng::GameObject* owner = m_objParent.get()) owner->SendMessage("OnClickedLeftmenu", m_iUniqindex);
}
