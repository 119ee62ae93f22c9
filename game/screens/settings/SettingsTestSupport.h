/*
 * Points the static game host and port at a fake server and replaces the csScreenRequest hooks
 * with recorders, so a test can drive a screen, answer its requests and read back what it would
 * have displayed. A test queues the answer with Script, triggers the screen, waits in Settle, and
 * then checks the recorded lists and counters. The hooks are static but write into the running
 * fixture, so each SetUp installs them and each TearDown must take them away again.
 */
#pragma once
// Shared by the settings-screen tests: a user manager talking to a fake game
// server, the screens' templates, and the popups and overlay recorded.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/state/csUserManager.h"
#include "game/protocol/Codec.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/settings/csScreenRequest.h"
#include "game/screens/settings/csSettingsTemplates.h"
#include "testkit/Frames.h"
#include "testkit/NetTest.h"
#include "testkit/Stepper.h"

namespace settingstest {

class ScreenTest : public nettest::NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        um->m_iUserindex = 4321;
        csNetworkManager::m_strGamehost = server.Host();
        csNetworkManager::m_iGameport = server.Port();
        csScreenRequest::ShowMessage = [this](const std::string& t) { messages.push_back(t); };
        // Answers on the spot: with answerYes on, the screen's yes action runs inside this call;
        // with it off, only the text is recorded and the action is dropped.
        csScreenRequest::ShowQuestion = [this](const std::string& t, std::function<void()> yes) {
            questions.push_back(t);
            if (answerYes && yes) yes();
        };
        // A counter, not a flag: on, on, off leaves 1, so Settle goes on waiting until each on has
        // had its off.
        csScreenRequest::ShowBusy = [this](bool on) { busy += on ? 1 : -1; };
        csScreenRequest::EndProcess = [this] { ++ended; };
        RegisterSettingsTemplates();
    }
    void TearDown() override {
        // The lambdas hold this fixture's address, so a hook left in place would write into a
        // destroyed object.
        csScreenRequest::ShowMessage = nullptr;
        csScreenRequest::ShowQuestion = nullptr;
        csScreenRequest::ShowBusy = nullptr;
        csScreenRequest::EndProcess = nullptr;
        NetTest::TearDown();
    }

    template <class T>
    static PacketEntry Reply(ZGSProtocol op, const T& rec) {
        return testkit::Reply(op, rec);
    }
    void Script(ZGSProtocol request, std::vector<PacketEntry> frames) { server.Script(proto::Op(request), std::move(frames)); }
    std::vector<testkit::FakeServer::Request> Sent(ZGSProtocol request) const {
        return server.RequestsOf(proto::Op(request));
    }

    // Runs frames until `count` requests of the opcode were answered and the overlay is off again.
    bool Settle(ZGSProtocol request, size_t count = 1) {
        // The counter is also 0 before a request begins, so the number of requests has to be
        // tested with it. It is compared with the whole list Sent returns, so a second request of
        // the same opcode needs a count of 2.
        return nettest::RunFramesUntil([&] { return Sent(request).size() >= count && busy == 0; }) &&
               nettest::RunFramesUntil([&] { return busy == 0; });
    }

    testkit::Stepper stepper{1.f / 60.f};
    testkit::FakeServer server;
    csUserManager* um = nullptr;
    std::vector<std::string> messages;
    std::vector<std::string> questions;
    bool answerYes = true;
    int busy = 0;
    int ended = 0;
};

}  // namespace settingstest
