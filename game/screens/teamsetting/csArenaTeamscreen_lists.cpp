// The arena screens' unit lists: the fleet screen's lists without the grey operators, with a
// striker list and the marks of the arena teams.

#include "engine/core/GameObject.h"
#include "game/screens/teamsetting/csArenaTeamRules.h"
#include "game/screens/teamsetting/csArenaTeamscreen.h"
#include "game/state/csUserManager.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csPreview.h"
#include "game/ui/csSpaceshipicon.h"
#include "game/ui/csStrikericon.h"

using csTeamsettingRules::csUnitKind;

// Keeps real operators and erases the rest in place. The index moves on only past a kept entry,
// because erasing shifts the next one into position n. An entry that holds no operator icon is
// erased without destroying an object.
void csArenaTeamscreen::DropPlaceholders() {
    auto& operators = m_lstUniticons[0];
    for (size_t n = 0; n < operators.size();) {
        auto* icon = dynamic_cast<csOperatoricon*>(operators[n].get());
        if (icon != nullptr &&
            icon->m_Myoperatordata.m_iOperatorindex != csTeamsettingRules::kPlaceholderOperator) {
            ++n;
            continue;
        }
        if (icon != nullptr) eng::Destroy(icon->gameObject());
        operators.erase(operators.begin() + static_cast<std::ptrdiff_t>(n));
    }
}

void csArenaTeamscreen::BuildStrikerlist() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    for (const eng::Ref<csIcon>& icon : m_lstUniticons[3])
        if (csIcon* i = icon.get()) eng::Destroy(i->gameObject());
    m_lstUniticons[3].clear();
    csStrikercounts counts;
    // The counts are finished before the first icon is made, since each icon is given the whole
    // table. Strikers of kinds 4, 4 and 7 give 2 for kind 4 and 1 for kind 7.
    for (const auto& [myindex, rec] : um->m_hashMystrikers) ++counts[rec.m_iStrikerindex];
    for (const auto& [myindex, rec] : um->m_hashMystrikers)
        if (csStrikericon* icon = CreateStrikerIcon(rec, &counts, 1)) m_lstUniticons[3].push_back(icon);
    SortUnitlist(3);
}

void csArenaTeamscreen::MarkLists(std::span<const ZGS_MYTEAM> teams) {
    for (size_t tab = 0; tab < m_lstUniticons.size(); ++tab) {
        for (const eng::Ref<csIcon>& ref : m_lstUniticons[tab]) {
            csIcon* icon = ref.get();
            if (icon == nullptr) continue;
            const int32_t myindex = MyindexOf(icon->gameObject());
            if (myindex <= 0) continue;
            // The tab number is cast straight to csUnitKind, so the order of the lists must match
            // that enum.
            icon->TeamCheck(csArenaTeamRules::ArenaMark(teams, static_cast<csUnitKind>(tab), myindex));
        }
    }
}

void csArenaTeamscreen::ReshowStrikerlist() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    // Dead references go first so that the sizes can be compared: four entries with one dead
    // against three owned strikers leave three, and the icons are redrawn instead of rebuilt. Only
    // the number is compared, not which strikers they are.
    std::erase_if(m_lstUniticons[3], [](const eng::Ref<csIcon>& i) { return i.get() == nullptr; });
    if (um->m_hashMystrikers.size() == m_lstUniticons[3].size())
        csBattleshipsetting::ReshowStrikerlist();  // the icons drawn again from their records
    else
        BuildStrikerlist();
}

void csArenaTeamscreen::ReshowTeam() {
    // the ship first: the figures take its armour
    RestartTeampreview();
    ReloadTotalinfo();
}
