/*
 * Fills the detail panel of one solo opponent from a given block and starts the fight against that
 * opponent. InitPvpenemyinfoview copies the block into m_Enemyinfo, so it has to run before
 * OnClickedStartgame, which takes the opponent's index from that copy. A click goes through the
 * team check, then a coroutine that waits for the server's reply, then ProcessPvpsoloStart. On
 * success the same copy goes to the navigator together with the battle key.
 */
#include "game/screens/arena/csPvpenemyinfoview.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsPvpsolo.h"
#include "game/screens/arena/csArenaUtil.h"
#include "game/screens/arena/csArenasoloview.h"
#include "game/state/csUserManager.h"
#include "game/ui/csFleetNavigator.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csRequestTask.h"

void csPvpenemyinfoview::InitPvpenemyinfoview(const PvpEnemyBlock& enemy, int32_t wincoin) {
    m_Enemyinfo = enemy;
    csIcon::SetText(m_strSoloscore, arena::PointText(enemy.SCORE));
    csIcon::SetText(m_strMyname, "Lv " + std::to_string(enemy.LEVEL) + ". " +
                                     eng::EscapeRichText(eng::Utf16ToUtf8(enemy.NICKNAME)));
    // The league row comes from the opponent's score and serves the level, the series name, the
    // mark and the streak display below.
    const csRow row = arena::League(1, enemy.SCORE);
    const std::string level = arena::Column(row, "LEVEL");
    const int32_t league = arena::IntColumn(row, "LEAGUE");
    csIcon::SetText(m_strSoloLevel, level);
    csIcon::SetText(m_strMylevel, "SERIES " + std::string(arena::SeriesName(league)) + " - LEVEL " + level);
    if (m_imgSolomark) m_imgSolomark->SetSprite(arena::SeriesMark(league));
    const PvpTeamBlock& team = enemy.TEAM[0];
    arena::FillSpaceshipicon(m_Spaceshipicon.get(), gameObject(), team);
    size_t next = 0;
    for (const ZGS_MYPART& part : team.PARTS) {
        // Empty part slots are skipped, so next counts icons used, not slots passed. Parts with
        // unique indexes 5, 0, 7, 0 fill the first two icons, and the loop below hides the other
        // two. The team must not hold more filled parts than m_Partsicons has places.
        if (part.m_iUniqindex <= 0) continue;
        if (csPartsicon* icon = m_Partsicons[next].get()) {
            icon->gameObject()->SetActive(true);
            icon->InitIcon(gameObject(), part);
        }
        // The place is used up even when its icon reference is empty, so later parts do not move
        // into it.
        ++next;
    }
    for (; next < m_Partsicons.size(); ++next)
        if (csPartsicon* icon = m_Partsicons[next].get()) icon->gameObject()->SetActive(false);
    // The streak shown is the player's own, while row belongs to the opponent; without a user
    // manager it counts as 0.
    const csUserManager* um = csUserManager::INSTANCE.get();
    arena::ShowStreak(m_tfEffectlist.get(), row, um != nullptr ? um->m_PvpInfos2.PVP1ON1STREAK : 0, true);
    csIcon::SetText(m_strCoinup, "+" + std::to_string(wincoin));
    if (csFleetNavigator* nav = csFleetNavigator::CURRENT; nav != nullptr && m_Teamskillbox) {
        const std::vector<ZGS_MYSPACESHIPEQUIP> equips = Spaceshipequips(team);
        nav->FillTeamSkillbox(m_Teamskillbox.get(), team.OPERATORS, team.PARTS, team.OPERATOREQUIPS, &equips);
    }
}

std::vector<ZGS_MYSPACESHIPEQUIP> csPvpenemyinfoview::Spaceshipequips(const PvpTeamBlock& team) {
    std::vector<ZGS_MYSPACESHIPEQUIP> list;
    const ZGS_MYSPACESHIP& ship = team.SPACESHIP[0];
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Without the tables or a row for this battleship the skill box gets an empty list, whatever
    // keys the ship carries.
    if (db == nullptr || !db->m_hashSpaceships.contains(ship.m_iSpaceshipindex)) return list;
    // The opponent's pieces come with its team; the player's own equipment table never holds
    // another player's keys.
    for (const int32_t key : ship.m_arrEquipuniqindexes) {
        // The list follows the order of the ship's keys, not that of the team's records. Keys 12,
        // 0, 30 against pieces 30 and 12 give 12, then 30; a key with no matching piece adds
        // nothing.
        if (key <= 0) continue;
        for (const ZGS_MYSPACESHIPEQUIP& piece : team.SPACESHIPEQUIPS)
            if (piece.m_iUniqindex == key) {
                list.push_back(piece);
                // One piece per key, the first match, even if the records repeat a unique index.
                break;
            }
    }
    return list;
}

void csPvpenemyinfoview::OnClickedStartgame() {
    // A null result means the team may fight; otherwise the text is the reason, and no request is
    // sent.
    if (const char* refusal = csArenasoloview::TeamRefusal()) {
        csMessagePopup::ShowPopup(refusal, false);
        return;
    }
    const int32_t opponent = m_Enemyinfo.USERINDEX;
    if (opponent == 0) return;
    StartCoroutine(CoPvpsoloStart(opponent), "CoPvpsoloStart");
}

eng::Task csPvpenemyinfoview::CoPvpsoloStart(int32_t opponent) {
    // Only this request's own refusal has texts; another reply instead shows nothing.
    eng::TaskOf<csOutcome<ZGS_PVPSOLO_START_SUCC_U>> call = csRequestTask::Call<ZGS_PVPSOLO_START_SUCC_U>(
        [opponent](csNetworkManager& n) { return n.SendPvpsoloStart(opponent); },
        {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_PVPSOLO_START_SUCC_U> outcome = co_await call;
    ProcessPvpsoloStart(outcome);
}

// Success, the request's own refusal, and a refusal that cannot be decoded are handled here; other
// outcomes pass through both branches. In the popup choice an empty code compares unequal to 1, so
// an undecoded refusal and codes other than 1 share kFailText.
void csPvpenemyinfoview::ProcessPvpsoloStart(const csOutcome<ZGS_PVPSOLO_START_SUCC_U>& outcome) {
    if (outcome.ok()) {
        gameObject()->SetActive(false);
        if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
        // The ticket is spent: the fight goes to the solo arena battle.
        if (csNavigator* nav = csNavigator::CURRENT)
            nav->Pvpsolostart(m_Enemyinfo, outcome.value().BATTLEKEY);
    } else if (const std::optional<int32_t> code = outcome.refusedAs<ZGS_PVPSOLO_START_FAIL_U>();
               code || outcome.undecoded(ZGSProtocol::ZGS_PVPSOLO_START_FAIL_U)) {
        // Its own refusal that does not read shows the generic text.
        csMessagePopup::ShowPopup(
            code == 1 ? "티켓이 부족하여 시작할 수 없습니다." : csRequestTask::kFailText, false);
    }
}
