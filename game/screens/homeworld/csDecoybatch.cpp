#include "game/screens/homeworld/csDecoybatch.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/homeworld/csDecoyMap.h"
#include "game/screens/homeworld/csDecoyUtil.h"
#include "game/screens/homeworld/csHomeworldUtil.h"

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
    m_iRemainseconds =
        static_cast<int32_t>(std::clamp<int64_t>(std::min<int64_t>(bound, remaining), INT32_MIN, INT32_MAX));
    if (m_strRemaintime) m_strRemaintime->SetText(homeworld::Hms(std::max(m_iRemainseconds, 0)));
    if (gameObject()->activeInHierarchy()) {
        StopCoroutine("CoCountdown");
        StartCoroutine(CoCountdown(), "CoCountdown");
    }
}

eng::Task csDecoybatch::CoCountdown() {
    while (true) {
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
    if (m_Placeddecoy.m_iPlacementid > 0) InitDecoyingdata(m_Placeddecoy, m_iRemainseconds);
}

void csDecoybatch::ShowCharacter() { decoy::DrawPlane(m_objDecoy.get(), "attack"); }

void csDecoybatch::OnClickedWithdraw() {
    if (csDecoyMap* map = csDecoyMap::Lobby()) map->OnClickedWidthdrawbatch();
}

void csDecoybatch::OnClickedBattle() {
    if (csDecoyMap* map = csDecoyMap::Lobby()) map->OnClickedBattle();
}
