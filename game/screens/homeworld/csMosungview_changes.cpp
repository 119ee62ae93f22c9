// The map's changes on the server: unlock mode and the unlock of a tile, the withdrawal of the
// standing decoy, and the claim of the rewards the server still holds.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsMosung.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/screens/homeworld/csMosungtile.h"
#include "game/screens/homeworld/csMosungview.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

// Flips unlock mode. The new state is worked out first and stored last, so everything in between
// is set from "on". As a plain toggle it also serves ProcessUnlockMap to leave the mode, which
// therefore checks m_bUnlockmode before calling.
void csMosungview::OnClickedMosungbreak() {
    const bool on = !m_bUnlockmode;
    for (int32_t i = 0; i < mosung::kTiles; ++i) {
        eng::GameObject* tile = m_objTiles[static_cast<size_t>(i)].get();
        if (tile == nullptr) continue;
        // Open tiles get their "disable" mark while the mode is on. Locked tiles show the first
        // child of "blockarea" instead, found by position and not by name, so the order of the
        // children in the layout matters.
        if (m_arrTiles[static_cast<size_t>(i)].m_iElement != mosung::kLocked) {
            homeworld::SetChildActive(tile, "disable", on);
        } else if (eng::GameObject* cover = tile->FindChild("blockarea"); cover && cover->childCount() > 0) {
            cover->GetChild(0)->SetActive(on);
        }
    }
    homeworld::SetChildText(m_btnBreak.get(), "Text", on ? "CANCEL" : "Unlock Area");
    // The parents go the opposite way to the mode: hidden while unlocking, back when it ends.
    for (const auto& parent : m_tfBatchparents)
        if (eng::GameObject* p = parent.get()) p->SetActive(!on);
    m_bUnlockmode = on;
}

// The range is checked before the dialog is shown, so a bad index opens nothing. Price and advert
// flag are handed over as they stand at the click.
void csMosungview::OnClickedBreakIcon(int32_t tile) {
    csBreakconfirmview* confirm = m_BreakConfirmview.get();
    if (confirm == nullptr || tile < 0 || tile >= mosung::kTiles) return;
    confirm->gameObject()->SetActive(true);
    confirm->InitBreakconfirmview(tile, m_iUnlockprice, m_bAdverunlock);
}

// The map stamp is read here, when the request starts; a map reloaded while the request is under
// way does not change the stamp sent.
void csMosungview::ExcuteBreakMosungmap(int32_t tile, int32_t isadver) {
    StartCoroutine(CoUnlockMap(tile, m_iMapstamp, isadver), "CoUnlockMap");
}

// Sends the unlock and reports each failure itself, so the caller only has to handle a success.
// toMarket runs if the player accepts the question shown when crystals are short.
eng::TaskOf<csOutcome<ZGS_UNLOCK_MOSUNG_MAP_SUCC_U>> csMosungview::RequestUnlock(
    int32_t tile, int32_t stamp, int32_t isadver, std::function<void()> toMarket) {
    eng::TaskOf<csOutcome<ZGS_UNLOCK_MOSUNG_MAP_SUCC_U>> call =
        csRequestTask::Call<ZGS_UNLOCK_MOSUNG_MAP_SUCC_U>(
            [tile, stamp, isadver](csNetworkManager& n) {
                return n.SendUnlockMosungMap(tile, stamp, isadver);
            },
            {.showRefusal = false, .showUnreadable = false});
    // The generic messages are switched off in the call above, because the refusal codes below
    // have texts of their own; leaving them on would report a failure twice.
    csOutcome<ZGS_UNLOCK_MOSUNG_MAP_SUCC_U> outcome = co_await call;
    if (outcome.undecoded(ZGSProtocol::ZGS_UNLOCK_MOSUNG_MAP_SUCC_U))
        csMessagePopup::ShowPopup(csRequestTask::kFailText);
    // Code 2 tells that the map was renewed, code 1 asks about going to the market, and any other
    // code, such as 7, gets the general failure text.
    if (const auto code = outcome.refusedAs<ZGS_UNLOCK_MOSUNG_MAP_FAIL_U>()) {
        if (*code == 2)
            csMessagePopup::ShowPopup(kRenewed);
        else if (*code == 1)
            csMessagePopup::ShowQuestion(kNoCrystal, std::move(toMarket));
        else
            csMessagePopup::ShowPopup(csRequestTask::kFailText);
    }
    co_return outcome;
}

