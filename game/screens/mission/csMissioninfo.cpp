/*
 * Fills the mission briefing from the data tables and the user's progress, and redraws it as the
 * player steps between missions, flips toggles or opens popups. GetMissionInfo and the arrows go
 * through InitMissioninfo_Nonetwork, which derives the cleared and current flags, to
 * InitMissioninfo, which stores the mission and redraws everything. The start screen is a second
 * object of the same class, so some references are empty in one or the other and are checked
 * before use. Auto mode, loop and speed are stored per user in PlayerPrefs, while economy exists
 * only as the state of its button.
 */
#include "game/screens/mission/csMissioninfo.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/mission/csDropitemsPopup.h"
#include "game/screens/mission/csFleetwarning.h"
#include "game/screens/mission/csMissionrows.h"
#include "game/screens/mission/csMissionstartButton.h"
#include "game/screens/mission/csSweepticketView.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"
#include "game/ui/csFleetenergy.h"
#include "game/ui/csIcon.h"
#include "game/ui/csInventoryUtil.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTeamicondetail.h"
#include "game/ui/csTeamsetting.h"
#include "game/ui/csTeamstatusPanel.h"

namespace {

csUserManager* User() { return csUserManager::INSTANCE.get(); }

// An empty reference is skipped, which lets the outer and the nested briefing share this code
// although their fields differ.
void Show(const eng::Ref<eng::GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

// The "disable" child of a toggle button, shown while its function is off.
void ShowDisable(const eng::Ref<eng::GameObject>& button, bool shown) {
    // The meaning is reversed: true marks the function as off, so callers pass the negated
    // setting. A button without the child is left as it is.
    if (!button) return;
    if (eng::Transform* d = button->transform()->Find("disable")) d->gameObject()->SetActive(shown);
}

// A missing button or child answers false, the same as a function that is on. The child's own flag
// is read, so a hidden parent does not change the answer.
bool IsDisableShown(const eng::Ref<eng::GameObject>& button) {
    if (!button) return false;
    const eng::Transform* d = button->transform()->Find("disable");
    return d != nullptr && d->gameObject()->activeSelf();
}

// The user index is part of the key, so accounts on one device keep separate toggles. Without a
// user manager the settings of index 0 are used.
std::string ToggleKey(const csPrefkeys::Key& key) {
    const csUserManager* um = User();
    return csPrefkeys::PerUser(um ? um->m_iUserindex : 0, key);
}

// On only when the key exists and holds 1.
bool IsOn(const csPrefkeys::Key& key) {
    // A user who has never touched a toggle therefore starts with it off.
    const std::string k = ToggleKey(key);
    return eng::PlayerPrefs::HasKey(k) && eng::PlayerPrefs::GetInt(k) == 1;
}

void Store(const csPrefkeys::Key& key, bool on) { eng::PlayerPrefs::SetInt(ToggleKey(key), on ? 1 : 0); }

// The last mission reached in a mode, or 0 when there is no user or no entry for that mode.
// Callers read 0 as nothing cleared yet.
int32_t LastOfMode(int32_t mode) {
    const csUserManager* um = User();
    if (um == nullptr || mode < 0 || mode >= static_cast<int32_t>(um->m_iMylastmission.size())) return 0;
    return um->m_iMylastmission[static_cast<size_t>(mode)];
}

int32_t Normallast() {
    const csUserManager* um = User();
    return um ? um->NORMALLASTMISSION() : 0;
}

// Checks only the upper bound, so i must not be negative.
eng::GameObject* Child(const eng::Ref<eng::GameObject>& obj, int i) {
    return obj && i < obj->childCount() ? obj->GetChild(i) : nullptr;
}

void SetSlotSprite(eng::GameObject* slot, eng::Sprite* sprite) {
    if (auto* img = slot->GetComponent<eng::Image>()) img->SetSprite(sprite);
}

std::string IconOf(const jsText& icon) { return icon ? *icon : std::string(); }

}  // namespace

// 0 is normal, 1 ace and 2 legend. A mission missing from the table counts as normal, as does each
// mission while the tables are not loaded.
int32_t csMissioninfo::Mode(int32_t missionindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return 0;
    const auto it = db->m_dicMissiontypes.find(missionindex);
    return it == db->m_dicMissiontypes.end() ? 0 : it->second;
}

// Returns a pointer into the loaded tables, not a copy, so it is valid only as long as they are.
// Null means that the chapter, its missions or the list for this mode is absent.
const std::vector<int32_t>* csMissioninfo::ChapterMissions(int32_t chapterindex, int32_t mode) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashChapters.find(chapterindex);
    if (it == db->m_hashChapters.end() || !it->second || !it->second->MISSIONS) return nullptr;
    const jsMissionmodes& modes = *it->second->MISSIONS;
    const auto& list = mode == 1 ? modes.ACE : mode == 2 ? modes.LEGEND : modes.NORMAL;
    return list ? &*list : nullptr;
}

