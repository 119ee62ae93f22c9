/*
 * Takes the place of the game's navigator in a test: requests to start battles, change places or
 * open views end up as entries in one ordered call log. Many entries are the bare method name,
 * some carry an argument in brackets, and other arguments go to separate fields, either as the
 * last value or as a growing list. Answers come from fields and optional hooks that a test sets
 * before the code under test runs. Queries, CreatePreview, SetTutorialplayex and TutorialPress
 * leave no entry in the log, so its silence does not prove they were not called.
 */
#pragma once

// A navigator for tests below the flow: holds the two roots, records the
// calls and is the current navigator while it lives.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsUserteam.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csTutorialPress.h"

namespace testkit {

class StubNavigator : public csNavigator {
public:
    StubNavigator() { CURRENT = this; }
    ~StubNavigator() override {
        // When two stubs overlap, the newer one owns CURRENT, and the older one going away must
        // not clear it. The pointer held before construction is not put back.
        if (CURRENT == this) CURRENT = nullptr;
    }

    eng::GameObject* LobbyRoot() const override { return lobby.get(); }
    eng::GameObject* IngameRoot() const override { return ingame.get(); }

    // Logs the same name as the one-argument start, so the log alone cannot tell the two apart:
    // this one overwrites battle, the other appends to restarts.
    void BattleStart(int32_t missionindex, int32_t usebuffcount, const std::array<int32_t, 4>& usebuffitem,
                     bool isdebris, bool iseconomy) override {
        calls.push_back("BattleStart");
        battle = {missionindex, usebuffcount, usebuffitem, isdebris, iseconomy};
    }
    struct BattleArgs {
        int32_t missionindex = 0, usebuffcount = 0;
        std::array<int32_t, 4> usebuffitem{};
        bool isdebris = false, iseconomy = false;
        // Compares field by field, the four buff items included, so a test can check a whole start
        // against one expected value.
        bool operator==(const BattleArgs&) const = default;
    };
    BattleArgs battle;  // the last mission start's arguments
    void BattleStart(bool isdebris) override {
        calls.push_back("BattleStart");
        // Starts with true and then false leave {true, false} here, while battle keeps the
        // arguments of the last mission start.
        restarts.push_back(isdebris);
    }
    std::vector<bool> restarts;  // the debris flag of each start without a mission index
    void MoiwarStart(int32_t stageindex) override {
        calls.push_back("MoiwarStart");
        moiwarstage = stageindex;
    }
    int32_t moiwarstage = 0;  // the last moi-war start's stage
    void BattleRestart() override { calls.push_back("BattleRestart"); }
    void Decoystart(int32_t, int32_t, int32_t, int32_t) override { calls.push_back("Decoystart"); }
    void Abyssstart(int32_t a, int32_t b) override {
        calls.push_back("Abyssstart");
        abyss = {a, b};
    }
    std::array<int32_t, 2> abyss{};  // the last abyss start's battle key and starting boss
    void DestroyGame() override { calls.push_back("DestroyGame"); }
    void RefreshGamemode(bool restartskillchecks) override {
        // The flag is part of the entry: true gives "RefreshGamemode(1)", so a search for the bare
        // name finds nothing.
        calls.push_back(std::string("RefreshGamemode(") + (restartskillchecks ? "1" : "0") + ")");
    }
    void Pvpstart() override { calls.push_back("Pvpstart"); }
    void TutorialStart(int32_t) override { calls.push_back("TutorialStart"); }
    void BattleEnd(bool isopenlobby) override {
        calls.push_back("BattleEnd");
        // Grows in step with the "BattleEnd" entries, so the n-th element belongs to the n-th
        // entry; a test that clears one between phases should clear both.
        battleEndOpenlobby.push_back(isopenlobby);
    }
    void GotoMissionmap() override { calls.push_back("GotoMissionmap"); }
    void GotoMissionmap2(bool ismission) override {
        calls.push_back(std::string("GotoMissionmap2(") + (ismission ? "1" : "0") + ")");
    }
    void GotoLobbyedit() override { calls.push_back("GotoLobbyedit"); }
    void GotoHomeland() override { calls.push_back("GotoHomeland"); }
    void GotoBattlesetting(int32_t) override { calls.push_back("GotoBattlesetting"); }
    void ShowHeartplus() override { calls.push_back("ShowHeartplus"); }
    void RefreshInvasion() override { calls.push_back("RefreshInvasion"); }
    void GotoLibrary() override { calls.push_back("GotoLibrary"); }
    void RefreshMainlobby(int32_t mode) override {
        calls.push_back("RefreshMainlobby(" + std::to_string(mode) + ")");
    }
    void LobbyMusicStart() override { calls.push_back("LobbyMusicStart"); }
    // Answers with whatever eventView holds at that moment. Starting an event does not change it,
    // so EventView gives the same answer before and after.
    eng::GameObject* StartEvent(int32_t eventindex, eng::Transform*) override {
        calls.push_back("StartEvent");
        events.push_back(eventindex);
        return eventView.get();
    }
    eng::GameObject* EventView() const override { return eventView.get(); }
    void GotoOperatorSetting(int32_t) override { calls.push_back("GotoOperatorSetting"); }
    bool IsShowOtherpopup() const override { return otherpopup; }
    void OnApplicationFocus(bool focus) override {
        calls.push_back(std::string("OnApplicationFocus(") + (focus ? "1" : "0") + ")");
    }
    // Answers true for any step, so the caller carries on as if the tutorial had started, though
    // nothing is shown. The tutorialplayex flag is not touched here.
    bool StartTutorial(int32_t tutorialindex, eng::GameObject*, bool) override {
        calls.push_back("StartTutorial");
        tutorials.push_back(tutorialindex);
        return true;
    }
    void SetTutorialplayex(bool playing) override { tutorialplayex = playing; }

