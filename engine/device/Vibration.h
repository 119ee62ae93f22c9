#pragma once

#include <cstdint>
#include <vector>

namespace eng {

class IVibration {
public:
    virtual ~IVibration() = default;
    virtual void Vibrate(std::int64_t milliseconds) = 0;
};

// Headless: nothing shakes; the requests are kept for tests.
class LocalVibration : public IVibration {
public:
    void Vibrate(std::int64_t milliseconds) override { m_requests.push_back(milliseconds); }
    const std::vector<std::int64_t>& Requests() const { return m_requests; }

private:
    std::vector<std::int64_t> m_requests;
};

}  // namespace eng
