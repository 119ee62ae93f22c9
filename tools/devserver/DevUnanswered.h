#pragma once
// What the development server answers a request it has no answer for: the request's failure reply
// where the request has one, so the screen shows its failure instead of waiting, and the request's
// name once on the log.

#include <cstdint>
#include <cstdio>
#include <vector>

#include "game/net/PacketEntry.h"

namespace testkit {
class FakeServer;
}

namespace devserver {

// The result code of those failure replies: no screen gives it a meaning of its own, so each shows
// its generic failure.
inline constexpr int32_t kUnansweredResult = 99;

// The failure reply of a game-server or chat-server request (its _FAIL_U message with
// kUnansweredResult), or no frame when the request has none: the batch then ends at once.
std::vector<PacketEntry> FailureReply(int32_t request);

// Answers every request the server has no script for with FailureReply, and writes
// "unanswered request NAME" to `log` the first time each kind comes.
void ServeUnanswered(testkit::FakeServer& server, std::FILE* log);

}  // namespace devserver
