/*
 * Keeps an on/off state and a text with a not-yet-taken mark under one mutex, so each call is
 * atomic but a sequence of calls is not.
 */
#include "game/net/csTeagongji.h"

bool csTeagongji::Differs(bool batchFlag) const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return batchFlag != m_bOn;
}

bool csTeagongji::Flip() {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_bOn = !m_bOn;
    return m_bOn;
}

// False also when the state was just switched off, so it does not mean unchanged.
bool csTeagongji::SwitchTo(bool batchFlag) {
    std::lock_guard<std::mutex> lock(m_Lock);
    if (batchFlag == m_bOn) return false;
    m_bOn = batchFlag;
    return m_bOn;
}

bool csTeagongji::IsOn() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_bOn;
}

// A second call before TakeNew replaces the first text.
void csTeagongji::SetText(std::string text) {
    std::lock_guard<std::mutex> lock(m_Lock);
    m_strText = std::move(text);
    m_bNew = true;
}

std::string csTeagongji::Text() const {
    std::lock_guard<std::mutex> lock(m_Lock);
    return m_strText;
}

bool csTeagongji::TakeNew(std::string& text) {
    std::lock_guard<std::mutex> lock(m_Lock);
    if (!m_bNew) return false;
    m_bNew = false;
    text = m_strText;
    return true;
}
