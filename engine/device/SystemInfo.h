#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Facts about the device and the way out to its browser.
class ISystemInfo {
public:
    virtual ~ISystemInfo() = default;
    // Hands the address to the system browser; false when refused.
    virtual bool OpenURL(std::string_view url) = 0;
    virtual std::string DeviceModel() const = 0;
    virtual std::string OperatingSystem() const = 0;
    virtual std::string AppVersion() const = 0;
};

// Headless: nothing is opened (addresses are recorded); the OS text comes
// from uname and the version from the build settings.
class LocalSystemInfo : public ISystemInfo {
public:
    LocalSystemInfo();
    bool OpenURL(std::string_view url) override;
    std::string DeviceModel() const override { return m_model; }
    std::string OperatingSystem() const override { return m_os; }
    std::string AppVersion() const override { return m_version; }

    void SetDeviceModel(std::string model) { m_model = std::move(model); }
    void SetOperatingSystem(std::string os) { m_os = std::move(os); }
    void SetAppVersion(std::string version) { m_version = std::move(version); }
    const std::vector<std::string>& OpenedUrls() const { return m_opened; }

private:
    std::string m_model;
    std::string m_os;
    std::string m_version;
    std::vector<std::string> m_opened;
};

}  // namespace eng
