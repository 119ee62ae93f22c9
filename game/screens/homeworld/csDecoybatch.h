#pragma once
// The marker panel of one map area while a decoy stands there: its art, tries left, the time
// left counted down once a second (the panel hides when it runs out), and the battle and
// withdraw buttons, which the map screen answers.

#include <cstdint>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsMosung.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class Text;
}

class csDecoybatch : public csPrefabEng {
    // The map screen draws the panel by name: the art, then the record and bound it holds.
    ENG_MESSAGES(csDecoybatch, ENG_MSG(ShowCharacter),
                 ::eng::detail::MessageEntry{"InitDecoyingdata",
                                             &::eng::detail::InvokeHandler<&csDecoybatch::InitFromMap>})

public:
    eng::Ref<eng::GameObject> m_objRedback;
    eng::Ref<eng::GameObject> m_objLockedback;
    eng::Ref<eng::Text> m_strTrycount;
    eng::Ref<eng::GameObject> m_btnWithdraw;
    eng::Ref<eng::Text> m_strRemaintime;
    eng::Ref<eng::GameObject> m_objDecoy;
    PlacedDecoyRecord m_Placeddecoy{};
    int32_t m_iRemainseconds = 0;

    // The map's entry: the record and an upper bound in seconds from its map reply.
    void InitDecoyingdata(const PlacedDecoyRecord& placed, int32_t bound);
    // The map screen's placed decoy, bounded by the seconds until the map renews.
    void InitFromMap(eng::Object* map);
    void ShowCharacter();
    void OnClickedWithdraw();
    void OnClickedBattle();
    // The battle start screen of the decoy standing here, over the map.
    void OnClickedStartinfo();
    // The withdraw popup of the decoy standing here (the map hides the withdraw button itself).
    void OnClickedWithdrawdecoy();
    // Shown again: the time left is taken anew from the clock and never rises.
    void OnShow() override;

    // Seconds left of a decoy placed at `placetime` with a lifetime of `minutes`, from the clock.
    static int64_t Remaining(int64_t placetime, int64_t minutes);

private:
    eng::Task CoCountdown();
    eng::Ref<eng::GameObject> m_Withdrawpopup;  // made on the first press
};
