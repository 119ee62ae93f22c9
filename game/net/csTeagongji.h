#pragma once

#include <mutex>
#include <string>

// The banner-notice state the user manager keeps. Reply threads switch it and
// store the fetched text; the main thread reads it, so every access is locked.
class csTeagongji {
public:
    // True when the batch's flag differs from the state kept.
    bool Differs(bool batchFlag) const;
    // Flips the state; true when it is now on.
    bool Flip();
    // Differs and Flip as one step: true only when the flag switched the
    // state on (the one case that fetches the notice).
    bool SwitchTo(bool batchFlag);
    bool IsOn() const;

    void SetText(std::string text);
    std::string Text() const;
    // The text once, for the screen that shows the banner; false when no new
    // text arrived since the last take.
    bool TakeNew(std::string& text);

private:
    mutable std::mutex m_Lock;
    bool m_bOn = false;
    bool m_bNew = false;
    std::string m_strText;
};
