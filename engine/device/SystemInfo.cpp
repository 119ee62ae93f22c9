#include "engine/device/SystemInfo.h"

#include <sys/utsname.h>

#include "BuildSettings.h"
#include "engine/debug/Debug.h"
#include "engine/device/WebView.h"

namespace eng {

LocalSystemInfo::LocalSystemInfo() : m_version(build_settings::kAppVersion) {
    utsname info{};
    if (::uname(&info) == 0) {
        m_model = std::string("Headless ") + info.machine;
        m_os = std::string(info.sysname) + " " + info.release;
    } else {
        m_model = "Headless";
        m_os = "Unknown";
    }
}

bool LocalSystemInfo::OpenURL(std::string_view url) {
    // Addresses come from server data: only web addresses ever leave the game.
    if (!IWebView::IsWebAddress(url)) {
        Debug::LogWarning("Open URL refused {}", url);
        return false;
    }
    Debug::Log("Open URL {}", url);
    m_opened.emplace_back(url);
    return true;
}

}  // namespace eng
