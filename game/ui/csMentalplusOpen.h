#pragma once
// Opening the lobby's mental-recovery screen from another feature folder: the screen takes the
// record and the opener by the by-name message "InitMentalplusView" carrying this object.

#include "engine/core/Ref.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class GameObject;
}

class csMentalplusOpen : public eng::Object {
public:
    ZGS_MYOPERATOR record;
    eng::Ref<eng::GameObject> opener;  // only handed on to the screen's later openings

    // Sets the screen's hide-back object (none keeps it), activates it and initialises it.
    // Nothing without a screen.
    static void Open(eng::GameObject* screen, eng::GameObject* hideback, const ZGS_MYOPERATOR& record,
                     eng::GameObject* opener);
};
