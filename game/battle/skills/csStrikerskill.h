#pragma once
// The base of the striker's skill components: the striker-skill row, the unit
// that owns the skill (a striker for most kinds), the hero it flies with, the
// call-out and leave notices, and the timed window several kinds open when the
// striker is called out.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/Task.h"
#include "game/battle/skills/csSkillvalues.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsUnitrecords.h"

namespace eng {
class GameObject;
}
class csHero;
class csStriker;

class csStrikerskill : public csSkillcomponent {
public:
    static constexpr std::string_view kWindowTask = "CoWindow";

    std::shared_ptr<const jsStrikerskill> m_lpStrikerskill;
    eng::Ref<csStriker> m_lpStriker;
    eng::Ref<csHero> m_lpHero;

    virtual void ShowStriker() {}
    virtual void HideStriker() {}

    // Whether the window is open; open from construction.
    bool ISWINDOW() const { return m_bWindow; }

protected:
    // Keeps the row and the units; the owner is also the base's m_lpOwner.
    void Keep(std::shared_ptr<const jsStrikerskill> row, csCharacter* owner, csStriker* striker,
              csHero* hero);
    // The row's first missile type, or none.
    const jsAttackMissile* MT0() const;
    float Data1() const { return m_lpStrikerskill ? m_lpStrikerskill->ATTACKDATA1 : 0.f; }
    float Data2() const { return m_lpStrikerskill ? m_lpStrikerskill->ATTACKDATA2 : 0.f; }
    std::string_view Data3() const {
        return m_lpStrikerskill && m_lpStrikerskill->ATTACKDATA3
                   ? std::string_view(*m_lpStrikerskill->ATTACKDATA3)
                   : std::string_view();
    }
    float MT0Time() const;
    // Tasks start only on an active object (a hidden striker runs none).
    bool CanRun() const;

    // Opens the window; a length above 0 also starts a task that closes it
    // then (an older task is left running and closes it at its own time).
    void OpenWindow(float length);
    virtual void CloseWindow() { m_bWindow = false; }
    bool m_bWindow = true;

public:
    // "Prefabs/Missile/" + name shown as a child of `parent` at its origin with
    // unit scale and no rotation, destroyed after `life` seconds (kept when below 0);
    // none without a parent, a name or its template.
    static eng::GameObject* ShowEffect(std::string_view name, eng::GameObject* parent, float life);
    // The missile-data row of an index, or none.
    static csShared<jsMissiledata> MissileRow(int32_t index);

private:
    eng::Task CoWindow(float length);
};
