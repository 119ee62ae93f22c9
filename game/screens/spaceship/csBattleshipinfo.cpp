/*
 * Fills the detail screen for one ship and runs what is started from it: level-up, rank-up, reset,
 * purchase, skins and the three equipment slots. InitBattleshipinfo is the common refill: results
 * of a level-up, rank-up or purchase pass through it, and the handlers act on the copy it leaves
 * in m_Myspaceship and the shortages in m_arrLackitems. Requests run as coroutines, and
 * m_bLevelupbusy keeps level-ups one at a time and blocks exit meanwhile. For equipment, the slot
 * panel moves under a backdrop and OnClickExitAccessory moves it back.
 */
#include "game/screens/spaceship/csBattleshipinfo.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/screens/spaceship/csBattleshipLevelupView.h"
#include "game/screens/spaceship/csSpaceshipFigures.h"
#include "game/screens/spaceship/csSpaceshipLeveldownView.h"
#include "game/screens/spaceship/csSpaceshipRankup.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/screens/spaceship/csSpaceshipScreens.h"
#include "game/screens/spaceship/csSpaceshipStatus.h"
#include "game/screens/spaceship/csSpaceshipequipChangeview.h"
#include "game/screens/spaceship/csSpaceshipequipUpgradeview.h"
#include "game/screens/spaceship/csSpaceshipequipinfo.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csMessageitempopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csPreview.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpaceshipicon.h"

namespace {

using namespace spaceship;

// Tint of the rank-up button once the ship is at its rank's maximum level; below that the button
// is white.
constexpr eng::Color kRankupGold{1.f, 0.8493133f, 0.f, 1.f};

std::string RedAmount(int64_t v) { return "<color=#FF0000>" + Amount(v) + "</color>"; }

// Multiplies the current size, so repeated calls compound: a width of 100 at 0.4 becomes 40, then
// 16. Callers reset the image to its native size first.
void ScaleSize(eng::Image* img, float k) {
    eng::RectTransform* rt = img != nullptr ? img->rectTransform() : nullptr;
    if (rt == nullptr) return;
    const eng::Vector2 size = rt->sizeDelta();
    rt->SetSizeDelta({size.x * k, size.y * k});
}

// The caption exists twice, on the button and inside its "enable" child. Both are written so that
// the wording is the same whether or not that child is showing.
void SetRankupCaption(eng::GameObject* rankup, const std::string& text) {
    if (eng::Text* t = ChildText(rankup, "text")) t->SetText(text);
    if (eng::Text* t = ChildText(rankup, "enable/text")) t->SetText(text);
}

// The tinted image is found by position, as the second child of "enable", so reordering those
// children in the prefab would tint another object or none.
void SetRankupColour(eng::GameObject* rankup, eng::Color c) {
    eng::GameObject* enable = Child(rankup, "enable");
    eng::GameObject* second = enable != nullptr ? enable->GetChild(1) : nullptr;
    if (auto* img = second != nullptr ? second->GetComponent<eng::Image>() : nullptr) img->SetColor(c);
}

}  // namespace

// Asks the hub for the team screen instead of using m_Battleshipsetting, so the one the hub holds
// is refreshed even if this screen was opened without it. Screens that implement
// csSpaceshipTeamsetting are refreshed through that interface, the others directly.
void csBattleshipinfo::RefreshTeamscreen() {
    csLobbyHub* hub = csLobbyHub::CURRENT;
    csBattleshipsetting* team = hub != nullptr ? hub->BattleshipSetting() : nullptr;
    if (team == nullptr) return;
    if (auto* hooks = dynamic_cast<csSpaceshipTeamsetting*>(team))
        hooks->RefereshMyteam();
    else
        team->RefereshMyteam();
}

// Null when no team screen was given or when it does not implement csSpaceshipTeamsetting, so
// callers test the result before using it.
csSpaceshipTeamsetting* csBattleshipinfo::TeamHooks() const {
    return dynamic_cast<csSpaceshipTeamsetting*>(m_Battleshipsetting.get());
}

