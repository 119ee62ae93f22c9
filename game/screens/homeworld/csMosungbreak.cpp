/*
 * Builds the unlock screen's tiles, draws them from its own copies of the tile array and the
 * price, and sends unlocks whose replies it draws in turn. InitMosungbreakview must run first,
 * because DrawTiles reads only those copies and the tile objects made there. An icon's press
 * arrives by name in OpenBreakconfirm. An unlock made by this screen runs from
 * ExcuteBreakMosungmap through CoUnlockMap to ProcessUnlockMap, which also hands the new tiles to
 * the map screen.
 */
#include "game/screens/homeworld/csMosungbreak.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/screens/homeworld/csMosungtile.h"
#include "game/screens/homeworld/csMosungview.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

void csMosungbreak::InitMosungbreakview(csMosungview* map, eng::GameObject* placement,
                                        const mosung::Tiles& tiles, const std::vector<int32_t>& /*unused*/,
                                        int32_t price, int32_t mapstamp, bool adver) {
    m_lpMosungview = map;
    m_lpDecoybatchview = placement;
    m_iMapstamp = mapstamp;
    // Earlier tiles go first, so a second call does not stack a new set on the old one.
    for (const auto& parent : m_tfTileparents) csUIView::DestroyChildren(parent.get());
    for (int32_t i = 0; i < mosung::kTiles; ++i) {
        // The two parents take alternate rows of six: tile 13 gives 13 / 6 = 2 and goes to parent
        // 0, tile 8 gives 1 and goes to parent 1.
        eng::GameObject* tile = csUIView::PlaceUnder(m_pfMosungtile.get(),
                                                     m_tfTileparents[static_cast<size_t>((i / 6) % 2)].get());
        m_objTiles[static_cast<size_t>(i)] = tile;
        if (tile == nullptr) continue;
        if (auto* icon = tile->GetComponent<csBreakicon>()) icon->InitBreakicon(gameObject(), i);
    }
    if (const csUserManager* um = csUserManager::INSTANCE.get()) {
        if (m_strGold) m_strGold->SetText(homeworld::MoneyText(um->m_lGold));
        if (m_strCrystal) m_strCrystal->SetText(homeworld::MoneyText(um->m_iCrystal));
    }
    // DrawTiles reads the members, so the tiles and the price must be stored before it runs.
    m_arrTiles = tiles;
    m_iUnlockprice = price;
    DrawTiles();
    m_bAdverunlock = adver;
}

void csMosungbreak::DrawTiles() {
    const std::string price = m_iUnlockprice == 0 ? std::string("FREE") : std::to_string(m_iUnlockprice);
    for (int32_t i = 0; i < mosung::kTiles; ++i) {
        eng::GameObject* tile = m_objTiles[static_cast<size_t>(i)].get();
        if (tile == nullptr) continue;
        const int32_t element = m_arrTiles[static_cast<size_t>(i)].m_iElement;
        if (element >= 1 && element <= 4) {
            if (eng::GameObject* image = tile->FindChild("Element")) {
                image->SetActive(true);
                if (auto* img = image->GetComponent<eng::Image>())
                    if (eng::Sprite* s =
                            homeworld::LoadSafe("Images/UI/Mosung/tile-elemental-0", std::to_string(element)))
                        img->SetSprite(s);
            }
            homeworld::SetChildActive(tile, "blockarea", false);
        } else if (element == mosung::kLocked) {
            homeworld::SetChildActive(tile, "blockarea", true);
            homeworld::SetChildActive(tile, "back", false);
            // The price label sits under the cover's first child, so a cover without children gets
            // no price.
            if (eng::GameObject* cover = tile->FindChild("blockarea"); cover && cover->childCount() > 0)
                homeworld::SetChildText(cover->GetChild(0), "Price", price);
        } else {
            homeworld::SetChildActive(tile, "blockarea", false);
            homeworld::SetChildActive(tile, "back", true);
        }
    }
}

