#pragma once
// The striker's skill keywords: each names the factory that adds its component
// (to the striker, or to the anchor for the kinds the striker finds on its
// anchors), runs its one set-up call and sets the striker's reference to it.
#include <functional>
#include <memory>
#include <string_view>

#include "game/data/jsUnitrecords.h"

namespace eng {
class Component;
class Transform;
}  // namespace eng
class csHero;
class csStriker;

struct csStrikerskillsetup {
    std::shared_ptr<const jsStrikerskill> skill;
    csStriker* striker = nullptr;
    csHero* hero = nullptr;
    eng::Transform* anchor = nullptr;  // the striker's anchor for this skill
    float power = 0;                   // the hit value of the kinds that fire
};

using csStrikerskillfactory = std::function<eng::Component*(const csStrikerskillsetup&)>;

class csStrikerskillTable {
public:
    // None for a keyword without a component.
    static const csStrikerskillfactory* Find(std::string_view keyword);
};
