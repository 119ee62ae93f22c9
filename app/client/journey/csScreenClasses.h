#pragma once
// The client's screen and popup classes (every class on csUIView, listed from the sources at build
// time) and which of them a run has shown. A shown screen is told by its screen component's own
// class; a class counts as shown once it, or a class standing on it, was.
#include <set>
#include <string>
#include <vector>

namespace eng {
class GameObject;
}

namespace journey {

struct ScreenClass {
    const char* name;
    const char* base;  // the screen class it stands on, "" for csUIView itself
};

const std::vector<ScreenClass>& ScreenClasses();
// The listed class of the screen component on `host` ("csMaillistView"); empty when it has none,
// or when it is the plain screen base (a screen with no class of its own).
std::string ClassOf(const eng::GameObject& host);

class ScreenTally {
public:
    // True the first time the class (not a base reached through another) is shown.
    bool Reach(const std::string& name);
    bool Reached(const std::string& name) const { return m_Reached.count(name) > 0; }
    // Listed classes shown, and those not, in name order.
    int Count() const;
    std::vector<std::string> Unreached() const;

private:
    std::set<std::string> m_Shown;    // shown as themselves
    std::set<std::string> m_Reached;  // and the bases they stand on
};

}  // namespace journey
