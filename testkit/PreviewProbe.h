#pragma once

// A team preview for tests of the screens that cover it: counts the pauses and restarts and
// answers each pause with whether a ship was flying.
#include "game/ui/csPreview.h"

namespace testkit {

class PreviewProbe : public csPreview {
public:
    bool PausePreview() override {
        ++pauses;
        return running;
    }
    void RestartPreview() override { ++restarts; }
    bool running = true;
    int pauses = 0, restarts = 0;
};

}  // namespace testkit
