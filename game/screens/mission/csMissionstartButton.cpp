/*
 * Drives the lobby bar around one shown mission index. Enabling the bar, clicks and held arrows
 * change that index or keep it, then call RefreshStartbutton, which redraws everything that
 * depends on it. Progress is read from the user manager at each use, so the upper limit follows
 * it. A start runs as a coroutine that waits a second before asking the lobby for the battle, with
 * m_bStarting blocking further presses meanwhile.
 */
#include "game/screens/mission/csMissionstartButton.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/mission/csBuffsaleView.h"
#include "game/screens/mission/csMissionrows.h"
#include "game/screens/mission/csSweepticketView.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csUIView.h"

namespace {

int32_t NextMission() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return um ? um->NORMALLASTMISSION() + 1 : 1;
}

void ShowIf(const eng::Ref<eng::GameObject>& obj, bool shown) {
    if (obj) obj->SetActive(shown);
}

}  // namespace

const char* csMissionstartButton::GamemodeSprite(int32_t mission) {
    // A remainder takes the dividend's sign in C++, so adding 10 and reducing again keeps it in
    // 0..9: 23 gives 3, and -3 gives 7.
    switch (((mission % 10) + 10) % 10) {
        case 0:
        case 5:
            return "Images/UI/Lobby/Start_Trailrush_icon";
        case 1:
            return "Images/UI/Lobby/Start_comborush_icon";
        case 2:
            return "Images/UI/Lobby/Start_Goldrush_icon";
        case 3:
        case 8:
            return "Images/UI/Lobby/Start_bossrush_icon";
        default:
            return "Images/UI/Lobby/Start_Normal_icon";
    }
}

void csMissionstartButton::OnEnable() {
    if (m_bKeepMission) {
        RefreshStartbutton();
        return;
    }
    const csUserManager* um = csUserManager::INSTANCE.get();
    const int32_t last = um ? um->NORMALLASTMISSION() : 0;
    // With nothing cleared the bar shows mission 4, while NextMission() gives 1, so both arrows,
    // the sweep and the buff box stay hidden. After mission 10 it shows 11.
    m_iMissionindex = last < 1 ? 4 : last + 1;
    RefreshStartbutton();
}

void csMissionstartButton::RefreshBuff() { SetBuffs({}); }

void csMissionstartButton::SetBuffs(const std::array<int32_t, 4>& buffs) {
    m_iBuffs = buffs;
    for (size_t i = 0; i < m_objSelectbuffs.size(); ++i) ShowIf(m_objSelectbuffs[i], buffs[i] > 0);
}

void csMissionstartButton::RefreshStartbutton() {
    const int32_t next = NextMission();
    const int32_t mission = m_iMissionindex;
    // Without rows the name, element and button picture keep their last look; the arrows, stars
    // and kind icon below still follow the index.
    if (const csRowlist* rows = missionrows::Rows(mission)) {
        const csRow& first = rows->front();
        if (m_strGamemission) m_strGamemission->SetText(std::string(missionrows::Text(first, "NAME")));
        if (m_imgElement) {
            const int32_t element = missionrows::Int(missionrows::Text(first, "ELEMENT"));
            csIcon::SetSprite(m_imgElement,
                              eng::Format("Images/UI/Operator/icon-elemental-small-{0:D2}", element));
            m_imgElement->SetNativeSize();
        }
        if (eng::Image* own = GetComponent<eng::Image>())
            own->SetSprite(csIcon::LoadSprite(missionrows::Text(first, "FEVERCHECK").empty()
                                                  ? "Images/UI/Lobby/gamestart"
                                                  : "Images/UI/Lobby/gamestart_hard"));
    }
    // With 20 as the last cleared mission, next is 21: mission 21 shows the left arrow and the
    // buff box, mission 20 both arrows and the sweep.
    ShowIf(m_btnLeft, mission > 5);
    ShowIf(m_btnRight, mission < next);
    ShowIf(m_btnSweep, mission < next);
    ShowIf(m_btnBuff, mission == next && mission > 14);
    const csUserManager* um = csUserManager::INSTANCE.get();
    int32_t stars = 0;
    if (um) {
        const auto it = um->m_dicMissionstars.find(mission);
        if (it != um->m_dicMissionstars.end()) stars = it->second;
    }
    // A mission with no star entry counts as 0 and shows three blanks; 2 stars fill the first two
    // images.
    for (size_t i = 0; i < m_imgStars.size(); ++i)
        csIcon::SetSprite(m_imgStars[i], static_cast<int32_t>(i) < stars
                                             ? "Images/UI/Striker/small-img-star"
                                             : "Images/UI/Striker/small-img-star_blank");
    csIcon::SetSprite(m_imgGamemode, GamemodeSprite(mission));
}

