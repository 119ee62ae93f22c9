/*
 * Fills the screen shown before a decoy battle from the first table row of the decoy's index, and
 * keeps three per-user toggles in PlayerPrefs. InitStartdecoyinfo stores the map object that
 * OnClickedBattlestart asks for the battle, so it has to run before a start can succeed. Taps on
 * loop play and double speed count only while auto mode is stored as 1, and switching auto mode
 * off resets both. The team figures are redrawn from the user manager's current team on init, on
 * show and when a team selection ends.
 */
#include "game/screens/homeworld/csStartDecoyinfo.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/homeworld/csDecoyMap.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csTeamicondetail.h"
#include "game/ui/csTeamsetting.h"
#include "game/ui/csTeamstatusPanel.h"

namespace {

// The flag is inverted against the toggle: true shows the child named disable, which is the look
// of a toggle that is off.
void Disable(eng::GameObject* button, bool off) {
    if (button != nullptr) homeworld::SetChildActive(button, "disable", off);
}

// A key that was never stored counts as off, and so does a stored value other than 1.
bool On(const std::string& key) {
    return eng::PlayerPrefs::HasKey(key) && eng::PlayerPrefs::GetInt(key) == 1;
}

}  // namespace

// The user index in front keeps the toggles of different users apart: user 4321 gets
// 4321_ISAUTOMODE. Without a user manager the prefix is 0.
std::string csStartDecoyinfo::Key(const char* suffix) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return std::to_string(um != nullptr ? um->m_iUserindex : 0) + suffix;
}

void csStartDecoyinfo::InitStartdecoyinfo(eng::GameObject* map, int32_t decoyindex, int32_t area,
                                          int32_t level, const decoy::Tiles& tiles) {
    m_lpMosungview = map;
    const csRowlist* rows = decoy::Rows(decoyindex);
    const csTablerow* row = decoy::FirstRow(decoyindex);
    if (m_strMissionnum) m_strMissionnum->SetText("MISSION " + decoy::Col(row, "RANK"));
    if (m_strName) m_strName->SetText(decoy::Col(row, "NAME_ENG"));
    decoy::DrawBadges(row, m_imgRank.get(), m_imgClass.get(), 0.3f);
    decoy::DrawPlane(m_objDecoy.get(), "wavestart");
    // No rank image is passed this time, so this call only concerns the decoy type image.
    decoy::DrawBadges(row, nullptr, m_imgDecoytype.get(), 0.4f);
    if (m_strChance) m_strChance->SetText(decoy::Col(row, "TRYCOUNT"));
    if (m_strLevel) m_strLevel->SetText(std::to_string(level));

    const std::vector<std::string> matchcounts = decoy::Split(decoy::Col(row, "DATA13"));
    const auto icons = decoy::MatchIcons(decoy::ElementTally(area, tiles),
                                         decoy::Split(decoy::Col(row, "MATCHINDEX")), &matchcounts);
    decoy::BuildMatchPanel(m_tfBossDropparent.get(), m_pfGameitem, m_pfPlus, icons, true);

    decoy::DrawPossibleDrops(m_tfDropparent.get(), m_pfGameitem, rows);

    decoy::DrawMissionRewards(m_tfMissionDropparent.get(), m_pfGameitem, row);
    const csUserManager* um = csUserManager::INSTANCE.get();
    // Runs after DrawMissionRewards so that the gold icon lands behind the item icons. An amount
    // below 1 adds no icon.
    if (const int64_t gold = decoy::GoldReward(decoyindex, 1, um ? um->NORMALLASTMISSION() : 0); gold >= 1) {
        const std::string text = std::to_string(gold);
        decoy::RewardIcon(m_tfMissionDropparent.get(), m_pfGameitem, decoy::kGoldItem, &text);
    }

    // This row is built in place, so the old icons are removed first; otherwise a second init
    // would append to them.
    csUIView::DestroyChildren(m_tfSurvavalDropparent.get());
    const std::vector<std::string> survivecounts = decoy::Split(decoy::Col(row, "DATA14"));
    const std::vector<std::string> survive = decoy::Split(decoy::Col(row, "SURVIVEREWARD"));
    for (size_t i = 0; i < survive.size(); ++i) {
        // Counts pair with rewards by position, so the count is taken by i before the item is
        // tested. An entry with an item number of 0 or less is skipped without shifting the counts
        // of the entries behind it.
        const std::string count = decoy::At(survivecounts, i);
        if (const int32_t item = decoy::ToInt(survive[i]); item > 0)
            decoy::RewardIcon(m_tfSurvavalDropparent.get(), m_pfGameitem, item, &count);
    }

    ShowTeamstatus();
    if (m_Teamsetting) m_Teamsetting->SetOperatorElementUp(0);
}

