// Development server for running the client on one machine, loopback only. It is no game
// server: it serves the access lists and the packed data bundles over HTTP, and answers the
// device check, the access query, the game server's requests from the development player in
// fixtures/player/ (DevPlayer.h: the login batch, and the requests of every screen, as the
// DevServe_*.cpp units say), a mission's start, wave completion and continue from
// fixtures/player/mission.json, and chat login, history, lines and pings. Where the client
// depends on it, it behaves like the real servers: the device-check, access, game and chat
// servers each listen on a port of their own, every batch end carries a new session value, and
// with --notice the batch ends raise the notice flag and the notice request gets the text. A
// request it has no answer for gets its failure reply, and its name goes to stderr once as
// "unanswered request NAME".
//
//   devserver --http-port P --check-port C --access-port A --game-port G --chat-port H
//             --fixtures DIR [--tables DIR] [--player FILE] [--mission FILE] [--app-version N]
//             [--notice TEXT] [--day-turned] [--penniless] [--fault NAME,...]
//
// --day-turned serves the player as it stands the day after its fixtures: its last attendance was
// yesterday (the lobby's check stamps today's), its counts of the day are yesterday's (the login
// starts today's) and every exploration has run its time. --penniless serves it with no gold and no
// crystal: what costs either is refused.
//
// --fault NAME,... makes the server go wrong on purpose, each fault as DevPlayer.h's kFaults says
// (a claim marked with nothing given, say), so that a test shows the client's journey notices it.
//
// The bundles of --fixtures are what it serves (a test may damage them); the tables it answers
// from are its own, the packed development tables of --tables (by default the build's), loaded as
// the client loads them: what a level, a rank or an awakening costs comes from them.
//
// To see how the client meets a refusal or a failing server: --check-message TEXT (the device
// check answers with it), --maintenance TEXT (the list says the servers are closed),
// --login-result N (the login is refused with that result code; with 1, "no account", only until
// the client registers one), --login-undecodable (a login reply that does not decode), --drop
// access|game (that server closes each connection on its first request).
//
// To see how the client meets a reply damaged on its way: --damage-reply NAME:HOW damages the first
// reply of that kind ("ZGS_COMPLETE_WAVE_SUCC_U") the game server sends, HOW being short (its
// payload cut to half, the frame whole), unknown (sent under an opcode no message has), cut (the
// connection closed in the middle of it), drop (left out of its batch, which ends without it) or
// hold (its batch not sent, the connection kept open: the answer stays on its way, said on the
// server's standard error as "holding the reply NAME"); given again, it damages the next reply of
// each kind named (the same kind twice: its first two).
// --refuse-repeated-completions refuses a battle's completion asked again (its answer lost) with its failure
// reply instead of giving the first answer again; --gone-after NAME stops the game server once it has sent
// the first reply of that kind (it closes the connection and listens no more, as a server killed);
// --restart-after NAME starts the game server again once it has sent the first reply of that kind, as one
// killed and started on its port: the connection closed, every session forgotten and the player as it was at
// the start. A game request that presents no session value of this server (after it started again, say) gets
// its failure reply, as a game server refuses it.
//
// To replay a run: --seed N (0 to 4294967295, as the client's) starts the session values from N
// instead of at random, and --request-log FILE writes every request each server read to FILE once
// it stops (RequestLog.h).
//
// GET /dev/player on the HTTP port answers with the development player's state now, in the fixture
// files' form (one object per file, DevPlayer.h) and the server's day ("clock": {"TODAY"}), for a test or the
// client's journey to compare with what a screen shows; GET /dev/clock?forward=N moves the server's clock on
// by N seconds (a cool time passed without waiting for it), 400 for anything but 1 to a year of whole
// seconds.
//
// Port 0 (the default) picks a free one. Once listening it prints "HTTP <port>", "CHECK <port>",
// "ACCESS <port>", "GAME <port>" and, last, "CHAT <port>" on stdout. The list the client packs
// (its device check reads it) is at /packed/access.json and names the device-check server; the
// access bundle and the direct list name the access server. On SIGINT or SIGTERM it prints what
// each server was asked: "served check=N access=N game=N chat=N".

