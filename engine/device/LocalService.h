#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/device/Device.h"

namespace eng {

// Base of the local implementations: results they post for the main thread
// are dropped when the service is gone by the time Device::Pump runs them.
class LocalService {
protected:
    void PostIfAlive(std::function<void()> fn) {
        Device::Post([alive = std::weak_ptr<bool>(m_alive), fn = std::move(fn)] {
            if (alive.lock()) fn();
        });
    }

private:
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace eng
