/*
 * Takes the place of the current fleet navigator while it lives and turns each request for a
 * screen into one line of text in a shared call log, opening nothing. A check on an entry has to
 * match its exact text, arguments included.
 */
#pragma once
// Test-only: a fleet navigator that records what the fleet screens ask of it.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csFleetNavigator.h"

namespace testkit {

class StubFleetNavigator : public csFleetNavigator {
public:
    StubFleetNavigator() { CURRENT = this; }
    ~StubFleetNavigator() override {
        // A stub made later may have taken CURRENT over, so only its own pointer is cleared.
        if (CURRENT == this) CURRENT = nullptr;
    }
    void InitOperatorSetting(eng::GameObject*, const ZGS_MYOPERATOR& record, int32_t operatorindex,
                             csBattleshipsetting*) override {
        calls.push_back("InitOperatorSetting " + std::to_string(record.m_iUniqindex) + " " +
                        std::to_string(operatorindex));
    }
    bool LobbyResourceloaded() const override { return resourceloaded; }
    void InitSpaceshiplist(eng::GameObject*, int32_t reveal) override {
        calls.push_back("InitSpaceshiplist " + std::to_string(reveal));
    }
    void InitOperatorlist(eng::GameObject*, int32_t mode, int32_t arg) override {
        calls.push_back("InitOperatorlist " + std::to_string(mode) + " " + std::to_string(arg));
    }

    void ShowStrikerSetting(eng::GameObject* opener, const ZGS_MYSTRIKER& record) override {
        // With unique index 7 this logs "ShowStrikerSetting 7", or "ShowStrikerSetting 7 over
        // Hangar" when the opener is named Hangar.
        calls.push_back("ShowStrikerSetting " + std::to_string(record.m_iUniqindex) +
                        (opener != nullptr ? " over " + opener->name() : std::string()));
    }

    std::vector<std::string> calls;
    bool resourceloaded = true;  // what LobbyResourceloaded answers
};

}  // namespace testkit
