#pragma once
// The navigator the explorer puts in the main scene controller's place while it presses every
// control: everything goes through to the controller except the battle starts and the side
// tutorials' tours, which are held and remembered, so that pressing a battle's entry on the way does
// not play a battle, nor opening a screen pass its once-only tour (both are done on purpose
// afterwards). Every other call goes through: a call added to csNavigator with
// a body of its own needs its line here too, or the explorer's screens would miss it.
#include <string>
#include <vector>

#include "game/ui/csNavigator.h"

namespace journey {

class csHoldingNavigator final : public csNavigator {
public:
    explicit csHoldingNavigator(csNavigator& inner) : m_Inner(inner) {}

    // The battle starts held since the last call, as named ("BattleStart 1001").
    std::vector<std::string> TakeHeld();

    eng::GameObject* LobbyRoot() const override { return m_Inner.LobbyRoot(); }
    eng::GameObject* IngameRoot() const override { return m_Inner.IngameRoot(); }
    void BattleStart(int32_t missionindex, int32_t, const std::array<int32_t, 4>&, bool, bool) override {
        Hold("BattleStart " + std::to_string(missionindex));
    }
    void BattleStart(bool) override { Hold("BattleStart"); }
    void MoiwarStart(int32_t stageindex) override { Hold("MoiwarStart " + std::to_string(stageindex)); }
    void BattleRestart() override { Hold("BattleRestart"); }
    void Decoystart(int32_t, int32_t, int32_t missionindex, int32_t) override {
        Hold("Decoystart " + std::to_string(missionindex));
    }
    void Abyssstart(int32_t, int32_t) override { Hold("Abyssstart"); }
    void Pvpstart() override { Hold("Pvpstart"); }
    void TutorialStart(int32_t tutorialindex) override {
        Hold("TutorialStart " + std::to_string(tutorialindex));
    }
    void Pvp3on3start(const PvpOpponentBlock&, int32_t) override { Hold("Pvp3on3start"); }
    void Pvpsolostart(const PvpEnemyBlock&, int32_t) override { Hold("Pvpsolostart"); }
    void Pvpsolostart(const ZGS_WAR_GETUSERINFO_SUCC_U&, int32_t, const std::string&, int32_t,
                      int32_t) override {
        Hold("Pvpsolostart invasion");
    }
    void BattleEnd(bool isopenlobby) override { m_Inner.BattleEnd(isopenlobby); }
    void GotoMissionmap() override { m_Inner.GotoMissionmap(); }
    void GotoMissionmap2(bool ismission) override { m_Inner.GotoMissionmap2(ismission); }
    void GotoLobbyedit() override { m_Inner.GotoLobbyedit(); }
    void GotoHomeland() override { m_Inner.GotoHomeland(); }
    void GotoBattlesetting(int32_t missionindex) override { m_Inner.GotoBattlesetting(missionindex); }
    void ShowHeartplus() override { m_Inner.ShowHeartplus(); }
    void RefreshInvasion() override { m_Inner.RefreshInvasion(); }
    void GotoLibrary() override { m_Inner.GotoLibrary(); }
    void RefreshMainlobby(int32_t mode) override { m_Inner.RefreshMainlobby(mode); }
    void LobbyMusicStart() override { m_Inner.LobbyMusicStart(); }
    eng::GameObject* StartEvent(int32_t eventindex, eng::Transform* parent) override {
        return m_Inner.StartEvent(eventindex, parent);
    }
    eng::GameObject* EventView() const override { return m_Inner.EventView(); }
    void GotoOperatorSetting(int32_t myoperatorindex) override {
        m_Inner.GotoOperatorSetting(myoperatorindex);
    }
    void GotoSpaceshipSetting(const ZGS_MYSPACESHIP& record) override {
        m_Inner.GotoSpaceshipSetting(record);
    }
    bool IsShowOtherpopup() const override { return m_Inner.IsShowOtherpopup(); }
    // A side tour is a screen's once-only guide: passed on the way, it would be gone for its action.
    bool StartTutorial(int32_t tutorialindex, eng::GameObject* parent, bool istutorialex) override {
        if (!istutorialex) return m_Inner.StartTutorial(tutorialindex, parent, istutorialex);
        Hold("StartTutorial " + std::to_string(tutorialindex));
        return false;
    }
    bool TutorialPress(csTutorialPress press, int32_t arg, int32_t arg2, eng::GameObject* target) override {
        return m_Inner.TutorialPress(press, arg, arg2, target);
    }
    bool ISTUTORIALING() const override { return m_Inner.ISTUTORIALING(); }
    bool ISSTRIKERTUTORIAL() const override { return m_Inner.ISSTRIKERTUTORIAL(); }
    void SetTutorialplayex(bool) override {}  // with the side tour it belongs to
    eng::GameObject* ShowMoneyhistoryView(eng::GameObject* opener) override {
        return m_Inner.ShowMoneyhistoryView(opener);
    }
    eng::GameObject* ShowCustomerQuestion(eng::GameObject* opener) override {
        return m_Inner.ShowCustomerQuestion(opener);
    }
    void ShowItempopup(int32_t itemindex, int32_t count, bool fromShortcut,
                       eng::GameObject* opener) override {
        m_Inner.ShowItempopup(itemindex, count, fromShortcut, opener);
    }
    eng::GameObject* ShowQuestview(eng::GameObject* hideback) override {
        return m_Inner.ShowQuestview(hideback);
    }
    eng::GameObject* ShowEventquestlist(eng::GameObject* hideback) override {
        return m_Inner.ShowEventquestlist(hideback);
    }
    eng::GameObject* ShowAttendanceView(eng::GameObject* hideback, bool automatic) override {
        return m_Inner.ShowAttendanceView(hideback, automatic);
    }
    eng::GameObject* ShowMilestoneView(eng::GameObject* hideback, int32_t page) override {
        return m_Inner.ShowMilestoneView(hideback, page);
    }
    eng::GameObject* ShowMaillistView(eng::GameObject* opener) override {
        return m_Inner.ShowMaillistView(opener);
    }
    eng::GameObject* ShowGongjipopupNew(eng::GameObject* opener, int32_t today) override {
        return m_Inner.ShowGongjipopupNew(opener, today);
    }
    eng::GameObject* ShowUserinfoView(eng::GameObject* opener, const csUserinfoData& info) override {
        return m_Inner.ShowUserinfoView(opener, info);
    }
    csPreview* CreatePreview(eng::GameObject* parent) override { return m_Inner.CreatePreview(parent); }
    eng::GameObject* ShowArenaselectview(eng::GameObject* hideback) override {
        return m_Inner.ShowArenaselectview(hideback);
    }
    void DestroyGame() override { m_Inner.DestroyGame(); }
    void RefreshGamemode(bool restartskillchecks) override { m_Inner.RefreshGamemode(restartskillchecks); }
    eng::GameObject* ShowGachyagate(eng::GameObject* hideback) override {
        return m_Inner.ShowGachyagate(hideback);
    }
    eng::GameObject* ShowPickupgate(eng::GameObject* hideback) override {
        return m_Inner.ShowPickupgate(hideback);
    }
    eng::GameObject* ShowLibraryLogView(eng::GameObject* hideback) override {
        return m_Inner.ShowLibraryLogView(hideback);
    }
    eng::GameObject* ShowLibrarySelectView(eng::GameObject* hideback) override {
        return m_Inner.ShowLibrarySelectView(hideback);
    }
    eng::GameObject* ShowArenastore(eng::GameObject* hideback) override {
        return m_Inner.ShowArenastore(hideback);
    }
    eng::GameObject* ShowArenaTeamsetting(eng::GameObject* opener, int32_t kind) override {
        return m_Inner.ShowArenaTeamsetting(opener, kind);
    }

private:
    void Hold(std::string what) { m_arrHeld.push_back(std::move(what)); }

    csNavigator& m_Inner;
    std::vector<std::string> m_arrHeld;
};

}  // namespace journey