#include <httplib.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "engine/debug/Debug.h"
#include "engine/text/Utf.h"
#include "engine/util/Clock.h"
#include "engine/util/Random.h"
#include "game/protocol/Codec.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/acsProtocol.h"
#include "game/protocol/chkProtocol.h"
#include "game/protocol/chsProtocol.h"
#include "testkit/FakeServer.h"
#include "testkit/MissionServer.h"
#include "tools/devserver/DevPlayer.h"
#include "tools/devserver/DevServe.h"
#include "tools/devserver/DevTables.h"
#include "tools/devserver/DevUnanswered.h"
#include "tools/devserver/RequestLog.h"

namespace fs = std::filesystem;

namespace {

std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop.store(true); }

const char* const kBundles[] = {"systemjsons", "mai", "wave", "scripts", "items"};

struct Options {
    int httpPort = 0;
    int checkPort = 0;
    int accessPort = 0;
    int gamePort = 0;
    int chatPort = 0;
    fs::path fixtures;
    fs::path tables = build_settings::kFixtureDir;  // the packed development tables
    fs::path player;
    fs::path mission;
    bool dayTurned = false;  // the player comes back the day after its fixtures
    bool penniless = false;  // no gold and no crystal
    std::set<std::string, std::less<>> faults;
    int appVersion = std::atoi(build_settings::kAppVersion);  // the client's own: no update notice
    std::string notice;                                       // empty: no notice
    std::string checkMessage;
    std::string maintenance;  // empty: open
    int loginResult = -1;     // -1: the login succeeds
    bool loginUndecodable = false;
    bool dropAccess = false;
    bool dropGame = false;
    std::optional<uint32_t> seed;  // none: session values at random
    fs::path requestLog;
    // The replies damaged, each once and in order (a kind named twice: its first two), and how.
    std::vector<std::pair<int32_t, std::string>> damages;
    int32_t goneAfter = 0;     // the reply after which the game server is gone
    int32_t restartAfter = 0;  // the reply after which the game server starts again
    devserver::GameRules rules;
};

// The game-server message of that name; 0 when none has it.
int32_t GameOpcodeNamed(std::string_view name) {
    const int32_t first = proto::Op(ZGSProtocol::ZGS_PACKET_END_U) & ~0xFFFF;
    for (int32_t op = first; op < first + 0x10000; ++op)
        if (proto::OpcodeName(op) == name) return op;
    return 0;
}

// The damage of that name ("hold" is the development server's own and has none).
std::optional<testkit::ReplyDamage> DamageNamed(std::string_view name) {
    for (const testkit::ReplyDamage how : testkit::kReplyDamages)
        if (name == testkit::DamageName(how)) return how;
    return std::nullopt;
}

// Each damage asked for, once, on the first reply of its kind not damaged yet (a kind named twice:
// its first two); the batch that carries the gone kind leaves the server gone, the one that carries
// the restart kind has it start again (as it was at `fresh`).
void DamageReplies(testkit::FakeServer& game, const Options& opt, devserver::Sessions sessions,
                   devserver::PlayerRef player) {
    if (opt.damages.empty() && opt.goneAfter == 0 && opt.restartAfter == 0) return;
    auto damaged = std::make_shared<std::vector<bool>>(opt.damages.size(), false);
    auto gone = std::make_shared<bool>(false);
    auto restarted = std::make_shared<bool>(false);
    auto fresh = std::make_shared<const devserver::Player>(*player);
    game.SetBatchFilter([opt, damaged, gone, restarted, fresh, sessions, player](
                            const testkit::FakeServer::Request&, testkit::FakeServer::Batch& b) {
        size_t at = 0;
        for (PacketEntry& f : b.frames) {
            const size_t framed = 8 + f.m_arrPayload.size();
            if (!*gone && f.m_iOpcode == opt.goneAfter) {
                *gone = true;
                b.goneAfter = true;
            }
            if (!*restarted && f.m_iOpcode == opt.restartAfter) {
                // Sent whole; then nothing of this server's run is left.
                *restarted = true;
                b.closeAfter = true;
                sessions->forgetAll = true;
                *player = *fresh;
            }
            size_t k = 0;
            while (k < opt.damages.size() && ((*damaged)[k] || opt.damages[k].first != f.m_iOpcode)) ++k;
            if (k < opt.damages.size()) {
                (*damaged)[k] = true;
                const std::string& how = opt.damages[k].second;
                if (how == "hold") {
                    // Nothing of the batch goes, and the connection stays open: the answer is on
                    // its way for as long as the client waits (a test stops the client meanwhile).
                    std::fprintf(stderr, "holding the reply %s\n",
                                 std::string(proto::OpcodeName(f.m_iOpcode)).c_str());
                    std::fflush(stderr);
                    b.frames.clear();
                    b.raw.clear();
                    b.end = false;
                    return;
                }
                if (testkit::DamageFrame(b, f, at, *DamageNamed(how))) {
                    f.m_iOpcode = 0;  // marked, taken out below
                    continue;
                }
            }
            at += framed;
        }
        std::erase_if(b.frames, [](const PacketEntry& f) { return f.m_iOpcode == 0; });
    });
}

