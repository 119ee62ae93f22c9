// The arena result screen: the battle knows no screen class, so it creates the screen from its
// template and hands the values over by the screen's by-name message.
#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/resources/Resources.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csPvpResult.h"
#include "game/ui/csBattleendArgs.h"

eng::GameObject* csGameManager::ShowPvp3on3Result(const csPvpResultArgs& args) {
    return ShowArenaResult(args, kPvp3on3resultMessage);
}

eng::GameObject* csGameManager::ShowArenasoloResult(const csPvpResultArgs& args) {
    return ShowArenaResult(args, kPvpsoloresultMessage);
}

eng::GameObject* csGameManager::ShowArenaResult(const csPvpResultArgs& args, const char* message) {
    ClearGuideline();
    eng::GameObject* screen =
        PlaceOnCanvas(eng::Resources::Load<eng::ObjectTemplate>(std::string(kPvpresultTemplate)));
    if (!screen) return nullptr;
    m_uiPvpsoloClear = screen;
    // The handler reads the values during the call only.
    screen->SendMessage(message, static_cast<eng::Object*>(const_cast<csPvpResultArgs*>(&args)));
    return screen;
}
