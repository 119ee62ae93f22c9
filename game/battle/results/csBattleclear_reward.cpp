// The clear screen's advert reward exchange with the game server.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/battle/results/csBattleresults.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

// A stack already listed grows by the count; another index joins the list.
void MergeItems(std::vector<ZGS_MYITEM>& list, const std::vector<ZGS_MYITEM>& gained) {
    for (const ZGS_MYITEM& item : gained) {
        const auto it = std::find_if(list.begin(), list.end(), [&](const ZGS_MYITEM& i) {
            return i.m_iItemindex == item.m_iItemindex;
        });
        if (it != list.end())
            it->m_iCount += item.m_iCount;
        else
            list.push_back(item);
    }
}

}  // namespace

void csBattleclear::RewardDoubleSuccess(int32_t multiple) {
    if (m_bRewarding) return;
    m_bRewarding = true;
    StartCoroutine(CoRewardDoubleSuccess(multiple), "CoRewardDoubleSuccess");
}

eng::Task csBattleclear::CoRewardDoubleSuccess(int32_t multiple) {
    // The advert reward number the battle handed over (0 after a moi war).
    const int32_t number = m_Mission.resultvalue;
    eng::TaskOf<csOutcome<ZGS_ADVER_MISSIONREWARD_SUCC_U>> call =
        csRequestTask::Call<ZGS_ADVER_MISSIONREWARD_SUCC_U>(
            [number, multiple](csNetworkManager& n) { return n.SendAdverMissionreward(number, multiple); },
            {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_ADVER_MISSIONREWARD_SUCC_U> outcome = co_await call;
    if (outcome.givenUp()) {
        m_bRewarding = false;  // given up: the reward may be asked for again
        co_return;
    }
    if (!outcome.ok()) {
        csMessagePopup::ShowPopup(kRewardFailText);
        co_return;
    }
    const ZGS_ADVER_MISSIONREWARD_SUCC_U& paid = outcome.value();
    MergeItems(m_Mission.items, paid.m_arrItems);
    m_Mission.parts.insert(m_Mission.parts.end(), paid.m_arrParts.begin(), paid.m_arrParts.end());
    // The screen lists the goods with what the advert added, and says it added them.
    ShowWinnings();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const std::string said =
        db != nullptr ? eng::Format(db->m_Popupcodes.GetText("csBattleclear1-9"), multiple) : std::string();
    if (eng::Text* bonus = m_strAdverbonus.get()) {
        bonus->SetText(said);
        bonus->gameObject()->SetActive(!said.empty());
    }
    eng::GameObject* parent = gameObject()->parent();
    eng::GameObject* popup =
        csItemrecvPopup::ShowItemrecvPopup(&m_Mission.items, &m_Mission.parts, &m_Mission.spaceshipequips,
                                           &m_Mission.operatorequips, parent ? parent->transform() : nullptr);
    if (auto* p = popup ? popup->GetComponent<csItemrecvPopup>() : nullptr)
        if (eng::Text* content = p->m_strContent.get()) content->SetText(said);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMygold();
}
