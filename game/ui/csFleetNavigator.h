#pragma once
// What the fleet team screen and the fleet hub open of other screen folders: the main-scene
// controller implements it and sets CURRENT while it lives; while none is set nothing happens.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace eng {
class GameObject;
}
class csBattleshipsetting;
class csOperatoricon;
enum class csSidepanel;
struct ZGS_MYSPACESHIPEQUIP;
struct ZGS_MYOPERATOREQUIP;
struct ZGS_MYOPERATOR;
struct jsOperatorArtifact;
struct ZGS_MYPART;
struct ZGS_MYSPACESHIP;
struct ZGS_MYSTRIKER;

class csFleetNavigator {
public:
    virtual ~csFleetNavigator() = default;

    // Fills an operator detail screen the lobby opened for the team screen `team` (none: the
    // hub's own start): an owned operator's record, or the operator number of one not owned.
    virtual void InitOperatorSetting(eng::GameObject* /*screen*/, const ZGS_MYOPERATOR& /*record*/,
                                     int32_t /*operatorindex*/, csBattleshipsetting* /*team*/) {}
    // The lobby has prepared its resources (the hub shows nothing before).
    virtual bool LobbyResourceloaded() const { return true; }
    // The hub's lists: the spaceship grid and operator list built, the parts list reloaded (record
    // none) or told of a levelled part, the grid told of a ship's rank-up or level-up.
    virtual void InitSpaceshiplist(eng::GameObject* /*list*/, int32_t /*reveal*/) {}
    virtual void InitOperatorlist(eng::GameObject* /*list*/, int32_t /*mode*/, int32_t /*arg*/) {}
    virtual void HubPartsNews(eng::GameObject* /*list*/, const ZGS_MYPART* /*record*/) {}
    virtual void HubSpaceshipNews(eng::GameObject* /*list*/, const ZGS_MYSPACESHIP& /*record*/,
                                  bool /*rankup*/) {}

    // ---- the team screens' side panels and the screens they open ----
    // The side panel made from the team screen's template belongs to `team`: its release and exit
    // buttons call back that screen.
    virtual void AttachSidepanel(eng::GameObject* /*panel*/, csSidepanel /*kind*/,
                                 csBattleshipsetting* /*team*/) {}
    // The operator panel: its info panel (the arena form when arenamode) and its skill box with
    // the team's four parts and the battleship's equipment pieces (none: no list).
    virtual void FillOperatorinfoPanel(eng::GameObject* /*panel*/, const ZGS_MYOPERATOR& /*record*/,
                                       bool /*arenamode*/, const std::array<ZGS_MYPART, 4>& /*parts*/,
                                       const std::vector<ZGS_MYSPACESHIPEQUIP>* /*equips*/) {}
    // A team skill box made from the operator screens' template (sidepanelpaths::kTeamskillbox):
    // the team's four operators with their skills, its parts, operator equipment and battleship
    // equipment pieces (none: no list).
    virtual void FillTeamSkillbox(eng::GameObject* /*box*/, std::span<const ZGS_MYOPERATOR> /*operators*/,
                                  std::span<const ZGS_MYPART> /*parts*/,
                                  std::span<const ZGS_MYOPERATOREQUIP> /*operatorequips*/,
                                  const std::vector<ZGS_MYSPACESHIPEQUIP>* /*spaceshipequips*/) {}
    virtual void FillSpaceshipinfoPanel(eng::GameObject* /*panel*/, const ZGS_MYSPACESHIP& /*record*/) {}
    virtual void FillPartsinfoPanel(eng::GameObject* /*panel*/, const ZGS_MYPART& /*record*/) {}
    // An operator-equipment icon made from the operator screens' template (a grid cell's "Item"):
    // its grade picture, level or MAX and skill mark, for no operator in particular.
    virtual void InitOperatorequipicon(eng::GameObject* /*icon*/, const ZGS_MYOPERATOREQUIP& /*record*/,
                                       const jsOperatorArtifact& /*kind*/) {}
    // The healing popup of an operator in the healing room (nothing for one that is not there).
    virtual void ShowHealingpopup(csOperatoricon* /*icon*/) {}
    // Fills a purchase screen made from the team screen's template with the kind's row.
    virtual void InitSpaceshipBuyview(eng::GameObject* /*view*/, int32_t /*spaceshipindex*/) {}

    // The fleet hub's striker screen over `opener`, filled with the striker.
    virtual void ShowStrikerSetting(eng::GameObject* /*opener*/, const ZGS_MYSTRIKER& /*record*/) {}

    inline static csFleetNavigator* CURRENT = nullptr;
};
