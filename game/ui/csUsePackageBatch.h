#pragma once
// The reply batch of USE_PACKAGE_ITEM, shared by every screen that opens a package (item use,
// package choice, milestone rewards): START settles the spent item and the currencies, any number
// of content replies add what was granted, END shows it all in one item-received popup, FAIL
// shows the generic text. The state changes go through the reply table.

#include <cstdint>
#include <vector>

#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"

struct csUsePackageResult {
    std::vector<ZGS_MYOPERATOR> m_arrNewoperators;  // operators granted, in reply order
    int32_t m_iNewoperatorskin = 0;                 // the last operator skin granted, 0 none
    bool m_bFailed = false;                         // a failure reply was in the batch
};

// What a batch granted, kept for a screen that shows it itself (the milestone reward screen).
struct csUsePackageGrant {
    std::vector<ZGS_MYITEM> m_arrItems;
    std::vector<ZGS_MYPART> m_arrParts;
    std::vector<ZGS_MYSPACESHIPEQUIP> m_arrSpaceshipequips;
    std::vector<ZGS_MYOPERATOREQUIP> m_arrOperatorequips;
    int32_t m_iAddarmor = 0;  // the start reply's armour bonus
};

class csUsePackageBatch {
public:
    static constexpr int32_t kSkinFamily = 1100000;

    // Walks the replies in arrival order; opcodes of other messages are skipped, and a reply
    // that does not decode changes nothing. `milestone`: the start reply also adds its armour bonus.
    static csUsePackageResult ProcessUsePackageItem(const std::vector<PacketEntry>& replies,
                                                    bool milestone = false);
    // The same, but what was granted is added to `grant` instead of being shown at END.
    static csUsePackageResult ProcessUsePackageItem(const std::vector<PacketEntry>& replies, bool milestone,
                                                    csUsePackageGrant* grant);
};
