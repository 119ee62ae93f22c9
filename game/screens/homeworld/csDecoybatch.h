#pragma once
// The marker panel of one map area while a decoy stands there: its art, tries left, the time
// left counted down once a second (the panel hides when it runs out), and the battle and
// withdraw buttons, which the map screen answers.

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsMosung.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class Text;
}

class csDecoybatch : public csPrefabEng {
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
    void ShowCharacter();
    void OnClickedWithdraw();
    void OnClickedBattle();
    // Shown again: the time left is taken anew from the clock and never rises.
    void OnShow() override;

    // Seconds left of a decoy placed at `placetime` with a lifetime of `minutes`, from the clock.
    static int64_t Remaining(int64_t placetime, int64_t minutes);

private:
    eng::Task CoCountdown();
};
