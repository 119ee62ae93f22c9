// The battle's physics step: back key, virtual stick, camera, warp zone, arrows and the wave clock.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/debug/Debug.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SkeletonAnimation.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Look.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/battle/csBackground.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csWaveManager.h"
#include "game/battle/results/csBattleresults.h"
#include "game/state/csIngameSettingState.h"
#include "game/state/csResumeSnapshot.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {
// Longest knob offset from the point where the finger went down, in touch-position units. It
// limits the drawing alone: the hero's direction is a unit vector however far the drag goes.
constexpr float kStickradius = 150.f;
constexpr float kCameraclamp = 11.f;
constexpr float kDebriband = 7.f;
// The zone opens 9 units from the hero and counts as reached under 3, so a straight walk covers a
// little over 6 units.
constexpr float kWarpreach = 3.f;
constexpr float kWarpdistance = 9.f;
constexpr float kGuidez = 1.1f;

void Show(eng::GameObject* obj, bool on) {
    if (obj) obj->SetActive(on);
}

// The pad and its knob are drawn where the look last placed them: a move asks for a new pass.
void MovePad(eng::GameObject& part, eng::Vector3 at) {
    // A finger at rest gives the same position step after step; returning here keeps it from
    // asking for a new look pass each time.
    if (part.transform()->localPosition() == at) return;
    part.transform()->SetLocalPosition(at);
    eng::Look::MarkDirty();
}
}  // namespace

// Horizontal gap between hero and camera. The follow code subtracts it from the hero's x, except
// for type 8, which adds it to place the background.
float csGameManager::CAMERAX() const {
    if (ISPVPGAME()) return 0.f;
    return ISAUTOPILOT() ? m_fCamerabaseoffset - m_fAutopilotcameraoffset : m_fCamerabaseoffset;
}

void csGameManager::Start() { StartCoroutine(CoShowStickpad(), "CoShowStickpad"); }

// Finds the pad on first use and keeps it. The knob reference is filled here as a side effect, so
// m_btnStick may be used only after this has run; UpdateStick therefore calls it before its knob
// tests.
eng::GameObject* csGameManager::StickpadObject() {
    if (!m_objStickpad)
        if (eng::GameObject* parent = m_objButtonparent.get()) {
            m_objStickpad = parent->FindChild("Canvaspad");
            if (eng::GameObject* pad = m_objStickpad.get()) m_btnStick = pad->FindChild("Stick");
        }
    return m_objStickpad.get();
}

