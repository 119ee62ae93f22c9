#pragma once
// One tab of a left-side tab column, as screens of other folders fill it: its index, caption,
// lock and alert, and its selected look. Taps reach the owner as "OnClickedLeftmenu" (index).

#include <cstdint>
#include <string>

namespace eng {
class GameObject;
}

class csLeftmenuTab {
public:
    virtual ~csLeftmenuTab() = default;
    virtual void InitLeftmenu(eng::GameObject* owner, int32_t index, const std::string& caption,
                              bool disabled, bool alert) = 0;
    virtual int32_t UNIQINDEX() const = 0;
    // Selected mark on and default mark off, or the other way round.
    virtual void ShowSelected(bool selected) = 0;
};
