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
#include "game/net/csSocket.h"
#include "game/net/csWexnet.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/chkProtocol.h"

int32_t csPhoneche::m_iReadTimeoutMs = 5000;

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

void csPhoneche::SetPopupHook(PopupHook hook) { Popup() = std::move(hook); }

void csPhoneche::SetSceneHook(SceneHook hook) { Scene() = std::move(hook); }

void csPhoneche::GoOn() {
    if (csWexnet* c = m_Connection.get()) c->Disconnect();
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
    if (list == nullptr || !csAccessList::Parse(list->text(), servers, &error)) {
        eng::Debug::LogError("built-in access list unreadable: " + (list == nullptr ? std::string("missing") : error));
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

    m_Connection = gameObject()->AddComponent<csWexnet>();
    std::shared_ptr<csSocket> socket = m_Connection->ConnectToServerBlocking(entry->IP, entry->PORT);
    if (!socket) {
        GoOn();
        return;
    }
    socket->SetReceiveTimeout(m_iReadTimeoutMs);

    // The model and system texts are cut to 255 units so their one-byte
    // counts stay true.
    proto::Writer stream(proto::kDefaultStreamCapacity);
    const int64_t n =
        csWRITE_CHKProtocol::WRITE_CHK_PHONEINFO2(stream, eng::Utf8ToUtf16(model), eng::Utf8ToUtf16(system));
    if (m_Connection->SendPacket(proto::Op(CHKProtocol::CHK_PHONEINFO2), stream.Data(), static_cast<int32_t>(n)) < 0) {
        GoOn();
        return;
    }

    csFrameReader reader;
    std::vector<uint8_t> chunk;
    PacketEntry e;
    for (;;) {
        const auto status = csFrameIO::ReadFrame(*socket, reader, e, chunk, &error);
        if (status != csFrameIO::Status::Frame) {
            if (status != csFrameIO::Status::Closed) eng::Debug::Log("socket exception: " + error);
            break;
        }
        if (e.m_iOpcode != proto::Op(CHKProtocol::CHK_PHONEINFO2_SUCC_U)) continue;
        CHK_PHONEINFO2_SUCC_U reply;
        if (!csREAD_CHKProtocol::csREAD_CHK_PHONEINFO2_SUCC_U(e.m_arrPayload, reply)) {
            eng::Debug::LogError("device-check reply refused (message length {})", reply.m_iMessagelength);
            break;
        }
        if (reply.m_iMessagelength >= 1) {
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
        break;
    }
    GoOn();
}
