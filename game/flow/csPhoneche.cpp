/*
 * Runs the device check as one exchange on its own thread, polled from the main thread. Start
 * chooses a server and creates the Exchange; Talk connects, sends one request and reads frames
 * until the wanted reply, an error or the deadline. Update waits for IsDone, then Finish either
 * stops with the server's message or hands over to GoOn, which drops the exchange and loads the
 * next scene. Failures in Talk leave replied false, so Finish needs no error codes. The two hooks
 * are process-wide and outlive the components.
 */
#include "game/flow/csPhoneche.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/device/SystemInfo.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/Utf.h"
#include "game/data/csAccessList.h"
#include "game/net/csFrameIO.h"
#include "game/net/csFrameReader.h"
#include "game/net/csSideExchange.h"
#include "game/net/csSocket.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/chkProtocol.h"

// Written by the exchange's thread; read on the main thread once it is done.
struct csPhoneche::Exchange {
    // Held here rather than in Talk, so the connection outlives the thread's work and can stay
    // open after a stop.
    std::shared_ptr<csSocket> socket;
    bool replied = false;
    PacketEntry reply;   // the first CHK_PHONEINFO2_SUCC_U
    // Being last also means it is built after the fields Talk writes, so the thread cannot start
    // before they exist.
    csSideExchange run;  // last: joined before the rest goes

    // The lambda copies its arguments: Start's strings and the list entry are gone once Start
    // returns, while Talk may still be running.
    Exchange(const std::string& host, int32_t port, const std::string& model, const std::string& system,
             int32_t timeoutMs)
        : run([this, host, port, model, system, timeoutMs](csSideExchange& x) {
              Talk(x, host, port, model, system, timeoutMs);
          }) {}

    void Talk(csSideExchange& x, const std::string& host, int32_t port, const std::string& model,
              const std::string& system, int32_t timeoutMs) {
        std::string error;
        // Taken before Connect, so time spent connecting comes off the reads: of 5000 ms, a 2000
        // ms connect leaves 3000 for the reply.
        const auto deadline = csFrameIO::DeadlineIn(timeoutMs);
        socket = x.Connect(host, port, &error);
        if (!socket) {
            eng::Debug::Log("ConnectToServer error - " + error);
            return;
        }
        // The model and system texts are cut to 255 units so their one-byte
        // counts stay true.
        proto::Writer stream(proto::kDefaultStreamCapacity);
        const int64_t n = csWRITE_CHKProtocol::WRITE_CHK_PHONEINFO2(stream, eng::Utf8ToUtf16(model),
                                                                    eng::Utf8ToUtf16(system));
        if (!csFrameIO::SendFrame(*socket, proto::Op(CHKProtocol::CHK_PHONEINFO2), stream.Data(),
                                  static_cast<size_t>(n), &error)) {
            eng::Debug::Log("socket exception: " + error);
            return;
        }
        csFrameReader reader;
        std::vector<uint8_t> chunk;
        PacketEntry e;
        for (;;) {
            const auto status = csFrameIO::ReadFrame(*socket, reader, e, chunk, &error, deadline);
            if (status == csFrameIO::Status::TimedOut) {
                eng::Debug::LogWarning("device check: no whole reply within {} ms", timeoutMs);
                return;
            }
            // A close by the server is an ordinary end and goes unlogged; other failures log their
            // error text. Either way replied stays false.
            if (status != csFrameIO::Status::Frame) {
                if (status != csFrameIO::Status::Closed) eng::Debug::Log("socket exception: " + error);
                return;
            }
            // Frames with other opcodes are skipped, but the deadline does not move, so a stream
            // of them cannot prolong the check.
            if (e.m_iOpcode != proto::Op(CHKProtocol::CHK_PHONEINFO2_SUCC_U)) continue;
            reply = std::move(e);
            replied = true;
            return;
        }
    }
};

namespace {

csPhoneche::PopupHook& Popup() {
    static csPhoneche::PopupHook hook;
    return hook;
}

csPhoneche::SceneHook& Scene() {
    static csPhoneche::SceneHook hook;
    return hook;
}

}  // namespace

// Defaulted here because destroying the unique_ptr needs Exchange complete, and the header just
// declares it.
csPhoneche::csPhoneche() = default;
csPhoneche::~csPhoneche() = default;

void csPhoneche::SetPopupHook(PopupHook hook) { Popup() = std::move(hook); }

void csPhoneche::SetSceneHook(SceneHook hook) { Scene() = std::move(hook); }

// Also reached from Start before an exchange exists, where the reset does nothing.
void csPhoneche::GoOn() {
    // The connection goes with the exchange: a server still sending meets a closed socket rather
    // than one that takes its bytes and reads none.
    m_Exchange.reset();
    m_eResult = Result::Continued;
    if (Scene()) {
        Scene()("Main", "Loading");
    } else if (eng::SceneManager::IsRegistered("Loading")) {
        eng::SceneManager::LoadScene("Loading");
    } else {
        eng::Debug::LogWarning("scene \"Loading\" is not registered");
    }
}

void csPhoneche::Start() {
    const eng::ISystemInfo& info = eng::Device::SystemInfo();
    const std::string model = info.DeviceModel();
    const std::string system = info.OperatingSystem();
    eng::Device::Analytics().LogEvent("PHONECHECK", {{"PHONEMODEL", model}, {"OPERATORSYSTEM", system}});

    const eng::TextAsset* list = eng::Resources::Load<eng::TextAsset>("json/access");
    std::vector<jsServer> servers;
    std::string error;
    // The null test comes first, as text() needs an object; error is then still empty, hence the
    // separate "missing".
    if (list == nullptr || !csAccessList::Parse(list->text(), servers, &error)) {
        eng::Debug::LogError("built-in access list unreadable: " +
                             (list == nullptr ? std::string("missing") : error));
        GoOn();
        return;
    }
    const jsServer* entry = csAccessList::Choose(servers, csAccessList::AppVersionNumber(info.AppVersion()));
    if (entry == nullptr) {
        eng::Debug::LogError("built-in access list has no server");
        GoOn();
        return;
    }
    eng::Debug::Log("Ip = {}, port = {}", entry->IP, entry->PORT);
    m_eResult = Result::Checking;
    m_Exchange = std::make_unique<Exchange>(entry->IP, entry->PORT, model, system, m_iCheckTimeoutMs);
}

void csPhoneche::Update() {
    // The state is tested first: before a check m_Exchange is null, and after Stopped it still
    // exists and is done, so without the test Finish would run again every frame.
    if (m_eResult == Result::Checking && m_Exchange->run.IsDone()) Finish();
}

void csPhoneche::Finish() {
    if (m_Exchange->replied) {
        CHK_PHONEINFO2_SUCC_U reply;
        // A refused reply, such as one announcing 513 units, is logged and falls through to GoOn,
        // as does a length of 0.
        if (!csREAD_CHKProtocol::csREAD_CHK_PHONEINFO2_SUCC_U(m_Exchange->reply.m_arrPayload, reply)) {
            eng::Debug::LogError("device-check reply refused (message length {})", reply.m_iMessagelength);
        } else if (reply.m_iMessagelength >= 1) {
            // Stop here: the message stays up, the connection open, no scene change.
            m_strMessage = eng::Utf16ToUtf8(reply.m_strMessage);
            m_eResult = Result::Stopped;
            if (Popup()) {
                Popup()(m_objCanvas.get(), m_strMessage);
            } else {
                eng::Debug::Log("device check: " + m_strMessage);
            }
            return;
        }
    }
    GoOn();
}