// Redraws the whole screen from one record, on opening and again after each change to the ship. An
// m_iUniqindex of 0 marks a kind the player does not own: it gets the purchase button and a price,
// while level-up, rank-up and reset stay hidden.
void csBattleshipinfo::InitBattleshipinfo(const ZGS_MYSPACESHIP& record, bool forTeam,
                                          csBattleshipsetting* teamsetting) {
    // Refills while open keep what the first pause found.
    m_bPausedpreview = csPreview::PauseCovered() || m_bPausedpreview;
    // Once a call has come with forTeam set, the origin is fixed: later refills neither replace
    // the team screen nor clear the flag.
    if (!m_bFromTeamsetting) {
        m_Battleshipsetting = teamsetting;
        m_bFromTeamsetting = forTeam;
    }
    csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const int32_t unit = GoldUnit(db);
    const bool owned = record.m_iUniqindex != 0;

    // Team equip button.
    if (record.m_iUniqindex > 0 && forTeam) {
        csIcon::SetActive(m_btnEquip, true);
        // The first of the three teams that holds this ship decides the caption and
        // m_bTeamequipped, which OnClickedEquip later hands to the team screen. A ship in the
        // second team gives team = 1 and the Unequip wording; -1 means it is in none.
        int32_t team = -1;
        for (int32_t t = 0; um != nullptr && t < 3; ++t)
            if (um->m_Myteams[static_cast<size_t>(t)].BATTLESHIPINDEX() == record.m_iUniqindex) {
                team = t;
                break;
            }
        std::string text;
        if (team >= 0) {
            m_bTeamequipped = true;
            text =
                std::string(kTeamnames[static_cast<size_t>(team)]) + " <color=red>Unequip</color> battleship";
        } else {
            m_bTeamequipped = false;
            // For a ship in no team, the caption names the team stored in the preferences, or team
            // 0 if nothing is stored.
            int32_t u = eng::PlayerPrefs::GetInt(UserKey(".MYTEAMINDEX"), 0);
            if (u < 0 || u >= 3) u = 0;  // a broken preference names no team
            text =
                std::string(kTeamnames[static_cast<size_t>(u)]) + " <color=yellow>Equip</color> battleship";
        }
        if (eng::Text* t = ChildText(m_btnEquip.get(), "enable/text")) t->SetText(text);
    } else {
        csIcon::SetActive(m_btnEquip, false);
    }

    const std::string rank = Rank(record.m_strRank);
    // Each of these lookups may come back empty for an unknown ship or rank, so the code below
    // tests the result before reading a column from it.
    const auto row = SpaceshipRow(record.m_iSpaceshipindex);
    const auto levelup = LevelupRow(rank);
    const auto tier = TierRow(rank);

    // These are first settings. Level-up and reset are set again further down, when the level has
    // been compared with the maximum.
    csIcon::SetActive(m_btnPurchase, !owned);
    csIcon::SetActive(m_btnLevelup, owned);
    csIcon::SetActive(m_btnRankup, owned);
    csIcon::SetActive(m_btnDown, owned);

    if (!owned && row) {
        csIcon::SetText(m_strPrice, Amount(row->PRICE));
        // MONEYTYPE 0 is paid in gold and any other value in crystal. The same test picks the
        // balance to compare with and the currency icon to show; a balance equal to the price is
        // enough.
        const bool affordable = row->MONEYTYPE == 0 ? csIcon::Gold() >= row->PRICE
                                                    : (um != nullptr && um->m_iCrystal >= row->PRICE);
        if (eng::Text* t = m_strPrice.get()) t->SetColor(affordable ? kWhite : kRed);
        if (eng::Image* i = m_imgCrystal.get()) i->gameObject()->SetActive(row->MONEYTYPE != 0);
        if (eng::Image* i = m_imgGold.get()) i->gameObject()->SetActive(row->MONEYTYPE == 0);
    }

    // Must be in place before the slots and the model are drawn: ChangeEquip compares each piece's
    // ship with this copy, and PlayModel takes the ship index from it.
    m_Myspaceship = record;
    if (csSpaceshipicon* icon = m_Spaceshipicon.get())
        icon->InitIcon(gameObject(), record, row, false, 0, std::u16string(), true);
    if (csSpaceshipStatus* status = m_SpaceshipStatus.get()) status->InitSpaceshipStatus(record, row.get());

    if (eng::Image* img = m_imgRank.get()) {
        std::string upper = rank;
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        const auto path = ResourcePath("Images/UI/Operator/text-", upper);
        img->SetSprite(path ? csIcon::LoadSprite(*path) : nullptr);
        // The native size is restored before scaling because this runs on every refill. Without it
        // a rank image 100 wide would shrink to 40, then 16, and so on.
        img->SetNativeSize();
        ScaleSize(img, 0.4f);
    }
    csIcon::SetText(m_strLevel, std::to_string(record.m_iLevel));
    const auto tag =
        row && row->TAGIMG ? ResourcePath("Images/UI/Spaceship/Names/", *row->TAGIMG) : std::nullopt;
    for (eng::Image* img : {m_imgTag.get(), m_imgTag2.get()})
        if (img != nullptr) {
            img->SetSprite(tag ? csIcon::LoadSprite(*tag) : nullptr);
            img->SetNativeSize();
        }
    ScaleSize(m_imgTag.get(), 0.6f);  // the second plate keeps its native size

    // A kind the player does not own has nothing to reset.
    csIcon::SetActive(m_btnDown, owned && record.m_iLevel > 1);
    // Both materials start hidden and are switched on one by one as the level-up row asks for
    // them, so nothing lingers from the previous fill.
    for (eng::Image* img : {m_imgRaremetalicon.get(), m_imgHardronicon.get()})
        if (img != nullptr) img->gameObject()->SetActive(false);
    for (eng::Text* t : {m_strRaremetalcount.get(), m_strHardroncount.get()})
        if (t != nullptr) t->gameObject()->SetActive(false);

    // Without a tier row the maximum is 0, and a ship at level 0 or above then takes the branch
    // for a ship at its maximum.
    const int32_t maxlevel = tier ? tier->MAXLEVEL : 0;
    if (record.m_iLevel < maxlevel) {
        if (eng::Text* t = m_strLevelupmessage.get()) t->gameObject()->SetActive(false);
        csIcon::SetActive(m_tfNeeditemparent, true);
        // Rebuilt here from scratch, because OnClickedLevelup reads a non-empty list as "cannot
        // pay" and shows the shortage instead of sending a request.
        m_arrLackitems.clear();
        // The price is that of the level to be reached: a ship at level 7 shows Cost(8, unit).
        const int64_t cost = Cost(record.m_iLevel + 1, unit);
        if (csIcon::Gold() < cost) {
            csIcon::SetText(m_strGoldcount, RedAmount(cost));
            m_arrLackitems.push_back(IT_GOLD);
        } else {
            csIcon::SetText(m_strGoldcount, Amount(cost));
        }
        if (levelup && levelup->NEEDITEM)
            for (const jsNeeditem& need : *levelup->NEEDITEM) {
                // The category chooses which of the two widget pairs shows the item. An item that
                // matches neither pair is skipped, so it does not enter the lack list either.
                const int32_t category = MaterialCategory(need.ITEMINDEX);
                eng::Image* icon = category == kRaremetal ? m_imgRaremetalicon.get()
                                   : category == kHardron ? m_imgHardronicon.get()
                                                          : nullptr;
                eng::Text* amount = category == kRaremetal ? m_strRaremetalcount.get()
                                    : category == kHardron ? m_strHardroncount.get()
                                                           : nullptr;
                if (icon == nullptr && amount == nullptr) continue;
                if (icon != nullptr) icon->gameObject()->SetActive(true);
                // Owning 3 where 5 are needed is short, so the item joins the lack list and its
                // amount turns red. Owning exactly 5 is enough.
                const bool shortof = csIcon::Owned(need.ITEMINDEX) < need.COUNT;
                if (shortof) m_arrLackitems.push_back(need.ITEMINDEX);
                if (amount != nullptr) {
                    amount->gameObject()->SetActive(true);
                    amount->SetText(shortof ? RedAmount(need.COUNT) : Amount(need.COUNT));
                }
                SetItemSprite(icon, need.ITEMINDEX);
                // The widget belongs to a category and not to one item, so its shortcut has to be
                // pointed at the item this rank asks for.
                if (auto* shortcut = icon != nullptr ? icon->GetComponent<csItemshortcut>() : nullptr)
                    shortcut->InitItemshortcut(need.ITEMINDEX, nullptr);
            }
        // Below the maximum: a kind the player does not own still has no level-up.
        csIcon::SetActive(m_btnLevelup, owned);
        SetChildActive(m_btnLevelup.get(), "enable", true);
        // Below the maximum the rank-up button opens the batch level-up view, as OnClickedRankup
        // decides by the same comparison. That is why it is enabled here with a different caption
        // and colour.
        SetChildActive(m_btnRankup.get(), "enable", true);
        SetRankupColour(m_btnRankup.get(), kWhite);
        SetRankupCaption(m_btnRankup.get(), Popuptext("csBattleshipinfo1-2"));
    } else {
        // At the maximum there is no next level to price, so a message takes the place of the
        // needs and the level-up button goes away.
        if (eng::Text* t = m_strLevelupmessage.get()) t->gameObject()->SetActive(true);
        csIcon::SetActive(m_tfNeeditemparent, false);
        SetRankupColour(m_btnRankup.get(), kRankupGold);
        SetRankupCaption(m_btnRankup.get(), Popuptext("csBattleshipinfo1-3"));
        csIcon::SetActive(m_btnLevelup, false);
        // When NextRank is empty, only the enabled face is switched off; the button object keeps
        // the state set further up.
        SetChildActive(m_btnRankup.get(), "enable", !NextRank(rank).empty());
    }

    if (eng::Image* img = m_imgElemental.get()) {
        const int32_t element = row ? row->ELEMENTAL : 0;
        img->SetSprite(csIcon::LoadSprite(eng::Format("Images/UI/Mission/icon-elemental-{0:D2}", element)));
        // The element is checked against the colour list before indexing, and an entry may itself
        // be empty. In either case the icon keeps its current colour.
        if (db != nullptr && element >= 0 && static_cast<size_t>(element) < db->m_Elementcolors.size() &&
            db->m_Elementcolors[static_cast<size_t>(element)])
            csIcon::SetHtmlColor(m_imgElemental, *db->m_Elementcolors[static_cast<size_t>(element)]);
        img->SetNativeSize();
        ScaleSize(img, 0.5f);
    }
    const int32_t element = row ? row->ELEMENTAL : 0;
    // An element beyond the name table gives an empty label instead of a read past its end.
    csIcon::SetText(m_strElemental, element >= 0 && static_cast<size_t>(element) < kElements.size()
                                        ? kElements[static_cast<size_t>(element)]
                                        : "");

    // Starts at 1, so the first skin button keeps its state; it is the one chosen at the end of
    // this fill.
    for (size_t b = 1; b < m_btnSkins.size(); ++b) csIcon::SetActive(m_btnSkins[b], false);

    const int32_t openlevel = db != nullptr && db->m_Services ? db->m_Services->SPACESHIPEQUIPOPENLEVEL : 0;
    for (int32_t k = 0; k < 3; ++k) {
        eng::GameObject* cell = Cell(k);
        // The lock shows while the player's last mission is below the opening level: with an
        // opening level of 30, mission 29 is locked and mission 30 is open. Without service data
        // the level counts as 0.
        SetChildActive(cell, "lock", um != nullptr && um->NORMALLASTMISSION() < openlevel);
        const int32_t id = m_Myspaceship.m_arrEquipuniqindexes[static_cast<size_t>(k)];
        // An id of 0 or less means an empty slot. The value-initialised iterator just gives the
        // expression a type: the next condition tests um and id first, so it is never compared
        // with end().
        const auto piece = um != nullptr && id > 0 ? um->m_hashMyspaceshipquips.find(id)
                                                   : decltype(um->m_hashMyspaceshipquips.end()){};
        if (um != nullptr && id > 0 && piece != um->m_hashMyspaceshipquips.end()) {
            ChangeEquip(piece->second);
        } else if (cell != nullptr && cell->GetChild(0) != nullptr) {
            cell->GetChild(0)->SetActive(false);
        }
    }
    // Load first, then animate. PlayModel(true) brings in this ship's skeleton, and choosing skin
    // 0 starts the idle loop through PlayModel(false). In the reverse order the reload would come
    // last and leave no animation set.
    PlayModel(true);
    OnClickedSkin(0);
}

