#pragma once
// The in-battle auto-repeat panel: the play time counted while the battle runs with a living
// hero, the gold and items of an auto-repeat run, the receive rates and the fleet-energy
// warnings. It reads the battle only through csAutomodeBattle.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/ui/csAutomodeclock.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Text;
}  // namespace eng
class csAutomodeBattle;

class csAutomodeinfo : public csAutomodeclock {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Automodeinfo";
    static constexpr const char* kItemTemplatePath = "Prefabs/UI/Pieces/Automodeitem";
    static constexpr const char* kPartsTemplatePath = "Prefabs/UI/Pieces/Automodeparts";

    eng::Ref<eng::Component> m_GameManager;  // the battle manager (a csAutomodeBattle)
    eng::Ref<eng::Text> m_strMissionnum, m_strWavenum, m_strTime, m_strGold, m_strTotalGold;
    eng::Ref<eng::Text> m_strRecvrate1, m_strRecvrate2;
    std::vector<eng::Ref<eng::GameObject>> m_objAutomodes;
    eng::Ref<eng::GameObject> m_objRecvinfo;
    eng::Ref<eng::ObjectTemplate> m_pfGameitem, m_pfPartsitem;
    eng::Ref<eng::GameObject> m_tfItemparent;
    eng::Ref<eng::ObjectTemplate> m_pfFleetwarningbox;
    eng::Ref<eng::GameObject> m_tfFleetwarningparent;
    bool m_bAutostart = false;
    int64_t m_lGold = 0;  // gold of the run
    std::unordered_map<int32_t, eng::Ref<eng::GameObject>> m_dicItemcells;

    bool ISAUTOSTART() const override { return m_bAutostart; }
    void ShowAutomode() override;
    void OnClickedExit();
    void InitAutomode();
    void OnClickedSetting();
    void StartAutomode(int32_t, int32_t modeflag, int32_t, const std::string& mission,
                       const std::string& wave) override;
    void StopAutomode() override { m_bAutostart = false; }
    void ChangeMissioninfo(const std::string& mission, const std::string& wave) override;
    void EarnGold(int64_t earned, int64_t total) override;
    void AddRecvitems(const std::vector<ZGS_MYITEM>* items, const std::vector<ZGS_MYPART>* parts,
                      const std::vector<ZGS_MYOPERATOREQUIP>* opequips,
                      const std::vector<ZGS_MYSPACESHIPEQUIP>* shipequips) override;
    void RefreshRate(int32_t rate1, int32_t rate2);
    void RefreshFleetwarningboxes();

    // "hh:mm:ss" of whole seconds; the hours are not bounded.
    static std::string TimeText(double seconds);

private:
    csAutomodeBattle* Battle() const;
    void ShowTime();
    eng::GameObject* NewCell(const eng::ObjectTemplate* tmpl);
    eng::Task CoAutoplaytime();
};
