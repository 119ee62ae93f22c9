#pragma once
// The client's game-server requests as the journey sorts them: those of the start (login), the
// listings a screen sends to show itself (read only: the explorer lets them go), and the player's
// actions (everything else a tap can send: the explorer holds them back, the actions do them).
// The senders come from the sources at build time, so that a new one is counted at once.
#include <string>
#include <string_view>
#include <vector>

namespace journey {

enum class RequestKind { Start, Listing, Action };

struct Sender {
    const char* sender;   // "SendGetMymails"
    const char* request;  // "ZGS_GET_MYMAILS"
};

// Every request sender of the client, by name.
const std::vector<Sender>& Senders();
RequestKind KindOf(std::string_view request);
// The listings, as named.
std::vector<std::string_view> ListingRequests();
// Requests of the player's actions, each once, in name order.
std::vector<std::string> ActionRequests();

}  // namespace journey
