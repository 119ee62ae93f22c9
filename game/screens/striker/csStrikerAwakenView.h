/*
 * Declares the awakening screen of a striker, the row drawn for a step and the panel that shows a
 * finished one. Clicking the row of the next step opens the picker in m_Questionpopup. When an
 * awakening succeeds, the picker calls InitAwakenView again with the updated record, then turns on
 * m_AwakenResult and fills it. The same row type also serves inside the picker and the result
 * panel, so a change to a row shows in all three places.
 */
#pragma once

#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsOwned.h"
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
struct jsStrikerAwaken;
class csStrikerAwakenquestion;
class csStrikerSetting;
class csStrikerStatus;
class csStrikericon;
class csStrikerawakenResult;

// The awakening ladder of one striker: a row per step with its bonuses and the duplicates owned
// against those the step consumes, and dots for the steps reached, the next and those beyond.
class csStrikerAwakenView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/StrikerAwakenView";
    static constexpr const char* kRowTemplatePath = "Prefabs/UI/Pieces/Strikerawakentable";
    static constexpr const char* kNemoTemplatePath = "Prefabs/UI/Pieces/Strikerawakennemo";
    static constexpr int32_t kTutorialBlock = 2300000;

    eng::Ref<eng::ObjectTemplate> m_pfAwakentable;
    eng::Ref<eng::ObjectTemplate> m_pfNemo;
    eng::Ref<eng::ScrollRect> m_srAwakentable;
    eng::Ref<eng::GameObject> m_tfAwakenparent;
    eng::Ref<eng::GameObject> m_tfNemoparent;
    eng::Ref<eng::Slider> m_sldLader;
    eng::Ref<csStrikerAwakenquestion> m_Questionpopup;
    eng::Ref<csStrikerawakenResult> m_AwakenResult;
    // A copy of the record, not a view into the user's state: a later change there shows here only
    // after InitAwakenView runs again.
    ZGS_MYSTRIKER m_lpMystriker;
    // The picker hands this back as the opener when it redraws the ladder after an awakening.
    eng::Ref<csStrikerSetting> m_StrikerSetting;
    float m_fStartposition = 0.f;

    void Awake() override;
    void OnShow() override;
    void InitAwakenView(csStrikerSetting* opener, const ZGS_MYSTRIKER& record);
    void SelectAwaken(const jsStrikerAwaken* step);
    void RefreshItemlist();
    void OnAwakenlistChanged();
    void OnLaderChanged(float value);
    void OnClickedExit() override;

private:
    eng::Task CoScrollToStep(float position);
    eng::Task CoStartTutorial(int32_t step);
    eng::ScrollRect* List() const;
};

class csStrikerawakentable : public csPrefabEng {
public:
    eng::Ref<eng::Text> m_strAwakennum;
    eng::Ref<eng::Image> m_imgAwakenicon;
    eng::Ref<eng::Text> m_strAttack;
    eng::Ref<csStrikerStatus> m_Strikerstatus;
    eng::Ref<eng::Text> m_strSkilllevel;
    eng::Ref<csStrikericon> m_Strikericon;
    eng::Ref<eng::Text> m_strMycount;
    eng::Ref<eng::Text> m_strNeedcount;
    eng::Ref<eng::GameObject> m_objClearback;
    eng::Ref<eng::GameObject> m_objUnlockback;
    // One slot shared by every row, whichever screen holds the row, so rows cannot belong to two
    // different views at once.
    inline static eng::Ref<csStrikerAwakenView> m_lpParent;
    // Not owned: the step data must outlive the row that points at it.
    const jsStrikerAwaken* m_Strikerawaken = nullptr;

    // A cleared row shows m_objClearback, a row that is neither cleared nor next shows
    // m_objUnlockback, and the next row shows neither. The picker passes cleared false and next
    // true for its own copy of the row.
    void InitAwakentable(const ZGS_MYSTRIKER& record, const jsStrikerAwaken* step, bool cleared, bool next,
                         int32_t owned);
    void OnClickedAwaken();
};

class csStrikerawakenResult : public eng::Component {
public:
    eng::Ref<csStrikerawakentable> m_Strikertable;
    eng::Ref<eng::GameObject> m_objStriker;

    void InitAwakenresult(const ZGS_MYSTRIKER& record, const jsStrikerAwaken* step);
    void OnClickedExit();
    void FixedUpdate() override;
};
