#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/LocalService.h"

namespace eng {

struct PurchaseResult {
    bool ok = false;
    std::string productId;
    std::string receipt;
    std::string token;
    std::string error;
};

// The app-store purchase service. A bought product stays owned until it is
// consumed; buying it again before that fails, as stores do with consumables.
class IPurchases {
public:
    virtual ~IPurchases() = default;
    virtual void Init(const std::vector<std::string>& productIds,
                      std::function<void(bool ok, const std::string& error)> done) = 0;
    virtual bool IsInitialized() const = 0;
    // The store lists the product and it can be bought now.
    virtual bool IsAvailable(std::string_view productId) const = 0;
    virtual void Buy(std::string_view productId, std::function<void(const PurchaseResult&)> done) = 0;
    virtual void Consume(std::string_view productId) = 0;
};

class LocalPurchases : public IPurchases, private LocalService {
public:
    void Init(const std::vector<std::string>& productIds,
              std::function<void(bool, const std::string&)> done) override;
    bool IsInitialized() const override { return m_initialized; }
    bool IsAvailable(std::string_view productId) const override;
    void Buy(std::string_view productId, std::function<void(const PurchaseResult&)> done) override;
    void Consume(std::string_view productId) override;

    // Scripting.
    void SetInitResult(bool ok, std::string error = {}) {
        m_initOk = ok;
        m_initError = std::move(error);
    }
    void SetAvailable(std::string_view productId, bool available);
    // Every later Buy of this product fails with error (empty: succeeds again).
    void SetBuyFailure(std::string_view productId, std::string error);

    const std::vector<std::string>& Bought() const { return m_bought; }
    const std::vector<std::string>& Consumed() const { return m_consumed; }
    bool Owned(std::string_view productId) const;

private:
    bool m_initOk = true;
    std::string m_initError;
    bool m_initialized = false;
    std::set<std::string, std::less<>> m_available;
    std::set<std::string, std::less<>> m_owned;
    std::map<std::string, std::string, std::less<>> m_failures;
    std::vector<std::string> m_bought;
    std::vector<std::string> m_consumed;
    int m_serial = 0;
};

}  // namespace eng
