// The client executable. Headless for now: it drives the engine loop at a
// fixed 1/60 s per frame. With --frames N it runs N frames without sleeping;
// without it, it runs until the game asks to quit or SIGINT/SIGTERM arrives,
// pacing frames to the wall clock.
//
// It opens the first scene (the device check, or the splash with --splash) and
// boots from the storage address given by --access-url (default: the build
// setting), printing one line per start-up step. Headless there is nobody to
// tap: a first start signs in as a guest and the start button is pressed as
// soon as it shows. --exit-at-lobby ends the run once the lobby is entered.
// Where nobody can tap past a failure, the run ends with one line saying why
// and an exit status of its own (README: "What the client does today"). --play-mission N goes on
// from the lobby to play campaign mission N, printing its waves and its result.
// --window shows it all in a window (the SDL backend), paced by the display; the steps go on as
// headless and the window stays open until closed. With --fast a window run that plays itself goes
// at the machine's pace. Without a display it says so and exits 13.
// --seed S and --fast make a headless run replay the same way each time (csReplay.h).

#include <atomic>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "BuildSettings.h"
#include "app/client/csLookLines.h"
#include "app/client/csMissionRun.h"
#include "app/client/csPlayWatch.h"
#include "app/client/csReplay.h"
#include "app/client/csScreenshots.h"
#include "app/client/csTour.h"
#include "app/client/csWindowRun.h"
#include "app/client/journey/csJourney.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/net/Download.h"
#include "engine/prefs/AppData.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Finger.h"
#include "engine/util/Random.h"
#include "game/battle/csBattlecourse.h"
#include "game/battle/results/csBattleresults.h"
#include "game/data/jsAccessserverArray.h"
#include "game/flow/csPhoneche.h"
#include "game/flow/csScenes.h"
#include "game/flow/csStartupLog.h"
#include "game/flow/csUserManagerFlow.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/settings/csServeritem.h"
#include "game/screens/settings/csServerselectview.h"
#include "game/ui/csSceneManager.h"

