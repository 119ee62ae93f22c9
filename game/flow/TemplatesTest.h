#pragma once
// Every screen template the game registers, for the tests that go over each of them (their look,
// their words), and a test's name made of a template's path.
#include <cctype>
#include <string>
#include <vector>

#include "engine/resources/Resources.h"
#include "game/flow/csScenes.h"

namespace flowtest {

inline std::vector<std::string> AllTemplates() {
    eng::Resources::Reset();
    RegisterGameTemplates();
    std::vector<std::string> paths;
    eng::Resources::TemplatePaths(paths);
    return paths;
}

// "Prefabs/debris/debri6" -> "Prefabs_debris_debri6".
inline std::string TemplateTestName(std::string path) {
    for (char& c : path)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return path;
}

}  // namespace flowtest
