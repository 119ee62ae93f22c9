/*
 * Keeps the auto-play panel current: running time, gold, received items, mission labels, receive
 * rates and fleet warnings. StartAutomode resets the run's totals once, and m_bAutostart holds off
 * further resets until InitAutomode clears it. During a run EarnGold and AddRecvitems add to what
 * is shown, while a coroutine started by ShowAutomode moves the clock. Closing the panel stops
 * that clock but keeps the totals, so it can be shown again in the same run.
 */
#include "game/screens/mission/csAutomodeinfo.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/mission/csFleetwarning.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"
#include "game/ui/csAutomodeBattle.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csItem.h"
#include "game/ui/csPartsicon.h"

namespace {

// The count badge is the cell's third child and its label the badge's first child. A cell with
// fewer than three children is left as it is.
void SetCount(eng::GameObject* cell, int32_t count) {
    if (cell->childCount() < 3) return;
    eng::GameObject* badge = cell->GetChild(2);
    badge->SetActive(true);
    if (badge->childCount() > 0)
        if (auto* label = badge->GetChild(0)->GetComponent<eng::Text>())
            label->SetText(std::to_string(count));
}

void SetIcon(eng::GameObject* cell, eng::Sprite* sprite) {
    if (cell->childCount() == 0) return;
    if (auto* img = cell->GetChild(0)->GetComponent<eng::Image>()) img->SetSprite(sprite);
}

std::string Grouped(int64_t value) { return eng::Format("{0:#,###}", value); }

}  // namespace

// Fractions are cut off and the hours do not wrap into days. For 3725.9 seconds t is 3725, giving
// 1 hour, 62 % 60 = 2 minutes and 5 seconds: 01:02:05.
std::string csAutomodeinfo::TimeText(double seconds) {
    const auto t = static_cast<int64_t>(std::trunc(seconds));
    return eng::Format("{0:D2}:{1:D2}:{2:D2}", t / 3600, (t / 60) % 60, t % 60);
}

// Null when no manager is set or when it is not an auto-mode battle; callers check for that.
csAutomodeBattle* csAutomodeinfo::Battle() const {
    return dynamic_cast<csAutomodeBattle*>(m_GameManager.get());
}

void csAutomodeinfo::ShowTime() { csIcon::SetText(m_strTime, TimeText(AUTOSTARTTIME())); }

void csAutomodeinfo::ShowAutomode() {
    RefreshRate(eng::PlayerPrefs::GetInt(csPrefkeys::RECVRATE1.text, 0),
                eng::PlayerPrefs::GetInt(csPrefkeys::RECVRATE2.text, 0));
    StartCoroutine(CoAutoplaytime(), "CoAutoplaytime");
    RefreshFleetwarningboxes();
}

// Adds up play time about once a second, using measured time because a wait can overrun one
// second. The loop has no end of its own; OnClickedExit stops it by name.
eng::Task csAutomodeinfo::CoAutoplaytime() {
    float last = eng::Time::time;
    while (true) {
        const float now = eng::Time::time;
        if (const csAutomodeBattle* battle = Battle(); battle && battle->ISGAMING() && battle->IsHeroAlive())
            AUTOSTARTTIME(AUTOSTARTTIME() + static_cast<double>(now - last));
        // Moved forward even when nothing was added, so time spent outside a game or with the hero
        // dead is not counted later in one lump.
        last = now;
        ShowTime();
        co_await eng::WaitSeconds(1.f);
    }
}

void csAutomodeinfo::OnClickedExit() {
    StopCoroutine("CoAutoplaytime");
    gameObject()->SetActive(false);
}

// Ends the run: closes the panel as the exit button does, then clears the flag so that the next
// StartAutomode resets the totals.
void csAutomodeinfo::InitAutomode() {
    OnClickedExit();
    m_bAutostart = false;
}

void csAutomodeinfo::OnClickedSetting() {
    if (csAutomodeBattle* battle = Battle()) battle->OnClickedSetting();
}

