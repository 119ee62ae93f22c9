// The community screens the settings screen opens through the navigator.
#include "game/flow/csMainManager.h"
#include "game/screens/community/csCommunityTemplates.h"

eng::GameObject* csMainManager::ShowMoneyhistoryView(eng::GameObject* opener) {
    return ::ShowMoneyhistoryView(opener);
}

eng::GameObject* csMainManager::ShowCustomerQuestion(eng::GameObject* opener) {
    return ::ShowCustomerQuestion(opener);
}
