/*
 * Turns opcode numbers into member names and finds a request's refusal by its name. The macro X
 * makes strings of the same .def lists that number the enumerations, so a name's position in its
 * table equals the low 28 bits of its opcode. NamesOf picks the table by server, and both public
 * functions go through it.
 */
#include "game/protocol/Opcodes.h"

#include <span>
#include <string>

namespace proto {

namespace {
#define X(name) #name,
constexpr std::string_view kACSNames[] = {
#include "game/protocol/ACSProtocol.def"
};
constexpr std::string_view kZGSNames[] = {
#include "game/protocol/ZGSProtocol.def"
};
constexpr std::string_view kCHSNames[] = {
#include "game/protocol/CHSProtocol.def"
};
constexpr std::string_view kGPSNames[] = {
#include "game/protocol/GPSProtocol.def"
};
constexpr std::string_view kCHKNames[] = {
#include "game/protocol/CHKProtocol.def"
};
#undef X

// Breaks the build when a list has members behind its closing one, which the count would leave
// out.
static_assert(std::size(kACSNames) == static_cast<size_t>(kACSCount));
static_assert(std::size(kZGSNames) == static_cast<size_t>(kZGSCount));
static_assert(std::size(kCHSNames) == static_cast<size_t>(kCHSCount));
static_assert(std::size(kGPSNames) == static_cast<size_t>(kGPSCount));
static_assert(std::size(kCHKNames) == static_cast<size_t>(kCHKCount));

std::span<const std::string_view> NamesOf(Server s) {
    switch (s) {
        case Server::Access:
            return kACSNames;
        case Server::Game:
            return kZGSNames;
        case Server::Chat:
            return kCHSNames;
        case Server::PaymentCheck:
            return kGPSNames;
        case Server::DeviceCheck:
            return kCHKNames;
        case Server::None:
            break;
    }
    // With an empty table every index is out of range, so opcodes without a server get no name.
    return {};
}
}  // namespace

std::string_view OpcodeName(int32_t opcode) {
    std::span<const std::string_view> names = NamesOf(ServerOf(opcode));
    uint32_t index = static_cast<uint32_t>(opcode) & 0x0FFFFFFFu;
    return index < names.size() ? names[index] : std::string_view{};
}

int32_t FailureReplyOf(int32_t request) {
    const std::string_view name = OpcodeName(request);
    if (name.empty()) return 0;
    // For ZGS_LOGIN this looks up ZGS_LOGIN_FAIL_U and joins its index with the request's server
    // bits.
    const std::string failure = std::string(name) + "_FAIL_U";
    const std::span<const std::string_view> names = NamesOf(ServerOf(request));
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == failure)
            return static_cast<int32_t>((static_cast<uint32_t>(request) & 0xF0000000u) |
                                        static_cast<uint32_t>(i));
    return 0;
}

}  // namespace proto
