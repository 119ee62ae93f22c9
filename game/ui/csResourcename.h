#pragma once
// Names from tables and replies that are put under a resource folder.
#include <optional>
#include <string>
#include <string_view>

// A plain key under its folder: refused when empty, absolute, a drive, with a ".." step, or
// holding "\", ":" or NUL anywhere.
bool csIsResourcename(std::string_view name);
// root + name, or none for a refused name (logged with the folder).
std::optional<std::string> csResourceunder(std::string_view root, std::string_view name);
