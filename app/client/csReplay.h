#pragma once
// A run that replays: --seed S seeds the default random source and the device's new ids, so the
// same choices come out of them; --fast runs fixed 1/60 s frames without pacing, each frame only
// once every request sent has been answered or has failed (eng::InFlight), on a UTC clock that
// moves on with the frames. A fast run ends with "state digest: HEX" over the player's state and
// the battle's outcome, so that two runs are compared by one line. Without them the run is paced
// to the wall clock and seeded from it, as a player's is.

#include <cstdint>
#include <string>

class csBattlecourse;
class csUserManager;
namespace eng {
class RandomSource;
}

struct csReplayOptions {
    bool seeded = false;
    uint32_t seed = 0;
    bool fast = false;
};

class csReplay {
public:
    // When argv[i] is one of the options above: takes it (and its value, moving i past it) and
    // returns true; `bad` is set when the value is not a number from 0 to 4294967295 in plain digits.
    static bool TakeOption(int argc, char** argv, int& i, csReplayOptions& options, bool& bad);
    static constexpr const char* kUsage = "[--seed S] [--fast]";

    // Seeds, and freezes the clock of a fast run at the present moment.
    explicit csReplay(const csReplayOptions& options);
    ~csReplay();
    csReplay(const csReplay&) = delete;
    csReplay& operator=(const csReplay&) = delete;

    bool Fast() const { return m_Options.fast; }
    // Around each frame of a fast run: waits for the requests on their way, then moves the clock on.
    void BeforeFrame();
    void AfterFrame(float frameSeconds);

    // FNV-1a over the player's totals, progress and holdings (in index order), the outcome's
    // text, the battles' course (units and hits) and the random draws taken, as 16 hex digits:
    // a battle that went otherwise gives another digest, even when it ended alike.
    static std::string Digest(const csUserManager* user, const std::string& outcome,
                              const csBattlecourse& course, const eng::RandomSource& random);

private:
    csReplayOptions m_Options;
};
