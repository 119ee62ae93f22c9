#pragma once
// Widgets around the planet market: the all-skins screen and its button, the skin preview
// picture and the side button.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/data/jsContentrecords.h"
#include "game/protocol/zgsOwned.h"
#include "game/screens/market/csMarketplanetitems.h"
#include "game/ui/csUIView.h"

namespace eng {
class GameObject;
class Image;
class ObjectTemplate;
class Text;
}  // namespace eng

class csMarketplanet;

// A skin offer with the player's state of it.
struct MarketplanetSkinrow : jsMarketplanetSkinitem {
    Myskinsaleitem m_Myskinsaleitem;
};

class csAllSkinview : public csUIView {
public:
    eng::Ref<eng::Text> m_strGold;
    eng::Ref<eng::Text> m_strCrystal;
    eng::Ref<eng::GameObject> m_tfItemlist;
    eng::Ref<eng::ObjectTemplate> m_pfItemskin;
    eng::Ref<csMarketplanet> m_Marketplanet;

    // The base's first-show step does not run here.
    void Start() override {}
    void InitAllSkinview(const std::vector<Myskinsaleitem>& states);
    void OnBuySkinitem(const ZGS_MYOPERATOR& record, const jsMarketplanetSkinitem& row);
    void OnClickedBuySkin(const jsMarketplanetSkinitem&, const Myskinsaleitem&) {}

private:
    void ShowBalances();
};

class csMarketplanetAllskin : public eng::Component {
public:
    eng::Ref<csMarketplanet> m_Marketplanet;
    void InitMarketplanetAllskin(csMarketplanet* market) { m_Marketplanet = market; }
    void OnClickedButton();
};

class csSkinpreview : public eng::Component {
public:
    eng::Ref<eng::Image> m_imgOperator;
    std::unordered_map<int32_t, int32_t> m_hashPreviewimages;

    void Awake() override;
    void InitSkinpreview(int32_t skinindex);
    void OnClickedCancel();
};

class csOnestorepointzone : public eng::Component {
public:
    void OnClickedOnestore() {}
};
