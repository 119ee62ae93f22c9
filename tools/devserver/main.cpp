// Development server for running the client on one machine, loopback only. It is no game
// server: it serves the access list and the packed data bundles over HTTP, and answers the
// device check, the access query, the game server's login (from the saved player in
// fixtures/player/player.json), chat login and pings with fixed replies.
//
//   devserver --http-port P --tcp-port Q --fixtures DIR [--player FILE] [--app-version N]
//
// Port 0 picks a free one. Once listening it prints "HTTP <port>" and "TCP <port>" on stdout.

#include <httplib.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BuildSettings.h"
#include "engine/text/Utf.h"
#include "game/protocol/Codec.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/acsProtocol.h"
#include "game/protocol/chkProtocol.h"
#include "game/protocol/chsProtocol.h"
#include "game/protocol/zgsLoginreply.h"
#include "testkit/FakeServer.h"

namespace fs = std::filesystem;

namespace {

std::atomic<bool> g_stop{false};
void OnSignal(int) { g_stop.store(true); }

const char* const kBundles[] = {"systemjsons", "mai", "wave", "scripts", "items"};

struct Options {
    int httpPort = 0;
    int tcpPort = 0;
    fs::path fixtures;
    fs::path player;
    int appVersion = std::atoi(build_settings::kAppVersion);  // the client's own: no update notice
};

bool ParsePort(const char* text, int& out) {
    char* end = nullptr;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < 0 || v > 65535) return false;
    out = static_cast<int>(v);
    return true;
}

