/*
 * Plays the part of an advert service with scripted results. Load and Show copy the scripted
 * result when they are called and hand the answer to PostIfAlive, so a script changed afterwards
 * affects later calls only. Both share m_loaded: a load's answer sets it and a show clears it.
 */
#include "engine/device/Adverts.h"

#include "engine/debug/Debug.h"

namespace eng {

void LocalAdverts::Initialize(std::function<void(const std::string&)> done) {
    ++m_initializations;
    Debug::Log("Adverts initialised (local)");
    PostIfAlive([done = std::move(done)] {
        if (done) done("local: ready");
    });
}

void LocalAdverts::Load(std::string_view unitId, std::function<void(bool, const std::string&)> done) {
    ++m_loads;
    m_loaded = false;
    m_unitId = std::string(unitId);
    Debug::Log("Advert load requested for unit {}", unitId);
    const bool ok = m_loadOk;
    std::string info = ok ? std::string("local advert") : m_loadError;
    // Only the latest load may fill the slot; an older answer arriving late is stale.
    const int serial = ++m_loadSerial;
    PostIfAlive([this, ok, serial, info = std::move(info), done = std::move(done)] {
        // Two loads in a row get serials 1 and 2; when the first answer runs, 1 no longer matches,
        // so it leaves the slot alone but still calls its own done.
        if (serial == m_loadSerial) m_loaded = ok;
        if (done) done(ok, info);
    });
}

void LocalAdverts::Show(AdShowCallbacks callbacks) {
    ++m_shows;
    // A load whose answer has not run yet counts as no advert.
    if (!m_loaded) {
        Debug::LogWarning("Advert show requested with no advert loaded");
        PostIfAlive([cb = std::move(callbacks)] {
            if (cb.onFailed) cb.onFailed("no advert loaded");
        });
        return;
    }
    // Cleared now rather than in the posted answer, so a second Show in the same frame fails.
    m_loaded = false;
    const Outcome outcome = m_outcome;
    PostIfAlive([outcome, reward = m_reward, error = m_showError, cb = std::move(callbacks)] {
        switch (outcome) {
            case Outcome::Rewarded:
                // The reward comes before the close, so a caller can settle the result in
                // onClosed.
                if (cb.onRewarded) cb.onRewarded(reward);
                if (cb.onClosed) cb.onClosed();
                break;
            case Outcome::Closed:
                if (cb.onClosed) cb.onClosed();
                break;
            case Outcome::Failed:
                if (cb.onFailed) cb.onFailed(error.empty() ? std::string("show failed") : error);
                break;
        }
    });
}

}  // namespace eng
