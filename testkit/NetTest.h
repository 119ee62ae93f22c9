#pragma once
// Shared by the network tests: a clean world around each test and a way to
// run frames until a condition that another thread makes true.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Loop.h"
#include "engine/core/World.h"
#include "engine/debug/Debug.h"
#include "engine/text/Utf.h"
#include "game/net/csFrameReader.h"
#include "game/net/csNetworkManager.h"
#include "testkit/FakeServer.h"
#include "testkit/Quiet.h"
#include "testkit/ScriptedDevices.h"
#include "testkit/TempAppData.h"

namespace nettest {

// Runs frames of 20 ms until pred holds; false when the real-time budget ran out. Each frame
// waits until the requests sent are answered (testkit::Quiet).
inline bool RunFramesUntil(const std::function<bool()>& pred,
                           std::chrono::milliseconds budget = std::chrono::seconds(5)) {
    return testkit::WaitUntil(
        [&] {
            testkit::Quiet::Wait(budget);
            eng::Loop::Tick(0.02f);
            return pred();
        },
        budget);
}

inline std::vector<uint8_t> I32s(std::initializer_list<int32_t> values) {
    std::vector<uint8_t> out(values.size() * 4);
    size_t at = 0;
    for (int32_t v : values) {
        csFrameReader::WriteInt32(out.data() + at, v);
        at += 4;
    }
    return out;
}

// a followed by b.
inline std::vector<uint8_t> Cat(std::vector<uint8_t> a, const std::vector<uint8_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::vector<uint8_t> Bytes(size_t n, int seed) {
    std::vector<uint8_t> p(n);
    for (size_t i = 0; i < n; ++i) p[i] = static_cast<uint8_t>(i * 7 + seed);
    return p;
}

class NetTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::World::Reset();
        csRequestClientBase::SessionValue = 0;
        appData.OpenPrefs();
        eng::Debug::SetCaptureForTests(&log);
    }
    void TearDown() override {
        eng::World::Reset();
        eng::Debug::SetCaptureForTests(nullptr);
    }

    bool Logged(const std::string& text) const {
        for (const auto& l : log) {
            if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }

    testkit::TempAppData appData;
    testkit::ScriptedDevices devices;
    std::vector<std::string> log;
};

}  // namespace nettest