// Passing the stored flag back matters because the team button depends on the forTeam argument;
// with false it would disappear after a rank-up.
void csBattleshipinfo::SpaceshipRankup(const ZGS_MYSPACESHIP& record) {
    InitBattleshipinfo(record, m_bFromTeamsetting, m_Battleshipsetting.get());
}

// Slots count from 0 but the children are named from 1, so slot 2 is "GameItemitem3". Any other
// slot gives null, which callers check.
eng::GameObject* csBattleshipinfo::Cell(int32_t slot) const {
    if (slot < 0 || slot > 2) return nullptr;
    return Child(m_objEquipback.get(), "GameItemitem" + std::to_string(slot + 1));
}

// Brings one slot in line with a piece. The piece's own type picks the slot, and its
// m_iSpaceshipuniqindex decides the rest: if it names this ship, the picture, level and id are
// filled in; otherwise the picture is hidden and the id becomes 0. The cell's second child, which
// marks the chosen slot, goes off in both cases.
void csBattleshipinfo::ChangeEquip(const ZGS_MYSPACESHIPEQUIP& piece) {
    const int32_t type = piece.m_iArtifactindex;
    if (type < 0 || type > 2) return;  // a slot kind from the server that names no slot
    eng::GameObject* cell = Cell(type);
    eng::GameObject* picture = cell != nullptr ? cell->GetChild(0) : nullptr;
    if (piece.m_iSpaceshipuniqindex == m_Myspaceship.m_iUniqindex) {
        if (picture != nullptr) {
            picture->SetActive(true);
            const csJsondatas* db = csJsondatas::INSTANCE.get();
            // The file name is the table's ICON followed by the grade in three digits, so grade 4
            // ends in "004". ResourcePath serves only as a check on the name here; if it or a
            // lookup fails, path stays empty and the sprite is cleared.
            std::optional<std::string> path;
            if (db != nullptr)
                if (const auto a = db->m_hashSpaceshipArtifacts.find(type);
                    a != db->m_hashSpaceshipArtifacts.end() && a->second && a->second->ICON)
                    if (ResourcePath("Images/UI/Gameitem/", *a->second->ICON))
                        path = eng::Format("Images/UI/Gameitem/{0}{1:D3}", *a->second->ICON,
                                           EquipGrade(Rank(piece.m_strRank)));
            if (auto* img = picture->GetComponent<eng::Image>())
                img->SetSprite(path ? csIcon::LoadSprite(*path) : nullptr);
            if (eng::GameObject* level = picture->GetChild(0))
                if (auto* t = level->GetComponent<eng::Text>())
                    t->SetText(std::to_string(db != nullptr ? PieceLevel(*db, piece) : 0));
        }
        // Updating the copy lets the next click on this slot, and SpaceshipequipUpgraded, see the
        // new piece without a full refill.
        m_Myspaceship.m_arrEquipuniqindexes[static_cast<size_t>(type)] = piece.m_iUniqindex;
    } else {
        if (picture != nullptr) picture->SetActive(false);
        m_Myspaceship.m_arrEquipuniqindexes[static_cast<size_t>(type)] = 0;
    }
    if (cell != nullptr && cell->GetChild(1) != nullptr) cell->GetChild(1)->SetActive(false);
}

