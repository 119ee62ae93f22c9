/*
 * Fills the panel shown before a moi-war stage and decides whether that stage may start.
 * InitStartMoiwarinfo reads the stage's rows, one per wave, into labels and reward icons and keeps
 * the stage number, which the start button later compares with the player's progress before it
 * hands over to the navigator. The toggles live in PlayerPrefs rather than in the view, so they
 * are read again at each fill and click.
 */
#include "game/screens/mission/csStartMoiwarinfo.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/mission/csMissionrows.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csTeamsetting.h"

namespace {

// Toggles are stored per user; without a user manager they fall back to index 0.
std::string Key(const csPrefkeys::Key& key) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return csPrefkeys::PerUser(um ? um->m_iUserindex : 0, key);
}

// A toggle that was never stored counts as off, and so does any value but 1.
bool IsToggleOn(const csPrefkeys::Key& key) {
    const std::string k = Key(key);
    return eng::PlayerPrefs::HasKey(k) && eng::PlayerPrefs::GetInt(k) == 1;
}

// The mark is a child named "disable"; a button without one is left as it is.
void ShowToggleOff(const eng::Ref<eng::GameObject>& button, bool shown) {
    if (!button) return;
    if (eng::Transform* d = button->transform()->Find("disable")) d->gameObject()->SetActive(shown);
}

}  // namespace

void csStartMoiwarinfo::OnShow() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Auto play appears once the last normal mission reaches the level in the service table, and
    // stays hidden while user or tables are missing.
    if (m_btnAutomode)
        m_btnAutomode->SetActive(um && db && db->m_Services &&
                                 um->NORMALLASTMISSION() >= db->m_Services->AUTOPLAYOPENLEVEL);
    if (m_btnLoopplay) m_btnLoopplay->SetActive(false);
    if (m_btn2xspeed) m_btn2xspeed->SetActive(false);
    csUIView::OnShow();
}

void csStartMoiwarinfo::InitStartMoiwarinfo(int stageindex) {
    m_iStageindex = stageindex;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csRowlist* rows = nullptr;
    if (db != nullptr)
        if (const auto it = db->m_hashMoiwarCsvs.find(stageindex); it != db->m_hashMoiwarCsvs.end())
            rows = &it->second;
    // An unknown stage becomes an empty list, so the code below needs no null checks and shows 0
    // waves and x0 bosses.
    static const csRowlist kNoRows;
    const csRowlist& list = rows ? *rows : kNoRows;
    csIcon::SetText(m_strMissionnum,
                    list.empty() ? std::string_view{} : missionrows::Text(list.front(), "NAME"));
    csIcon::SetText(m_strWavecount, std::to_string(list.size()));
    csIcon::SetText(m_strChance, "100%");
    // Counts filled icons across all rows, apart from the position in a row's list: items
    // 5001,0,5002 with counts 3,, fill icon 0 with 5001 x3 and icon 1 with 5002 x1.
    size_t slot = 0;
    for (const csRow& row : list) {
        const auto items = missionrows::List(row, "ITEMINDEX");
        const auto counts = missionrows::List(row, "DATA11");
        // A row whose first item is blank gives no rewards, even if later entries are filled.
        if (items.empty() || items.front().empty()) continue;
        for (size_t j = 0; j < items.size(); ++j) {
            const int32_t item = missionrows::Int(items[j]);
            if (item <= 0) continue;
            // More rewards than icons: the filling stops at the last icon.
            if (slot >= m_Rewardicons.size()) break;
            const std::string_view count = missionrows::At(counts, j);
            eng::GameObject* icon = m_Rewardicons[slot++].get();
            if (icon == nullptr) continue;
            icon->SetActive(true);
            // An item without a row shows no picture.
            if (auto* img = icon->GetComponent<eng::Image>()) img->SetSprite(inventory::ItemSprite(item));
            if (eng::Transform* c = icon->transform()->Find("Count"); c && c->gameObject()->childCount() > 0)
                if (auto* label = c->gameObject()->GetChild(0)->GetComponent<eng::Text>())
                    label->SetText(std::to_string(count.empty() ? 1 : missionrows::Int(count)));
            if (auto* shortcut = icon->GetComponent<csItemshortcut>())
                shortcut->InitItemshortcut(item, nullptr);
        }
    }
    // Anything but the exact text 0 marks a boss wave.
    const auto bosses = std::count_if(
        list.begin(), list.end(), [](const csRow& r) { return missionrows::Text(r, "WAVECHECK") != "0"; });
    csIcon::SetText(m_strBosscount, "x" + std::to_string(bosses));
    if (m_Teamsetting) m_Teamsetting->SetOperatorElementUp(0);
    ShowToggleOff(m_btnAutomode, !IsToggleOn(csPrefkeys::ISAUTOMODE));
    if (m_btnLoopplay && !IsToggleOn(csPrefkeys::ISLOOPPLAY)) {
        ShowToggleOff(m_btnLoopplay, true);
        m_btnLoopplay->SetActive(false);
    }
    ShowToggleOff(m_btn2xspeed, !IsToggleOn(csPrefkeys::ISSPEEDUP));
    if (m_Teamsetting) m_Teamsetting->SetOperatorElementUp(0);
}

