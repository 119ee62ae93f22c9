// Shapes that recur across the operator, equipment, essence, healing-room, relationship and
// lobby-arrangement messages: the four-byte failure reply, the request made of the prefix alone
// and the empty stream markers. Each WEX_ZGS_* macro declares the record and its two codec
// functions; the matching WEX_ZGS_DEFINE_* gives the definitions in a .cpp.
#pragma once

#include <array>
#include <cstdint>

#include "game/protocol/Codec.h"

// The four new-quest counters many success replies carry, one per quest tab.
using ZgsQuestcounts = std::array<int32_t, 4>;

// A failure reply: the server's result code. It decodes from any payload of 4 bytes or more.
#define WEX_ZGS_RESULT_REPLY(NAME)                               \
    struct NAME {                                                \
        int32_t m_iResult = 0;                                   \
        template <class V, class M>                              \
        static void Layout(V& v, M& m) {                         \
            v.I32("RESULT", m.m_iResult);                        \
        }                                                        \
    };                                                           \
    namespace csWRITE_ZGSProtocol {                              \
    int64_t WRITE_##NAME(proto::Writer& stream, int32_t result); \
    }                                                            \
    namespace csREAD_ZGSProtocol {                               \
    bool csREAD_##NAME(proto::Payload payload, NAME& rec);       \
    }

#define WEX_ZGS_DEFINE_RESULT_REPLY(NAME)                                              \
    int64_t csWRITE_ZGSProtocol::WRITE_##NAME(proto::Writer& stream, int32_t result) { \
        return proto::Encode(stream, NAME{result});                                    \
    }                                                                                  \
    ZGS_DECODER(NAME)

// A request of the session value and the user number only (8 bytes).
#define WEX_ZGS_PREFIX_REQUEST(NAME)                                                      \
    struct NAME {                                                                         \
        int32_t m_iSessionvalue = 0;                                                      \
        int32_t m_iUserindex = 0;                                                         \
        template <class V, class M>                                                       \
        static void Layout(V& v, M& m) {                                                  \
            proto::RequestPrefix(v, m);                                                   \
        }                                                                                 \
    };                                                                                    \
    namespace csWRITE_ZGSProtocol {                                                       \
    int64_t WRITE_##NAME(proto::Writer& stream, int32_t sessionvalue, int32_t userindex); \
    }                                                                                     \
    namespace csREAD_ZGSProtocol {                                                        \
    bool csREAD_##NAME(proto::Payload payload, NAME& rec);                                \
    }

#define WEX_ZGS_DEFINE_PREFIX_REQUEST(NAME)                                                \
    int64_t csWRITE_ZGSProtocol::WRITE_##NAME(proto::Writer& stream, int32_t sessionvalue, \
                                              int32_t userindex) {                         \
        return proto::Encode(stream, NAME{sessionvalue, userindex});                       \
    }                                                                                      \
    ZGS_DECODER(NAME)

// A stream marker with an empty payload: the encoder returns 0, the decoder always succeeds.
#define WEX_ZGS_EMPTY_MESSAGE(NAME)                        \
    struct NAME {                                          \
        template <class V, class M>                        \
        static void Layout(V&, M&) {}                      \
    };                                                     \
    namespace csWRITE_ZGSProtocol {                        \
    int64_t WRITE_##NAME(proto::Writer& stream);           \
    }                                                      \
    namespace csREAD_ZGSProtocol {                         \
    bool csREAD_##NAME(proto::Payload payload, NAME& rec); \
    }

#define WEX_ZGS_DEFINE_EMPTY_MESSAGE(NAME)                             \
    int64_t csWRITE_ZGSProtocol::WRITE_##NAME(proto::Writer& stream) { \
        return proto::Encode(stream, NAME{});                          \
    }                                                                  \
    ZGS_DECODER(NAME)

// The decoder of a record declared by hand.
#define WEX_ZGS_DEFINE_READ(NAME) ZGS_DECODER(NAME)