// Works in two modes. With reinit it points the graphic at the current ship's data, so index 7
// loads Plane_007, and shows it in the default skin. Without reinit it keeps the data already set
// and starts the looping idle animation. A holder without a model is left alone.
void csBattleshipinfo::PlayModel(bool reinit) {
    eng::GameObject* holder = m_objSpaceship.get();
    eng::GameObject* model = holder != nullptr ? holder->GetChild(0) : nullptr;
    auto* g = model != nullptr ? model->GetComponent<eng::SkeletonGraphic>() : nullptr;
    if (g == nullptr) return;
    if (reinit) {
        g->SetSkeletonDataPath(
            eng::Format("Spine/Plane/Plane_{0:D3}_SkeletonData", m_Myspaceship.m_iSpaceshipindex));
        g->initialSkinName = "default";
        g->Initialize(true);
        g->Advance(0.f);
        return;
    }
    g->Initialize(true);
    g->ClearTracks();
    g->SetAnimation(0, "idle_Plane", true);
    g->Advance(0.f);
    // The rectangle is fitted last, after the idle animation has been set and advanced, so that it
    // follows that pose.
    g->MatchRectTransformWithBounds();
}

// Chooses a skin button and restarts the idle animation. A button that is out of range, has no
// object or shows its "Locked" child changes nothing, because these tests come before the first
// mark is touched.
void csBattleshipinfo::OnClickedSkin(int32_t button) {
    if (button < 0 || static_cast<size_t>(button) >= m_btnSkins.size()) return;
    eng::GameObject* chosen = m_btnSkins[static_cast<size_t>(button)].get();
    if (chosen == nullptr) return;
    if (const eng::GameObject* locked = chosen->FindChild("Locked"); locked && locked->activeSelf()) return;
    // Goes through all the buttons so that the previous choice loses its mark in the same pass
    // that sets the new one.
    for (size_t b = 0; b < m_btnSkins.size(); ++b)
        SetChildActive(m_btnSkins[b].get(), "Selected", static_cast<int32_t>(b) == button);
    if (eng::GameObject* marker = m_objSelected.get()) {
        // The marker slides along one axis: it takes over the button's y and keeps its own x and
        // z.
        eng::Vector3 p = marker->transform()->position();
        p.y = chosen->transform()->position().y;
        marker->transform()->SetPosition(p);
    }
    PlayModel(false);
}

// Expects the user manager to hold the upgraded piece already, since both steps read from there.
// The info view is refreshed if it is showing, then the three slots are redrawn so that the cell
// shows the new grade and level too.
void csBattleshipinfo::SpaceshipequipUpgraded(int32_t myspaceshipindex, int32_t myequipindex) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (csSpaceshipequipinfo* info = m_Equipinfo.get();
        info != nullptr && info->gameObject()->activeSelf() && um)
        if (const auto p = um->m_hashMyspaceshipquips.find(myequipindex);
            p != um->m_hashMyspaceshipquips.end())
            info->InitSpaceshipequipinfo(myspaceshipindex, myequipindex, p->second, this);
    for (int32_t k = 0; k < 3; ++k) {
        const int32_t id = m_Myspaceship.m_arrEquipuniqindexes[static_cast<size_t>(k)];
        const auto piece = um != nullptr && id > 0 ? um->m_hashMyspaceshipquips.find(id)
                                                   : decltype(um->m_hashMyspaceshipquips.end()){};
        if (um != nullptr && id > 0 && piece != um->m_hashMyspaceshipquips.end())
            ChangeEquip(piece->second);
        else if (eng::GameObject* cell = Cell(k); cell != nullptr && cell->GetChild(0) != nullptr)
            cell->GetChild(0)->SetActive(false);
    }
}

// Leaves equipment mode and undoes RaiseEquippanel: marks off, panel back to its place, the three
// sub-screens closed, backdrop hidden. The status is worked out again at the end because the slots
// may have changed in the meantime.
void csBattleshipinfo::OnClickExitAccessory() {
    for (int32_t k = 0; k < 3; ++k)
        if (eng::GameObject* cell = Cell(k); cell != nullptr && cell->GetChild(1) != nullptr)
            cell->GetChild(1)->SetActive(false);
    eng::GameObject* back = m_objSpaceshipinfoback.get();
    // The panel has to leave the backdrop before the backdrop is hidden; as its child it would
    // disappear with it.
    if (eng::GameObject* equip = m_objEquipback.get();
        equip != nullptr && back != nullptr && back->transform()->parent())
        equip->transform()->SetParent(back->transform()->parent(), true);
    if (csSpaceshipequipChangeview* list = m_Equipchangeview.get()) eng::Destroy(list->gameObject());
    if (csSpaceshipequipinfo* info = m_Equipinfo.get()) eng::Destroy(info->gameObject());
    if (csSpaceshipequipUpgradeview* up = m_EquipUpgradeview.get()) CloseScreen(up->gameObject());
    // Cleared right away, because OnClickedAccessory refuses to open anything while
    // m_Equipchangeview or m_Equipinfo is set.
    m_Equipchangeview = nullptr;
    m_Equipinfo = nullptr;
    m_EquipUpgradeview = nullptr;
    csIcon::SetActive(m_objBlackback, false);
    if (csSpaceshipStatus* status = m_SpaceshipStatus.get())
        status->InitSpaceshipStatus(m_Myspaceship, SpaceshipRow(m_Myspaceship.m_iSpaceshipindex).get());
}

