#pragma once
// The settings panel that pauses a battle: volumes, camera shake, vibration,
// damage-number size, boss and operator figures, balloons, the fixed stick
// position and the way out of the mission. Every change is stored at once.
// The battle manager opens it paused (OnClickedSetting); closing hands the
// clock back through the lobby's refresh.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/resources/Resources.h"
#include "game/state/csIngameSettingState.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Slider;
class Text;
class Toggle;
}  // namespace eng
class csEconomyback;

class csIngameSetting : public csUIView, public csIngameSettingState {
public:
    static constexpr const char* kEndmissionText =
        "미션을 중단하고 미션 선택화면으로 돌아갑니다.\n수락하시겠습니까?";
    static constexpr float kDesignHeight = 3100.f;

    // ---- panel fields, in the template's order ----
    eng::Ref<eng::Toggle> m_tglCamerashock;
    eng::Ref<eng::Toggle> m_tglVibration;
    eng::Ref<eng::Toggle> m_tglNoshowboss;
    eng::Ref<eng::Toggle> m_tglShowballoon;
    std::array<eng::Ref<eng::Toggle>, kFontsizes> m_tglFontsizes;
    eng::Ref<eng::Slider> m_sldBGM;
    eng::Ref<eng::Slider> m_sldEffect;
    eng::Ref<eng::Toggle> m_tglBGM;  // mutes
    eng::Ref<eng::Toggle> m_tglEffect;
    eng::Ref<eng::Toggle> m_tglDpadpos;
    eng::Ref<eng::GameObject> m_btnDpadposChange;  // shown while the fixed stick is on
    eng::Ref<eng::ObjectTemplate> m_pfDpadposView;
    bool m_bIspvp = false;
    eng::Ref<eng::GameObject> m_strArenaalim;  // the arena notice, shown in PvP
    bool m_bIsabyss = false;
    bool m_bIseconomy = false;
    // The battle's power-saving overlay, shown on close with ISECONOMY; the opener wires it.
    eng::Ref<csEconomyback> m_Economyback;
    // The captions of the auto pilot, double speed and repeat controls: each says its setting.
    eng::Ref<eng::Text> m_strAutomode, m_strSpeedup, m_strLoopplay;

    bool ISECONOMY() const { return m_bIseconomy; }
    // Power saving paces the frames at 20 a second, else 60.
    void ISECONOMY(bool value);

    // First showing: fits the panel to a short canvas and reads the volumes.
    void Start() override;
    void InitSetting(bool ispvp, bool isabyss);
    // A panel removed some other way (the battle torn down under it) must not
    // leave the battle believing its settings are still open.
    void OnDestroy() override;

    void OnChangeBGMSoundslider();
    void OnChangeEffectSoundslider();
    void OnClickedBGMMute();
    void OnClickedEffectMute();
    void OnClickedCamerashock();
    void OnClickedVibration();
    void OnClickedFontsize(int32_t index);
    void OnClickedNoshowboss();
    void OnClickedShowballoon();
    void OnClickedDpadpos();
    void OnClickedDpadposChange();
    void OnClickedEndmission();
    // Close: the battle goes on.
    void OnClickExit();
    // Removes the panel.
    void OnClickedExit() override;
    // These controls change nothing.
    void OnClickedSpeedup() {}
    void OnClickedLoopplay() {}
    void OnClickedAutomode() {}
    void OnClickedEconomy() {}
    // "Double speed: on": a control's words with the state of its per-user setting.
    static std::string StateWords(std::string_view what, bool on);

private:
    bool m_bOpened = false;  // this panel set the open flag
    // The question popup's acceptance: leave the battle.
    static void EndMission(eng::Ref<csIngameSetting> panel);
};