void csMissionstartButton::SetStarting(bool starting) {
    m_bStarting = starting;
    if (eng::Transform* back = transform()->Find("back")) back->gameObject()->SetActive(starting);
}

void csMissionstartButton::OnClickedLeft() {
    if (m_iMissionindex <= 5) return;
    --m_iMissionindex;
    RefreshStartbutton();
}

void csMissionstartButton::OnClickedRight() {
    if (m_iMissionindex >= NextMission()) return;
    ++m_iMissionindex;
    RefreshStartbutton();
}

void csMissionstartButton::OnPointerdownLeft() {
    m_bHoldLeft = true;
    // The name given here is the one the pointer-up handlers stop the coroutine by, so the two
    // must match.
    StartCoroutine(CoHoldMove(), "CoHoldMove");
}

void csMissionstartButton::OnPointerupLeft() {
    m_bHoldLeft = false;
    StopCoroutine("CoHoldMove");
}

void csMissionstartButton::OnPointerdownRight() {
    m_bHoldRight = true;
    StartCoroutine(CoHoldMove(), "CoHoldMove");
}

void csMissionstartButton::OnPointerupRight() {
    m_bHoldRight = false;
    StopCoroutine("CoHoldMove");
}

eng::Task csMissionstartButton::CoHoldMove() {
    // A press released within this second makes no jump, which leaves short clicks to the
    // single-step handlers.
    co_await eng::WaitSeconds(1.f);
    while (m_bHoldLeft || m_bHoldRight) {
        // Left is tested first, so it wins when both flags are set.
        if (m_bHoldLeft) {
            if (m_iMissionindex < 6) {
                m_bHoldLeft = false;
                co_return;
            }
            // Clamping lands a short last jump on the end of the range: 12 goes to 5, not 2. To
            // the right with next at 31, 25 goes to 31, not 35.
            m_iMissionindex = std::max(m_iMissionindex - 10, 5);
        } else {
            const int32_t next = NextMission();
            if (m_iMissionindex >= next) {
                m_bHoldRight = false;
                co_return;
            }
            m_iMissionindex = std::min(m_iMissionindex + 10, next);
        }
        RefreshStartbutton();
        co_await eng::WaitSeconds(0.1f);
    }
}

void csMissionstartButton::OnClickedBuffbox() {
    eng::GameObject* obj = csUIView::OpenOnCanvas(m_pfBuffsaleView.get());
    auto* view = obj ? obj->GetComponent<csBuffsaleView>() : nullptr;
    if (view == nullptr) return;
    obj->SetActive(true);
    // The view receives the bar itself as well as the current set, so that applying a choice can
    // write the new buffs back here.
    view->InitBuffsaleView(this, m_iBuffs);
}

void csMissionstartButton::OnClickedSweep() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    // The limit is checked again here, not just through the button's visibility; with no user
    // manager the popup appears too.
    if (um == nullptr || um->NORMALLASTMISSION() < m_iMissionindex) {
        csMessagePopup::ShowPopup(kSweepOnlyCleared, false);
        return;
    }
    eng::GameObject* obj = csUIView::OpenOnCanvas(m_pfSweepticketView.get());
    auto* view = obj ? obj->GetComponent<csSweepticketView>() : nullptr;
    if (view == nullptr) return;
    obj->SetActive(true);
    view->InitSweepticketView(m_iMissionindex);
}

void csMissionstartButton::OnClickedGameStart() {
    if (m_bStarting) return;
    SetStarting(true);
    // The mission is passed by value at the press, so moving the arrows during the wait does not
    // change which one starts.
    StartCoroutine(CoGameStart(m_iMissionindex), "CoGameStart");
}

eng::Task csMissionstartButton::CoGameStart(int32_t mission) {
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (eng::GameObject* effect = hub ? hub->Starteffect() : nullptr) {
        effect->SetActive(true);
        // Rewinds the animation so that a reused effect plays from its beginning at each start.
        if (auto* skeleton = effect->GetComponent<eng::SkeletonAnimation>())
            if (eng::TrackEntry* entry = skeleton->GetCurrent(0)) entry->SetTrackTime(0.f);
    }
    co_await eng::WaitSeconds(1.f);
    // Lets go of the bar before the lobby is asked, so it takes presses again even if there is no
    // lobby by then. CURRENT is read afresh below because the hub found before the wait may be
    // gone.
    SetStarting(false);
    // The buffs as the bar holds them now, not at the press.
    if (csLobbyHub* now = csLobbyHub::CURRENT) now->Battlestart(mission, 0, 3, m_iBuffs);
}
