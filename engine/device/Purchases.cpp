#include "engine/device/Purchases.h"

#include "engine/debug/Debug.h"

namespace eng {

void LocalPurchases::Init(const std::vector<std::string>& productIds,
                          std::function<void(bool, const std::string&)> done) {
    if (m_initOk)
        for (const std::string& id : productIds) m_available.insert(id);
    PostIfAlive([this, ok = m_initOk, error = m_initError, done = std::move(done)] {
        m_initialized = ok;
        if (ok)
            Debug::Log("Purchases initialised ({} products)", m_available.size());
        else
            Debug::LogWarning("Purchases failed to initialise: {}", error);
        if (done) done(ok, error);
    });
}

bool LocalPurchases::IsAvailable(std::string_view productId) const {
    return m_initialized && m_available.find(productId) != m_available.end();
}

void LocalPurchases::SetAvailable(std::string_view productId, bool available) {
    if (available)
        m_available.emplace(productId);
    else if (auto it = m_available.find(productId); it != m_available.end())
        m_available.erase(it);
}

void LocalPurchases::SetBuyFailure(std::string_view productId, std::string error) {
    if (error.empty()) {
        if (auto it = m_failures.find(productId); it != m_failures.end()) m_failures.erase(it);
    } else {
        m_failures.insert_or_assign(std::string(productId), std::move(error));
    }
}

bool LocalPurchases::Owned(std::string_view productId) const {
    return m_owned.find(productId) != m_owned.end();
}

void LocalPurchases::Buy(std::string_view productId, std::function<void(const PurchaseResult&)> done) {
    PurchaseResult result;
    result.productId = std::string(productId);
    if (!m_initialized) {
        result.error = "purchases not initialised";
    } else if (m_available.find(productId) == m_available.end()) {
        result.error = "product not available";
    } else if (Owned(productId)) {
        result.error = "product already owned";
    } else if (auto it = m_failures.find(productId); it != m_failures.end()) {
        result.error = it->second;
    } else {
        result.ok = true;
        ++m_serial;
        result.receipt = "local-receipt-" + result.productId + "-" + std::to_string(m_serial);
        result.token = "local-token-" + std::to_string(m_serial);
        m_owned.emplace(productId);
        m_bought.push_back(result.productId);
    }
    if (result.ok)
        Debug::Log("Purchase of {} succeeded, receipt {}", productId, Debug::Mask(result.receipt));
    else
        Debug::LogWarning("Purchase of {} failed: {}", productId, result.error);
    PostIfAlive([result = std::move(result), done = std::move(done)] {
        if (done) done(result);
    });
}

void LocalPurchases::Consume(std::string_view productId) {
    auto it = m_owned.find(productId);
    if (it == m_owned.end()) {
        Debug::LogWarning("Consume of {} that is not owned", productId);
        return;
    }
    m_owned.erase(it);
    m_consumed.emplace_back(productId);
    Debug::Log("Purchase of {} consumed", productId);
}

}  // namespace eng
