/*
 * Shows one ship record in the panel and turns its buttons into calls on the team screen or the
 * lobby hub. InitBattleshipinfo keeps a copy of the record, and the release and view handlers
 * later act on that copy, so a fill has to come before them. The team screen is held by a
 * reference that may be empty: release and exit then do nothing, while the view button still asks
 * the hub for the detail.
 */
#include "game/screens/spaceship/csBattleshipMiniinfo.h"

#include <algorithm>
#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/spaceship/csSpaceshipBuyview.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/screens/spaceship/csSpaceshipScreens.h"
#include "game/screens/spaceship/csSpaceshipStatus.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csSpaceshipTeamsetting.h"
#include "game/ui/csSpaceshipicon.h"

using namespace spaceship;

// A ship index without a table row still fills the panel: the tag sprite is cleared and the
// element falls back to 0.
void csBattleshipMiniinfo::InitBattleshipinfo(const ZGS_MYSPACESHIP& ship) {
    m_Myspaceship = ship;
    const auto row = SpaceshipRow(ship.m_iSpaceshipindex);
    if (csSpaceshipicon* icon = m_Spaceshipicon.get())
        icon->InitIcon(gameObject(), ship, row, false, 0, std::u16string(), false);
    if (csSpaceshipStatus* status = m_SpaceshipStatus.get()) status->InitSpaceshipStatus(ship, row.get());
    if (eng::Image* img = m_imgRank.get()) {
        std::string upper = Rank(ship.m_strRank);
        // The rank becomes part of the sprite path, so "s+" has to turn into "S+" first. Going
        // through unsigned char keeps toupper defined for bytes above 127.
        std::transform(upper.begin(), upper.end(), upper.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        const auto path = ResourcePath("Images/UI/Operator/text-", upper);
        // A null sprite is set on purpose when no path results, so the previous ship's rank does
        // not stay on show.
        img->SetSprite(path ? csIcon::LoadSprite(*path) : nullptr);
        NativeScaled(img, 0.4f);
    }
    csIcon::SetText(m_strLevel, std::to_string(ship.m_iLevel));
    if (eng::Image* img = m_imgTag.get()) {
        const auto path =
            row && row->TAGIMG ? ResourcePath("Images/UI/Spaceship/Names/", *row->TAGIMG) : std::nullopt;
        img->SetSprite(path ? csIcon::LoadSprite(*path) : nullptr);
        NativeScaled(img, 0.6f);
    }
    const int32_t element = row ? row->ELEMENTAL : 0;
    if (eng::Image* img = m_imgElemental.get()) {
        img->SetSprite(csIcon::LoadSprite(eng::Format("Images/UI/Mission/icon-elemental-{0:D2}", element)));
        // The element comes from table data, so it is checked against the colour list before it is
        // used as an index.
        if (const csJsondatas* db = csJsondatas::INSTANCE.get();
            db != nullptr && element >= 0 && static_cast<size_t>(element) < db->m_Elementcolors.size() &&
            db->m_Elementcolors[static_cast<size_t>(element)])
            csIcon::SetHtmlColor(m_imgElemental, *db->m_Elementcolors[static_cast<size_t>(element)]);
        NativeScaled(img, 0.5f);
    }
    csIcon::SetText(m_strElemental, element >= 0 && static_cast<size_t>(element) < kSpaceshipElements.size()
                                        ? kSpaceshipElements[static_cast<size_t>(element)]
                                        : "");
}

void csBattleshipMiniinfo::OnClickedReleasebutton() {
    if (auto* team = dynamic_cast<csSpaceshipTeamsetting*>(m_BattleshipSetting.get()))
        team->ReleaseSpaceship(m_Myspaceship.m_iUniqindex);
}

void csBattleshipMiniinfo::OnClickedRightExit() {
    if (csBattleshipsetting* team = m_BattleshipSetting.get()) team->HideBlackback();
}

void csBattleshipMiniinfo::OnClickedSpaceshipview() {
    csBattleshipsetting* team = m_BattleshipSetting.get();
    const ZGS_MYSPACESHIP ship = m_Myspaceship;  // the backdrop may take this panel with it
    eng::GameObject* opener = team != nullptr ? team->gameObject() : nullptr;
    if (team != nullptr) team->HideBlackback();
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowBattleshipinfo(opener, ship, false, nullptr);
}
