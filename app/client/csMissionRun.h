#pragma once
// The headless client's mission run: once the lobby is entered it starts one campaign mission as
// the lobby's start button does, with the hero on auto-pilot, prints each wave as it begins and
// the result once the result screen opens, and then ends the run. A mission still running when its
// time is up is given up as the settings panel's give-up does (its not-cleared result follows);
// its time is the battle's own: the frames stepped while one of its requests waits on the network
// (the answer on its way, the countdown to the next try, a re-login) are not counted, so that a
// slow or hostile server takes none of it, in a fast run as in a paced one;
// one that never got its start reply, or whose server cannot be reached, ends there. Each attempt
// to reach a server that went away is printed as it is made, and each answer lost on the way;
// kMaxReconnects attempts in a row without an answer end the run. When the lobby offers to resume a
// mission the client was closed in, the run answers yes and plays that one from its saved wave
// (saying so when a continue had revived its fleet).
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>

#include "app/client/csScreenshots.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/net/csNetworkManager.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"

class csMissionRun {
public:
    // GaveUp: its time ran out and the given-up mission's result was printed; TimedOut: no result;
    // Refused: the start was refused (a wave file that cannot be read) and nothing was played;
    // Lost: the game server was not reached again within kMaxReconnects attempts in a row.
    enum class State { Waiting, Playing, Done, GaveUp, TimedOut, Refused, Lost };

    // Attempts in a row to reach the game server again (sends that found no connection, answers
    // lost, re-logins) before the run ends: the battle itself tries without end, but nobody is
    // there to give up for the headless run.
    static constexpr int32_t kMaxReconnects = 5;

    csMissionRun(int32_t missionindex, float seconds) : m_iMission(missionindex), m_fSeconds(seconds) {}

