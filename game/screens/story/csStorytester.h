#pragma once

#ifndef NDEBUG

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Task.h"

namespace eng {
class DownloadRequest;
class GameObject;
class ObjectTemplate;
}  // namespace eng

// Debug builds only: plays a story file fetched from a storage address so writers can try a
// script before it ships. The address is a setting of the test scene; without one nothing plays.
class csStorytester : public eng::Component {
public:
    std::string m_strStoryurl;  // the "teststory.csv" address; no default
    const eng::ObjectTemplate* m_pfEventView = nullptr;
    eng::Ref<eng::GameObject> m_objCanvas;

    // Opens the player on the downloaded story (none while it downloads or without an address).
    void StartEvent();

private:
    eng::Task CoLoadTeststory();
    std::shared_ptr<eng::DownloadRequest> m_Request;
};

#endif
