#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csOutcome.h"
#include "game/ui/csPrefabEng.h"

namespace eng {
class GameObject;
class Image;
class SkeletonGraphic;
class Slider;
class Text;
}  // namespace eng
struct jsLevelunlock;
struct ZGS_HEALING_OUT_OPERATOR_SUCC_U;
struct ZGS_HEALING_UNLOCKINDEX_SUCC_U;
class csHealingroom;
class csSpeech;

// One bed of the healing room: locked (its level named), empty (open, or to unlock for a price) or
// occupied (the time left, the mental gauge and the hearts earned, counted once a second).
class csHealingcard : public csPrefabEng {
    ENG_MESSAGES(csHealingcard, ENG_MSG(OnHealStopSucc), ENG_MSG(OnClickedExit))
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Pieces/Healingcard";
    static constexpr const char* kNoCrystalText = "크리스탈이 부족합니다.";
    static constexpr const char* kNoGoldText = "골드가 부족합니다.";
    static constexpr int32_t kSpeechStart = 9;
    static constexpr int32_t kSpeechHealing = 10;

    eng::Ref<csHealingroom> m_Healingroom;
    eng::Ref<eng::Text> m_strIndex;
    eng::Ref<eng::Image> m_imgOperator;
    eng::Ref<eng::SkeletonGraphic> m_Operator;
    eng::Ref<eng::GameObject> m_objNametag;
    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::GameObject> m_objTimetag;
    eng::Ref<eng::Text> m_strTime;
    eng::Ref<eng::Slider> m_sldMental;
    eng::Ref<eng::Text> m_strMentalper;
    eng::Ref<eng::Image> m_imgPercent;
    eng::Ref<eng::Image> m_imgMentalfill;
    eng::Ref<eng::GameObject> m_objBlanktag;
    eng::Ref<eng::GameObject> m_objUnlocktag;
    eng::Ref<eng::Image> m_imgGoldicon;
    eng::Ref<eng::Text> m_strUnlockgold;
    eng::Ref<eng::GameObject> m_objLocktag;
    eng::Ref<eng::Text> m_strLockleveltxt;
    eng::Ref<eng::GameObject> m_objHealingmenu;
    eng::Ref<eng::GameObject> m_objPremium;
    eng::Ref<csSpeech> m_Balloon;
    std::vector<std::string> m_arrSpeeches;
    eng::Ref<eng::Text> m_strHeartcount;
    ZGS_MYOPERATOR m_Myoperator;
    ZGS_MYHEALSLOT m_lpMyhealtable;

    int32_t HEALINDEX() const { return m_lpMyhealtable.m_iSlotindex; }
    int32_t MYOPERATORINDEX() const { return m_Myoperator.m_iUniqindex; }

    // Occupied, empty (row: the bed's unlock row, or none for a start bed) and locked.
    void InitHealingcard(const ZGS_MYHEALSLOT& bed, const ZGS_MYOPERATOR& record, bool washealing);
    void InitHealingcard(const ZGS_MYHEALSLOT& bed, const jsLevelunlock* row);
    void InitHealingcard(const jsLevelunlock& row);

    void OnClickedUnlockslot();
    void OnClickedSelectOperator();
    void OnHealStopSucc(eng::Object* reply);
    void ShowHealStop(const ZGS_HEALING_OUT_OPERATOR_SUCC_U& reply);
    void OnClickedExit() {}
    void FixedUpdate() override;

    // Draws the time, gauge, percent and hearts of the bed at the clock's now.
    void RefreshHealstate(const ZGS_MYHEALSLOT& bed, const ZGS_MYOPERATOR& record);
    void ShowHealingUnlocked(const ZGS_HEALING_UNLOCKINDEX_SUCC_U& rec);
    void ProcessHealingUnlockindex(const csOutcome<ZGS_HEALING_UNLOCKINDEX_SUCC_U>& outcome);

    // Whether the operator's own skin counts as owned (its speeches then come from the skin table).
    static bool OwnsSkin(int32_t operatorindex);
    // The lines of a speech kind for the operator (none when the tables hold none).
    static const std::vector<std::string>* Speeches(int32_t operatorindex, int32_t kind, int32_t* voice);

private:
    void SetIndexAndMenu(const ZGS_MYHEALSLOT& bed);
    void SayStart();
    void Speak();
    eng::Task CoHealtimer(ZGS_MYHEALSLOT bed);
    eng::Task CoHealingUnlockindex(int32_t bed);
};