namespace {

std::atomic<bool> g_stop{false};

// The mission the tour plays when --play-mission names none: the development player's first.
constexpr int32_t kTourMission = 1001;

void OnSignal(int) { g_stop.store(true); }

// Exit statuses of a run; 0 also when --frames ran out or a signal stopped it.
enum ExitStatus : int {
    kExitOk = 0,
    kExitUsage = 2,
    kExitDeviceCheckStopped = 3,
    kExitMaintenance = 4,
    kExitUpdateRequired = 5,
    kExitAccessListFailed = 6,
    kExitTablesFailed = 7,
    kExitNoGameServer = 8,
    kExitLoginRefused = 9,
    kExitLoginUndecodable = 10,
    kExitConnectionLost = 11,
    kExitNoMissionResult = 12,
    kExitNoDisplay = 13,
    kExitDatafolderNotWritable = 14,
    kExitMissionNotStarted = 15,
    kExitTourFailed = 16,
    kExitJourneyFailed = 17,
};

struct Options {
    bool headless = true;
    bool window = false;
    long frames = -1;  // -1: until quit
    std::string accessUrl = build_settings::kStorageBase;
    std::string packedList;  // empty: the direct list under accessUrl
    bool splash = false;
    bool exitAtLobby = false;
    int32_t playMission = 0;  // 0: no mission after the lobby
    float missionSeconds = 300;
    bool tour = false;
    bool journey = false;
    std::string screenshots;  // with --window: the folder of the pictures
    int32_t picturesPart = 1, pictureParts = 1;
    bool tapPoints = false;  // with --window: where taps reach, for a player outside the client
    csReplayOptions replay;
};

std::string WithSlash(std::string base) {
    if (!base.empty() && base.back() != '/') base += '/';
    return base;
}

// The list packed into the application: the one at `url` when it can be read
// at start, else one naming the built-in hosts.
void RegisterPackedAccessList(const std::string& url) {
    const eng::DownloadResult r = eng::Download::Get(url);
    if (r.ok) {
        eng::Resources::RegisterText("json/access", r.body);
        return;
    }
    std::fprintf(stderr, "access list at %s not read (%s): using the built-in hosts\n", url.c_str(),
                 r.error.c_str());
    eng::Resources::RegisterText("json/access",
                                 std::string("{\"ACCESSSERVERS_NEW\":[{\"VERSION\":0,\"IP\":\"") +
                                     build_settings::kAccessHost +
                                     "\",\"PORT\":" + std::to_string(build_settings::kAccessPort) + "}]}");
}

// What a player would do on the title when nobody is there, the step lines of
// what only shows on screen, and the end of the run where nobody could go on.
class HeadlessDriver {
public:
    // Without autoStart the title waits for a person's press (a window with nothing to run).
    HeadlessDriver(bool exitAtLobby, csMissionRun* mission, csTour* tour, csJourney* journey, bool autoStart)
        : m_exitAtLobby(exitAtLobby),
          m_mission(mission),
          m_tour(tour),
          m_journey(journey),
          m_autoStart(autoStart) {}
    // A person's run: the steps of their battles are printed too.
    void Watch(csPlayWatch* watch) { m_watch = watch; }
    // False once the run should end; Status() then says how.
    bool AfterFrame() {
        NotePrefsFault();
        if (const csPhoneche* check = DeviceCheck(); check && check->m_eResult == csPhoneche::Result::Stopped)
            return Fail(kExitDeviceCheckStopped, "device check stopped: " + check->m_strMessage);
        csUserManagerFlow* user = csUserManagerFlow::Get();
        if (user == nullptr) return true;
        using Hold = csUserManagerFlow::BootHold;
        switch (user->m_eBootHold) {
            case Hold::UpdateNotice:
                return Fail(kExitUpdateRequired, "update required: the access list names a newer version");
            case Hold::Maintenance: {
                const auto& list = user->ServerArray;
                const std::string text = list && list->INSPECTION ? list->INSPECTION->MESSAGE : "";
                return Fail(kExitMaintenance,
                            "maintenance: " + (text.empty() ? std::string("the servers are closed") : text));
            }
            case Hold::AccessList:
                return BootFailed(*user, kExitAccessListFailed, "access list failed: no list could be read");
            case Hold::Tables:
                return BootFailed(*user, kExitTablesFailed,
                                  "tables failed: the data tables could not be loaded");
            case Hold::Datafolder:
                return BootFailed(*user, kExitDatafolderNotWritable, "data folder not writable");
            case Hold::None:
                break;
        }
        if (eng::GameObject* start = user->m_btnStart.get();
            start && start->activeInHierarchy() && !m_pressed) {
            if (m_autoStart && m_journey && user->m_btnServerselect) {
                // The journey logs in as a player choosing a server does: the title's list, then
                // the row of the server the boot chose.
                if (ChooseServerFromList(*user)) {
                    m_pressed = true;
                    csStartupLog::Step("start pressed");
                } else if (++m_listFrames > kListFrames) {
                    return Fail(kExitNoGameServer,
                                "server list: no row of the chosen server could be tapped");
                }
            } else if (m_autoStart) {
                m_pressed = true;
                csStartupLog::Step("start pressed");
                // As a finger does, where the title shows it; a title without a look takes the click.
                std::string why;
                if (!eng::TapControl(*start, why)) user->OnClickedGamestart();
            } else if (user->m_bLoginSent) {
                m_pressed = true;
                csStartupLog::Step("start pressed");
            }
        }
        Once(m_sent, user->m_bLoginSent, "login sent");
        if (!LoginGoesOn(user->m_eLoginOutcome)) return false;
        const csMainLobby* lobby = csMainLobby::INSTANCE.get();
        const bool entered =
            csSceneManager::m_bCompleteLoad && lobby && lobby->gameObject()->activeInHierarchy();
        Once(m_lobby, entered, "lobby entered");
        if (m_lobby && m_watch) m_watch->AfterFrame();
        if (m_lobby && m_journey) {
            if (m_journey->AfterFrame() != csJourney::State::Done) return true;
            if (m_journey->Failures() > 0) m_status = kExitJourneyFailed;
            return false;
        }
        if (m_lobby && m_tour) {
            if (m_tour->AfterFrame() != csTour::State::Done) return true;
            if (m_tour->Failures() > 0) m_status = kExitTourFailed;
            return false;
        }
        if (m_lobby && m_mission) {
            const csMissionRun::State state = m_mission->AfterFrame();
            // A given-up mission still reaches its (not-cleared) result; only no result at all fails.
            if (state == csMissionRun::State::TimedOut) m_status = kExitNoMissionResult;
            if (state == csMissionRun::State::Refused) m_status = kExitMissionNotStarted;
            if (state == csMissionRun::State::Lost) m_status = kExitConnectionLost;
            if (state != csMissionRun::State::Waiting && state != csMissionRun::State::Playing) return false;
        }
        return !(m_exitAtLobby && m_lobby);
    }

    // A run whose preferences could not all be written ends as one whose data folder takes no
    // file, unless it failed otherwise first.
    int Status() const {
        return m_status == kExitOk && m_prefsFault ? static_cast<int>(kExitDatafolderNotWritable) : m_status;
    }

