/*
 * Fills the detail of one equipment piece from the game tables and the player's records, and turns
 * its buttons into calls on the battleship detail that opened it. InitSpaceshipequipinfo keeps the
 * opener and two indexes, not the piece, so the change and remove handlers look the piece up
 * afresh and do nothing once it is gone. Removal takes three steps: the click raises m_bBusy,
 * CoRemoveEquip sends the request and waits, and ProcessRemoveEquip passes the result to the
 * opener. The picture and the worn-by mark are static helpers that list rows use too.
 */
#include "game/screens/spaceship/csSpaceshipequipinfo.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/screens/spaceship/csSpaceshipScreens.h"
#include "game/screens/spaceship/csSpaceshipequipRules.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpaceshipicon.h"

using namespace spaceship;

// The path stays empty when the table, the row or its ICON is absent, or when ResourcePath yields
// nothing. The sprite is then set to null, so an image that is filled again does not keep the
// former piece's picture. The grade is padded to three digits: grade 2 ends the path in "002".
void csSpaceshipequipinfo::SetEquipPicture(eng::Image* img, const ZGS_MYSPACESHIPEQUIP& piece) {
    if (img == nullptr) return;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    std::optional<std::string> path;
    if (db != nullptr)
        if (const auto a = db->m_hashSpaceshipArtifacts.find(piece.m_iArtifactindex);
            a != db->m_hashSpaceshipArtifacts.end() && a->second && a->second->ICON &&
            ResourcePath("Images/UI/Gameitem/", *a->second->ICON))
            path = eng::Format("Images/UI/Gameitem/{0}{1:D3}", *a->second->ICON,
                               EquipGrade(Rank(piece.m_strRank)));
    img->SetSprite(path ? csIcon::LoadSprite(*path) : nullptr);
}

void csSpaceshipequipinfo::SetWornby(eng::GameObject* mark, int32_t myspaceshipindex,
                                     eng::GameObject* parent) {
    if (mark == nullptr) return;
    const csUserManager* um = csUserManager::INSTANCE.get();
    const auto ship = um != nullptr && myspaceshipindex >= 1 ? um->m_hashMyspaceships.find(myspaceshipindex)
                                                             : decltype(um->m_hashMyspaceships.end()){};
    // The first two tests must stay ahead of the comparison: without a user manager or with an
    // index below 1, `ship` is a default iterator that belongs to no map and must not be compared
    // with end().
    if (um == nullptr || myspaceshipindex < 1 || ship == um->m_hashMyspaceships.end()) {
        mark->SetActive(false);
        return;
    }
    mark->SetActive(true);
    if (eng::GameObject* icon = mark->FindChild("Spaceshipicon"))
        if (auto* c = icon->GetComponent<csSpaceshipicon>())
            c->InitIcon(parent, ship->second, SpaceshipRow(ship->second.m_iSpaceshipindex), false, 0,
                        std::u16string(), false);
}

int32_t csSpaceshipequipinfo::InitSpaceshipequipinfo(int32_t myspaceshipindex, int32_t myequipindex,
                                                     const ZGS_MYSPACESHIPEQUIP& piece,
                                                     csBattleshipinfo* opener) {
    // Stored before the table check, so the buttons know their opener and piece even when the
    // method returns 0 with nothing drawn.
    m_lpBattleshipinfo = opener;
    m_iMyequipindex = myequipindex;
    m_iMyspaceshipindex = myspaceshipindex;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return 0;
    const std::string rank = Rank(piece.m_strRank);

    eng::GameObject* picture = m_objEquipicon.get();
    SetEquipPicture(picture != nullptr ? picture->GetComponent<eng::Image>() : nullptr, piece);
    // One gauge feeds the level, the text, the slider and both level labels, so they cannot
    // disagree. The slider value is not the ratio of the two numbers in the text: 260 experience
    // at rank C reads "260 / 350" but fills 0.4.
    const EquipGauge gauge = Gauge(*db, rank, piece.m_iExp);
    const int32_t level = gauge.level;
    if (eng::GameObject* child = picture != nullptr ? picture->GetChild(0) : nullptr)
        if (auto* t = child->GetComponent<eng::Text>()) t->SetText(std::to_string(level));
    csIcon::SetText(m_strLevel, std::to_string(level));
    const auto artifact = db->m_hashSpaceshipArtifacts.find(piece.m_iArtifactindex);
    csIcon::SetText(m_strEquipname, artifact != db->m_hashSpaceshipArtifacts.end() && artifact->second &&
                                            artifact->second->NAME_ENG
                                        ? *artifact->second->NAME_ENG
                                        : std::string());

    csIcon::SetText(m_strExp, gauge.text);
    if (eng::Slider* s = m_sldExp.get()) s->SetValue(gauge.value);
    csIcon::SetText(m_strCurlevel, std::to_string(gauge.curlevel));
    csIcon::SetText(m_strNextlevel, std::to_string(gauge.nextlevel));

    // A position without an option is written as empty text, which wipes the stat of a piece shown
    // earlier on the same screen.
    for (size_t j = 0; j < m_strStats.size(); ++j) {
        const int32_t kind = piece.m_arrOptions[j];
        csIcon::SetText(m_strStats[j], kind < 1 ? std::string() : StatLine(*db, kind, rank, level));
    }

    if (eng::Image* img = m_imgRank.get()) {
        std::string upper = rank;
        // Goes through unsigned char because std::toupper is undefined for negative values, which
        // a plain char can hold. Only the copy changes; `rank` keeps its case.
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        const auto path = ResourcePath("Images/UI/Operator/text-", upper);
        img->SetSprite(path ? csIcon::LoadSprite(*path) : nullptr);
        NativeScaled(img, 0.4f);
    }
    // With no icon for the index, both images and the caption keep what they had.
    if (const char* icon = EquipTitleicon(piece.m_iArtifactindex)) {
        for (eng::Image* img : {m_imgTitleicon.get(), m_imgCategory.get()})
            if (img != nullptr) img->SetSprite(csIcon::LoadSprite(icon));
        csIcon::SetText(m_strCategoryname, EquipCaption(piece.m_iArtifactindex));
    }
    NativeScaled(m_imgTitleicon.get(), 0.5f);
    NativeScaled(m_imgCategory.get(), 0.4f);

    // The mark follows the wearer recorded in the piece, not the ship index passed in, which is
    // kept for the removal request.
    SetWornby(m_objEquiped.get(), piece.m_iSpaceshipuniqindex, gameObject());
    return level;
}

