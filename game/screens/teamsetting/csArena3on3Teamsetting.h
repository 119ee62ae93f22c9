#pragma once
// The three-on-three arena's (and the abyss's) team screen: three teams, each edited in its
// working copy; the changed ones are sent together when the screen is left.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/screens/teamsetting/csArenaTeamscreen.h"

namespace eng {
class Image;
}
class csMiniteamsetting;
struct ZGS_CHANGE_PVPTEAM3_SUCC_U;

class csArena3on3Teamsetting : public csArenaTeamscreen {
    ENG_MESSAGES(csArena3on3Teamsetting, ENG_MSG(OnClickedSelectteam))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Arena3on3Teamsetting";

    // The summaries of TEAM 1, 2 and 3.
    std::array<eng::Ref<csMiniteamsetting>, 3> m_Miniteamsettings;
    // The selection frame over the selected summary: its child "Teamsetting" (a summary) with
    // the children "numberdeco1".."numberdeco3".
    eng::Ref<eng::GameObject> m_objSelectedteam;
    int32_t m_iCurteam = 1;
    std::array<eng::Ref<eng::Image>, 3> m_imgTeamnumber;
    bool m_bIsabyss = false;

    void Awake() override;
    // The first argument is ignored; the abyss flag only changes how the summaries are drawn.
    void InitBattleshipsetting(int32_t team, bool isabyss);
    eng::Task CoLoadUnitlists(bool isabyss);
    // A summary touched (1..3; another number is ignored).
    void OnClickedSelectteam(int32_t team);
    // The panel into the selected team's working copy; its summary redrawn.
    void StoreCurteam();
    void OnClickedTeamselectStart(int32_t) override {}
    void OnClickedTeamselectEnd(int32_t) override {}
    // Only the marks of the parts on the panel go; the other teams' parts keep theirs.
    void RefreshPartsmark() override;
    void SelectSkincard(const std::string& rank, int32_t spaceshipindex) override;
    csTeamloadout GetCurteam() override;
    void OnClickExit() override;
    eng::Task CoSaveMyteams();
    // The save: a success stores the returned teams (numbers outside 1..3 are skipped) and closes;
    // anything else keeps the screen open with its edits and shows the generic failure text.
    void ProcessChangePvpteam3(const ZGS_CHANGE_PVPTEAM3_SUCC_U& rec);
    void OnShow() override;
    void OnDestroy() override;

protected:
    void StoreTeam() override { StoreCurteam(); }
    std::array<int32_t, 2> EditedStrikers() const override;

private:
    ZGS_MYTEAM* Working();
    void ShowTeam(const csTeamloadout& team);
};
