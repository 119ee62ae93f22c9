#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/ui/csUISound.h"

namespace eng {
class ObjectTemplate;
}

// The base of nearly every full screen: hides the screen that opened it while
// shown and shows it again on close, closes itself on the back key at most
// once a second unless a blocking popup is open, remembers the screen shown
// first most recently, and closes by deactivating itself.
//
// Opening a screen: set its m_objHideBack to the opener's object, activate
// it, then call its initialiser. To close a screen and go on without showing
// the opener again, set m_bHideback to false first, then OnClickedExit.
class csUIView : public csUISound {
public:
    bool m_bHideback = false;
    eng::Ref<eng::GameObject> m_objHideBack;
    bool m_bInstantpopup = false;

    // The screen shown for the first time most recently.
    inline static eng::Ref<eng::GameObject> LASTONE;
    // Game-clock time the back key was last taken, shared by every screen
    // and popup that reads the key.
    inline static float ESCAPETIME = 0.f;
    // The popups' back key: more than 0.9 s after the shared stamp, and then the stamp moves, so
    // one press closes one popup or screen. Unlike the screen's own, it ignores other popups.
    static bool TakeBackKey();

    void OnShow() override;
    void OnHide() override;
    // First-show hook: LASTONE and the title re-fit.
    void Start() override;
    // Physics-step hook: the back-key rule.
    void FixedUpdate() override;
    // The close action: deactivates the screen.
    virtual void OnClickedExit();

    // True while a blocking popup exists (item received, message or
    // question, item information, help): screens then ignore the back key.
    static bool IsBlockingPopupOpen();
    // Popups defined beyond the framework (item information, help) register
    // a test of their INSTANCE here once.
    using csPopupProbe = bool (*)();
    static void AddBlockingPopupProbe(csPopupProbe probe);
    static void RemoveBlockingPopupProbe(csPopupProbe probe);

    // The child "Canvas" of the active scene root, or none.
    static eng::GameObject* SceneCanvas();
    // A full-screen view from the template under the active scene's "Canvas": position zero, scale
    // one, the canvas's size; left as the template made it (active or not). None without either.
    static eng::GameObject* OpenOnCanvas(const eng::ObjectTemplate* tmpl);
    // Moves a view made earlier under the active scene's "Canvas" the same way; false without a
    // canvas (the view then stays where it is).
    static bool MoveOnCanvas(eng::GameObject* obj);
    // An instance of the template under parent at position zero and scale one (none without either).
    static eng::GameObject* PlaceUnder(const eng::ObjectTemplate* tmpl, eng::GameObject* parent);
    // Destroys every child of parent, first taking each out of the list so a list rebuilt in the
    // same frame holds only its new children (nothing without a parent).
    static void DestroyChildren(eng::GameObject* parent);

private:
    static std::vector<csPopupProbe>& Probes();
};
