// The community screens the settings screen and the lobby open through the navigator.
#include "game/flow/csMainManager.h"
#include "game/screens/community/csCommunityTemplates.h"

// Each function here passes its arguments on unchanged to the free function of the same name and
// returns the object it gets back. The leading :: matters: without it the name would find the
// member itself, and the call would recurse without end.
eng::GameObject* csMainManager::ShowMoneyhistoryView(eng::GameObject* opener) {
    return ::ShowMoneyhistoryView(opener);
}

eng::GameObject* csMainManager::ShowCustomerQuestion(eng::GameObject* opener) {
    return ::ShowCustomerQuestion(opener);
}

eng::GameObject* csMainManager::ShowMaillistView(eng::GameObject* opener) {
    return ::ShowMaillistView(opener);
}

eng::GameObject* csMainManager::ShowGongjipopupNew(eng::GameObject* opener, int32_t today) {
    return ::ShowGongjipopupNew(opener, today);
}

eng::GameObject* csMainManager::ShowUserinfoView(eng::GameObject* opener, const csUserinfoData& info) {
    return ::ShowUserinfoView(opener, info);
}
