// Senders of the striker, spaceship, spaceship-equipment, team and parts requests.
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsParts.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/protocol/zgsStriker.h"
#include "game/protocol/zgsTeam.h"

using namespace csWRITE_ZGSProtocol;

// Turns each call into one request by giving SendRequest an opcode and a lambda that calls the
// matching WRITE_ function. SendRequest hands the lambda the writer and two integers, sv and ui,
// which are passed on ahead of the method's own fields; in the fleet test they arrive as session
// value and user index. The methods keep no state, and the reference from SendRequest goes
// straight back to the caller. Lambdas over strings and vectors capture by reference, so they must
// run before the method returns; those over plain integers and the flag array copy.
eng::Ref<csWexnet> csNetworkManager::SendLockMystriker(int32_t mystriker, int32_t islock) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_LOCK_MYSTRIKER),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_LOCK_MYSTRIKER(s, sv, ui, mystriker, islock);
                       });
}

// nextrank fills a fixed 8-byte field with no length in front: B+ goes out as 42 00 2B 00 and four
// zero bytes.
eng::Ref<csWexnet> csNetworkManager::SendRankupMystriker(int32_t mystriker, const std::u16string& nextrank) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_RANKUP_MYSTRIKER),
                       [&](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_RANKUP_MYSTRIKER(s, sv, ui, mystriker, nextrank);
                       });
}

// Both counts are sent and decide how much of each list follows. With materialcount 2 and a
// 100-element vector starting 901, 902, the fields are mystriker, 2, 901, 902, itemcount and then
// the stacks, so a caller can pass a fixed-size list with only its front filled.
eng::Ref<csWexnet> csNetworkManager::SendExpupMystriker(int32_t mystriker, int32_t materialcount,
                                                        const std::vector<int32_t>& materials,
                                                        int32_t itemcount,
                                                        const std::vector<ZGS_MYITEM>& items) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_EXPUP_MYSTRIKER), [&](proto::Writer& s, int32_t sv,
                                                                        int32_t ui) {
        return WRITE_ZGS_EXPUP_MYSTRIKER(s, sv, ui, mystriker, materialcount, materials, itemcount, items);
    });
}

// awakenstep sits between the striker and the counted list: striker 9001, step 3 and two materials
// give 9001, 3, 2, 901, 902.
eng::Ref<csWexnet> csNetworkManager::SendStrikerAwaken(int32_t mystriker, int32_t awakenstep,
                                                       int32_t materialcount,
                                                       const std::vector<int32_t>& materials) {
    return SendRequest(
        proto::Op(ZGSProtocol::ZGS_STRIKER_AWAKEN), [&](proto::Writer& s, int32_t sv, int32_t ui) {
            return WRITE_ZGS_STRIKER_AWAKEN(s, sv, ui, mystriker, awakenstep, materialcount, materials);
        });
}

// A stack is two integers, index and count, so itemcount 2 is followed by 16 bytes.
eng::Ref<csWexnet> csNetworkManager::SendMentalupMystriker(int32_t mystriker, int32_t itemcount,
                                                           const std::vector<ZGS_MYITEM>& items) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_MENTALUP_MYSTRIKER),
                       [&](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_MENTALUP_MYSTRIKER(s, sv, ui, mystriker, itemcount, items);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendSpaceshipLevelup(int32_t myspaceship, int32_t batch) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_SPACESHIP_LEVELUP),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_SPACESHIP_LEVELUP(s, sv, ui, myspaceship, batch);
                       });
}

// Uses the same 8-byte text field as the striker rank-up, so S is 53 00 and six zero bytes.
eng::Ref<csWexnet> csNetworkManager::SendSpaceshipRankup(int32_t myspaceship,
                                                         const std::u16string& nextrank) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_SPACESHIP_RANKUP),
                       [&](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_SPACESHIP_RANKUP(s, sv, ui, myspaceship, nextrank);
                       });
}

// spaceshipindex here and myspaceship in the refund below are both plain int32_t, so the compiler
// will not notice one passed for the other.
eng::Ref<csWexnet> csNetworkManager::SendBuySpaceship(int32_t spaceshipindex) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_BUY_SPACESHIP),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_BUY_SPACESHIP(s, sv, ui, spaceshipindex);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendRefundSpaceship(int32_t myspaceship) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_REFUND_SPACESHIP),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_REFUND_SPACESHIP(s, sv, ui, myspaceship);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendRecvMilestoneskin(int32_t milestoneindex) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_RECV_MILESTONESKIN),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_RECV_MILESTONESKIN(s, sv, ui, milestoneindex);
                       });
}