// Searches only the lists of the mission's own mode. 0 means that no chapter holds it, and
// GetMissionInfo then keeps the chapter it had.
int32_t csMissioninfo::FindChapter(int32_t missionindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || !db->m_Chapters || !db->m_Chapters->CHAPTERS) return 0;
    const int32_t mode = Mode(missionindex);
    int32_t found = 0;
    for (const jsChapter& chapter : *db->m_Chapters->CHAPTERS) {
        if (!chapter.MISSIONS) continue;
        const auto& list = mode == 1   ? chapter.MISSIONS->ACE
                           : mode == 2 ? chapter.MISSIONS->LEGEND
                                       : chapter.MISSIONS->NORMAL;
        if (list && std::find(list->begin(), list->end(), missionindex) != list->end())
            found = chapter.UNIQINDEX;  // no stop: the last chapter listing it wins
    }
    return found;
}

void csMissioninfo::Start() {
    // The four toggles are hidden on this screen, yet their settings are still read and kept
    // consistent by the methods below.
    Show(m_btnAutomode, false);
    Show(m_btnLoopplay, false);
    Show(m_btn2xspeed, false);
    Show(m_btnEconomy, false);
    csUIView::Start();
}

void csMissioninfo::OnShow() {
    // Refreshes what can change without a new mission: passes, energy and team. The mission's own
    // fields are left to InitMissioninfo.
    ShowPremium();
    RefreshFleetbar();
    ShowTeamstatus();
    TutorialHook();
    csUIView::OnShow();
}

void csMissioninfo::ShowPremium() {
    const csUserManager* um = User();
    Show(m_objPremium, um && um->m_bPremiummonthly);
    Show(m_objStrikerPremium, um && um->m_bStrikerPremiummonthly);
}

void csMissioninfo::ShowTeamstatus() {
    csUserManager* um = User();
    if (!m_Totalstatus || um == nullptr) return;
    if (auto* panel = m_Totalstatus->GetComponent<csTeamstatusPanel>()) panel->ShowTeamstatus(um->MYTEAM());
}

void csMissioninfo::RefreshFleetbar() {
    if (csFleetenergy* gauge = m_Fleetenergy.get()) gauge->RefreshFleetenergy();
}

// With locate the mission is shown in this briefing, after looking up its chapter. Without it the
// mission goes to the nested start screen, using the chapter already set.
void csMissioninfo::GetMissionInfo(int32_t missionindex, eng::Transform* /*parent*/, bool locate) {
    if (locate) {
        if (const int32_t chapter = FindChapter(missionindex); chapter != 0) m_iChapterindex = chapter;
        InitMissioninfo_Nonetwork(missionindex, m_iChapterindex, nullptr);
        return;
    }
    // Empty in the nested briefing, so asking that one for a start screen does nothing.
    if (!m_objStartMissioninfo) return;
    InitMissioninfo_Nonetwork(missionindex, m_iChapterindex, m_objStartMissioninfo.get());
}

