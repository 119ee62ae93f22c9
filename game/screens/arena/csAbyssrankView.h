#pragma once
// The abyss rankings of the season, current and total, from one request, with the list of tiers
// and the player's own tier marked.

#include <vector>

#include "engine/core/Ref.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsRanking.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
}  // namespace eng

class csAbyssrankView : public csUIView {
public:
    eng::Ref<eng::GameObject> m_btnTotalrank;
    eng::Ref<eng::GameObject> m_btnCurrank;
    eng::ObjectTemplate* m_pfRankitem = nullptr;
    eng::Ref<eng::GameObject> m_tfRankparent;
    eng::Ref<eng::GameObject> m_objMyRank;
    ZGS_GET_ABYSSRANKING_SUCC_U m_Ranking;
    eng::ObjectTemplate* m_pfAbysstieritem = nullptr;
    eng::Ref<eng::GameObject> m_tfTierparent;

    void InitAbyssrankView();
    void OnClickedTotalranking();
    void OnClickedCuranking();
    eng::Task CoGetAbyssranking();
    void ProcessGetAbyssranking(const csOutcome<ZGS_GET_ABYSSRANKING_SUCC_U>& outcome);

private:
    void ShowRanking(bool total);
    void ShowTiers();
};
