#pragma once
// What the auto-repeat panel reads of the running battle, and its settings button.

#include <cstdint>

class csAutomodeBattle {
public:
    virtual ~csAutomodeBattle() = default;
    virtual bool ISGAMING() const = 0;
    // The hero exists and is not dead.
    virtual bool IsHeroAlive() const = 0;
    virtual int32_t BATTLETYPE() const = 0;  // 1: a mission
    virtual bool ISPVPGAME() const = 0;
    virtual void OnClickedSetting() = 0;
};
