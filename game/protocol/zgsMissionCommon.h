// Shapes that recur across the mission, world-map, exploration and invasion messages: the
// four-byte result reply and the request made of the prefix alone. Each macro declares the
// record and its two codec functions; WEX_ZGS_DEFINE_* gives the definitions in a .cpp.
#pragma once

#include <cstdint>

#include "game/protocol/Codec.h"

// A failure reply: one int32 result code. Its decoder fails only on a payload shorter than 4.
#define WEX_ZGS_RESULT_REPLY(NAME)                                                       \
    struct NAME {                                                                        \
        int32_t m_iResult = 0;                                                           \
        template <class V, class M> static void Layout(V& v, M& m) { v.I32(m.m_iResult); } \
    };                                                                                   \
    namespace csWRITE_ZGSProtocol {                                                      \
    int64_t WRITE_##NAME(proto::Writer& stream, int32_t result);                         \
    }                                                                                    \
    namespace csREAD_ZGSProtocol {                                                       \
    bool csREAD_##NAME(proto::Payload payload, NAME& rec);                               \
    }

#define WEX_ZGS_DEFINE_RESULT_REPLY(NAME)                                                    \
    int64_t csWRITE_ZGSProtocol::WRITE_##NAME(proto::Writer& stream, int32_t result) {        \
        return proto::Encode(stream, NAME{result});                                          \
    }                                                                                        \
    bool csREAD_ZGSProtocol::csREAD_##NAME(proto::Payload payload, NAME& rec) {              \
        return proto::Decode(payload, rec);                                                  \
    }

// A request that carries only the session value and the user number (8 bytes).
#define WEX_ZGS_PREFIX_REQUEST(NAME)                                                             \
    struct NAME {                                                                                \
        int32_t m_iSessionvalue = 0;                                                             \
        int32_t m_iUserindex = 0;                                                                \
        template <class V, class M> static void Layout(V& v, M& m) { proto::RequestPrefix(v, m); } \
    };                                                                                           \
    namespace csWRITE_ZGSProtocol {                                                              \
    int64_t WRITE_##NAME(proto::Writer& stream, int32_t sessionvalue, int32_t userindex);         \
    }                                                                                            \
    namespace csREAD_ZGSProtocol {                                                               \
    bool csREAD_##NAME(proto::Payload payload, NAME& rec);                                       \
    }

#define WEX_ZGS_DEFINE_PREFIX_REQUEST(NAME)                                                              \
    int64_t csWRITE_ZGSProtocol::WRITE_##NAME(proto::Writer& stream, int32_t sessionvalue, int32_t userindex) { \
        return proto::Encode(stream, NAME{sessionvalue, userindex});                                     \
    }                                                                                                    \
    bool csREAD_ZGSProtocol::csREAD_##NAME(proto::Payload payload, NAME& rec) {                          \
        return proto::Decode(payload, rec);                                                              \
    }

// A message with an empty payload: the encoder writes nothing, the decoder always succeeds.
#define WEX_ZGS_EMPTY_MESSAGE(NAME)                                 \
    struct NAME {                                                   \
        template <class V, class M> static void Layout(V&, M&) {}   \
    };                                                              \
    namespace csWRITE_ZGSProtocol {                                 \
    int64_t WRITE_##NAME(proto::Writer& stream);                    \
    }                                                               \
    namespace csREAD_ZGSProtocol {                                  \
    bool csREAD_##NAME(proto::Payload payload, NAME& rec);          \
    }

#define WEX_ZGS_DEFINE_EMPTY_MESSAGE(NAME)                                                          \
    int64_t csWRITE_ZGSProtocol::WRITE_##NAME(proto::Writer& stream) { return proto::Encode(stream, NAME{}); } \
    bool csREAD_ZGSProtocol::csREAD_##NAME(proto::Payload payload, NAME& rec) { return proto::Decode(payload, rec); }

// Generic decoder definition for records declared by hand.
#define WEX_ZGS_DEFINE_READ(NAME) \
    bool csREAD_ZGSProtocol::csREAD_##NAME(proto::Payload payload, NAME& rec) { return proto::Decode(payload, rec); }
