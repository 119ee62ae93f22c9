#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

// The start-up device check: reports the device model and system to the
// device-check server of the built-in access list. A non-empty answer is
// shown and the client stops there; anything else (an empty answer, no
// server, a broken list, no whole answer in time) goes on to the main scene.
// The exchange runs off the main thread; the frames go on meanwhile and the
// check looks for its end once a frame.
class csPhoneche : public eng::Component {
public:
    enum class Result { NotRun, Checking, Continued, Stopped };

    // Shows the server's message on the canvas (the message popup takes
    // this over once the screens exist).
    using PopupHook = std::function<void(eng::GameObject* canvas, const std::string& text)>;
    // Loads `scene` through the loading scene `through`.
    using SceneHook = std::function<void(const std::string& scene, const std::string& through)>;
    static void SetPopupHook(PopupHook hook);
    static void SetSceneHook(SceneHook hook);

    // Milliseconds the whole exchange may take (connect, request and the
    // whole reply); past it the start goes on, as with no server. A server
    // that accepts but never answers, or trickles, must not hold the start.
    inline static int32_t m_iCheckTimeoutMs = 5000;

    eng::Ref<eng::GameObject> m_objCanvas;

    csPhoneche();
    ~csPhoneche() override;
    void Start() override;
    void Update() override;

    Result m_eResult = Result::NotRun;
    std::string m_strMessage;  // the text shown when the check stopped

private:
    struct Exchange;

    void Finish();
    void GoOn();

    // Ends with the component; while the check stops the start it keeps the
    // connection open.
    std::unique_ptr<Exchange> m_Exchange;
};