void csMissioninfo::InitMissioninfo_Nonetwork(int32_t missionindex, int32_t chapterindex,
                                              eng::GameObject* target) {
    // With 12 as the last cleared mission of the mode, mission 12 gets m_iInfo1 = 1 and m_iInfo2 =
    // 0, mission 13 gets 0 and 1, and mission 14 gets 0 for both. InitMissioninfo shows the first
    // as the clear mark and the second as the combat mark.
    const int32_t last = LastOfMode(Mode(missionindex));
    MissionInfoRecord info;
    info.m_iMissionindex = missionindex;
    info.m_iInfo1 = last >= missionindex ? 1 : 0;
    // When nothing is cleared in the mode, any mission gets this flag, whatever its index.
    info.m_iInfo2 = missionindex == last + 1 || last == 0 ? 1 : 0;
    if (target != nullptr) {
        // Has to come before the fill, because InitMissioninfo writes the boss count only while
        // its label is active in the hierarchy.
        target->SetActive(true);
        if (auto* other = target->GetComponent<csMissioninfo>()) other->InitMissioninfo(info, chapterindex);
        return;
    }
    InitMissioninfo(info, chapterindex);
}

void csMissioninfo::InitMissioninfo(const MissionInfoRecord& info, int32_t chapterindex) {
    // Stored before anything is drawn: the click handlers work from these two fields, not from
    // what the labels say.
    m_iChapterindex = chapterindex;
    m_iMissionindex = info.m_iMissionindex;
    if (csMissionstartButton* bar = m_Startbar.get()) {
        // The flag and the index go in before the refresh, which would otherwise run with the
        // mission the bar had before.
        bar->m_bKeepMission = true;
        bar->m_iMissionindex = info.m_iMissionindex;
        bar->RefreshStartbutton();
    }
    const int32_t mission = m_iMissionindex;
    const int32_t mode = Mode(mission);
    const bool cleared = info.m_iInfo1 == 1;
    if (m_btnSweep) {
        // The sweep appears from mission 5 on and looks disabled while the mission is uncleared.
        // With 12 as the last one, 12 looks enabled and 13 disabled. It can still be tapped then,
        // and OnClickedSweep answers with a message.
        m_btnSweep->SetActive(mission > 4);
        ShowDisable(m_btnSweep, mission > LastOfMode(mode));
    }
    ShowPremium();
    if (m_objMissionmode)
        for (int i = 0; i < 3; ++i)
            if (eng::GameObject* c = Child(m_objMissionmode, i)) c->SetActive(i == mode);
    csIcon::SetText(m_strChapternum, std::to_string(chapterindex));
    // A mission the tables lack shows its numbers and leaves the slots empty.
    const csRowlist* rows = missionrows::Rows(mission);
    // Static, so that the reference below can bind to an empty list that outlives this call. The
    // wave count then reads 0 and the loops do nothing.
    static const csRowlist kNoRows;
    const csRowlist& list = rows ? *rows : kNoRows;
    // Values that hold for the whole mission, such as name, element and first-clear rewards, are
    // read from the first wave's row. This relies on Rows giving either null or a list with at
    // least one row.
    const csRow first = rows ? rows->front() : csRow{};
    csIcon::SetText(m_strWavecount, std::to_string(list.size()));
    const std::string name(missionrows::Text(first, "NAME"));
    csIcon::SetText(m_strMissionnum, name);
    csIcon::SetText(m_strMissionnum2, name);
    // Only missions with milestone points show this. Its mark is the first child of the first
    // child, as the template builds it.
    if (m_objMilestoneitem) {
        m_objMilestoneitem->SetActive(missionrows::Int(missionrows::Text(first, "MSPOINT")) > 0);
        if (eng::GameObject* c = Child(m_objMilestoneitem, 0); c && c->childCount() > 0)
            c->GetChild(0)->SetActive(cleared);
    }
    const int32_t element = missionrows::Int(missionrows::Text(first, "ELEMENT"));
    // Passed by reference and advanced by FillFirstclear, so it ends as the index of the first
    // unused slot. If three slots are taken, it is 3, and the loop further down hides slot 3 and
    // those after it.
    size_t left = 0;
    FillFirstclear(first, cleared, left);
    // Boss waves are the rows whose WAVECHECK is anything but "0". Ten rows with two such values
    // give "x2". A label that is not active in the hierarchy keeps its old text.
    if (m_strBosscount && m_strBosscount->gameObject()->activeInHierarchy()) {
        const auto bosses = std::count_if(list.begin(), list.end(), [](const csRow& r) {
            return missionrows::Text(r, "WAVECHECK") != "0";
        });
        m_strBosscount->SetText("x" + std::to_string(bosses));
    }
    size_t right = 0;
    FillDrops(list, right);
    for (size_t s = left; s < m_objLeftItems.size(); ++s) Show(m_objLeftItems[s], false);
    for (size_t k = right; k < m_objRightItems.size(); ++k) Show(m_objRightItems[k], false);
    ShowElement(element);
    Show(m_objClear, cleared);
    Show(m_objCombatnow, info.m_iInfo2 == 1);
    if (Chaptermap) {
        Chaptermap->gameObject()->SetActive(true);
        // The number is padded to three digits, so chapter 7 loads chapter-007.
        csIcon::SetSprite(Chaptermap, eng::Format("Images/UI/Chapter/chapter-{0:D3}", chapterindex));
    }
    RefreshFleetbar();
    RefreshChapterbar(list, mission, chapterindex);
    if (m_Teamsetting) m_Teamsetting->SetOperatorElementUp(element);
    ShowTeamstatus();
    ShowDisable(m_btnAutomode, !IsOn(csPrefkeys::ISAUTOMODE));
    // Has to follow the line above: with both energies at 0 it turns auto mode off and overrides
    // the state just drawn.
    ShowFleetwarnings();
}

