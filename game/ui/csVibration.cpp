/*
 * Fetches the device's vibrator into a shared weak pointer once, on first use, and ignores the
 * duration asked for.
 */
#include "game/ui/csVibration.h"

#include "engine/device/Device.h"

void csVibration::Setup() {
    if (s_bSetup) return;
    s_bSetup = true;
    s_Vibrator = eng::Device::Current().vibration;
}

void csVibration::Vibrate(int64_t /*milliseconds*/) { Setup(); }

std::weak_ptr<eng::IVibration> csVibration::AndroidVibrator() {
    Setup();
    return s_Vibrator;
}
