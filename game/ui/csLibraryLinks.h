#pragma once
// The library operator picker and the lobby's operator arrangement editor as each sees the other:
// the parts folder implements the picker and registers its template here, the lobby folder
// implements the editor, and neither includes the other.

#include <cstdint>

#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
}

// The arrangement editor's operator edit screen, to which the library hands a pick.
class csLobbyOperatoreditBase : public csUIView {
public:
    // Places the owned operator with the skin value (0..18, or a skin item index) into the
    // selected slot and redraws it.
    virtual void SelectOperator(int32_t myoperatorindex, int32_t skinvalue) = 0;
};

// The library operator picker.
class csOperatorSelectViewBase : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/LibraryOperatorSelectView";

    // Editor mode hands every pick to `editor` (none outside it); shows the first tab.
    virtual void InitOperatorSelectView(bool editormode, csLobbyOperatoreditBase* editor) = 0;

    // A new picker from the registered template under the active scene's "Canvas" (position 0,
    // scale 1, the canvas's size), hiding the opener while shown, activated; the caller
    // initialises it. None without a canvas or the template.
    static csOperatorSelectViewBase* Open(eng::GameObject* opener);
};
