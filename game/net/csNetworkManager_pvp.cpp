// Senders of the arena, ranking, arena-store, abyss and decoy requests.
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsPvpsolo.h"
#include "game/protocol/zgsPvpstore.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsRanking.h"

namespace W = csWRITE_ZGSProtocol;
using Z = ZGSProtocol;

// Shows the pattern of the senders below: SendRequest gets the opcode and a lambda that receives
// the writer, session value and user number, so a sender adds only the request's own fields.
// itemcount is passed on as given and not taken from items.size(), so the caller must keep the two
// in step. For tile 77, world 4, itemcount 2, items {700, 3} and {701, 1} and key 9999 the fields
// are 77, 4, 2, 700, 3, 701, 1, 9999.
eng::Ref<csWexnet> csNetworkManager::SendPlacementDecoy(int32_t tilecenterindex, int32_t homeworldindex,
                                                        int32_t itemcount,
                                                        const std::vector<ZGS_MYITEM>& items,
                                                        int32_t mosungkey) {
    // The lambda captures the arguments by reference, the vector included, so it has to run before
    // this method returns. Storing it for later use would leave dangling references; the same goes
    // for every [&] lambda below.
    return SendRequest(proto::Op(Z::ZGS_PLACEMENT_DECOY),
                       [&](proto::Writer& s, int32_t session, int32_t user) {
                           return W::WRITE_ZGS_PLACEMENT_DECOY(s, session, user, tilecenterindex,
                                                               homeworldindex, itemcount, items, mosungkey);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendWithdrawDecoy(int32_t tilecenterindex, int32_t mosungkey) {
    return SendRequest(proto::Op(Z::ZGS_WITHDRAW_DECOY),
                       [&](proto::Writer& s, int32_t session, int32_t user) {
                           return W::WRITE_ZGS_WITHDRAW_DECOY(s, session, user, tilecenterindex, mosungkey);
                       });
}

// The decoy key is the first parameter but the last field: SendDecoyStart(11, 22, 3, 44) writes
// 22, 3, 44, 11. All four are int32_t, so the compiler does not notice a swapped pair.
eng::Ref<csWexnet> csNetworkManager::SendDecoyStart(int32_t decoykey, int32_t tilecenterindex,
                                                    int32_t teamindex, int32_t mosungkey) {
    // This sender and SendCompleteDecoywave name SendForm::S explicitly; the other senders here
    // leave that argument out and get SendRequest's default.
    return SendRequest(
        proto::Op(Z::ZGS_DECOY_START),
        [&](proto::Writer& s, int32_t session, int32_t user) {
            return W::WRITE_ZGS_DECOY_START(s, session, user, tilecenterindex, teamindex, mosungkey,
                                            decoykey);
        },
        SendForm::S);
}

// decoykey moves from first place to behind isdecoyalive: the arguments 11, 5, u"wave10203", 1, 0,
// 77, 1 go out as 5, the name, 1, 0, 11, 77, 1. The name fills a fixed field of 32 bytes, so its
// nine characters take 18 bytes and 14 zero bytes follow.
eng::Ref<csWexnet> csNetworkManager::SendCompleteDecoywave(int32_t decoykey, int32_t missionindex,
                                                           const std::u16string& wavefilename,
                                                           int32_t iswavecomplete, int32_t isdecoyalive,
                                                           int32_t battlekey, int32_t isbosskill) {
    return SendRequest(
        proto::Op(Z::ZGS_COMPLETE_DECOYWAVE),
        [&](proto::Writer& s, int32_t session, int32_t user) {
            return W::WRITE_ZGS_COMPLETE_DECOYWAVE(s, session, user, missionindex, wavefilename,
                                                   iswavecomplete, isdecoyalive, decoykey, battlekey,
                                                   isbosskill);
        },
        SendForm::S);
}

eng::Ref<csWexnet> csNetworkManager::SendGetPvpuserteam(int32_t queryvalue) {
    return SendRequest(proto::Op(Z::ZGS_GET_PVPUSERTEAM),
                       [&](proto::Writer& s, int32_t session, int32_t user) {
                           return W::WRITE_ZGS_GET_PVPUSERTEAM(s, session, user, queryvalue);
                       });
}

// The parameter is a list, but the frame carries a single team and no count: given two teams, only
// the first is written.
eng::Ref<csWexnet> csNetworkManager::SendChangePvpteam1(const std::vector<ZGS_MYTEAM>& team) {
    return SendRequest(proto::Op(Z::ZGS_CHANGE_PVPTEAM1),
                       [&](proto::Writer& s, int32_t session, int32_t user) {
                           return W::WRITE_ZGS_CHANGE_PVPTEAM1(s, session, user, team);
                       });
}

// The count goes out as an int32, then the indexes as single bytes, then the teams in list order.
// Count 2 with indexes {1, 3} starts with the bytes 02 00 00 00 01 03. Nothing here compares the
// count with the two lists, so the caller must make all three agree.
eng::Ref<csWexnet> csNetworkManager::SendChangePvpteam3(int32_t teamcount,
                                                        const std::vector<uint8_t>& teamindexes,
                                                        const std::vector<ZGS_MYTEAM>& teams) {
    return SendRequest(
        proto::Op(Z::ZGS_CHANGE_PVPTEAM3), [&](proto::Writer& s, int32_t session, int32_t user) {
            return W::WRITE_ZGS_CHANGE_PVPTEAM3(s, session, user, teamcount, teamindexes, teams);
        });
}

// The request has no fields of its own, so its payload is just the eight bytes of session value
// and user number, and the lambda needs no capture.
eng::Ref<csWexnet> csNetworkManager::SendGetPvpinfos() {
    return SendRequest(proto::Op(Z::ZGS_GET_PVPINFOS), [](proto::Writer& s, int32_t session, int32_t user) {
        return W::WRITE_ZGS_GET_PVPINFOS(s, session, user);
    });
}

eng::Ref<csWexnet> csNetworkManager::SendResetPvpenemyies() {
    return SendRequest(proto::Op(Z::ZGS_RESET_PVPENEMYIES),
                       [](proto::Writer& s, int32_t session, int32_t user) {
                           return W::WRITE_ZGS_RESET_PVPENEMYIES(s, session, user);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendPvpsoloStart(int32_t enemyuserindex) {
    return SendRequest(proto::Op(Z::ZGS_PVPSOLO_START), [&](proto::Writer& s, int32_t session, int32_t user) {
        return W::WRITE_ZGS_PVPSOLO_START(s, session, user, enemyuserindex);
    });
}

// The three gamedata values travel as 32-bit floats, fraction included, unlike the damage in
// SendCompleteAbysswave. With the prefix the payload is 36 bytes.
eng::Ref<csWexnet> csNetworkManager::SendPvpsoloEnd(int32_t myhp, int32_t enemyuserindex, int32_t enemyhp,
                                                    const std::array<float, 3>& gamedata, int32_t battlekey) {
    return SendRequest(proto::Op(Z::ZGS_PVPSOLO_END), [&](proto::Writer& s, int32_t session, int32_t user) {
        return W::WRITE_ZGS_PVPSOLO_END(s, session, user, myhp, enemyuserindex, enemyhp, gamedata, battlekey);
    });
}

// iscrystal is an int32_t and takes a full four-byte field, not a single byte.
eng::Ref<csWexnet> csNetworkManager::SendPvp3on3Start(int32_t iscrystal) {
    return SendRequest(proto::Op(Z::ZGS_PVP3ON3_START), [&](proto::Writer& s, int32_t session, int32_t user) {
        return W::WRITE_ZGS_PVP3ON3_START(s, session, user, iscrystal);
    });
}

// The three float triples follow each other with no count or separator, so their order alone tells
// them apart. After the prefix come 13 four-byte fields, 52 bytes. Hit points are signed and are
// not clamped on the way: an enemyhp of -2 is sent as -2.
eng::Ref<csWexnet> csNetworkManager::SendPvp3on3End(int32_t myhp, int32_t enemyuserindex, int32_t enemyhp,
                                                    const std::array<float, 3>& gamedata1,
                                                    const std::array<float, 3>& gamedata2,
                                                    const std::array<float, 3>& gamedata3,
                                                    int32_t battlekey) {
    return SendRequest(proto::Op(Z::ZGS_PVP3ON3_END), [&](proto::Writer& s, int32_t session, int32_t user) {
        return W::WRITE_ZGS_PVP3ON3_END(s, session, user, myhp, enemyuserindex, enemyhp, gamedata1, gamedata2,
                                        gamedata3, battlekey);
    });
}

eng::Ref<csWexnet> csNetworkManager::SendGetPvpstoreitems() {
    return SendRequest(proto::Op(Z::ZGS_GET_PVPSTOREITEMS),
                       [](proto::Writer& s, int32_t session, int32_t user) {
                           return W::WRITE_ZGS_GET_PVPSTOREITEMS(s, session, user);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendBuyPvpstoreitem(int32_t uniqindex) {
    return SendRequest(proto::Op(Z::ZGS_BUY_PVPSTOREITEM),
                       [&](proto::Writer& s, int32_t session, int32_t user) {
                           return W::WRITE_ZGS_BUY_PVPSTOREITEM(s, session, user, uniqindex);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendGetPvpranking(int32_t league) {
    return SendRequest(proto::Op(Z::ZGS_GET_PVPRANKING),
                       [&](proto::Writer& s, int32_t session, int32_t user) {
                           // The league is followed by a second field that callers cannot set; it
                           // is fixed at 0 here, so league 4 gives 4, 0.
                           return W::WRITE_ZGS_GET_PVPRANKING(s, session, user, league, 0);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendGetAbyssdata() {
    return SendRequest(proto::Op(Z::ZGS_GET_ABYSSDATA), [](proto::Writer& s, int32_t session, int32_t user) {
        return W::WRITE_ZGS_GET_ABYSSDATA(s, session, user);
    });
}

eng::Ref<csWexnet> csNetworkManager::SendGetAbyssranking() {
    return SendRequest(proto::Op(Z::ZGS_GET_ABYSSRANKING),
                       [](proto::Writer& s, int32_t session, int32_t user) {
                           return W::WRITE_ZGS_GET_ABYSSRANKING(s, session, user);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendAbyssStart() {
    return SendRequest(proto::Op(Z::ZGS_ABYSS_START), [](proto::Writer& s, int32_t session, int32_t user) {
        return W::WRITE_ZGS_ABYSS_START(s, session, user);
    });
}

// totalscore is a 64-bit field amid int32 ones, so the fields behind it start four bytes later
// than a plain row of int32 values would put them. wavecount goes right before the wavedata items:
// 2 with {3, 4} and {5, 6} gives 2, 3, 4, 5, 6 and then wavevalue, while 0 with an empty list is
// followed directly by wavevalue.
eng::Ref<csWexnet> csNetworkManager::SendCompleteAbysswave(int32_t iswavecomplete, int32_t battlekey,
                                                           int32_t wave, int64_t totalscore, float mydamage,
                                                           int32_t isoneshot, int32_t activecount,
                                                           int32_t wavecount,
                                                           const std::vector<ZGS_MYITEM>& wavedata,
                                                           int32_t wavevalue) {
    // The wire field is an int32, so the float is converted first: 99.5 becomes 99 and NaN becomes
    // 0. A plain cast would not do, because converting NaN to an integer is undefined behaviour in
    // C++.
    const int32_t damage = AbyssDamageToWire(mydamage);
    return SendRequest(
        proto::Op(Z::ZGS_COMPLETE_ABYSSWAVE), [&](proto::Writer& s, int32_t session, int32_t user) {
            return W::WRITE_ZGS_COMPLETE_ABYSSWAVE(s, session, user, iswavecomplete, battlekey, wave,
                                                   totalscore, damage, isoneshot, activecount, wavecount,
                                                   wavedata, wavevalue);
        });
}