void csGameManager::FixedUpdate() {
    if (m_bNotbuilt) {
        // Cleared before the popup opens, so a later step does not open a second one.
        m_bNotbuilt = false;
        m_bGaming = false;
        csMessagePopup::ShowPopup(csRequestTask::kFailText, [] { LeaveBattle(); });
        return;
    }
    csHero* hero = m_lpHero.get();
    if (!hero || !ISGAMING()) return;
    const int32_t type = BATTLETYPE();
    csWaveManager* mode = MODEMANAGER();
    const bool completedisplay = mode && mode->ISWAVECOMPLETEDISPLAY();

    // The lost screen takes the back key itself (it gives up): no settings panel pauses under it.
    if (eng::Input::GetKey(eng::KeyCode::Escape) && !csIngameSettingState::m_bIngameSettingview &&
        type != 4 && type != 6 && !(m_objBattlefail && m_objBattlefail->activeInHierarchy()))
        OnClickedSetting();

    UpdateStick();

    // Only the current manager instance moves the camera. It stays where it was during the
    // wave-complete display and a hero preview, and type 5 is left out altogether.
    if (type != 5 && INSTANCE.get() == this && !completedisplay && !hero->ISPREVIEW()) {
        eng::Camera* cam = eng::Camera::main();
        eng::Transform* back = m_objBackground ? m_objBackground->transform() : nullptr;
        const eng::Vector3 me = transform()->position();
        if (type == 6) {
            if (cam) {
                // The camera's own z is read back and kept; only x and y follow the battle. The
                // background goes to z 100 in each of the branches.
                const float z = cam->transform()->position().z;
                cam->transform()->SetPosition({me.x - CAMERAX(), me.y, z});
            }
            if (back) back->SetPosition({me.x - CAMERAX(), me.y, 100.f});
        } else if (type == 8) {
            eng::Vector3 p = hero->transform()->position();
            // The hero is pulled back into the band before the camera uses p. At y 8.5 he is put
            // at 7; inside the band his position is not written.
            if (p.y > kDebriband || p.y < -kDebriband) {
                p.y = std::clamp(p.y, -kDebriband, kDebriband);
                hero->transform()->SetPosition(p);
            }
            if (cam) {
                const float z = cam->transform()->position().z;
                // With a base offset of 2 the camera sits 20 units to the right of the hero. Its y
                // stays 0, so vertical movement within the band does not scroll the view.
                cam->transform()->SetPosition({p.x + 2.f * m_fCamerabaseoffset + 16.f, 0.f, z});
            }
            if (back) back->SetPosition({p.x + CAMERAX(), 0.f, 100.f});
        } else {
            const eng::Vector3 p = hero->transform()->position();
            float x = p.x - CAMERAX();
            const eng::GameObject* mask = m_objRedmask.get();
            // The limit is lifted while the red mask is active. With the hero at x 14 and an
            // offset of 1, x is 13: it becomes 11 normally and stays 13 under the mask.
            if (!(mask && mask->activeSelf())) x = std::clamp(x, -kCameraclamp, kCameraclamp);
            eng::GameObject* emblem = m_objComboemblem.get();
            if (emblem && emblem->activeSelf() && cam) {
                // The point is centred across the view and nine tenths of the way up; its z is
                // then flattened to 0.
                eng::Vector3 top = cam->ViewportToWorldPoint({0.5f, 0.9f, 0.f});
                top.z = 0.f;
                emblem->transform()->SetPosition(top);
            }
            if (cam) {
                const float z = cam->transform()->position().z;
                cam->transform()->SetPosition({x, p.y, z});
            }
            // The background shares the camera's x but takes its y from this manager's object, not
            // from the hero.
            if (back) back->SetPosition({x, me.y, 100.f});
        }
    }

    if (!ISWAVING() && ISWARPMOVE() && m_objWarpzone) {
        const eng::Vector3 hp = hero->transform()->position();
        // While the wave-complete display is up, a hero already inside the reach does not arrive
        // yet; the guide line's first point just keeps following him.
        if (eng::Vector3::Distance(m_objWarpzone->transform()->position(), hp) < kWarpreach &&
            !completedisplay) {
            WarpArrived();
        } else {
            for (const eng::Ref<eng::LineRenderer>& line : m_listWarpguidelines)
                if (eng::LineRenderer* l = line.get()) l->SetPosition(0, {hp.x, hp.y, kGuidez});
        }
    }

    UpdateArrows();

    // Read again after the warp and arrow steps, so the clock does not lean on a pointer taken
    // before them.
    hero = m_lpHero.get();
    // No wave clock in the tutorial, a decoy battle or a debris war (that one lasts until the fleet falls).
    if (hero && !hero->SHOWACTIVE() && !csIngameSettingState::m_bIngameSettingview && m_bGametiming &&
        !ISWARPMOVE() && type != 6 && type != 3 && type != 8) {
        const float dt = eng::Time::deltaTime;
        // Held at 0 rather than going negative. With 0.01 left and a step of 0.02 the clock reads
        // 0 in this very step, and the time-out branches below run at once.
        m_fWavetime = std::max(m_fWavetime - dt, 0.f);
        ShowWavetime();
        if (m_fWavetime > 0.f) {
            if (eng::Slider* s = m_sldWaving.get()) s->SetValue(s->value() + m_fWavesliderspeed * dt);
        } else if (ISPVPGAME()) {
            // A clock stopped at 0 with nothing after it would leave the fight running for ever:
            // as in the abyss, each step takes the time-out's share of every ship until a side is
            // out and the battle ends.
            if (mode) mode->Timeoutdamage();
        } else if (!(mode && mode->ISBOSSWAVE())) {
            // Boss waves do not get here: outside PvP their clock rests at 0 and nothing in this
            // step ends the fight.
            if (ISABYSSGAME()) {
                if (mode) mode->Timeoutdamage();
            } else if (mode && mode->ISFEVERWAVE()) {
                // Cleared once: the next step finds no wave running.
                if (ISWAVING()) {
                    ISWAVING(false);
                    mode->TimeroverclearWave(0);
                }
            } else {
                // The time-out loss goes in order: the gaming flag drops, the hero dies, then
                // CoTimeoverFail stops the clock and reports the failure three seconds later.
                m_bGaming = false;
                hero->Dead(false, nullptr);
                StartCoroutine(CoTimeoverFail(), "CoTimeoverFail");
            }
        }
    }
}

