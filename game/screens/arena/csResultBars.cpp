/*
 * Sets a slider's range and value and writes the value, rounded down, into its label child.
 */
#include "game/screens/arena/csResultBars.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace resultbars {

void Fill(const eng::Ref<eng::Slider>& bar, float low, float high, float value) {
    eng::Slider* s = bar.get();
    if (s == nullptr) return;
    s->SetMinValue(low);
    s->SetMaxValue(high);
    s->SetValue(value);
    // The floor comes first because N0 alone rounds: 1234.9 shows as 1,234, not 1,235.
    if (eng::GameObject* name = s->gameObject()->FindChild("Name"))
        if (auto* t = name->GetComponent<eng::Text>())
            t->SetText(eng::Format("{0:N0}", static_cast<double>(std::floor(value))));
}

}  // namespace resultbars
