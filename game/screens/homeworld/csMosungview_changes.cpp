// The map's changes on the server: unlock mode and the unlock of a tile, the withdrawal of the
// standing decoy, and the claim of the rewards the server still holds.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsDecoy.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/screens/homeworld/csMosungtile.h"
#include "game/screens/homeworld/csMosungview.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

void csMosungview::OnClickedMosungbreak() {
    const bool on = !m_bUnlockmode;
    for (int32_t i = 0; i < mosung::kTiles; ++i) {
        eng::GameObject* tile = m_objTiles[static_cast<size_t>(i)].get();
        if (tile == nullptr) continue;
        if (m_arrTiles[static_cast<size_t>(i)].m_iElement != mosung::kLocked) {
            homeworld::SetChildActive(tile, "disable", on);
        } else if (eng::GameObject* cover = tile->FindChild("blockarea"); cover && cover->childCount() > 0) {
            cover->GetChild(0)->SetActive(on);
        }
    }
    homeworld::SetChildText(m_btnBreak.get(), "Text", on ? "CANCEL" : "Unlock Area");
    for (const auto& parent : m_tfBatchparents)
        if (eng::GameObject* p = parent.get()) p->SetActive(!on);
    m_bUnlockmode = on;
}

void csMosungview::OnClickedBreakIcon(int32_t tile) {
    csBreakconfirmview* confirm = m_BreakConfirmview.get();
    if (confirm == nullptr || tile < 0 || tile >= mosung::kTiles) return;
    confirm->gameObject()->SetActive(true);
    confirm->InitBreakconfirmview(tile, m_iUnlockprice, m_bAdverunlock);
}

void csMosungview::ExcuteBreakMosungmap(int32_t tile, int32_t isadver) {
    const int32_t stamp = m_iMapstamp;
    csRequestTask::Start(
        this,
        [tile, stamp, isadver](csNetworkManager& n) { return n.SendUnlockMosungMap(tile, stamp, isadver); },
        [this](std::vector<PacketEntry>& replies) { ProcessUnlockMap(replies); }, {.firstOnly = true},
        "CoUnlockMap");
}

void csMosungview::ProcessUnlockMap(std::vector<PacketEntry>& replies) {
    if (replies.empty()) return;
    const PacketEntry& r = replies.front();
    if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_UNLOCK_MOSUNG_MAP_SUCC_U)) {
        ZGS_UNLOCK_MOSUNG_MAP_SUCC_U rec;
        if (!csREAD_ZGSProtocol::csREAD_ZGS_UNLOCK_MOSUNG_MAP_SUCC_U(r.m_arrPayload, rec)) {
            csMessagePopup::ShowPopup(csRequestTask::kFailText);
            return;
        }
        if (rec.m_iTileindex < 0 || rec.m_iTileindex >= mosung::kTiles) {
            eng::Debug::LogWarning("home-world unlock: tile {} is off the map; ignored", rec.m_iTileindex);
            csMessagePopup::ShowPopup(csRequestTask::kFailText);
            return;
        }
        const auto tile = static_cast<size_t>(rec.m_iTileindex);
        m_arrTiles[tile].m_iElement = rec.m_iElement;
        m_iUnlockprice = rec.m_iUnlockprice;
        csUserManager* um = csUserManager::INSTANCE.get();
        if (um != nullptr && rec.m_iElement >= 0 && rec.m_iElement <= 4)
            ++um->m_iMosungdatas[static_cast<size_t>(rec.m_iElement)];
        const mosung::Tiles tiles = m_arrTiles;
        SetBreaktiles(tiles, rec.m_iUnlockprice, m_bAdverunlock);
        if (eng::GameObject* t = m_objTiles[tile].get())
            if (eng::GameObject* fx = t->FindChild("Fx_Deco")) {
                fx->SetActive(true);
                StartCoroutine(CoHideEffect(fx), "CoHideEffect");
            }
        if (um != nullptr) {
            um->m_iCrystal = rec.m_iCrystal;
            if (m_strCrystal) m_strCrystal->SetText(homeworld::MoneyText(um->m_iCrystal));
        }
        if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMygold();
        m_bAdverunlock = rec.m_iAdver == 1;
        // The unlock started in unlock mode: it ends it (left already, it stays off).
        if (m_bUnlockmode) OnClickedMosungbreak();
    } else if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_UNLOCK_MOSUNG_MAP_FAIL_U)) {
        ZGS_UNLOCK_MOSUNG_MAP_FAIL_U rec;
        const int32_t code =
            csREAD_ZGSProtocol::csREAD_ZGS_UNLOCK_MOSUNG_MAP_FAIL_U(r.m_arrPayload, rec) ? rec.m_iResult : 0;
        if (code == 2) {
            csMessagePopup::ShowPopup(kRenewed);
        } else if (code == 1) {
            eng::Ref<csMosungview> self(this);
            csMessagePopup::ShowQuestion(kNoCrystal, [self] {
                if (csMosungview* map = self.get()) map->GotoMarketplanet();
            });
        } else {
            csMessagePopup::ShowPopup(csRequestTask::kFailText);
        }
    }
}

