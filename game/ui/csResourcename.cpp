/*
 * Checks table names before they are joined to a resource folder. The root is joined as given, so
 * it must bring its own trailing slash.
 */
#include "game/ui/csResourcename.h"

#include "engine/debug/Debug.h"
#include "engine/resources/Resources.h"

bool csIsResourcename(std::string_view name) {
    return eng::Resources::IsSafePath(name) &&
           name.find_first_of(std::string_view("\\:\0", 3)) == std::string_view::npos;
}

std::optional<std::string> csResourceunder(std::string_view root, std::string_view name) {
    if (!csIsResourcename(name)) {
        eng::Debug::LogError("refused the resource name '{}' under {}", name, root);
        return std::nullopt;
    }
    std::string path(root);
    path += name;
    return path;
}
