/*
 * Shows the abyss rankings from a single reply kept in m_Ranking. InitAbyssrankView starts the
 * request, and a successful reply is stored before the current ranking and the tier list are
 * drawn. The two ranking buttons then rebuild the rows from the stored copy without asking the
 * server again, so what they show is as old as the last successful request.
 */
#include "game/screens/arena/csAbyssrankView.h"

#include "engine/core/GameObject.h"
#include "engine/text/Utf.h"
#include "engine/ui/ScrollRect.h"
#include "game/net/csNetworkManager.h"
#include "game/screens/arena/csAbyssUtil.h"
#include "game/screens/arena/csAbysstiers.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/screens/arena/csRankitem.h"
#include "game/state/csUserManager.h"
#include "game/ui/csRequestTask.h"

void csAbyssrankView::InitAbyssrankView() { StartCoroutine(CoGetAbyssranking(), "CoGetAbyssranking"); }

eng::Task csAbyssrankView::CoGetAbyssranking() {
    // a failure shows nothing
    eng::TaskOf<csOutcome<ZGS_GET_ABYSSRANKING_SUCC_U>> call =
        csRequestTask::Call<ZGS_GET_ABYSSRANKING_SUCC_U>(
            [](csNetworkManager& n) { return n.SendGetAbyssranking(); },
            {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_GET_ABYSSRANKING_SUCC_U> outcome = co_await call;
    ProcessGetAbyssranking(outcome);
}

void csAbyssrankView::ProcessGetAbyssranking(const csOutcome<ZGS_GET_ABYSSRANKING_SUCC_U>& outcome) {
    // A failed request returns before anything is touched, so an earlier ranking stays stored and
    // on screen.
    if (!outcome.ok()) return;
    // Must precede both drawing calls, which take no arguments from the reply and read this member
    // instead.
    m_Ranking = outcome.value();
    OnClickedCuranking();
    ShowTiers();
}

void csAbyssrankView::OnClickedTotalranking() { ShowRanking(true); }

void csAbyssrankView::OnClickedCuranking() { ShowRanking(false); }

void csAbyssrankView::ShowRanking(bool total) {
    // Child 1 of each button is its selection mark. The two marks get opposite values, so one
    // ranking is shown as chosen at a time.
    if (eng::GameObject* mark = m_btnTotalrank ? m_btnTotalrank->GetChild(1) : nullptr)
        mark->SetActive(total);
    if (eng::GameObject* mark = m_btnCurrank ? m_btnCurrank->GetChild(1) : nullptr) mark->SetActive(!total);
    // Rows are rebuilt on each switch; without clearing, the other ranking's rows would remain
    // above the new ones.
    DestroyChildren(m_tfRankparent.get());
    const std::vector<RankingRowBlock>& rows = total ? m_Ranking.TOTALRANKING : m_Ranking.CURRANKING;
    for (const RankingRowBlock& e : rows) {
        eng::GameObject* row = PlaceUnder(m_pfRankitem, m_tfRankparent.get());
        if (auto* item = row != nullptr ? row->GetComponent<csRankitem>() : nullptr)
            item->InitRankitem(e.USERINDEX, e.RANK, eng::Utf16ToUtf8(e.NICKNAME), e.SCORE);
    }
    const csUserManager* um = csUserManager::INSTANCE.get();
    // The player's own row is separate from the list, so it is filled even when the player is not
    // among the listed rows. Switching changes its rank, while the score is HIGHSCORE in both
    // cases.
    if (auto* mine = m_objMyRank ? m_objMyRank->GetComponent<csRankitem>() : nullptr; mine && um)
        mine->InitRankitem(um->m_iUserindex, total ? m_Ranking.MYTOTALRANK : m_Ranking.MYCURRANK,
                           um->m_strNickname, m_Ranking.HIGHSCORE);
}

void csAbyssrankView::ShowTiers() {
    DestroyChildren(m_tfTierparent.get());
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return;
    const ZGS_GET_ABYSSRANKING_SUCC_U& k = m_Ranking;
    for (const auto& [key, row] : db->m_hashAybssrankCsvs) {
        // The tier number comes from the RANKING column, not from the row's key.
        const int32_t t = arena::IntColumn(row, "RANKING");
        eng::GameObject* obj = PlaceUnder(m_pfAbysstieritem, m_tfTierparent.get());
        // A tier is marked as the player's only with a total rank above 0, so an unranked player
        // sees no marked tier even if TIERINDEX matches one.
        if (auto* item = obj != nullptr ? obj->GetComponent<csAbysstieritem>() : nullptr)
            item->InitAbysstieritem(t, t == k.TIERINDEX && k.MYTOTALRANK > 0, k.MYCURRANK, k.HIGHSCORE,
                                    k.NEXTTIERRANK, k.PREVTIERRANK);
    }
    const int32_t m = static_cast<int32_t>(db->m_hashAybssrankCsvs.size());
    if (k.TIERINDEX < 1 || m < 1) return;
    if (k.TIERINDEX > m) return;  // a tier outside the table moves nothing
    eng::GameObject* parent = m_tfTierparent ? m_tfTierparent->parent() : nullptr;
    eng::GameObject* scroller = parent != nullptr ? parent->parent() : nullptr;
    // The scroll view is expected two levels above the list. Tier 1 gives 0, and tier 3 of 20
    // gives 4 / 20 * 2 = 0.4; the float casts keep the division from truncating.
    if (auto* scroll = scroller != nullptr ? scroller->GetComponent<eng::ScrollRect>() : nullptr)
        scroll->SetNormalizedPosition(
            {0.f, 4.f / static_cast<float>(m) * static_cast<float>(k.TIERINDEX - 1)});
}
