/*
 * Shows a team on a panel: ship, four operators, four parts, striker type and the team tabs.
 * Panels enter themselves in TEAMSETTINGS on Awake, so a team change made on one redraws the
 * others through SetAllTeamsettings. SetTeamsetting picks the loadout and DrawTeam puts it on the
 * icons, ship first, because the parts marks and type buttons are worked out from icons already
 * drawn. Icon clicks go on to the parent object as messages. The chosen team index is shared
 * through the user manager and also written to the player preferences.
 */
#include "game/ui/csTeamsetting.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/data/csRowOf.h"
#include "game/state/csTeamloadout.h"
#include "game/state/csUserManager.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csTreeBuilder.h"

namespace {

using tables::RowOf;

// Null passes through here and in the helpers below, so lookups can be chained without a check at
// each step.
eng::GameObject* ChildOf(const eng::Component* c, std::string_view name) {
    return c == nullptr ? nullptr : c->gameObject()->FindChild(name);
}

void SetActive(eng::GameObject* obj, bool value) {
    if (obj != nullptr) obj->SetActive(value);
}

bool ObjectActive(const eng::Component* c) { return c != nullptr && c->gameObject()->activeSelf(); }

eng::GameObject* ParentOf(const eng::Component* c) {
    return c == nullptr ? nullptr : c->gameObject()->parent();
}

// Type 0 maps to 1, type 1 to 2 and any other to 3, so operator 12 with type 1 gives
// skillicon-012-2.
std::string SkillIconPath(int32_t operatorIndex, int32_t strikerType) {
    const int32_t skill = strikerType == 0 ? 1 : strikerType == 1 ? 2 : 3;
    return eng::Format("Images/UI/Operator/skillicon/skillicon-{0:D3}-{1}", operatorIndex, skill);
}

}  // namespace

csTeamsetting::csTeamsetting() = default;

void csTeamsetting::Awake() {
    // Entries of destroyed panels are never read again; dropping them keeps
    // the list from growing over a long session.
    std::erase_if(TEAMSETTINGS, [](const eng::Ref<csTeamsetting>& p) { return !p; });
    // A destroyed panel need not remove its entry: the reference then tests false, and
    // SetAllTeamsettings skips it.
    TEAMSETTINGS.emplace_back(this);
}

// Puts the name of the mission that opens the lock into a shared text. An unknown mission, or a
// row without NAME, leaves the name blank but still returns the text; without tables the result is
// empty.
std::string csTeamsetting::LockText(int32_t openValue) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return {};
    std::string mission;
    const auto it = db->m_hashMissionCsvs.find(openValue);
    if (it != db->m_hashMissionCsvs.end() && !it->second.empty() && it->second.front()) {
        const auto name = it->second.front()->find("NAME");
        if (name != it->second.front()->end()) mission = name->second;
    }
    return eng::Format(db->m_Popupcodes.GetText("csArenaselectview1-1"), mission);
}

// Sets the locks from the user's progress. OnClickedTeamselect later refuses a tab by looking at
// its lock object, so these states are a rule and not just a picture.
void csTeamsetting::Start() {
    const csUserManager* user = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (user == nullptr || db == nullptr || !db->m_Services) return;
    const int32_t progress = user->NORMALLASTMISSION();
    const jsServiceArray& services = *db->m_Services;
    if (eng::Text* lock = m_strPassive2lock.get()) {
        lock->SetText(LockText(services.PASSIVESLOT2OPEN));
        // The text's parent is what gets switched, so the mark and its text appear and vanish
        // together.
        SetActive(lock->gameObject()->parent(), progress < services.PASSIVESLOT2OPEN);
    }
    // Tabs 1 and 2 use entries 0 and 1, hence the t - 1 below. Tab 0 is left out, as the first
    // team has no opening condition.
    const int32_t opens[2] = {services.STRIKERSTARTLEVEL, services.STRIKER3OPENLEVEL};
    for (int t = 1; t <= 2; ++t) {
        eng::GameObject* lock = ChildOf(m_btnTeams[t].get(), "lock");
        if (lock == nullptr) continue;
        const bool locked = progress < opens[t - 1];
        lock->SetActive(locked);
        if (!locked) continue;
        if (eng::GameObject* label = lock->FindChild("Text (TMP)")) {
            if (auto* text = label->GetComponent<eng::Text>()) text->SetText(LockText(opens[t - 1]));
        }
    }
}

