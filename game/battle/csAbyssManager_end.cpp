// The end of an abyss battle: the score and hit report, the rewards and the clear screen.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/battle/csAbyssManager.h"
#include "game/battle/csEnergyUI.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsAbyss.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleendArgs.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

// The player-facing text for a report the server refuses. The refusal test compares the popup with
// this exact text, so the two change together.
constexpr const char* kRefused = "시스템 오류입니다.";

// Length of the run's clock in the event's settings. A missing data singleton, service table or
// abyss event each gives 0 instead of a crash.
int32_t GameTime() {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    const jsServiceArray* services = data ? data->m_Services.get() : nullptr;
    return services && services->ABYSSEVENT ? services->ABYSSEVENT->GAMETIME : 0;
}

// The factor that weighs a living boss's HP in the score. In the score test, a row of 1000 with
// 100 HP left and a factor of 2 gives 1000 - 100 * 2 = 800 shot away.
float AbyssT() {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    const jsServiceArray* services = data ? data->m_Services.get() : nullptr;
    return services && services->ABYSSEVENT ? services->ABYSSEVENT->T : 0.f;
}

// The first boss among the battle manager's enemies; none when no boss is out.
const csCharacter* BossOut(const csGameManager& gm) {
    // Looks at direct children only and returns a borrowed pointer, which must not be kept across
    // a co_await because the enemy can be destroyed meanwhile.
    const eng::GameObject* enemies = gm.m_EnemyManager.get();
    if (!enemies) return nullptr;
    for (int i = 0; i < enemies->childCount(); ++i) {
        const eng::GameObject* child = enemies->GetChild(i);
        const auto* unit = child ? child->GetComponent<csCharacter>() : nullptr;
        if (unit && unit->ISBOSS()) return unit;
    }
    return nullptr;
}

// A missing column reads as empty text, so callers need no separate check.
std::string Text(const csTablerow& row, const char* column) {
    const auto it = row.find(column);
    return it == row.end() ? std::string() : it->second;
}

// The whole text must be a number: "12" gives 12, while "12x" and an empty cell both give 0.
int32_t Int(const csTablerow& row, const char* column) {
    const std::string s = Text(row, column);
    char* end = nullptr;
    const long v = std::strtol(s.c_str(), &end, 10);
    return !s.empty() && end == s.c_str() + s.size() ? static_cast<int32_t>(v) : 0;
}

}  // namespace

