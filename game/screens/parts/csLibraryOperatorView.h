#pragma once
// The library view of one owned operator: its art (drag, pinch, drift, touch reactions and the
// transform swap of transform skins, speech), the 18 skin buttons, the lead toggle, the lobby's
// full operator view and view switches, arrows to the previous or next owned operator, and in
// editor mode the pick handed to the arrangement editor.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "engine/core/Vector.h"
#include "game/data/jsUnitrecords.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsOwned.h"
#include "game/ui/csUIView.h"

namespace eng {
class Button;
class Collider2D;
class ObjectTemplate;
class SkeletonGraphic;
class Text;
class Image;
class Toggle;
class TrackEntry;
struct SkeletonEventData;
}  // namespace eng
class csSpeech;
class csLobbyOperatoreditBase;

class csLibraryOperatorView : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/LibraryOperatorView";
    static constexpr const char* kSkinFxPath = "Prefabs/UI/LibrarySkinFx";
    static constexpr const char* kSkinHeartPath = "Prefabs/UI/LibrarySkinHeart";
    static constexpr float kLockedGrey = 0.3584906f;
    static constexpr float kBalloonHide = 5.f;
    static constexpr float kIdleSpeech = 10.f;
    static constexpr float kTouchSpeech = 1.f;
    static constexpr float kReactionReset = 3.f;
    static constexpr float kReactionGap = 0.5f;
    static constexpr float kDragPerPixel = 0.004f;
    static constexpr float kPinchPerPixel = 0.001f;
    static constexpr float kMinScale = 0.6f;
    static constexpr float kDrift = 0.8f;
    static constexpr float kHeartLife = 1.f;
    static constexpr float kFxLife = 2.f;
    static constexpr size_t kPrefabPrefix = 19;  // both forms of a transform skin share it

    eng::Ref<eng::GameObject> m_objOperator;  // child 0: the art
    eng::Ref<eng::GameObject> m_objTavikoperator;
    bool m_bDragging = false;
    eng::Vector3 m_vDragdelta{};
    eng::Ref<eng::GameObject> m_btnViewOperator;  // child 0: off marker
    eng::Ref<eng::GameObject> m_btnViewUI;        // child 0: off marker
    eng::Ref<eng::GameObject> m_objSkinbtnwindow;
    eng::Ref<eng::GameObject> m_btnSelect;
    std::array<eng::Ref<eng::GameObject>, 18> m_btnSkins;  // children "Selected", "Locked", "New"
    eng::Ref<eng::GameObject> m_objSkinselected;
    int32_t m_iSkinindex = 0;
    eng::Ref<eng::Toggle> m_tglSenioroperator;
    bool m_bSkipToggle = false;
    eng::Ref<csSpeech> m_Balloon;
    std::vector<std::string> m_arrSpeeches;
    ZGS_MYOPERATOR m_Myoperator;
    eng::Ref<eng::Text> m_strTitle;
    eng::Ref<eng::Image> m_imgBack;
    std::shared_ptr<const jsOperatordata> m_Operatordata;
    int32_t m_iMaxoperatorindex = 0;
    float m_fReactiontime = 0.f;
    int32_t m_iTouchcount = 0;
    eng::Ref<eng::ObjectTemplate> m_pfSkinFx;
    eng::Ref<eng::GameObject> m_objSkinFx;
    eng::Ref<eng::ObjectTemplate> m_pfSkinHeart;
    eng::Ref<eng::GameObject> m_objSkinHeart;
    bool m_bEditormode = false;
    eng::Ref<csLobbyOperatoreditBase> m_Operatoreditview;
    eng::Ref<eng::GameObject> m_btnSkinselect;
    eng::Ref<eng::GameObject> m_objSkinalim;  // child "Titlekor"

    void OnCreate() override;
    void InitOperatorView(const ZGS_MYOPERATOR& record, bool editormode, csLobbyOperatoreditBase* editor);
    void OnClickedSkin(int32_t skin);
    void OnClickedLeft();
    void OnClickedRight();
    void OnClickedSetsenior();
    void OnClickedSelectEditorOperator();
    void OnClickedOperatorFullview();
    void OnClickedOperatoredit();
    void OnClickedViewUI();
    void OnClickedViewOperator();
    void OnClickedExit() override;
    void AddSpeech(const std::string& text);

    // ---- art and touch ----
    void FixedUpdate() override;
    void ReactToTouch(const eng::Collider2D* hit, const std::string& name, bool& speak);
    void OnArtEvent(eng::TrackEntry& entry, const eng::SkeletonEventData& event);
    void OnInComplete(eng::TrackEntry& entry);
    void OnOutComplete(eng::TrackEntry& entry);
    eng::SkeletonGraphic* Art() const;
    bool SkinLocked(int32_t skin) const;

    // The walk of the arrows over owned operator numbers 1..max; the start when none other is
    // owned, and after one lap without finding one (the shown operator may have left the table).
    static int32_t Walk(int32_t from, int32_t max, bool right, const std::vector<bool>& owned);

private:
    eng::Task LoadArtRoutine(int32_t skin, ZGS_MYOPERATOR myoperator, std::string aniname, bool ismine);
    eng::Task SetSeniorRoutine(bool ischeck, int32_t myoperatorindex, int32_t skinindex);
    eng::Task ScrollSkinStripRoutine();
    eng::Task MoveSkinMarkerRoutine();
    eng::Task DriftRoutine();
    void Navigate(bool right);
    void SetLeadToggle(bool lead);
    void Speak();
    void PlayIdle();
    void TintArt(bool colour);
    eng::Vector2 m_vTouchpoint{};  // screen position of the touch being handled
    bool m_bArtEventBound = false;
};