void csStartMoiwarinfo::OnClickedAutomode() {
    const bool on = !IsToggleOn(csPrefkeys::ISAUTOMODE);
    ShowToggleOff(m_btnAutomode, !on);
    eng::PlayerPrefs::SetInt(Key(csPrefkeys::ISAUTOMODE), on ? 1 : 0);
    // Switching auto play off takes loop play and speed-up with it, in storage and on the speed
    // button.
    if (!on) {
        eng::PlayerPrefs::SetInt(Key(csPrefkeys::ISLOOPPLAY), 0);
        eng::PlayerPrefs::SetInt(Key(csPrefkeys::ISSPEEDUP), 0);
        ShowToggleOff(m_btn2xspeed, true);
        return;
    }
    // This key carries no user index, so one stored true silences the notice for each user on the
    // device.
    if (eng::PlayerPrefs::GetBool(csPrefkeys::AUTOALIMPOPUP.text, false) || !m_objAutomodealimpopup) return;
    eng::GameObject* notice = eng::Instantiate(m_objAutomodealimpopup.get(), gameObject());
    if (notice == nullptr) return;
    notice->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    notice->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (eng::RectTransform* rt = notice->rectTransform(); rt && gameObject()->rectTransform())
        rt->SetSizeDelta(gameObject()->rectTransform()->sizeDelta());
}

void csStartMoiwarinfo::OnClickedTeamSetting() {
    // The team screen held by this view is preferred, with the lobby's as the fallback.
    if (csBattleshipsetting* setting = m_Battleshipsetting.get()) {
        setting->m_objHideBack = gameObject();
        setting->gameObject()->SetActive(true);
        setting->InitBattleshipsetting(1, 0);
        return;
    }
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowBattleshipSetting(1, gameObject());
}

void csStartMoiwarinfo::OnClickedStartbattle() {
    csUserManager* um = csUserManager::INSTANCE.get();
    // Just the stage after the last recorded one can start: with 4 as the last, 5 passes, while 4
    // or 6 does nothing and shows no popup.
    if (um == nullptr || m_iStageindex != um->m_iMylastmoiwar + 1) return;
    const csTeamloadout& team = um->MYTEAM();
    const char* refusal = nullptr;
    // The first failed check names the popup. Slot 0 must hold an operator, while later slots may
    // be empty, which is why the healing test skips values of 0.
    if (team.BATTLESHIPINDEX() < 1)
        refusal = kNoBattleship;
    else if (team.OPERATORINDEXES()[0] == 0)
        refusal = kNoOperator;
    else
        for (const int32_t op : team.OPERATORINDEXES())
            if (op > 0 && um->m_hashMyhealoperators.contains(op)) {
                refusal = kHealingOperator;
                break;
            }
    if (refusal != nullptr) {
        csMessagePopup::ShowPopup(refusal, false);
        return;
    }
    // Reached after all checks pass, so a refusal leaves the panel open.
    gameObject()->SetActive(false);
    // The moi-war entry, not the mission start with its flag set: that flag selects the debris
    // war there, and the stage must run as a moi war (battle type 2).
    if (csNavigator* nav = csNavigator::CURRENT) nav->MoiwarStart(m_iStageindex);
}

void csStartMoiwarinfo::OnClickedExit() { gameObject()->SetActive(false); }