// A number of plain decimal digits (no sign, space or empty text) from `least` to `most`.
bool ParseNumber(std::string_view text, int least, int most, int& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc{} || end != text.data() + text.size() || v < least || v > most) return false;
    out = v;
    return true;
}

bool ParsePort(const char* text, int& out) { return ParseNumber(text, 0, 65535, out); }

// Refuses the option with a word on what it needs.
bool Refuse(const std::string& option, const char* value, const char* needs) {
    std::fprintf(stderr, "devserver: %s needs %s, not '%s'\n", option.c_str(), needs, value);
    return false;
}

bool ParseArgs(int argc, char** argv, Options& opt) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--http-port" && hasValue) {
            if (!ParsePort(argv[++i], opt.httpPort)) return Refuse(a, argv[i], "a port from 0 to 65535");
        } else if (a == "--check-port" && hasValue) {
            if (!ParsePort(argv[++i], opt.checkPort)) return Refuse(a, argv[i], "a port from 0 to 65535");
        } else if (a == "--access-port" && hasValue) {
            if (!ParsePort(argv[++i], opt.accessPort)) return Refuse(a, argv[i], "a port from 0 to 65535");
        } else if (a == "--game-port" && hasValue) {
            if (!ParsePort(argv[++i], opt.gamePort)) return Refuse(a, argv[i], "a port from 0 to 65535");
        } else if (a == "--chat-port" && hasValue) {
            if (!ParsePort(argv[++i], opt.chatPort)) return Refuse(a, argv[i], "a port from 0 to 65535");
        } else if (a == "--notice" && hasValue) {
            opt.notice = argv[++i];
        } else if (a == "--check-message" && hasValue) {
            opt.checkMessage = argv[++i];
        } else if (a == "--maintenance" && hasValue) {
            opt.maintenance = argv[++i];
        } else if (a == "--login-result" && hasValue) {
            if (!ParseNumber(argv[++i], 0, std::numeric_limits<int32_t>::max(), opt.loginResult))
                return Refuse(a, argv[i], "a result code of 0 or more");
        } else if (a == "--login-undecodable") {
            opt.loginUndecodable = true;
        } else if (a == "--drop" && hasValue) {
            const std::string which = argv[++i];
            if (which == "access")
                opt.dropAccess = true;
            else if (which == "game")
                opt.dropGame = true;
            else
                return false;
        } else if (a == "--damage-reply" && hasValue) {
            const std::string value = argv[++i];
            const size_t colon = value.find(':');
            const int32_t reply = GameOpcodeNamed(value.substr(0, colon));
            const std::string how = colon == std::string::npos ? std::string() : value.substr(colon + 1);
            if (reply == 0 || (how != "hold" && !DamageNamed(how)))
                return Refuse(a, argv[i],
                              "a game reply's name and short, unknown, cut, drop or hold (NAME:HOW)");
            opt.damages.emplace_back(reply, how);
        } else if (a == "--refuse-repeated-completions") {
            opt.rules.refuseRepeatedCompletions = true;
        } else if (a == "--gone-after" && hasValue) {
            opt.goneAfter = GameOpcodeNamed(argv[++i]);
            if (opt.goneAfter == 0) return Refuse(a, argv[i], "a game reply's name");
        } else if (a == "--restart-after" && hasValue) {
            opt.restartAfter = GameOpcodeNamed(argv[++i]);
            if (opt.restartAfter == 0) return Refuse(a, argv[i], "a game reply's name");
        } else if (a == "--fixtures" && hasValue) {
            opt.fixtures = argv[++i];
        } else if (a == "--tables" && hasValue) {
            opt.tables = argv[++i];
        } else if (a == "--player" && hasValue) {
            opt.player = argv[++i];
        } else if (a == "--day-turned") {
            opt.dayTurned = true;
        } else if (a == "--penniless") {
            opt.penniless = true;
        } else if (a == "--fault" && hasValue) {
            const std::string list = argv[++i];
            for (size_t from = 0; from <= list.size();) {
                const size_t comma = std::min(list.find(',', from), list.size());
                const std::string name = list.substr(from, comma - from);
                const bool known = std::any_of(std::begin(devserver::kFaults), std::end(devserver::kFaults),
                                               [&](const devserver::Fault& f) { return name == f.name; });
                if (!known) {
                    Refuse(a, argv[i], "faults of DevPlayer.h's list, comma-separated");
                    for (const devserver::Fault& f : devserver::kFaults)
                        std::fprintf(stderr, "  %s: %s\n", f.name, f.what);
                    return false;
                }
                opt.faults.insert(name);
                from = comma + 1;
            }
        } else if (a == "--mission" && hasValue) {
            opt.mission = argv[++i];
        } else if (a == "--seed" && hasValue) {
            uint32_t seed = 0;
            if (!eng::ParseSeed(argv[++i], seed)) return Refuse(a, argv[i], "a number from 0 to 4294967295");
            opt.seed = seed;
        } else if (a == "--request-log" && hasValue) {
            opt.requestLog = argv[++i];
        } else if (a == "--app-version" && hasValue) {
            if (!ParseNumber(argv[++i], 0, std::numeric_limits<int32_t>::max(), opt.appVersion))
                return Refuse(a, argv[i], "a decimal version number");
        } else {
            std::fprintf(stderr, "unknown or incomplete option '%s'\n", a.c_str());
            return false;
        }
    }
    return !opt.fixtures.empty();
}