void csStartDecoyinfo::OnShow() {
    ShowTeamstatus();
    csUIView::OnShow();
}

void csStartDecoyinfo::ShowTeamstatus() {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (!m_Totalstatus || um == nullptr) return;
    if (auto* panel = m_Totalstatus->GetComponent<csTeamstatusPanel>()) panel->ShowTeamstatus(um->MYTEAM());
}

void csStartDecoyinfo::OnClickedTeamSetting() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowBattleshipSetting(1, gameObject());
}

void csStartDecoyinfo::OnClickedTeamicon(eng::GameObject* icon) { OpenTeamiconDetail(icon, gameObject()); }

void csStartDecoyinfo::OnClickedAutomode() {
    const std::string key = Key("_ISAUTOMODE");
    // The new state: a stored 1 gives 0, while a stored 0 or a missing key gives 1.
    const int value = On(key) ? 0 : 1;
    Disable(m_btnAutomode.get(), value == 0);
    eng::PlayerPrefs::SetInt(key, value);
    // The other two toggles depend on auto mode, so turning it off also stores 0 for them and
    // marks them off. Turning it on leaves them as they are.
    if (value == 0) {
        Disable(m_btnLoopplay.get(), true);
        eng::PlayerPrefs::SetInt(Key("_ISLOOPPLAY"), 0);
        Disable(m_btn2xspeed.get(), true);
        eng::PlayerPrefs::SetInt(Key("_ISSPEEDUP"), 0);
    } else if (!eng::PlayerPrefs::GetBool("AUTOALIMPOPUP", false)) {
        // The notice opens whenever auto mode is switched on, until AUTOALIMPOPUP is stored as
        // true. It takes over this screen's size delta.
        if (eng::GameObject* popup = csUIView::PlaceUnder(m_objAutomodealimpopup, gameObject()))
            if (eng::RectTransform* rt = popup->rectTransform())
                if (const eng::RectTransform* mine = gameObject()->rectTransform())
                    rt->SetSizeDelta(mine->sizeDelta());
    }
}

void csStartDecoyinfo::OnClickedLoopplay() {
    // With auto mode off the tap ends here, before the mark or the stored value is touched.
    if (!On(Key("_ISAUTOMODE"))) return;
    const std::string key = Key("_ISLOOPPLAY");
    const int value = On(key) ? 0 : 1;
    Disable(m_btnLoopplay.get(), value == 0);
    eng::PlayerPrefs::SetInt(key, value);
}

void csStartDecoyinfo::OnClicked2xspeed() {
    if (!On(Key("_ISAUTOMODE"))) return;
    const std::string key = Key("_ISSPEEDUP");
    const int value = On(key) ? 0 : 1;
    Disable(m_btn2xspeed.get(), value == 0);
    eng::PlayerPrefs::SetInt(key, value);
}

void csStartDecoyinfo::OnClickedBattlestart() {
    csDecoyMap* map = csDecoyMap::Of(m_lpMosungview.get());
    // The screen closes only if the map reports a start; after a refusal it stays open and the
    // player can tap again.
    if (map != nullptr && map->Battlestart()) OnClickedExit();
}

void csStartDecoyinfo::OnClickedExit() {
    csUIView::OnClickedExit();
    // The base exit runs first, while the object still exists. Destroying it means that a later
    // opening needs a new object and a new init.
    eng::Destroy(gameObject());
}
