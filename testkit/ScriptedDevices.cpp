/*
 * Saves the current device services before resetting and installing the local set, and resets
 * again before the saved set goes back, so the order matters.
 */
#include "testkit/ScriptedDevices.h"

namespace testkit {

ScriptedDevices::ScriptedDevices() : m_previous(eng::Device::Current()) {
    eng::Device::ResetToLocal();
    eng::Device::Install({m_analytics, m_push, m_adverts, m_gamesSignIn, m_socialSignIn, m_purchases,
                          m_review, m_vibration, m_webView, m_systemInfo});
}

ScriptedDevices::~ScriptedDevices() {
    eng::Device::ResetToLocal();
    eng::Device::Install(m_previous);
}

}  // namespace testkit