void csTeamsetting::OnEnable() {
    // The flag skips one automatic draw and clears itself, so the next enable draws again.
    if (m_bNoenable)
        m_bNoenable = false;
    else
        SetTeamsetting(nullptr);
    ShowOperatorSlots(true);
    // Goes back to the first team on each enable. When that team is already current the call
    // returns early, which is why the draw above cannot be left to it.
    OnClickedTeamselect(0);
}

void csTeamsetting::ShowSelectedTab(int32_t team) {
    for (int i = 0; i < 3; ++i) SetActive(ChildOf(m_btnTeams[i].get(), "selected"), i == team);
}

// Null stands for the user's current team; without a user there is then nothing to draw, and the
// panel keeps its look.
void csTeamsetting::SetTeamsetting(const csTeamloadout* loadout) {
    csUserManager* user = csUserManager::INSTANCE.get();
    if (loadout == nullptr) {
        if (user == nullptr) return;
        loadout = &user->MYTEAM();
    }
    if (user != nullptr) ShowSelectedTab(user->m_iMyteamindex);
    DrawTeam(*loadout);
    // Put on again after the draw because the marks depend on the operators now shown.
    if (m_iElement > 0) SetOperatorElementUp(m_iElement);
}

// The order matters. RefreshPartsmark reads the ship icon and empties the parts icons, so it runs
// after the ship and before the parts. RefreshTeamsetting reads the lead operator's icon, so it
// comes after the operators.
void csTeamsetting::DrawTeam(const csTeamloadout& loadout) {
    if (csSpaceshipicon* ship = m_Battleshipicon.get()) {
        if (loadout.m_Spaceship.m_iUniqindex > 0) {
            ship->gameObject()->SetActive(true);
            ship->InitIcon(gameObject(), loadout.m_Spaceship, loadout.m_Spaceshipdata, false,
                           loadout.m_iSkinindex, loadout.m_strSkinrank, false);
        } else {
            ship->gameObject()->SetActive(false);
            // Hiding the icon is not enough: OpenTeamiconDetail reads this number and takes a
            // value below 1 as an empty slot.
            ship->m_Myspaceshipdata.m_iUniqindex = 0;
        }
    }
    for (size_t i = 0; i < 4; ++i) {
        csOperatoricon* icon = m_Operatoricons[i].get();
        if (icon == nullptr) continue;
        if (loadout.m_iOperatorids[i] > 0) {
            icon->gameObject()->SetActive(true);
            icon->InitIcon(gameObject(), loadout.m_Operators[i], loadout.m_Operatordatas[i], false, false);
        } else {
            icon->gameObject()->SetActive(false);
            icon->m_Myoperatordata.m_iUniqindex = 0;
        }
    }
    RefreshPartsmark();
    for (size_t i = 0; i < 4; ++i) {
        csPartsicon* icon = m_Partsicons[i].get();
        if (icon == nullptr) continue;
        const int32_t id = loadout.m_iPartsids[i];
        // The id must agree with the record beside it; an id whose record is not filled in is
        // drawn as an empty slot.
        if (id > 0 && id == loadout.m_Parts[i].m_iUniqindex) {
            icon->gameObject()->SetActive(true);
            icon->InitIcon(gameObject(), loadout.m_Parts[i]);
        } else {
            icon->gameObject()->SetActive(false);
            icon->m_Mypartsdata.m_iUniqindex = 0;
        }
    }
    RefreshTeamsetting(loadout.m_iStrikerids[0]);
}