// Enters equipment mode by showing the backdrop and moving the slot panel under it, next to the
// sub-screens that open there. It clears the mark on all three cells, so callers switch on the
// chosen one after this call.
void csBattleshipinfo::RaiseEquippanel() {
    for (int32_t k = 0; k < 3; ++k)
        if (eng::GameObject* cell = Cell(k); cell != nullptr && cell->GetChild(1) != nullptr)
            cell->GetChild(1)->SetActive(false);
    csIcon::SetActive(m_objBlackback, true);
    if (eng::GameObject* equip = m_objEquipback.get(); equip != nullptr && m_objBlackback)
        equip->transform()->SetParent(m_objBlackback->transform(), true);
}

// The change list and the info view replace each other. A list that is still there is reused,
// otherwise the info view is destroyed and a new list opened. The caller has to initialise the
// result in both cases and to allow for null.
csSpaceshipequipChangeview* csBattleshipinfo::OpenEquipChangeview() {
    if (csSpaceshipequipChangeview* list = m_Equipchangeview.get()) {
        list->gameObject()->SetActive(true);
        return list;
    }
    if (csSpaceshipequipinfo* info = m_Equipinfo.get()) eng::Destroy(info->gameObject());
    m_Equipinfo = nullptr;
    eng::GameObject* view = OpenScreen(m_pfEquipchangeview.get(), m_objBlackback.get(), m_objBlackback.get());
    m_Equipchangeview = view != nullptr ? view->GetComponent<csSpaceshipequipChangeview>() : nullptr;
    return m_Equipchangeview.get();
}

// The mirror image of OpenEquipChangeview: reuses the info view if there is one, otherwise
// destroys the change list before opening it.
csSpaceshipequipinfo* csBattleshipinfo::OpenEquipinfo() {
    if (csSpaceshipequipinfo* info = m_Equipinfo.get()) {
        info->gameObject()->SetActive(true);
        return info;
    }
    if (csSpaceshipequipChangeview* list = m_Equipchangeview.get()) eng::Destroy(list->gameObject());
    m_Equipchangeview = nullptr;
    eng::GameObject* view = OpenScreen(m_pfEquipinfoview.get(), m_objBlackback.get(), m_objBlackback.get());
    m_Equipinfo = view != nullptr ? view->GetComponent<csSpaceshipequipinfo>() : nullptr;
    return m_Equipinfo.get();
}

// An empty slot leads to the change list, a filled one to the info view of its piece. The refusals
// all come before RaiseEquippanel, so a rejected click leaves the panel where it is.
void csBattleshipinfo::OnClickedAccessory(int32_t slot) {
    if (slot < 0 || slot > 2) return;
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const int32_t openlevel = db != nullptr && db->m_Services ? db->m_Services->SPACESHIPEQUIPOPENLEVEL : 0;
    // The same threshold draws the lock in InitBattleshipinfo, so the two have to change together.
    if (um == nullptr || um->NORMALLASTMISSION() < openlevel) return;
    if (m_Equipchangeview || m_Equipinfo) return;  // one equipment screen at a time
    if (m_Myspaceship.m_iUniqindex < 1) return;    // a kind not owned has no equipment
    const int32_t id = m_Myspaceship.m_arrEquipuniqindexes[static_cast<size_t>(slot)];
    const auto piece = id > 0 ? um->m_hashMyspaceshipquips.find(id) : um->m_hashMyspaceshipquips.end();
    if (id > 0 && piece == um->m_hashMyspaceshipquips.end()) return;  // a slot naming a piece not held
    RaiseEquippanel();
    if (id <= 0) {
        if (csSpaceshipequipChangeview* list = OpenEquipChangeview())
            list->InitEquipChangeview(this, m_Myspaceship, slot, 0, this);
        return;
    }
    if (eng::GameObject* cell = Cell(slot); cell != nullptr && cell->GetChild(1) != nullptr)
        cell->GetChild(1)->SetActive(true);
    if (csSpaceshipequipinfo* info = OpenEquipinfo())
        info->InitSpaceshipequipinfo(m_Myspaceship.m_iUniqindex, id, piece->second, this);
}

// Goes to the list of pieces for one slot. It does not stop when the info view is open, as
// OnClickedAccessory does, because OpenEquipChangeview destroys that view on the way.
void csBattleshipinfo::ShowEquipChangeview(int32_t myequipindex, int32_t equiptype) {
    if (equiptype < 0 || equiptype > 2) return;
    RaiseEquippanel();
    if (eng::GameObject* cell = Cell(equiptype); cell != nullptr && cell->GetChild(1) != nullptr)
        cell->GetChild(1)->SetActive(true);
    if (csSpaceshipequipChangeview* list = OpenEquipChangeview())
        list->InitEquipChangeview(this, m_Myspaceship, equiptype, myequipindex, this);
}

// Opens on the scene canvas and not under the backdrop, and leaves the info view in place. That is
// why SpaceshipequipUpgraded refreshes the info view as well as the cells.
void csBattleshipinfo::ShowEquipUpgradeview(int32_t myequipindex) {
    eng::GameObject* view = OpenScreen(m_pfEquipUpgradeview.get(), csUIView::SceneCanvas(), gameObject());
    auto* up = view != nullptr ? view->GetComponent<csSpaceshipequipUpgradeview>() : nullptr;
    if (up == nullptr) return;
    m_EquipUpgradeview = up;
    up->InitSpaceshipequipUpgrade(m_Myspaceship.m_iUniqindex, myequipindex, this);
    view->SetAsLastSibling();
}