    // The first preference write that failed, named once on its own line: the run goes on, with
    // the preferences in memory. While the start has not found the folder writable, its own line
    // will name a folder that takes no file; `atEnd`: the run is over, and a failure still untold
    // is told.
    void NotePrefsFault(bool atEnd = false) {
        if (m_prefsFault || m_status != kExitOk) return;
        const csUserManagerFlow* user = csUserManagerFlow::Get();
        if (!atEnd && user != nullptr && !user->m_bDatafolderWritable) return;
        const std::string fault = eng::PlayerPrefs::WriteFault();
        if (fault.empty()) return;
        m_prefsFault = true;
        std::printf("preferences not saved: %s\n", fault.c_str());
        std::fflush(stdout);
    }

private:
    using Outcome = csUserManagerFlow::LoginOutcome;

    // The login's step line; false once it failed for good.
    bool LoginGoesOn(Outcome outcome) {
        switch (outcome) {
            case Outcome::None:
            case Outcome::Registered:
                return true;
            case Outcome::Ok:
                Once(m_ok, true, "login ok");
                return true;
            case Outcome::NewUser:
                Once(m_ok, true, "login refused: no account for this id, going on as a new user");
                return true;
            case Outcome::Suspended:
                return Fail(kExitLoginRefused, "login refused: the account is suspended");
            case Outcome::Refused:
                return Fail(kExitLoginRefused, "login refused: the account could not be registered");
            case Outcome::UpdateRequired:
                return Fail(kExitUpdateRequired, "update required: the game server refused this version");
            case Outcome::Undecodable:
                return Fail(kExitLoginUndecodable, "login reply undecodable");
            case Outcome::Unexpected:
                return Fail(kExitLoginUndecodable, "login reply unexpected: no sign-in reply first");
            case Outcome::NoServer:
                return Fail(kExitNoGameServer, "no game server: the access server sent no server list");
            case Outcome::Unreachable:
                return Fail(kExitConnectionLost, "connection lost: the game server cannot be reached");
            case Outcome::ConnectionLost:
                return Fail(kExitConnectionLost, "connection lost: the game server closed the connection");
            case Outcome::NoReply:
                return Fail(kExitConnectionLost, "connection lost: no whole login reply in time");
        }
        return true;
    }

    // One tap a frame, as a finger: the server button, then (once the list is laid out) the row of
    // the stored server. True once that row was tapped and the login began.
    bool ChooseServerFromList(csUserManagerFlow& user) {
        std::string why;
        eng::GameObject* canvas = user.m_uiCanvas.get();
        eng::GameObject* list = canvas ? canvas->FindChild("Serverselectview(Clone)") : nullptr;
        if (list == nullptr || !list->activeInHierarchy()) {
            eng::TapControl(*user.m_btnServerselect, why);
            return false;
        }
        const int32_t index = eng::PlayerPrefs::GetInt("MYSERVERINDEX", ServerEntry::kDefault);
        const csServerselectview* view = list->GetComponent<csServerselectview>();
        eng::GameObject* rows = view ? view->m_tfServerlist.get() : nullptr;
        for (int i = 0; rows != nullptr && i < rows->childCount(); ++i) {
            eng::GameObject* row = rows->GetChild(i);
            const csServeritem* item = row->GetComponent<csServeritem>();
            if (item == nullptr || item->m_iServerindex != index) continue;
            if (!eng::TapControl(*row, why)) return false;  // not laid out yet: the next frame
            csStartupLog::Step("server " + std::to_string(index) + " chosen from the list");
            return user.m_bLoginSent || !user.m_btnStart->activeSelf();
        }
        return false;
    }

    // A boot that stopped names the first thing that failed: a data folder that took no bundle
    // comes before the tables or the list it kept from the boot.
    bool BootFailed(const csUserManagerFlow& user, int status, const std::string& line) {
        if (!user.m_strDatafolderFault.empty())
            return Fail(kExitDatafolderNotWritable, "data folder not writable: " + user.m_strDatafolderFault);
        return Fail(status, line);
    }

    static const csPhoneche* DeviceCheck() {
        eng::GameObject* root = eng::GameObject::Find("Phonecheck");
        return root != nullptr ? root->GetComponent<csPhoneche>() : nullptr;
    }

    bool Fail(int status, const std::string& line) {
        m_status = status;
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        return false;
    }

