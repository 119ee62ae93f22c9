// The records of things the player owns (items, parts, equipment, operators, strikers,
// spaceships), the fleet team and the lobby placement. Every message that carries one of them
// uses these types, and the user manager keeps them by value as the player's collection.
// Each is a fixed-size wire record: little-endian, no padding, fixed arrays without a count.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/protocol/Codec.h"

// Width in bytes of the rank texts these records carry: 4 UTF-16 code units.
inline constexpr int32_t kZgsRankBytes = 8;

// 8 bytes. Whether m_iCount is a delta or a new total is up to the message that carries it.
struct ZGS_MYITEM {
    int32_t m_iItemindex = 0;
    int32_t m_iCount = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("ITEMINDEX", m.m_iItemindex);
        v.I32("COUNT", m.m_iCount);
    }
};

// 43 bytes; the option values start unaligned at byte 19.
struct ZGS_MYPART {
    int32_t m_iUniqindex = 0;  // 0: an empty part slot of a team
    int32_t m_iPartindex = 0;
    std::array<uint8_t, 1> m_arrTier{};
    std::array<uint8_t, 5> m_arrOptiongrades{};
    std::array<uint8_t, 5> m_arrOptionkinds{};  // 0: empty option slot
    std::array<float, 5> m_arrOptionvalues{};
    int32_t m_iLock = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("UNIQINDEX", m.m_iUniqindex);
        v.I32("PARTINDEX", m.m_iPartindex);
        v.Array("TIER", m.m_arrTier);
        v.Array("OPTIONGRADES", m.m_arrOptiongrades);
        v.Array("OPTIONKINDS", m.m_arrOptionkinds);
        v.Array("OPTIONVALUES", m.m_arrOptionvalues);
        v.I32("LOCK", m.m_iLock);
    }
};

// 32 bytes.
struct ZGS_MYOPERATOREQUIP {
    int32_t m_iUniqindex = 0;
    int32_t m_iEquipindex = 0;
    int32_t m_iSkillindex = 0;
    int32_t m_iExp = 0;
    std::u16string m_strRank;          // "C", "B", "A", "S" or "SS"
    int32_t m_iOperatoruniqindex = 0;  // below 1: nobody wears it
    int32_t m_iLock = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("UNIQINDEX", m.m_iUniqindex);
        v.I32("EQUIPINDEX", m.m_iEquipindex);
        v.I32("SKILLINDEX", m.m_iSkillindex);
        v.I32("EXP", m.m_iExp);
        v.Text("RANK", m.m_strRank, kZgsRankBytes);
        v.I32("OPERATORUNIQINDEX", m.m_iOperatoruniqindex);
        v.I32("LOCK", m.m_iLock);
    }
};

// 44 bytes.
struct ZGS_MYSPACESHIPEQUIP {
    int32_t m_iUniqindex = 0;
    int32_t m_iArtifactindex = 0;
    std::array<int32_t, 4> m_arrOptions{};  // option kind per slot, 0 for none
    int32_t m_iExp = 0;
    std::u16string m_strRank;
    int32_t m_iSpaceshipuniqindex = 0;  // below 1: no spaceship wears it
    int32_t m_iLock = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("UNIQINDEX", m.m_iUniqindex);
        v.I32("ARTIFACTINDEX", m.m_iArtifactindex);
        v.Array("OPTIONS", m.m_arrOptions);
        v.I32("EXP", m.m_iExp);
        v.Text("RANK", m.m_strRank, kZgsRankBytes);
        v.I32("SPACESHIPUNIQINDEX", m.m_iSpaceshipuniqindex);
        v.I32("LOCK", m.m_iLock);
    }
};

// 44 bytes.
struct ZGS_MYOPERATOR {
    int32_t m_iUniqindex = 0;
    int32_t m_iOperatorindex = 0;  // 0: an empty team slot
    std::u16string m_strRank;
    int64_t m_lExp = 0;
    int32_t m_iLevel = 0;
    int32_t m_iMental = 0;
    int32_t m_iSkin = 0;
    int32_t m_iEquipuniqindex = 0;  // below 1: wears no equipment
    int32_t m_iAwaken = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("UNIQINDEX", m.m_iUniqindex);
        v.I32("OPERATORINDEX", m.m_iOperatorindex);
        v.Text("RANK", m.m_strRank, kZgsRankBytes);
        v.I64("EXP", m.m_lExp);
        v.I32("LEVEL", m.m_iLevel);
        v.I32("MENTAL", m.m_iMental);
        v.I32("SKIN", m.m_iSkin);
        v.I32("EQUIPUNIQINDEX", m.m_iEquipuniqindex);
        v.I32("AWAKEN", m.m_iAwaken);
    }
    bool WearsEquip() const { return m_iEquipuniqindex >= 1; }
};