// Derives the four slot marks from the ship's rank entry. It also empties the parts icons, so a
// caller that wants parts shown has to draw them afterwards.
void csTeamsetting::RefreshPartsmark() {
    for (const auto& p : m_Partsicons) {
        if (csPartsicon* icon = p.get()) {
            icon->gameObject()->SetActive(false);
            icon->m_Mypartsdata.m_iUniqindex = 0;
        }
    }
    const csSpaceshipicon* ship = m_Battleshipicon.get();
    // Without a visible ship there is no rank to read, so the slots are marked as locked.
    if (!ObjectActive(ship)) {
        for (const auto& mark : m_imgPartsmarks) {
            if (eng::GameObject* parent = ParentOf(mark.get())) SetActive(parent->FindChild("locked"), true);
        }
        return;
    }
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const auto row = db ? RowOf(db->m_hashSpaceships, ship->m_Myspaceshipdata.m_iSpaceshipindex) : nullptr;
    // With no row, no rank list or no matching rank, the marks keep their last look.
    if (!row || !row->RANK) return;
    const std::string rank = csIcon::Rank(ship->m_Myspaceshipdata.m_strRank);
    const auto it = std::find_if(row->RANK->begin(), row->RANK->end(),
                                 [&](const jsSpaceshiprank& r) { return r.RANKING == rank; });
    if (it == row->RANK->end()) return;
    // A negative value hides the slot, 0 shows it locked, and a positive one picks the mark's
    // picture: 3 loads parts-03.
    const int32_t values[4] = {it->PARTSSLOT1, it->PARTSSLOT2, it->PARTSSLOT3, it->PARTSSLOT4};
    for (size_t k = 0; k < 4; ++k) {
        eng::Image* mark = m_imgPartsmarks[k].get();
        eng::GameObject* parent = ParentOf(mark);
        if (parent == nullptr) continue;
        // Undoes a hide left by an earlier ship or rank.
        parent->SetActive(true);
        const int32_t v = values[k];
        if (v < 0) {
            parent->SetActive(false);
        } else if (v == 0) {
            SetActive(parent->FindChild("locked"), true);
        } else {
            SetActive(parent->FindChild("locked"), false);
            mark->SetSprite(csIcon::LoadSprite(eng::Format("Images/UI/Mission/parts-{0:D2}", v)));
            // The native size is restored before halving, so repeated refreshes do not shrink the
            // mark further: a 64 by 32 sprite ends at 32 by 16 each time.
            mark->SetNativeSize();
            if (eng::RectTransform* rt = mark->rectTransform()) rt->SetSizeDelta(rt->sizeDelta() * 0.5f);
        }
    }
}

// The element is kept so that SetTeamsetting can put the marks back after a redraw. A value of 0
// or less turns them off on the operators shown.
void csTeamsetting::SetOperatorElementUp(int32_t element) {
    m_iElement = element;
    for (const auto& ref : m_Operatoricons) {
        csOperatoricon* icon = ref.get();
        if (!ObjectActive(icon) || icon->m_Myoperatordata.m_iOperatorindex <= 0) continue;
        const int32_t e = icon->m_lpOperatordata ? icon->m_lpOperatordata->ELEMENT : 0;
        // An operator is marked when its element is one above the given one: 2 marks 3. A given 4
        // marks 5 and also 1, and a given 5 marks each operator shown.
        const bool up = element > 0 && (e == element + 1 || element == 5 || (e == 1 && element == 4));
        csIcon::SetActive(icon->m_objElementup, up);
    }
}

// The picture comes from the lead operator, so while that slot is empty no button gets a new
// picture or shows its selection.
void csTeamsetting::RefreshTeamsetting(int32_t strikerType) {
    const csOperatoricon* lead = m_Operatoricons[0].get();
    const bool leadShown = ObjectActive(lead);
    for (size_t i = 0; i < m_btnStrikertype.size(); ++i) {
        eng::Button* button = m_btnStrikertype[i].get();
        if (button == nullptr) continue;
        const bool chosen = static_cast<int64_t>(i) == strikerType;
        if (chosen && leadShown) {
            if (auto* img = button->GetComponent<eng::Image>())
                img->SetSprite(
                    csIcon::LoadSprite(SkillIconPath(lead->m_Myoperatordata.m_iOperatorindex, strikerType)));
        }
        SetActive(button->gameObject()->GetChild(0), chosen && leadShown);
        // Outside the battle view just the chosen type's button stays visible. In the battle view
        // visibility is not touched here, so the other types can still be clicked.
        if (!m_bIsBattleteamsettingview) button->gameObject()->SetActive(chosen);
    }
}

