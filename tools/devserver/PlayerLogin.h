#pragma once
// The game server's login as a real one answers it: the saved player, with the totals and the
// mission still open that the server keeps (testkit::MissionPlayer), so that a client closed in
// the middle of a mission is told, at its next login, that the mission may be resumed.

#include <memory>
#include <vector>

#include "game/net/PacketEntry.h"
#include "testkit/FakeServer.h"
#include "testkit/MissionServer.h"

// Answers every login with `batch`; a first frame that is a sign-in success gets the kept values.
void ServeLogin(testkit::FakeServer& game, std::vector<PacketEntry> batch,
                std::shared_ptr<const testkit::MissionPlayer> kept);
