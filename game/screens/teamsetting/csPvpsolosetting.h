#pragma once
// The PvP solo arena's team screen: edits the one PvP solo team on its arena panel and sends it
// when left, if it changed.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Task.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/teamsetting/csArenaTeamscreen.h"

struct ZGS_CHANGE_PVPTEAM1_SUCC_U;
class csPvpsolosetting : public csArenaTeamscreen {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pvpsolosetting";

    // The solo team as the screen found it: the exit compares against it.
    ZGS_MYTEAM m_Myteamtemp;

    // Both arguments are ignored: the lists are built and the team drawn.
    void InitBattleshipsetting(int32_t team, int32_t flag);
    eng::Task CoLoadUnitlists();
    void OnClickedTeamselectStart(int32_t team) override;
    void OnClickedTeamselectEnd(int32_t team) override;
    void SelectSkincard(const std::string& rank, int32_t spaceshipindex) override;
    csTeamloadout GetCurteam() override;
    void OnClickExit() override;
    eng::Task CoSaveMyteams();
    // Stored (the server's team): the other PvP panels redraw and the screen closes. Anything else
    // keeps the screen open with its edits and shows the generic failure text.
    void ProcessChangePvpteam1(const ZGS_CHANGE_PVPTEAM1_SUCC_U& rec);
    void OnShow() override;
    void OnDestroy() override;

protected:
    void StoreTeam() override { OnClickedTeamselectStart(0); }
    std::array<int32_t, 2> EditedStrikers() const override;

private:
    void RedoArenaMarks();
};
