// The opcode enumerations of the five servers, generated from the member lists in the .def
// files beside this header. The top four bits of an opcode name its server; the members of one
// server are numbered consecutively from its base value.
//
// The enumerations are scoped (records carry the members' names, e.g. struct ZGS_LOGIN_FAIL_U):
//   if (entry.m_iOpcode == ZGSProtocol::ZGS_PACKET_END_U) ...     // compares with an int32
//   switch (static_cast<ZGSProtocol>(entry.m_iOpcode)) { case ZGSProtocol::ZGS_LOGIN_SUCC_U: }
//   conn.SendPacket(proto::Op(ZGSProtocol::ZGS_PING), ...);        // the int32 value
#pragma once

#include <cstdint>
#include <string_view>

namespace proto::detail {
#define X(name) name,
enum class ACSIndex : int32_t {
#include "game/protocol/ACSProtocol.def"
};
enum class ZGSIndex : int32_t {
#include "game/protocol/ZGSProtocol.def"
};
enum class CHSIndex : int32_t {
#include "game/protocol/CHSProtocol.def"
};
enum class GPSIndex : int32_t {
#include "game/protocol/GPSProtocol.def"
};
enum class CHKIndex : int32_t {
#include "game/protocol/CHKProtocol.def"
};
#undef X
}  // namespace proto::detail

enum class ACSProtocol : int32_t {
#define X(name) name = 0x10000000 + static_cast<int32_t>(proto::detail::ACSIndex::name),
#include "game/protocol/ACSProtocol.def"
};
enum class ZGSProtocol : int32_t {
#undef X
#define X(name) name = 0x20000000 + static_cast<int32_t>(proto::detail::ZGSIndex::name),
#include "game/protocol/ZGSProtocol.def"
};
enum class CHSProtocol : int32_t {
#undef X
#define X(name) name = 0x30000000 + static_cast<int32_t>(proto::detail::CHSIndex::name),
#include "game/protocol/CHSProtocol.def"
};
enum class GPSProtocol : int32_t {
#undef X
#define X(name) name = 0x40000000 + static_cast<int32_t>(proto::detail::GPSIndex::name),
#include "game/protocol/GPSProtocol.def"
};
enum class CHKProtocol : int32_t {
#undef X
#define X(name) name = 0x50000000 + static_cast<int32_t>(proto::detail::CHKIndex::name),
#include "game/protocol/CHKProtocol.def"
};
#undef X

namespace proto {

// The server an opcode's top four bits name.
enum class Server : int32_t { None = 0, Access = 1, Game = 2, Chat = 3, PaymentCheck = 4, DeviceCheck = 5 };

constexpr Server ServerOf(int32_t opcode) {
    uint32_t top = static_cast<uint32_t>(opcode) >> 28;
    return (top >= 1 && top <= 5) ? static_cast<Server>(top) : Server::None;
}

constexpr int32_t Op(ACSProtocol e) { return static_cast<int32_t>(e); }
constexpr int32_t Op(ZGSProtocol e) { return static_cast<int32_t>(e); }
constexpr int32_t Op(CHSProtocol e) { return static_cast<int32_t>(e); }
constexpr int32_t Op(GPSProtocol e) { return static_cast<int32_t>(e); }
constexpr int32_t Op(CHKProtocol e) { return static_cast<int32_t>(e); }

// Number of members of each enumeration, the closing member included.
inline constexpr int32_t kACSCount = static_cast<int32_t>(detail::ACSIndex::ACSProtocol_END) + 1;
inline constexpr int32_t kZGSCount = static_cast<int32_t>(detail::ZGSIndex::ZGSProtocol_END) + 1;
inline constexpr int32_t kCHSCount = static_cast<int32_t>(detail::CHSIndex::CHSProtocol_END) + 1;
inline constexpr int32_t kGPSCount = static_cast<int32_t>(detail::GPSIndex::GPSProtocol_END) + 1;
inline constexpr int32_t kCHKCount = static_cast<int32_t>(detail::CHKIndex::CHKProtocol_END) + 1;

// The member name of an opcode ("ZGS_LOGIN"), or an empty view when no member has that value.
std::string_view OpcodeName(int32_t opcode);

// The reply a request's own refusal comes as: the member of the request's server named after it
// with "_FAIL_U" (ZGS_LOGIN -> ZGS_LOGIN_FAIL_U); 0 when the server has none of that name.
int32_t FailureReplyOf(int32_t request);

}  // namespace proto

// An opcode received as int32 compares directly with a member.
constexpr bool operator==(int32_t op, ACSProtocol e) { return op == static_cast<int32_t>(e); }
constexpr bool operator==(int32_t op, ZGSProtocol e) { return op == static_cast<int32_t>(e); }
constexpr bool operator==(int32_t op, CHSProtocol e) { return op == static_cast<int32_t>(e); }
constexpr bool operator==(int32_t op, GPSProtocol e) { return op == static_cast<int32_t>(e); }
constexpr bool operator==(int32_t op, CHKProtocol e) { return op == static_cast<int32_t>(e); }
