#pragma once
// The extra store's trader: the info panel the store keeps, the detail view with one button per
// friendship level, and the panel that announces a new level and its reward sent by mail.

#include <array>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/protocol/zgsExtrastore.h"
#include "game/ui/csUIView.h"

namespace eng {
class Image;
class ObjectTemplate;
class Slider;
class Text;
}  // namespace eng
struct jsExtrastoreNpc;

// The trader's row of the table, or none.
const jsExtrastoreNpc* TraderRow(int32_t npcindex);

class csTraderinfo : public eng::Component {
public:
    eng::Ref<eng::Text> m_strLevel, m_strName, m_strExp, m_strLog;
    eng::Ref<eng::Slider> m_sldExp, m_sldReward;
    eng::Ref<eng::GameObject> m_tfRewarditemparent;

    // The panel stays as its template draws it.
    void InitTraderinfo(const ZGS_EXTRASTORENPC& /*trader*/) {}
};

class csLevelbutton : public eng::Component {
public:
    eng::Ref<eng::GameObject> m_objOwner;
    int32_t m_iLevel = 0;

    void InitLevelbutton(int32_t level, eng::GameObject* owner) {
        m_iLevel = level;
        m_objOwner = owner;
    }
    void OnClickedLevel() {}
};

class csExtratradeview : public csUIView {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Extratradeview";
    static constexpr const char* kRankbuttonPath = "Prefabs/UI/Extratraderankbutton";

    eng::Ref<eng::GameObject> m_objOperator;
    eng::Ref<eng::GameObject> m_tfRankparent;
    eng::ObjectTemplate* m_pfRankbutton = nullptr;
    eng::Ref<eng::GameObject> m_btnViewOperator, m_btnViewUI;
    eng::Ref<eng::GameObject> m_objInfowindow, m_objSkinbtnwindow;
    eng::Ref<csTraderinfo> m_Traderinfo;

    void InitExtratradeview(const ZGS_EXTRASTORENPC& trader);
    void OnClickedViewUI();
    void OnClickedViewOperator();
    void OnClickedExit() override { OnClickExit(); }
    void OnClickExit() { gameObject()->SetActive(false); }
    void FixedUpdate() override {}
};

class csTraderlevelup : public eng::Component {
public:
    static constexpr const char* kTemplatePath = "Prefabs/UI/Traderlevelup";

    eng::Ref<eng::GameObject> m_objStorelist;
    std::array<eng::Ref<eng::Text>, 2> m_strLevel;
    eng::Ref<eng::Text> m_strContent, m_strPopupmessage;
    eng::Ref<eng::GameObject> m_objRewardpopup;
    eng::Ref<eng::Image> m_imgPopupicon;
    float m_fShowtime = 0.f;

    void InitTraderlevelup(int32_t npcindex, int32_t level);
    // Closes on a press once the panel has been up for two seconds.
    void FixedUpdate() override;
};
