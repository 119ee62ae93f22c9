/*
 * Binds an item number and count to an icon and, on a tap, passes them to the navigator's item
 * popup.
 */
#include "game/ui/csItemshortcut.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/state/csUserManager.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csNavigator.h"

void csItemshortcut::Start() {
    // Fits the count box to its label plus 20 units: a label 40 wide gives a box of 60. The height
    // stays.
    eng::GameObject* count = gameObject()->FindChild("Count");
    eng::GameObject* first = inventory::Child(count, 0);
    const eng::Text* label = first != nullptr ? first->GetComponent<eng::Text>() : nullptr;
    if (label == nullptr) return;
    if (auto* rt = count->rectTransform())
        rt->SetSizeDelta({label->preferredWidth() + 20.f, rt->sizeDelta().y});
}

void csItemshortcut::InitItemshortcut(int32_t itemindex, eng::GameObject* opener) {
    m_objOpener = opener;
    ITEMINDEX = itemindex;
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        if (const auto it = um->m_hashMyitems.find(itemindex); it != um->m_hashMyitems.end())
            COUNT = it->second.m_iCount;
}

void csItemshortcut::OnClickedItem() {
    // Zero is the initial value and means that no item is bound.
    if (ITEMINDEX == 0) return;
    // The mission briefing's skin entry has no information page.
    if (ITEMINDEX == kSkinEntry) return;
    // The opener hears of the tap before the popup is requested.
    if (eng::GameObject* opener = m_objOpener.get()) eng::SendMessage(opener, "OnItemshortcutClicked");
    if (csNavigator* nav = csNavigator::CURRENT)
        nav->ShowItempopup(ITEMINDEX, COUNT, true, m_objOpener.get());
}
