// The spaceship equipment screens' replies: equip and unequip, upgrade and lock.
#include <algorithm>

#include "game/protocol/zgsSpaceshipequip.h"
#include "game/state/csUserManager.h"

// Checks the whole equip record without changing anything, so ApplyEquipSpaceshipequipSucc can
// refuse it before its first write.
bool csUserManager::FitsSpaceshipequip(const ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U& rec) const {
    // The slot kind indexes the ship's slots: a value from the server outside them is refused.
    if (rec.m_iEquiptype < 0 || rec.m_iEquiptype > 2) return false;
    // The ship must be held already: the caller uses the result of its own lookup without testing
    // for the end of the map.
    if (rec.m_iMyspaceshipindex < 1 || m_hashMyspaceships.count(rec.m_iMyspaceshipindex) == 0) return false;
    // A piece number of 0 or less means the slot is being emptied and needs no lookup. A positive
    // one must name a held piece.
    return rec.m_iEquipindex <= 0 || m_hashMyspaceshipquips.count(rec.m_iEquipindex) != 0;
}

// Puts a piece into a ship's slot, or empties the slot, and keeps both sides of the link in step:
// the slot names the piece and the piece names its ship. The caller may pass null for previous if
// it does not need the displaced piece.
bool csUserManager::ApplyEquipSpaceshipequipSucc(const ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U& rec,
                                                 ZGS_MYSPACESHIPEQUIP* previous) {
    // Reset before the check, so a refused reply or an empty slot leaves a blank record and not
    // the caller's old contents.
    if (previous != nullptr) *previous = ZGS_MYSPACESHIPEQUIP{};
    if (!FitsSpaceshipequip(rec)) return false;
    const auto slot = static_cast<size_t>(rec.m_iEquiptype);
    const auto ship = m_hashMyspaceships.find(rec.m_iMyspaceshipindex);
    const auto piece =
        rec.m_iEquipindex > 0 ? m_hashMyspaceshipquips.find(rec.m_iEquipindex) : m_hashMyspaceshipquips.end();

    // Read before the slot is overwritten below. If the slot holds 12 and the reply brings 13,
    // piece 12 loses its ship here; if the reply brings 12 again, it is left as it is.
    const int32_t old = ship->second.m_arrEquipuniqindexes[slot];
    if (old > 0 && old != rec.m_iEquipindex)
        if (const auto o = m_hashMyspaceshipquips.find(old); o != m_hashMyspaceshipquips.end()) {
            o->second.m_iSpaceshipuniqindex = 0;
            // Copied after the ship number is cleared, so the caller sees the piece as unworn.
            if (previous != nullptr) *previous = o->second;
        }
    ship->second.m_arrEquipuniqindexes[slot] = rec.m_iEquipindex;
    ApplyNewquestcounts(rec.m_iNewquestcount);
    if (piece != m_hashMyspaceshipquips.end()) {
        // The piece may come from another ship. That ship's slots are searched for its number and
        // emptied, otherwise two ships would show the same piece. This has to happen before the
        // piece takes its new ship number.
        const int32_t wearer = piece->second.m_iSpaceshipuniqindex;
        if (wearer > 0 && wearer != rec.m_iMyspaceshipindex)
            if (const auto w = m_hashMyspaceships.find(wearer); w != m_hashMyspaceships.end()) {
                for (int32_t& id : w->second.m_arrEquipuniqindexes)
                    if (id == rec.m_iEquipindex) id = 0;
                RefreshSpaceship(w->second);
            }
        piece->second.m_iSpaceshipuniqindex = rec.m_iMyspaceshipindex;
    }
    // Every team flying the ship (fleet and arena) takes the new slots, not only the first.
    RefreshSpaceship(ship->second);
    return true;
}

// Files the upgraded piece, removes the pieces used up for it, then updates the item stocks. A
// consumed piece that was worn is also taken out of its ship's slot, so no slot there keeps the
// number of an erased piece.
void csUserManager::ApplyLevelupSpaceshipequipSucc(const ZGS_LEVELUP_SPACESHIPEQUIP_SUCC_U& rec) {
    const ZGS_MYSPACESHIPEQUIP& upgraded = rec.m_arrEquip[0];
    // A record numbered 0 is blank and is not filed, which keeps an entry 0 out of the map.
    if (upgraded.m_iUniqindex > 0) m_hashMyspaceshipquips[upgraded.m_iUniqindex] = upgraded;
    // The count comes from the reply, so it is held between 0 and the list's length: -1 reads
    // nothing, and a count past the end reads the whole list.
    const size_t used =
        std::min(rec.m_iUsechips.size(), static_cast<size_t>(std::max(rec.m_iUsechipcount, 0)));
    for (size_t i = 0; i < used; ++i) {
        const int32_t id = rec.m_iUsechips[i];
        if (id == upgraded.m_iUniqindex) continue;  // the upgraded piece is never consumed
        const auto it = m_hashMyspaceshipquips.find(id);
        if (it == m_hashMyspaceshipquips.end()) continue;
        const int32_t wearer = it->second.m_iSpaceshipuniqindex;
        const int32_t type = it->second.m_iArtifactindex;
        // The piece's kind serves as the slot number here, so it has to lie in 0..2 before it may
        // index the array.
        if (wearer > 0 && type >= 0 && type <= 2)
            if (const auto w = m_hashMyspaceships.find(wearer); w != m_hashMyspaceships.end()) {
                w->second.m_arrEquipuniqindexes[static_cast<size_t>(type)] = 0;
                RefreshSpaceship(w->second);
            }
        // Erased last, because the iterator is still needed above to read the wearer and the kind.
        m_hashMyspaceshipquips.erase(it);
    }
    const size_t items =
        std::min(rec.m_arrChipitems.size(), static_cast<size_t>(std::max(rec.m_iChipcount, 0)));
    // Only items already held are updated; an unknown item number in the reply creates no entry.
    for (size_t i = 0; i < items; ++i)
        if (m_hashMyitems.contains(rec.m_arrChipitems[i].m_iItemindex)) SetItem(rec.m_arrChipitems[i]);
}

// Looks the piece up with find, so a number that is not held returns false and creates nothing.
bool csUserManager::ApplyLockSpaceshipequipSucc(const ZGS_LOCK_SPACESHIPEQUIP_SUCC_U& rec) {
    const auto it = m_hashMyspaceshipquips.find(rec.m_iMyequip);
    if (it == m_hashMyspaceshipquips.end()) return false;
    it->second.m_iLock = rec.m_iIslock;
    return true;
}
