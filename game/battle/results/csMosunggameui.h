#pragma once
// The decoy battle's display: gold with the last wave's gain, wave and kill counts, the decoy's
// HP bar and figure, the call-boss button once the boss wave may come, and the lobby's chat
// window over the battle. The battle manager creates it and calls it as the battle runs.
#include <cstdint>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/battle/results/csSingleui.h"

namespace eng {
class GameObject;
class Slider;
class Text;
}  // namespace eng
class csHero;

class csMosunggameui : public csSingleui {
    ENG_MESSAGES(csMosunggameui, ENG_MSG(PlusGold), ENG_MSG(OnClickedChatting), ENG_MSG(OnClickedCallboss))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Mosunggameui";
    static constexpr float kGainSeconds = 2.5f;
    static constexpr float kChatCloseSeconds = 0.5f;

    eng::Ref<eng::Text> m_strGold;
    eng::Ref<eng::Text> m_strPlusgold;
    eng::Ref<eng::Text> m_strWavecount;
    eng::Ref<eng::Text> m_strKillcount;
    eng::Ref<eng::Slider> m_Decoyenergyui;
    eng::Ref<eng::GameObject> m_Decoyspine;
    eng::Ref<eng::GameObject> m_btnCallboss;
    eng::Ref<eng::GameObject> m_objWatingboss;
    eng::Ref<eng::GameObject> m_btnChat;
    bool m_bChatbusy = false;

    // Adds the display and its pieces to a decoy battle's background.
    static csMosunggameui* Build(eng::GameObject* back);

    void InitMosunggameui(csHero* decoy);
    void PlusGold(int gold);
    void NextWave(int32_t wave, int32_t threshold) override;
    void DecoyHP(float hp) override;
    void DestroyMonster(int32_t killcount) override;
    void ShowChatalim() override;
    void OnClickedCallboss();
    void OnClickedChatting();

private:
    void RedrawGold();
    eng::Task CoHidePlusgold();
    eng::Task CoCloseChat(eng::GameObject* chat);
};
