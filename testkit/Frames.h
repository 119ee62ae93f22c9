#pragma once
// Reply frames for scripted servers, built with the message writers:
//
//   testkit::Frame(ZGSProtocol::ZGS_MYINFO_OPEN_SUCC_U, [&](proto::Writer& w) {
//       return csWRITE_ZGSProtocol::WRITE_ZGS_MYINFO_OPEN_SUCC_U(w, rec);
//   });
//   testkit::Reply(ZGSProtocol::ZGS_MYINFO_OPEN_SUCC_U, rec);   // the same, from the record
//
// and what a scripted server was asked, read back from a request's payload:
//
//   const std::optional<ZGS_SWEEP_MISSION> sent = testkit::Asked<ZGS_SWEEP_MISSION>(request.m_arrPayload);
//
// A writer callback may return the payload length (as the generated writers do) or nothing; then
// the stream's position is the length.

#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

#include "game/net/PacketEntry.h"
#include "game/protocol/Codec.h"
#include "game/protocol/Opcodes.h"

namespace testkit {

template <class F>
requires std::invocable<F&, proto::Writer&> std::vector<uint8_t> Payload(F&& write) {
    proto::Writer w;
    using R = std::invoke_result_t<F&, proto::Writer&>;
    if constexpr (std::is_void_v<R>) {
        write(w);
        const proto::Payload bytes = w.Written();
        return std::vector<uint8_t>(bytes.begin(), bytes.end());
    } else {
        const int64_t reported =
            static_cast<int64_t>(write(w));  // before Size(): the writer grows the stream
        const int64_t n = std::clamp<int64_t>(reported, 0, w.Size());
        return std::vector<uint8_t>(w.Data(), w.Data() + n);
    }
}

// One reply frame of any server's opcode enumeration.
template <class Op, class F>
requires std::invocable<F&, proto::Writer&> PacketEntry Frame(Op op, F&& write) {
    return PacketEntry{proto::Op(op), Payload(std::forward<F>(write))};
}

// One reply frame whose payload is the record's encoding.
template <class Op, class T>
PacketEntry Reply(Op op, const T& rec) {
    return Frame(op, [&](proto::Writer& w) { return proto::Encode(w, rec); });
}

// The record a request's payload holds, decoded by its layout; none when it does not decode.
template <class T>
std::optional<T> Asked(const std::vector<uint8_t>& payload) {
    T rec;
    if (!proto::Decode(proto::Payload(payload.data(), payload.size()), rec)) return std::nullopt;
    return rec;
}

}  // namespace testkit
