#pragma once
// After a pull: the door effect, then the result screen that reveals the rewards page by page
// (three slots a page), lists everything of a ten-pull at the end, offers one more pull and shows
// a received-operator popup for each new operator.

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsGachya.h"
#include "game/ui/csUISound.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class SkeletonGraphic;
}  // namespace eng

class csGachyasource;

class csGachyaresult : public csUIView {
public:
    static constexpr const char* kRevealTask = "CoGachyaresult";

    std::array<eng::Ref<eng::GameObject>, 9> m_objRewardRaredos;
    std::array<eng::Ref<eng::GameObject>, 9> m_objRewarditem;
    std::array<eng::Ref<eng::GameObject>, 3> m_objRewardCharacter;
    eng::Ref<eng::GameObject> m_objResultview;
    eng::Ref<eng::GameObject> m_tfResultparent;
    eng::Ref<eng::ObjectTemplate> m_pfRewarditem;
    eng::Ref<eng::ObjectTemplate> m_pfResultPartsicon;
    eng::Ref<eng::ObjectTemplate> m_pfPartsicon;
    eng::Ref<eng::GameObject> m_btnSkip;
    eng::Ref<eng::GameObject> m_btnConfirm;
    eng::Ref<eng::GameObject> m_btn1More;
    std::vector<eng::Ref<eng::GameObject>> m_objStars;
    eng::Ref<csGachyasource> m_lpGachyasource;
    std::vector<ZGS_GACHYA_NEW_U> m_arrGachyadatas;
    int32_t m_iGachyaindex = 0;
    bool m_bIs10gachya = false;
    bool m_bWaittouch = false;
    // The part icon of the revealed pages (one at a time).
    eng::Ref<eng::GameObject> m_lpPartsicon;

    void Start() override;
    void FixedUpdate() override;
    void OnClickedExit() override { OnClickedConfirm(); }

    void InitGachyaresult(csGachyasource* gate, std::vector<ZGS_GACHYA_NEW_U> arrGachyadatas,
                          int32_t gachyaindex, bool is10gachya);
    void OnClickedConfirm();
    void OnClickedRetry();
    void OnClickedSkip();
    void ShowResultview();
    void InitMorebutton();
    // The one-more button's row laid out again after its icons and labels changed.
    void LayoutMorebutton();

private:
    eng::Task CoGachyaresult();
    eng::Task CoShowNewoperators();
    void ShowPage(const ZGS_GACHYA_NEW_U& page, std::array<bool, 3>& isoperatorpiece,
                  std::array<int32_t, 3>& operatorpieceindex);
    void PresentSlots(const ZGS_GACHYA_NEW_U& page, const std::array<bool, 3>& isoperatorpiece,
                      const std::array<int32_t, 3>& operatorpieceindex, int32_t trycount);
    eng::GameObject* AddCell(int32_t itemindex, const std::string& sprite, const std::string& count,
                             const std::string& name);
    void HideFrames();
};

class csGachyaFX : public csUISound {
public:
    eng::Ref<eng::Image> m_imgGateLdoor1;
    eng::Ref<eng::Image> m_imgGateLdoor12;
    eng::Ref<eng::Image> m_imgGateRdoor1;
    eng::Ref<eng::Image> m_imgGateRdoor12;
    eng::Ref<eng::Image> m_imgGachyaTitle;
    eng::Ref<eng::SkeletonGraphic> m_Spine;
    float m_fTime = 0.f;
    bool m_bSkip = false;
    bool ISSKIP() const { return m_bSkip; }

    void InitGachyaFX(int32_t gachyaindex);
    void FixedUpdate() override;
};
