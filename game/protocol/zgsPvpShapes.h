// Shapes shared by the arena, ranking, arena-store, abyss and decoy messages: the request prefix
// and failure reply under their field names here (SESSIONVALUE, USERINDEX, ERRORCODE), the empty
// stream marker, the new-quest counters, and one whole team of a player by value.
//
// Unit blocks are the owned records of zgsOwned.h: a team by reference is ZGS_MYTEAM, a
// spaceship ZGS_MYSPACESHIP, an item and a count ZGS_MYITEM, and so on. A block a message
// carries exactly once is an array of length 1.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"
#include "game/protocol/zgsShapes.h"

// Widths in bytes of the texts these messages carry.
inline constexpr int32_t kPvpNicknameBytes = 64;   // 32 code units
inline constexpr int32_t kRankingNameBytes = 32;   // 16 code units
inline constexpr int32_t kWaveFilenameBytes = 32;  // 16 code units

// New-quest counts of the four quest kinds; an entry of 1 or more replaces the stored count.
using PvpQuestcounts = std::array<int32_t, 4>;

// Session value, then user number: the start of every request of these messages.
template <class V, class M>
void PvpRequestPrefix(V& v, M& m) {
    v.I32("SESSIONVALUE", m.SESSIONVALUE);
    v.I32("USERINDEX", m.USERINDEX);
}

// The units of a team by value after its spaceship: three spaceship equipments, four operators,
// four operator equipments, four parts and three strikers (728 bytes).
template <class V, class M>
void PvpTeamUnits(V& v, M& m) {
    v.Array("SPACESHIPEQUIPS", m.SPACESHIPEQUIPS);
    v.Array("OPERATORS", m.OPERATORS);
    v.Array("OPERATOREQUIPS", m.OPERATOREQUIPS);
    v.Array("PARTS", m.PARTS);
    v.Array("STRIKERS", m.STRIKERS);
}

// One whole team as the server shows it to others, 772 bytes. An operator or part whose
// m_iUniqindex is 0 or less is an empty slot.
struct PvpTeamBlock {
    std::array<ZGS_MYSPACESHIP, 1> SPACESHIP{};
    std::u16string SKINRANK;
    int32_t SKININDEX = 0;
    std::array<ZGS_MYSPACESHIPEQUIP, 3> SPACESHIPEQUIPS{};
    std::array<ZGS_MYOPERATOR, 4> OPERATORS{};
    std::array<ZGS_MYOPERATOREQUIP, 4> OPERATOREQUIPS{};
    std::array<ZGS_MYPART, 4> PARTS{};
    std::array<ZGS_MYSTRIKER, 3> STRIKERS{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("SPACESHIP", m.SPACESHIP);
        v.Text("SKINRANK", m.SKINRANK, kZgsRankBytes);
        v.I32("SKININDEX", m.SKININDEX);
        PvpTeamUnits(v, m);
    }
};

// A failure reply: one int32 code. It decodes from any payload of 4 bytes or more.
#define WEX_PVP_FAIL_REPLY(NAME)                                    \
    struct NAME {                                                   \
        int32_t ERRORCODE = 0;                                      \
        template <class V, class M>                                 \
        static void Layout(V& v, M& m) {                            \
            v.I32("ERRORCODE", m.ERRORCODE);                        \
        }                                                           \
    };                                                              \
    namespace csWRITE_ZGSProtocol {                                 \
    int64_t WRITE_##NAME(proto::Writer& stream, int32_t errorcode); \
    }                                                               \
    namespace csREAD_ZGSProtocol {                                  \
    bool csREAD_##NAME(proto::Payload payload, NAME& rec);          \
    }

#define WEX_PVP_DEFINE_FAIL_REPLY(NAME)                                                   \
    int64_t csWRITE_ZGSProtocol::WRITE_##NAME(proto::Writer& stream, int32_t errorcode) { \
        return proto::Encode(stream, NAME{errorcode});                                    \
    }                                                                                     \
    WEX_PVP_DEFINE_READ(NAME)

// A request of the prefix alone (8 bytes).
#define WEX_PVP_PREFIX_REQUEST(NAME)                                                      \
    struct NAME {                                                                         \
        int32_t SESSIONVALUE = 0;                                                         \
        int32_t USERINDEX = 0;                                                            \
        template <class V, class M>                                                       \
        static void Layout(V& v, M& m) {                                                  \
            PvpRequestPrefix(v, m);                                                       \
        }                                                                                 \
    };                                                                                    \
    namespace csWRITE_ZGSProtocol {                                                       \
    int64_t WRITE_##NAME(proto::Writer& stream, int32_t sessionvalue, int32_t userindex); \
    }                                                                                     \
    namespace csREAD_ZGSProtocol {                                                        \
    bool csREAD_##NAME(proto::Payload payload, NAME& rec);                                \
    }

#define WEX_PVP_DEFINE_PREFIX_REQUEST(NAME)                                                \
    int64_t csWRITE_ZGSProtocol::WRITE_##NAME(proto::Writer& stream, int32_t sessionvalue, \
                                              int32_t userindex) {                         \
        return proto::Encode(stream, NAME{sessionvalue, userindex});                       \
    }                                                                                      \
    WEX_PVP_DEFINE_READ(NAME)

// A message with an empty payload and a decoder of a record declared by hand: the shared shapes.
#define WEX_PVP_EMPTY_MESSAGE(NAME) WEX_ZGS_EMPTY_MESSAGE(NAME)
#define WEX_PVP_DEFINE_EMPTY_MESSAGE(NAME) WEX_ZGS_DEFINE_EMPTY_MESSAGE(NAME)
#define WEX_PVP_DEFINE_READ(NAME) ZGS_DECODER(NAME)
