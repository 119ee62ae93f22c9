#pragma once
// A mission's requests answered the way the game server does, for the development server and the
// whole-mission tests: the start, the wave completion (cleared when a star was earned, with the
// mission's rewards first), the continue and the restart of an interrupted mission. The player's
// gold and experience totals go on from one answer to the next, and the server keeps the mission
// that was started and not completed, as a login reports it.
#include <array>
#include <cstdint>
#include <memory>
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
    std::vector<ZGS_MYITEM> mailitems;  // the goods of each mail a clear sends (five at most)
    std::array<int32_t, 2> clearrates{100, 100};
    std::vector<ZGS_MYITEM> items, firstitems;
    int32_t milestonepoint = 0;
    int32_t adverreward = 0;  // the number a watched advert asks the reward again by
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

// What the server keeps of the player from one answer to the next.
struct MissionPlayer {
    int64_t gold = 0;
    int64_t exp = 0;
    // A mission started and not completed yet: its index, the team it flies with and its battle key.
    bool playing = false;
    int32_t mission = 0;
    int32_t team = 0;
    int32_t battlekey = 0;
    bool revived = false;  // a continue revived the fleet in it
};

// The fixture text (fixtures/player/mission.json): false with the reason when it does not parse;
// keys left out keep their defaults.
bool ParseMissionReplies(const std::string& json, MissionReplies& out, std::string& error);

// Scripts the server's answers to the four requests. The state they keep is returned: read it
// only inside another responder of the same server (they run one at a time under its lock).
std::shared_ptr<const MissionPlayer> ServeMissions(FakeServer& server, const MissionReplies& replies);

// The four answers one by one, for a server that keeps its player itself: each reads and updates
// what `p` keeps (the wave completion goes on from its totals and leaves the new ones there).
FakeServer::Batch AnswerMissionStart(const MissionReplies& r, MissionPlayer& p,
                                     const FakeServer::Request& req);
FakeServer::Batch AnswerCompleteWave(const MissionReplies& r, MissionPlayer& p,
                                     const FakeServer::Request& req);
FakeServer::Batch AnswerMissionContinue(const MissionReplies& r, MissionPlayer& p,
                                        const FakeServer::Request& req);
// The restart of the mission still open; anything else is refused.
FakeServer::Batch AnswerWaveRestart(const MissionPlayer& p, const FakeServer::Request& req);

}  // namespace testkit
