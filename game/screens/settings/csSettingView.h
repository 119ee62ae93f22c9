#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class ObjectTemplate;
class Slider;
class Toggle;
}  // namespace eng
class csCouponview;

// The lobby's options screen: volumes, lobby view switches, push and profile
// switches sent to the game server, the account link, and the doors to the
// language, nickname, coupon, registration, inquiry and money-history screens.
class csSettingView : public csUIView {
    ENG_MESSAGES(csSettingView, ENG_MSG(OnNicknameChanged), ENG_MSG(InitSettingView))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/SettingView";
    static constexpr const char* kPushToastPath = "Prefabs/UI/Teagongji2";
    static constexpr const char* kEventTopic = "EVENTALIM";
    static constexpr float kDesignHeight = 3556.f;
    static constexpr const char* kSupportFailText =
        "시스템 오류입니다. 고객문의를 통해 문의주시면 빠르게 해결하겠습니다.";

    // What one push-switch click changes, judged from the state before it.
    struct PushChange {
        std::array<int32_t, 4> settings{};
        bool night = false;         // the night-push request follows the push reply
        bool registration = true;   // the token-at-start option
        std::optional<bool> draw4;  // how the night switch is drawn, when it is touched
        int topic = 0;              // +1 subscribe, -1 unsubscribe the event topic, 0 leave it
    };
    static PushChange ComputePush(const std::array<int32_t, 4>& current, bool yaganpush, int k);

    std::array<eng::Ref<eng::GameObject>, 5> m_btnPushes{};
    std::array<eng::Ref<eng::GameObject>, 4> m_btnStatinfos{};
    eng::Ref<csCouponview> m_Couponview;
    eng::Ref<eng::GameObject> m_btnViewOperator, m_btnViewUI;
    const eng::ObjectTemplate* m_pfRegistCommander = nullptr;
    eng::Ref<eng::Slider> m_sldBGM, m_sldEffect;
    eng::Ref<eng::Toggle> m_tglBGM, m_tglEffect;
    eng::Ref<eng::GameObject> m_btnChangename;
    eng::Ref<eng::GameObject> m_btnCoupon;
    const eng::ObjectTemplate* m_pfRegistaccount = nullptr;
    eng::Ref<eng::GameObject> m_btnGooglelogin, m_btnApplelogin, m_btnLanguage, m_objArabpan;
    eng::Ref<eng::GameObject> m_objPushtoast;

    // First-show hook: fits the screen, hides the sign-in and language doors, then the base hook.
    void Start() override;

    void InitSettingView();

    void OnChangeEffectSoundslider();
    void OnChangeBGMSoundslider();
    void OnClickedEffectMute();
    void OnClickedBGMMute();
    void OnClickedViewOperator();
    void OnClickedViewUI();
    void OnClickedSetpush(int index);
    void OnClickedSetYaganpush();
    void OnClickedStatsetting(int index);
    void OnClickedChangelanguage();
    void OnClickedChangename();
    void OnClickedCoupon();
    void OnClickedRegistaccount();
    void OnClickedQuestion();
    void OnClickedMoneyhistory();
    // The lobby's arrangement editor over the lobby hub; this screen closes.
    void OnClickedLobbyedit();
    void OnClickedGooglelogin();
    void OnClickedApplelogin() {}
    void OnClickedLogout();
    void OnClickedWidthdrawal();
    void OnClickedQuit();
    void OnClickExit();
    // The close action (also the back key): deactivates and destroys the screen.
    void OnClickedExit() override;

    // Raised by the nickname screen once the server accepted a new name.
    void OnNicknameChanged();

    // Draws a switch: "On" shown and "Off" hidden for on, the reverse for off.
    static void DrawSwitch(eng::GameObject* button, bool on);

    // The games-services link once sign-in succeeded (public for the
    // platform callback and tests).
    void OnGamesSignedIn(bool success);

private:
    void StartGoogleLink();
    void RedrawPushes();
    void ApplyTopic(int topic);
    static void SetTokenRegistration(bool on);
    // Asks the engine to quit; the run ends after this frame.
    static void QuitApplication();
    void ShowPushToast(bool eventOn);

    eng::Task CoPushsetting(std::array<int32_t, 4> pushsetting, bool night, int32_t prev, PushChange change,
                            bool registrationBefore);
    eng::Task CoYaganpush(bool ispush);
    eng::Task CoStatsetting(std::array<uint8_t, 4> stat);
    eng::Task CoGoogleLink(int32_t prevType, std::string prevId, std::string prevGuest);
    eng::Task CoWithdrawal();
    eng::Task CoQuit();
};
