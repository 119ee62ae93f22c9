#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class GameObject;
}

// Chooses the game language ("LANGUAGE": 1 Arabic, 2 English). A change made
// from the settings screen quits so the next start runs in the new language.
class csLanguageSelectView : public csPrefabEng {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/LanguageSelectView";

    eng::Ref<eng::GameObject> m_btnExit;
    std::vector<eng::Ref<eng::GameObject>> m_objContents;
    bool m_bFirstchoice = false;

    void InitLanguageSelectView(int firstChoice);
    void OnClickedArabi() { Choose(1, "LANGUAGEARAB"); }
    void OnClickedEnglish() { Choose(2, "LANGUAGEENGLISH"); }
    void OnClickedExit();

private:
    void Choose(int32_t value, const char* event);
    eng::Task CoQuit();
};
