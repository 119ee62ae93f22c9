/*
 * Tests the all-skins screen and the skin preview on the market fixture. The first test goes from
 * the button through the market to the screen, then clears, buys and exits; the second sizes a
 * preview on a canvas of known height and closes it.
 */
#include "game/screens/market/csAllSkinview.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/market/MarketTest.h"
#include "game/ui/csIcon.h"

namespace {

class MarketplanetSkins : public markettest::MarketTest {};

TEST_F(MarketplanetSkins, TheButtonOpensTheScreenWhichShowsBalancesAndNoCards) {
    OpenMarket();
    um->m_lGold = -5;
    um->m_iCrystal = 1500;
    auto* button = eng::GameObject::CreateUI("Allskin", canvas)->AddComponent<csMarketplanetAllskin>();
    button->InitMarketplanetAllskin(market);
    button->OnClickedButton();
    csAllSkinview* view = market->m_AllSkinview.get();
    ASSERT_TRUE(view->gameObject()->activeSelf());
    eng::GameObject* list = view->m_tfItemlist.get();
    // A leftover child, so that the count of 0 below proves InitAllSkinview empties the list.
    eng::GameObject::CreateUI("Old", list);
    view->InitAllSkinview({});
    EXPECT_EQ(list->childCount(), 0);
    // Gold of -5 is shown as 0, and 1500 crystals get a thousands separator.
    EXPECT_EQ(view->m_strGold->text(), "0");
    EXPECT_EQ(view->m_strCrystal->text(), "1,500");
    // A card asked to apply a record never holds it: the walk ends without a change.
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>("Prefabs/UI/Marketplanet/ItemSkin");
    auto* card = eng::Instantiate(tmpl, list)->GetComponent<csMarketplanetitemSkin>();
    jsMarketplanetSkinitem row;
    row.NAME = "SKIN";
    card->InitMarketplanetitemSkin(view, row, true, {});
    view->OnBuySkinitem({}, row);
    EXPECT_TRUE(csIcon::IsActive(card->m_objSoldout));
    EXPECT_EQ(card->m_strItemtitle->text(), "SKIN");
    view->OnClickedExit();
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

TEST_F(MarketplanetSkins, ThePreviewFillsTheCanvasHeight) {
    canvas->rectTransform()->SetSizeDelta({1000.f, 2000.f});
    eng::GameObject* obj = eng::GameObject::CreateUI("Skinpreview", canvas);
    auto* preview = obj->AddComponent<csSkinpreview>();
    preview->m_imgOperator = eng::GameObject::CreateUI("Operator", obj)->AddComponent<eng::Image>();
    // Skins 55 and 72 are read straight after AddComponent, so the table must be filled by then.
    EXPECT_EQ(preview->m_hashPreviewimages.at(55), 12);
    EXPECT_EQ(preview->m_hashPreviewimages.at(72), 14);
    preview->InitSkinpreview(999);  // no picture for it: nothing changes
    // 999 is not in the table, so InitSkinpreview returns before it sets a sprite.
    EXPECT_EQ(preview->m_imgOperator->sprite(), nullptr);
    preview->InitSkinpreview(53);
    eng::RectTransform* rt = preview->m_imgOperator->gameObject()->rectTransform();
    // Only the height is checked, since the width depends on the proportions of the picture.
    EXPECT_FLOAT_EQ(rt->sizeDelta().y, 2000.f);
    preview->OnClickedCancel();
    EXPECT_FALSE(obj->activeSelf());
}

}  // namespace
