/*
 * Keeps a placed decoy's marker panel in step with its record and the clock, and passes its
 * buttons on. The map fills it through InitFromMap or InitDecoyingdata, which work out the seconds
 * left and start the countdown if the panel is visible. The countdown and OnShow share
 * m_iRemainseconds, which also serves as the upper bound when the panel is shown again. The
 * buttons need the lobby's map screen and do nothing without it.
 */
#include "game/screens/homeworld/csDecoybatch.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/screens/homeworld/csDecoyMap.h"
#include "game/screens/homeworld/csDecoyTemplates.h"
#include "game/screens/homeworld/csDecoyUtil.h"
#include "game/screens/homeworld/csDecoypopups.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/screens/homeworld/csMosungview.h"
#include "game/screens/homeworld/csStartDecoyinfo.h"
#include "game/ui/csLobbyHub.h"

// The result may be negative once the lifetime has passed. A decoy of 60 minutes placed 59 min 30
// s ago has 3600 - 3570 = 30 seconds left.
int64_t csDecoybatch::Remaining(int64_t placetime, int64_t minutes) {
    int64_t elapsed = 0;
    // A stamp that is no date counts as placed now.
    if (!homeworld::SecondsSince(placetime, elapsed)) elapsed = 0;
    return minutes * 60 - elapsed;
}

void csDecoybatch::InitDecoyingdata(const PlacedDecoyRecord& placed, int32_t bound) {
    m_Placeddecoy = placed;
    const int64_t minutes = decoy::ColInt(decoy::FirstRow(placed.m_iDecoyindex), "TIMELIMIT");
    const int64_t remaining = Remaining(placed.m_lPlacementtime, minutes);
    // The smaller of bound and clock wins, compared in 64 bits and clamped before the cast, so a
    // very old stamp cannot wrap into a large positive time.
    m_iRemainseconds =
        static_cast<int32_t>(std::clamp<int64_t>(std::min<int64_t>(bound, remaining), INT32_MIN, INT32_MAX));
    // The label stops at zero, but the field keeps a negative value, which makes the countdown
    // hide the panel on its first step.
    if (m_strRemaintime) m_strRemaintime->SetText(homeworld::Hms(std::max(m_iRemainseconds, 0)));
    // While hidden, the time is only stored and drawn; OnShow starts the countdown later. Stopping
    // the old one by name first keeps two countdowns from each taking a second off.
    if (gameObject()->activeInHierarchy()) {
        StopCoroutine("CoCountdown");
        StartCoroutine(CoCountdown(), "CoCountdown");
    }
}

eng::Task csDecoybatch::CoCountdown() {
    while (true) {
        // The first step is taken before any wait, so 30 seconds left shows 00:00:29 at once.
        --m_iRemainseconds;
        if (m_iRemainseconds < 1) {
            gameObject()->SetActive(false);
            co_return;
        }
        if (m_strRemaintime) m_strRemaintime->SetText(homeworld::Hms(m_iRemainseconds));
        co_await eng::WaitSeconds(1.f);
    }
}

void csDecoybatch::OnShow() {
    // The seconds already reached are passed as the bound, so a new reading of the clock can lower
    // the time but not raise it. Without a placement there is nothing to refresh.
    if (m_Placeddecoy.m_iPlacementid > 0) InitDecoyingdata(m_Placeddecoy, m_iRemainseconds);
}

void csDecoybatch::InitFromMap(eng::Object* map) {
    if (const auto* view = dynamic_cast<const csMosungview*>(map))
        InitDecoyingdata(view->m_Placeddecoy, view->m_iRemaintime);
}

void csDecoybatch::ShowCharacter() { decoy::DrawPlane(m_objDecoy.get(), "attack"); }

void csDecoybatch::OnClickedWithdraw() {
    if (csDecoyMap* map = csDecoyMap::Lobby()) map->OnClickedWidthdrawbatch();
}

void csDecoybatch::OnClickedBattle() {
    if (csDecoyMap* map = csDecoyMap::Lobby()) map->OnClickedBattle();
}

void csDecoybatch::OnClickedStartinfo() {
    if (m_Placeddecoy.m_iPlacementid < 1) return;
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    eng::GameObject* mapobj = hub != nullptr ? hub->MosungView() : nullptr;
    const auto* map = mapobj != nullptr ? mapobj->GetComponent<csMosungview>() : nullptr;
    // The start screen needs the map's tiles, so this is checked before anything is opened.
    if (map == nullptr) return;
    eng::GameObject* obj =
        csUIView::OpenOnCanvas(eng::Resources::Load<eng::ObjectTemplate>(csStartDecoyinfo::kTemplatePath));
    auto* start = obj != nullptr ? obj->GetComponent<csStartDecoyinfo>() : nullptr;
    if (start == nullptr) return;
    start->m_objHideBack = mapobj;
    obj->SetActive(true);
    start->InitStartdecoyinfo(mapobj, m_Placeddecoy.m_iDecoyindex, m_Placeddecoy.m_iSlot,
                              m_Placeddecoy.m_iExtra, map->m_arrTiles);
}

void csDecoybatch::OnClickedWithdrawdecoy() {
    if (m_Placeddecoy.m_iPlacementid < 1) return;
    // Made once, a popup of the map screen, as its unlock confirmation is.
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    eng::GameObject* mapobj = hub != nullptr ? hub->MosungView() : nullptr;
    // The popup is created under the map once and then reused. It is filled again on every press,
    // because the panel may hold another decoy by then.
    if (!m_Withdrawpopup && mapobj != nullptr)
        m_Withdrawpopup = csUIView::PlaceUnder(
            eng::Resources::Load<eng::ObjectTemplate>(csDecoyTemplates::kWithdrawPath), mapobj);
    auto* popup = m_Withdrawpopup ? m_Withdrawpopup->GetComponent<csDecoywithdrawpopup>() : nullptr;
    if (popup == nullptr) return;
    m_Withdrawpopup->SetActive(true);
    popup->InitDecoywithdrawpopup(m_Placeddecoy.m_iDecoyindex, m_Placeddecoy);
}