void csAutomodeinfo::StartAutomode(int32_t, int32_t modeflag, int32_t, const std::string& mission,
                                   const std::string& wave) {
    // The mode marks follow modeflag on each call, even in the middle of a run, so this stands
    // before the early return.
    if (m_objAutomodes.size() > 1 && m_objAutomodes[1] && m_objAutomodes[1]->childCount() > 1) {
        m_objAutomodes[1]->GetChild(0)->SetActive(modeflag != 0);
        m_objAutomodes[1]->GetChild(1)->SetActive(modeflag == 0);
    }
    if (m_bAutostart) return;
    m_bAutostart = true;
    ChangeMissioninfo(mission, wave);
    AUTOSTARTTIME(0);
    csIcon::SetText(m_strTime, "00:00");
    m_lGold = 0;
    csIcon::SetText(m_strGold, "0");
    // The map points at cells that are destroyed below. Emptying it makes the first item of the
    // new run get a fresh cell instead of adding to an old one.
    m_dicItemcells.clear();
    const csUserManager* um = csUserManager::INSTANCE.get();
    csIcon::SetText(m_strTotalGold, Grouped(um ? um->m_lGold : 0));
    RefreshRate(eng::PlayerPrefs::GetInt(csPrefkeys::RECVRATE1.text, 0),
                eng::PlayerPrefs::GetInt(csPrefkeys::RECVRATE2.text, 0));
    // Going from the last child to the first keeps the remaining indexes valid even if a child
    // leaves the list as soon as it is destroyed.
    if (eng::GameObject* parent = m_tfItemparent.get())
        for (int i = parent->childCount() - 1; i >= 0; --i) eng::Destroy(parent->GetChild(i));
}

void csAutomodeinfo::ChangeMissioninfo(const std::string& mission, const std::string& wave) {
    csIcon::SetText(m_strMissionnum, mission);
    csIcon::SetText(m_strWavenum, wave);
}

// The run's gold is summed here from the amounts earned, while the player's total is taken as
// given and not computed.
void csAutomodeinfo::EarnGold(int64_t earned, int64_t total) {
    m_lGold += earned;
    csIcon::SetText(m_strGold, Grouped(m_lGold));
    csIcon::SetText(m_strTotalGold, Grouped(total));
}

// Makes a cell under the item parent and resets its local position and scale, so it does not keep
// the template's. Null when the template or the parent is not set.
eng::GameObject* csAutomodeinfo::NewCell(const eng::ObjectTemplate* tmpl) {
    if (tmpl == nullptr || !m_tfItemparent) return nullptr;
    eng::GameObject* cell = eng::Instantiate(tmpl, m_tfItemparent.get());
    if (cell == nullptr) return nullptr;
    cell->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    cell->transform()->SetLocalScale({1.f, 1.f, 1.f});
    return cell;
}

