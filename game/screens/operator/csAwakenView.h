#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/data/jsUnitrecords.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csOutcome.h"
#include "game/ui/csBuypopupLink.h"
#include "game/ui/csPrefabEng.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class ScrollRect;
class Slider;
class Text;
}  // namespace eng
class csOperatorSetting;
class csAwakenView;
class csAwakenquestionpopup;
class csAwakenResult;
class csNoessencepopup;

// One step of the awakening ladder: number, icon, attack bonus, the skill and skin it unlocks for
// the operator, and the own essence held against the step's need. Covered when reached or beyond
// the next step; a tap on an uncovered row asks the screen to take it.
class csAwakentable : public csPrefabEng {
public:
    eng::Ref<eng::Text> m_strAwakennum;
    eng::Ref<eng::Image> m_imgAwakenicon;
    eng::Ref<eng::Text> m_strAttack;
    eng::Ref<eng::GameObject> m_Skillback;
    eng::Ref<eng::Image> m_imgSkillicon;  // child 0 holds "WEAPON", "PASSIVE", "ACTIVE"
    eng::Ref<eng::GameObject> m_Skinback;
    eng::Ref<eng::Image> m_imgSkinicon;
    eng::Ref<eng::GameObject> m_objEssenceicon;  // child 0: the image, its child "Count" child 0: the count
    eng::Ref<eng::Text> m_strNeedcount;
    eng::Ref<eng::GameObject> m_objClearback;
    eng::Ref<eng::GameObject> m_objUnlockback;
    // The screen made last: every row talks to it.
    inline static eng::Ref<csAwakenView> m_lpParent;
    jsOperatorawaken m_Operatorawaken;

    void InitAwakentable(const ZGS_MYOPERATOR& record, const jsOperatorawaken& step, bool cleared, bool next);
    void OnClickedAwaken();
    void OnClickedPlusessence();
};

// The awakening ladder of one owned operator, with a dot per step under it. The next step's row
// opens the question popup; its confirmation sends OPERATOR_AWAKEN.
struct ZGS_OPERATOR_AWAKEN_SUCC_U;

class csAwakenView : public csUIView {
    ENG_MESSAGES(csAwakenView, ENG_MSG(RefreshItemlist), ENG_MSG(ProcessBuyMymarketplanetItem))

public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/AwakenView";
    static constexpr const char* kRowTemplatePath = "Prefabs/UI/Awakentable";
    static constexpr const char* kDotTemplatePath = "Prefabs/UI/Awakennemo";
    static constexpr int32_t kEssencebase = 300000;

    eng::Ref<eng::ObjectTemplate> m_pfPublicEssencepopup;
    eng::Ref<csNoessencepopup> m_Noessencepopup;
    eng::Ref<eng::ObjectTemplate> m_pfAwakentable;
    eng::Ref<eng::ObjectTemplate> m_pfNemo;
    eng::Ref<eng::ScrollRect> m_srAwakentable;
    eng::Ref<eng::GameObject> m_tfAwakenparent;  // its parent's parent carries the scroll list
    eng::Ref<eng::GameObject> m_tfNemoparent;
    eng::Ref<eng::Slider> m_sldLader;
    eng::Ref<eng::Image> m_imgCommonessece;
    eng::Ref<eng::Text> m_strEssencecount;
    eng::Ref<csAwakenquestionpopup> m_Questionpopup;
    eng::Ref<csAwakenResult> m_AwakenResult;
    ZGS_MYOPERATOR m_Myoperator;
    eng::Ref<csOperatorSetting> m_OperatorSetting;
    eng::Ref<eng::GameObject> m_objMarketplentitem;  // first child: the market's large card
    int32_t m_iMarketplanetindex = 0;                // nothing offers a row here: it stays 0

    // ---- essence ----
    static int32_t PublicEssenceItem(int32_t operatorindex);  // 0 without the operator's row
    static int32_t OwnEssenceItem(int32_t operatorindex) { return kEssencebase + operatorindex; }
    // "+", the step's bonus at the operator's element times 100, "%"; "+0%" without one.
    static std::string AttackText(const jsOperatorawaken& step, int32_t operatorindex);
    // The first skill row of the step for the operator, or none.
    static const jsOperatorskill* SkillOf(const jsOperatorawaken& step, int32_t operatorindex);
    static const jsAwakenSkin* SkinOf(const jsOperatorawaken& step, int32_t operatorindex);
    // "WEAPON" 1, "PASSIVE" 2, "ACTIVE" 3; 0 for any other type.
    static int32_t SkillTypeNumber(const std::string& type);
    static std::string SkillIcon(int32_t operatorindex, int32_t typenumber);

    void InitAwakenView(csOperatorSetting* opener, const ZGS_MYOPERATOR& record);
    void RefreshItemlist();
    void SelectAwaken(csAwakentable* row, const jsOperatorawaken& step);
    void ExcuteAwake(const jsOperatorawaken& step);
    void ShowPublicessencepopup(eng::GameObject* opener, int32_t publiccount, int32_t essenceitem,
                                int32_t needed, int32_t owncount);
    void OnAwakenlistChanged();
    void OnLaderChanged();
    void OnClickedExit() override;
    // The banner's offer asked in the market's buy popup; nothing without its market row.
    void OnClickedMarketplanetitem();
    // The buy popup's answer, already applied to the state, by name.
    void ProcessBuyMymarketplanetItem(csPacketArg* packet);
    // The applied awakening: the shown record, the materials and the result.
    void ShowAwakened(const ZGS_OPERATOR_AWAKEN_SUCC_U& rec);
    // An awakening's answer, once the reply table applied it.
    void ProcessOperatorAwaken(const csOutcome<ZGS_OPERATOR_AWAKEN_SUCC_U>& outcome);
    void Awake() override;

    // The scroll position the last opening asked for.
    float m_fScrollTarget = 0.f;

private:
    eng::Task CoOperatorAwaken(int32_t step);
    eng::Task CoScrollToStep(float position);
    bool m_bAwakening = false;
};
