/*
 * Requests the Main scene by way of Loading, then logs the splash event.
 */
#include "game/flow/csUISplash.h"

#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "game/ui/csSceneManager.h"

void csUISplash::Start() {
    csSceneManager::LoadScene("Main", "Loading");
    eng::Device::Analytics().LogEvent("SPLASHSCENE");
}
