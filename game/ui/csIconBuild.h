#pragma once
// Small helpers the icon, grid and panel templates use to build their trees.

#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace iconbuild {

inline eng::GameObject* Node(eng::GameObject* parent, std::string name) {
    return eng::GameObject::CreateUI(std::move(name), parent);
}

inline eng::Image* AddImage(eng::GameObject* parent, std::string name) {
    return Node(parent, std::move(name))->AddComponent<eng::Image>();
}

inline eng::Text* AddText(eng::GameObject* parent, std::string name) {
    return Node(parent, std::move(name))->AddComponent<eng::Text>();
}

}  // namespace iconbuild
