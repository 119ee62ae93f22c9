#pragma once
// What the decoy screens ask of the home-world map screen. The map screen's component derives
// from it; the screens find it on the map's object, so none of them needs the map's own header.

#include "game/protocol/zgsMosung.h"

namespace eng {
class GameObject;
}

class csDecoyMap {
public:
    virtual ~csDecoyMap() = default;
    // A placement succeeded: the map shows the placed decoy.
    virtual void CompleteBatch(const PlacedDecoyRecord& /*placed*/) {}
    // Starts the defence battle of the map's placed decoy; true when it started.
    virtual bool Battlestart() { return false; }
    // The withdraw popup's OK: the map withdraws its placed decoy.
    virtual void Widthdrawbatch() {}
    // The placed decoy panel's buttons.
    virtual void OnClickedBattle() {}
    virtual void OnClickedWidthdrawbatch() {}

    // The map's handler on an object (none when the object carries no map).
    static csDecoyMap* Of(eng::GameObject* obj);
    // The lobby's map screen (csLobbyHub::MosungView), or none.
    static csDecoyMap* Lobby();
};
