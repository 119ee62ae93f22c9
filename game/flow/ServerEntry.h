#pragma once

#include <cstdint>
#include <string>

// One row of the game-server list the access server sends at boot.
struct ServerEntry {
    int32_t index = 0;
    std::string name;
    std::string gamehost;
    int32_t gameport = 0;
    std::string chathost;
    int32_t chatport = 0;
    int32_t state = 0;
    int32_t extra = 0;

    // The server a player starts on, and the one taken when the saved one is not in the list.
    static constexpr int32_t kDefault = 2;
    static constexpr int32_t kFallback = 1;
};