void csGameManager::ShowWavetime() {
    eng::Text* label = m_strWavetime.get();
    // Rounded up: the label reads 0.0 only once the time is out.
    const auto tenths = static_cast<int32_t>(std::ceil(m_fWavetime * 10.f));
    // The text is rebuilt only when the shown tenth changes: 12.34 and 12.31 both give 124, shown
    // as 12.4. Without a label the shown value is not recorded, so a label that turns up later is
    // filled at once.
    if (!label || tenths == m_iShownwavetime) return;
    m_iShownwavetime = tenths;
    label->SetText(eng::Format("{0:N1}", static_cast<float>(tenths) / 10.f));
}

namespace {
// A control under the screen point, up from the top-most object hit there; the stick's knob is not
// one.
bool OnHudControl(eng::Vector2 at, const eng::GameObject* knob) {
    // Walks from the hit object up through its parents. The knob test comes first at each level,
    // so a Selectable on the knob itself or above it does not count as a control.
    for (const eng::GameObject* g = eng::EventSystem::RaycastAt(at); g; g = g->parent()) {
        if (g == knob) return false;
        if (g->GetComponent<eng::Selectable>()) return true;
    }
    return false;
}
}  // namespace

// Runs the stick as a small state machine driven by the first touch and m_bStickheld: no touch
// releases it, a touch while it is not held presses it, and a touch while held drags it and steers
// the hero.
void csGameManager::UpdateStick() {
    csHero* hero = m_lpHero.get();
    csWaveManager* mode = MODEMANAGER();
    if (m_bNoinputkey || ISAUTOPILOT() || !hero || hero->ISCOPY() || (ISABYSSGAME() && !m_bGametiming) ||
        hero->ISPREVIEW() || (mode && mode->ISWAVECOMPLETEDISPLAY()))
        return;
    eng::GameObject* pad = StickpadObject();
    const int touches = eng::Input::touchCount();
    // The mark lasts until no finger is left on the screen, so sliding off a button does not turn
    // that touch into a stick drag.
    if (touches == 0) m_bHudtouch = false;
    // A touch that begins on a HUD control (the settings, a skill) is the control's: the stick
    // would put its knob under the finger, the release would land on the knob and the tap be lost.
    if (!m_bStickheld && touches >= 1 && eng::Input::GetTouch(0).phase == eng::TouchPhase::Began &&
        OnHudControl(eng::Input::GetTouch(0).position, m_btnStick.get()))
        m_bHudtouch = true;
    if (m_bHudtouch) return;
    if (touches == 0 && pad && pad->activeSelf()) {
        // Must read m_bStickheld before StickUp clears it. A pad that is merely on show, with no
        // press to release, stays visible, as does the type 6 pad while its arrow is attached.
        if (m_bStickheld && !(BATTLETYPE() == 6 && pad->FindChild("Tutoarrow(Clone)"))) pad->SetActive(false);
        StickUp();
        hero->EndMov(false);
        return;
    }
    if (!m_bStickheld) {
        if (touches < 1) return;
        const eng::Vector2 at = eng::Input::GetTouch(0).position;
        Show(pad, true);
        if (pad && !m_bFixedpad) {
            // Turns the touch from screen pixels into pad units centred on the screen: a touch at
            // half the width gives x 0, one at the full width gives half the reference width. The
            // lower bound of 1 prevents a division by zero.
            const auto w = static_cast<float>(std::max(eng::Screen::width(), 1));
            const auto h = static_cast<float>(std::max(eng::Screen::height(), 1));
            MovePad(*pad, {at.x / w * kPadreferencewidth - kPadreferencewidth * 0.5f,
                           at.y / h * kPadreferenceheight - kPadreferenceheight * 0.5f, 0.f});
        }
        // The press step only records the origin; the hero gets a direction from the next step on.
        StickDown(at);
        return;
    }
    if (touches >= 1) {
        eng::Vector2 d = eng::Input::GetTouch(0).position - m_vStickorigin;
        const float length = d.magnitude();
        // Shortens the offset but keeps its direction: a drag of (300, 400) has length 500, is
        // scaled by 0.3 and draws the knob at (90, 120), which is 150 long.
        if (length >= kStickradius) d = d * (kStickradius / length);
        if (eng::GameObject* knob = m_btnStick.get()) MovePad(*knob, {d.x, d.y, 0.f});
        // Tests the length before shortening. Under one unit the hero stops, which also keeps the
        // normalising below from dividing by zero; the drag above steers him along (0.6, 0.8).
        if (length >= 1.f)
            hero->StartMov(d * (1.f / d.magnitude()), false);
        else
            hero->EndMov(false);
        return;
    }
    // Reached when the finger lifts while the pad is missing or already hidden, so the release is
    // still carried out in full.
    StickUp();
    Show(pad, false);
    hero->EndMov(false);
}

