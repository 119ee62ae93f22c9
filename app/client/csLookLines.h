#pragma once
// --tap-points: what the window shows, as lines for a program that plays the window from outside
// (xdotool): where a tap reaches each button, and in a battle where the ships are. Window pixels,
// y down from the top-left corner, as the window system counts them. Each block is printed again
// only when it changed:
//   look begin / tap X Y PATH | CAPTION / look end; in the look block also, for each box drawn
//   where a map's transforms put it (a home-world tile or area): shows X Y PATH | WORDS
//   units begin / hero X Y WX WY / enemy X Y NAME / units end   (WX WY: the hero's world place,
//   in tenths of a unit)
#include <string>
#include <vector>

namespace eng {
class GameObject;
class Text;
}  // namespace eng

class csLookLines {
public:
    // After each frame is laid out.
    void AfterFrame();

private:
    void Buttons(eng::GameObject& g);
    void MapBox(eng::GameObject& g);
    void Units();

    std::vector<eng::GameObject*> m_roots;
    std::vector<eng::Text*> m_objWords;
    std::string m_strTaps, m_strLastTaps;
    std::string m_strUnits, m_strLastUnits;
    unsigned m_uPass = 0;
    float m_fNextUnits = 0.f;
};