// Writes the choice into the current team before touching the buttons, so a later redraw, which
// reads m_iStrikerids[0], agrees with it. Unlike RefreshTeamsetting, it does not ask whether the
// lead icon is visible and hides no button.
void csTeamsetting::OnClickedStrikertype(int32_t strikerType) {
    csUserManager* user = csUserManager::INSTANCE.get();
    if (user != nullptr) user->MYTEAM().m_iStrikerids[0] = strikerType;
    const csOperatoricon* lead = m_Operatoricons[0].get();
    for (size_t i = 0; i < m_btnStrikertype.size(); ++i) {
        eng::Button* button = m_btnStrikertype[i].get();
        if (button == nullptr) continue;
        const bool chosen = static_cast<int64_t>(i) == strikerType;
        if (chosen && lead != nullptr) {
            if (auto* img = button->GetComponent<eng::Image>())
                img->SetSprite(
                    csIcon::LoadSprite(SkillIconPath(lead->m_Myoperatordata.m_iOperatorindex, strikerType)));
        }
        SetActive(button->gameObject()->GetChild(0), chosen);
    }
    // The parent is told in the battle view alone; elsewhere the stored type is the whole effect
    // beyond the buttons.
    if (m_bIsBattleteamsettingview) {
        if (eng::GameObject* parent = m_objParent.get())
            parent->SendMessage("OnClickedStrikertype", strikerType);
    }
}

void csTeamsetting::OnClickedTeamcombo() {
    eng::GameObject* combo = m_objTeamcombo.get();
    if (combo == nullptr) return;
    // Moved last among its siblings so that the open list is drawn over them.
    if (eng::GameObject* parent = combo->parent()) parent->SetAsLastSibling();
    combo->SetActive(!combo->activeSelf());
    // Closing needs no more work; the entries are set up afresh on each opening.
    if (!combo->activeSelf()) return;
    const csUserManager* user = csUserManager::INSTANCE.get();
    const size_t ships = user == nullptr ? 0 : user->m_hashMyspaceships.size();
    eng::GameObject* first = combo->GetChild(0);
    eng::GameObject* entries = first == nullptr ? nullptr : first->GetChild(0);
    if (entries == nullptr) return;
    // One entry per owned ship, up to four: with two ships, entries 0 and 1 show.
    for (int k = 0; k < 4; ++k) SetActive(entries->GetChild(k), static_cast<size_t>(k) < ships);
}

// Passes the icon on as a game object, while OnClickedBlankicon passes the component, so the
// parent's two handlers receive different types.
void csTeamsetting::OnClickedIcon(eng::GameObject* icon) {
    if (eng::GameObject* parent = m_objParent.get())
        parent->SendMessage("OnClickedTeamicon", static_cast<eng::Object*>(icon));
}

void csTeamsetting::OnClickedBlankicon(csIcon* icon) {
    if (eng::GameObject* parent = m_objParent.get())
        parent->SendMessage("OnClickedBlankicon", static_cast<eng::Object*>(icon));
}

// Switches the slots around the icons, so filled and empty ones go together. The first slot is not
// touched, and the type strip is hidden whatever `show` says.
void csTeamsetting::ShowOperatorSlots(bool show) {
    for (size_t i = 1; i < 4; ++i) SetActive(ParentOf(m_Operatoricons[i].get()), show);
    SetActive(m_objStrikertype.get(), false);
}

void csTeamsetting::OnClickedTeamselect(int32_t team) {
    csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr || team < 0 || team > 2) return;  // a tab index outside the three teams is refused
    const int32_t old = user->m_iMyteamindex;
    if (team == old) return;
    // The first team is exempt from the lock check, so OnEnable can return to it.
    if (team != 0) {
        const eng::GameObject* lock = ChildOf(m_btnTeams[team].get(), "lock");
        if (lock != nullptr && lock->activeSelf()) return;
    }
    ShowOperatorSlots(team == 0);
    // Sent before the index moves and with the old team, so the parent's handler can still reach
    // that team through the user manager. The matching end message goes out after the redraw.
    if (eng::GameObject* parent = m_objParent.get()) parent->SendMessage("OnClickedTeamselectStart", old);
    user->m_iMyteamindex = team;
    // The key is per user: user number 42 writes 42.MYTEAMINDEX.
    eng::PlayerPrefs::SetInt(std::to_string(user->m_iUserindex) + ".MYTEAMINDEX", team);
    SetAllTeamsettings(nullptr);
    if (eng::GameObject* parent = m_objParent.get()) parent->SendMessage("OnClickedTeamselectEnd", team);
    ShowSelectedTab(team);
}

