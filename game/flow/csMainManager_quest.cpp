// The lobby's quest, event, attendance and milestone screens, opened through the navigator.
#include "game/flow/csMainManager.h"
#include "game/screens/quest/csQuestTemplates.h"

// Passes each request on to the free function of the same name and returns the object it gives
// back; the leading :: keeps a method from finding itself and calling itself without end.
eng::GameObject* csMainManager::ShowQuestview(eng::GameObject* hideback) { return ::ShowQuestview(hideback); }

eng::GameObject* csMainManager::ShowEventquestlist(eng::GameObject* hideback) {
    return ::ShowEventquestlist(hideback);
}

eng::GameObject* csMainManager::ShowAttendanceView(eng::GameObject* hideback, bool automatic) {
    return ::ShowAttendanceView(hideback, automatic);
}

eng::GameObject* csMainManager::ShowMilestoneView(eng::GameObject* hideback, int32_t page) {
    return ::ShowMilestoneView(hideback, page);
}
