// The abyss clear screen: the battle knows no screen class, so the screen comes from its
// template and takes its values through its by-name message.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/resources/Resources.h"
#include "game/battle/csGameManager.h"
#include "game/ui/csBattleendArgs.h"

namespace {
constexpr const char* kAbyssclearTemplate = "csAbyssClear";
}

eng::GameObject* csGameManager::ShowAbyssResult(csAbyssResultArgs& args) {
    ClearGuideline();
    eng::ObjectTemplate* tmpl = m_pfAbyssClear.get();
    if (!tmpl) tmpl = eng::Resources::Load<eng::ObjectTemplate>(kAbyssclearTemplate);
    eng::GameObject* screen = PlaceOnCanvas(tmpl);
    m_objAbyssclear = screen;
    if (screen)
        eng::SendMessage(screen, "StartCompleteAbyss", eng::MessageArg(static_cast<eng::Object*>(&args)));
    return screen;
}