eng::Task csMosungview::CoHideEffect(eng::Ref<eng::GameObject> effect) {
    co_await eng::WaitSeconds(1.5f);
    if (eng::GameObject* fx = effect.get()) fx->SetActive(false);
}

void csMosungview::GotoMarketplanet() {
    OnClickedExit();
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowMarketplanet(hub->HubObject(), 0);
}

void csMosungview::Widthdrawbatch() {
    const int32_t area = m_Placeddecoy.m_iSlot;
    const int32_t stamp = m_iMapstamp;
    csRequestTask::Start(
        this, [area, stamp](csNetworkManager& n) { return n.SendWithdrawDecoy(area, stamp); },
        [this](std::vector<PacketEntry>& replies) { ProcessWithdrawDecoy(replies); }, {.firstOnly = true},
        "CoWithdrawDecoy");
}

void csMosungview::ProcessWithdrawDecoy(std::vector<PacketEntry>& replies) {
    if (replies.empty()) return;
    const PacketEntry& r = replies.front();
    if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_WITHDRAW_DECOY_SUCC_U)) {
        ZGS_WITHDRAW_DECOY_SUCC_U rec;
        if (!csREAD_ZGSProtocol::csREAD_ZGS_WITHDRAW_DECOY_SUCC_U(r.m_arrPayload, rec)) {
            csMessagePopup::ShowPopup(csRequestTask::kFailText);
            return;
        }
        m_Placeddecoy.m_iPlacementid = 0;
        if (rec.TILECENTERINDEX >= 0 && rec.TILECENTERINDEX < mosung::kAreas)
            homeworld::SetChildActive(m_objAreas[static_cast<size_t>(rec.TILECENTERINDEX)].get(), "redback",
                                      false);
        else
            eng::Debug::LogWarning("home-world withdraw: area {} is off the map", rec.TILECENTERINDEX);
        homeworld::SetChildActive(m_btnSelect.get(), "disable", false);
        std::string text = homeworld::Popupcode("csDecoywithdrawpopup1-5");
        if (rec.ISMAILREWARD == 1) {
            text += "<BR>" + homeworld::Popupcode("csDecoywithdrawpopup1-3");
            if (csUserManager* um = csUserManager::INSTANCE.get()) um->ApplyWithdrawDecoySucc(rec);
            if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMail();
        }
        csMessagePopup::ShowPopup(text);
    } else if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_WITHDRAW_DECOY_FAIL_U)) {
        ZGS_WITHDRAW_DECOY_FAIL_U rec;
        const bool read = csREAD_ZGSProtocol::csREAD_ZGS_WITHDRAW_DECOY_FAIL_U(r.m_arrPayload, rec);
        csMessagePopup::ShowPopup(read && rec.ERRORCODE == 1 ? kRenewed : csRequestTask::kFailText);
    }
}

void csMosungview::OnClickedRemainreward() {
    csRequestTask::Start(
        this, [](csNetworkManager& n) { return n.SendGetMosungRemainreward(); },
        [this](std::vector<PacketEntry>& replies) { ProcessRemainreward(replies); }, {.firstOnly = true},
        "CoGetRemainreward");
}

void csMosungview::ProcessRemainreward(std::vector<PacketEntry>& replies) {
    if (replies.empty()) return;
    const PacketEntry& r = replies.front();
    if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U)) {
        ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U rec;
        if (!csREAD_ZGSProtocol::csREAD_ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U(r.m_arrPayload, rec)) {
            csMessagePopup::ShowPopup(csRequestTask::kFailText);
            return;
        }
        if (eng::GameObject* button = m_btnReaminreward.get()) button->SetActive(false);
        const csItemrecvPopup::csItems items(rec.m_arrItems.begin(), rec.m_arrItems.end());
        csItemrecvPopup::ShowItemrecvPopup(&items);
    } else if (r.m_iOpcode == proto::Op(ZGSProtocol::ZGS_GET_MOSUNG_REMAINREWARD_FAIL_U)) {
        ZGS_GET_MOSUNG_REMAINREWARD_FAIL_U rec;
        const bool read = csREAD_ZGSProtocol::csREAD_ZGS_GET_MOSUNG_REMAINREWARD_FAIL_U(r.m_arrPayload, rec);
        csMessagePopup::ShowPopup(read && rec.m_iResult == 1 ? kNothingLeft : csRequestTask::kFailText);
    }
}
