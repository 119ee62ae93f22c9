#pragma once
// The awakening screen's popups: the question before a step, the result after it, and the offer
// of the essence exchange or the mission map when the server finds the essence short.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/jsUnitrecords.h"
#include "game/protocol/zgsOwned.h"

namespace eng {
class GameObject;
class Image;
class RandomSource;
class Text;
}  // namespace eng
class csAwakenView;
class csAwakentable;
class csJsondatas;
class csSpeech;
struct csUserCollection;

// What the chosen step gives and costs; OK hands the step to the screen.
class csAwakenquestionpopup : public eng::Component {
public:
    eng::Ref<csAwakenView> m_lpParent;
    eng::Ref<eng::Text> m_strAttack;
    eng::Ref<eng::GameObject> m_Skillback;
    eng::Ref<eng::Image> m_imgLeftSkillicon;
    eng::Ref<eng::Image> m_imgLeftSkillicon_common;
    eng::Ref<eng::GameObject> m_Skinback;  // left as the template has it
    eng::Ref<eng::Image> m_imgSkinicon;
    eng::Ref<eng::GameObject> m_objEssenceicon;
    eng::Ref<eng::Text> m_strNeedcount;
    eng::Ref<eng::Text> m_strMycount;
    jsOperatorawaken m_Operatorawaken;

    // The skill-type icon of a type text ("" for an unknown type).
    static std::string SkillTypeIcon(const std::string& type);

    void InitAwakequestionpopup(const ZGS_MYOPERATOR& record, const jsOperatorawaken& step);
    void OnClickedOK();
    void OnClickedCancel();
};

// The step reached: the operator's art, bonus, unlocked skill and skin, and a level-up line.
class csAwakenResult : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objOperator;  // child 0 carries the art
    eng::Ref<eng::Image> m_imgAwakenicon;
    eng::Ref<eng::Text> m_strAttack;
    eng::Ref<eng::GameObject> m_Skillback;
    eng::Ref<eng::Image> m_imgSkillicon;
    eng::Ref<eng::GameObject> m_Skinback;
    eng::Ref<eng::Image> m_imgSkinicon;
    eng::Ref<csSpeech> m_Balloon;

    static constexpr int32_t kSpeechSituation = 12;
    struct Line {
        std::string text;
        int32_t voice = 0;  // the operator whose voice plays, 0 for none
    };
    // The line said on the result: the skin lines when the operator's first skin of item class 10
    // is owned and its skin table exists, else the normal lines; none when the chosen table has
    // no line for the situation.
    static std::optional<Line> ChooseSpeech(const csJsondatas& data, const csUserCollection& user,
                                            int32_t operatorindex, eng::RandomSource* random = nullptr);

    void InitAwakenResult(const ZGS_MYOPERATOR& record, const jsOperatorawaken& step);
    void OnClickedExit();
    void FixedUpdate() override;
};

// The server found the essence short: the exchange for the chosen row, or the mission map.
class csNoessencepopup : public eng::Component {
public:
    eng::Ref<csAwakentable> m_Awakentable;
    eng::Ref<eng::GameObject> m_OperatorSetting;
    eng::Ref<eng::GameObject> m_OperatorList;

    void OnClickedExchangeessence();
    void OnClickedMission();
    void OnClickedCancel();
};