// Hands the team screen the state found by the last fill, true meaning the ship is already in a
// team, and then closes. While a level-up is running the click is ignored, since its coroutine
// still works on this screen.
void csBattleshipinfo::OnClickedEquip() {
    if (m_bLevelupbusy) return;
    if (m_bFromTeamsetting)
        if (csSpaceshipTeamsetting* team = TeamHooks())
            team->SpaceshipTeamSelect(m_bTeamequipped, m_Myspaceship.m_iUniqindex);
    CloseScreen(gameObject());
}

// ---- level-up ----

void csBattleshipinfo::OnClickedLevelup() {
    if (m_bLevelupbusy || m_Myspaceship.m_iUniqindex == 0) return;  // a kind not owned has no level-up
    // The list dates from the last refill. A shortage is answered here with the popup, and no
    // request goes out.
    if (!m_arrLackitems.empty()) {
        ShowLackitems();
        return;
    }
    const auto tier = TierRow(Rank(m_Myspaceship.m_strRank));
    if (!tier || m_Myspaceship.m_iLevel >= tier->MAXLEVEL) return;
    // Set before the coroutine starts, so that a second tap finds the flag already up.
    m_bLevelupbusy = true;
    StartCoroutine(CoLevelup(false), "CoLevelup");
}

// Shares the busy flag and the coroutine with the single level-up; the true passed on makes the
// request carry 1 instead of 0.
void csBattleshipinfo::BatchLevelup() {
    if (m_bLevelupbusy || m_Myspaceship.m_iUniqindex == 0) return;
    m_bLevelupbusy = true;
    StartCoroutine(CoLevelup(true), "CoLevelup");
}

// Gold is compared afresh, while materials are picked by the list from the last refill. The popup
// gets the full need and not the difference: with 3 owned of 5, it lists 5.
void csBattleshipinfo::ShowLackitems() {
    std::vector<jsNeeditem> items;
    const int64_t cost = Cost(m_Myspaceship.m_iLevel + 1, GoldUnit(csJsondatas::INSTANCE.get()));
    // The popup takes a 32-bit count, so a cost above 2147483647 is cut to that value instead of
    // wrapping round.
    if (csIcon::Gold() < cost)
        items.push_back(
            {IT_GOLD, static_cast<int32_t>(std::min<int64_t>(cost, std::numeric_limits<int32_t>::max()))});
    if (const auto levelup = LevelupRow(Rank(m_Myspaceship.m_strRank)); levelup && levelup->NEEDITEM)
        for (const jsNeeditem& need : *levelup->NEEDITEM)
            if (std::find(m_arrLackitems.begin(), m_arrLackitems.end(), need.ITEMINDEX) !=
                m_arrLackitems.end())
                items.push_back(need);
    csMessageitempopup::ShowNeeditemPopup(Popuptext("csBattleshipinfo1-5"), items);
}

eng::Task csBattleshipinfo::CoLevelup(bool isbatch) {
    // The callers raise the flag and this guard lowers it again. It has to live until the end of
    // the coroutine, because exit, team equip and further level-ups are refused while the flag is
    // up.
    csBusyHold<csBattleshipinfo> hold{this, &csBattleshipinfo::m_bLevelupbusy};
    // Taken before the wait and captured by value, so the request names the ship that was on show
    // when it started.
    const int32_t myindex = m_Myspaceship.m_iUniqindex;
    // A refusal above 1 is short of materials (what lacks is listed); else the generic text.
    eng::TaskOf<csOutcome<ZGS_SPACESHIP_LEVELUP_SUCC_U>> call =
        csRequestTask::Call<ZGS_SPACESHIP_LEVELUP_SUCC_U>(
            [myindex, isbatch](csNetworkManager& n) {
                return n.SendSpaceshipLevelup(myindex, isbatch ? 1 : 0);
            },
            {.overlayFrame = true, .showRefusal = false});
    const csOutcome<ZGS_SPACESHIP_LEVELUP_SUCC_U> outcome = co_await call;
    ProcessLevelup(outcome);
    // The guard is still alive here, so the screen stays busy for another 0.1 seconds after the
    // result is shown. This also spaces out the requests of a held button.
    co_await eng::WaitSeconds(0.1f);
}

// Returns true only if a successful reply updated the ship on show, and only then does the effect
// play.
bool csBattleshipinfo::ProcessLevelup(const csOutcome<ZGS_SPACESHIP_LEVELUP_SUCC_U>& outcome) {
    if (outcome.refused()) {
        // Compared as unsigned, so a negative result would count as above 1 too: -1 becomes
        // 4294967295.
        if (static_cast<uint32_t>(outcome.result()) > 1)
            ShowLackitems();
        else
            csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
    }
    if (!outcome.ok() || !ShowLevelup(outcome.value())) return false;
    // An earlier run is stopped first; its pending step would otherwise hide the effect in the
    // middle of the new one.
    StopCoroutine("CoLevelupEffect");
    StartCoroutine(CoLevelupEffect(), "CoLevelupEffect");
    return true;
}

// Takes only the ship id from the reply and reads the new record from the user manager, which must
// have been updated by then. Gold and quests are refreshed before the checks, so they follow even
// when the reply is for another ship and the result is false.
bool csBattleshipinfo::ShowLevelup(const ZGS_SPACESHIP_LEVELUP_SUCC_U& rec) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->RefreshMygold();
        hub->RefreshQuest();
    }
    // the ship shown, as the reply table filed it (a reply naming another ship leaves it)
    if (um == nullptr || m_Myspaceship.m_iUniqindex < 1 ||
        rec.m_iMyspaceshipindex != m_Myspaceship.m_iUniqindex)
        return false;
    const auto it = um->m_hashMyspaceships.find(m_Myspaceship.m_iUniqindex);
    if (it == um->m_hashMyspaceships.end()) return false;
    // Copied out of the map, so the refill and the log entry below do not depend on the map entry
    // staying as it is.
    const ZGS_MYSPACESHIP record = it->second;
    InitBattleshipinfo(record, m_bFromTeamsetting, m_Battleshipsetting.get());
    RefreshTeamscreen();
    // The event name holds the ship index and the level reached: ship 4 arriving at level 8 logs
    // SPACESHIPLEVELUP_4_8.
    eng::Device::Analytics().LogEvent(
        eng::Format("SPACESHIPLEVELUP_{0}_{1}", record.m_iSpaceshipindex, record.m_iLevel),
        {{"item_id", std::to_string(static_cast<int64_t>(um->m_iUserindex))},
         {"item_name", um->m_strNickname},
         {"SPACESHIPINDEX", std::to_string(record.m_iSpaceshipindex)},
         {"SPACESHIPLEVEL", std::to_string(record.m_iLevel)}});
    return true;
}

