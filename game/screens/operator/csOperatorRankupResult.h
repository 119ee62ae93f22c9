#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
class csOperatoricon;
class csOperatorSetting;
struct ZGS_MYOPERATOR;

// The rank-up celebration: the operator's small figure attacks with a line of speech, beside the
// icon, the new rank label, the new level limit and the attack the rank-up added. It closes with
// its exit button or the back key.
class csOperatorRankupResult : public csPrefabEng {
    ENG_MESSAGES(csOperatorRankupResult, ENG_MSG(OnClickExit))

public:
    static constexpr int32_t kSpeechline = 13;

    eng::Ref<csOperatoricon> m_Operatoricon;
    eng::Ref<eng::Text> m_strRightLevellimit;
    eng::Ref<eng::Text> m_strRightAttackbonus;
    eng::Ref<eng::Image> m_imgRightRank;
    eng::Ref<csOperatorSetting> m_Opener;       // kept, not used further
    eng::Ref<eng::GameObject> m_objSDOperator;  // child 0: the figure; child 1's child 0: the speech

    // The open result; a destroyed one reads none (the blocking-popup test counts it).
    inline static eng::Ref<eng::GameObject> INSTANCE;

    // record holds the values after the rank-up. A rank without a row, a kind without a row or
    // an awakening step without a weapon leaves its field as it was.
    void InitRankupResult(const ZGS_MYOPERATOR& record, csOperatorSetting* opener);
    void OnClickExit();
    void SetSenioroperator(int32_t) {}

    void Start() override;
    void FixedUpdate() override;
};

// A rank button that keeps the text and object it is given; its tap does nothing yet.
class csRankbutton : public eng::Component {
public:
    std::string m_strRank;
    eng::Ref<eng::GameObject> m_objTarget;

    void InitRankbutton(std::string rank, eng::GameObject* target) {
        m_strRank = std::move(rank);
        m_objTarget = target;
    }
    void OnClickedRank() {}
};
