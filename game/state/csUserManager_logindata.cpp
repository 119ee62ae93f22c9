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
constexpr int32_t kHeartSeconds = 3600;
// Seconds of catch-up applied at most in one frame: after a long suspension the heart count is
// full long before this, and the clock cannot be made to spin on a wild jump.
constexpr int64_t kHeartCatchupCap = 7 * 24 * 3600;

int32_t TodayDate() { return eng::Clock::UtcNow().ToDateInt(); }

template <class T>
bool Decode(bool (*decode)(proto::Payload, T&), const PacketEntry& frame, T& rec) {
    if (decode(frame.m_arrPayload, rec)) return true;
    eng::Debug::LogWarning("login batch: reply 0x{:08X} of {} bytes does not decode; skipped",
                           static_cast<uint32_t>(frame.m_iOpcode), frame.m_arrPayload.size());
    return false;
}

const std::optional<std::vector<int32_t>>* ModeMissions(const jsChapter& chapter, size_t mode) {
    if (!chapter.MISSIONS) return nullptr;
    switch (mode) {
        case 0: return &chapter.MISSIONS->NORMAL;
        case 1: return &chapter.MISSIONS->ACE;
        case 2: return &chapter.MISSIONS->LEGEND;
        default: return nullptr;
    }
}

}  // namespace

std::string csUserManager::GoldText(int64_t gold) {
    if (gold <= 0) return "0";
    return eng::Format("{0:#,###}", gold);
}

void csUserManager::MYGOLD(int64_t gold) {
    m_lGold = gold;
    onGoldChanged.Invoke(gold);
}

int32_t csUserManager::LastChapterFor(size_t mode) const {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr || !data->m_Chapters || !data->m_Chapters->CHAPTERS || mode >= m_iMylastmission.size()) {
        return 1;
    }
    const std::vector<jsChapter>& chapters = *data->m_Chapters->CHAPTERS;
    const int64_t last = m_iMylastmission[mode];
    const int64_t next = last + 1;  // 64 bits: a last mission of INT32_MAX names no chapter
    for (const jsChapter& chapter : chapters) {
        const auto* missions = ModeMissions(chapter, mode);
        if (missions == nullptr || !*missions) continue;
        if (std::find((*missions)->begin(), (*missions)->end(), next) != (*missions)->end()) return chapter.UNIQINDEX;
    }
    if (!chapters.empty()) {
        const auto* missions = ModeMissions(chapters.back(), mode);
        if (missions != nullptr && *missions && !(*missions)->empty() && (*missions)->back() == last) {
            return chapters.back().UNIQINDEX;
        }
    }
    return 1;
}

void csUserManager::ProcessLoginSucc(const ZGS_LOGIN_SUCC_U& rec) {
    // The account group stores the record's fields (items filtered by the item table, the
    // healing room, counters, passes, the advert count of today's missions).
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

void csUserManager::ApplyMissionstars(const ZGS_GET_MYMISSION_STARS_SUCC_U& rec) {
    const size_t n = std::min(rec.m_arrStars.size(), static_cast<size_t>(std::max(rec.m_iCount, 0)));
    for (size_t i = 0; i < n; ++i) {
        if (rec.m_arrStars[i] != 0) m_dicMissionstars[static_cast<int32_t>(i)] = rec.m_arrStars[i];
    }
}

void csUserManager::ApplyPaidmissions(const ZGS_GET_MYPAIDMISSIONS_SUCC_U& rec) {
    m_arrPaidindexes.insert(m_arrPaidindexes.end(), rec.m_arrIndexes.begin(), rec.m_arrIndexes.end());
    for (size_t i = 0; i < rec.m_arrChapters.size(); ++i) {
        if (rec.m_arrChapters[i] == 1) m_arrPaidchapters.push_back(static_cast<int32_t>(i) + 1);
    }
}

void csUserManager::ApplyMosungMap(const ZGS_GET_MOSUNG_MAP_SUCC_U& rec) {
    m_iMosungdatas.fill(0);
    auto kindOf = [&](size_t tile) -> int32_t { return rec.m_arrTiles[tile].m_iElement; };
    auto counted = [](int32_t kind) { return kind >= 0 && kind < kMosungTilekinds; };
    for (size_t t = 0; t < rec.m_arrTiles.size(); ++t) {
        if (counted(kindOf(t))) ++m_iMosungdatas[static_cast<size_t>(kindOf(t))];
    }
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    for (const int32_t region : rec.m_arrUsedslots) {
        if (data == nullptr) break;
        const auto tiles = data->m_hashMosungTileindexes.find(region);
        if (tiles == data->m_hashMosungTileindexes.end()) {
            eng::Debug::LogWarning("home-world region {} has no tiles in the table", region);
            continue;
        }
        for (const int32_t t : tiles->second) {
            if (t < 0 || t >= static_cast<int32_t>(rec.m_arrTiles.size())) {
                eng::Debug::LogWarning("home-world region {} names tile {}; skipped", region, t);
                continue;
            }
            if (counted(kindOf(static_cast<size_t>(t)))) --m_iMosungdatas[static_cast<size_t>(kindOf(static_cast<size_t>(t)))];
        }
    }
    m_iUnlockmosungcount =
        static_cast<int32_t>(rec.m_arrUsedslots.size()) + (rec.m_arrPlaceddecoy[0].m_iPlacementid > 0 ? 1 : 0);
}

void csUserManager::ApplyLobbyeditsets(const std::vector<NetLobbyeditset>& sets) {
    for (const NetLobbyeditset& set : sets) m_hashMylobbyeditors[set.m_iUniqindex] = set;
    if (const auto it = m_hashMylobbyeditors.find(m_iSelectededitorindex); it != m_hashMylobbyeditors.end()) {
        m_lpLobbyeditset = it->second;
    } else if (!sets.empty()) {
        m_lpLobbyeditset = sets[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(sets.size())))];
    }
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
                if (!Decode(csREAD_ZGS_GET_MYEXPLORE_SUCC_U, frame, rec)) break;
                m_arrMyexplores.insert(m_arrMyexplores.end(), rec.m_arrExplores.begin(), rec.m_arrExplores.end());
                eng::PlayerPrefs::SetInt(csPrefkeys::Numbered(csPrefkeys::EXPLOREADVER, TodayDate()), rec.m_iAdvercount);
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

void csUserManager::HeartRechargeStep() {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr || !data->m_Services) return;
    const int32_t max = data->m_Services->HEARTMAXCOUNT;
    if (m_iHeartcount >= max) return;
    m_iHeartremaintime -= 1;
    if (m_iHeartremaintime > 0) return;
    m_iHeartremaintime = kHeartSeconds;
    const int64_t more = int64_t{m_iHeartcount} + (m_bPremiummonthly ? 2 : 1);
    m_iHeartcount = static_cast<int32_t>(std::min<int64_t>(max, more));
}

void csUserManager::HeartRechargeCatchUp() {
    const int64_t now = eng::Clock::UtcNow().Ticks();
    if (m_lHeartclockTicks == 0 || now < m_lHeartclockTicks) {  // first look, or the clock went back
        m_lHeartclockTicks = now;
        return;
    }
    const int64_t seconds = (now - m_lHeartclockTicks) / eng::DateTime::kTicksPerSecond;
    if (seconds <= 0) return;
    m_lHeartclockTicks += seconds * eng::DateTime::kTicksPerSecond;
    for (int64_t s = 0; s < std::min(seconds, kHeartCatchupCap); ++s) HeartRechargeStep();
}

eng::Task csUserManager::CoHeartRecharge() {
    m_lHeartclockTicks = 0;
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
