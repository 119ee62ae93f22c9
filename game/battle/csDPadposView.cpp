/*
 * Lets a touch drag the stick pad within the left half of the screen and stores its place when the
 * finger lifts. OnShow restores the saved place, Update follows the first touch, and the lift
 * saves and destroys the editor.
 */
#include "game/battle/csDPadposView.h"

#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Screen.h"

void csDPadposView::OnShow() {
    m_bDragging = false;
    if (eng::GameObject* pad = m_objDpad.get()) {
        pad->transform()->SetLocalPosition({eng::PlayerPrefs::GetFloat("DPADPOSX", -576.f),
                                            eng::PlayerPrefs::GetFloat("DPADPOSY", -216.f), 0.f});
    }
}

void csDPadposView::MovePad(eng::Vector2 touch) {
    eng::GameObject* pad = m_objDpad.get();
    const float w = static_cast<float>(eng::Screen::width());
    const float h = static_cast<float>(eng::Screen::height());
    // Rules out a division by zero. On a 1280 x 720 screen a touch at (320, 180) lands at 480 -
    // 960 = -480 and 270 - 540 = -270.
    if (!pad || w <= 0.f || h <= 0.f) return;
    // The pad lives on a 1920 x 1080 canvas centred on the screen.
    pad->transform()->SetLocalPosition({touch.x / w * 1920.f - 960.f, touch.y / h * 1080.f - 540.f, 0.f});
}

void csDPadposView::Update() {
    const float half = static_cast<float>(eng::Screen::width()) / 2.f;
    if (!m_bDragging) {
        if (eng::Input::touchCount() > 0) {
            const eng::Touch t = eng::Input::GetTouch(0);
            if (t.position.x < half) {
                MovePad(t.position);
                m_bDragging = true;
            }
        }
        return;
    }
    if (eng::Input::touchCount() > 0) {
        const eng::Touch t = eng::Input::GetTouch(0);
        // A finger that strays right leaves the pad where it was, but the drag goes on.
        if (t.position.x <= half) MovePad(t.position);
        return;
    }
    if (eng::GameObject* pad = m_objDpad.get()) {
        const eng::Vector3 p = pad->transform()->localPosition();
        eng::PlayerPrefs::SetFloat("DPADPOSX", p.x);
        eng::PlayerPrefs::SetFloat("DPADPOSY", p.y);
    }
    eng::Destroy(gameObject());
}
