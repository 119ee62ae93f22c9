// Filling the player's state from the login reply and the frames of its batch, and the heart
// recharge clock the login restarts.
#include <limits>

#include "engine/debug/Debug.h"
#include "engine/device/Device.h"
#include "engine/device/Push.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/net/PacketEntry.h"
#include "game/net/csTeagongji.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"

namespace {

constexpr const char* kHeartTask = "CoHeartRecharge";

}  // namespace

std::string csUserManager::GoldText(int64_t gold) {
    if (gold <= 0) return "0";
    return eng::Format("{0:#,###}", gold);
}

void csUserManager::MYGOLD(int64_t gold) {
    m_lGold = gold;
    onGoldChanged.Invoke(gold);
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
    StartSession();
}

void csUserManager::StartSession() {
    const std::string user = std::to_string(m_iUserindex);
    for (const csPrefkeys::Key* key :
         {&csPrefkeys::ISAUTOMODE, &csPrefkeys::ISLOOPPLAY, &csPrefkeys::ISSPEEDUP}) {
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
    if (gameObject() != nullptr && gameObject()->activeInHierarchy())
        StartCoroutine(CoHeartRecharge(), kHeartTask);

    m_iMyteamindex = 0;
    m_bTestserver = false;
}

void csUserManager::GetMydatas(std::vector<PacketEntry>& frames) {
    ReadMydatas(frames);
    frames.clear();
    FinishLoginBatch();
}

void csUserManager::FinishLoginBatch() {
    FinishCollectionLogin();  // operators wearing equipment the batch did not list wear nothing
    FinishFleetLogin();       // likewise the spaceships' slots 0..2; the teams are resolved again
}

// Steps on the game clock: while the game is paused or suspended the hearts wait too.
eng::Task csUserManager::CoHeartRecharge() {
    for (;;) {
        co_await eng::WaitSeconds(1.f);
        HeartRechargeStep();
    }
}

void csUserManager::SyncTeaGongji() {
    if (!m_Teagongji) return;
    m_bTeagongji = m_Teagongji->IsOn();
    m_Teagongji->TakeNew(m_strTeagongji);
}
