/*
 * Requests the scene change as soon as it starts, then logs the analytics event.
 */
#include "game/core/csUISplash.h"

#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "game/core/csSceneManager.h"

void csUISplash::Start() {
    csSceneManager::LoadScene("Main", "Loading");
    eng::Device::Analytics().LogEvent("SPLASHSCENE");
}
