#pragma once
// What the quest folder's tests share: the screen test with this folder's templates, a lobby
// hub that records its redraws, and small table rows.

#include <string>
#include <vector>

#include "game/screens/quest/csQuestTemplates.h"
#include "game/ui/csLobbyHub.h"
#include "testkit/ScreenTest.h"

namespace questtest {

class RecordingHub : public csLobbyHub {
public:
    RecordingHub() { CURRENT = this; }
    ~RecordingHub() override {
        if (CURRENT == this) CURRENT = nullptr;
    }
    void RefreshMygold() override { calls.push_back("RefreshMygold"); }
    void RefreshQuest() override { calls.push_back("RefreshQuest"); }
    void RefreshItems() override { calls.push_back("RefreshItems"); }
    void RefreshMail() override { calls.push_back("RefreshMail"); }
    void RefreshUserlevel() override { calls.push_back("RefreshUserlevel"); }
    void RefreshAttendance() override { calls.push_back("RefreshAttendance"); }
    void OnClickedBottommenu(int32_t tab) override { calls.push_back("Bottommenu" + std::to_string(tab)); }
    eng::GameObject* LobbyView(int32_t n) const override { return n == 0 ? worldmap : nullptr; }
    eng::GameObject* worldmap = nullptr;  // lobby window 0, when a test gives one
    int Count(const std::string& call) const {
        int n = 0;
        for (const std::string& c : calls) n += c == call ? 1 : 0;
        return n;
    }
    std::vector<std::string> calls;
};

class QuestScreenTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterQuestTemplates();
        Store();
    }
    // An item row with an icon (and DATA21 for currency packs).
    void AddItem(int32_t index, const std::string& icon, const std::string& data21 = {}) {
        auto row = std::make_shared<jsIteminfo>();
        row->INDEX = index;
        row->ICON = icon;
        row->NAME = "Item" + std::to_string(index);
        if (!data21.empty()) row->DATA21 = data21;
        Store().m_hashIteminfo[index] = row;
    }
    RecordingHub hub;
};

}  // namespace questtest
