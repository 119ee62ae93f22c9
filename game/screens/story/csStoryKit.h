#pragma once
// What the two story screens share.

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Color.h"
#include "game/screens/story/csStoryscript.h"

namespace storykit {

// The tint of the figures that do not speak.
inline constexpr eng::Color kDim{0.5f, 0.5f, 0.5f, 1.f};

// The line's cell in column, or the empty text.
inline const csTablecell& Text(const csTablerow& line, const char* column) {
    static const csTablecell empty;
    const csTablecell* cell = csStoryscript::Cell(line, column);
    return cell ? *cell : empty;
}

// The figure of a character in the skin ("default" for none), fitted to its bounds.
inline void Refit(eng::GameObject* character, const std::string& skin) {
    auto* figure = character ? character->GetComponent<eng::SkeletonGraphic>() : nullptr;
    if (figure == nullptr) return;
    figure->initialSkinName = skin.empty() ? "default" : skin;
    figure->Initialize(true);
    figure->MatchRectTransformWithBounds();
}

}  // namespace storykit
