/*
 * Turns the stored player into the ordered list of frames that answers a login. LoginBatch puts
 * the account reply first and the collections after it, and leaves the player as it is: whatever
 * must differ from the stored state is set on local copies. Chunks cuts a list into frames of one
 * message, and Stream sends the same chunks between a start and an end marker, for the messages
 * that have such markers.
 */
#include "tools/devserver/DevLogin.h"

#include <algorithm>

#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/protocol/zgsParts.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/protocol/zgsStriker.h"
#include "game/protocol/zgsTeam.h"
#include "tools/devserver/DevJson.h"

namespace devserver {
namespace {

// A list in frames of at most Msg::kMaxDatas records each; an empty list still sends one frame.
template <class Msg, class T>
void Chunks(std::vector<PacketEntry>& out, ZGSProtocol op, const std::vector<T>& list) {
    // With a maximum of 50, a list of 120 records goes out as frames of 50, 50 and 20, and one of
    // 100 as two frames with no empty one after them. The test stands at the end of the loop so
    // that an empty list passes through once. The maximum must be above zero, or `at` would not
    // move on.
    size_t at = 0;
    do {
        const size_t n = std::min<size_t>(list.size() - at, Msg::kMaxDatas);
        Msg m;
        m.m_arrDatas.assign(list.begin() + static_cast<std::ptrdiff_t>(at),
                            list.begin() + static_cast<std::ptrdiff_t>(at + n));
        out.push_back(Reply(op, m));
        at += n;
    } while (at < list.size());
}

template <class Msg, class T>
void Stream(std::vector<PacketEntry>& out, ZGSProtocol start, ZGSProtocol op, ZGSProtocol end,
            const std::vector<T>& list) {
    // The markers carry no body. An empty list still gives three frames: start, one frame without
    // records, end.
    out.push_back({proto::Op(start), {}});
    Chunks<Msg>(out, op, list);
    out.push_back({proto::Op(end), {}});
}

}  // namespace

std::vector<PacketEntry> LoginBatch(const Player& p) {
    using Z = ZGSProtocol;
    std::vector<PacketEntry> out;
    // The beds as the healing room keeps them (the login's spare word is the bed's unlock), so
    // that what the room changed shows from the login on.
    ZGS_LOGIN_SUCC_U account = p.account;
    account.m_arrHealslots.clear();
    for (const NetHealingslot& bed : p.healingroom)
        account.m_arrHealslots.push_back(
            {bed.m_iHealindex, bed.m_iHealoperator, bed.m_lStarttime, bed.m_iUnlock});
    // The count travels beside the list, so it is taken from the rebuilt one; the stored account's
    // count may belong to other beds.
    account.m_iHealslotcount = static_cast<int32_t>(account.m_arrHealslots.size());
    // Only the reply's copy gets today's date; the stored attendance date stays, so
    // CheckAttendance still judges by the real one.
    if (p.Faulty("login-attended-today")) account.m_iAttendancedate = TodayDigits();
    out.push_back(Reply(Z::ZGS_LOGIN_SUCC_U, account));

    ZGS_GET_MYMISSION_STARS_SUCC_U stars;
    stars.m_arrStars = p.StarBytes();
    out.push_back(Reply(Z::ZGS_GET_MYMISSION_STARS_SUCC_U, stars));
    Chunks<ZGS_GET_MYOPERATORS_SUCC_U>(out, Z::ZGS_GET_MYOPERATORS_SUCC_U, p.operators);
    Chunks<ZGS_GET_MYSPACESHIPS_SUCC_U>(out, Z::ZGS_GET_MYSPACESHIPS_SUCC_U, p.spaceships);
    Stream<ZGS_GET_MYPARTS_U>(out, Z::ZGS_GET_MYPARTS_START_U, Z::ZGS_GET_MYPARTS_U, Z::ZGS_GET_MYPARTS_END_U,
                              p.parts);
    ZGS_GET_MYTEAMS_SUCC_U teams;
    teams.m_arrDatas = p.teams;
    teams.m_arrPvpteams = p.pvpteams;
    out.push_back(Reply(Z::ZGS_GET_MYTEAMS_SUCC_U, teams));
    out.push_back(Reply(Z::ZGS_GET_MYEXPLORE_SUCC_U, p.explore));
    Stream<ZGS_GET_MYOPERATOREQUIP_U>(out, Z::ZGS_GET_MYOPERATOREQUIP_START_U, Z::ZGS_GET_MYOPERATOREQUIP_U,
                                      Z::ZGS_GET_MYOPERATOREQUIP_END_U, p.operatorequips);
    Stream<ZGS_GET_MYSPACESHIPEQUIP_U>(out, Z::ZGS_GET_MYSPACESHIPEQUIP_START_U,
                                       Z::ZGS_GET_MYSPACESHIPEQUIP_U, Z::ZGS_GET_MYSPACESHIPEQUIP_END_U,
                                       p.spaceshipequips);
    out.push_back(Reply(Z::ZGS_GET_MOSUNG_MAP_SUCC_U, p.homeworld));
    out.push_back(Reply(Z::ZGS_GET_PVPINFOS_SUCC_U, p.pvpinfos));
    out.push_back(Reply(Z::ZGS_RESET_PVPENEMYIES_SUCC_U, p.pvpenemies));
    out.push_back(Reply(Z::ZGS_GET_LOBBYOPERATOREDIT_U, p.lobbysets));
    Stream<ZGS_GET_MYSTRIKERS_U>(out, Z::ZGS_GET_MYSTRIKERS_START_U, Z::ZGS_GET_MYSTRIKERS_U,
                                 Z::ZGS_GET_MYSTRIKERS_END_U, p.strikers);
    out.push_back(Reply(Z::ZGS_GET_ABYSSDATA_SUCC_U, p.abyss));
    // One frame for each reward track, sent even when nothing was collected on it; the track
    // number tells the two apart.
    for (int32_t track = 0; track < 2; ++track) {
        ZGS_GET_MYRELATIONSHIPS_SUCC_U r;
        r.m_iCompleteindexes = p.relationships[static_cast<size_t>(track)];
        r.m_iRewardtype = track;
        out.push_back(Reply(Z::ZGS_GET_MYRELATIONSHIPS_SUCC_U, r));
    }
    out.push_back(Reply(Z::ZGS_GET_MYPAIDMISSIONS_SUCC_U, p.paidmissions));
    return out;
}

}  // namespace devserver