// Three kinds of reward share the slots in a fixed order: items, then parts, then ship artifacts.
// Each group goes on where the one before it stopped, and whatever does not fit is left out.
void csMissioninfo::FillFirstclear(const csRow& first, bool cleared, size_t& slot) {
    const size_t full = m_objLeftItems.size();
    const auto items = missionrows::List(first, "FIRSTITEMINDEX");
    // Counts are matched to items by position, so the second entry here belongs to the second
    // item.
    const auto counts = missionrows::List(first, "DATA13");
    // A reward already received is drawn at half brightness, along with its received mark.
    const float f = cleared ? 0.5f : 1.f;
    for (size_t p = 0; p < items.size() && slot < full; ++p) {
        const int32_t item = missionrows::Int(items[p]);
        eng::GameObject* cell = m_objLeftItems[slot].get();
        ++slot;  // a miss leaves its slot empty rather than moving the next reward into it
        if (cell == nullptr) continue;
        if (inventory::ItemRow(item) == nullptr) {
            cell->SetActive(false);
            continue;
        }
        cell->SetActive(true);
        SetSlotSprite(cell, inventory::ItemSprite(item));
        if (auto* img = cell->GetComponent<eng::Image>()) img->SetColor({f, f, f, 1.f});
        if (cell->childCount() > 0) cell->GetChild(0)->SetActive(cleared);
        if (auto* shortcut = cell->GetComponent<csItemshortcut>()) shortcut->InitItemshortcut(item, nullptr);
        if (cell->childCount() > 1) {
            eng::GameObject* countobj = cell->GetChild(1);
            const std::string_view count = missionrows::At(counts, p);
            // The badge is switched in both directions because the slot may still show the count
            // of the mission displayed before.
            countobj->SetActive(!count.empty());
            if (!count.empty() && countobj->childCount() > 0)
                if (auto* label = countobj->GetChild(0)->GetComponent<eng::Text>())
                    label->SetText(std::string(count));
        }
    }
    if (slot >= full) return;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return;
    for (const std::string_view entry : missionrows::List(first, "FIRSTPARTSINDEX")) {
        if (slot >= full) return;
        eng::GameObject* cell = m_objLeftItems[slot++].get();
        if (cell == nullptr) continue;
        const auto it = db->m_hashPartses.find(missionrows::Int(entry));
        if (it == db->m_hashPartses.end() || !it->second) {
            cell->SetActive(false);
            continue;
        }
        cell->SetActive(true);
        SetSlotSprite(cell, csIcon::LoadSprite("Images/UI/Parts/Icon/" + IconOf(it->second->ICON)));
        // Parts come without a number, so a count left from an item that used this slot earlier is
        // hidden.
        if (cell->childCount() > 1) cell->GetChild(1)->SetActive(false);
    }
    const auto artifacts = missionrows::List(first, "FIRSTSPARTIFACTINDEX");
    const auto ranks = missionrows::List(first, "FIRSTSPARTIFACTRANK");
    for (size_t q = 0; q < artifacts.size() && slot < full; ++q) {
        eng::GameObject* cell = m_objLeftItems[slot++].get();
        if (cell == nullptr) continue;
        const auto it = db->m_hashSpaceshipArtifacts.find(missionrows::Int(artifacts[q]));
        // Ranks are matched to artifacts by position too, and the code is turned into a number,
        // with 0 for one that is not known.
        const int32_t grade = missionrows::GradeNumber(missionrows::At(ranks, q));
        if (it == db->m_hashSpaceshipArtifacts.end() || !it->second || grade == 0) {
            cell->SetActive(false);  // an unknown artifact or grade code shows no picture
            continue;
        }
        cell->SetActive(true);
        // The picture's name is the artifact's icon followed by the grade in three digits, so the
        // icon "abc" with grade 4 loads abc004.
        SetSlotSprite(cell, csIcon::LoadSprite(eng::Format("Images/UI/Gameitem/{0}{1:D3}",
                                                           IconOf(it->second->ICON), grade)));
    }
}

