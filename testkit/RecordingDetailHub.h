/*
 * Each call to open a screen appends one line to `calls`, in the order made, with the record or
 * team number where there is one and the opener's name, as in "PartsView 12 over Popup". The
 * opener's name is read without a check, so it must not be null. Only ShowOperatorSetting hands
 * back an object; the other calls that return something return null.
 */
#pragma once
// Test-only: a lobby hub that records the detail screens and the team screen it is asked to open.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csLobbyHub.h"

namespace testkit {

class RecordingDetailHub : public csLobbyHub {
public:
    RecordingDetailHub() { CURRENT = this; }
    // Clears the current hub only while it is still this one, so a hub built later stays in place.
    ~RecordingDetailHub() override {
        if (CURRENT == this) CURRENT = nullptr;
    }
    std::vector<std::string> calls;
    eng::Ref<eng::GameObject> operatorscreen = eng::GameObject::Create("OperatorSetting");
    eng::GameObject* ShowBattleshipinfo(eng::GameObject* opener, const ZGS_MYSPACESHIP& record, bool,
                                        csBattleshipsetting*) override {
        calls.push_back("Battleshipinfo " + std::to_string(record.m_iUniqindex) + " over " + opener->name());
        return nullptr;
    }
    eng::GameObject* ShowOperatorSetting(eng::GameObject* opener) override {
        calls.push_back("OperatorSetting over " + opener->name());
        return operatorscreen.get();
    }
    csPartsViewBase* ShowPartsView(eng::GameObject* opener, const ZGS_MYPART& record, bool,
                                   csBattleshipsetting*, int32_t, const std::string&) override {
        calls.push_back("PartsView " + std::to_string(record.m_iUniqindex) + " over " + opener->name());
        return nullptr;
    }
    void ShowBattleshipSetting(int32_t team, eng::GameObject* opener) override {
        calls.push_back("BattleshipSetting " + std::to_string(team) + " over " + opener->name());
    }
};

}  // namespace testkit
