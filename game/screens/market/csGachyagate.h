#pragma once
// The normal gacha gate: single and ten pulls of the normal, special, limited, striker and parts
// gates, ticket counts, the gold pulls left today and a free special pull once an hour after a
// rewarded advert.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/screens/market/csGachyasource.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng

class csGachyagate : public csGachyasource {
    ENG_MESSAGES(csGachyagate, ENG_MSG(OnRewardedAdver), ENG_MSG(OnAdRewarded))

public:
    static constexpr const char* kAdvertime = "GACHYAADVERTIME";
    static constexpr int32_t kAdvercooldown = 3600;

    eng::Ref<eng::GameObject> m_objOperator;
    std::array<eng::Ref<eng::Text>, 6> m_strItemcounts;
    eng::Ref<eng::GameObject> m_objNormal1btn, m_objNormal10btn, m_objSpecial1btn, m_objSpecial10btn,
        m_objLimited1btn, m_objLimited10btn, m_objStriker1btn, m_objStriker10btn, m_objParts1btn,
        m_objParts10btn;
    eng::Ref<eng::GameObject> m_objSpecialAdverbtn;
    eng::Ref<eng::Text> m_strAdverremaintime;
    int32_t m_iAdverremainsec = 0;
    bool m_bAdverrewarded = false;
    std::vector<eng::Ref<eng::GameObject>> m_objGates;
    eng::Ref<eng::Text> m_strRemaingoldgachyacount;
    eng::Ref<eng::Text> m_strPartslimitdate;
    eng::Ref<eng::ObjectTemplate> m_pfPickupgate;
    eng::Ref<eng::ObjectTemplate> m_pfPickuprateView;
    std::array<eng::Ref<eng::Image>, 8> m_imgOperators;
    // The busy overlay of the advert wait.
    eng::Ref<eng::GameObject> m_objAdverloading;

    void Start() override;
    void OnShow() override;

    void InitGachyagate();
    void OnClickedNormal1() { Ask(1, false); }
    void OnClickedNormal10() { Ask(1, true); }
    void OnClickedSpecial1() { Ask(2, false); }
    void OnClickedSpecial10() { Ask(2, true); }
    void OnClickedLimited1() { Ask(3, false); }
    void OnClickedLimited10() { Ask(3, true); }
    void OnClickedStriker1() { Ask(4, false); }
    void OnClickedStriker10() { Ask(4, true); }
    void OnClickedParts1() { Ask(6, false); }
    void OnClickedParts10() { Ask(6, true); }

    void ExcuteGachya(int32_t gachyaindex, bool is10gachya) override;
    void FinishFx() override;
    void OnClickedExit() override;
    void OnClickedMarketplanet();
    void OnClickedPickupgate();
    void OnClickedRateinfo(int32_t type);
    void OnClickedAdver();
    void OnRewardedAdver(bool rewarded);
    // The user manager's name of the same message.
    void OnAdRewarded(bool rewarded) { OnRewardedAdver(rewarded); }
    void OnClickedTargetedit() {}
    void RefreshOperatorSelect() {}

    // The targeted choices a limited pull sends: the eight stored slots, in slot order.
    static std::vector<int32_t> StoredOperatorselect();
    // Seconds of advert cooldown left (0 when none).
    static int32_t AdverRemainseconds();

private:
    void Ask(int32_t gachyaindex, bool is10gachya);
    eng::Task CoAdverTimer();
    eng::Task CoAdverGachya();
    eng::Task CoStartTutorial(int32_t index);
};
