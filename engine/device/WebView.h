#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/LocalService.h"

namespace eng {

struct WebViewCallbacks {
    std::function<void(const std::string& url)> onLoaded;
    std::function<void(const std::string& error)> onError;
    std::function<void()> onClosed;
};

// The in-game web view: one page at a time; opening another closes the first.
class IWebView {
public:
    virtual ~IWebView() = default;
    // Only http and https addresses open; anything else reports onError.
    virtual void Open(std::string_view url, WebViewCallbacks callbacks) = 0;
    virtual void Close() = 0;
    virtual bool IsOpen() const = 0;

    static bool IsWebAddress(std::string_view url);
};

class LocalWebView : public IWebView, private LocalService {
public:
    void Open(std::string_view url, WebViewCallbacks callbacks) override;
    void Close() override;
    bool IsOpen() const override { return m_open; }

    // Scripting: a non-empty error makes the next pages fail to load.
    void SetLoadError(std::string error) { m_loadError = std::move(error); }
    const std::vector<std::string>& Opened() const { return m_opened; }
    const std::string& CurrentUrl() const { return m_url; }

private:
    bool m_open = false;
    std::string m_url;
    std::string m_loadError;
    WebViewCallbacks m_callbacks;
    std::vector<std::string> m_opened;
};

}  // namespace eng