eng::Task csMosungview::CoUnlockMap(int32_t tile, int32_t stamp, int32_t isadver) {
    // The question can be answered long after this coroutine has ended, so the callback holds a
    // Ref and not "this": if the map is gone by then, get() gives null and nothing happens.
    eng::Ref<csMosungview> self(this);
    eng::TaskOf<csOutcome<ZGS_UNLOCK_MOSUNG_MAP_SUCC_U>> call = RequestUnlock(tile, stamp, isadver, [self] {
        if (csMosungview* map = self.get()) map->GotoMarketplanet();
    });
    const csOutcome<ZGS_UNLOCK_MOSUNG_MAP_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessUnlockMap(outcome.value());
}

// Takes over a successful unlock: tile and price first, then the drawing, the effect, the balances
// and last the mode.
void csMosungview::ProcessUnlockMap(const ZGS_UNLOCK_MOSUNG_MAP_SUCC_U& rec) {
    // The index comes from the reply and is about to index two arrays. The check stands before the
    // first write, so a rejected reply leaves tile, price and mode as they were.
    if (rec.m_iTileindex < 0 || rec.m_iTileindex >= mosung::kTiles) {
        eng::Debug::LogWarning("home-world unlock: tile {} is off the map; ignored", rec.m_iTileindex);
        csMessagePopup::ShowPopup(csRequestTask::kFailText);
        return;
    }
    const auto tile = static_cast<size_t>(rec.m_iTileindex);
    m_arrTiles[tile].m_iElement = rec.m_iElement;
    m_iUnlockprice = rec.m_iUnlockprice;
    // The redraw gets its own copy of the tiles, so a change to m_arrTiles during the call cannot
    // alter what it reads.
    const mosung::Tiles tiles = m_arrTiles;
    SetBreaktiles(tiles, rec.m_iUnlockprice, m_bAdverunlock);
    if (eng::GameObject* t = m_objTiles[tile].get())
        if (eng::GameObject* fx = t->FindChild("Fx_Deco")) {
            fx->SetActive(true);
            StartCoroutine(CoHideEffect(fx), "CoHideEffect");
        }
    // Nothing here writes m_iCrystal; the new balance must already be in csUserManager when this
    // runs.
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        if (m_strCrystal) m_strCrystal->SetText(homeworld::MoneyText(um->m_iCrystal));
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMygold();
    m_bAdverunlock = rec.m_iAdver == 1;
    // The unlock started in unlock mode: it ends it (left already, it stays off).
    if (m_bUnlockmode) OnClickedMosungbreak();
}

// Holds the effect by Ref and looks it up again after the 1.5 seconds, since the tile may have
// been destroyed with the map meanwhile.
eng::Task csMosungview::CoHideEffect(eng::Ref<eng::GameObject> effect) {
    co_await eng::WaitSeconds(1.5f);
    if (eng::GameObject* fx = effect.get()) fx->SetActive(false);
}

// The exit closes the map, so nothing of the map is used after it; the lobby is reached through
// its static pointer.
void csMosungview::GotoMarketplanet() {
    OnClickedExit();
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowMarketplanet(hub->HubObject(), 0);
}

// Also reached by name through SendMessage, so the spelling is part of the interface. The slot of
// the decoy held is what the request sends as its area.
void csMosungview::Widthdrawbatch() {
    StartCoroutine(CoWithdrawDecoy(m_Placeddecoy.m_iSlot, m_iMapstamp), "CoWithdrawDecoy");
}

