/*
 * Puts engine-wide state back to its starting values, one subsystem after another, so that what
 * one test created or set does not reach the next.
 */
#include "testkit/EngineTest.h"

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace testkit {

void ResetEngine() {
    eng::World::Reset();
    eng::SceneManager::Reset();
    eng::Resources::Reset();
    eng::Loop::ResetHooks();
    eng::Application::Reset();
    eng::Time::Reset();
    eng::Input::Reset();
    eng::EventSystem::Reset();
    eng::Screen::Reset();
    eng::Camera::ResetRegistry();
    // Set directly: a test that paused or muted sound would otherwise pass that on.
    eng::AudioListener::pause = false;
    eng::AudioListener::volume = 1.f;
}

}  // namespace testkit