eng::Task csAbyssManager::CoEndAbyss(bool wavecomplete, float remaining) {
    // 1.
    if (csGameManager* gm = GM()) gm->ISGAMETIMING(false);
    // Battle objects can vanish during this wait, so the manager and the tables are fetched afresh
    // afterwards and the coroutine stops quietly if either is gone.
    co_await eng::WaitSeconds(3.f);
    csGameManager* gm = GM();
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (!gm || !data) co_return;
    const csIntTable<csRow>& table = data->m_hashAybssmissionCsvs;

    // 3. The score.
    const csCharacter* boss = BossOut(*gm);
    // Null and zero mean different things to Score: no pointer says that no boss is out and
    // nothing was shot off, while a pointer to 0 is a boss with no HP left.
    const double bosshp = boss ? boss->HP() : 0.0;
    const csAbyssScore score = Score(table, m_iWaveindex, boss ? &bosshp : nullptr, AbyssT());
    // Copied now, ahead of the network wait; it stays empty when the wave has no row.
    std::string icon;
    if (const auto it = table.find(m_iWaveindex); it != table.end() && it->second)
        icon = Text(*it->second, "ICON");

    // 4. Hits on each wave's boss; the message holds a bounded list.
    std::vector<ZGS_MYITEM> hits;
    for (const auto& [key, row] : table) {
        if (!row) continue;
        const int32_t index = Int(*row, "INDEX");
        // The key's spelling is shared with the code that resets the counters at the start of a
        // run and with the tests, so it must match everywhere.
        const int32_t count = eng::PlayerPrefs::GetInt("AYBSSWAVE." + std::to_string(index), 0);
        // Waves without hits are left out, so the list may have gaps and each entry carries its
        // own wave index.
        if (count < 1) continue;
        // Checked before the push, so the list can reach the limit but not pass it, and the
        // warning is logged once.
        if (hits.size() >= static_cast<size_t>(ZGS_COMPLETE_ABYSSWAVE::kMaxWaves)) {
            eng::Debug::LogWarning("abyss report: hits of more than {} waves; the rest left out",
                                   ZGS_COMPLETE_ABYSSWAVE::kMaxWaves);
            break;
        }
        hits.push_back({index, count});
    }

    // 5.-7. The report, sent until its answer came (a lost one is asked again).
    const int32_t complete = wavecomplete ? 1 : 0, battlekey = m_iBattlekey, wave = m_iWaveindex,
                  oneshot = m_bOneshot ? 1 : 0, active = m_iActivecount;
    const int64_t total = AbyssScoreToWire(score.total);
    const float damage = m_fMydamage;
    // The lambda holds copies of every value, hits included, because it may run again after a lost
    // answer and must then send the same report.
    eng::TaskOf<csOutcome<ZGS_COMPLETE_ABYSSWAVE_SUCC_U>> call =
        CoReportEnd<ZGS_COMPLETE_ABYSSWAVE_SUCC_U>([=](csNetworkManager& net) {
            return net.SendCompleteAbysswave(complete, battlekey, wave, total, damage, oneshot, active,
                                             static_cast<int32_t>(hits.size()), hits, 0);
        });
    const csOutcome<ZGS_COMPLETE_ABYSSWAVE_SUCC_U> outcome = co_await call;
    if (!outcome.ok()) {
        // No result to show: the popup's OK leaves the battle.
        ShowEndRefused(outcome.refused() ? kRefused : csRequestTask::kFailText);
        co_return;
    }
    const ZGS_COMPLETE_ABYSSWAVE_SUCC_U& reply = outcome.value();
    // The wait for the server may outlast the battle, so the manager is looked up again.
    gm = GM();
    if (!gm) co_return;

    csAbyssResultArgs args;
    args.points = reply.SCORE;
    // The remaining time loses its fraction first: with a clock of 100 and 37.9 left, the result
    // shows 100 - 37 = 63.
    args.time = GameTime() - static_cast<int32_t>(remaining);
    args.newrecord = reply.ISHIGHSCORE == 1;
    args.boss = m_iWaveindex;
    args.bossdamage = static_cast<int64_t>(score.shotaway);
    args.bosshp = static_cast<int64_t>(score.bossscore);
    args.bossimage = icon;
    for (size_t m = 0; m < m_Myheroes.size(); ++m)
        if (const csHero* ship = m_Myheroes[m].get())
            if (const csEnergyUI* bar = ship->ENERGYUI())
                args.figures[m] = {bar->HITDATA(), bar->DAMAGEDATA(), bar->HEALDATA()};
    const csUserManager* user = csUserManager::INSTANCE.get();
    args.rewards.assign(reply.REWARDS.begin(), reply.REWARDS.end());  // in the stock already
    // Slots follow the team order, and only the first operator of each team is shown.
    if (user)
        for (size_t m = 0; m < user->m_Pvp3on3team.size() && m < args.battleships.size(); ++m) {
            args.battleships[m] = user->m_Pvp3on3team[m].m_Spaceship;
            args.operators[m] = user->m_Pvp3on3team[m].m_Operators[0].m_iOperatorindex;
        }
    gm->ShowAbyssResult(args);
    // The ships go last because the figures above are read from their energy bars. Each reference
    // is cleared so that it does not point at a destroyed ship.
    for (eng::Ref<csHero>& ref : m_Myheroes) {
        if (csHero* ship = ref.get()) eng::Destroy(ship->gameObject());
        ref = nullptr;
    }
}