void csGameManager::StickDown(eng::Vector2 point) {
    m_vStickorigin = point;
    m_bStickheld = true;
    // Cancels a pending return of the pad, which would otherwise move a free pad back to its
    // resting place under the finger. The name must match the one given to StartCoroutine.
    StopCoroutine("CoShowStickpad");
}

void csGameManager::StickUp() {
    // UpdateStick calls this on idle steps too; without this check each of them would start
    // another three-second wait.
    if (!m_bStickheld) return;
    m_bStickheld = false;
    if (eng::GameObject* knob = m_btnStick.get()) MovePad(*knob, {0.f, 0.f, 0.f});
    StartCoroutine(CoShowStickpad(), "CoShowStickpad");
}

eng::Task csGameManager::CoShowStickpad() {
    co_await eng::WaitSeconds(3.f);
    eng::GameObject* pad = StickpadObject();
    if (!pad) co_return;
    pad->SetActive(true);
    if (!m_bFixedpad)
        if (eng::RectTransform* rt = pad->rectTransform()) {
            // A free pad was left where the last touch put it, so it goes back to its resting
            // place here; a fixed pad is not moved. The position is set without MovePad, so the
            // look pass has to be requested by hand.
            rt->SetAnchoredPosition({-600.f, -1000.f});
            eng::Look::MarkDirty();
        }
}

// Hiding takes effect at once, while showing goes through the three-second wait. The pad is
// returned in both cases and may be null.
eng::GameObject* csGameManager::ShowTouchAlim(bool show) {
    eng::GameObject* pad = StickpadObject();
    if (show)
        StartCoroutine(CoShowStickpad(), "CoShowStickpad");
    else
        Show(pad, false);
    return pad;
}

void csGameManager::OnClickedDash() {
    if (!ISGAMING() || ISAUTOPILOT()) return;
    if (csHero* hero = m_lpHero.get()) hero->Dash();
}

void csGameManager::DashComplete() {
    if (csWaveManager* mode = MODEMANAGER()) mode->DashComplete();
}

void csGameManager::MoveBackground(float dx, float dy) {
    if (csBackground* back = m_objBackground.get()) back->MoveBackground(dx, dy);
}

// Switching on hides the pad at once. Switching off does not bring it back by itself; the next
// stick touch does.
void csGameManager::ISAUTOPILOT(bool value) {
    if (value)
        if (eng::GameObject* pad = StickpadObject()) pad->SetActive(false);
    m_bAutopilot = value;
}

