#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class Text;
class Button;
class Transform;
}  // namespace eng

// The shared message popup: a message without buttons (closed by a touch or
// the back key), a message with OK, or a question with OK and Cancel. Texts
// come in Korean from the callers and are shown in English where the data
// tables know them.
class csMessagePopup : public csPrefabEng {
public:
    using csAction = std::function<void()>;

    static constexpr const char* kTemplate = "Prefabs/UI/Messagepopup";
    static constexpr const char* kOpenAni = "Ani_UI_MassagePopup";

    eng::Ref<eng::Text> m_strMessage;
    bool m_bPausedpreview = false;
    eng::Ref<eng::Button> m_btnOK;
    eng::Ref<eng::Button> m_btnCancel;
    csAction m_actOK;
    csAction m_actCancel;
    bool m_bDestroyonclose = true;

    // The message or question popup shown most recently.
    inline static eng::Ref<eng::GameObject> m_lpQuestionpopup;

    // The fleet battle preview, when the fleet screens provide one:
    // pause returns true when it stopped a running preview; restart starts
    // it again if it still exists.
    inline static std::function<bool()> m_fnPausePreview;
    inline static std::function<void()> m_fnRestartPreview;

    // ---- opening (texts go through GetEngmessage) ----
    // The animate flag is taken as a bool exactly, so that an action given
    // as a plain lambda cannot be read as it.
    // No buttons, under the scene canvas.
    static eng::GameObject* ShowPopup(std::string_view text) { return ShowPlain(text, false); }
    static eng::GameObject* ShowPopup(std::string_view text, std::same_as<bool> auto animate) {
        return ShowPlain(text, animate);
    }
    // No buttons, under the given parent.
    static eng::GameObject* ShowPopup(std::string_view text, eng::Transform* parent, bool animate = false);
    // OK only, under the scene canvas.
    static eng::GameObject* ShowPopup(std::string_view text, csAction onOK, bool animate = false);
    // OK and Cancel, under the scene canvas.
    static eng::GameObject* ShowQuestion(std::string_view text, csAction onOK) {
        return ShowQuestionHere(text, std::move(onOK), false);
    }
    static eng::GameObject* ShowQuestion(std::string_view text, csAction onOK,
                                         std::same_as<bool> auto animate) {
        return ShowQuestionHere(text, std::move(onOK), animate);
    }
    // OK and Cancel under the given parent; non-empty labels replace "OK" and "Cancel".
    static eng::GameObject* ShowQuestion(std::string_view text, csAction onOK, eng::Transform* parent,
                                         bool animate = false, std::string_view okLabel = {},
                                         std::string_view cancelLabel = {});
    // OK and Cancel with both actions; parent none: the scene canvas.
    static void ShowQuestion(std::string_view text, csAction onOK, csAction onCancel,
                             eng::Transform* parent = nullptr, bool animate = false);

    // Reuses this popup object where it is: no buttons, the opening
    // animation, the text as given (no conversion); closing then only
    // deactivates it.
    void ShowPopupInPlace(std::string_view text);

    void OnClickedOK();
    void OnClickedCancel();
    // Destroys the popup, or deactivates it when m_bDestroyonclose is false.
    void ClosePopup();

    // Line feeds become "<BR>"; then the exact English text, else every
    // fragment of the fragment list replaced in list order.
    static std::string GetEngmessage(std::string_view text);

    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

private:
    static eng::GameObject* ShowPlain(std::string_view text, bool animate);
    static eng::GameObject* ShowQuestionHere(std::string_view text, csAction onOK, bool animate);
    enum class Form { NoButtons, OkOnly, Question };
    static csMessagePopup* Open(std::string_view text, Form form, eng::GameObject* parent, bool animate,
                                csAction onOK, csAction onCancel);
    void SetLabel(eng::Button* button, std::string_view label);

    bool m_bOklabelset = false;
    bool m_bCancellabelset = false;
};
