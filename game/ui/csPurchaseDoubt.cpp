/*
 * Settles a lost purchase by comparing the purse it was sent with against the purse after a fresh
 * login. Lost stores that comparison in m_Taken, which doubles as the doubt flag; ClearToBuy runs
 * Learn only while it is set. The comparison reads csUserManager when called, so it must wait
 * until ReadServerState has succeeded.
 */
#include "game/ui/csPurchaseDoubt.h"

#include <string>

#include "engine/debug/Debug.h"
#include "engine/device/Device.h"
#include "engine/device/SystemInfo.h"
#include "game/data/csAccessList.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

constexpr int32_t kDoubtAccounttype = 2;  // as the title's login sends it

}  // namespace

csPurse csPurse::Now() {
    csPurse purse;
    // Without a user manager the purse stays at zero and holds no items.
    if (const csUserManager* um = csUserManager::INSTANCE.get()) {
        purse.gold = um->m_lGold;
        purse.crystal = um->m_iCrystal;
        for (const auto& [index, item] : um->m_hashMyitems) purse.items.emplace(index, item.m_iCount);
    }
    return purse;
}

bool csPurse::SpentSince(const csPurse& before) const {
    if (gold < before.gold || crystal < before.crystal) return true;
    for (const auto& [index, count] : before.items) {
        const auto it = items.find(index);
        // An item no longer listed counts as 0: 3 before and no entry now gives 0 < 3, so spent.
        // Gains and new items are ignored.
        if ((it != items.end() ? it->second : 0) < count) return true;
    }
    return false;
}

void csPurchaseDoubt::Lost(const csPurse& paidwith) {
    // The old purse is captured by copy because it must outlive this call; Now() runs only when
    // the question is asked.
    m_Taken = [paidwith] { return csPurse::Now().SpentSince(paidwith); };
}

eng::TaskOf<std::optional<bool>> csPurchaseDoubt::Learn() {
    eng::TaskOf<bool> read = ReadServerState();
    if (!co_await read) {
        // m_Taken is left set on this path, so the next ClearToBuy tries again.
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
        co_return std::nullopt;
    }
    const bool taken = m_Taken && m_Taken();
    eng::Debug::Log("a purchase whose answer was lost {}", taken ? "went through" : "did not go through");
    m_Taken = nullptr;
    co_return taken;
}

eng::TaskOf<bool> csPurchaseDoubt::ClearToBuy(std::function<void()> wentThrough) {
    if (!InDoubt()) co_return true;
    eng::TaskOf<std::optional<bool>> learn = Learn();
    const std::optional<bool> taken = co_await learn;
    if (!taken) co_return false;
    if (!*taken) co_return true;
    // The doubt is over by now: this attempt is turned down, but the next call returns true at
    // once.
    if (wentThrough) wentThrough();
    co_return false;
}

eng::TaskOf<bool> csPurchaseDoubt::ReadServerState() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) co_return false;
    const std::string id = um->m_strID, guest = um->m_strGuestId, push = um->m_FirebaseToken;
    const int32_t version = csAccessList::AppVersionNumber(eng::Device::SystemInfo().AppVersion());
    // The call's own notices are switched off, since Learn shows one text when the read fails.
    eng::TaskOf<csOutcome<ZGS_LOGIN_SUCC_U>> call = csRequestTask::Call<ZGS_LOGIN_SUCC_U>(
        [=](csNetworkManager& n) { return n.SendLogin(id, guest, version, kDoubtAccounttype, push); },
        {.overlayFrame = true,
         .showRefusal = false,
         .showUnreadable = false,
         .showGivenUp = false,
         .groups = csReplyGroup::SignIn | csReplyGroup::Login});
    const csOutcome<ZGS_LOGIN_SUCC_U> outcome = co_await call;
    if (!outcome.ok()) eng::Debug::LogWarning("the player's state could not be read again");
    co_return outcome.ok();
}
