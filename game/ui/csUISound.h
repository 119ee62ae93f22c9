#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "game/data/csTablereader.h"

// One row of the interface-sound tables (column -> text), as the data-table
// store files it and the sound manager queues it.
using csSoundrow = std::shared_ptr<const csTablerow>;

// The interface-sound hook: one sound row per sound type, handed to the
// sound manager when its event happens. Added at run time to the controls
// the sound tables name, and the base of every full screen.
class csUISound : public eng::Component {
public:
    // Sound types; index 0 is never used.
    static constexpr int32_t kShow = 1;
    static constexpr int32_t kHide = 2;
    static constexpr int32_t kToggleOn = 3;
    static constexpr int32_t kToggleOff = 4;
    static constexpr int32_t kClick = 5;

    std::array<bool, 6> m_bSoundtypes{};
    std::array<csSoundrow, 6> m_dicSoundtypes{};

    // A type outside 1..5 is ignored.
    void InitSoundtype(int32_t type, csSoundrow row);
    // Button click listener: the click row, when set.
    void OnClickButton();
    // Toggle listener. The argument is not read: the toggle on this object
    // decides between the on and off rows; without one nothing happens.
    void OnCheckButton(bool isOn);

    // The engine's enable/disable run the pending creation hook and then the
    // show and hide hooks below; screens override those.
    void OnEnable() final;
    void OnDisable() final;
    // Show hook: plays the type-1 row. Runs each time the object becomes active.
    virtual void OnShow();
    // Hide hook: plays the type-2 row. Runs each time the object becomes
    // inactive, and when it is destroyed while active.
    virtual void OnHide();

    // Creation hook: runs once, after the template that built the object has
    // wired it (or at the first activation when it was built inactive).
    virtual void OnCreate() {}

    // Runs the creation hook now, or marks it for the first activation.
    void eng_Create();

protected:
    // Hands the row of `type` to the sound manager when it is set.
    void PlaySoundtype(int32_t type) const;

    bool m_bCreatePending = false;
    bool m_bCreated = false;
};
