// Filling the player's state from the login reply and the frames of its batch, and the heart
// recharge clock the login restarts.
#include <algorithm>
#include <limits>

#include "engine/debug/Debug.h"
#include "engine/device/Device.h"
#include "engine/device/Push.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/util/Clock.h"
#include "engine/util/Random.h"
#include "engine/ui/Text.h"
#include "game/screens/lobby/csMainLobby.h"
#include "game/state/csPrefkeys.h"
#include "game/net/csTeagongji.h"
#include "game/data/csJsondatas.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsExplore.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsMosung.h"
// After the records, which the declarations of the message groups name.
#include "game/state/csUserManager.h"

namespace {

constexpr const char* kHeartTask = "CoHeartRecharge";

template <class T>
bool Decode(bool (*decode)(proto::Payload, T&), const PacketEntry& frame, T& rec) {
    if (decode(frame.m_arrPayload, rec)) return true;
    eng::Debug::LogWarning("login batch: reply 0x{:08X} of {} bytes does not decode; skipped",
                           static_cast<uint32_t>(frame.m_iOpcode), frame.m_arrPayload.size());
    return false;
}

}  // namespace

std::string csUserManager::GoldText(int64_t gold) {
    if (gold <= 0) return "0";
    return eng::Format("{0:#,###}", gold);
}

void csUserManager::MYGOLD(int64_t gold) {
    m_lGold = gold;
    if (csMainLobby* lobby = csMainLobby::INSTANCE.get()) {
        if (eng::Text* label = lobby->m_strGold.get()) label->SetText(GoldText(gold));
    }
}

void csUserManager::ApplyLoginSucc(const ZGS_LOGIN_SUCC_U& rec) {
    csUserAccount::ApplyLoginSucc(rec);
    csUserWallet::ApplyLoginSucc(rec);
    csUserCollection::ApplyLoginSucc(rec);
    csUserEvents::ApplyLoginSucc(rec);
    csUserProgress::ApplyLoginSucc(rec);
    csUserHearts::ApplyLoginSucc(rec);
}

void csUserManager::ProcessLoginSucc(const ZGS_LOGIN_SUCC_U& rec) {
    // Each group stores its share of the record (items filtered by the item table, the healing
    // room, counters, passes, the advert count of today's missions).
    ApplyLoginSucc(rec);

    const std::string user = std::to_string(m_iUserindex);
    for (const csPrefkeys::Key* key : {&csPrefkeys::ISAUTOMODE, &csPrefkeys::ISLOOPPLAY, &csPrefkeys::ISSPEEDUP}) {
        eng::PlayerPrefs::SetInt(user + std::string(key->text), 0);
    }
    if (m_arrPushsettings[1] == 1) eng::Device::Push().Subscribe("EVENTALIM");

    for (size_t k = 0; k < m_iMylastchapter.size(); ++k) m_iMylastchapter[k] = LastChapterFor(k);

    // Finished side tutorials: key base n x 100000, value n x 1000000 (64-bit arithmetic; a
    // number whose key or value does not fit the store's int is skipped, no such group exists).
    for (const char16_t unit : m_strTutoexdatas) {
        const int64_t n = unit;
        const int64_t base = n * 100000;
        const int64_t done = n * 1000000;
        if (done > std::numeric_limits<int32_t>::max()) {
            eng::Debug::LogWarning("login: extra tutorial {} is out of range; not marked", n);
            continue;
        }
        eng::PlayerPrefs::SetInt(csPrefkeys::Numbered(csPrefkeys::TUTOEX, base), static_cast<int>(done));
    }

    StopCoroutine(kHeartTask);
    if (gameObject() != nullptr && gameObject()->activeInHierarchy()) StartCoroutine(CoHeartRecharge(), kHeartTask);

    m_iMyteamindex = 0;
    m_bTestserver = false;
}

