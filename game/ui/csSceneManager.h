#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class AsyncOperation;
class Slider;
class Text;
}  // namespace eng

// The scene loader. Replaces the first scene by the title scene, and after
// login loads the game scene additively behind the progress bar, waits for
// the lobby to have its resources and unloads the title scene. Sits on the
// user manager's object, so it survives scene changes.
class csSceneManager : public eng::Component {
public:
    inline static std::string m_strNextScene;     // loaded after login
    inline static std::string m_strLoadingScene;  // shows the progress; unloaded at the end
    inline static bool m_bCompleteLoad = false;   // the game scene is ready (stays so)

    // Whether the game scene's lobby has prepared its resources. The lobby
    // installs it when it wakes; while nothing is installed the lobby does
    // not exist and the loader waits.
    inline static std::function<bool()> m_fnLobbyready;

    // Remembers both names, then loads `loading` in single mode.
    static void LoadScene(std::string_view next, std::string_view loading);

    void Start() override;

    // Shows the progress bar at 0.
    void StartLogin();
    // Starts CoLoading.
    void StartLoading();

    eng::Ref<eng::Slider> m_ProgressBarImage;  // 0..1
    float m_ProgressValue = 0.f;               // kept for the layout, not used
    eng::Ref<eng::Text> m_strPercent;          // kept for the layout, not used

    // Loading task state, readable by tests.
    std::shared_ptr<eng::AsyncOperation> Asyncmap;
    float Timer = 0.f;

private:
    eng::Task CoLoading();
    float ProgressValue() const;
    void SetProgressValue(float v);
};