bool ParseArgs(int argc, char** argv, Options& opt) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        const bool hasValue = i + 1 < argc;
        if (a == "--http-port" && hasValue) {
            if (!ParsePort(argv[++i], opt.httpPort)) return false;
        } else if (a == "--tcp-port" && hasValue) {
            if (!ParsePort(argv[++i], opt.tcpPort)) return false;
        } else if (a == "--fixtures" && hasValue) {
            opt.fixtures = argv[++i];
        } else if (a == "--player" && hasValue) {
            opt.player = argv[++i];
        } else if (a == "--app-version" && hasValue) {
            opt.appVersion = std::atoi(argv[++i]);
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

std::string AccessList(int httpPort, int tcpPort, int appVersion, int32_t bundleVersion) {
    using nlohmann::json;
    auto info = [&](const char* asset) { return json{{"ASSET", asset}, {"DATA", ""}, {"VERSION", bundleVersion}}; };
    json resources = {{"VERSION", appVersion},
                      {"EVENT", {{"ASSET", "event"},
                                 {"DATA", "http://127.0.0.1:" + std::to_string(httpPort) + "/notice"},
                                 {"VERSION", 1}}},
                      {"SYSTEMJSON", info("systemjsons")},
                      {"MAI", info("mai")},
                      {"WAVE", info("wave")},
                      {"SCRIPTS", info("scripts")},
                      {"ITEMS", info("items")}};
    json list = {{"ACCESSSERVERS_NEW", json::array({{{"VERSION", appVersion}, {"IP", "127.0.0.1"}, {"PORT", tcpPort}}})},
                 {"VERSION", appVersion},
                 {"GAMEVERSION", "DEV "},
                 {"INSPECTION", {{"ISINSPECT", 0}, {"MESSAGE", ""}}},
                 {"ASSETS", json::array({{{"MARKETURL", {{"GOOGLEPLAY", "http://127.0.0.1/store"}}}}})},
                 {"RESOURCES", json::array({resources})}};
    return list.dump(2);
}

// The login batch's first reply, built from the saved player.
bool LoadPlayer(const fs::path& file, ZGS_LOGIN_SUCC_U& rec, int32_t& accountServer, std::string& error) {
    std::ifstream in(file);
    if (!in) {
        error = "cannot read " + file.string();
        return false;
    }
    try {
        const nlohmann::json j = nlohmann::json::parse(in);
        rec.m_strNickname = eng::Utf8ToUtf16(j.value("NICKNAME", std::string("Commander")));
        rec.m_iUserindex = j.value("USERINDEX", 1);
        rec.m_iCrystal = j.value("CRYSTAL", 0);
        rec.m_lGold = j.value("GOLD", int64_t{0});
        rec.m_lExp = j.value("EXP", int64_t{0});
        rec.m_iAbilitypoint = j.value("ABILITYPOINT", 0);
        rec.m_strAbilitylevels = eng::Utf8ToUtf16(j.value("ABILITYLEVELS", std::string()));
        const auto last = j.value("LASTMISSION", std::vector<int32_t>{});
        for (size_t i = 0; i < rec.m_arrMylastmission.size() && i < last.size(); ++i) rec.m_arrMylastmission[i] = last[i];
        accountServer = j.value("ACCOUNTSERVER", 1);
        return true;
    } catch (const nlohmann::json::exception& ex) {
        error = file.string() + ": " + ex.what();
        return false;
    }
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
        std::fprintf(stderr, "usage: devserver --http-port P --tcp-port Q --fixtures DIR [--player FILE] [--app-version N]\n");
        return 2;
    }
    if (opt.player.empty()) opt.player = fs::path(WEX_SOURCE_DIR) / "fixtures" / "player" / "player.json";
    for (const char* name : kBundles) {
        if (!fs::is_regular_file(opt.fixtures / name)) {
            std::fprintf(stderr, "devserver: bundle '%s' missing in %s\n", name, opt.fixtures.c_str());
            return 1;
        }
    }
    ZGS_LOGIN_SUCC_U player;
    int32_t accountServer = 1;
    std::string error;
    if (!LoadPlayer(opt.player, player, accountServer, error)) {
        std::fprintf(stderr, "devserver: %s\n", error.c_str());
        return 1;
    }

    std::unique_ptr<testkit::FakeServer> tcp;
    try {
        tcp = std::make_unique<testkit::FakeServer>(opt.tcpPort);
    } catch (const std::exception& ex) {
        std::fprintf(stderr, "devserver: %s\n", ex.what());
        return 1;
    }
    const int tcpPort = tcp->Port();
    const auto u16 = [](const std::string& s) { return eng::Utf8ToUtf16(s); };

    // Device check: an empty message lets the client go on.
    tcp->ScriptAlways(proto::Op(CHKProtocol::CHK_PHONEINFO2),
                      Frames({{proto::Op(CHKProtocol::CHK_PHONEINFO2_SUCC_U),
                               Encode([](proto::Writer& w) {
                                   return csWRITE_CHKProtocol::WRITE_CHK_PHONEINFO2_SUCC_U(w, 0, u"");
                               })}}));
    // Access query: two game servers on this port, one account.
    std::vector<ACS_SERVER> servers;
    for (int32_t index : {1, 2}) {
        ACS_SERVER s;
        s.m_iServerindex = index;
        s.m_strName = u16("Dev " + std::to_string(index));
        s.m_strGamehost = u"127.0.0.1";
        s.m_iGameport = tcpPort;
        s.m_strChathost = u"127.0.0.1";
        s.m_iChatport = tcpPort;
        servers.push_back(s);
    }
    ACS_ACCOUNT account;
    account.m_iServerindex = accountServer;
    account.m_strNickname = player.m_strNickname;
    account.m_lExp = player.m_lExp;
    tcp->ScriptAlways(
        proto::Op(ACSProtocol::ACS_SERVERINFO),
        Frames({{proto::Op(ACSProtocol::ACS_SERVERINFO_SUCC_U1),
                 Encode([&](proto::Writer& w) {
                     return csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO_SUCC_U1(w, static_cast<int32_t>(servers.size()), servers);
                 })},
                {proto::Op(ACSProtocol::ACS_SERVERINFO_SUCC_U2), Encode([&](proto::Writer& w) {
                     return csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO_SUCC_U2(w, 1, {account});
                 })}}));
    // Game-server login.
    tcp->ScriptAlways(proto::Op(ZGSProtocol::ZGS_LOGIN),
                      Frames({{proto::Op(ZGSProtocol::ZGS_LOGIN_SUCC_U), Encode([&](proto::Writer& w) {
                                   return csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN_SUCC_U(w, player);
                               })}}));
    // Chat: login and pings.
    tcp->ScriptAlways(proto::Op(CHSProtocol::CHS_LOGIN),
                      Frames({{proto::Op(CHSProtocol::CHS_LOGIN_SUCC_U), Encode([](proto::Writer& w) {
                                   return csWRITE_CHSProtocol::WRITE_CHS_LOGIN_SUCC_U(w, 1, 0);
                               })}}));
    tcp->ScriptAlways(proto::Op(CHSProtocol::CHS_GET_CHAT_HISTORY),
                      Frames({{proto::Op(CHSProtocol::CHS_GET_CHAT_HISTORY_SUCC_U), Encode([](proto::Writer& w) {
                                   return csWRITE_CHSProtocol::WRITE_CHS_GET_CHAT_HISTORY_SUCC_U(w, 0, {});
                               })}}));
    tcp->ScriptAlways(proto::Op(CHSProtocol::CHS_PING),
                      Frames({{proto::Op(CHSProtocol::CHS_PING_SUCC_U), Encode([](proto::Writer& w) {
                                   return csWRITE_CHSProtocol::WRITE_CHS_PING_SUCC_U(w, 1);
                               })}}));
    tcp->SetNoticeText(u"");

    httplib::Server http;
    std::atomic<int> httpPort{0};
    const int32_t bundleVersion = BundleSetVersion(opt.fixtures);
    http.Get("/real/access_g.json", [&](const httplib::Request&, httplib::Response& res) {
        res.set_content(AccessList(httpPort.load(), tcpPort, opt.appVersion, bundleVersion), "application/json");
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
    http.Get("/notice", [](const httplib::Request&, httplib::Response& res) { res.set_content("", "text/plain"); });

    if (opt.httpPort == 0) {
        httpPort = http.bind_to_any_port("127.0.0.1");
    } else if (http.bind_to_port("127.0.0.1", opt.httpPort)) {
        httpPort = opt.httpPort;
    }
    if (httpPort.load() <= 0) {
        std::fprintf(stderr, "devserver: cannot listen on HTTP port %d\n", opt.httpPort);
        return 1;
    }
    std::thread httpThread([&] { http.listen_after_bind(); });
    std::printf("HTTP %d\nTCP %d\n", httpPort.load(), tcpPort);
    std::fflush(stdout);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    while (!g_stop.load()) std::this_thread::sleep_for(std::chrono::milliseconds(100));
    http.stop();
    httpThread.join();
    return 0;
}