    eng::GameObject* ShowMoneyhistoryView(eng::GameObject*) override {
        calls.push_back("ShowMoneyhistoryView");
        // Null tells the caller that no view was opened, so code that uses the result has to cope
        // with it. The other view openers that return null work the same way.
        return nullptr;
    }
    eng::GameObject* ShowCustomerQuestion(eng::GameObject*) override {
        calls.push_back("ShowCustomerQuestion");
        return nullptr;
    }
    void ShowItempopup(int32_t itemindex, int32_t count, bool fromShortcut,
                       eng::GameObject* opener) override {
        calls.push_back("ShowItempopup");
        itempopups.push_back(itemindex);
        // Runs after the recording, so the hook already finds this call in both lists. It gets all
        // four arguments, whereas itempopups keeps just the item.
        if (onItempopup) onItempopup(itemindex, count, fromShortcut, opener);
    }
    eng::GameObject* ShowMaillistView(eng::GameObject*) override {
        calls.push_back("ShowMaillistView");
        return nullptr;
    }
    eng::GameObject* ShowGongjipopupNew(eng::GameObject*, int32_t today) override {
        calls.push_back("ShowGongjipopupNew(" + std::to_string(today) + ")");
        return nullptr;
    }
    eng::GameObject* ShowUserinfoView(eng::GameObject*, const csUserinfoData&) override {
        calls.push_back("ShowUserinfoView");
        return nullptr;
    }

    void Pvp3on3start(const PvpOpponentBlock& opponent, int32_t battlekey) override {
        calls.push_back("Pvp3on3start");
        // The 3-on-3 start and the solo start against a PvpEnemyBlock write the same two fields,
        // so the log entry is what tells them apart.
        pvpOpponent = opponent.USERINDEX;
        pvpBattlekey = battlekey;
    }
    void Pvpsolostart(const PvpEnemyBlock& opponent, int32_t battlekey) override {
        calls.push_back("Pvpsolostart");
        pvpOpponent = opponent.USERINDEX;
        pvpBattlekey = battlekey;
    }
    int32_t pvpOpponent = 0, pvpBattlekey = 0;  // the last arena start's opponent and key
    // The suffix in the entry separates this overload from the arena one. It leaves pvpOpponent
    // and pvpBattlekey alone, so they may still hold values from an earlier arena start.
    void Pvpsolostart(const ZGS_WAR_GETUSERINFO_SUCC_U& holder, int32_t battleserial, const std::string& name,
                      int32_t icon, int32_t stars) override {
        calls.push_back("Pvpsolostart(invasion)");
        warHolder = holder;
        warSerial = battleserial;
        warName = name;
        warIcon = icon;
        warStars = stars;
    }
    // The last invasion war started: the holder's record, the serial, name, icon and stars.
    ZGS_WAR_GETUSERINFO_SUCC_U warHolder;
    int32_t warSerial = 0, warIcon = 0, warStars = 0;
    std::string warName;

