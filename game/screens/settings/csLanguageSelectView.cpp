/*
 * Stores the picked language and ends the view: a first choice logs its event and closes at once,
 * while a later change quits the app one frame afterwards.
 */
#include "game/screens/settings/csLanguageSelectView.h"

#include "engine/core/GameObject.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/prefs/PlayerPrefs.h"

void csLanguageSelectView::InitLanguageSelectView(int firstChoice) {
    m_bFirstchoice = firstChoice != 0;
    if (m_btnExit) m_btnExit->SetActive(!m_bFirstchoice);
    for (auto& o : m_objContents) {
        if (o) o->SetActive(!m_bFirstchoice);
    }
}

void csLanguageSelectView::Choose(int32_t value, const char* event) {
    // An unset preference reads as 0, which matches neither language, so a first pick is always
    // stored. Picking the language already stored only closes the view, with no event and no quit.
    if (eng::PlayerPrefs::GetInt("LANGUAGE", 0) == value) {
        eng::Destroy(gameObject());
        return;
    }
    eng::PlayerPrefs::SetInt("LANGUAGE", value);
    if (!m_bFirstchoice) {
        StartCoroutine(CoQuit(), "CoQuit");
        return;
    }
    eng::Device::Analytics().LogEvent(event);
    eng::Destroy(gameObject());
}

eng::Task csLanguageSelectView::CoQuit() {
    co_await eng::NextFrame();
    eng::Device::Quit();  // the run ends after this frame
}

void csLanguageSelectView::OnClickedExit() { eng::Destroy(gameObject()); }
