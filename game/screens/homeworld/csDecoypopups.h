#pragma once
// The small decoy screens: the withdraw confirmation with the standing decoy's card, the decoy
// catalogue with its six rank tabs, and a test component of their templates.

#include <array>
#include <cstdint>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/protocol/zgsMosung.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng

class csDecoywithdrawpopup : public eng::Component {
public:
    eng::Ref<eng::Text> m_strName;
    eng::Ref<eng::Text> m_strChance;
    eng::Ref<eng::Text> m_strTime;
    eng::Ref<eng::Text> m_strContent;
    eng::Ref<eng::Text> m_strLevel;
    eng::Ref<eng::Image> m_imgRank;
    eng::Ref<eng::Image> m_imgClass;
    eng::Ref<eng::Image> m_imgMonster;
    eng::Ref<eng::Image> m_imgArea;

    // The map's entry for its placed decoy.
    void InitDecoywithdrawpopup(int32_t decoyindex, const PlacedDecoyRecord& placed);
    void OnClickedOK();
    void OnClickedCancel() { gameObject()->SetActive(false); }
};

class csDecoyselectview : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Decoyselectview";
    static constexpr std::array<const char*, 6> kTabs{"", "C", "B", "A", "S", "SS"};

    eng::ObjectTemplate* m_pfDecoymenuitem = nullptr;
    eng::Ref<eng::GameObject> m_tfDecoyparent;
    std::array<eng::Ref<eng::GameObject>, 6> m_btnMenus;
    int32_t m_iMenuindex = 0;
    eng::Ref<eng::GameObject> m_Decoybatchview;

    void InitDecoyselectview() { OnClickedMenu(m_iMenuindex); }
    // Only the pending decoy tutorial step; the screen base's show step is not run.
    void OnShow() override;
    // Tabs outside 0..5 are ignored.
    void OnClickedMenu(int32_t tab);
    void CloseWindow();
    void ShowDecoybatchview(int32_t, int32_t, int32_t) {}
};

// A test component of the templates, with no part in the decoy mode: at its first run it starts
// two tasks that each wait one frame; SetColor gives the image on its object an HTML colour.
class csTestarabi : public eng::Component {
public:
    eng::Ref<eng::Text> m_strTest;  // not used

    void Start() override { ShowArabi(); }
    void ShowArabi();
    // A text that is no colour changes nothing.
    void SetColor(std::string_view html);

private:
    eng::Task CoWaitFrame();
};
