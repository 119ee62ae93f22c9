// The lobby hub's parts share: the parts detail it opens for other screens, the quest badge and
// the unseen-parts half of the bottom menu's notice mark.
#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csPartsViewBase.h"

// A part counts as seen once a preference key with its unique index exists; the stored value is
// not read. With parts 11 and 12 and a key for 11 only, the answer is true. Without a user it is
// false.
bool csMainLobby::HasUnseenParts() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return false;
    for (const ZGS_MYPART& p : um->m_arrMyparts) {
        if (!eng::PlayerPrefs::HasKey(csPrefkeys::Numbered(csPrefkeys::PARTSINDEX, p.m_iUniqindex)))
            return true;
    }
    return false;
}

void csMainLobby::SetLobbyData() {
    // The mark's other conditions (unseen operators, ...) join here as the lobby grows.
    const bool unseen = HasUnseenParts();
    // The mark belongs to the third button, index 2. With fewer buttons, or no such child, nothing
    // is changed.
    eng::GameObject* third = m_btnBottommenus.size() > 2 ? m_btnBottommenus[2].get() : nullptr;
    if (eng::GameObject* mark = third ? third->FindChild("Alimicon") : nullptr) mark->SetActive(unseen);
}

void csMainLobby::RefreshQuest() {
    ++m_iQuestRefreshes;
    const csUserManager* um = csUserManager::INSTANCE.get();
    eng::GameObject* quest = m_btnQuest.get();
    if (um == nullptr || quest == nullptr) return;
    // The int64_t start value makes the additions run in 64 bits. Counts {1, 0, 2, 0} give 3,
    // which shows the mark; a sum of 0 hides it.
    const int64_t sum = std::accumulate(um->m_iNewquestcount.begin(), um->m_iNewquestcount.end(), int64_t{0});
    if (eng::GameObject* count = quest->FindChild("Mailcount")) {
        if (eng::Text* text = count->GetComponent<eng::Text>()) text->SetText(NewCountText(sum));
    }
    if (eng::GameObject* mark = quest->FindChild("Alimicon")) mark->SetActive(sum > 0);
}

csPartsViewBase* csMainLobby::ShowPartsView(eng::GameObject* opener, const ZGS_MYPART& record,
                                            bool fromTeamsetting, csBattleshipsetting* fleetsetting,
                                            int32_t spaceshipindex, const std::string& spaceshiprank) {
    csPartsViewBase* view = csPartsViewBase::Open(
        eng::Resources::Load<eng::ObjectTemplate>(csPartsViewBase::kTemplatePath), opener);
    if (view == nullptr) return nullptr;
    // Filled before it is stored, so m_PartsView takes on only a filled view; after a failed
    // opening it keeps its earlier value.
    view->InitPartsview(record, 0, fromTeamsetting, fleetsetting, spaceshipindex, spaceshiprank);
    m_PartsView = view;
    return view;
}
