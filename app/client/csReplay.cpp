/*
 * Makes a run repeatable and sums up its end state in one short string. The constructor seeds the
 * random sources and, for a fast run, freezes the clock; from then on BeforeFrame holds each frame
 * until no request is in flight and AfterFrame moves the clock by the frame's length. The
 * destructor gives the clock back. Digest stands apart from that cycle: it writes the player's
 * state, the outcome, the battle course and the random draws as text and hashes it, so the order
 * and wording of that text are part of the result.
 */
#include "app/client/csReplay.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string_view>
#include <vector>

#include "engine/device/Device.h"
#include "engine/net/InFlight.h"
#include "engine/util/Clock.h"
#include "engine/util/Random.h"
#include "game/battle/csBattlecourse.h"
#include "game/state/csUserManager.h"

namespace {

// A request a fast run waits for this long has been given up by its own deadline long before,
// unless nothing bounds it (a chat question nobody answers): the run then goes on, unfaithfully.
constexpr std::chrono::seconds kWaitBudget{60};

// A hash map's iteration order is not fixed, and two equal accounts could list their holdings
// differently. Writing the rows by ascending key makes equal contents give equal text.
template <class Map, class Line>
void Sorted(const Map& map, std::string& out, Line line) {
    std::vector<int32_t> keys;
    keys.reserve(map.size());
    for (const auto& [key, value] : map) keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    for (int32_t key : keys) out += line(map.at(key)) + "\n";
}

}  // namespace

bool csReplay::TakeOption(int argc, char** argv, int& i, csReplayOptions& options, bool& bad) {
    const std::string_view a = argv[i];
    if (a == "--fast") {
        options.fast = true;
        return true;
    }
    if (a != "--seed") return false;
    const char* text = i + 1 < argc ? argv[i + 1] : "";
    uint32_t seed = 0;
    if (!eng::ParseSeed(text, seed)) {
        std::fprintf(stderr, "--seed needs a number from 0 to 4294967295, got '%s'\n", text);
        // True is returned here as well, because the option was recognised; the caller has to look
        // at bad to learn that its value was refused.
        bad = true;
        return true;
    }
    // Leaves i on the seed itself, so the caller's own loop step moves on to the next option.
    ++i;
    options.seeded = true;
    options.seed = seed;
    return true;
}

csReplay::csReplay(const csReplayOptions& options) : m_Options(options) {
    if (options.seeded) {
        // Seeds above 2147483647 become negative ints, 4294967295 turning into -1, so different
        // seeds stay different.
        eng::Random::InitState(static_cast<int>(options.seed));
        eng::Device::SeedGuids(options.seed);
    }
    if (options.fast) eng::Clock::Freeze(eng::Clock::UtcNow());
}

csReplay::~csReplay() {
    // Only a fast run froze the clock, so only a fast run resets it.
    if (m_Options.fast) eng::Clock::Reset();
}

void csReplay::BeforeFrame() {
    // A paced run leaves before the wait is even called. In a fast run a false result means the
    // budget ran out; the frame then goes on after the message instead of hanging.
    if (!m_Options.fast || eng::InFlight::WaitForNone(kWaitBudget)) return;
    std::fprintf(stderr, "fast run: a request is still unanswered after %lld s; going on\n",
                 static_cast<long long>(kWaitBudget.count()));
}

void csReplay::AfterFrame(float frameSeconds) {
    if (m_Options.fast) eng::Clock::Advance(frameSeconds);
}

std::string csReplay::Digest(const csUserManager* user, const std::string& outcome,
                             const csBattlecourse& course, const eng::RandomSource& random) {
    std::string text;
    // Without a user the player's lines are left out, and the digest covers the outcome, the
    // course and the draws alone.
    if (user != nullptr) {
        text += "user " + std::to_string(user->m_iUserindex) + " " + user->m_strNickname + "\n";
        text += "exp " + std::to_string(user->m_lExp) + " gold " + std::to_string(user->m_lGold) +
                " crystal " + std::to_string(user->m_iCrystal) + " hearts " +
                std::to_string(user->m_iHeartcount) + " mails " + std::to_string(user->m_iNewmailcount) +
                " milestone " + std::to_string(user->m_iMilestonepoint) + " ability " +
                std::to_string(user->m_iAbilitypoint) + "\n";
        text += "last missions";
        for (int32_t m : user->m_iMylastmission) text += " " + std::to_string(m);
        text += "\n";
        Sorted(user->m_hashMyitems, text, [](const ZGS_MYITEM& r) {
            return "item " + std::to_string(r.m_iItemindex) + " " + std::to_string(r.m_iCount);
        });
        Sorted(user->m_hashMyoperators, text, [](const ZGS_MYOPERATOR& r) {
            return "operator " + std::to_string(r.m_iUniqindex) + " " + std::to_string(r.m_iOperatorindex) +
                   " " + std::to_string(r.m_iLevel) + " " + std::to_string(r.m_lExp);
        });
        Sorted(user->m_hashMyspaceships, text, [](const ZGS_MYSPACESHIP& r) {
            return "ship " + std::to_string(r.m_iUniqindex) + " " + std::to_string(r.m_iSpaceshipindex) +
                   " " + std::to_string(r.m_iLevel);
        });
    }
    text += outcome;
    text += "course " + std::to_string(course.units) + " units " + std::to_string(course.hits) + " hits " +
            std::to_string(course.hash) + "\n";
    // The draw count and fingerprint tell apart two runs that ended alike but used the random
    // source differently.
    text += "draws " + std::to_string(random.Draws()) + " " + std::to_string(random.Fingerprint()) + "\n";
    uint64_t h = 1469598103934665603ull;
    // Read as unsigned char, so that bytes above 127, as in a nickname, are not sign-extended into
    // the high bits of h. The multiplication wraps at 64 bits, which unsigned arithmetic defines.
    for (unsigned char c : text) {
        h ^= c;
        h *= 1099511628211ull;
    }
    // Sixteen digits and the closing zero; the %016 padding keeps leading zeros, so every digest
    // has the same length.
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(h));
    return hex;
}