// Gathers the drops of the normal waves into the right-hand slots. Unlike in FillFirstclear, an
// unknown entry takes no slot here, so the drops stay packed from the front.
void csMissioninfo::FillDrops(const csRowlist& rows, size_t& slot) {
    const size_t full = m_objRightItems.size();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Compares with the items already placed, read back from their shortcuts, so an item that
    // drops in several waves shows once. Waves with 101, 102 and then 101, 103 fill three slots.
    // Only slots below the counter are read, since later ones may still hold the previous
    // mission's items.
    const auto shownBefore = [&](int32_t item) {
        for (size_t i = 0; i < slot; ++i) {
            const eng::GameObject* cell = m_objRightItems[i].get();
            const auto* shortcut = cell ? cell->GetComponent<csItemshortcut>() : nullptr;
            if (shortcut && shortcut->ITEMINDEX == item) return true;
        }
        return false;
    };
    for (const csRow& row : rows) {
        if (slot >= full) return;
        // Boss waves are left out by the same test that counts them in InitMissioninfo.
        if (missionrows::Text(row, "WAVECHECK") != "0") continue;
        for (const std::string_view entry : missionrows::List(row, "ITEMINDEX")) {
            if (slot >= full) return;
            const int32_t item = missionrows::Int(entry);
            if (shownBefore(item)) continue;
            if (inventory::ItemRow(item) == nullptr) continue;  // an item the tables lack is skipped
            eng::GameObject* cell = m_objRightItems[slot++].get();
            if (cell == nullptr) continue;
            cell->SetActive(true);
            SetSlotSprite(cell, inventory::ItemSprite(item));
            if (auto* shortcut = cell->GetComponent<csItemshortcut>())
                shortcut->InitItemshortcut(item, nullptr);
        }
        for (const std::string_view entry : missionrows::List(row, "PARTSINDEX")) {
            if (slot >= full) return;
            // Only the parts need this table. Leaving just this loop lets the items of the
            // following waves still be shown.
            if (db == nullptr) break;
            const auto it = db->m_hashPartses.find(missionrows::Int(entry));
            if (it == db->m_hashPartses.end() || !it->second) continue;
            eng::GameObject* cell = m_objRightItems[slot++].get();
            if (cell == nullptr) continue;
            cell->SetActive(true);
            SetSlotSprite(cell, csIcon::LoadSprite("Images/UI/Parts/Icon/" + IconOf(it->second->ICON)));
        }
    }
}

