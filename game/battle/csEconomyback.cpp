/*
 * Drives an overlay with two named coroutines and a touch handler. One coroutine rewrites the
 * clock label about once a second, the other waits, dims once and ends. FixedUpdate records a
 * one-finger gesture in world coordinates and acts on it once no finger is left. The dim layer's
 * active flag is the record of being dimmed, so it decides what a release does.
 */
#include "game/battle/csEconomyback.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/ui/Text.h"
#include "game/battle/csGameManager.h"
#include "game/ui/csAutomodeclock.h"

void csEconomyback::InitEconomyback() {
    m_bTouch = false;
    m_fStartX = m_fStartY = m_fLastX = m_fLastY = 0;
    // A restart is a stop by name, so one clock and one dim timer run at most.
    StopCoroutine("CoEconomytime");
    StopCoroutine("CoEconomyback");
    StartCoroutine(CoEconomytime(), "CoEconomytime");
    StartCoroutine(CoEconomyback(), "CoEconomyback");
}

// 3725 seconds gives 01:02:05; a negative count shows as zero.
void csEconomyback::FormatTime(long long seconds, std::array<char, 32>& out) {
    if (seconds < 0) seconds = 0;
    std::snprintf(out.data(), out.size(), "%02lld:%02lld:%02lld", seconds / 3600, (seconds / 60) % 60,
                  seconds % 60);
}

eng::Task csEconomyback::CoEconomytime() {
    double last = eng::Time::eng_time;
    while (true) {
        const csGameManager* gm = csGameManager::INSTANCE.get();
        csAutomodeclock* info = gm ? gm->m_Automodeinfo.get() : nullptr;
        double elapsed = 0;
        if (info != nullptr) {
            // The label shows the time read here, before the advance: one second after the last
            // pass, a hidden panel at 59 shows 00:00:59 and stores 60.
            elapsed = info->AUTOSTARTTIME();
            // A hidden panel's own clock is stopped: the overlay keeps it going.
            if (!info->gameObject()->activeInHierarchy())
                info->AUTOSTARTTIME(elapsed + (eng::Time::eng_time - last));
        }
        // Also moved on while the panel is visible, so hiding it later adds one interval and not
        // the whole visible span.
        last = eng::Time::eng_time;
        FormatTime(static_cast<long long>(std::floor(elapsed)), m_szTime);
        if (eng::Text* label = m_strTime.get()) label->SetText(m_szTime.data());
        co_await eng::WaitSeconds(1.f);
    }
}

eng::Task csEconomyback::CoEconomyback() {
    co_await eng::WaitSeconds(kDimDelay);
    Dim(true);
}

void csEconomyback::Dim(bool on) {
    if (auto* ani = GetComponent<eng::Animation>()) ani->Play(on ? kDimAni : kUndimAni);
    if (eng::GameObject* back = m_objBack1.get()) back->SetActive(on);
}

void csEconomyback::FixedUpdate() {
    const int touches = eng::Input::touchCount();
    if (touches == 1) {
        const eng::Camera* cam = eng::Camera::main();
        if (cam == nullptr) return;
        const eng::Vector2 p = eng::Input::GetTouch(0).position;
        const eng::Vector3 world = cam->ScreenToWorldPoint({p.x, p.y, 0.f});
        m_fLastX = world.x;
        m_fLastY = world.y;
        if (!m_bTouch) {
            m_fStartX = world.x;
            m_fStartY = world.y;
            m_bTouch = true;
        }
        return;
    }
    // With two or more fingers down the gesture is neither updated nor ended.
    if (touches != 0 || !m_bTouch) return;
    const eng::GameObject* back = m_objBack1.get();
    // While dimmed, a release only undims and restarts the wait, however far the finger moved.
    if (back != nullptr && back->activeSelf()) {
        Dim(false);
        StopCoroutine("CoEconomyback");
        StartCoroutine(CoEconomyback(), "CoEconomyback");
    } else if (std::hypot(m_fLastX - m_fStartX, m_fLastY - m_fStartY) > kSwipeDistance) {
        // A move from (0, 0) to (1.5, 1.5) is about 2.12 units and gets here; one to (1, 1), about
        // 1.41, does not.
        StopCoroutine("CoEconomytime");
        StopCoroutine("CoEconomyback");
        gameObject()->SetActive(false);
    }
    m_bTouch = false;
}