// Switches the object off for a frame before showing it, because activating an object that is
// already active would not start it over. Half a second later it is hidden again.
eng::Task csBattleshipinfo::CoLevelupEffect() {
    csIcon::SetActive(m_objLevelup, false);
    co_await eng::NextFrame();
    csIcon::SetActive(m_objLevelup, true);
    co_await eng::WaitSeconds(0.5f);
    csIcon::SetActive(m_objLevelup, false);
}

// Starts the repeat loop for a held button. A loop left from an earlier press is stopped first, so
// two never run side by side.
void csBattleshipinfo::OnPointerdownLevelup() {
    m_bPressLevelup = true;
    StopCoroutine("CoRepeatLevelup");
    StartCoroutine(CoRepeatLevelup(), "CoRepeatLevelup");
}

// Lowering the flag would end the loop only at its next test; stopping the coroutine also ends it
// during the opening delay. A request already under way continues in its own coroutine.
void csBattleshipinfo::OnPointerupLevelup() {
    m_bPressLevelup = false;
    StopCoroutine("CoRepeatLevelup");
}

// Sends single level-ups one after another while the button is held; the opening half second
// separates a hold from a tap. The rows are read once because a level-up leaves the rank alone,
// whereas level, gold and stock are read again in each round, after the refill.
eng::Task csBattleshipinfo::CoRepeatLevelup() {
    co_await eng::WaitSeconds(0.5f);
    const std::string rank = Rank(m_Myspaceship.m_strRank);
    const auto levelup = LevelupRow(rank);
    const auto tier = TierRow(rank);
    const int32_t unit = GoldUnit(csJsondatas::INSTANCE.get());
    while (m_bPressLevelup) {
        if (!tier || m_Myspaceship.m_iUniqindex == 0 || m_Myspaceship.m_iLevel >= tier->MAXLEVEL) break;
        // Unlike a tap, a held button that runs out of gold or materials just stops, without a
        // popup.
        if (csIcon::Gold() < Cost(m_Myspaceship.m_iLevel + 1, unit)) break;
        bool shortof = false;
        if (levelup && levelup->NEEDITEM)
            for (const jsNeeditem& need : *levelup->NEEDITEM) {
                const int32_t category = MaterialCategory(need.ITEMINDEX);
                // Looks at the same two categories as the needs row, so a material that is not
                // counted as lacking there does not end the loop here.
                if ((category == kRaremetal || category == kHardron) &&
                    csIcon::Owned(need.ITEMINDEX) < need.COUNT)
                    shortof = true;
            }
        if (shortof) break;
        // A tap's request may still run: one request at a time on the one reply list.
        if (m_bLevelupbusy) {
            co_await eng::NextFrame();
            continue;
        }
        // From here the loop waits until CoLevelup lowers the flag, so the limits are next tested
        // against the refilled ship and not the old one.
        m_bLevelupbusy = true;
        StartCoroutine(CoLevelup(false), "CoLevelup");
        while (m_bLevelupbusy) co_await eng::NextFrame();
    }
}

// ---- rank-up, reset ----

eng::GameObject* csBattleshipinfo::OpenChildview(const eng::Ref<eng::ObjectTemplate>& tmpl) {
    eng::GameObject* view = OpenScreen(tmpl.get(), gameObject(), gameObject());
    // Remembered so that FixedUpdate leaves the back key alone while this view is active. If
    // nothing opened, the earlier reference stays.
    if (view != nullptr) m_objChildview = view;
    return view;
}

// One button with three outcomes. With a maximum of 30, level 29 opens the batch level-up view and
// level 30 the rank-up view, except that rank "SS" gets a message saying there is no further rank.
// The comparison matches the one that sets the caption in InitBattleshipinfo.
void csBattleshipinfo::OnClickedRankup() {
    if (m_Myspaceship.m_iUniqindex == 0) return;
    const std::string rank = Rank(m_Myspaceship.m_strRank);
    const auto tier = TierRow(rank);
    const int32_t maxlevel = tier ? tier->MAXLEVEL : 0;
    if (m_Myspaceship.m_iLevel < maxlevel) {
        eng::GameObject* view = OpenChildview(m_pfLevelupView);
        if (auto* v = view != nullptr ? view->GetComponent<csBattleshipLevelupView>() : nullptr)
            v->InitLevelupView(m_Myspaceship, this);
    } else if (rank == "SS") {
        csMessagePopup::ShowPopup("더 이상 랭크업할 수 없습니다.", false);
    } else {
        eng::GameObject* view = OpenChildview(m_pfSpaceshipRankup);
        if (auto* v = view != nullptr ? view->GetComponent<csSpaceshipRankup>() : nullptr) {
            // Kept so that OnClickExit can destroy the rank-up view together with this screen.
            m_SpaceshipRankup = v;
            v->InitSpaceshipRankup(this, m_Myspaceship, maxlevel);
        }
    }
}

// Needs at least level 2, the same limit that shows or hides the button in InitBattleshipinfo.
void csBattleshipinfo::OnClickedDown() {
    if (m_Myspaceship.m_iUniqindex == 0 || m_Myspaceship.m_iLevel < 2) return;
    eng::GameObject* view = OpenChildview(m_pfLeveldownview);
    if (auto* v = view != nullptr ? view->GetComponent<csSpaceshipLeveldownView>() : nullptr)
        v->InitSpaceshipLeveldown(m_Myspaceship, this);
}

// ---- purchase ----

void csBattleshipinfo::OnClickedBuy() {
    StartCoroutine(CoBuySpaceship(m_Myspaceship.m_iSpaceshipindex), "CoBuySpaceship");
}