void csMissioninfo::ShowElement(int32_t element) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (m_imgElemental) {
        // The icon's number has two digits and the tag's has none added: element 3 loads
        // icon-elemental-03 and racetag-3.
        csIcon::SetSprite(m_imgElemental, eng::Format("Images/UI/Mission/icon-elemental-{0:D2}", element));
        // The range is checked before the colour table is indexed. An element without a colour
        // keeps the tint the icon had.
        if (db && element >= 0 && element < static_cast<int32_t>(db->m_Elementcolors.size()))
            if (const auto& html = db->m_Elementcolors[static_cast<size_t>(element)])
                csIcon::SetHtmlColor(m_imgElemental, *html);
    }
    if (m_imgElementaltag) {
        csIcon::SetSprite(m_imgElementaltag, eng::Format("Images/UI/Mission/racetag-{0}", element));
        // Follows the sprite change, so the tag takes the size of the new picture.
        m_imgElementaltag->SetNativeSize();
    }
}

void csMissioninfo::RefreshChapterbar(const csRowlist& rows, int32_t missionindex, int32_t chapterindex) {
    ShowElement(rows.empty() ? 0 : missionrows::Int(missionrows::Text(rows.front(), "ELEMENT")));
    const int32_t mode = Mode(missionindex);
    const int32_t last = LastOfMode(mode);
    const std::vector<int32_t>* missions = ChapterMissions(chapterindex, mode);
    if (eng::GameObject* parent = m_tfNemoparent.get()) {
        // Old dots go first, or each step to another mission would add a second set. Going
        // backwards keeps the indices valid if a child is removed at once.
        for (int i = parent->childCount() - 1; i >= 0; --i) eng::Destroy(parent->GetChild(i));
        if (missions && m_pfNemo)
            for (const int32_t x : *missions) {
                eng::GameObject* dot = eng::Instantiate(m_pfNemo.get(), parent);
                if (dot == nullptr) continue;
                dot->transform()->SetLocalScale({1.f, 1.f, 1.f});
                dot->transform()->SetLocalPosition({0.f, 0.f, 0.f});
                // The shown mission is tested first, so it is yellow even when cleared. For
                // missions 21 to 25 with 23 as the last and 24 shown, the dots are three white,
                // one yellow and one black.
                if (auto* img = dot->GetComponent<eng::Image>())
                    img->SetColor(x == missionindex ? eng::Color{1.f, 0.92156863f, 0.015686275f, 1.f}
                                  : x <= last       ? eng::Color{1.f, 1.f, 1.f, 1.f}
                                                    : eng::Color{0.f, 0.f, 0.f, 1.f});
            }
    }
    // Hidden at mission 5, which matches OnClickedLeft refusing to go below it.
    Show(m_btnLeft, missionindex > 5);
    // The player can step one past the last cleared normal mission. With 23 as the last, 23 still
    // shows the arrow and leads to 24, where it is hidden. The list is tested for entries before
    // its last one is read.
    Show(m_btnRight, missionindex < Normallast() + 1 && missions && !missions->empty() &&
                         missions->back() >= missionindex);
    ShowDisable(m_btnLoopplay, !IsOn(csPrefkeys::ISLOOPPLAY));
    ShowDisable(m_btn2xspeed, !IsOn(csPrefkeys::ISSPEEDUP));
    // The clip plays once (the template's clip does not loop).
    if (auto* anim = GetComponent<eng::Animation>()) anim->Play("Ani_UI_StartMissionInfo");
}

