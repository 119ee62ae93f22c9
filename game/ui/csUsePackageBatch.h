#pragma once
// What the reply batch of USE_PACKAGE_ITEM shows, shared by every screen that opens a package
// (item use, package choice, milestone rewards), once the reply table has applied it to the
// player's state: START has settled the spent item and the currencies, the content replies
// added what was granted, and END shows it all in one item-received popup.

#include <cstdint>
#include <vector>

#include "game/protocol/zgsOwned.h"

class csReplyAnswer;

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

    // Walks the batch's records in arrival order and redraws the lobby's figures they changed;
    // what was granted is shown at END, or added to `grant` instead when there is one.
    static csUsePackageResult ProcessUsePackageItem(const csReplyAnswer& answer,
                                                    csUsePackageGrant* grant = nullptr);
};
