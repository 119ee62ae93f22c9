#pragma once
// The stat reroll: the player excludes the stat slots to keep and rolls the others anew in one
// REROLL_PARTS request paid in boost money (item 8); the new stats are revealed one slot at a
// time. Opened by the parts detail screen, which it tells about the rerolled part.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
#include "game/state/csOutcome.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng
class csPartsicon;
struct ZGS_REROLL_PARTS_SUCC_U;

class csRerollparts : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Rerollparts";
    static constexpr const char* kGaugePath = "Prefabs/UI/Rerollgauage";
    static constexpr const char* kNoneIncludedText =
        "모든 스테이터스를 제외하였습니다.\n최소 1개 이상의 재조정할 스테이터스를 선택해주세요.";
    static constexpr const char* kShortText = "보유량이 부족합니다.\n확인 후에 다시 시도해주세요.";
    static constexpr const char* kFailText = "시스템 오류입니다. 잠시 후 다시 시도해주세요.";
    static constexpr int32_t kBoostmoney = 8;
    static constexpr float kRevealStep = 0.5f;  // seconds between a gauge and its stat

    eng::Ref<eng::Image> m_imgParts;
    eng::Ref<csPartsicon> m_Partsicon;
    eng::Ref<eng::Image> m_imgTier;
    eng::Ref<eng::Text> m_strNeedBoostmoney;
    eng::Ref<eng::Text> m_strMyBoostmoney;
    // One stat slot each: child 1 the stat text, child 2 the slot's toggle with a child "LockOn"
    // (the excluded mark).
    std::array<eng::Ref<eng::GameObject>, 5> m_objRerollStatus;
    eng::Ref<eng::GameObject> m_objRerollicon;
    eng::Ref<eng::ObjectTemplate> m_pfRerollgauage;
    ZGS_MYPART m_Partsdata;
    eng::Ref<eng::GameObject> m_objParent;  // told about the rerolled part (the detail screen)
    bool m_bRerolling = false;

    void InitRerollparts(const ZGS_MYPART& record, eng::GameObject* parent, bool reset);
    void OnClickedCheckstat(int32_t slot);
    void OnClickConfirm();
    void OnClickExit();
    void OnClickCancel();
    // Binds the boost money cell to item 8, then the screen base's first showing.
    void Start() override;
    void FixedUpdate() override;
    // Busy ends with the screen: a reveal cut short by Cancel leaves no gauge and no busy state.
    void OnHide() override;

    // Slot i: open (kind not 0) and included (toggle shown, "LockOn" hidden).
    bool IsIncluded(int32_t slot) const;
    void DrawRerollstats(const ZGS_MYPART& record, bool reset, int32_t onlySlot = -1);
    void RefreshRerollcost();
    // A reroll's answer, once the reply table applied it: the reveal starts, or the screen is usable
    // again.
    void ReceiveRerollparts(const csOutcome<ZGS_REROLL_PARTS_SUCC_U>& outcome, std::array<uint8_t, 5> flags);

private:
    eng::Text* StatText(int32_t slot) const;
    eng::GameObject* LockOn(int32_t slot) const;
    eng::GameObject* Toggle(int32_t slot) const;
    void RemoveGauges() const;
    void ShowRerollparts(const ZGS_REROLL_PARTS_SUCC_U& rec, std::array<uint8_t, 5> flags);
    eng::Task CoRerollparts(std::array<uint8_t, 5> flags);
    eng::Task CoShowRerollresult(ZGS_MYPART record, std::array<uint8_t, 5> flags);
};