void csMissioninfo::ShowFleetwarnings() {
    const csUserManager* um = User();
    // Without a user manager both energies count as 0, which gives the two red boxes and switches
    // auto mode off.
    const int32_t a = um ? um->m_iFleetenergyA : 0;
    const int32_t b = um ? um->m_iFleetenergyB : 0;
    fleetwarning::Build(m_tfFleetwarningparent.get(), m_pfFleetwarningbox.get(),
                        fleetwarning::Boxes(a, b, "csMissioninfo1-2", "csMissioninfo1-3"));
    if (a == 0 && b == 0) {
        ShowDisable(m_btnAutomode, true);
        // The stored setting is cleared as well as the picture, because the loop and speed
        // handlers ask the setting and not the button.
        Store(csPrefkeys::ISAUTOMODE, false);
    }
}

void csMissioninfo::OnClickedRight() {
    // Has no limit of its own: RefreshChapterbar decides whether the arrow that leads here is
    // shown.
    InitMissioninfo_Nonetwork(m_iMissionindex + 1, m_iChapterindex, nullptr);
}

void csMissioninfo::OnClickedLeft() {
    if (m_iMissionindex - 1 < 5) return;
    InitMissioninfo_Nonetwork(m_iMissionindex - 1, m_iChapterindex, nullptr);
}

void csMissioninfo::OnClickedAutomode() {
    const bool on = !IsOn(csPrefkeys::ISAUTOMODE);
    ShowDisable(m_btnAutomode, !on);
    Store(csPrefkeys::ISAUTOMODE, on);
    if (on) {
        // The notice is skipped once the player has asked not to see it again. This key is used
        // without the user index, so that choice counts for all accounts on the device.
        if (eng::PlayerPrefs::GetBool(csPrefkeys::AUTOALIMPOPUP.text, false) || !m_objAutomodealimpopup)
            return;
        eng::GameObject* notice = eng::Instantiate(m_objAutomodealimpopup.get(), gameObject());
        if (notice == nullptr) return;
        notice->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        notice->transform()->SetLocalScale({1.f, 1.f, 1.f});
        // The notice takes the briefing's own size, provided both have a rect transform.
        if (eng::RectTransform* rt = notice->rectTransform(); rt && gameObject()->rectTransform())
            rt->SetSizeDelta(gameObject()->rectTransform()->sizeDelta());
        return;
    }
    // Loop, speed and economy all depend on auto mode, so they go off with it. Economy has no
    // stored value, so only its picture changes.
    ShowDisable(m_btnLoopplay, true);
    Store(csPrefkeys::ISLOOPPLAY, false);
    ShowDisable(m_btn2xspeed, true);
    Store(csPrefkeys::ISSPEEDUP, false);
    ShowDisable(m_btnEconomy, true);
}

// Works only in auto mode. Switching off is allowed at any time after that, while switching on
// needs energy left in at least one of the two fleets.
void csMissioninfo::OnClickedLoopplay() {
    if (!IsOn(csPrefkeys::ISAUTOMODE)) return;
    bool on = IsOn(csPrefkeys::ISLOOPPLAY);
    if (on) {
        on = false;
    } else {
        const csUserManager* um = User();
        if (um == nullptr || (um->m_iFleetenergyA == 0 && um->m_iFleetenergyB == 0)) return;
        on = true;
    }
    ShowDisable(m_btnLoopplay, !on);
    Store(csPrefkeys::ISLOOPPLAY, on);
    // Economy can be used only while looping, so it is marked off when the loop ends.
    if (!on) ShowDisable(m_btnEconomy, true);
}

void csMissioninfo::OnClicked2xspeed() {
    if (!IsOn(csPrefkeys::ISAUTOMODE)) return;
    const bool on = !IsOn(csPrefkeys::ISSPEEDUP);
    ShowDisable(m_btn2xspeed, !on);
    Store(csPrefkeys::ISSPEEDUP, on);
}

void csMissioninfo::OnClickedEconomy() {
    if (!IsOn(csPrefkeys::ISLOOPPLAY) || !m_btnEconomy) return;
    // The button's picture is the state itself, so it is read back and reversed here. Code that
    // needs to know about economy has to ask the button.
    ShowDisable(m_btnEconomy, !IsDisableShown(m_btnEconomy));
}

