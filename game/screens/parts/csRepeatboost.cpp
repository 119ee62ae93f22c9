/*
 * Fills the panel once in InitRepeatboost and then lets OnClickedTry redraw the button marks and
 * the count; no field stores the chosen count, so it lives in the marks and the label alone.
 */
#include "game/screens/parts/csRepeatboost.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/screens/parts/csPartsStatline.h"
#include "game/screens/parts/csPartsView.h"
#include "game/ui/csPartsicon.h"

using namespace csPartsStatline;

void csRepeatboost::InitRepeatboost(csPartsView* view, const ZGS_MYPART& record) {
    m_PartsView = view;
    m_Partsdata = record;
    if (csPartsicon* icon = m_Partsicon.get()) icon->InitIcon(gameObject(), record);
    SetPartsSprite(m_imgParts, record);
    SetResourceSprite(m_imgTier, "Images/UI/Parts/", GradeLabel(Tier(record)));
    SetShapeSprite(m_imgShape, record);
    for (int32_t s = 0; s < kSlots; ++s) {
        eng::Text* text = m_strStatuses[static_cast<size_t>(s)].get();
        if (text == nullptr) continue;
        // When StatLine gives no line the text is emptied, so a stat of the part shown before
        // cannot remain.
        text->SetText(StatLine(record, s, Percent::Fixed2, Coloring::FirstTwoByGrade).value_or(""));
    }
}

// The marks fill up to the choice: n = 3 lights "LockOn" on buttons 0 to 2 and the arrow on button
// 2. With n = 0 both conditions fail for every button.
void csRepeatboost::OnClickedTry(int32_t n) {
    if (n < 0 || n > kTries) return;
    for (int32_t i = 0; i < kTries; ++i) {
        eng::Button* b = m_btnBoosts[static_cast<size_t>(i)].get();
        if (b == nullptr) continue;
        if (eng::GameObject* on = b->gameObject()->FindChild("LockOn")) on->SetActive(i < n);
        if (eng::GameObject* arrow = b->gameObject()->FindChild("LockOnArrow")) arrow->SetActive(i == n - 1);
    }
    if (eng::Text* count = m_strBoosttrycount.get()) count->SetText("x" + std::to_string(n));
    if (eng::Text* gold = m_strNeedgold.get()) gold->SetText("");
}
