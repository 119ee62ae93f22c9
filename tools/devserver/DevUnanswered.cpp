/*
 * Turns a request's opcode into a ready failure frame through one constant table, and hangs that
 * lookup on a server as its fallback. FailWriters pairs each listed request with its reply's
 * opcode and a function that encodes the reply; FailureReply looks the request up and runs that
 * function with kUnansweredResult. ServeUnanswered registers a callback that logs an opcode on its
 * first arrival and then calls FailureReply, on repeats too. The table does not change once built;
 * the set of opcodes already logged does, and belongs to one ServeUnanswered call.
 */
#include "tools/devserver/DevUnanswered.h"

#include <map>
#include <memory>
#include <set>
#include <string>

#include "game/protocol/Opcodes.h"
#include "game/protocol/chsProtocol.h"
#include "game/protocol/zgsAbyss.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsAttendance.h"
#include "game/protocol/zgsDecoy.h"
#include "game/protocol/zgsEssence.h"
#include "game/protocol/zgsExplore.h"
#include "game/protocol/zgsExtrastore.h"
#include "game/protocol/zgsGachya.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsHealing.h"
#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsItemuse.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMail.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsMoneyhistory.h"
#include "game/protocol/zgsMosung.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsOperatorequip.h"
#include "game/protocol/zgsPacket.h"
#include "game/protocol/zgsParts.h"
#include "game/protocol/zgsPvp3on3.h"
#include "game/protocol/zgsPvpinfo.h"
#include "game/protocol/zgsPvpsolo.h"
#include "game/protocol/zgsPvpstore.h"
#include "game/protocol/zgsPvpteam.h"
#include "game/protocol/zgsQuest.h"
#include "game/protocol/zgsRanking.h"
#include "game/protocol/zgsSpaceship.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/protocol/zgsSpecialwar.h"
#include "game/protocol/zgsStriker.h"
#include "game/protocol/zgsTeam.h"
#include "game/protocol/zgsUserinfo.h"
#include "game/protocol/zgsUserteam.h"
#include "testkit/FakeServer.h"
#include "testkit/Frames.h"

