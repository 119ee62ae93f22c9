#pragma once
// What the lobby asks of its world map (lobby window 0) without including the map's folder: the
// map's screen implements it.

#include <cstdint>

class csWorldmapView {
public:
    virtual ~csWorldmapView() = default;
    // The mission tab: mission title, content and bottom bar on, the exploration ones off.
    virtual void OnClickecMissionmode() = 0;
    // The exploration tab, when it is open to the player; otherwise the map stays as it is.
    virtual void OnClickedExplore() = 0;
    // The exploration tab as above, with the set-up of the exploration when its slot is idle.
    virtual void ShowExploration(int32_t exploreindex) = 0;
    // The moi-war stage panel, when it is open to the player.
    virtual void OnClickedMoiwar() = 0;
    // Shows the chapter's missions of the mode (0 normal, 1 ace, 2 legend); an unknown chapter or
    // mode changes nothing.
    virtual void SetCurrentChapter(int32_t chapter, int32_t mode, int32_t value, bool flag) = 0;
};
