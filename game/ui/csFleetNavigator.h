#pragma once
// What the fleet team screen and the fleet hub open of other screen folders: the main-scene
// controller implements it and sets CURRENT while it lives; while none is set nothing happens.

#include <cstdint>

namespace eng {
class GameObject;
}
class csBattleshipsetting;
struct ZGS_MYOPERATOR;
struct ZGS_MYPART;
struct ZGS_MYSPACESHIP;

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

    inline static csFleetNavigator* CURRENT = nullptr;
};