// Each list may be null, meaning nothing of that kind was received. Items with the same index
// share one cell and add up; parts and equipment get a cell for each record.
void csAutomodeinfo::AddRecvitems(const std::vector<ZGS_MYITEM>* items, const std::vector<ZGS_MYPART>* parts,
                                  const std::vector<ZGS_MYOPERATOREQUIP>* opequips,
                                  const std::vector<ZGS_MYSPACESHIPEQUIP>* shipequips) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (items)
        for (const ZGS_MYITEM& rec : *items) {
            // A map entry whose cell is gone does not count as found; a new cell is then made and
            // takes over the entry.
            if (auto it = m_dicItemcells.find(rec.m_iItemindex); it != m_dicItemcells.end() && it->second) {
                auto* item = it->second->GetComponent<csItem>();
                // The running total lives in the cell's csItem, not in the label. Receiving 3 and
                // later 5 of an item turns COUNT from 3 to 8 and the badge follows.
                const int32_t total = (item ? item->COUNT : 0) + rec.m_iCount;
                if (item) item->COUNT = total;
                SetCount(it->second.get(), total);
                continue;
            }
            eng::GameObject* cell = NewCell(m_pfGameitem.get());
            if (cell == nullptr) continue;
            SetIcon(cell, inventory::ItemSprite(rec.m_iItemindex));  // an unknown item shows no picture
            SetCount(cell, rec.m_iCount);
            // Stored as well as shown, because the next receipt of this item adds to COUNT.
            if (auto* item = cell->GetComponent<csItem>()) item->COUNT = rec.m_iCount;
            m_dicItemcells[rec.m_iItemindex] = cell;
        }
    if (parts)
        for (const ZGS_MYPART& rec : *parts) {
            // Does not go through NewCell, since parts use their own template and a scale of 0.85.
            eng::GameObject* cell = m_pfPartsitem && m_tfItemparent
                                        ? eng::Instantiate(m_pfPartsitem.get(), m_tfItemparent.get())
                                        : nullptr;
            if (cell == nullptr) continue;
            cell->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            cell->transform()->SetLocalScale({0.85f, 0.85f, 1.f});
            if (cell->childCount() > 0)
                if (auto* icon = cell->GetChild(0)->GetComponent<csPartsicon>())
                    icon->InitIcon(gameObject(), rec);
        }
    // Equipment: one cell per record; a row or grade the tables lack shows no picture.
    const auto equip = [&](eng::GameObject* cell, const jsText* icon, std::u16string_view rank) {
        // The grade becomes a number because the sprite lookup needs one; 0 or less means the rank
        // has no usable grade.
        const int32_t grade = inventory::GradeNumber(rank);
        if (icon && *icon && grade > 0) SetIcon(cell, inventory::EquipSprite(**icon, grade));
    };
    if (opequips)
        for (const ZGS_MYOPERATOREQUIP& rec : *opequips) {
            eng::GameObject* cell = NewCell(m_pfGameitem.get());
            // The cell is already in the list at this point, so without tables the record still
            // shows, just as a cell without its picture.
            if (cell == nullptr || db == nullptr) continue;
            const auto it = db->m_hashOperatorequips.find(rec.m_iEquipindex);
            equip(cell, it != db->m_hashOperatorequips.end() && it->second ? &it->second->ICON : nullptr,
                  rec.m_strRank);
        }
    if (shipequips)
        for (const ZGS_MYSPACESHIPEQUIP& rec : *shipequips) {
            eng::GameObject* cell = NewCell(m_pfGameitem.get());
            if (cell == nullptr || db == nullptr) continue;
            const auto it = db->m_hashSpaceshipArtifacts.find(rec.m_iArtifactindex);
            equip(cell, it != db->m_hashSpaceshipArtifacts.end() && it->second ? &it->second->ICON : nullptr,
                  rec.m_strRank);
        }
}

// Shows the two rates as given, with a percent sign; the callers here read them from the saved
// settings, where an unset one counts as 0.
void csAutomodeinfo::RefreshRate(int32_t rate1, int32_t rate2) {
    csIcon::SetText(m_strRecvrate1, std::to_string(rate1) + "%");
    csIcon::SetText(m_strRecvrate2, std::to_string(rate2) + "%");
}

void csAutomodeinfo::RefreshFleetwarningboxes() {
    const csAutomodeBattle* battle = Battle();
    // Warnings belong to a started run in battle type 1 that is not a PvP game. In other cases the
    // list stays empty and Build is still called with it.
    const bool shown = m_bAutostart && battle && battle->BATTLETYPE() == 1 && !battle->ISPVPGAME();
    const csUserManager* um = csUserManager::INSTANCE.get();
    std::vector<fleetwarning::Box> boxes;
    if (shown && um)
        boxes = fleetwarning::Boxes(um->m_iFleetenergyA, um->m_iFleetenergyB, "csAutomodeinfo1-1",
                                    "csAutomodeinfo1-2");
    fleetwarning::Build(m_tfFleetwarningparent.get(), m_pfFleetwarningbox.get(), boxes);
}
