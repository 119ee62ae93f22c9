/*
 * Names a shown object's screen class from the runtime type of its csUIView component, and tallies
 * the classes shown together with their bases. The listed table decides which names count and
 * supplies the base links the tally climbs.
 */
#include "app/client/journey/csScreenClasses.h"

#include <cxxabi.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "game/ui/csUIView.h"

namespace journey {

const std::vector<ScreenClass>& ScreenClasses() {
    static const std::vector<ScreenClass> classes = {
#include "ScreenClasses.inc"
    };
    return classes;
}

std::string ClassOf(const eng::GameObject& host) {
    const auto* view = host.GetComponent<csUIView>();
    if (!view) return {};
    const char* mangled = typeid(*view).name();
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence free as the deleter.
    std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     &std::free);
    const std::string cls = status == 0 && name ? std::string(name.get()) : std::string(mangled);
    for (const ScreenClass& c : ScreenClasses())
        if (cls == c.name) return cls;
    return {};
}

bool ScreenTally::Reach(const std::string& name) {
    if (!m_Shown.insert(name).second) return false;
    // Climbs until a class has no listed base or was already reached, whose bases went in with it.
    // A first csPartsView adds itself, csPartsViewBase and csUnitlist.
    for (std::string at = name; !at.empty() && m_Reached.insert(at).second;) {
        std::string base;
        for (const ScreenClass& c : ScreenClasses())
            if (at == c.name) base = c.base;
        at = base;
    }
    return true;
}

int ScreenTally::Count() const {
    int n = 0;
    // Counts over the table, so a reached name that is not listed adds nothing.
    for (const ScreenClass& c : ScreenClasses()) n += Reached(c.name) ? 1 : 0;
    return n;
}

std::vector<std::string> ScreenTally::Unreached() const {
    std::vector<std::string> out;
    for (const ScreenClass& c : ScreenClasses())
        if (!Reached(c.name)) out.emplace_back(c.name);
    return out;
}

}  // namespace journey