void csMissioninfo::OnClickedAllitems() {
    if (!m_pfDropitemspopup) return;
    // The popup is placed beside the briefing, not inside it, so destroying the briefing would not
    // remove it. That is why it is remembered below and destroyed in OnClickedExit.
    eng::GameObject* parent = transform()->parent() ? transform()->parent()->gameObject() : nullptr;
    eng::GameObject* obj = eng::Instantiate(m_pfDropitemspopup.get(), parent);
    auto* popup = obj ? obj->GetComponent<csDropitemsPopup>() : nullptr;
    if (popup == nullptr) return;
    // The second argument tells the popup whether the mission lies at or below the last normal
    // one.
    popup->InitDropitemsPopup(m_iMissionindex, Normallast() >= m_iMissionindex);
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    m_Dropitemspopup = eng::Ref<csDropitemsPopup>(popup);
}

void csMissioninfo::OnClickedStartbattle() {
    csLobbyHub* hub = csLobbyHub::CURRENT;
    eng::GameObject* lobby = hub ? hub->HubObject() : nullptr;
    // Does not start a battle: it opens the nested start screen for the same mission.
    // GetMissionInfo ignores the transform passed here.
    GetMissionInfo(m_iMissionindex, lobby ? lobby->transform() : nullptr, false);
}

void csMissioninfo::OnClickedSweep() {
    // The same test as the one behind the button's disabled look, made per mode, so an ace mission
    // is measured against the last ace mission.
    if (LastOfMode(Mode(m_iMissionindex)) < m_iMissionindex) {
        csMessagePopup::ShowPopup(kSweepOnlyCleared, false);
        return;
    }
    eng::GameObject* obj = csUIView::OpenOnCanvas(m_pfSweepticketView.get());
    auto* view = obj ? obj->GetComponent<csSweepticketView>() : nullptr;
    if (view == nullptr) return;
    obj->SetActive(true);
    view->InitSweepticketView(m_iMissionindex);
}

void csMissioninfo::OnClikcedFleetenergy() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowFleetenergyView(gameObject());
}

void csMissioninfo::OnClickedTeamSetting() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowBattleshipSetting(1, gameObject());
}

void csMissioninfo::OnClickedTeamicon(eng::GameObject* icon) { OpenTeamiconDetail(icon, gameObject()); }

// The team number is not needed, because ShowTeamstatus asks the user manager for the current
// team.
void csMissioninfo::OnClickedTeamselectEnd(int32_t /*team*/) { ShowTeamstatus(); }

void csMissioninfo::OnClickedExit() {
    // The popup goes first, while the reference to it can still be followed.
    if (m_Dropitemspopup) eng::Destroy(m_Dropitemspopup->gameObject());
    m_Dropitemspopup = nullptr;
    // Hides the briefing right away, whenever the destruction itself takes effect.
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}

void csMissioninfo::TutorialHook() {
    if (csNavigator::CURRENT == nullptr) return;
    if (csLobbyHub* hub = csLobbyHub::CURRENT; hub && hub->IsAdverpopupShown()) return;
    // A user without a stored step gets 10000. The tutorial starts only if the step is this
    // screen's and its mission result is not already recorded, so showing the screen again later
    // does not repeat it.
    const int32_t step = eng::PlayerPrefs::GetInt(ToggleKey(csPrefkeys::TUTORIALINDEX), 10000);
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (step != kTutorialStep || db == nullptr || db->IsTutorialMissionResult(step)) return;
    StartCoroutine(CoStartTutorial(step), "CoStartTutorial");
}

eng::Task csMissioninfo::CoStartTutorial(int32_t step) {
    // Waits a frame so that the briefing is up before the tutorial starts. The navigator is looked
    // up again afterwards, since it may have gone in the meantime.
    co_await eng::NextFrame();
    csNavigator* nav = csNavigator::CURRENT;
    if (nav == nullptr) co_return;
    eng::GameObject* lobby = nav->LobbyRoot();
    eng::GameObject* canvas = lobby ? lobby->FindChild("Canvas") : nullptr;
    nav->StartTutorial(step, canvas, false);
}