void csMosungbreak::OpenBreakconfirm(int32_t tile) {
    csBreakconfirmview* confirm = m_Confirmview.get();
    // The tile number comes in by message, so its range is checked before the confirmation stores
    // it.
    if (confirm == nullptr || tile < 0 || tile >= mosung::kTiles) return;
    // The confirmation unlocks through the map screen it names.
    if (!confirm->m_lpParent) confirm->m_lpParent = m_lpMosungview;
    confirm->gameObject()->SetActive(true);
    confirm->InitBreakconfirmview(tile, m_iUnlockprice, m_bAdverunlock);
}

void csMosungbreak::ExcuteBreakMosungmap(int32_t tile, int32_t isadver) {
    StartCoroutine(CoUnlockMap(tile, m_iMapstamp, isadver), "CoUnlockMap");
}

eng::Task csMosungbreak::CoUnlockMap(int32_t tile, int32_t stamp, int32_t isadver) {
    eng::Ref<csMosungbreak> self(this);
    // The callback may run after the screen is gone, so it holds a Ref and checks it instead of
    // capturing this.
    eng::TaskOf<csOutcome<ZGS_UNLOCK_MOSUNG_MAP_SUCC_U>> call =
        csMosungview::RequestUnlock(tile, stamp, isadver, [self] {
            if (csMosungbreak* view = self.get()) view->GotoMarketplanet();
        });
    const csOutcome<ZGS_UNLOCK_MOSUNG_MAP_SUCC_U> outcome = co_await call;
    // A failed request leaves the tiles, the price and the advert flag as they were.
    if (outcome.ok()) ProcessUnlockMap(outcome.value());
}

void csMosungbreak::ProcessUnlockMap(const ZGS_UNLOCK_MOSUNG_MAP_SUCC_U& rec) {
    // The reply's tile number indexes two arrays below, so one off the map changes nothing and
    // only shows the failure text.
    if (rec.m_iTileindex < 0 || rec.m_iTileindex >= mosung::kTiles) {
        csMessagePopup::ShowPopup(csRequestTask::kFailText);
        return;
    }
    const auto tile = static_cast<size_t>(rec.m_iTileindex);
    m_arrTiles[tile].m_iElement = rec.m_iElement;
    m_iUnlockprice = rec.m_iUnlockprice;
    // The reply's price goes on each tile still locked, so all tiles are redrawn, not just the
    // opened one.
    DrawTiles();
    if (eng::GameObject* t = m_objTiles[tile].get())
        if (eng::GameObject* fx = t->FindChild("Fx_Deco")) {
            fx->SetActive(true);
            StartCoroutine(CoHideEffect(fx), "CoHideEffect");
        }
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        if (m_strCrystal) m_strCrystal->SetText(homeworld::MoneyText(um->m_iCrystal));
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMygold();
    m_bAdverunlock = rec.m_iAdver == 1;
    // A hidden map screen is not updated and keeps the tiles and price it had.
    if (csMosungview* map = m_lpMosungview.get(); map && map->gameObject()->activeInHierarchy())
        map->SetBreaktiles(m_arrTiles, rec.m_iUnlockprice, rec.m_iAdver == 1);
}

// Takes a Ref because the tile, and the effect with it, can be destroyed during the wait.
eng::Task csMosungbreak::CoHideEffect(eng::Ref<eng::GameObject> effect) {
    co_await eng::WaitSeconds(1.5f);
    if (eng::GameObject* fx = effect.get()) fx->SetActive(false);
}

// The screen closes first, so the market is given the hub's object; OnClickedMarketplanet leaves
// this screen open and gives its own object.
void csMosungbreak::GotoMarketplanet() {
    OnClickedExit();
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowMarketplanet(hub->HubObject(), 0);
}

void csMosungbreak::OnClickedMarketplanet() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowMarketplanet(gameObject(), 6);
}

void csMosungbreak::OnClickedExit() {
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}