// True opens the walk between waves: it places a zone and a guide line, or for type 1 arrives
// straight away. False closes it, and WarpArrived uses that to end the walk.
void csGameManager::ISWARPMOVE(bool value) {
    csHero* hero = m_lpHero.get();
    if (!value) {
        m_bWarpmove = false;
        if (eng::GameObject* zone = m_objWarpzone.get()) {
            if (auto* anim = zone->GetComponent<eng::Animation>()) anim->Play("Ani_UI_WarpZone_End");
            if (hero) zone->transform()->SetPosition(hero->transform()->position());
        }
        // The list holds references, so the line objects must be destroyed before it is cleared or
        // they would stay in the scene.
        for (const eng::Ref<eng::LineRenderer>& line : m_listWarpguidelines)
            if (eng::LineRenderer* l = line.get()) eng::Destroy(l->gameObject());
        m_listWarpguidelines.clear();
        if (eng::GameObject* noise = m_objNoiseeffect.get()) noise->SetActive(false);
        return;
    }
    m_bWarpmove = true;
    if (hero) hero->InitAIManager();
    const int32_t type = BATTLETYPE();
    if (eng::GameObject* noise = m_objNoiseeffect.get();
        noise && type == 1 && m_iCurnoisestage == m_iNoisestage && !m_listNoise.empty()) {
        // The true argument includes inactive children, needed because the effect is activated
        // only further down.
        if (auto* figure = noise->GetComponentInChildren<eng::SkeletonAnimation>(true)) {
            // The path is set before Initialize(true) rebuilds the skeleton from it, and the skin
            // is chosen on the rebuilt one. Index 7 gives Operator007 in the path.
            figure->SetSkeletonDataPath(
                eng::Format("Spine/Char/Operator{0:D3}_Enemy_SkeletonData", m_iEnemyoperatorindex));
            figure->Initialize(true);
            figure->SetSkin("default");
        }
        noise->SetActive(true);
        // Repeated warps in the same noise stage step the clip from 1 up to 4, where it stays.
        m_iNoiselevel = std::min(m_iNoiselevel + 1, 4);
        if (auto* anim = noise->GetComponent<eng::Animation>())
            anim->Play("Ani_Fx_NoiseFx" + std::to_string(m_iNoiselevel));
    }
    // Comes after the block above, so the call that notices a new stage plays no clip: it resets
    // the level and drops the first list entry, and the next call can start at level 1.
    if (m_objNoiseeffect && m_iCurnoisestage != m_iNoisestage) {
        m_iNoiselevel = 0;
        m_iCurnoisestage = m_iNoisestage;
        if (!m_listNoise.empty()) m_listNoise.erase(m_listNoise.begin());
    }
    if (type == 1) {
        // This calls back into ISWARPMOVE(false), so the flag is already off when the autopilot
        // test below reads it and no walk starts.
        WarpArrived();
    } else if (hero) {
        csWaveManager* mode = MODEMANAGER();
        // Picks the matching zone and guide line templates: 0 for an ordinary wave, 1 for a boss
        // wave.
        const size_t i = mode && mode->ISBOSSWAVE() ? 1 : 0;
        const eng::Vector3 hp = hero->transform()->position();
        eng::Vector3 dir{-hp.x, -hp.y, -hp.z};
        // Points from the hero to the world origin: from (3, 4, 0) it is (-0.6, -0.8, 0) and the
        // zone opens at (-2.4, -3.2, 0). At the origin itself there is no direction, so it stays
        // zero and the zone opens on the hero.
        dir = dir.magnitude() <= 0.00001f ? eng::Vector3{} : dir.normalized();
        if (eng::ObjectTemplate* tmpl = m_pfWarpzone[i].get()) {
            eng::GameObject* zone = eng::Instantiate(tmpl, nullptr, hp + kWarpdistance * dir);
            m_objWarpzone = zone;
            const eng::Vector3 zp = zone->transform()->position();
            eng::Debug::Log("m_objWarpzone = ({}, {}, {})", zp.x, zp.y, zp.z);
            if (i == 0)
                if (eng::GameObject* icon = zone->FindChild("icon-warpzone2"); icon && icon->childCount() > 0)
                    if (eng::GameObject* inner = icon->GetChild(0); inner->childCount() > 0)
                        if (auto* label = inner->GetChild(0)->GetComponent<eng::Text>())
                            label->SetText("WAVE " + std::to_string(m_iWave));
            if (eng::ObjectTemplate* way = m_pfWarpway[i].get()) {
                eng::GameObject* obj = eng::Instantiate(way, nullptr, hp);
                // Converts radians to degrees and takes off 90, so an unrotated guide object
                // stands for straight up: direction (0, 1) gives 0 and (1, 0) gives -90.
                const float angle = std::atan2(dir.y, dir.x) * 57.29578f - 90.f;
                obj->transform()->SetEulerAngles({0.f, 0.f, angle});
                if (auto* line = obj->GetComponent<eng::LineRenderer>()) {
                    // Point 0 is moved along with the hero by FixedUpdate; point 1 stays on the
                    // zone.
                    line->SetPositionCount(2);
                    line->SetPosition(0, {hp.x, hp.y, kGuidez});
                    line->SetPosition(1, {zp.x, zp.y, kGuidez});
                    m_listWarpguidelines.emplace_back(line);
                }
            }
        }
    }
    if (ISAUTOPILOT() && m_objWarpzone && m_bWarpmove) {
        StartCoroutine(CoWarpWalk(m_objWarpzone), "CoWarpWalk");
    } else if (csHero* decoy = m_Decoyhero.get()) {
        decoy->EndMov(true);
    }
    ClearGuideline();
    if (csUserManager* user = csUserManager::INSTANCE.get()) user->RefreshTeaGongji();
}

