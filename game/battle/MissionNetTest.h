#pragma once
// The battle fixtures' link to a loopback fake game server: the user manager's request client
// talks to it, the busy overlay exists, and frames are stepped while no reply batch is in flight
// (a batch in flight is waited for in real time, so stepped time never races the socket).
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/net/csFrameReader.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csMessagePopup.h"
#include "testkit/FakeServer.h"
#include "testkit/Frames.h"
#include "testkit/Stepper.h"

namespace missionnet {

// The texts of the message popups under the canvas, oldest first, as shown.
inline std::vector<std::string> Popups(const eng::GameObject* canvas) {
    std::vector<std::string> out;
    for (int i = 0; i < canvas->childCount(); ++i)
        if (const auto* p = canvas->GetChild(i)->GetComponent<csMessagePopup>())
            if (const eng::Text* t = p->m_strMessage.get()) out.push_back(t->text());
    return out;
}

// Presses OK of the newest popup; false when there is none.
inline bool PressOK(const eng::GameObject* canvas) {
    for (int i = canvas->childCount() - 1; i >= 0; --i)
        if (auto* p = canvas->GetChild(i)->GetComponent<csMessagePopup>()) {
            p->OnClickedOK();
            return true;
        }
    return false;
}

inline void ClearPopups(const eng::GameObject* canvas) {
    for (int i = canvas->childCount() - 1; i >= 0; --i)
        if (canvas->GetChild(i)->GetComponent<csMessagePopup>()) eng::DestroyImmediate(canvas->GetChild(i));
}

// The ways an answer is lost on its way, as the development server damages a reply: its payload
// cut to half, an opcode no message has, the connection closed in its middle, left out of its batch.
enum class Damage { Short, Unknown, Cut, Drop };
inline constexpr Damage kDamages[] = {Damage::Short, Damage::Unknown, Damage::Cut, Damage::Drop};
inline const char* Name(Damage how) {
    switch (how) {
        case Damage::Short:
            return "short";
        case Damage::Unknown:
            return "unknown";
        case Damage::Cut:
            return "cut";
        case Damage::Drop:
            return "drop";
    }
    return "";
}

// The batch of `frames` with frame `answer` damaged as `how` says.
inline testkit::FakeServer::Batch Damaged(std::vector<PacketEntry> frames, size_t answer, Damage how) {
    testkit::FakeServer::Batch b;
    PacketEntry& e = frames.at(answer);
    switch (how) {
        case Damage::Short:
            e.m_arrPayload.resize(e.m_arrPayload.size() / 2);
            break;
        case Damage::Unknown:
            e.m_iOpcode = 0x2000FFF0;
            break;
        case Damage::Cut: {
            size_t before = 0;
            for (size_t i = 0; i < answer; ++i) before += 8 + frames[i].m_arrPayload.size();
            b.cutAt = before + (8 + e.m_arrPayload.size()) / 2;
            break;
        }
        case Damage::Drop:
            frames.erase(frames.begin() + static_cast<std::ptrdiff_t>(answer));
            break;
    }
    b.frames = std::move(frames);
    return b;
}

class ServerLink {
public:
    // Points the request clients at the server and adds the busy overlay.
    void Link(csUserManager* user) {
        csRequestClientBase::SessionValue = 0;
        csNetworkManager::m_strGamehost = server.Host();
        csNetworkManager::m_iGameport = server.Port();
        net = user ? user->m_NetworkManager.get() : nullptr;
        loading = eng::GameObject::Create("Loading")->AddComponent<csLoadingManager>();
    }
    // No reply thread outlives the test.
    void Unlink() {
        if (net) net->Abort();
    }

    void Script(ZGSProtocol request, std::vector<PacketEntry> replies) {
        server.Script(proto::Op(request), std::move(replies));
    }
    std::vector<testkit::FakeServer::Request> Sent(ZGSProtocol request) const {
        return server.RequestsOf(proto::Op(request));
    }
    // A loopback port nothing listens on: a request client pointed there finds no connection. The
    // port stays bound (never listening) for the test's life, so no other process can take it.
    int ClosedPort() {
        if (m_iClosedFd < 0) {
            m_iClosedFd = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in addr{};
            addr.sin_family = AF_INET;
            addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            socklen_t len = sizeof addr;
            if (m_iClosedFd < 0 || ::bind(m_iClosedFd, reinterpret_cast<sockaddr*>(&addr), len) != 0 ||
                ::getsockname(m_iClosedFd, reinterpret_cast<sockaddr*>(&addr), &len) != 0)
                ADD_FAILURE() << "no loopback port to hold";
            m_iClosedPort = ntohs(addr.sin_port);
        }
        return m_iClosedPort;
    }
    ~ServerLink() {
        if (m_iClosedFd >= 0) ::close(m_iClosedFd);
    }
    // The int32 at a byte offset of a request's payload (0 when it is shorter).
    static int32_t Field(const testkit::FakeServer::Request& r, size_t offset) {
        if (r.m_arrPayload.size() < offset + 4) return 0;
        return csFrameReader::ReadInt32(r.m_arrPayload.data() + offset);
    }

    // Steps until pred holds; a batch in flight is waited for first.
    bool StepUntil(testkit::Stepper& step, const std::function<bool()>& pred, int maxFrames = 2000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (pred()) return true;
            if (net && net->IsReceiving() && !testkit::WaitUntil([&] { return !net->IsReceiving(); }))
                return false;
            step.Step();
        }
        return pred();
    }

    testkit::FakeServer server;
    csNetworkManager* net = nullptr;
    csLoadingManager* loading = nullptr;

private:
    int m_iClosedFd = -1;
    int m_iClosedPort = 0;
};

}  // namespace missionnet
