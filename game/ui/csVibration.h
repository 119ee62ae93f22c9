#pragma once

#include <cstdint>
#include <memory>

namespace eng {
class IVibration;
}

// The vibration entry point battle code calls (10 ms hero hit, 500 ms hero skill, 1000 ms boss
// damaged). Requests are taken and dropped: this client does not shake the device.
class csVibration {
public:
    csVibration() = delete;

    static void Vibrate(int64_t milliseconds);

    // The device's vibrator service, taken on the first use of the class.
    static std::weak_ptr<eng::IVibration> AndroidVibrator();

private:
    static void Setup();
    inline static bool s_bSetup = false;
    inline static std::weak_ptr<eng::IVibration> s_Vibrator;
};
