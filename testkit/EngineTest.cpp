#include "testkit/EngineTest.h"

#include "engine/core/Application.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

namespace testkit {

void ResetEngine() {
  eng::World::Reset();
  eng::SceneManager::Reset();
  eng::Resources::Reset();
  eng::Loop::ResetHooks();
  eng::Application::Reset();
  eng::Time::Reset();
}

}  // namespace testkit