template <class Fn>
std::vector<uint8_t> Encode(Fn fn) {
    proto::Writer w;
    const int64_t n = fn(w);
    return std::vector<uint8_t>(w.Data(), w.Data() + n);
}

// A version per bundle set that changes whenever a bundle file does, so the client's cache
// never serves an old copy.
int32_t BundleSetVersion(const fs::path& dir) {
    uint64_t h = 1469598103934665603ull;
    for (const char* name : kBundles) {
        std::error_code ec;
        const auto size = fs::file_size(dir / name, ec);
        const auto time = fs::last_write_time(dir / name, ec).time_since_epoch().count();
        for (uint64_t v : {static_cast<uint64_t>(size), static_cast<uint64_t>(time)}) {
            h ^= v;
            h *= 1099511628211ull;
        }
    }
    return static_cast<int32_t>(h % 2000000000ull) + 1;
}

// The list the client reads at start: the server it names is where the device check goes.
std::string PackedList(int checkPort, int appVersion) {
    using nlohmann::json;
    json list = {{"ACCESSSERVERS_NEW",
                  json::array({{{"VERSION", appVersion}, {"IP", "127.0.0.1"}, {"PORT", checkPort}}})}};
    return list.dump(2);
}

std::string AccessList(int httpPort, int accessPort, int appVersion, int32_t bundleVersion,
                       const std::string& maintenance) {
    using nlohmann::json;
    auto info = [&](const char* asset) {
        return json{{"ASSET", asset}, {"DATA", ""}, {"VERSION", bundleVersion}};
    };
    json resources = {{"VERSION", appVersion},
                      {"EVENT",
                       {{"ASSET", "event"},
                        {"DATA", "http://127.0.0.1:" + std::to_string(httpPort) + "/notice"},
                        {"VERSION", 1}}},
                      {"SYSTEMJSON", info("systemjsons")},
                      {"MAI", info("mai")},
                      {"WAVE", info("wave")},
                      {"SCRIPTS", info("scripts")},
                      {"ITEMS", info("items")}};
    json list = {{"ACCESSSERVERS_NEW",
                  json::array({{{"VERSION", appVersion}, {"IP", "127.0.0.1"}, {"PORT", accessPort}}})},
                 {"VERSION", appVersion},
                 {"GAMEVERSION", "DEV "},
                 {"INSPECTION", {{"ISINSPECT", maintenance.empty() ? 0 : 1}, {"MESSAGE", maintenance}}},
                 {"ASSETS", json::array({{{"MARKETURL", {{"GOOGLEPLAY", "http://127.0.0.1/store"}}}}})},
                 {"RESOURCES", json::array({resources})}};
    return list.dump(2);
}

