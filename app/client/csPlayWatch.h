#pragma once
// The steps of a person's battles in the window (--window with nothing run by itself): what the
// person started, each wave as it begins, the continue offer and the result, printed as the
// headless mission run prints them, so that whoever watches the run's lines (a test driving the
// window from outside) knows where the person is.
//   mission N started / wave K/TOTAL: FILE / mission N: continue offered / result: cleared|not cleared
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"

class csPlayWatch {
public:
    // Once per frame.
    void AfterFrame() {
        csGameManager* gm = csGameManager::INSTANCE.get();
        csWaveManager* mode = gm && gm->gameObject()->activeInHierarchy() ? gm->MODEMANAGER() : nullptr;
        if (!mode || mode->m_iBattlekey == 0) {
            m_bInBattle = false;  // out of a battle, or before its start reply
            return;
        }
        if (!m_bInBattle || mode->m_iBattlekey != m_iKey) {
            m_bInBattle = true;
            m_iWave = 0;
            m_bFailShown = false;
            m_bResult = false;
            m_iKey = mode->m_iBattlekey;
            Print("mission " + std::to_string(mode->m_iMission) + " started");
        }
        if (mode->m_iWaveindex != m_iWave && mode->m_iWaveindex <= mode->m_iTotalwavecount &&
            mode->m_lpCurwavefile) {
            m_iWave = mode->m_iWaveindex;
            Print("wave " + std::to_string(m_iWave) + "/" + std::to_string(mode->m_iTotalwavecount) + ": " +
                  mode->m_lpCurwavefile->FILENAME.value_or(""));
        }
        const bool failing = gm->m_objBattlefail.get() != nullptr;
        if (failing && !m_bFailShown)
            Print("mission " + std::to_string(mode->m_iMission) + ": continue offered");
        m_bFailShown = failing;
        if (!m_bResult)
            if (const eng::GameObject* screen = gm->m_objBattleclear.get())
                if (const auto* clear = screen->GetComponent<csBattleclear>()) {
                    m_bResult = true;
                    Print(ResultLine(*clear));
                }
    }

    // The result as the runs print it.
    static std::string ResultLine(const csBattleclear& clear) {
        return std::string("result: ") + (clear.m_Mission.cleared ? "cleared" : "not cleared") +
               ", gold won " + std::to_string(clear.m_Mission.gold);
    }

private:
    static void Print(const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    }

    bool m_bInBattle = false, m_bFailShown = false, m_bResult = false;
    int32_t m_iWave = 0;
    int32_t m_iKey = 0;
};
