// The spaceship screens' replies: level-up, rank-up, level reset and purchase.
#include <algorithm>

#include "game/protocol/zgsSpaceship.h"
#include "game/state/csUserManager.h"

namespace {

// A template because the level-up and rank-up records are separate types with the same two item
// fields. Counts are totals passed to SetItem, not amounts to add.
template <class Rec>
void SetItems(csUserManager& um, const Rec& rec) {
    // The stated count is limited to the array: with 5 slots, 7 becomes 5 and -1 becomes 0.
    // Raising negatives to 0 must precede the cast, which would otherwise turn -1 into a huge
    // size.
    const size_t count = std::min(rec.m_arrItems.size(), static_cast<size_t>(std::max(rec.m_iItemcount, 0)));
    for (size_t i = 0; i < count; ++i) um.SetItem(rec.m_arrItems[i]);
}

}  // namespace

std::optional<ZGS_MYSPACESHIP> csUserManager::ApplySpaceshipLevelupSucc(
    const ZGS_SPACESHIP_LEVELUP_SUCC_U& rec, const ZGS_MYSPACESHIP& shown) {
    MYGOLD(rec.m_lGold);
    ApplyNewquestcounts(rec.m_iNewquestcount);
    SetItems(*this, rec);
    // Gold, quest counts and items are already applied at this point, so the player's totals stay
    // right even when there is no ship to update.
    if (shown.m_iUniqindex < 1) return std::nullopt;  // a kind the player does not own
    ZGS_MYSPACESHIP record = shown;
    record.m_iLevel = rec.m_Nextlevel;
    // The copy keeps the shown ship's other fields and is filed under its unique number.
    m_hashMyspaceships[record.m_iUniqindex] = record;
    RefreshSpaceship(record);
    return record;
}

std::optional<ZGS_MYSPACESHIP> csUserManager::ApplySpaceshipRankupSucc(const ZGS_SPACESHIP_RANKUP_SUCC_U& rec,
                                                                       const ZGS_MYSPACESHIP& shown) {
    MYGOLD(rec.m_lGold);
    ApplyNewquestcounts(rec.m_iNewquestcount);
    SetItems(*this, rec);
    if (shown.m_iUniqindex < 1) return std::nullopt;
    ZGS_MYSPACESHIP record = shown;
    // Unlike a level-up, both rank and level come from the reply.
    record.m_strRank = rec.m_strNextrank;
    record.m_iLevel = rec.m_Nextlevel;
    m_hashMyspaceships[record.m_iUniqindex] = record;
    RefreshSpaceship(record);
    return record;
}

std::vector<ZGS_MYITEM> csUserManager::ApplyRefundSpaceshipSucc(const ZGS_REFUND_SPACESHIP_SUCC_U& rec,
                                                                const ZGS_MYSPACESHIP& shown) {
    MYGOLD(rec.m_lMygold);
    m_iCrystal = rec.m_iCrystal;
    // The shown ship is filed under its own number: a reply naming another ship must not
    // overwrite that one with this record.
    if (shown.m_iUniqindex >= 1 && shown.m_iUniqindex == rec.m_iMyspaceshipindex) {
        ZGS_MYSPACESHIP record = shown;
        record.m_strRank.assign(1, u'C');
        record.m_iLevel = 1;
        m_hashMyspaceships[record.m_iUniqindex] = record;
        RefreshSpaceship(record);
    }
    std::vector<ZGS_MYITEM> received = RefundedItems(rec);
    // Refunded counts are amounts, so they are added. Shown-only items stay in the returned list
    // but are not stocked.
    for (const ZGS_MYITEM& item : received)
        if (!IsShownOnlyItem(item.m_iItemindex)) AddItem(item.m_iItemindex, item.m_iCount);
    return received;
}

// Joins both lists, second items first, each limited to its stated count.
std::vector<ZGS_MYITEM> csUserManager::RefundedItems(const ZGS_REFUND_SPACESHIP_SUCC_U& rec) {
    std::vector<ZGS_MYITEM> received;
    auto take = [&](const std::vector<ZGS_MYITEM>& list, int32_t count) {
        const size_t n = std::min(list.size(), static_cast<size_t>(std::max(count, 0)));
        received.insert(received.end(), list.begin(), list.begin() + static_cast<std::ptrdiff_t>(n));
    };
    take(rec.m_arrSeconditems, rec.m_iSecondcount);
    take(rec.m_arrListitems, rec.m_iListcount);
    return received;
}

void csUserManager::ApplyBuySpaceshipSucc(const ZGS_BUY_SPACESHIP_SUCC_U& rec) {
    const ZGS_MYSPACESHIP& ship = rec.m_arrDatas[0];
    // A number below 1 files no ship, yet the crystal and gold totals below are still taken.
    if (ship.m_iUniqindex >= 1) m_hashMyspaceships[ship.m_iUniqindex] = ship;
    m_iCrystal = rec.m_iCrystal;
    MYGOLD(rec.m_lMygold);
}

bool csUserManager::ApplySpaceshipReply(const PacketEntry& reply) {
    // Decoding and dispatch are left to m_Replies, restricted to the spaceship group.
    return m_Replies.Apply(reply, csReplyGroup::Spaceship);
}