    static void Once(bool& done, bool now, const char* step) {
        if (done || !now) return;
        done = true;
        csStartupLog::Step(step);
    }
    bool m_exitAtLobby;
    csMissionRun* m_mission;
    csTour* m_tour;
    csJourney* m_journey;
    bool m_autoStart;
    csPlayWatch* m_watch = nullptr;
    bool m_pressed = false, m_sent = false, m_ok = false, m_lobby = false, m_prefsFault = false;
    // Frames the journey has tried the server list for; a list laid out takes one or two.
    static constexpr int kListFrames = 120;
    int m_listFrames = 0;
    int m_status = kExitOk;
};

// A count on the command line: plain decimal digits only (no sign, space or empty text), from
// `least` up to the largest 32-bit value.
bool ParseCount(std::string_view text, int32_t least, int32_t& out) {
    if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return false;
    int32_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    if (ec != std::errc{} || end != text.data() + text.size() || n < least) return false;
    out = n;
    return true;
}

bool ParseArgs(int argc, char** argv, Options& opt) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "--headless") {
            opt.headless = true;
        } else if (a == "--frames") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "--frames needs a number\n");
                return false;
            }
            int32_t n = 0;
            if (!ParseCount(argv[++i], 0, n)) {
                std::fprintf(stderr, "--frames needs a number of 0 or more, got '%s'\n", argv[i]);
                return false;
            }
            opt.frames = n;
        } else if (a == "--access-url") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "--access-url needs an address\n");
                return false;
            }
            opt.accessUrl = argv[++i];
        } else if (a == "--packed-list") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "--packed-list needs an address\n");
                return false;
            }
            opt.packedList = argv[++i];
        } else if (a == "--tour") {
            opt.tour = true;
        } else if (a == "--journey") {
            opt.journey = true;
        } else if (a == "--screenshots") {
            if (i + 1 >= argc || argv[i + 1][0] == '\0') {
                std::fprintf(stderr, "--screenshots needs a folder\n");
                return false;
            }
            opt.screenshots = argv[++i];
        } else if (a == "--pictures-part") {
            // K/N: the Kth of N runs that take the pictures of one run between them.
            const std::string_view v = i + 1 < argc ? std::string_view(argv[i + 1]) : std::string_view();
            const std::size_t slash = v.find('/');
            int32_t k = 0, n = 0;
            if (slash == std::string_view::npos || !ParseCount(v.substr(0, slash), 1, k) ||
                !ParseCount(v.substr(slash + 1), 1, n) || k > n) {
                std::fprintf(stderr, "--pictures-part needs K/N, 1 <= K <= N, got '%.*s'\n",
                             static_cast<int>(v.size()), v.data());
                return false;
            }
            ++i;
            opt.picturesPart = k;
            opt.pictureParts = n;
        } else if (a == "--window") {
            opt.window = true;
        } else if (a == "--tap-points") {
            opt.tapPoints = true;
        } else if (a == "--splash") {
            opt.splash = true;
        } else if (a == "--exit-at-lobby") {
            opt.exitAtLobby = true;
        } else if (a == "--play-mission" || a == "--mission-seconds") {
            int32_t n = 0;
            if (i + 1 >= argc || !ParseCount(argv[i + 1], 1, n)) {
                std::fprintf(stderr, "%s needs a number above 0\n", argv[i]);
                return false;
            }
            ++i;
            if (a == "--play-mission")
                opt.playMission = static_cast<int32_t>(n);
            else
                opt.missionSeconds = static_cast<float>(n);
        } else if (bool bad = false; csReplay::TakeOption(argc, argv, i, opt.replay, bad)) {
            if (bad) return false;
        } else if (a == "--help" || a == "-h") {
            std::printf(
                "usage: client [--headless] [--window] [--frames N] [--access-url URL] [--packed-list URL] "
                "[--splash] [--exit-at-lobby] [--play-mission N [--mission-seconds S]] [--tour] [--journey] "
                "[--screenshots DIR [--pictures-part K/N]] [--tap-points] %s\n",
                csReplay::kUsage);
            std::exit(0);
        } else {
            std::fprintf(stderr, "unknown option '%s'\n", argv[i]);
            return false;
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!ParseArgs(argc, argv, opt)) return kExitUsage;
    // Pictures are taken of a run nobody watches: it steps as a fast run does, drawing only them.
    const bool pictures = opt.window && !opt.screenshots.empty();
    if (pictures) opt.replay.fast = true;
    csReplay replay(opt.replay);

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // A store that cannot be read is set aside and the run goes on with an empty one.
    eng::PlayerPrefs::Open(eng::AppData::Dir());

    csStartupLog::SetSink([](std::string_view step) {
        std::printf("%.*s\n", static_cast<int>(step.size()), step.data());
        std::fflush(stdout);
    });
    csUserManagerFlow::m_strStoragebase = opt.accessUrl;
    RegisterPackedAccessList(opt.packedList.empty() ? WithSlash(opt.accessUrl) + "real/access_g.json"
                                                    : opt.packedList);
    RegisterClientTemplates();
    if (opt.headless && !eng::PlayerPrefs::HasKey("ACCOUNTTYPE")) eng::PlayerPrefs::SetInt("ACCOUNTTYPE", 1);
    std::unique_ptr<csMissionRun> mission;
    std::unique_ptr<csTour> tour;
    std::unique_ptr<csJourney> journey;
    if (opt.journey)
        journey = std::make_unique<csJourney>(opt.playMission > 0 ? opt.playMission : kTourMission,
                                              WithSlash(opt.accessUrl) + "dev/player");
    else if (opt.tour)
        tour = std::make_unique<csTour>(opt.playMission > 0 ? opt.playMission : kTourMission);
    else if (opt.playMission > 0)
        mission = std::make_unique<csMissionRun>(opt.playMission, opt.missionSeconds);
    if (!opt.screenshots.empty()) {
        std::string error;
        if (!opt.window) {
            std::fprintf(stderr, "--screenshots needs --window: pictures are taken of the window\n");
            return kExitUsage;
        }
        if (!screenshots::SetFolder(opt.screenshots, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return kExitUsage;
        }
        screenshots::SetPart(opt.picturesPart, opt.pictureParts);
    } else if (opt.pictureParts > 1) {
        std::fprintf(stderr, "--pictures-part needs --screenshots: it shares out the pictures\n");
        return kExitUsage;
    }
    if (opt.tapPoints && !opt.window) {
        std::fprintf(stderr, "--tap-points needs --window: it tells where the window takes taps\n");
        return kExitUsage;
    }
    // In a window with nothing run by itself the run is the person's: it goes on past the lobby.
    const bool person = opt.window && !mission && !tour && !journey;
    if (person && opt.replay.fast && !pictures) {
        std::fprintf(
            stderr,
            "--fast with --window needs a run that plays itself (--tour, --journey, --play-mission)\n");
        return kExitUsage;
    }
    HeadlessDriver driver(opt.exitAtLobby && !mission && !tour && !journey && !person, mission.get(),
                          tour.get(), journey.get(), !person);
    csPlayWatch watch;
    if (person) driver.Watch(&watch);
    csLookLines lookLines;
    eng::SceneManager::LoadScene(FirstSceneName(!opt.splash));

    constexpr float kFrame = 1.f / 60.f;
    bool running = true;
    int status = kExitOk;
    if (opt.window) {
        const WindowRunResult r = RunInWindow(
            [&] {
                if (opt.tapPoints) lookLines.AfterFrame();
                return driver.AfterFrame();
            },
            // A fast window run (pictures, or a replay that plays itself) steps at the machine's pace.
            opt.frames, g_stop, pictures,
            opt.replay.fast
                ? WindowSteps{true, [&] { replay.BeforeFrame(); }, [&](float dt) { replay.AfterFrame(dt); }}
                : WindowSteps{});
        if (r != WindowRunResult::Closed) status = kExitNoDisplay;
        if (screenshots::Enabled()) {
            std::printf("screenshots: %d in %s\n", screenshots::Written(), opt.screenshots.c_str());
            std::fflush(stdout);
        }
    } else if (opt.frames >= 0 || replay.Fast()) {
        for (long i = 0; running && (opt.frames < 0 || i < opt.frames) &&
                         !eng::Application::quitRequested() && !g_stop.load();
             ++i) {
            replay.BeforeFrame();
            eng::Loop::Tick(kFrame);
            replay.AfterFrame(kFrame);
            running = driver.AfterFrame();
        }
    } else {
        using Clock = std::chrono::steady_clock;
        const auto period =
            std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
        auto next = Clock::now();
        while (running && !eng::Application::quitRequested() && !g_stop.load()) {
            eng::Loop::Tick(kFrame);
            running = driver.AfterFrame();
            next += period;
            const auto now = Clock::now();
            if (next > now)
                std::this_thread::sleep_until(next);
            else
                next = now;  // fell behind: do not try to catch up in a burst
        }
    }
    if (replay.Fast()) {
        std::printf("state digest: %s\n",
                    csReplay::Digest(csUserManager::INSTANCE.get(), mission ? mission->Outcome() : "",
                                     csBattlecourse::Current(), eng::Random::Default())
                        .c_str());
        std::fflush(stdout);
    }
    eng::Application::NotifyQuit();
    eng::World::Reset();
    eng::PlayerPrefs::Close();
    driver.NotePrefsFault(true);  // the last write, at the close
    return status != kExitOk ? status : driver.Status();
}