// Takes the index by value, so a refill during the waits cannot change which ship is bought.
// ClearToBuy runs first, with ShowBought as its callback for a ship record, and a false answer
// ends the purchase before anything is sent.
eng::Task csBattleshipinfo::CoBuySpaceship(int32_t spaceshipindex) {
    eng::TaskOf<bool> clear =
        m_Buydoubt.ClearToBuy([this](const ZGS_MYSPACESHIP& ship) { ShowBought(ship); });
    if (!co_await clear) co_return;
    // Read before the request goes out, so that a lost reply can be recorded together with the
    // balance from before the purchase.
    const csPurse paid = csPurse::Now();
    eng::TaskOf<csOutcome<ZGS_BUY_SPACESHIP_SUCC_U>> call = csRequestTask::Call<ZGS_BUY_SPACESHIP_SUCC_U>(
        [spaceshipindex](csNetworkManager& n) { return n.SendBuySpaceship(spaceshipindex); },
        {.overlayFrame = true, .showRefusal = false});
    const csOutcome<ZGS_BUY_SPACESHIP_SUCC_U> outcome = co_await call;
    if (outcome.lost()) m_Buydoubt.Lost(spaceshipindex, paid);
    ProcessBuySpaceship(outcome);
}

// Handles success and refusal. A lost reply shows nothing here, as CoBuySpaceship has already
// passed it to m_Buydoubt.
void csBattleshipinfo::ProcessBuySpaceship(const csOutcome<ZGS_BUY_SPACESHIP_SUCC_U>& outcome) {
    if (outcome.ok()) {
        ShowBought(outcome.value().m_arrDatas[0]);
    } else if (outcome.refused()) {
        // The callback may run after this screen has closed, so it holds a reference and tests it
        // instead of capturing this.
        eng::Ref<csBattleshipinfo> self(this);
        ShowBuyRefusal(outcome.result(), [self] {
            if (csBattleshipinfo* s = self.get()) s->OpenMarketplanet();
        });
    }
}

// The bought ship's record has a non-zero id, so the refill swaps the purchase button for the
// level-up and rank-up ones. A team screen behind this one gets the same record, which keeps its
// view of the ship in step.
void csBattleshipinfo::ShowBought(const ZGS_MYSPACESHIP& record) {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMygold();
    InitBattleshipinfo(record, m_bFromTeamsetting, m_Battleshipsetting.get());
    if (csSpaceshipTeamsetting* team = TeamHooks()) team->RefreshSpaceship(record);
}

// Closes the team screen as well as this one before the market opens. The hub is fetched ahead of
// CloseScreen, and after that call only this local pointer is used.
void csBattleshipinfo::OpenMarketplanet() {
    if (csBattleshipsetting* team = m_Battleshipsetting.get()) eng::Destroy(team->gameObject());
    csLobbyHub* hub = csLobbyHub::CURRENT;
    CloseScreen(gameObject());
    if (hub != nullptr) hub->ShowMarketplanet(hub->HubObject(), 6);
}

// ---- exit and hooks ----

void csBattleshipinfo::OnClickedExit() { OnClickExit(); }

// Does nothing while a level-up is running. Otherwise a team screen that opened this one has its
// pending selection cancelled and its totals reloaded before the screen closes, so that it shows
// ships changed here with their new figures.
void csBattleshipinfo::OnClickExit() {
    if (m_bLevelupbusy) return;
    if (csSpaceshipRankup* rankup = m_SpaceshipRankup.get()) eng::Destroy(rankup->gameObject());
    if (m_bFromTeamsetting && m_Battleshipsetting) {
        if (csSpaceshipTeamsetting* team = TeamHooks()) {
            team->CancelOperatorTeamselect();
            team->ReloadTotalinfo();
        } else {
            m_Battleshipsetting->CancelOperatorTeamselect();
            m_Battleshipsetting->ReloadTotalinfo();
        }
    }
    CloseScreen(gameObject());
    // Ends the pause begun in InitBattleshipinfo; the flag carries what PauseCovered reported
    // there.
    csPreview::RestartCovered(m_bPausedpreview);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->CheckLevelupIcons();
}

void csBattleshipinfo::Start() {
    INSTANCE = gameObject();
    FitHeight(gameObject());
    // The lock texts name the mission that opens equipment: the service data gives its index, and
    // the first row under that index gives NAME. If any link of that chain is absent, the texts
    // stay as they were.
    if (const csJsondatas* db = csJsondatas::INSTANCE.get(); db && db->m_Services)
        if (const auto rows = db->m_hashMissionCsvs.find(db->m_Services->SPACESHIPEQUIPOPENLEVEL);
            rows != db->m_hashMissionCsvs.end() && !rows->second.empty() && rows->second.front())
            if (const auto name = rows->second.front()->find("NAME"); name != rows->second.front()->end())
                for (const eng::Ref<eng::Text>& lock : m_strEquiplock)
                    csIcon::SetText(lock, eng::Format(Popuptext("csArenaselectview1-1"), name->second));
    csUIView::Start();
}

// Hides a leftover level-up effect and may start a tutorial, but not while the hub shows its
// advert popup.
void csBattleshipinfo::OnShow() {
    csIcon::SetActive(m_objLevelup, false);
    csNavigator* nav = csNavigator::CURRENT;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    if (nav != nullptr && db != nullptr && (hub == nullptr || !hub->IsAdverpopupShown())) {
        const int32_t t = eng::PlayerPrefs::GetInt(UserKey("_TUTORIALINDEX"), 10000);
        // Together the range and the remainder let through 60000 to 60010: 60010 passes, while
        // 60011 and the default 10000 do not. A tutorial that already has a result is not started
        // again.
        if (t >= 1 && !db->IsTutorialMissionResult(t) && t >= 60000 && t <= 69999 && t % 10000 <= 10) {
            eng::GameObject* root = nav->LobbyRoot();
            nav->StartTutorial(t, root != nullptr ? root->FindChild("Canvas") : nullptr, false);
        }
    }
    csUIView::OnShow();
}

// The back key belongs to whatever lies on top. Another popup or an active child view ends the
// method before TakeBackKey is reached, so one press does not close this screen from underneath
// them.
void csBattleshipinfo::FixedUpdate() {
    const csNavigator* nav = csNavigator::CURRENT;
    if (nav != nullptr && nav->IsShowOtherpopup()) return;
    if (const eng::GameObject* child = m_objChildview.get(); child && child->activeInHierarchy()) return;
    if (csUIView::TakeBackKey()) {
        OnClickExit();
    }
}
