#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "game/protocol/zgsOwned.h"

struct jsSpaceship;
struct jsOperatordata;
struct jsParts;
struct jsStrikerdata;

// One team as the battle and the team screens use it: the numbers as saved, the owned records
// they name (copies) and the table rows of those records. A number the player does not own
// keeps the number with a cleared record and an empty row, so readers never meet a null row
// in an operator, parts or striker slot; only the spaceship row is none when there is no ship.
class csTeamloadout {
public:
    static constexpr size_t kOperators = 4;
    static constexpr size_t kParts = 4;
    static constexpr size_t kStrikers = 2;

    // Every slot empty.
    csTeamloadout();
    // Another player's team (arena opponents, user info): the first spaceship record with its
    // row, and each operator and parts record whose id is above 0 with its row. Equipment and
    // strikers are carried by the callers, not here. Any list may be empty.
    csTeamloadout(std::span<const ZGS_MYSPACESHIP> spaceships, const std::u16string& skinrank,
                  int32_t skinindex, std::span<const ZGS_MYSPACESHIPEQUIP> spaceshipequips,
                  std::span<const ZGS_MYOPERATOR> operators,
                  std::span<const ZGS_MYOPERATOREQUIP> operatorequips, std::span<const ZGS_MYPART> parts,
                  std::span<const ZGS_MYSTRIKER> strikers);
    // The same from another player's team reply (team number, team records, then the unit
    // lists): the number and the team records are not read, so the skin stays empty.
    csTeamloadout(int32_t teamindex, std::span<const ZGS_MYTEAM> teams,
                  std::span<const ZGS_MYSPACESHIP> spaceships,
                  std::span<const ZGS_MYSPACESHIPEQUIP> spaceshipequips,
                  std::span<const ZGS_MYOPERATOR> operators,
                  std::span<const ZGS_MYOPERATOREQUIP> operatorequips, std::span<const ZGS_MYPART> parts,
                  std::span<const ZGS_MYSTRIKER> strikers);

    int32_t m_iSpaceshipid = 0;
    std::u16string m_strSkinrank;
    int32_t m_iSkinindex = 0;
    std::shared_ptr<const jsSpaceship> m_Spaceshipdata;  // none without a ship or a row
    ZGS_MYSPACESHIP m_Spaceship;
    std::array<int32_t, kOperators> m_iOperatorids{};
    std::array<std::shared_ptr<const jsOperatordata>, kOperators> m_Operatordatas;
    std::array<ZGS_MYOPERATOR, kOperators> m_Operators{};
    std::array<int32_t, kParts> m_iPartsids{};
    std::array<std::shared_ptr<const jsParts>, kParts> m_Partsdatas;
    std::array<ZGS_MYPART, kParts> m_Parts{};
    // Element 0 also holds the team's striker type 0..2 in the mission teams.
    std::array<int32_t, kStrikers> m_iStrikerids{};
    std::array<std::shared_ptr<const jsStrikerdata>, kStrikers> m_Strikerdatas;
    std::array<ZGS_MYSTRIKER, kStrikers> m_Strikers{};

    // The numbers as the server saves them.
    ZGS_MYTEAM Team() const;

    // The names the team screens and the hero set-up read the same fields by.
    int32_t BATTLESHIPINDEX() const { return m_iSpaceshipid; }
    const std::u16string& SKINRANKING() const { return m_strSkinrank; }
    int32_t SKINSPACESHIPINDEX() const { return m_iSkinindex; }
    const std::shared_ptr<const jsSpaceship>& SPACESHIPDATA() const { return m_Spaceshipdata; }
    const ZGS_MYSPACESHIP& MYSPACESHIP() const { return m_Spaceship; }
    const std::array<int32_t, kOperators>& OPERATORINDEXES() const { return m_iOperatorids; }
    const auto& OPERATORDATAS() const { return m_Operatordatas; }
    const std::array<ZGS_MYOPERATOR, kOperators>& MYOPERATORS() const { return m_Operators; }
    const std::array<int32_t, kParts>& PARTSINDEXES() const { return m_iPartsids; }
    const auto& PARTSDATAS() const { return m_Partsdatas; }
    const std::array<ZGS_MYPART, kParts>& MYPARTS() const { return m_Parts; }
    const std::array<int32_t, kStrikers>& STRIKERINDEXES() const { return m_iStrikerids; }
    const auto& STRIKERDATAS() const { return m_Strikerdatas; }
    const std::array<ZGS_MYSTRIKER, kStrikers>& MYSTRIKERS() const { return m_Strikers; }

    // The rows an empty slot holds: one shared empty row per kind, never null.
    static const std::shared_ptr<const jsOperatordata>& EmptyOperatordata();
    static const std::shared_ptr<const jsParts>& EmptyParts();
    static const std::shared_ptr<const jsStrikerdata>& EmptyStrikerdata();
};