// The access bundle: a zip holding the list as the text asset "access".
bool AccessBundle(const std::string& list, std::string& bytes, std::string& error) {
    char dirTemplate[] = "/tmp/wex-devserver-XXXXXX";
    if (::mkdtemp(dirTemplate) == nullptr) {
        error = "no temporary folder";
        return false;
    }
    const fs::path dir = dirTemplate;
    const fs::path file = dir / "access.zip";
    int code = 0;
    zip_t* z = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
    bool ok = z != nullptr;
    if (ok) {
        zip_source_t* src = zip_source_buffer(z, list.data(), list.size(), 0);
        ok = src != nullptr && zip_file_add(z, "access", src, ZIP_FL_ENC_UTF_8) >= 0;
        if (!ok && src != nullptr) zip_source_free(src);
        ok = zip_close(z) == 0 && ok;
        if (!ok) zip_discard(z);
    }
    if (ok) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        bytes = ss.str();
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    if (!ok) error = "cannot write the access bundle";
    return ok;
}

testkit::FakeServer::Batch Frames(std::vector<PacketEntry> frames) {
    testkit::FakeServer::Batch b;
    b.frames = std::move(frames);
    return b;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) {
        std::fprintf(
            stderr,
            "usage: devserver --fixtures DIR [--http-port P] [--check-port C] [--access-port A] "
            "[--game-port G] [--chat-port H] [--tables DIR] [--player FILE] [--mission FILE]\n"
            "       [--app-version N]\n"
            "       [--notice TEXT] [--day-turned] [--penniless] [--fault NAME,...]\n"
            "       [--check-message TEXT] [--maintenance TEXT] [--login-result N] [--login-undecodable]\n"
            "       [--drop access|game] [--damage-reply NAME:short|unknown|cut|drop|hold]\n"
            "       [--gone-after NAME] [--restart-after NAME]\n"
            "       [--refuse-repeated-completions]\n"
            "       [--seed N] [--request-log FILE]\n");
        return 2;
    }
    if (opt.player.empty()) opt.player = fs::path(WEX_SOURCE_DIR) / "fixtures" / "player" / "player.json";
    for (const char* name : kBundles) {
        if (!fs::is_regular_file(opt.fixtures / name)) {
            std::fprintf(stderr, "devserver: bundle '%s' missing in %s\n", name, opt.fixtures.c_str());
            return 1;
        }
    }
    if (opt.mission.empty()) opt.mission = fs::path(WEX_SOURCE_DIR) / "fixtures" / "player" / "mission.json";
    auto player = std::make_shared<devserver::Player>();
    std::string error;
    if (!devserver::LoadPlayer(opt.player, *player, error)) {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 1;
    }
    // The table loader's progress lines stay out of the server's log; its warnings do not.
    eng::Debug::SetMinLevel(eng::LogLevel::Warning);
    player->tables = devserver::LoadTables(opt.tables, error);
    if (player->tables == nullptr) {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 1;
    }
    if (opt.dayTurned) player->TurnDay(eng::Clock::UtcNow());
    if (opt.penniless) {
        player->account.m_lGold = 0;
        player->account.m_iCrystal = 0;
    }
    player->faults = opt.faults;

    testkit::MissionReplies missions;
    {
        std::ifstream in(opt.mission);
        std::stringstream text;
        text << in.rdbuf();
        if (!in || !testkit::ParseMissionReplies(text.str(), missions, error)) {
            std::fprintf(stderr, "devserver: %s: %s\n", opt.mission.c_str(),
                         in ? error.c_str() : "cannot read");
            return 1;
        }
    }

    std::unique_ptr<testkit::FakeServer> check, access, game, chat;
    try {
        check = std::make_unique<testkit::FakeServer>(opt.checkPort);
        access = std::make_unique<testkit::FakeServer>(opt.accessPort);
        game = std::make_unique<testkit::FakeServer>(opt.gamePort);
        chat = std::make_unique<testkit::FakeServer>(opt.chatPort);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "devserver: %s\n", ex.what());
        return 1;
    }
    const auto u16 = [](const std::string& s) { return eng::Utf8ToUtf16(s); };

    // Device check: an empty message lets the client go on.
    const std::u16string checkMessage = u16(opt.checkMessage);
    check->ScriptAlways(proto::Op(CHKProtocol::CHK_PHONEINFO2),
                        Frames({{proto::Op(CHKProtocol::CHK_PHONEINFO2_SUCC_U), Encode([&](proto::Writer& w) {
                                     return csWRITE_CHKProtocol::WRITE_CHK_PHONEINFO2_SUCC_U(
                                         w, static_cast<int32_t>(checkMessage.size()), checkMessage);
                                 })}}));
    // Access query: two game servers on the game port, one account.
    std::vector<ACS_SERVER> servers;
    for (int32_t index : {1, 2}) {
        ACS_SERVER s;
        s.m_iServerindex = index;
        s.m_strName = u16("Dev " + std::to_string(index));
        s.m_strGamehost = u"127.0.0.1";
        s.m_iGameport = game->Port();
        s.m_strChathost = u"127.0.0.1";
        s.m_iChatport = chat->Port();
        servers.push_back(s);
    }
    ACS_ACCOUNT account;
    account.m_iServerindex = player->accountServer;
    account.m_strNickname = player->account.m_strNickname;
    account.m_lExp = player->account.m_lExp;
    access->ScriptAlways(
        proto::Op(ACSProtocol::ACS_SERVERINFO),
        Frames({{proto::Op(ACSProtocol::ACS_SERVERINFO_SUCC_U1), Encode([&](proto::Writer& w) {
                     return csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO_SUCC_U1(
                         w, static_cast<int32_t>(servers.size()), servers);
                 })},
                {proto::Op(ACSProtocol::ACS_SERVERINFO_SUCC_U2), Encode([&](proto::Writer& w) {
                     return csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO_SUCC_U2(w, 1, {account});
                 })}}));
    // Game server. Each batch end carries a new session value, as a real server's does.
    std::random_device seed;
    game->SetSession(static_cast<int32_t>((opt.seed ? *opt.seed : seed()) % 1000000) + 1);
    game->SetSessionStep(7919);
    const devserver::Sessions sessions = devserver::ServeGame(*game, player, missions, opt.loginResult,
                                                              opt.loginUndecodable, stderr, opt.rules);
    if (opt.dropAccess) access->SetBehaviour(testkit::FakeServer::Behaviour::DropOnRequest);
    if (opt.dropGame) game->SetBehaviour(testkit::FakeServer::Behaviour::DropOnRequest);
    DamageReplies(*game, opt, sessions, player);
    game->SetNoticeText(u16(opt.notice));
    game->SetNoticeFlag(opt.notice.empty() ? 0 : 1);
    // Chat: login, history, lines and pings. The chat server keeps the history to itself.
    devserver::ServeChat(*chat, std::make_shared<devserver::Player>(*player));
    devserver::ServeUnanswered(*chat, stderr);
    httplib::Server http;
    std::atomic<int> httpPort{0};
    const int32_t bundleVersion = BundleSetVersion(opt.fixtures);
    http.Get("/packed/access.json", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(PackedList(check->Port(), opt.appVersion), "application/json");
    });
    http.Get("/real/access_g.json", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(
            AccessList(httpPort.load(), access->Port(), opt.appVersion, bundleVersion, opt.maintenance),
            "application/json");
    });
    // The access bundle of any application version: the list the boot reads first.
    http.Get(R"(/AndroidEng/real/access_([^/]+))", [&](const httplib::Request&, httplib::Response& res) {
        std::string bytes, error;
        if (!AccessBundle(
                AccessList(httpPort.load(), access->Port(), opt.appVersion, bundleVersion, opt.maintenance),
                bytes, error)) {
            std::fprintf(stderr, "devserver: %s\n", error.c_str());
            res.status = 500;
            return;
        }
        res.set_content(bytes, "application/octet-stream");
    });
    // Only the five bundles, by exact name: nothing else of the folder is reachable.
    http.Get(R"(/AndroidEng/real/([^/]+)/([^/]+))", [&](const httplib::Request& req, httplib::Response& res) {
        const std::string name = req.matches[2];
        for (const char* b : kBundles) {
            if (name != b) continue;
            std::ifstream in(opt.fixtures / b, std::ios::binary);
            std::stringstream ss;
            ss << in.rdbuf();
            res.set_content(ss.str(), "application/octet-stream");
            return;
        }
        res.status = 404;
    });
    http.Get("/notice",
             [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });
    // The development player as the game server holds it now, in the fixture files' form: what a
    // screen shows can be compared with it.
    http.Get("/dev/player", [&](const httplib::Request&, httplib::Response& res) {
        nlohmann::json state;
        game->WithLock([&] { state = devserver::PlayerJson(*player); });
        // The server's own day, against which a day's count or the last attendance is read.
        state["clock"] = {{"TODAY", devserver::TodayDigits()}};
        res.set_content(state.dump(2), "application/json");
    });

    // The development clock moved on by ?forward=N seconds: a cool time passes without a wait.
    http.Get("/dev/clock", [&](const httplib::Request& req, httplib::Response& res) {
        bool moved = false;
        std::string why = "forward=N is missing";
        int64_t total = 0;
        if (req.has_param("forward"))
            game->WithLock([&] {
                moved = devserver::MoveClockForward(*player, req.get_param_value("forward"), why);
                total = player->clockforward;
            });
        if (!moved) {
            res.status = 400;
            res.set_content(why + "\n", "text/plain");
            return;
        }
        res.set_content(nlohmann::json{{"FORWARD", total}}.dump(), "application/json");
    });

    // The library's default also sets SO_REUSEPORT, with which a second server would share a port
    // that is already held and split a client's requests with the first: address reuse only.
    http.set_socket_options([](socket_t sock) {
        const int yes = 1;
        ::setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    errno = 0;
    if (opt.httpPort == 0) {
        httpPort = http.bind_to_any_port("127.0.0.1");
    } else if (http.bind_to_port("127.0.0.1", opt.httpPort)) {
        httpPort = opt.httpPort;
    }
    if (httpPort.load() <= 0) {
        const int err = errno;
        std::fprintf(stderr, "devserver: cannot listen on HTTP port %d: %s\n", opt.httpPort,
                     err != 0 ? std::strerror(err) : "bind failed");
        return 1;
    }
    std::thread httpThread([&] { http.listen_after_bind(); });
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    std::printf("HTTP %d\nCHECK %d\nACCESS %d\nGAME %d\nCHAT %d\n", httpPort.load(), check->Port(),
                access->Port(), game->Port(), chat->Port());
    std::fflush(stdout);

    while (!g_stop.load()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    http.stop();
    httpThread.join();
    if (!opt.requestLog.empty() &&
        !WriteRequestLog(
            opt.requestLog,
            {{"check", check.get()}, {"access", access.get()}, {"game", game.get()}, {"chat", chat.get()}},
            error))
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
    std::printf("served check=%zu access=%zu game=%zu chat=%zu\n", check->Requests().size(),
                access->Requests().size(), game->Requests().size(), chat->Requests().size());
    std::fflush(stdout);
    return 0;
}
