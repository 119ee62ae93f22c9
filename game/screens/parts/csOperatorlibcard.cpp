/*
 * Draws one operator card and decides whether it carries the New badge. InitOperatorcard stores
 * the picker, a copy of the owned record and the operator's table row, then RefreshCard derives
 * the pips and the badge from them, the user's progress and the stored preferences. OnEnable
 * renews the record copy and refreshes again, so a card that returns to view catches up with what
 * changed meanwhile. Without a table row the card stays undrawn.
 */
#include "game/screens/parts/csOperatorlibcard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/parts/csLibraryKit.h"
#include "game/screens/parts/csLibraryOperatorSelectView.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLibrarySkins.h"

namespace {

using librarykit::Show;

void Sprite(const eng::Ref<eng::Image>& img, const std::string& path) {
    if (eng::Image* i = img.get()) i->SetSprite(eng::Resources::Load<eng::Sprite>(path));
}

int32_t Userindex() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    return user ? user->m_iUserindex : 0;
}

}  // namespace

std::string csOperatorlibcard::CutKey(int32_t uniq, int32_t skin) {
    std::string s = std::to_string(uniq);
    s += csPrefkeys::ISOPERATORCARD_CUT.text;
    s += std::to_string(skin);
    return s;
}

// The row is moved into the member, so everything below reads the member and no longer the
// parameter.
void csOperatorlibcard::InitOperatorcard(csLibraryOperatorSelectView* picker, const ZGS_MYOPERATOR& record,
                                         std::shared_ptr<const jsOperatordata> row) {
    m_Selectview = picker;
    m_Operatordata = std::move(row);
    m_Myoperator = record;
    if (!m_Operatordata) return;
    // An operator that is not owned comes with an all-zero record, so index 0 is the sign for the
    // lock.
    if (record.m_iUniqindex == 0) Show(m_imgLock, true);
    const std::string portrait =
        eng::Format("Images/UI/SkinLibrary/icon-lib-op{0:D3}", m_Operatordata->UNIQINDEX);
    Sprite(m_imgOperator, portrait);
    Sprite(m_imgLock, portrait);
    if (eng::Text* name = m_strName.get()) name->SetText(m_Operatordata->NAME.value_or(""));
    Sprite(m_imgElement,
           eng::Format("Images/UI/SkinLibrary/icon-elemental-{0:D2}-grayline", m_Operatordata->ELEMENT));
    if (eng::Image* element = m_imgElement.get()) element->SetNativeSize();
    RefreshCard();
}

void csOperatorlibcard::OnEnable() {
    if (!m_Operatordata) return;
    // The card holds a copy of the record, so changes in the user's table reach it only through
    // this lookup.
    if (m_Myoperator.m_iUniqindex > 0)
        if (const csUserManager* user = csUserManager::INSTANCE.get()) {
            const auto it = user->m_hashMyoperators.find(m_Myoperator.m_iUniqindex);
            // Gone from the table meanwhile: the card keeps what it showed.
            if (it != user->m_hashMyoperators.end()) m_Myoperator = it->second;
        }
    RefreshCard();
}

void csOperatorlibcard::RefreshCard() {
    if (!m_Operatordata) return;
    // Cleared first; the checks at the end light it again if anything is still unseen.
    Show(m_imgNew, false);
    const int32_t op = m_Operatordata->UNIQINDEX;
    const csLibrarySkins::Items items = csLibrarySkins::SkinItems(op);
    const csUserManager* user = csUserManager::INSTANCE.get();
    const int32_t last = user ? user->NORMALLASTMISSION() : 0;
    for (int32_t s = 0; s < csLibrarySkins::kSkins; ++s) {
        eng::Image* pip = m_imgSkins[static_cast<size_t>(s)].get();
        if (pip == nullptr) continue;
        if (csLibrarySkins::IsMissionSkin(s)) {
            const auto mission = csLibrarySkins::MissionOf(s, op);
            // From skin 7 on, a pip without a mission for this operator is hidden. Lower mission
            // pips keep their visibility, and their colour too when no mission is found.
            if (s >= 7) pip->gameObject()->SetActive(mission.has_value());
            // Reaching the mission is enough: with a last mission of 1010, a skin tied to 1010 is
            // shown as unlocked.
            if (mission) pip->SetColor(last >= *mission ? kUnlockedMission : kLocked);
        } else if (csLibrarySkins::IsItemSkin(s)) {
            const int32_t item = items[static_cast<size_t>(s)];
            // Item 0 or below means the operator has no such skin, so the pip disappears instead
            // of turning grey.
            pip->gameObject()->SetActive(item > 0);
            if (item > 0)
                pip->SetColor(!csLibrarySkins::Owns(item) ? kLocked
                              : s == 4 || s == 5          ? kItemSkin
                                                          : kTransformSkin);
        } else {
            // Of the skins that depend on neither a mission nor an item, only skin 0 keeps a pip.
            pip->gameObject()->SetActive(s == 0);
        }
    }
    // An operator not owned never gets the badge.
    if (m_Myoperator.m_iUniqindex < 1) return;
    // A card never marked as seen is New as a whole, so its skins need no check.
    if (eng::PlayerPrefs::GetInt(
            csPrefkeys::PerUser(Userindex(), csPrefkeys::ISOPERATORCARD, m_Myoperator.m_iUniqindex), 0) ==
        0) {
        Show(m_imgNew, true);
        return;
    }
    // Skin 0 is left out. Any other unlocked mission or item skin lights the badge until its own
    // key is set, and the first one found settles it.
    for (int32_t s = 1; s < csLibrarySkins::kSkins; ++s) {
        if (!csLibrarySkins::IsMissionSkin(s) && !csLibrarySkins::IsItemSkin(s)) continue;
        if (!csLibrarySkins::Unlocked(s, op, items)) continue;
        if (eng::PlayerPrefs::GetInt(CutKey(m_Myoperator.m_iUniqindex, s), 0) == 0) {
            Show(m_imgNew, true);
            return;
        }
    }
}

void csOperatorlibcard::OnClickedCard() {
    if (m_Myoperator.m_iUniqindex == 0) return;
    if (csLibraryOperatorSelectView* picker = m_Selectview.get()) {
        // A local copy keeps the record unchanged for the whole call, even if opening the view
        // leads to this card's own record being replaced.
        const ZGS_MYOPERATOR record = m_Myoperator;
        picker->ShowOperatorView(record);
    }
}
