#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/screens/community/csTeamsettingViewer.h"
#include "game/ui/csUIView.h"

namespace eng {
class Button;
class Image;
class Text;
}  // namespace eng
struct csUserinfoData;
struct ZGS_GET_USERINFO_START_U;
struct ZGS_GET_USERINFO_MISSIONTEAM_U;
class csArenasoloinfo;
class csArenateaminfo;

// The general tab: name, level, portrait, marks, progress, and the mission teams with a preview.
class csGeneralinfo : public csTeamviewTab {
public:
    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::Text> m_strLevel;
    eng::Ref<eng::Text> m_strMission;
    eng::Ref<eng::Text> m_strMoi;
    eng::Ref<eng::Image> m_imgIcon;
    eng::Ref<eng::GameObject> m_objFullawaken;
    eng::Ref<eng::GameObject> m_objPremium;
    eng::Ref<eng::GameObject> m_objBlackback;
    eng::Ref<eng::Image> m_imgRankicon;

    void InitGeneralinfo(const ZGS_GET_USERINFO_START_U& profile,
                         const std::map<int32_t, ZGS_GET_USERINFO_MISSIONTEAM_U>& missionteams,
                         bool showteams);
    // The preview takes the team one frame later.
    void SetTeamsetting(const csTeamloadout* team) override;

    // The first row's NAME of table entry min(progress, count) without the prefix; empty below 1.
    static std::string ProgressName(int32_t progress, bool moiwar);
    // The portrait of an operator kind in a skin (0: none).
    static std::string PortraitPath(int32_t operatorkind, int32_t skinindex);
    // The medal of a total ranking 1 to 50, else empty.
    static std::string RankingMedal(int32_t ranking);

private:
    eng::Task CoStartPreview();
};

// Another player's profile: the general tab and, where the profile opens them, the arena tabs.
class csUserinfoView : public csUIView {
public:
    static constexpr const char* kTemplate = "Prefabs/UI/Userinfoview";

    std::array<eng::Ref<eng::Button>, 4> m_btnLeftmenus;  // each with a "title" text
    int32_t m_iSelectedtab = 0;
    eng::Ref<eng::GameObject> m_objSelected;  // with a "title" text
    std::array<uint8_t, 4> m_bytOpentabs{};
    eng::Ref<csGeneralinfo> m_Generalinfo;
    eng::Ref<csArenasoloinfo> m_Arenasoloinfo;
    eng::Ref<csArenateaminfo> m_Arenateaminfo;

    void InitUserinfoView(const csUserinfoData& info);
    void OnClickedTabbutton(int32_t tab);
    void OnClickedExit() override;
    void FixedUpdate() override;
};