// 40 bytes.
struct ZGS_MYSTRIKER {
    int32_t m_iUniqindex = 0;
    int32_t m_iStrikerindex = 0;
    std::u16string m_strRank;
    int64_t m_lExp = 0;
    int32_t m_iLevel = 0;
    int32_t m_iMental = 0;
    int32_t m_iAwaken = 0;
    int32_t m_iLock = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("UNIQINDEX", m.m_iUniqindex);
        v.I32("STRIKERINDEX", m.m_iStrikerindex);
        v.Text("RANK", m.m_strRank, kZgsRankBytes);
        v.I64("EXP", m.m_lExp);
        v.I32("LEVEL", m.m_iLevel);
        v.I32("MENTAL", m.m_iMental);
        v.I32("AWAKEN", m.m_iAwaken);
        v.I32("LOCK", m.m_iLock);
    }
};

// 32 bytes.
struct ZGS_MYSPACESHIP {
    int32_t m_iUniqindex = 0;
    int32_t m_iSpaceshipindex = 0;
    std::u16string m_strRank;
    int32_t m_iLevel = 0;
    std::array<int32_t, 3> m_arrEquipuniqindexes{};  // slots 0..2, below 1 for an empty slot
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("UNIQINDEX", m.m_iUniqindex);
        v.I32("SPACESHIPINDEX", m.m_iSpaceshipindex);
        v.Text("RANK", m.m_strRank, kZgsRankBytes);
        v.I32("LEVEL", m.m_iLevel);
        v.Array("EQUIPUNIQINDEXES", m.m_arrEquipuniqindexes);
    }
};

// One fleet team, 56 bytes. Empty slots are 0 on the wire; the arrays never shrink.
struct ZGS_MYTEAM {
    int32_t m_iBattleship = 0;     // owned spaceship number, 0 for none
    std::u16string m_strSkinrank;  // empty: the ship's own look
    int32_t m_iShipskin = 0;
    std::array<int32_t, 4> m_iOperators{};
    std::array<int32_t, 4> m_iParts{};
    std::array<int32_t, 2> m_iStrikertype{};  // [0] striker type, [1] carried back as received
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("BATTLESHIP", m.m_iBattleship);
        v.Text("SKINRANK", m.m_strSkinrank, kZgsRankBytes);
        v.I32("SHIPSKIN", m.m_iShipskin);
        v.Array("OPERATORS", m.m_iOperators);
        v.Array("PARTS", m.m_iParts);
        v.Array("STRIKERTYPE", m.m_iStrikertype);
    }
};

// One operator placement of a lobby arrangement, 40 bytes.
struct ZGS_LOBBYOPERATOR {
    int32_t m_iMyoperator = 0;  // owned operator number, 0 for an empty slot
    int32_t m_iSkinselect = 0;
    int32_t m_iSpareA = 0;  // carried back unchanged
    int32_t m_iMode = 0;
    int32_t m_iSpareB = 0;  // carried back unchanged
    int32_t m_iMotionstop = 0;
    float m_fPosx = 0.0f;
    float m_fPosy = 0.0f;
    float m_fScale = 0.0f;  // negative mirrors left-right
    float m_fRotate = 0.0f;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("MYOPERATOR", m.m_iMyoperator);
        v.I32("SKINSELECT", m.m_iSkinselect);
        v.I32("SPAREA", m.m_iSpareA);
        v.I32("MODE", m.m_iMode);
        v.I32("SPAREB", m.m_iSpareB);
        v.I32("MOTIONSTOP", m.m_iMotionstop);
        v.F32("POSX", m.m_fPosx);
        v.F32("POSY", m.m_fPosy);
        v.F32("SCALE", m.m_fScale);
        v.F32("ROTATE", m.m_fRotate);
    }
};

// One healing-room slot, 20 bytes.
struct ZGS_MYHEALSLOT {
    int32_t m_iSlotindex = 0;
    int32_t m_iOperatorindex = 0;  // 0: the slot is empty
    int64_t m_lStarttime = 0;      // yyyyMMddHHmmss, UTC
    int32_t m_iSpare = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("SLOTINDEX", m.m_iSlotindex);
        v.I32("OPERATORINDEX", m.m_iOperatorindex);
        v.I64("STARTTIME", m.m_lStarttime);
        v.I32("SPARE", m.m_iSpare);
    }
};