// Redraws the panels from the user's current team, leaving out `except`; null leaves out none.
// References to destroyed panels are passed over.
void csTeamsetting::SetAllTeamsettings(const csTeamsetting* except) {
    // By index: a redraw must not be thrown off if a panel is created meanwhile.
    for (size_t i = 0; i < TEAMSETTINGS.size(); ++i) {
        csTeamsetting* panel = TEAMSETTINGS[i].get();
        if (panel != nullptr && panel != except) panel->SetTeamsetting(nullptr);
    }
}

eng::GameObject* csTeamsetting::Build(eng::GameObject* parent) {
    csTreeBuilder root = csTreeBuilder::Root(parent, "Teamsetting");
    root->SetActive(false);  // wake the panel only once its fields are wired
    auto* panel = root.Target<csTeamsetting>();
    csTreeBuilder shipSlot = root.Node("Battleship");
    panel->m_Battleshipicon = csSpaceshipicon::Build(shipSlot)->GetComponent<csSpaceshipicon>();
    shipSlot.Node("glow")->SetActive(false);  // lit while the slot is lifted for a placement
    for (int i = 0; i < 4; ++i) {
        // Each icon needs a slot node of its own, because ShowOperatorSlots switches the icon's
        // parent.
        csTreeBuilder slot = root.Node("Operator" + std::to_string(i + 1));
        panel->m_Operatoricons[i] = csOperatoricon::Build(slot)->GetComponent<csOperatoricon>();
        panel->m_imgSkillmarks[i] = slot.Image("Skillmark");
        slot.Node("glow")->SetActive(false);
    }
    for (int i = 0; i < 4; ++i) {
        csTreeBuilder slot = root.Node("Parts" + std::to_string(i + 1));
        panel->m_Partsicons[i] = csPartsicon::Build(slot)->GetComponent<csPartsicon>();
        slot.Node("glow")->SetActive(false);
        // RefreshPartsmark takes the mark's parent as the box to show or hide and finds `locked`
        // under it by name.
        csTreeBuilder markBox = root.Node("Partsmark" + std::to_string(i + 1));
        panel->m_imgPartsmarks[i] = markBox.Image("Mark");
        markBox.Node("locked")->SetActive(false);
    }
    csTreeBuilder comboBox = root.Node("Teamcombobox");
    csTreeBuilder combo = comboBox.Node("Teamcombo");
    // OnClickedTeamcombo reaches the entries as the first child of the first child, so no node may
    // be put before these.
    csTreeBuilder entries = combo.Node("Viewport").Node("Content");
    for (int k = 0; k < 4; ++k) entries.Node("Entry" + std::to_string(k + 1));
    combo->SetActive(false);
    panel->m_objTeamcombo = combo;
    panel->m_objTeamlist = root.Node("Teamlist");
    for (int t = 0; t < 3; ++t) {
        csTreeBuilder tab = root.Node("Team" + std::to_string(t + 1));
        panel->m_btnTeams[t] = tab.AsButton(&csTeamsetting::OnClickedTeamselect, t);
        // Start and OnClickedTeamselect find these children by name; a renamed one would be
        // skipped without an error, and the tab would no longer be refused.
        csTreeBuilder lock = tab.Node("lock");
        lock.Label("Text (TMP)");
        lock->SetActive(false);
        tab.Node("selected")->SetActive(t == 0);
    }
    // The text gets a node of its own because Start switches the text's parent.
    panel->m_strPassive2lock = root.Node("Passive2lock").Label("Text");
    csTreeBuilder strip = root.Node("Strikertype");
    for (int s = 0; s < 3; ++s) {
        csTreeBuilder type = strip.Node("Type" + std::to_string(s + 1));
        // The skill picture is set on this image, which is fetched from the button's own object.
        type.Add<eng::Image>();
        panel->m_btnStrikertype.emplace_back(type.AsButton(&csTeamsetting::OnClickedStrikertype, s));
        // Must stay the first child: the selection mark is fetched as child 0.
        type.Node("Selected").Image("Image");
    }
    panel->m_objStrikertype = strip;
    comboBox.AsButton(&csTeamsetting::OnClickedTeamcombo);
    // Comes last because enabling the panel draws it at once and needs the icons and buttons
    // linked above.
    root->SetActive(true);
    return root;
}