void csUserManager::ReadMydatas(const std::vector<PacketEntry>& frames) {
    using namespace csREAD_ZGSProtocol;
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    std::vector<NetLobbyeditset> lobbysets;
    for (const PacketEntry& frame : frames) {
        switch (static_cast<ZGSProtocol>(frame.m_iOpcode)) {
            case ZGSProtocol::ZGS_GET_MYMISSION_STARS_SUCC_U: {
                ZGS_GET_MYMISSION_STARS_SUCC_U rec;
                if (Decode(csREAD_ZGS_GET_MYMISSION_STARS_SUCC_U, frame, rec)) ApplyMissionstars(rec);
                break;
            }
            case ZGSProtocol::ZGS_GET_MYPAIDMISSIONS_SUCC_U: {
                ZGS_GET_MYPAIDMISSIONS_SUCC_U rec;
                if (Decode(csREAD_ZGS_GET_MYPAIDMISSIONS_SUCC_U, frame, rec)) ApplyPaidmissions(rec);
                break;
            }
            case ZGSProtocol::ZGS_GET_MYEXPLORE_SUCC_U: {
                ZGS_GET_MYEXPLORE_SUCC_U rec;
                if (Decode(csREAD_ZGS_GET_MYEXPLORE_SUCC_U, frame, rec)) ApplyLoginExplores(rec);
                break;
            }
            case ZGSProtocol::ZGS_GET_MOSUNG_MAP_SUCC_U: {
                ZGS_GET_MOSUNG_MAP_SUCC_U rec;
                if (Decode(csREAD_ZGS_GET_MOSUNG_MAP_SUCC_U, frame, rec)) ApplyMosungMap(rec);
                break;
            }
            case ZGSProtocol::ZGS_GET_MYOPERATORS_SUCC_U:
            case ZGSProtocol::ZGS_GET_MYOPERATOREQUIP_U:
            case ZGSProtocol::ZGS_GET_MYRELATIONSHIPS_SUCC_U:
            case ZGSProtocol::ZGS_GET_LOBBYOPERATOREDIT_U: {
                if (data == nullptr) {
                    eng::Debug::LogError("login batch: reply 0x{:08X} needs the data tables; skipped",
                                         static_cast<uint32_t>(frame.m_iOpcode));
                    break;
                }
                lobbysets.clear();
                if (ApplyCollectionLoginReply(frame, *data, &lobbysets) &&
                    static_cast<ZGSProtocol>(frame.m_iOpcode) == ZGSProtocol::ZGS_GET_LOBBYOPERATOREDIT_U) {
                    ApplyLobbyeditsets(lobbysets);
                }
                break;
            }
            case ZGSProtocol::ZGS_GET_MYSPACESHIPS_SUCC_U:
            case ZGSProtocol::ZGS_GET_MYPARTS_U:
            case ZGSProtocol::ZGS_GET_MYTEAMS_SUCC_U:
            case ZGSProtocol::ZGS_GET_MYSTRIKERS_U:
            case ZGSProtocol::ZGS_GET_MYSPACESHIPEQUIP_U:
                ApplyFleetLoginReply(frame);
                break;
            case ZGSProtocol::ZGS_GET_PVPINFOS_SUCC_U:
            case ZGSProtocol::ZGS_RESET_PVPENEMYIES_SUCC_U:
            case ZGSProtocol::ZGS_GET_ABYSSDATA_SUCC_U:
                ApplyPvpLoginReply(frame);
                break;
            default:
                break;
        }
    }
}

void csUserManager::GetMydatas(std::vector<PacketEntry>& frames) {
    ReadMydatas(frames);
    frames.clear();
    FinishCollectionLogin();  // operators wearing equipment the batch did not list wear nothing
    FinishFleetLogin();       // likewise the spaceships' slots 0..2; the teams are resolved again
}

eng::Task csUserManager::CoHeartRecharge() {
    ResetHeartclock();
    HeartRechargeCatchUp();  // sets the mark
    for (;;) {
        co_await eng::NextFrame();
        HeartRechargeCatchUp();
    }
}

void csUserManager::SyncTeaGongji() {
    if (!m_Teagongji) return;
    m_bTeagongji = m_Teagongji->IsOn();
    m_Teagongji->TakeNew(m_strTeagongji);
}
