// Root of the mode chain: shared properties, the tutorial's answers and the defaults.
#include "game/battle/csTutorialManager.h"

#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/data/csJsondatas.h"

// Sets aside room only; both lists start empty and can grow past these sizes.
csTutorialManager::csTutorialManager() {
    m_arrCurtimelines.reserve(32);
    m_arrWavefiles.reserve(16);
}

// Prefers the manager set on this object and falls back to the global one. Both can be missing, so
// callers check for null.
csGameManager* csTutorialManager::GM() const {
    if (csGameManager* gm = m_GameManager.get()) return gm;
    return csGameManager::INSTANCE.get();
}

// Asks about the next wave's file, not the current one.
bool csTutorialManager::ISBOSSWAVE() const { return m_lpNextwavefile && m_lpNextwavefile->BOSSWAVECHECK > 0; }

bool csTutorialManager::ISLASTWAVE() const {
    // A total of 0 means that no count is set, so no wave is the last. With a total of 5, index 4
    // is not the last and index 5 is.
    return m_iTotalwavecount > 0 && m_iWaveindex >= m_iTotalwavecount;
}

std::string csTutorialManager::WAVEFILENAME() const {
    return m_lpCurwavefile && m_lpCurwavefile->FILENAME ? *m_lpCurwavefile->FILENAME : std::string();
}

// The tutorial's wave is over: its next step.
eng::Task csTutorialManager::CoNextWave(int32_t /*star*/, int32_t /*monsterindex*/, bool /*bosskill*/,
                                        csKillrecord /*kill*/) {
    Answering("csTutorialManager", "CoNextWave");
    co_await eng::WaitSeconds(1.f);
    AdvanceTutorial(true);
}

void csTutorialManager::ShowStriker() {
    Answering("csTutorialManager", "ShowStriker");
    if (csGameManager* gm = GM()) gm->ShowStriker(m_iBattletype == 6);
}

// A tutorial cannot be lost: the fleet is revived at the red mask.
bool csTutorialManager::DeadHero(csHero* /*hero*/, csCharacter* /*killer*/, float /*wavetime*/) {
    Answering("csTutorialManager", "DeadHero");
    // Outside battle type 6 the defeat is left to the caller, and nothing is revived.
    if (m_iBattletype != 6) return false;
    if (csGameManager* gm = GM()) {
        gm->Resurrection(nullptr, 0.0, 0, nullptr, false, 0, 0);
        // Fetched after the revival, so the ship that is moved is the one the manager holds then.
        csHero* hero = gm->HERO();
        const eng::GameObject* mask = gm->m_objRedmask.get();
        if (hero && mask) hero->transform()->SetPosition(mask->transform()->position());
    }
    // True even when there was no manager to revive the fleet.
    return true;
}

eng::Task csTutorialManager::CoStartWhenLoaded() {
    Answering("csTutorialManager", "CoStartWhenLoaded");
    // The data store is looked up again at each check, so it may also appear after the wait has
    // begun. The event below starts only once loading is complete.
    co_await eng::WaitUntil([] {
        const csJsondatas* data = csJsondatas::INSTANCE.get();
        return data && data->m_bLoadComplete;
    });
    if (csGameManager* gm = GM()) gm->ISGAMETIMING(true);
    ShowTimelineEvent(m_iEventindex);
}

void csTutorialManager::StrikerActiveskill() { Answering("csTutorialManager", "StrikerActiveskill"); }

void csTutorialManager::WarpComplete() {
    Answering("csTutorialManager", "WarpComplete");
    StartCoroutine(CoWarpCompleteTutorial(), "CoWarpCompleteTutorial");
}
