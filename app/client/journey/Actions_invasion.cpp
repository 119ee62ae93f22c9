// The planet invasion's actions and the help reward, not doable yet: the screens they start from
// do not exist in the client.
#include <string>

#include "app/client/journey/csActions.h"

namespace {

// The invasion screen is only its re-entry after a pause so far.
constexpr const char* kNoInvasionScreen =
    "the invasion screen (csInvasionView) shows no planets and no planet or attack buttons, and no "
    "lobby control opens it (ENTER_INVASION has no caller but its re-entry)";

journey::Action Blocked(std::string name, std::string request, std::string why) {
    return {std::move(name), std::move(request), {}, {}, {}, std::move(why)};
}

const journey::Actions kInvasion(
    "invasion", 70,
    {
        Blocked("invasion planet taken", "ZGS_SET_INVASION", kNoInvasionScreen),
        Blocked("invasion planet upgrade", "ZGS_INVASION_UPGRADE", kNoInvasionScreen),
        Blocked("invasion planet reward", "ZGS_RECV_INVASION", kNoInvasionScreen),
        Blocked("invasion attack", "ZGS_WAR_INVASION", kNoInvasionScreen),
        Blocked("invasion attack result", "ZGS_WAR_INVASION_RESULT", kNoInvasionScreen),
        Blocked("help reward", "ZGS_RECV_HELP", "the client has no help button (csHelprecv) to send it"),
    });

}  // namespace
