/*
 * Stacks a screen 1920 units wide in one pass at start: a 700-unit content block in the middle,
 * half the remaining height as a band below it, and the title from the block's top edge upward.
 */
#include "game/screens/mission/csStartMissionInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

void csStartMissionInfo::Start() {
    eng::RectTransform* title = m_objTitle ? m_objTitle->rectTransform() : nullptr;
    eng::RectTransform* content = m_objContent ? m_objContent->rectTransform() : nullptr;
    eng::RectTransform* bottom = m_objBottom ? m_objBottom->rectTransform() : nullptr;
    // One absent part leaves all three untouched, and a width of 0 would break the division below.
    if (title == nullptr || content == nullptr || bottom == nullptr || eng::Screen::width() <= 0) return;
    // The layout is drawn for 1920 units across; what a taller screen adds goes to the band.
    const float h =
        (1920.f * static_cast<float>(eng::Screen::height()) / static_cast<float>(eng::Screen::width()) -
         700.f) *
        0.5f;
    // The band copies the title's width and x, so this has to run before the title is changed
    // below.
    bottom->SetSizeDelta({title->sizeDelta().x, h});
    bottom->SetAnchoredPosition({title->anchoredPosition().x, h * 0.5f});
    content->SetAnchoredPosition({content->anchoredPosition().x, h + 350.f});
    // The title's lower-left corner moves, its upper-right one stays.
    const eng::Vector2 size = title->sizeDelta();
    const eng::Vector2 pivot = title->pivot();
    const eng::Vector2 pos = title->anchoredPosition();
    const eng::Vector2 max{pos.x + size.x * (1.f - pivot.x), pos.y + size.y * (1.f - pivot.y)};
    const eng::Vector2 min{max.x, h + 700.f};
    const eng::Vector2 newsize{max.x - min.x, max.y - min.y};
    title->SetSizeDelta(newsize);
    title->SetAnchoredPosition({min.x + newsize.x * pivot.x, min.y + newsize.y * pivot.y});
}
