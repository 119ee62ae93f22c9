#include "engine/device/WebView.h"

#include <algorithm>
#include <cctype>

#include "engine/debug/Debug.h"

namespace eng {

bool IWebView::IsWebAddress(std::string_view url) {
    auto startsWithNoCase = [url](std::string_view prefix) {
        return url.size() > prefix.size() &&
               std::equal(prefix.begin(), prefix.end(), url.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) ==
                          std::tolower(static_cast<unsigned char>(b));
               });
    };
    return startsWithNoCase("http://") || startsWithNoCase("https://");
}

void LocalWebView::Open(std::string_view url, WebViewCallbacks callbacks) {
    if (!IsWebAddress(url)) {
        Debug::LogWarning("Web view refused address {}", url);
        PostIfAlive([cb = std::move(callbacks)] {
            if (cb.onError) cb.onError("not a web address");
        });
        return;
    }
    if (m_open) Close();
    m_open = true;
    m_url = std::string(url);
    m_callbacks = std::move(callbacks);
    m_opened.push_back(m_url);
    Debug::Log("Web view open {}", url);
    PostIfAlive(
        [url = m_url, error = m_loadError, onLoaded = m_callbacks.onLoaded, onError = m_callbacks.onError] {
            if (!error.empty()) {
                if (onError) onError(error);
            } else if (onLoaded) {
                onLoaded(url);
            }
        });
}

void LocalWebView::Close() {
    if (!m_open) return;
    m_open = false;
    Debug::Log("Web view closed");
    PostIfAlive([onClosed = std::move(m_callbacks.onClosed)] {
        if (onClosed) onClosed();
    });
    m_callbacks = {};
    m_url.clear();
}

}  // namespace eng
