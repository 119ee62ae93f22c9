#pragma once
// The market banner of the growth screens, in their templates: a hidden node whose first child is
// the market's large card (where the market's templates are registered) and whose card tap and
// "Buy" button both ask the screen's question.

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/csMarketcard.h"
#include "game/ui/csTemplateParts.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUIView.h"

namespace operatortemplates {

template <class Fn>
eng::GameObject* MarketBanner(const csTreeBuilder& at, Fn onTap) {
    csTreeBuilder banner = at.Node("Marketplanetitem");
    if (eng::GameObject* card =
            csUIView::PlaceUnder(templateparts::Template(csMarketcard::kTemplatePath), banner)) {
        card->SetName("Itembig");
        if (eng::GameObject* tap = card->FindChild("Button"))
            if (auto* button = tap->GetComponent<eng::Button>()) banner.On(button->onClick, onTap);
    }
    banner.Button("Buy", onTap);
    return templateparts::Hidden(banner);
}

}  // namespace operatortemplates