eng::Task csMosungview::CoWithdrawDecoy(int32_t area, int32_t stamp) {
    eng::TaskOf<csOutcome<ZGS_WITHDRAW_DECOY_SUCC_U>> call = csRequestTask::Call<ZGS_WITHDRAW_DECOY_SUCC_U>(
        [area, stamp](csNetworkManager& n) { return n.SendWithdrawDecoy(area, stamp); },
        {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_WITHDRAW_DECOY_SUCC_U> outcome = co_await call;
    ProcessWithdrawDecoy(outcome);
}

// A refusal only shows a message: panel, button and m_Placeddecoy stay as they are, so the
// withdrawal can be tried again.
void csMosungview::ProcessWithdrawDecoy(const csOutcome<ZGS_WITHDRAW_DECOY_SUCC_U>& outcome) {
    if (outcome.undecoded(ZGSProtocol::ZGS_WITHDRAW_DECOY_SUCC_U))
        csMessagePopup::ShowPopup(csRequestTask::kFailText);
    if (const auto code = outcome.refusedAs<ZGS_WITHDRAW_DECOY_FAIL_U>())
        csMessagePopup::ShowPopup(*code == 1 ? kRenewed : csRequestTask::kFailText);
    if (outcome.ok()) ShowWithdrawn(outcome.value());
}

void csMosungview::ShowWithdrawn(const ZGS_WITHDRAW_DECOY_SUCC_U& rec) {
    // Id 0 means that no decoy stands. It is cleared before the area is checked, so a reply with
    // an area off the map still frees the player to place another.
    m_Placeddecoy.m_iPlacementid = 0;
    if (rec.TILECENTERINDEX >= 0 && rec.TILECENTERINDEX < mosung::kAreas)
        homeworld::SetChildActive(m_objAreas[static_cast<size_t>(rec.TILECENTERINDEX)].get(), "redback",
                                  false);
    else
        eng::Debug::LogWarning("home-world withdraw: area {} is off the map", rec.TILECENTERINDEX);
    homeworld::SetChildActive(m_btnSelect.get(), "disable", false);
    std::string text = homeworld::Popupcode("csDecoywithdrawpopup1-5");
    // The mail line and the mailbox refresh belong together: both are left out when the rewards
    // did not go by mail.
    if (rec.ISMAILREWARD == 1) {
        text += "<BR>" + homeworld::Popupcode("csDecoywithdrawpopup1-3");
        if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMail();
    }
    csMessagePopup::ShowPopup(text);
}

void csMosungview::OnClickedRemainreward() { StartCoroutine(CoGetRemainreward(), "CoGetRemainreward"); }

eng::Task csMosungview::CoGetRemainreward() {
    eng::TaskOf<csOutcome<ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U>> call =
        csRequestTask::Call<ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U>(
            [](csNetworkManager& n) { return n.SendGetMosungRemainreward(); },
            {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U> outcome = co_await call;
    ProcessRemainreward(outcome);
}

void csMosungview::ProcessRemainreward(const csOutcome<ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U>& outcome) {
    if (outcome.undecoded(ZGSProtocol::ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U))
        csMessagePopup::ShowPopup(csRequestTask::kFailText);
    if (const auto code = outcome.refusedAs<ZGS_GET_MOSUNG_REMAINREWARD_FAIL_U>())
        csMessagePopup::ShowPopup(*code == 1 ? kNothingLeft : csRequestTask::kFailText);
    // The button is hidden on success alone; after a refusal or an unreadable reply it stays for
    // another try.
    if (!outcome.ok()) return;
    if (eng::GameObject* button = m_btnReaminreward.get()) button->SetActive(false);
    // The popup takes its own list type, so the reply's items are copied into one first.
    const csItemrecvPopup::csItems items(outcome.value().m_arrItems.begin(),
                                         outcome.value().m_arrItems.end());
    csItemrecvPopup::ShowItemrecvPopup(&items);
}