    // Once per frame after the lobby was entered; the state after the frame.
    State AfterFrame() {
        if (m_eState != State::Waiting && m_eState != State::Playing) return m_eState;
        csNavigator* nav = csNavigator::CURRENT;
        csGameManager* gm = csGameManager::INSTANCE.get();
        if (m_eState == State::Waiting) {
            const csMainLobby* lobby = csMainLobby::INSTANCE.get();
            if (!nav || !gm || !lobby || !lobby->m_bResourceload) return m_eState;
            m_fLast = eng::Time::time;
            m_eState = State::Playing;
            eng::GameObject* question = lobby->m_objResumequestion.get();
            csMessagePopup* resume = question ? question->GetComponent<csMessagePopup>() : nullptr;
            if (resume && question->activeInHierarchy()) {
                m_iMission =
                    eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.MISSIONINDEX"), m_iMission);
                Print("mission " + std::to_string(m_iMission) + " resumed at wave " +
                      std::to_string(
                          std::max(1, eng::PlayerPrefs::GetInt(csResumeSnapshot::Key("GAMING.WAVE"), 1))));
                resume->OnClickedOK();
                m_bResumed = true;
                return m_eState;
            }
            Print("mission " + std::to_string(m_iMission) + " started");
            nav->BattleStart(m_iMission, 0, {}, false, false);
            return m_eState;
        }
        csWaveManager* mode = gm ? gm->MODEMANAGER() : nullptr;
        const float now = eng::Time::time;
        if (!WaitsOnNetwork(mode)) m_fPlayed += now - m_fLast;
        m_fLast = now;
        if (mode && !mode->m_strUnreadablewave.empty()) {
            Print("mission " + std::to_string(m_iMission) + " not started: wave file " +
                  mode->m_strUnreadablewave + " cannot be read");
            m_eState = State::Refused;
            return m_eState;
        }
        for (; mode && m_uLost < mode->m_arrLostanswers.size(); ++m_uLost)
            Print("mission " + std::to_string(m_iMission) + ": " + mode->m_arrLostanswers[m_uLost] +
                  "; asking again");
        for (; mode && m_iAttempts < mode->m_iReconnectattempts; ++m_iAttempts)
            Print("mission " + std::to_string(m_iMission) + ": reconnect attempt " +
                  std::to_string(m_iAttempts + 1));
        if (mode && mode->m_iFailedattempts >= kMaxReconnects) {
            Print("connection lost: mission " + std::to_string(m_iMission) +
                  " did not reach the game server in " + std::to_string(mode->m_iFailedattempts) +
                  " attempts in a row");
            m_eState = State::Lost;
            return m_eState;
        }
        if (mode && mode->m_iBattlekey != 0 && m_bResumed) {
            // The server's answer to the resume says whether a continue revived the fleet.
            m_bResumed = false;
            if (mode->m_bResurrected)
                Print("mission " + std::to_string(m_iMission) + ": resumed with its fleet revived");
        }
        if (mode && mode->m_iBattlekey != 0 && !m_bAutopilot) {
            // As the battle's auto toggle does: the player's auto-mode key, then the play settings.
            m_bAutopilot = true;
            if (const csUserManager* user = csUserManager::INSTANCE.get())
                eng::PlayerPrefs::SetInt(std::to_string(user->m_iUserindex) + "_ISAUTOMODE", 1);
            gm->RefreshGamemode(false);
        }
        if (mode && mode->m_iBattlekey != 0 && mode->m_iWaveindex != m_iWave &&
            mode->m_iWaveindex <= mode->m_iTotalwavecount && mode->m_lpCurwavefile) {
            m_iWave = mode->m_iWaveindex;
            Print("wave " + std::to_string(m_iWave) + "/" + std::to_string(mode->m_iTotalwavecount) + ": " +
                  mode->m_lpCurwavefile->FILENAME.value_or(""));
            screenshots::Request("wave-" + std::to_string(m_iWave));
        }
        if (eng::GameObject* screen = gm ? gm->m_objBattleclear.get() : nullptr) {
            if (const auto* clear = screen->GetComponent<csBattleclear>()) {
                const csUserManager* user = csUserManager::INSTANCE.get();
                Print(std::string("result: ") + (clear->m_Mission.cleared ? "cleared" : "not cleared") +
                      ", gold won " + std::to_string(clear->m_Mission.gold) + ", experience won " +
                      std::to_string(clear->m_Mission.exp) +
                      (user ? ", gold " + std::to_string(user->m_lGold) + ", experience " +
                                  std::to_string(user->m_lExp)
                            : std::string()));
                screenshots::Request("result");
                m_eState = m_bGaveup ? State::GaveUp : State::Done;
                return m_eState;
            }
        }
        if (m_fPlayed > m_fSeconds && !m_bGaveup) {
            Print("mission " + std::to_string(m_iMission) + ": no result after " +
                  std::to_string(static_cast<int>(m_fSeconds)) + " s, at wave " + std::to_string(m_iWave) +
                  "; giving up");
            m_bGaveup = true;
            // No battle to give up, or no server to hear of it: no result can come.
            if (!mode || mode->m_iBattlekey == 0 || mode->ISRECONNECTING()) {
                m_eState = State::TimedOut;
                return m_eState;
            }
            mode->EndBattleFail();
        } else if (m_fPlayed > m_fSeconds + kGiveupSeconds) {
            Print("mission " + std::to_string(m_iMission) + ": no result");
            m_eState = State::TimedOut;
        }
        return m_eState;
    }

    // Every line printed so far: the battle's outcome as a replayed run compares it.
    const std::string& Outcome() const { return m_strOutcome; }

private:
    // Whether a request of the battle waits on the network: its answer on the way, or the mode
    // trying to reach the game server again (the countdown to the next try, a re-login).
    static bool WaitsOnNetwork(const csWaveManager* mode) {
        const csNetworkManager* net = csRequestTask::Network();
        return (net && net->IsReceiving()) || (mode && mode->ISRECONNECTING());
    }

    void Print(const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
        m_strOutcome += line;
        m_strOutcome += '\n';
    }

    static constexpr float kGiveupSeconds = 30.f;
    int32_t m_iMission;
    float m_fSeconds;
    float m_fPlayed = 0;  // the battle's own time, since the lobby was entered
    float m_fLast = 0;    // the clock at the last frame
    int32_t m_iWave = 0;
    int32_t m_iAttempts = 0;  // reconnect attempts printed
    size_t m_uLost = 0;       // lost answers printed
    bool m_bAutopilot = false;
    bool m_bGaveup = false;
    bool m_bResumed = false;  // the resume's answer not yet in
    State m_eState = State::Waiting;
    std::string m_strOutcome;
};
