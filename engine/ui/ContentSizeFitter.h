#pragma once
// Sizes its own rect to its content's preferred size along the axes set to
// fit. Headless it runs only on an explicit layout pass.

#include "engine/core/Component.h"

namespace eng {

class ContentSizeFitter : public Component {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;

    void SetLayoutHorizontal();
    void SetLayoutVertical();
};

// Per-child layout overrides (values below 0 mean "not set").
class LayoutElement : public Component {
public:
    bool ignoreLayout = false;
    float minWidth = -1.f, minHeight = -1.f;
    float preferredWidth = -1.f, preferredHeight = -1.f;
    float flexibleWidth = -1.f, flexibleHeight = -1.f;
};

}  // namespace eng
