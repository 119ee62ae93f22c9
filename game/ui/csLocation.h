#pragma once
// A link to where an item can be had, carried by a button of the item popup (the gacha gate) or
// of one of its location entries. Its tap shows the lobby, goes there, and closes the popup.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class GameObject;
}

class csLocation : public eng::Component {
public:
    // The link types.
    static constexpr int32_t kMission = 0;    // the briefing of mission `target`
    static constexpr int32_t kExplore = 1;    // the exploration `target` on the world map
    static constexpr int32_t kMoiwar = 2;     // the world map's moi-war stages
    static constexpr int32_t kHomeworld = 3;  // a fresh home-world map with `target` reserved
    static constexpr int32_t kGachya = 4;     // the home world's gacha gate

    int32_t m_iTarget = 0;
    int32_t m_iType = 0;
    eng::Ref<eng::GameObject> m_objPopup;  // destroyed once the link is followed

    // popup: the component of the item popup (its object goes); may be none.
    void InitLocationitem(int32_t target, int32_t type, eng::Component* popup);
    // One frame later: the lobby shown, the link followed, the popup destroyed. Nothing happens
    // before a link was set (a blank entry) or without a lobby; an unknown type only closes the
    // popup.
    void OnClickedLocation();

private:
    eng::Task CoLocation();
    bool m_bLinked = false;
    bool m_bGoing = false;  // a tap is under way
};
