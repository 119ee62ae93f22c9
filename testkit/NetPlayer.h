#pragma once

// A signed-in player for tests of the request clients: the context they read
// (user number, account id, nickname, level, notice state, owner of the
// connection objects) and a request client of its own, on a component so the
// connections have a parent. It is the current context while it lives.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "game/net/csNetContext.h"
#include "game/net/csNetworkManager.h"
#include "game/net/csTeagongji.h"

namespace testkit {

class NetPlayer : public eng::Component, public csNetContext {
public:
    void Awake() override {
        m_NetworkManager = std::make_unique<csNetworkManager>();
        CURRENT = this;
    }
    void OnDestroy() override {
        m_NetworkManager.reset();  // joins a pending reply thread first
        if (CURRENT == this) CURRENT = nullptr;
    }

    int32_t NetUserindex() const override { return m_iUserindex; }
    const std::string& NetAccountId() const override { return m_strID; }
    const std::string& NetNickname() const override { return m_strNickname; }
    int32_t NetUserLevel() const override { return m_iLevel; }
    std::shared_ptr<csTeagongji> NetNotice() const override { return m_Teagongji; }
    eng::GameObject* NetOwner() override { return gameObject(); }
    const std::shared_ptr<csTeagongji>& Teagongji() const { return m_Teagongji; }

    int32_t m_iUserindex = 0;
    std::string m_strID;
    std::string m_strNickname;
    int32_t m_iLevel = 0;
    std::unique_ptr<csNetworkManager> m_NetworkManager;

private:
    std::shared_ptr<csTeagongji> m_Teagongji = std::make_shared<csTeagongji>();
};

}  // namespace testkit
