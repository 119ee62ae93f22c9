// Buff pickups, operator upgrades and the bonus cards chosen in a mission.
#include <algorithm>
#include <span>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/csBuffIcon.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csWaveManager.h"
#include "game/data/csJsondatas.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"

namespace {
// Turns picked-up buff boxes into cards on the hero ship or into counts in m_arrOperatorbuffs, a
// grid of four team slots by three upgrade kinds. EatBuffIcon saves a pickup other than the bonus
// card to the resume snapshot, counts it through AddUpgrade and hands the grid to the battle
// manager, which rebuilds the fleet. ApplySavedBuffs takes the same path from the snapshot:
// AddSavedUpgrades refills the grid, then the fleet is rebuilt. SelectCard keeps its cards apart
// in m_arrSelectcards and touches neither grid nor snapshot.
constexpr int32_t kBonuscard = 3;
constexpr int32_t kFirstUpgrade = 12, kLastUpgrade = 14;
constexpr size_t kMaxSelectcards = 3;

// Null when the tables are not loaded or lack the kind. The pointer is borrowed: the table's map
// owns the row.
const jsBuffData* BuffRow(int32_t kind) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!data) return nullptr;
    const auto it = data->m_hashBuffs.find(kind);
    return it == data->m_hashBuffs.end() ? nullptr : it->second.get();
}

// Operators beyond the four slots are dropped; with fewer, the remaining slots stay
// value-initialised.
csOwnedoperators Slots(std::span<const ZGS_MYOPERATOR> operators) {
    csOwnedoperators team{};
    std::copy_n(operators.begin(), std::min(operators.size(), team.size()), team.begin());
    return team;
}
}  // namespace

// The first slot holding the operator gets the count, in column kind - 12: kind 14 for the
// operator in slot 0 raises cell [0][2]. Counts have no upper limit here.
bool csWaveManager::AddUpgrade(const std::array<ZGS_MYOPERATOR, 4>& team, int32_t operatorindex,
                               int32_t kind) {
    if (kind < kFirstUpgrade || kind > kLastUpgrade) return false;
    for (size_t slot = 0; slot < team.size(); ++slot)
        if (team[slot].m_iOperatorindex == operatorindex) {
            ++m_arrOperatorbuffs[slot][static_cast<size_t>(kind - kFirstUpgrade)];
            return true;
        }
    return false;
}

// Adds to the grid without clearing it, so a second call would count the same pickups twice.
// Entries are numbered from 1.
void csWaveManager::AddSavedUpgrades(const std::array<ZGS_MYOPERATOR, 4>& team) {
    const int32_t count = std::min(eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), 0),
                                   csResumeSnapshot::kMaxBuffcards);
    for (int32_t n = 1; n <= count; ++n) {
        const std::string index = csResumeSnapshot::Key("GAMING.BUFFDATA.INDEX", n);
        if (!eng::PlayerPrefs::HasKey(index)) continue;
        const int32_t kind = eng::PlayerPrefs::GetInt(index, 0);
        if (kind < 1 || kind > kLastUpgrade) continue;
        const int32_t op = eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.BUFFDATA.DATA1", n), 0);
        // Only pickups of the hero ship's own fleet belong in the grid. Kinds 1 to 11 get this
        // far, but AddUpgrade turns them down.
        if (eng::PlayerPrefs::GetBool(csResumeSnapshot::Key("GAMING.BUFFDATA.DATA2", n), false))
            AddUpgrade(team, op, kind);
    }
}

void csWaveManager::EatBuffIcon(int32_t operatorindex, int32_t cardtype, int32_t kind, csHero* hero,
                                csBuffIcon* /*box*/, std::span<const ZGS_MYOPERATOR> operators) {
    csGameManager* gm = csGameManager::INSTANCE.get();
    if (!hero) return;
    const bool belongs = cardtype != 0;
    const csOwnedoperators team = Slots(operators);
    if (kind == kBonuscard) {
        hero->SelectCard(BuffRow(kBonuscard), 0, operatorindex, belongs, team, nullptr);
    } else if (kind >= 1) {
        csResumeSnapshot::AddBuffcard({kind, 0, operatorindex, belongs});
        const jsBuffData* row = BuffRow(kind);
        if (belongs) {
            AddUpgrade(team, operatorindex, kind);
        } else {
            // HP is read before the card is applied, so that an upgrade kind (12 to 14) can put it
            // back; other kinds keep whatever HP the card leaves.
            const double hp = hero->HP();
            hero->SelectCard(row, 0, operatorindex, false, team, nullptr);
            if (kind >= kFirstUpgrade && kind <= kLastUpgrade) hero->SetHP(hp);
            return;
        }
    }
    if (!belongs || !gm) return;
    // The upgraded operator's weapon or skill takes effect in a rebuilt fleet, in place.
    gm->Resurrection(&team, hero->HP(), hero->AP(), &m_arrOperatorbuffs, true, operatorindex, 1);
    // The rebuild can replace the hero ship, so the card given to the old one is applied again to
    // the ship the manager now holds.
    if (kind == kBonuscard)
        if (csHero* rebuilt = gm->HERO())
            rebuilt->SelectCard(BuffRow(kBonuscard), 0, operatorindex, belongs, team, nullptr);
}

void csWaveManager::ApplySavedBuffs(int32_t operatorindex) {
    Answering("csWaveManager", "ApplySavedBuffs");
    csGameManager* gm = csGameManager::INSTANCE.get();
    csUserManager* user = csUserManager::INSTANCE.get();
    if (!gm || !user) return;
    const csTeamloadout& team = user->MYTEAM();
    // The grid must be filled before the rebuild below, which receives a pointer to it.
    AddSavedUpgrades(team.MYOPERATORS());
    const csHero* hero = gm->HERO();
    gm->Resurrection(&team.MYOPERATORS(), hero ? hero->HP() : 0.0, hero ? hero->AP() : 0, &m_arrOperatorbuffs,
                     true, operatorindex, 1);
}

void csWaveManager::SelectCard(const jsBuffData& card, int32_t grade, int32_t price, bool flag) {
    if (m_arrSelectcards.size() >= kMaxSelectcards) return;
    m_arrSelectcards.push_back({card.UNIQINDEX, grade, price, flag ? 1 : 0});
}

// Column 2 counts kind 14, the active upgrades. A slot outside the team gives 0.
int32_t csWaveManager::ACTIVEBUFFSTAR(int32_t slot) const {
    if (slot < 0 || slot >= static_cast<int32_t>(m_arrOperatorbuffs.size())) return 0;
    return m_arrOperatorbuffs[static_cast<size_t>(slot)][2];
}
