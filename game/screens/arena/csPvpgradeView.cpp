/*
 * Turns a point total into the tier mark, level and message, and counts the time on screen so that
 * FixedUpdate knows when input may destroy the popup.
 */
#include "game/screens/arena/csPvpgradeView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/ui/csIcon.h"
#include "game/ui/csUIView.h"

void csPvpgradeView::Fill(int32_t points, std::string_view key) {
    m_fShowtime = 0.f;
    const csRow row = arena::League(2, points);
    const int32_t league = arena::IntColumn(row, "LEAGUE");
    if (m_imgMark) m_imgMark->SetSprite(arena::TierMark(league));
    csIcon::SetText(m_strLeaguelevel, arena::Column(row, "LEVEL"));
    csIcon::SetText(m_strContent, eng::Format(arena::Popupcode(key), arena::TierName(league)));
}

void csPvpgradeView::FixedUpdate() {
    m_fShowtime += eng::Time::deltaTime;
    // Input during the first two seconds is ignored, not remembered.
    if (m_fShowtime < 2.f) return;
    const float now = eng::Time::time;
    // ESCAPETIME is shared through csUIView: with 10.00 stored, input at 10.05 is still refused,
    // so one press does not also close this popup.
    if (now - csUIView::ESCAPETIME > 0.09f &&
        (eng::Input::touchCount() > 0 || eng::Input::GetKey(eng::KeyCode::Escape))) {
        csUIView::ESCAPETIME = now;
        eng::Destroy(gameObject());
    }
}
