/*
 * Publishes the component through INSTANCE and passes sprite lookups on to the packed resources.
 */
#include "game/data/csBundleManager.h"

#include "engine/resources/Resources.h"

void csBundleManager::Awake() { INSTANCE = this; }

eng::Sprite* csBundleManager::Resourceload(std::string_view path) const {
    return eng::Resources::Load<eng::Sprite>(path);
}