void csGameManager::ClearGuideline() {
    // Zero points leave the line object in place with nothing to draw.
    if (eng::LineRenderer* line = m_lrGuideline.get()) line->SetPositionCount(0);
}

void csGameManager::WarpArrived() {
    // Ends the walk first, so the steps below run with the warp flag off and the guide lines gone.
    ISWARPMOVE(false);
    if (eng::Text* label = m_textWaveinfo.get()) label->SetText(std::to_string(m_iWave));
    // Stores the cooldowns of the four active slots before WarpComplete is called, so the saved
    // values are those at the moment of arrival.
    for (int32_t i = 0; i < 4; ++i) {
        const auto s = static_cast<size_t>(i);
        eng::PlayerPrefs::SetFloat(csResumeSnapshot::Key("ACTIVE.REMAINCOOLTIME", i),
                                   m_fActiveremaincooltime[s]);
        eng::PlayerPrefs::SetFloat(csResumeSnapshot::Key("ACTIVE.TOTALCOOLTIME", i),
                                   m_fActivetotalcooltime[s]);
    }
    csWaveManager* mode = MODEMANAGER();
    if (mode) mode->WarpComplete();
    // Asked after WarpComplete, so the background follows what the mode reports from then on.
    // Without a mode the general stage is used.
    m_bBosswave = mode && mode->ISBOSSWAVE();
    if (csBackground* back = m_objBackground.get()) {
        if (m_bBosswave)
            back->Bossstage();
        else
            back->Generalstage();
    }
}

void csGameManager::CheckWarp() {
    if (ISWARPMOVE()) StartWarpWalk();
}

void csGameManager::StartWarpWalk() {
    if (m_objWarpzone) StartCoroutine(CoWarpWalk(m_objWarpzone), "CoWarpWalk");
}

// Walks the hero to the zone. The reference is taken by value because it must outlive the caller
// across the waits.
eng::Task csGameManager::CoWarpWalk(eng::Ref<eng::GameObject> zone) {
    co_await eng::WaitSeconds(1.f);
    if (csHero* hero = m_lpHero.get()) hero->EndMov(true);
    if (csHero* decoy = m_Decoyhero.get()) decoy->EndMov(true);
    while (csWaveManager* mode = MODEMANAGER()) {
        if (!mode->ISWAVECOMPLETEDISPLAY()) break;
        co_await eng::NextFrame();
    }
    // Steers afresh each frame until arrival in FixedUpdate turns the flag off or the zone is
    // gone. The hero is looked up again each time, since he may vanish between frames.
    while (ISWARPMOVE() && zone) {
        csHero* hero = m_lpHero.get();
        if (!hero) co_return;
        const eng::Vector3 d = zone->transform()->position() - hero->transform()->position();
        // Depth is dropped so that the direction has full length in the plane; directly over the
        // zone it is zero.
        const eng::Vector2 flat{d.x, d.y};
        hero->StartMov(flat.magnitude() > 0.00001f ? flat.normalized() : eng::Vector2{}, false);
        co_await eng::NextFrame();
    }
    if (csHero* hero = m_lpHero.get()) hero->EndMov(true);
}

// Removes the guide lines and the zone outright. Unlike ISWARPMOVE(false), it plays no closing
// animation and leaves the warp flag as it is.
void csGameManager::DropWarpway() {
    for (const eng::Ref<eng::LineRenderer>& line : m_listWarpguidelines)
        if (eng::LineRenderer* l = line.get()) eng::Destroy(l->gameObject());
    m_listWarpguidelines.clear();
    if (eng::GameObject* zone = m_objWarpzone.get()) eng::Destroy(zone);
}

eng::Task csGameManager::CoTimeoverFail() {
    // Stops the clock before the wait, so the time-out branch of FixedUpdate does not run again
    // during these three seconds.
    ISGAMETIMING(false);
    co_await eng::WaitSeconds(3.f);
    if (csWaveManager* mode = MODEMANAGER()) mode->MissionFail();
}
