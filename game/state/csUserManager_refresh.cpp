// Keeping the teams' copies of owned records in step after a server answer changed one.
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"

namespace {

// The seven teams a record can sit in.
template <class F>
void ForEachTeam(csUserManager& um, F&& f) {
    for (csTeamloadout& t : um.m_Myteams) f(t);
    f(um.m_Pvpsoloteam);
    for (csTeamloadout& t : um.m_Pvp3on3team) f(t);
}

template <class Row, class Table>
std::shared_ptr<const Row> FindRow(const Table& table, int32_t index) {
    const auto it = table.find(index);
    return it != table.end() ? it->second : nullptr;
}

}  // namespace

void csUserManager::RefreshOperator(const ZGS_MYOPERATOR& rec) {
    if (rec.m_iUniqindex <= 0) return;  // an empty record names no slot
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    ForEachTeam(*this, [&](csTeamloadout& team) {
        for (size_t k = 0; k < team.m_iOperatorids.size(); ++k) {
            if (team.m_iOperatorids[k] != rec.m_iUniqindex) continue;
            team.m_Operators[k] = rec;
            auto row = data != nullptr ? FindRow<jsOperatordata>(data->m_hashOperators, rec.m_iOperatorindex) : nullptr;
            team.m_Operatordatas[k] = row ? std::move(row) : csTeamloadout::EmptyOperatordata();
            break;  // the first slot only
        }
    });
}

void csUserManager::RefreshSpaceship(const ZGS_MYSPACESHIP& rec) {
    if (rec.m_iUniqindex <= 0) return;  // an empty record names no slot
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    ForEachTeam(*this, [&](csTeamloadout& team) {
        if (team.m_iSpaceshipid != rec.m_iUniqindex) return;
        team.m_Spaceship = rec;
        team.m_Spaceshipdata = data != nullptr ? FindRow<jsSpaceship>(data->m_hashSpaceships, rec.m_iSpaceshipindex) : nullptr;
    });
}

void csUserManager::RefreshParts(const ZGS_MYPART& rec) {
    if (rec.m_iUniqindex <= 0) return;  // an empty record names no slot
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    ForEachTeam(*this, [&](csTeamloadout& team) {
        for (size_t k = 0; k < team.m_iPartsids.size(); ++k) {
            if (team.m_iPartsids[k] != rec.m_iUniqindex) continue;
            team.m_Parts[k] = rec;
            auto row = data != nullptr ? FindRow<jsParts>(data->m_hashPartses, rec.m_iPartindex) : nullptr;
            team.m_Partsdatas[k] = row ? std::move(row) : csTeamloadout::EmptyParts();
            break;
        }
    });
}

void csUserManager::RefreshStriker(const ZGS_MYSTRIKER& /*rec*/) {}
