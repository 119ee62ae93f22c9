#pragma once
// A mission's requests answered the way the game server does, for the development server and the
// whole-mission tests: the start, the wave completion (cleared when a star was earned, with the
// mission's rewards first) and the continue. The player's gold and experience totals go on from
// one answer to the next.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/zgsOwned.h"
#include "testkit/FakeServer.h"

namespace testkit {

struct MissionReplies {
    // Start.
    int32_t battlekey = 5101;
    int32_t heartcount = 29;
    int32_t heartremaintime = 240;
    std::array<int32_t, 2> startrates{100, 100};
    std::array<int32_t, 4> startquests{};
    int32_t goblin = 0;
    std::vector<ZGS_MYITEM> startitems;
    // A cleared mission.
    int32_t goldwon = 350;
    int32_t expwon = 120;
    int32_t newmailcount = 0;
    std::array<int32_t, 2> clearrates{100, 100};
    std::vector<ZGS_MYITEM> items, firstitems;
    int32_t milestonepoint = 0;
    // A mission that ended without a clear.
    int32_t failgold = 0;
    int32_t failexp = 0;
    // Continue.
    ZGS_MYITEM continueitem{};
    int32_t advercount = 0;
    // The player's totals before the first answer.
    int64_t gold = 0;
    int64_t exp = 0;
};

// The fixture text (fixtures/player/mission.json): false with the reason when it does not parse;
// keys left out keep their defaults.
bool ParseMissionReplies(const std::string& json, MissionReplies& out, std::string& error);

// Scripts the server's answers to the three requests.
void ServeMissions(FakeServer& server, const MissionReplies& replies);

// The three answers one by one, for a server that keeps the player's totals itself: the wave
// completion goes on from r's totals and leaves the new ones there.
FakeServer::Batch AnswerMissionStart(const MissionReplies& r, const FakeServer::Request& req);
FakeServer::Batch AnswerCompleteWave(MissionReplies& r, const FakeServer::Request& req);
FakeServer::Batch AnswerMissionContinue(const MissionReplies& r, const FakeServer::Request& req);

}  // namespace testkit
