/*
 * Lets the player choose a count between a lower and an upper bound by slider, plus and minus
 * buttons or typed text. The three text labels hold the state: the bounds and the current count
 * are parsed back from them on each use. Setup has to run first to fill them, and every later
 * change goes through SetCurrent, which clamps the value, updates label and slider and then calls
 * OnCountChanged.
 */
#include "game/screens/inventory/csItemcountView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csInventoryUtil.h"

namespace {
int32_t LabelNumber(const eng::Text* t) { return t != nullptr ? inventory::ParseCount(t->text()) : 0; }
}  // namespace

void csItemcountView::Setup(int32_t itemindex, int32_t upper) {
    m_iItemindex = itemindex;
    m_bBusy = false;
    // A negative bound becomes 0, which leaves 0 as the only choice. The count starts at the upper
    // bound.
    if (upper < 0) upper = 0;
    const jsIteminfo* row = inventory::ItemRow(itemindex);
    if (eng::GameObject* icon = m_objItemicon.get())
        if (auto* img = icon->GetComponent<eng::Image>()) img->SetSprite(inventory::ItemSprite(itemindex));
    if (eng::Text* t = m_strTitle.get()) t->SetText(row != nullptr && row->NAME ? *row->NAME : std::string());
    if (eng::Text* t = m_strMincount.get()) t->SetText("0");
    if (eng::Text* t = m_strMaxcount.get()) t->SetText(std::to_string(upper));
    if (eng::Slider* s = m_sldItemcount.get()) {
        s->SetWholeNumbers(true);
        s->SetMinValue(0.f);
        s->SetMaxValue(static_cast<float>(upper));
        s->SetValueWithoutNotify(static_cast<float>(upper));
    }
    if (eng::Text* t = m_strCurcount.get()) t->SetText(std::to_string(upper));
    OnCountChanged();
}

int32_t csItemcountView::Lower() const { return LabelNumber(m_strMincount.get()); }
// Never below Lower, because std::clamp requires ordered bounds.
int32_t csItemcountView::Upper() const { return std::max(Lower(), LabelNumber(m_strMaxcount.get())); }

int32_t csItemcountView::Current() const {
    return std::clamp(LabelNumber(m_strCurcount.get()), Lower(), Upper());
}

void csItemcountView::SetCurrent(int32_t value) {
    value = std::clamp(value, Lower(), Upper());
    if (eng::Text* t = m_strCurcount.get()) t->SetText(std::to_string(value));
    // Set without notification, so that this write does not come back through OnSliderChanged.
    if (eng::Slider* s = m_sldItemcount.get()) s->SetValueWithoutNotify(static_cast<float>(value));
    OnCountChanged();
}

void csItemcountView::OnSliderChanged() {
    const eng::Slider* s = m_sldItemcount.get();
    if (s == nullptr) return;
    SetCurrent(static_cast<int32_t>(std::trunc(s->value())));
}

void csItemcountView::OnClickedPlus() {
    if (m_bBusy) return;
    const int32_t current = Current();
    SetCurrent(current < Upper() ? current + 1 : current);
}

void csItemcountView::OnClickedMinus() {
    if (m_bBusy) return;
    const int32_t current = Current();
    SetCurrent(current > Lower() ? current - 1 : current);
}

void csItemcountView::OnInputend() {
    if (m_bBusy) return;
    std::string typed;
    if (const eng::InputField* f = m_ifInput.get())
        typed = f->text();
    else if (const eng::Text* t = m_strInputtext.get())
        typed = t->text();
    // Input that is empty after stripping keeps the current count instead of being parsed.
    if (inventory::StripEndmarks(typed).empty()) return;
    SetCurrent(inventory::ParseCount(typed));
}