    // The mothership hub's openings of other folders' screens: recorded, nothing opened.
    eng::GameObject* ShowGachyagate(eng::GameObject*) override {
        calls.push_back("ShowGachyagate");
        return nullptr;
    }
    eng::GameObject* ShowPickupgate(eng::GameObject*) override {
        calls.push_back("ShowPickupgate");
        return nullptr;
    }
    eng::GameObject* ShowLibraryLogView(eng::GameObject*) override {
        calls.push_back("ShowLibraryLogView");
        return nullptr;
    }
    eng::GameObject* ShowLibrarySelectView(eng::GameObject*) override {
        calls.push_back("ShowLibrarySelectView");
        return nullptr;
    }
    eng::GameObject* ShowArenastore(eng::GameObject*) override {
        calls.push_back("ShowArenastore");
        return nullptr;
    }
    eng::GameObject* ShowArenaTeamsetting(eng::GameObject*, int32_t kind) override {
        calls.push_back("ShowArenaTeamsetting(" + std::to_string(kind) + ")");
        // Calling an empty std::function throws, so the hook is tested first and an unset one
        // answers null. Kind 2 is logged as "ShowArenaTeamsetting(2)" either way.
        return arenaTeamsetting ? arenaTeamsetting(kind) : nullptr;
    }
    // What ShowArenaTeamsetting answers besides recording (none: no screen).
    std::function<eng::GameObject*(int32_t)> arenaTeamsetting;
    csPreview* CreatePreview(eng::GameObject* parent) override {
        // Nothing is logged here; a test that wants to count previews has to do it inside its
        // hook.
        return createPreview ? createPreview(parent) : nullptr;
    }
    // The stage a test gives the screens that make their own (none: no stage).
    std::function<csPreview*(eng::GameObject*)> createPreview;

    eng::Ref<eng::GameObject> lobby;
    eng::Ref<eng::GameObject> ingame;
    std::vector<std::string> calls;
    std::vector<bool> battleEndOpenlobby;  // the argument of each BattleEnd
    std::vector<int32_t> events;           // episodes asked for, in order
    eng::Ref<eng::GameObject> eventView;   // the story player a test pretends is shown
    bool otherpopup = false;               // what IsShowOtherpopup answers
    std::vector<int32_t> tutorials;        // the steps StartTutorial was asked for
    bool tutorialplayex = false;           // what SetTutorialplayex set last
    std::vector<int32_t> itempopups;       // the items ShowItempopup was asked for
    // What ShowItempopup does besides recording (a feature's tests open their own popup).
    std::function<void(int32_t, int32_t, bool, eng::GameObject*)> onItempopup;
    // The tutorial overlay's presses, in order, and what FleetSaving answers.
    struct TutorialPressed {
        csTutorialPress press;
        int32_t arg, arg2;
        // A bare pointer that does not keep the object alive: compare it, but do not follow it
        // once the object may have been destroyed.
        eng::GameObject* target;
    };
    std::vector<TutorialPressed> pressed;
    bool fleetSaving = false;
    // Presses go to their own list rather than to calls, so their order relative to other
    // navigator calls is not kept. FleetSaving answers the fleetSaving flag, false unless a test
    // sets it; any other press answers true.
    bool TutorialPress(csTutorialPress press, int32_t arg, int32_t arg2, eng::GameObject* target) override {
        pressed.push_back({press, arg, arg2, target});
        return press == csTutorialPress::FleetSaving ? fleetSaving : true;
    }
};

}  // namespace testkit
