/*
 * Builds a team loadout from the unit lists of a reply, joining each owned record with its table
 * row. All constructors pass through the default one, which puts a shared empty row in each
 * operator, parts and striker slot; later steps replace a row only when the tables have one.
 * Without the tables, numbers and records are still copied.
 */
#include "game/state/csTeamloadout.h"

#include "game/data/csJsondatas.h"
#include "game/data/csRowOf.h"

using tables::RowOf;

// Created on first use and shared from then on, so an empty slot can be recognised by comparing
// pointers.
const std::shared_ptr<const jsOperatordata>& csTeamloadout::EmptyOperatordata() {
    static const std::shared_ptr<const jsOperatordata> empty = std::make_shared<const jsOperatordata>();
    return empty;
}

const std::shared_ptr<const jsParts>& csTeamloadout::EmptyParts() {
    static const std::shared_ptr<const jsParts> empty = std::make_shared<const jsParts>();
    return empty;
}

const std::shared_ptr<const jsStrikerdata>& csTeamloadout::EmptyStrikerdata() {
    static const std::shared_ptr<const jsStrikerdata> empty = std::make_shared<const jsStrikerdata>();
    return empty;
}

csTeamloadout::csTeamloadout() {
    m_Operatordatas.fill(EmptyOperatordata());
    m_Partsdatas.fill(EmptyParts());
    m_Strikerdatas.fill(EmptyStrikerdata());
}

csTeamloadout::csTeamloadout(std::span<const ZGS_MYSPACESHIP> spaceships, const std::u16string& skinrank,
                             int32_t skinindex, std::span<const ZGS_MYSPACESHIPEQUIP> /*spaceshipequips*/,
                             std::span<const ZGS_MYOPERATOR> operators,
                             std::span<const ZGS_MYOPERATOREQUIP> /*operatorequips*/,
                             std::span<const ZGS_MYPART> parts, std::span<const ZGS_MYSTRIKER> /*strikers*/)
    : csTeamloadout() {
    // May be null when no table store exists, so each lookup below checks it first.
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    m_strSkinrank = skinrank;
    m_iSkinindex = skinindex;
    if (!spaceships.empty()) {
        m_Spaceship = spaceships.front();
        m_iSpaceshipid = m_Spaceship.m_iUniqindex;
        if (data != nullptr) m_Spaceshipdata = RowOf(data->m_hashSpaceships, m_Spaceship.m_iSpaceshipindex);
    }
    for (size_t k = 0; k < kOperators && k < operators.size(); ++k) {
        // Skipping keeps the position: ids 1, 0, 3 fill slots 0 and 2 and leave slot 1 empty.
        if (operators[k].m_iUniqindex <= 0) continue;
        m_iOperatorids[k] = operators[k].m_iUniqindex;
        m_Operators[k] = operators[k];
        if (data == nullptr) continue;
        // The check keeps a missing row from overwriting the empty one with null.
        if (auto row = RowOf(data->m_hashOperators, operators[k].m_iOperatorindex)) {
            m_Operatordatas[k] = std::move(row);
        }
    }
    for (size_t k = 0; k < kParts && k < parts.size(); ++k) {
        if (parts[k].m_iUniqindex <= 0) continue;
        m_iPartsids[k] = parts[k].m_iUniqindex;
        m_Parts[k] = parts[k];
        if (data == nullptr) continue;
        if (auto row = RowOf(data->m_hashPartses, parts[k].m_iPartindex)) m_Partsdatas[k] = std::move(row);
    }
}

// Passes an empty skin rank and skin index 0 on, whatever the team records say.
csTeamloadout::csTeamloadout(int32_t /*teamindex*/, std::span<const ZGS_MYTEAM> /*teams*/,
                             std::span<const ZGS_MYSPACESHIP> spaceships,
                             std::span<const ZGS_MYSPACESHIPEQUIP> spaceshipequips,
                             std::span<const ZGS_MYOPERATOR> operators,
                             std::span<const ZGS_MYOPERATOREQUIP> operatorequips,
                             std::span<const ZGS_MYPART> parts, std::span<const ZGS_MYSTRIKER> strikers)
    : csTeamloadout(spaceships, std::u16string(), 0, spaceshipequips, operators, operatorequips, parts,
                    strikers) {}

// Copies numbers only, so an id whose table row is missing is still returned.
ZGS_MYTEAM csTeamloadout::Team() const {
    ZGS_MYTEAM team;
    team.m_iBattleship = m_iSpaceshipid;
    team.m_strSkinrank = m_strSkinrank;
    team.m_iShipskin = m_iSkinindex;
    team.m_iOperators = m_iOperatorids;
    team.m_iParts = m_iPartsids;
    team.m_iStrikertype = m_iStrikerids;
    return team;
}
