/*
 * Closes a popup after a press and fills in notices that name the mission opening a feature.
 * FixedUpdate accepts a press on one physics step and deactivates the object on a later one,
 * pacing itself by the static csUIView::ESCAPETIME. For the notices, Start asks the subclass for
 * its level and NoticeText turns that into text from the csJsondatas tables.
 */
#include "game/ui/csTouchpopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csUIView.h"

// m_fShowtime is left alone, so a popup shown again accepts a press without another one-second
// wait.
void csTouchpopup::OnShow() { m_bTouched = false; }

void csTouchpopup::Start() { m_fShowtime = 0.f; }

void csTouchpopup::FixedUpdate() {
    m_fShowtime += eng::Time::deltaTime;
    if (m_fShowtime <= 1.0f) return;
    const float now = eng::Time::time;
    // Taking a press stamps ESCAPETIME: with 0.02 s steps the next step measures 0.02, fails this
    // test and reaches the close below, even with the finger still down.
    if (now - csUIView::ESCAPETIME > 0.09f &&
        (eng::Input::touchCount() > 0 || eng::Input::GetKey(eng::KeyCode::Escape))) {
        m_bTouched = true;
        csUIView::ESCAPETIME = now;
        return;
    }
    if (m_bTouched) gameObject()->SetActive(false);
}

bool csTouchpopup::NoticeText(int32_t openlevel, std::string& out) {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    if (!store) return false;
    auto it = store->m_hashMissionCsvs.find(openlevel);
    if (it == store->m_hashMissionCsvs.end() || it->second.empty() || !it->second.front()) return false;
    const csTablerow& row = *it->second.front();
    auto name = row.find("NAME");
    const std::string missionName = name == row.end() ? std::string() : name->second;
    out = eng::Format(store->m_Popupcodes.GetText("csGongjipopupNew1-1"), missionName);
    return true;
}

void csNoticepopupBase::Start() {
    // Replaces the base's first run; the show time starts at 0 regardless.
    std::string text;
    // On false the label keeps the text it already had.
    if (NoticeText(OpenLevel(), text)) {
        if (eng::Text* t = m_strEssenceNeedlevel.get()) t->SetText(text);
    }
}

namespace {
// Null while the store or its services are absent; the levels below then fall back to 0.
const jsServiceArray* Services() {
    const csJsondatas* store = csJsondatas::INSTANCE.get();
    return store ? store->m_Services.get() : nullptr;
}
}  // namespace

int32_t csStudynopopup::OpenLevel() const { return Services() ? Services()->STUDYOPENLEVEL : 0; }
int32_t csEssencenopopup::OpenLevel() const { return Services() ? Services()->ESSENCEOPENLEVEL : 0; }
int32_t csExtrastorenopopup::OpenLevel() const { return Services() ? Services()->EXTRASTOREOPENLEVEL : 0; }
int32_t csArenastorenopopup::OpenLevel() const { return Services() ? Services()->PVPSTOREOPENLEVEL : 0; }
