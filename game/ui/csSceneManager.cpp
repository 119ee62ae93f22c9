/*
 * Switches to a loading scene, then loads the next scene in the background while easing a progress
 * bar. LoadScene stores both names in statics, which CoLoading reads later, so it has to run
 * first. The new scene is held back until the bar is full, and the loading scene is unloaded only
 * after the lobby reports ready.
 */
#include "game/ui/csSceneManager.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/VideoPlayer.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Slider.h"
#include "game/data/csPopupcodes.h"
#include "game/state/csUserManager.h"

void csSceneManager::LoadScene(std::string_view next, std::string_view loading) {
    m_strNextScene.assign(next);
    m_strLoadingScene.assign(loading);
    eng::SceneManager::LoadScene(loading, eng::LoadSceneMode::Single);
}

void csSceneManager::Start() { eng::PlayerPrefs::SetBool("ISVIEWUI", true); }

void csSceneManager::StartLogin() {
    eng::Slider* bar = m_ProgressBarImage.get();
    if (!bar) return;
    bar->gameObject()->SetActive(true);
    bar->SetValue(0.f);
}

void csSceneManager::StartLoading() { StartCoroutine(CoLoading(), "CoLoading"); }

float csSceneManager::ProgressValue() const {
    const eng::Slider* bar = m_ProgressBarImage.get();
    // The bar's own value wins, so a value set on it from elsewhere is where the easing continues.
    return bar ? bar->value() : m_ProgressValue;
}

void csSceneManager::SetProgressValue(float v) {
    m_ProgressValue = v;
    if (eng::Slider* bar = m_ProgressBarImage.get()) bar->SetValue(v);
}

eng::Task csSceneManager::CoLoading() {
    if (csUserManager* user = csUserManager::INSTANCE.get())
        user->m_TestText = PopupTextOr("csSceneManager1-1", "Load the game resources.");

    Asyncmap = eng::SceneManager::LoadSceneAsync(m_strNextScene, true);
    if (!Asyncmap) {
        eng::Debug::LogError("csSceneManager: no scene named \"" + m_strNextScene + "\"");
        // Leaves m_bCompleteLoad false and the loading scene in place.
        co_return;
    }
    Asyncmap->allowSceneActivation = false;
    Timer = 0.f;

    // The bar eases toward the load's progress, and toward the end only once
    // the load waits for activation (0.9). It never moves backwards.
    while (!Asyncmap->isDone) {
        co_await eng::NextFrame();
        if (Asyncmap->isDone) break;
        Timer += eng::Time::deltaTime;
        const float t = std::clamp(Timer, 0.f, 1.f);
        const float p = Asyncmap->progress;
        const float v = ProgressValue();
        if (p < 0.9f) {
            // With the bar at 0.2, progress 0.5 and t 0.5 this gives 0.35. With the bar at 0.7 and
            // progress 0.3 the eased value would be 0.5, so max keeps 0.7.
            const float next = std::max(v, v + (p - v) * t);
            SetProgressValue(next);
            // Having caught up, the bar starts the next stretch slowly again.
            if (next >= p) Timer = 0.f;
        } else {
            // t reaching 1 is the end even where float rounding leaves the
            // eased value a hair below 1.
            const float next = t >= 1.f ? 1.f : std::max(v, v + (1.f - v) * t);
            SetProgressValue(next);
            if (next >= 1.f) {
                Asyncmap->allowSceneActivation = true;
                break;
            }
        }
    }

    while (!(m_fnLobbyready && m_fnLobbyready())) co_await eng::NextFrame();
    // Set before the video and the loading scene are gone, so a reader may see true while both
    // still exist.
    m_bCompleteLoad = true;

    eng::Ref<eng::VideoPlayer> video;
    if (csUserManager* user = csUserManager::INSTANCE.get()) video = user->m_Videoplayer;
    if (video) {
        video->Stop();
        co_await eng::NextFrame();
        // Looked up again because the object may have been destroyed during the frame's wait.
        if (eng::VideoPlayer* still = video.get()) eng::Destroy(still->gameObject());
    }
    eng::SceneManager::UnloadSceneAsync(m_strLoadingScene);
}
