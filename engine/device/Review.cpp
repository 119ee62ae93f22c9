#include "engine/device/Review.h"

#include "engine/debug/Debug.h"

namespace eng {

void LocalReview::RequestReview() {
    ++m_requests;
    Debug::Log("In-app review requested");
}

}  // namespace eng