namespace devserver {
namespace {

using FailWriter = int64_t (*)(proto::Writer&, int32_t);

// Every request that has a failure reply, with that reply's writer.
const std::map<int32_t, std::pair<int32_t, FailWriter>>& FailWriters() {
// One table entry from the request's bare name. Token pasting derives the reply's opcode and its
// writer from that name, so a request without a matching _FAIL_U member or writer does not
// compile. The lambda captures nothing, which is what lets it convert to the plain function
// pointer FailWriter. The expansion ends in its own comma: entries stand side by side without one
// between them, and the comma left after the last entry is allowed in a braced list.
#define WEX_FAIL(REQ)                       \
    {proto::Op(ZGSProtocol::REQ),           \
     {proto::Op(ZGSProtocol::REQ##_FAIL_U), \
      [](proto::Writer& w, int32_t code) { return csWRITE_ZGSProtocol::WRITE_##REQ##_FAIL_U(w, code); }}},
// The same entry for a chat request, taken from CHSProtocol and its own writer class. Both kinds
// land in one map keyed by opcode alone, so a chat opcode must not equal a game opcode: std::map
// keeps the first entry with a given key and drops a later one without a word.
#define WEX_CHAT_FAIL(REQ)                  \
    {proto::Op(CHSProtocol::REQ),           \
     {proto::Op(CHSProtocol::REQ##_FAIL_U), \
      [](proto::Writer& w, int32_t code) { return csWRITE_CHSProtocol::WRITE_##REQ##_FAIL_U(w, code); }}},
    // Built on the first call and kept until the program ends; C++ makes this first construction
    // happen once even if several threads arrive together, and afterwards the map is only read.
    // The key is the request's opcode, the value's first member the reply's opcode and its second
    // the writer. A new game request with a _FAIL_U member needs an entry here, or
    // DevUnansweredTest finds an empty reply where it expects one frame.
    static const std::map<int32_t, std::pair<int32_t, FailWriter>> writers = {
        {proto::Op(ZGSProtocol::ZGS_LOGIN),
         {proto::Op(ZGSProtocol::ZGS_LOGIN_FAIL_U),
          [](proto::Writer& w, int32_t code) {
              // This writer takes a string after the result code, which the two-argument call in
              // WEX_FAIL cannot supply, so the entry is written out by hand. The lambda fills in
              // the extra argument and keeps the signature of FailWriter. A request whose failure
              // reply carries more than the code needs an entry of this form.
              return csWRITE_ZGSProtocol::WRITE_ZGS_LOGIN_FAIL_U(w, code, u"");
          }}},
        WEX_FAIL(ZGS_GET_MYMISSION_STARS) WEX_FAIL(ZGS_GET_MYOPERATORS) WEX_FAIL(ZGS_GET_MYSPACESHIPS)
            WEX_FAIL(ZGS_GET_MYPARTS) WEX_FAIL(ZGS_GET_MYTEAMS) WEX_FAIL(ZGS_GET_MYEXPLORE) WEX_FAIL(
                ZGS_GET_MYOPERATOREQUIP) WEX_FAIL(ZGS_GET_MYSPACESHIPEQUIP) WEX_FAIL(ZGS_REGIST_ACCOUNT)
                WEX_FAIL(ZGS_GAME_QUESTION) WEX_FAIL(ZGS_SEND_MAIL) WEX_FAIL(ZGS_CHANGE_MYTEAMS)
                    WEX_FAIL(ZGS_MISSION_START) WEX_FAIL(ZGS_COMPLETE_WAVE) WEX_FAIL(ZGS_WAVE_START)
                        WEX_FAIL(ZGS_WAVE_RESTART) WEX_FAIL(ZGS_GACHYA) WEX_FAIL(ZGS_DROP_PARTS)
                            WEX_FAIL(ZGS_LOCK_PARTS) WEX_FAIL(ZGS_REROLL_PARTS)
                                WEX_FAIL(ZGS_LEVELUP_PARTS)
                                    WEX_FAIL(ZGS_HEALING_SET_OPERATOR) WEX_FAIL(ZGS_HEALING_SET_OPERATORS) WEX_FAIL(ZGS_HEALING_OUT_OPERATOR) WEX_FAIL(ZGS_HEALING_UNLOCKINDEX) WEX_FAIL(ZGS_RESEARCH_LEVELUP) WEX_FAIL(ZGS_RESEARCH_LEVELUP_TARGET) WEX_FAIL(ZGS_OPERATOR_RANKUP) WEX_FAIL(ZGS_SPACESHIP_LEVELUP) WEX_FAIL(ZGS_SPACESHIP_RANKUP) WEX_FAIL(ZGS_OPTION_CHANGEPUSH) WEX_FAIL(ZGS_USE_PACKAGE_ITEM) WEX_FAIL(ZGS_USE_OPERATOR_ITEM) WEX_FAIL(ZGS_SET_SENIOR_OPERATOR) WEX_FAIL(ZGS_GET_MISSION_INFO) WEX_FAIL(ZGS_EXPLORE_START) WEX_FAIL(ZGS_EXPLORE_RECV) WEX_FAIL(ZGS_EXPLORE_STOP) WEX_FAIL(ZGS_GET_ESSENCE_OPERATORS) WEX_FAIL(ZGS_CHANGE_ESSENCECHIP) WEX_FAIL(ZGS_GET_MYEXTRASTORE_ITEMS) WEX_FAIL(ZGS_BUY_MYEXTRASTORE_ITEM) WEX_FAIL(ZGS_CHANGE_MYEXTRASTORE_ITEMS) WEX_FAIL(ZGS_GET_MYMARKETPLANET_ITEMS) WEX_FAIL(ZGS_BUY_MYMARKETPLANET_ITEM) WEX_FAIL(ZGS_GET_MYMAILS) WEX_FAIL(ZGS_GET_MYMAIL_CONTENT) WEX_FAIL(ZGS_GET_MYMAIL_RECVITEM) WEX_FAIL(ZGS_SET_MYMAIL_DEL) WEX_FAIL(ZGS_GET_MYMAIL_RECVALL) WEX_FAIL(ZGS_SET_MYMAIL_DELALL) WEX_FAIL(ZGS_EXCHANGE_PUBLICESSENCE) WEX_FAIL(ZGS_MOIWAR_START) WEX_FAIL(ZGS_COMPLETE_MOIWAR) WEX_FAIL(ZGS_MISSION_CONTINUE) WEX_FAIL(ZGS_EQUIP_OPERATOREQUIP) WEX_FAIL(ZGS_LEVELUP_OPERATOREQUIP) WEX_FAIL(ZGS_EQUIP_SPACESHIPEQUIP) WEX_FAIL(ZGS_LEVELUP_SPACESHIPEQUIP) WEX_FAIL(ZGS_GACHYA_NEW) WEX_FAIL(ZGS_GET_MOSUNG_MAP) WEX_FAIL(ZGS_GET_MOSUNG_REMAINREWARD) WEX_FAIL(ZGS_GET_DESCOYLIST) WEX_FAIL(ZGS_UNLOCK_MOSUNG_MAP) WEX_FAIL(ZGS_PLACEMENT_DECOY) WEX_FAIL(ZGS_WITHDRAW_DECOY) WEX_FAIL(ZGS_DECOY_START) WEX_FAIL(
                                        ZGS_COMPLETE_DECOYWAVE) WEX_FAIL(ZGS_DECOYWAVE_START)
                                        WEX_FAIL(ZGS_OPERATOR_AWAKEN) WEX_FAIL(ZGS_GET_PVPUSERTEAM)
                                            WEX_FAIL(ZGS_GET_MYQUEST) WEX_FAIL(
                                                ZGS_REWARD_MYQUEST) WEX_FAIL(ZGS_BUY_SPACESHIP)
                                                WEX_FAIL(
                                                    ZGS_EXPLORE_REDUCETIME) WEX_FAIL(ZGS_USE_COUPONITEM)
                                                    WEX_FAIL(ZGS_CHANGE_PVPTEAM1) WEX_FAIL(
                                                        ZGS_CHANGE_PVPTEAM3) WEX_FAIL(ZGS_GET_PVPINFOS)
                                                        WEX_FAIL(
                                                            ZGS_RESET_PVPENEMYIES) WEX_FAIL(ZGS_PVPSOLO_START)
                                                            WEX_FAIL(ZGS_PVPSOLO_END) WEX_FAIL(ZGS_PVP3ON3_START) WEX_FAIL(
                                                                ZGS_PVP3ON3_END) WEX_FAIL(ZGS_CHANGE_PUSHSETTING)
                                                                WEX_FAIL(
                                                                    ZGS_GET_PVPSTOREITEMS) WEX_FAIL(ZGS_BUY_PVPSTOREITEM)
                                                                    WEX_FAIL(ZGS_CHANGE_NICKNAME) WEX_FAIL(ZGS_RECV_HELP) WEX_FAIL(
                                                                        ZGS_REWARD_MYQUEST_ALL) WEX_FAIL(ZGS_BUY_HEARTSTOREITEM)
                                                                        WEX_FAIL(ZGS_TUTOEX_COMPLETE) WEX_FAIL(
                                                                            ZGS_RECV_CUMULATTENDANCE) WEX_FAIL(ZGS_EVENT_COMPLETE)
                                                                            WEX_FAIL(
                                                                                ZGS_CHECK_MYMARKETPLANET_ITEM) WEX_FAIL(ZGS_GET_TEAGONGJI)
                                                                                WEX_FAIL(ZGS_PAYMENTFAIL) WEX_FAIL(ZGS_RECALL_MYMARKETPLANETITEM) WEX_FAIL(ZGS_ACCOUNT_WIDTHDRAWAL) WEX_FAIL(ZGS_GET_PVPRANKING) WEX_FAIL(ZGS_GET_EVENTQUEST) WEX_FAIL(ZGS_COMPLETE_EVENTQUEST) WEX_FAIL(ZGS_CHANGE_ESSENCECHIP_PUBLIC) WEX_FAIL(ZGS_CHECK_ATTENDANCE) WEX_FAIL(ZGS_ENTER_HEALINGROOM) WEX_FAIL(ZGS_MYINFO_OPEN) WEX_FAIL(ZGS_CHANGE_YAGANPUSH) WEX_FAIL(ZGS_LOCK_SPACESHIPEQUIP) WEX_FAIL(ZGS_DROP_SPACESHIPEQUIPS) WEX_FAIL(ZGS_LOCK_OPERATOREQUIP) WEX_FAIL(
                                                                                    ZGS_DROP_OPERATOREQUIPS) WEX_FAIL(ZGS_CHANGE_LOBBYOPERATOREDIT) WEX_FAIL(ZGS_DELETE_LOBBYOPERATOREDIT)
                                                                                    WEX_FAIL(ZGS_SELECT_LOBBYOPERATOREDIT) WEX_FAIL(ZGS_GET_MYSTRIKERS) WEX_FAIL(ZGS_LOCK_MYSTRIKER) WEX_FAIL(ZGS_RANKUP_MYSTRIKER) WEX_FAIL(
                                                                                        ZGS_EXPUP_MYSTRIKER) WEX_FAIL(ZGS_STRIKER_AWAKEN) WEX_FAIL(ZGS_MENTALUP_MYSTRIKER) WEX_FAIL(ZGS_GET_STRIKERGACHYA_SKYCOUNT) WEX_FAIL(ZGS_GET_MYFLEETENERGY) WEX_FAIL(ZGS_REFUND_ITEM) WEX_FAIL(ZGS_USE_FLEETENERGYITEM) WEX_FAIL(ZGS_GET_MYMONEYHISTORY)
                                                                                        WEX_FAIL(ZGS_GET_GONGJIS) WEX_FAIL(ZGS_GET_GONGJICONTENT) WEX_FAIL(ZGS_GET_PICKUPGACHYA_SKYCOUNT) WEX_FAIL(ZGS_CHANGE_TEAM_SPACESHIPSKIN) WEX_FAIL(ZGS_RECV_MILESTONESKIN) WEX_FAIL(ZGS_GET_ABYSSDATA) WEX_FAIL(ZGS_GET_ABYSSRANKING) WEX_FAIL(ZGS_ABYSS_START) WEX_FAIL(
                                                                                            ZGS_COMPLETE_ABYSSWAVE) WEX_FAIL(ZGS_ABYSSWAVE_START) WEX_FAIL(ZGS_PVP3ON3_NEW_START) WEX_FAIL(ZGS_PVP3ON3_NEW_COMPLETEWAVE)
                                                                                            WEX_FAIL(ZGS_OPERATOR_LEVELUP) WEX_FAIL(ZGS_REFUND_OPERATOR) WEX_FAIL(
                                                                                                ZGS_REFUND_SPACESHIP) WEX_FAIL(ZGS_BUY_OPERATOR) WEX_FAIL(ZGS_SWEEP_MISSION)
                                                                                                WEX_FAIL(ZGS_TIERUP_PARTS) WEX_FAIL(ZGS_DEBRIWAR_START) WEX_FAIL(
                                                                                                    ZGS_DEBRIWAR_END) WEX_FAIL(ZGS_GOBLIN_START)
                                                                                                    WEX_FAIL(ZGS_COMPLETE_GOBLIN) WEX_FAIL(
                                                                                                        ZGS_GET_MYRELATIONSHIPS) WEX_FAIL(ZGS_RELATIONSHIP_COMPLETE)
                                                                                                        WEX_FAIL(ZGS_GET_MYPAIDMISSIONS) WEX_FAIL(
                                                                                                            ZGS_MYPAIDMISSIONS_COMPLETE)
                                                                                                            WEX_FAIL(ZGS_ADVER_MISSIONREWARD) WEX_FAIL(
                                                                                                                ZGS_ENTER_INVASION) WEX_FAIL(ZGS_LEAVE_INVASION)
                                                                                                                WEX_FAIL(ZGS_SET_INVASION) WEX_FAIL(
                                                                                                                    ZGS_RECV_INVASION) WEX_FAIL(ZGS_WAR_GETUSERINFO)
                                                                                                                    WEX_FAIL(ZGS_WAR_INVASION) WEX_FAIL(
                                                                                                                        ZGS_WAR_INVASION_RESULT)
                                                                                                                        WEX_FAIL(
                                                                                                                            ZGS_INVASION_UPGRADE)
                                                                                                                            WEX_CHAT_FAIL(
                                                                                                                                CHS_LOGIN)
                                                                                                                                WEX_CHAT_FAIL(
                                                                                                                                    CHS_DELETE_CHAT)
                                                                                                                                    WEX_CHAT_FAIL(
                                                                                                                                        CHS_PROHIBIT_USER)};
#undef WEX_FAIL
#undef WEX_CHAT_FAIL
    // The reference stays valid for the rest of the program because the map is static, so callers
    // may hold on to it and to iterators into it.
    return writers;
}

}  // namespace

// Depends on the opcode alone and logs nothing, so it can also be called without a running server,
// as the tests do. For ZGS_GACHYA it gives one frame with the opcode ZGS_GACHYA_FAIL_U, whose
// payload starts with the 32-bit value 99; for ZGS_VERSION, which is not in the table, it gives an
// empty vector.
std::vector<PacketEntry> FailureReply(int32_t request) {
    const auto& writers = FailWriters();
    const auto it = writers.find(request);
    // Ends here for a request without a failure reply, and equally for a number that is no request
    // at all. Callers must therefore check for an empty result before they take the first frame,
    // unless they know that the request is in the table.
    if (it == writers.end()) return {};
    const FailWriter write = it->second.second;
    // The pair's first member becomes the frame's opcode and its second encodes the payload. The
    // lambda passes on what the writer returns, the same value that Encode in main.cpp takes as
    // the number of bytes written.
    return {PacketEntry{it->second.first,
                        testkit::Payload([&](proto::Writer& w) { return write(w, kUnansweredResult); })}};
}

// The log is borrowed and is not closed here: it must stay open for as long as the server may
// still call back. Calling this for two servers gives each its own set, so the same opcode is then
// logged once per server.
void ServeUnanswered(testkit::FakeServer& server, std::FILE* log) {
    // Runs under the server's lock, one request at a time.
    auto logged = std::make_shared<std::set<int32_t>>();
    // Both captures are by value because the callback outlives this function. The set sits behind
    // a shared_ptr so that copies of the callback share one record of what was logged; with the
    // set itself captured, each copy would log the opcode anew.
    server.ScriptOtherwise([logged, log](const testkit::FakeServer::Request& r) {
        // The second member of insert's result is true only if the opcode was not in the set yet,
        // so one call both tests and records it. Of two ZGS_GACHYA requests, the first writes a
        // line and the second goes straight to the reply.
        if (logged->insert(r.m_iOpcode).second) {
            // Empty for an opcode that has no name; the line then shows the number in decimal,
            // whereas the request log writes such an opcode in hex.
            const std::string_view name = proto::OpcodeName(r.m_iOpcode);
            // A string_view need not end in a null character, so the name is copied into a
            // std::string for %s. Either temporary lives until the whole fprintf call is done,
            // which keeps its c_str() pointer valid that long.
            std::fprintf(log, "unanswered request %s\n",
                         name.empty() ? std::to_string(r.m_iOpcode).c_str() : std::string(name).c_str());
            // Flushed at once so that whoever follows the log sees the line while the server still
            // runs, even where the stream is buffered.
            std::fflush(log);
        }
        testkit::FakeServer::Batch b;
        // Outside the first-time check, so a repeated request is answered as the first one was. An
        // empty result leaves the batch without frames, and the client gets the batch end alone.
        b.frames = FailureReply(r.m_iOpcode);
        return b;
    });
}

}  // namespace devserver
