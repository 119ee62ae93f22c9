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

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include <string>

#include "BuildSettings.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/net/Download.h"
#include "engine/prefs/AppData.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/ui/csSceneManager.h"
#include "game/flow/csScenes.h"
#include "game/flow/csStartupLog.h"
#include "game/flow/csUserManagerFlow.h"
#include "game/screens/lobby/csLobbyTemplates.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/screens/settings/csSettingsTemplates.h"
#include "game/ui/csUITemplates.h"

namespace {

std::atomic<bool> g_stop{false};

void OnSignal(int) { g_stop.store(true); }

struct Options {
  bool headless = true;
  long frames = -1;  // -1: until quit
  std::string accessUrl = build_settings::kStorageBase;
  bool splash = false;
  bool exitAtLobby = false;
};

// The list packed into the application: the one at the storage address when it
// can be read at start, else one naming the built-in hosts.
void RegisterPackedAccessList(const std::string& storageBase) {
  std::string base = storageBase;
  if (!base.empty() && base.back() != '/') base += '/';
  const eng::DownloadResult r = eng::Download::Get(base + "real/access_g.json");
  if (r.ok) {
    eng::Resources::RegisterText("json/access", r.body);
    return;
  }
  std::fprintf(stderr, "access list at %s not read (%s): using the built-in hosts\n", base.c_str(), r.error.c_str());
  eng::Resources::RegisterText(
      "json/access", std::string("{\"ACCESSSERVERS_NEW\":[{\"VERSION\":0,\"IP\":\"") + build_settings::kAccessHost +
                         "\",\"PORT\":" + std::to_string(build_settings::kAccessPort) + "}]}");
}

// What a player would do on the title when nobody is there, and the step lines
// of what only shows on screen.
class HeadlessDriver {
 public:
  explicit HeadlessDriver(bool exitAtLobby) : m_exitAtLobby(exitAtLobby) {}
  // False once the run should end.
  bool AfterFrame() {
    csUserManagerFlow* user = csUserManagerFlow::Get();
    if (user == nullptr) return true;
    if (eng::GameObject* start = user->m_btnStart.get(); start && start->activeInHierarchy() && !m_pressed) {
      m_pressed = true;
      csStartupLog::Step("start pressed");
      user->OnClickedGamestart();
    }
    Once(m_sent, user->m_bLoginSent, "login sent");
    Once(m_ok, user->m_bLoginOk, "login ok");
    const csMainLobby* lobby = csMainLobby::INSTANCE.get();
    const bool entered = csSceneManager::m_bCompleteLoad && lobby && lobby->gameObject()->activeInHierarchy();
    Once(m_lobby, entered, "lobby entered");
    return !(m_exitAtLobby && m_lobby);
  }

 private:
  static void Once(bool& done, bool now, const char* step) {
    if (done || !now) return;
    done = true;
    csStartupLog::Step(step);
  }
  bool m_exitAtLobby;
  bool m_pressed = false, m_sent = false, m_ok = false, m_lobby = false;
};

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
      char* end = nullptr;
      const long n = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || n < 0) {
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
    } else if (a == "--splash") {
      opt.splash = true;
    } else if (a == "--exit-at-lobby") {
      opt.exitAtLobby = true;
    } else if (a == "--help" || a == "-h") {
      std::printf("usage: client [--headless] [--frames N] [--access-url URL] [--splash] [--exit-at-lobby]\n");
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
  if (!ParseArgs(argc, argv, opt)) return 2;

  std::signal(SIGINT, OnSignal);
  std::signal(SIGTERM, OnSignal);

  // A store that cannot be read is set aside and the run goes on with an empty one.
  eng::PlayerPrefs::Open(eng::AppData::Dir());

  csStartupLog::SetSink([](std::string_view step) {
    std::printf("%.*s\n", static_cast<int>(step.size()), step.data());
    std::fflush(stdout);
  });
  csUserManagerFlow::m_strStoragebase = opt.accessUrl;
  RegisterPackedAccessList(opt.accessUrl);
  RegisterUiTemplates();
  RegisterSettingsTemplates();
  RegisterLobbyTemplates();
  RegisterGameScenes();
  if (opt.headless && !eng::PlayerPrefs::HasKey("ACCOUNTTYPE")) eng::PlayerPrefs::SetInt("ACCOUNTTYPE", 1);
  HeadlessDriver driver(opt.exitAtLobby);
  eng::SceneManager::LoadScene(FirstSceneName(!opt.splash));

  constexpr float kFrame = 1.f / 60.f;
  bool running = true;
  if (opt.frames >= 0) {
    for (long i = 0; running && i < opt.frames && !eng::Application::quitRequested() && !g_stop.load(); ++i) {
      eng::Loop::Tick(kFrame);
      running = driver.AfterFrame();
    }
  } else {
    using Clock = std::chrono::steady_clock;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrame));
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
  eng::Application::NotifyQuit();
  eng::World::Reset();
  eng::PlayerPrefs::Close();
  return 0;
}
