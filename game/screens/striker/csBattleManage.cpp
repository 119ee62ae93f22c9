#include "game/screens/striker/csBattleManage.h"

#include "engine/core/GameObject.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/screens/striker/csStrikerlist.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csStrikericon.h"

void csBattleManage::OnClickedStrikerlist() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->CloseWindow(2);
    csStrikerlist* list = m_Strikerlist.get();
    if (list == nullptr) return;
    list->gameObject()->SetActive(true);
    list->InitStrikerlist();
}

void csBattleManage::OnClickedTeamicon(eng::Object* iconobj) {
    auto* obj = dynamic_cast<eng::GameObject*>(iconobj);
    const csStrikericon* icon = obj != nullptr ? obj->GetComponent<csStrikericon>() : nullptr;
    csStrikerSetting* setting = m_StrikerSetting.get();
    if (icon == nullptr || setting == nullptr || icon->m_Mystrikerdata.m_iUniqindex < 1) return;
    setting->m_objHideBack = gameObject();
    setting->gameObject()->SetActive(true);
    setting->InitStrikerSetting(icon->m_Mystrikerdata);
}

void csBattleManage::ReloadStrikerlist(const ZGS_MYSTRIKER& record) {
    if (csUserManager* user = csUserManager::INSTANCE.get()) user->RefreshStriker(record);
}
