/*
 * Fills the all-skins screen and the skin preview picture of the planet market. Opening the screen
 * and a purchase both redraw the gold and crystal labels; a purchase then offers its record to the
 * listed cards until one accepts it. The preview looks its picture up in a table that Awake fills,
 * so Awake has to run before InitSkinpreview.
 */
#include "game/screens/market/csAllSkinview.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/market/csMarketRows.h"
#include "game/screens/market/csMarketplanet.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csUIView.h"

void csAllSkinview::ShowBalances() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    csIcon::SetText(m_strGold, market::MoneyText(um->m_lGold));
    csIcon::SetText(m_strCrystal, market::MoneyText(um->m_iCrystal));
}

void csAllSkinview::InitAllSkinview(const std::vector<Myskinsaleitem>&) {
    ShowBalances();
    if (eng::GameObject* list = m_tfItemlist.get()) {
        csUIView::DestroyChildren(list);
    }
}

void csAllSkinview::OnBuySkinitem(const ZGS_MYOPERATOR& record, const jsMarketplanetSkinitem&) {
    ShowBalances();
    eng::GameObject* list = m_tfItemlist.get();
    if (list == nullptr) return;
    for (int i = 0; i < list->childCount(); ++i) {
        auto* card = list->GetChild(i)->GetComponent<csMarketplanetitemSkin>();
        // Soldout returning true ends the walk, so cards after the one that took the record are
        // not asked. Children without the card component are passed over.
        if (card != nullptr && card->Soldout(record)) return;
    }
}

void csMarketplanetAllskin::OnClickedButton() {
    if (csMarketplanet* m = m_Marketplanet.get()) m->OnAllskin();
}

void csSkinpreview::Awake() {
    m_hashPreviewimages = {{53, 29}, {54, 29}, {55, 12}, {56, 12}, {67, 10}, {68, 10}, {71, 14}, {72, 14}};
}

void csSkinpreview::InitSkinpreview(int32_t skinindex) {
    auto it = m_hashPreviewimages.find(skinindex);
    eng::Image* img = m_imgOperator.get();
    if (it == m_hashPreviewimages.end() || img == nullptr) return;  // a skin without a preview picture
    // D3 pads the number to three digits: skin 53 gives 29 and so PREVIEW-029.
    csIcon::SetSprite(m_imgOperator, eng::Format("Images/UI/Marketplanet/PREVIEW-{0:D3}", it->second));
    img->SetNativeSize();
    eng::RectTransform* rt = img->gameObject()->rectTransform();
    eng::GameObject* canvas = csUIView::SceneCanvas();
    eng::RectTransform* crt = canvas != nullptr ? canvas->rectTransform() : nullptr;
    if (rt == nullptr || crt == nullptr) return;
    // Read after SetNativeSize, because the picture's own proportions set the width: 500 by 1000
    // on a canvas 2000 high becomes 1000 by 2000. A height of zero is left alone, as it would
    // divide by zero.
    const eng::Vector2 native = rt->sizeDelta();
    const float h = crt->rect().height;
    if (native.y > 0.f) rt->SetSizeDelta({native.x * h / native.y, h});
    rt->SetAnchoredPosition({0.f, 0.f});
}

void csSkinpreview::OnClickedCancel() { gameObject()->SetActive(false); }
