#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class csWexnet;

// The start-up device check: reports the device model and system to the
// device-check server of the built-in access list. A non-empty answer is
// shown and the client stops there; anything else (an empty answer, no
// server, a broken list) goes on to the main scene.
class csPhoneche : public eng::Component {
public:
    enum class Result { NotRun, Continued, Stopped };

    // Shows the server's message on the canvas (the message popup takes
    // this over once the screens exist).
    using PopupHook = std::function<void(eng::GameObject* canvas, const std::string& text)>;
    // Loads `scene` through the loading scene `through`.
    using SceneHook = std::function<void(const std::string& scene, const std::string& through)>;
    static void SetPopupHook(PopupHook hook);
    static void SetSceneHook(SceneHook hook);

    // A server that accepts but never answers must not hold the start.
    static int32_t m_iReadTimeoutMs;

    eng::Ref<eng::GameObject> m_objCanvas;

    void Start() override;

    Result m_eResult = Result::NotRun;
    std::string m_strMessage;  // the text shown when the check stopped

private:
    void GoOn();

    eng::Ref<csWexnet> m_Connection;
};