void csSpaceshipequipinfo::OnClickedChangeequip() {
    if (m_bBusy) return;
    const csUserManager* um = csUserManager::INSTANCE.get();
    const auto piece = um != nullptr ? um->m_hashMyspaceshipquips.find(m_iMyequipindex)
                                     : decltype(um->m_hashMyspaceshipquips.end()){};
    if (um == nullptr || piece == um->m_hashMyspaceshipquips.end()) return;  // the piece is gone
    // Everything needed after Destroy is copied first, so the last line reads no member of the
    // component being destroyed. The opener is held as a Ref and tested again before the call.
    const int32_t kind = piece->second.m_iArtifactindex;
    const int32_t myequip = m_iMyequipindex;
    eng::Ref<csBattleshipinfo> opener = m_lpBattleshipinfo;
    eng::Destroy(gameObject());
    if (csBattleshipinfo* b = opener.get()) b->ShowEquipChangeview(myequip, kind);
}

void csSpaceshipequipinfo::OnClickedUpgradeequip() {
    if (m_bBusy) return;
    if (csBattleshipinfo* b = m_lpBattleshipinfo.get()) b->ShowEquipUpgradeview(m_iMyequipindex);
}

// Closing is left to the opener, and is refused while a removal waits for its reply.
void csSpaceshipequipinfo::OnClickedRightExit() {
    if (m_bBusy) return;
    if (csBattleshipinfo* b = m_lpBattleshipinfo.get()) b->OnClickExitAccessory();
}

void csSpaceshipequipinfo::OnClickedRemoveequip() {
    if (m_bBusy) return;
    const csUserManager* um = csUserManager::INSTANCE.get();
    const auto piece = um != nullptr ? um->m_hashMyspaceshipquips.find(m_iMyequipindex)
                                     : decltype(um->m_hashMyspaceshipquips.end()){};
    if (um == nullptr || piece == um->m_hashMyspaceshipquips.end()) return;
    // Raised before the coroutine starts, so a second tap cannot send a second request.
    m_bBusy = true;
    StartCoroutine(CoRemoveEquip(m_iMyspaceshipindex, piece->second.m_iArtifactindex), "CoRemoveEquip");
}

eng::Task csSpaceshipequipinfo::CoRemoveEquip(int32_t myspaceshipindex, int32_t equiptype) {
    // Tied to the coroutine's lifetime, so no return path has to lower the flag itself; Remove
    // works again after a refused or failed reply.
    csBusyHold<csSpaceshipequipinfo> hold{this, &csSpaceshipequipinfo::m_bBusy};
    // the piece the slot wears now, shown as taken off once the server agrees
    int32_t worn = 0;
    // Read before the request, because the reply is already stored when ProcessRemoveEquip runs
    // and the slot then holds 0. The range check guards the array index, as there are three slots,
    // 0 to 2.
    if (const csUserManager* um = csUserManager::INSTANCE.get();
        um != nullptr && equiptype >= 0 && equiptype <= 2)
        if (const auto ship = um->m_hashMyspaceships.find(myspaceshipindex);
            ship != um->m_hashMyspaceships.end())
            worn = ship->second.m_arrEquipuniqindexes[static_cast<size_t>(equiptype)];
    // Piece 0 in the request means "wear nothing". The lambda captures by value, so it does not
    // depend on this frame's variables.
    eng::TaskOf<csOutcome<ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U>> call =
        csRequestTask::Call<ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U>(
            [=](csNetworkManager& n) { return n.SendEquipSpaceshipequip(0, equiptype, myspaceshipindex); },
            {.overlayFrame = true});
    const csOutcome<ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessRemoveEquip(outcome.value(), worn);
}

void csSpaceshipequipinfo::ProcessRemoveEquip(const ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U& rec, int32_t worn) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    // a reply naming a slot, ship or piece not held changed nothing
    if (um == nullptr || !um->FitsSpaceshipequip(rec)) return;
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
    // Stays a default record when the slot was empty or the worn piece is no longer held.
    ZGS_MYSPACESHIPEQUIP old;
    if (const auto p = um->m_hashMyspaceshipquips.find(worn);
        worn > 0 && p != um->m_hashMyspaceshipquips.end())
        old = p->second;
    if (csBattleshipinfo* b = m_lpBattleshipinfo.get()) {
        // The slot kind comes from the reply and the wearer is cleared, so the opener gets a free
        // piece of the right kind even from a default record. Taking piece 11 off slot 0 hands
        // over piece 11 with kind 0 and ship 0.
        old.m_iArtifactindex = rec.m_iEquiptype;
        old.m_iSpaceshipuniqindex = 0;
        b->ChangeEquip(old);
        b->OnClickExitAccessory();
    }
}