// myequip 0 empties the slot: (0, 1, 9) sends 9, 1, 0 under the same opcode, so taking equipment
// off needs no request of its own.
eng::Ref<csWexnet> csNetworkManager::SendEquipSpaceshipequip(int32_t myequip, int32_t equiptype,
                                                             int32_t myspaceship) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_EQUIP_SPACESHIPEQUIP),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           // The order is turned round here, so (5, 2, 9) is sent as 9, 2, 5. All
                           // three are int32_t, and a swapped pair would still compile.
                           return WRITE_ZGS_EQUIP_SPACESHIPEQUIP(s, sv, ui, myspaceship, equiptype, myequip);
                       });
}

// An empty material list goes with materialcount 0: the 0 is still sent and the item count follows
// at once, as in 55, 0, 1, 102003, 5. Long lists travel in one request; 4000 materials and 6
// stacks make a payload of 16068 bytes.
eng::Ref<csWexnet> csNetworkManager::SendLevelupSpaceshipequip(int32_t myequip, int32_t materialcount,
                                                               const std::vector<int32_t>& materials,
                                                               int32_t itemcount,
                                                               const std::vector<ZGS_MYITEM>& items) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_LEVELUP_SPACESHIPEQUIP),
                       [&](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_LEVELUP_SPACESHIPEQUIP(s, sv, ui, myequip, materialcount,
                                                                   materials, itemcount, items);
                       });
}

// islock travels as a full 4-byte integer, not as a byte like the reroll flags.
eng::Ref<csWexnet> csNetworkManager::SendLockSpaceshipequip(int32_t myequip, int32_t islock) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_LOCK_SPACESHIPEQUIP),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_LOCK_SPACESHIPEQUIP(s, sv, ui, myequip, islock);
                       });
}

// The count comes first because the request has no single target: two pieces give 2, 55, 56.
eng::Ref<csWexnet> csNetworkManager::SendDropSpaceshipequips(int32_t count,
                                                             const std::vector<int32_t>& myequips) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_DROP_SPACESHIPEQUIPS),
                       [&](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_DROP_SPACESHIPEQUIPS(s, sv, ui, count, myequips);
                       });
}

// The count goes out as an integer, then one byte per team index, then the teams, so the single
// count stands for both lists. One team at index 2 takes 4 + 1 + 56 bytes, which means the team
// data does not start on a 4-byte boundary.
eng::Ref<csWexnet> csNetworkManager::SendChangeMyteams(int32_t count, const std::vector<uint8_t>& teamindexes,
                                                       const std::vector<ZGS_MYTEAM>& teams) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_CHANGE_MYTEAMS),
                       [&](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_CHANGE_MYTEAMS(s, sv, ui, count, teamindexes, teams);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendDropParts(int32_t count, const std::vector<int32_t>& myparts) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_DROP_PARTS), [&](proto::Writer& s, int32_t sv, int32_t ui) {
        return WRITE_ZGS_DROP_PARTS(s, sv, ui, count, myparts);
    });
}

eng::Ref<csWexnet> csNetworkManager::SendLockParts(int32_t mypart, int32_t islock) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_LOCK_PARTS), [=](proto::Writer& s, int32_t sv, int32_t ui) {
        return WRITE_ZGS_LOCK_PARTS(s, sv, ui, mypart, islock);
    });
}

// The flags go out as five single bytes without a count, since the array size is fixed: 88 with
// {0, 1, 0, 0, 1} takes 4 + 5 = 9 bytes.
eng::Ref<csWexnet> csNetworkManager::SendRerollParts(int32_t mypart,
                                                     const std::array<uint8_t, 5>& rerollflags) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_REROLL_PARTS),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_REROLL_PARTS(s, sv, ui, mypart, rerollflags);
                       });
}

// The length sent is materialcount as given, not materials.size(): part 88 with 90 and 91 gives
// 88, 2, 90, 91.
eng::Ref<csWexnet> csNetworkManager::SendTierupParts(int32_t mypart, int32_t materialcount,
                                                     const std::vector<int32_t>& materials) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_TIERUP_PARTS),
                       [&](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_TIERUP_PARTS(s, sv, ui, mypart, materialcount, materials);
                       });
}
