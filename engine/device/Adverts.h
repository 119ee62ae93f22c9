#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/device/LocalService.h"

namespace eng {

struct AdReward {
    std::string type;
    double amount = 0.0;
};

// Each callback may be left empty. A rewarded show runs onRewarded and then onClosed, a dismissed
// one runs onClosed alone, and a failed one runs onFailed alone.
struct AdShowCallbacks {
    std::function<void(const AdReward&)> onRewarded;
    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onFailed;
};

// Rewarded video adverts: one advert is held at a time; showing uses it up.
class IAdverts {
public:
    virtual ~IAdverts() = default;
    virtual void Initialize(std::function<void(const std::string& status)> done) = 0;
    // done(ok, response text or error text); a held advert is dropped first.
    virtual void Load(std::string_view unitId,
                      std::function<void(bool ok, const std::string& info)> done) = 0;
    virtual bool IsLoaded() const = 0;
    virtual bool CanShow() const = 0;
    // Without a showable advert only onFailed runs.
    virtual void Show(AdShowCallbacks callbacks) = 0;
};

// Starts out scripted for success: a load works and a show pays the default reward. LocalService
// is a private base, so its posting helper is not part of the advert interface.
class LocalAdverts : public IAdverts, private LocalService {
public:
    enum class Outcome { Rewarded, Closed, Failed };

    void Initialize(std::function<void(const std::string&)> done) override;
    void Load(std::string_view unitId, std::function<void(bool, const std::string&)> done) override;
    bool IsLoaded() const override { return m_loaded; }
    bool CanShow() const override { return m_loaded; }
    void Show(AdShowCallbacks callbacks) override;

    // Scripting.
    void SetLoadResult(bool ok, std::string error = {}) {
        m_loadOk = ok;
        m_loadError = std::move(error);
    }
    // Arguments left out go back to their defaults instead of keeping earlier values. With Failed,
    // an empty error is reported as "show failed".
    void SetShowOutcome(Outcome outcome, AdReward reward = {"reward", 1.0}, std::string error = {}) {
        m_outcome = outcome;
        m_reward = std::move(reward);
        m_showError = std::move(error);
    }

    int Initializations() const { return m_initializations; }
    int Loads() const { return m_loads; }
    int Shows() const { return m_shows; }
    const std::string& LastUnitId() const { return m_unitId; }

private:
    bool m_loaded = false;
    bool m_loadOk = true;
    std::string m_loadError;
    Outcome m_outcome = Outcome::Rewarded;
    AdReward m_reward{"reward", 1.0};
    std::string m_showError;
    std::string m_unitId;
    int m_initializations = 0;
    int m_loads = 0;
    int m_shows = 0;
    // Number of the latest load; an answer carrying an older one may not change m_loaded.
    int m_loadSerial = 0;
};

}  // namespace eng
