/*
 * Builds the bytes of the spaceship messages and supplies the reader definitions behind the
 * header's declarations. Each WRITE function packs its arguments into a temporary record and
 * passes that to proto::Encode; the field order comes from the record's Layout, so byte order is
 * changed there and not here. The returned int64_t is Encode's own result, which the tests compare
 * with the message length in bytes. Between calls nothing is kept here; the caller's Writer holds
 * the output.
 */
#include "game/protocol/zgsSpaceship.h"

// Three macro families match three shapes in the header: a request made of the session and user
// prefix alone (8 bytes), a 4-byte failure reply, and a record with a handwritten Layout. A
// message must use the family its header line uses; a handwritten struct takes the READ form and
// needs its own csREAD declaration.
WEX_ZGS_DEFINE_PREFIX_REQUEST(ZGS_GET_MYSPACESHIPS)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_GET_MYSPACESHIPS_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_SPACESHIP_LEVELUP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_SPACESHIP_RANKUP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_BUY_SPACESHIP_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_CHANGE_TEAM_SPACESHIPSKIN_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_RECV_MILESTONESKIN_FAIL_U)
WEX_ZGS_DEFINE_RESULT_REPLY(ZGS_REFUND_SPACESHIP_FAIL_U)

WEX_ZGS_DEFINE_READ(ZGS_GET_MYSPACESHIPS_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_SPACESHIP_LEVELUP)
WEX_ZGS_DEFINE_READ(ZGS_SPACESHIP_LEVELUP_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_SPACESHIP_RANKUP)
WEX_ZGS_DEFINE_READ(ZGS_SPACESHIP_RANKUP_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_BUY_SPACESHIP)
WEX_ZGS_DEFINE_READ(ZGS_BUY_SPACESHIP_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_TEAM_SPACESHIPSKIN)
WEX_ZGS_DEFINE_READ(ZGS_CHANGE_TEAM_SPACESHIPSKIN_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_RECV_MILESTONESKIN)
WEX_ZGS_DEFINE_READ(ZGS_RECV_MILESTONESKIN_SUCC_U)
WEX_ZGS_DEFINE_READ(ZGS_REFUND_SPACESHIP)
WEX_ZGS_DEFINE_READ(ZGS_REFUND_SPACESHIP_SUCC_U)

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYSPACESHIPS_SUCC_U(proto::Writer& stream, int32_t count,
                                                               const std::vector<ZGS_MYSPACESHIP>& datas) {
    // Braces fill the record in the order its members are declared. The vector is copied into the
    // temporary, so a full list means 200 ship records copied before encoding starts.
    return proto::Encode(stream, ZGS_GET_MYSPACESHIPS_SUCC_U{count, datas});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SPACESHIP_LEVELUP(proto::Writer& stream, int32_t sessionvalue,
                                                         int32_t userindex, int32_t myspaceshipindex,
                                                         int32_t batch) {
    // The arguments are all int32_t, so swapping two would still compile; they have to follow the
    // member order session, user, spaceship, batch.
    return proto::Encode(stream, ZGS_SPACESHIP_LEVELUP{sessionvalue, userindex, myspaceshipindex, batch});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SPACESHIP_LEVELUP_SUCC_U(proto::Writer& stream,
                                                                int32_t myspaceshipindex, int32_t nextlevel,
                                                                int64_t gold, int32_t itemcount,
                                                                const std::vector<ZGS_MYITEM>& items,
                                                                const ZgsQuestcounts& newquestcount) {
    // Level goes before gold here, while the rank-up reply has gold first, so the two initialisers
    // are not interchangeable. Swapping the two by mistake does not compile, because braces refuse
    // to narrow the int64_t gold to int32_t.
    return proto::Encode(stream, ZGS_SPACESHIP_LEVELUP_SUCC_U{myspaceshipindex, nextlevel, gold, itemcount,
                                                              items, newquestcount});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SPACESHIP_RANKUP(proto::Writer& stream, int32_t sessionvalue,
                                                        int32_t userindex, int32_t myspaceshipindex,
                                                        const std::u16string& nextrank) {
    // The rank is passed at its natural length; Layout gives it its fixed width, so "S" and an
    // empty text both make a 20-byte request.
    return proto::Encode(stream, ZGS_SPACESHIP_RANKUP{sessionvalue, userindex, myspaceshipindex, nextrank});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SPACESHIP_RANKUP_SUCC_U(proto::Writer& stream,
                                                               int32_t myspaceshipindex,
                                                               const std::u16string& nextrank, int64_t gold,
                                                               int32_t nextlevel, int32_t itemcount,
                                                               const std::vector<ZGS_MYITEM>& items,
                                                               const ZgsQuestcounts& newquestcount) {
    // nextlevel and itemcount stand side by side as int32_t, so the compiler would not notice a
    // swap, and the level would then be sent as the number of item stacks.
    return proto::Encode(stream, ZGS_SPACESHIP_RANKUP_SUCC_U{myspaceshipindex, nextrank, gold, nextlevel,
                                                             itemcount, items, newquestcount});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_SPACESHIP(proto::Writer& stream, int32_t sessionvalue,
                                                     int32_t userindex, int32_t buyindex) {
    return proto::Encode(stream, ZGS_BUY_SPACESHIP{sessionvalue, userindex, buyindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_BUY_SPACESHIP_SUCC_U(proto::Writer& stream,
                                                            const std::array<ZGS_MYSPACESHIP, 1>& datas,
                                                            int32_t crystal, int64_t mygold,
                                                            const ZgsQuestcounts& newquestcount) {
    // There is no count argument: the array type itself fixes the number of ships at one.
    return proto::Encode(stream, ZGS_BUY_SPACESHIP_SUCC_U{datas, crystal, mygold, newquestcount});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_TEAM_SPACESHIPSKIN(proto::Writer& stream, int32_t sessionvalue,
                                                                 int32_t userindex, int32_t teamgroup,
                                                                 int32_t teamindex,
                                                                 const std::u16string& newskinrank,
                                                                 int32_t newskinindex) {
    // The rank text separates the team numbers from the skin number, so only the four integers
    // before it can be mixed up unnoticed.
    return proto::Encode(stream, ZGS_CHANGE_TEAM_SPACESHIPSKIN{sessionvalue, userindex, teamgroup, teamindex,
                                                               newskinrank, newskinindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_TEAM_SPACESHIPSKIN_SUCC_U(
    proto::Writer& stream, int32_t teamgroup, int32_t teamindex, const std::array<ZGS_MYTEAM, 1>& datas) {
    return proto::Encode(stream, ZGS_CHANGE_TEAM_SPACESHIPSKIN_SUCC_U{teamgroup, teamindex, datas});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RECV_MILESTONESKIN(proto::Writer& stream, int32_t sessionvalue,
                                                          int32_t userindex, int32_t milestoneindex) {
    return proto::Encode(stream, ZGS_RECV_MILESTONESKIN{sessionvalue, userindex, milestoneindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_RECV_MILESTONESKIN_SUCC_U(proto::Writer& stream, int32_t skinitemindex,
                                                                 int32_t milestonepoint,
                                                                 int32_t lastmilestoneskin) {
    return proto::Encode(stream,
                         ZGS_RECV_MILESTONESKIN_SUCC_U{skinitemindex, milestonepoint, lastmilestoneskin});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REFUND_SPACESHIP(proto::Writer& stream, int32_t sessionvalue,
                                                        int32_t userindex, int32_t myspaceshipindex) {
    return proto::Encode(stream, ZGS_REFUND_SPACESHIP{sessionvalue, userindex, myspaceshipindex});
}

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_REFUND_SPACESHIP_SUCC_U(
    proto::Writer& stream, int32_t listcount, const std::vector<ZGS_MYITEM>& listitems, int32_t secondcount,
    const std::vector<ZGS_MYITEM>& seconditems, int64_t mygold, int32_t myspaceshipindex, int32_t crystal) {
    // Each count must stay directly before its own vector. The spaceship number comes near the end
    // here, not first as in the level-up and rank-up replies.
    return proto::Encode(stream, ZGS_REFUND_SPACESHIP_SUCC_U{listcount, listitems, secondcount, seconditems,
                                                             mygold, myspaceshipindex, crystal});
}
