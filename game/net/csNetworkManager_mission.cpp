// Senders of the mission, home-world map, exploration and invasion requests.
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsExplore.h"
#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsMosung.h"
#include "game/protocol/zgsSpecialwar.h"
#include "game/protocol/zgsUserteam.h"

namespace {
using Form = csNetworkManager::SendForm;
using namespace csWRITE_ZGSProtocol;
using proto::Op;
}  // namespace

// Packs game actions into requests, one method per opcode. Each method hands SendRequest an opcode
// and a lambda; SendRequest supplies the writer, the session and the user, and the lambda adds the
// method's arguments through the matching WRITE_ function. Some methods also pass Form::S or
// Form::N while the others keep SendRequest's default, so a new sender has to settle that choice
// too. Capturing lambdas hold references even to parameters taken by value, so they must run
// before the method returns and must not be stored. Nothing is kept here between calls.
eng::Ref<csWexnet> csNetworkManager::SendMissionStart(int32_t missionindex, int32_t teamindex,
                                                      const std::vector<ZGS_MYTEAM>& team, int32_t buffcount,
                                                      const std::vector<int32_t>& buffs) {
    return SendRequest(
        Op(ZGSProtocol::ZGS_MISSION_START),
        [&](proto::Writer& s, int32_t session, int32_t user) {
            // team is passed without a count of its own, whereas buffs comes with buffcount, which
            // the caller has to keep in step with the vector.
            return WRITE_ZGS_MISSION_START(s, session, user, missionindex, teamindex, team, buffcount, buffs);
        },
        Form::S);
}

eng::Ref<csWexnet> csNetworkManager::SendCompleteWave(int32_t missionindex,
                                                      const std::u16string& wavefilename,
                                                      int32_t wavescleared, int32_t battleserial,
                                                      float herodamage, int32_t oneshot, int32_t activecount,
                                                      int32_t bossdamagecount, int32_t reserved,
                                                      int32_t balloongold, int32_t stargrade) {
    // The writer is given damage as an integer, so the float is converted once, before the lambda
    // is built. The lambda refers to this local, which stays alive until SendRequest has returned.
    const int32_t damage = proto::FloatToInt32(herodamage);
    return SendRequest(
        Op(ZGSProtocol::ZGS_COMPLETE_WAVE),
        [&](proto::Writer& s, int32_t session, int32_t user) {
            // Nearly all of these are int32_t, so the compiler accepts them in a wrong order too.
            // They must follow the writer's parameters, with the converted damage in the place of
            // herodamage, right after battleserial.
            return WRITE_ZGS_COMPLETE_WAVE(s, session, user, missionindex, wavefilename, wavescleared,
                                           battleserial, damage, oneshot, activecount, bossdamagecount,
                                           reserved, balloongold, stargrade);
        },
        Form::S);
}

// Names the wave by mission and file name only; unlike SendCompleteWave it passes no battleserial.
// The string is captured by reference and not copied here.
eng::Ref<csWexnet> csNetworkManager::SendWaveRestart(int32_t missionindex,
                                                     const std::u16string& wavefilename) {
    return SendRequest(
        Op(ZGSProtocol::ZGS_WAVE_RESTART),
        [&](proto::Writer& s, int32_t session, int32_t user) {
            return WRITE_ZGS_WAVE_RESTART(s, session, user, missionindex, wavefilename);
        },
        Form::S);
}

// Keeps SendRequest's default form, unlike the mission start, wave, continue and reward requests,
// which pass Form::S.
eng::Ref<csWexnet> csNetworkManager::SendSweepMission(int32_t missionindex, int32_t runcount) {
    return SendRequest(Op(ZGSProtocol::ZGS_SWEEP_MISSION),
                       [&](proto::Writer& s, int32_t session, int32_t user) {
                           return WRITE_ZGS_SWEEP_MISSION(s, session, user, missionindex, runcount);
                       });
}

// Has no fields of its own, so the lambda captures nothing and the writer gets just the session
// and the user.
eng::Ref<csWexnet> csNetworkManager::SendGetMypaidmissions() {
    return SendRequest(Op(ZGSProtocol::ZGS_GET_MYPAIDMISSIONS),
                       [](proto::Writer& s, int32_t session, int32_t user) {
                           return WRITE_ZGS_GET_MYPAIDMISSIONS(s, session, user);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendMypaidmissionsComplete(int32_t paidindex) {
    return SendRequest(Op(ZGSProtocol::ZGS_MYPAIDMISSIONS_COMPLETE),
                       [&](proto::Writer& s, int32_t session, int32_t user) {
                           return WRITE_ZGS_MYPAIDMISSIONS_COMPLETE(s, session, user, paidindex);
                       });
}

// adver comes after the counted list, both in the parameters and in the writer call. itemcount is
// passed as given and is not derived from items.size(), so the caller sets how many stacks the
// request states.
eng::Ref<csWexnet> csNetworkManager::SendUseFleetenergyitem(int32_t itemcount,
                                                            const std::vector<ZGS_MYITEM>& items,
                                                            int32_t adver) {
    return SendRequest(Op(ZGSProtocol::ZGS_USE_FLEETENERGYITEM),
                       [&](proto::Writer& s, int32_t session, int32_t user) {
                           return WRITE_ZGS_USE_FLEETENERGYITEM(s, session, user, itemcount, items, adver);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendMissionContinue(int32_t missionindex, int32_t adver) {
    return SendRequest(
        Op(ZGSProtocol::ZGS_MISSION_CONTINUE),
        [&](proto::Writer& s, int32_t session, int32_t user) {
            return WRITE_ZGS_MISSION_CONTINUE(s, session, user, missionindex, adver);
        },
        Form::S);
}

// Nothing is multiplied here: rewardnumber and multiple go to the writer as two separate integers.
eng::Ref<csWexnet> csNetworkManager::SendAdverMissionreward(int32_t rewardnumber, int32_t multiple) {
    return SendRequest(
        Op(ZGSProtocol::ZGS_ADVER_MISSIONREWARD),
        [&](proto::Writer& s, int32_t session, int32_t user) {
            return WRITE_ZGS_ADVER_MISSIONREWARD(s, session, user, rewardnumber, multiple);
        },
        Form::S);
}

eng::Ref<csWexnet> csNetworkManager::SendMoiwarStart(int32_t stageindex) {
    return SendRequest(Op(ZGSProtocol::ZGS_MOIWAR_START),
                       [&](proto::Writer& s, int32_t session, int32_t user) {
                           return WRITE_ZGS_MOIWAR_START(s, session, user, stageindex);
                       });
}

// battleserial is an argument only of the completion, not of SendMoiwarStart, and no method here
// remembers it. The caller has to hold it, together with stageindex, until the battle is reported.
eng::Ref<csWexnet> csNetworkManager::SendCompleteMoiwar(int32_t stageindex, int32_t battleserial) {
    return SendRequest(Op(ZGSProtocol::ZGS_COMPLETE_MOIWAR),
                       [&](proto::Writer& s, int32_t session, int32_t user) {
                           return WRITE_ZGS_COMPLETE_MOIWAR(s, session, user, stageindex, battleserial);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendDebriwarStart(int32_t missionindex) {
    (void)missionindex;  // the server knows the debris war's mission itself
    // missionindex is not captured, so a call with 7 and one with 8 give the writer the same
    // arguments, just the session and the user.
    return SendRequest(Op(ZGSProtocol::ZGS_DEBRIWAR_START),
                       [](proto::Writer& s, int32_t session, int32_t user) {
                           return WRITE_ZGS_DEBRIWAR_START(s, session, user);
                       });
}

// score is the one 64-bit argument; narrowing it to int32_t on the way would lose values above
// 2147483647. Unlike in SendCompleteWave, damage arrives as an integer and needs no conversion.
eng::Ref<csWexnet> csNetworkManager::SendDebriwarEnd(int32_t battleserial, int32_t wave, int64_t score,
                                                     int32_t gold, int32_t damage, int32_t oneshot,
                                                     int32_t activecount) {
    return SendRequest(Op(ZGSProtocol::ZGS_DEBRIWAR_END),
                       [&](proto::Writer& s, int32_t session, int32_t user) {
                           // The closing 0 fills the writer's last parameter, which callers of
                           // this method cannot set.
                           return WRITE_ZGS_DEBRIWAR_END(s, session, user, battleserial, wave, score, gold,
                                                         damage, oneshot, activecount, 0);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendGetMosungMap() {
    return SendRequest(Op(ZGSProtocol::ZGS_GET_MOSUNG_MAP),
                       [](proto::Writer& s, int32_t session, int32_t user) {
                           return WRITE_ZGS_GET_MOSUNG_MAP(s, session, user);
                       });
}

// Passes the same two values as the map query above, so the opcode and the writer are what set the
// two requests apart.
eng::Ref<csWexnet> csNetworkManager::SendGetMosungRemainreward() {
    return SendRequest(Op(ZGSProtocol::ZGS_GET_MOSUNG_REMAINREWARD),
                       [](proto::Writer& s, int32_t session, int32_t user) {
                           return WRITE_ZGS_GET_MOSUNG_REMAINREWARD(s, session, user);
                       });
}

// Three plain integers in a fixed order: a call with (12, 3, 0) gives the writer tile 12, map 3
// and adver 0 after the session and the user.
eng::Ref<csWexnet> csNetworkManager::SendUnlockMosungMap(int32_t tileindex, int32_t mapnumber,
                                                         int32_t adver) {
    return SendRequest(Op(ZGSProtocol::ZGS_UNLOCK_MOSUNG_MAP),
                       [&](proto::Writer& s, int32_t session, int32_t user) {
                           return WRITE_ZGS_UNLOCK_MOSUNG_MAP(s, session, user, tileindex, mapnumber, adver);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendGetMyexplore() {
    return SendRequest(Op(ZGSProtocol::ZGS_GET_MYEXPLORE),
                       [](proto::Writer& s, int32_t session, int32_t user) {
                           return WRITE_ZGS_GET_MYEXPLORE(s, session, user);
                       });
}

// operatorcount is the number the request states; for operators {11, 12} the caller passes 2. The
// vector is captured by reference, so the list is not copied at this point.
eng::Ref<csWexnet> csNetworkManager::SendExploreStart(int32_t exploreindex, int32_t operatorcount,
                                                      const std::vector<int32_t>& operators) {
    return SendRequest(
        Op(ZGSProtocol::ZGS_EXPLORE_START), [&](proto::Writer& s, int32_t session, int32_t user) {
            return WRITE_ZGS_EXPLORE_START(s, session, user, exploreindex, operatorcount, operators);
        });
}

// recvall does not replace the list: explorecount and exploreindexes are passed on whatever its
// value, so a caller that sets it must still supply both.
eng::Ref<csWexnet> csNetworkManager::SendExploreRecv(int32_t explorecount,
                                                     const std::vector<int32_t>& exploreindexes,
                                                     int32_t recvall) {
    return SendRequest(
        Op(ZGSProtocol::ZGS_EXPLORE_RECV), [&](proto::Writer& s, int32_t session, int32_t user) {
            return WRITE_ZGS_EXPLORE_RECV(s, session, user, explorecount, exploreindexes, recvall);
        });
}

// Names the exploration first and then the counted items. SendUseFleetenergyitem differs on both
// ends, having no target in front and a flag behind its list.
eng::Ref<csWexnet> csNetworkManager::SendExploreReducetime(int32_t exploreindex, int32_t itemcount,
                                                           const std::vector<ZGS_MYITEM>& items) {
    return SendRequest(
        Op(ZGSProtocol::ZGS_EXPLORE_REDUCETIME), [&](proto::Writer& s, int32_t session, int32_t user) {
            return WRITE_ZGS_EXPLORE_REDUCETIME(s, session, user, exploreindex, itemcount, items);
        });
}

eng::Ref<csWexnet> csNetworkManager::SendRecvHelp(int32_t helptype) {
    return SendRequest(Op(ZGSProtocol::ZGS_RECV_HELP), [&](proto::Writer& s, int32_t session, int32_t user) {
        return WRITE_ZGS_RECV_HELP(s, session, user, helptype);
    });
}

// Entering keeps the default form while leaving, just below, passes Form::N, so one cannot be
// copied to make the other by changing the opcode and writer alone.
eng::Ref<csWexnet> csNetworkManager::SendEnterInvasion() {
    return SendRequest(Op(ZGSProtocol::ZGS_ENTER_INVASION),
                       [](proto::Writer& s, int32_t session, int32_t user) {
                           return WRITE_ZGS_ENTER_INVASION(s, session, user);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendLeaveInvasion() {
    return SendRequest(
        Op(ZGSProtocol::ZGS_LEAVE_INVASION),
        [](proto::Writer& s, int32_t session, int32_t user) {
            return WRITE_ZGS_LEAVE_INVASION(s, session, user);
        },
        Form::N);
}

// A planet is addressed by group and planet index together, group first. The later invasion
// requests that name a planet keep this order, so a caller can hand the pair on unchanged.
eng::Ref<csWexnet> csNetworkManager::SendSetInvasion(int32_t groupindex, int32_t planetindex) {
    return SendRequest(
        Op(ZGSProtocol::ZGS_SET_INVASION),
        [&](proto::Writer& s, int32_t session, int32_t user) {
            return WRITE_ZGS_SET_INVASION(s, session, user, groupindex, planetindex);
        },
        Form::N);
}

// Has the same arguments and form as SendSetInvasion. Opcode and writer carry the whole
// difference, so the two have to be changed together when a sender is copied.
eng::Ref<csWexnet> csNetworkManager::SendRecvInvasion(int32_t groupindex, int32_t planetindex) {
    return SendRequest(
        Op(ZGSProtocol::ZGS_RECV_INVASION),
        [&](proto::Writer& s, int32_t session, int32_t user) {
            return WRITE_ZGS_RECV_INVASION(s, session, user, groupindex, planetindex);
        },
        Form::N);
}

// level follows the planet pair and is sent as given. It is not raised or computed here, so the
// caller decides which number the request names.
eng::Ref<csWexnet> csNetworkManager::SendInvasionUpgrade(int32_t groupindex, int32_t planetindex,
                                                         int32_t level) {
    return SendRequest(
        Op(ZGSProtocol::ZGS_INVASION_UPGRADE),
        [&](proto::Writer& s, int32_t session, int32_t user) {
            return WRITE_ZGS_INVASION_UPGRADE(s, session, user, groupindex, planetindex, level);
        },
        Form::N);
}

// operatorindex is needed again by SendWarInvasionResult. This method does not store it, so the
// caller must keep it, with the planet pair, until the result is sent.
eng::Ref<csWexnet> csNetworkManager::SendWarInvasion(int32_t groupindex, int32_t planetindex,
                                                     int32_t operatorindex) {
    return SendRequest(
        Op(ZGSProtocol::ZGS_WAR_INVASION),
        [&](proto::Writer& s, int32_t session, int32_t user) {
            return WRITE_ZGS_WAR_INVASION(s, session, user, groupindex, planetindex, operatorindex);
        },
        Form::N);
}

// Needs only the planet pair, so it can be sent before an operator has been chosen for
// SendWarInvasion.
eng::Ref<csWexnet> csNetworkManager::SendWarGetuserinfo(int32_t groupindex, int32_t planetindex) {
    return SendRequest(
        Op(ZGSProtocol::ZGS_WAR_GETUSERINFO),
        [&](proto::Writer& s, int32_t session, int32_t user) {
            return WRITE_ZGS_WAR_GETUSERINFO(s, session, user, groupindex, planetindex);
        },
        Form::N);
}

// The caller repeats the planet and operator here, because nothing is carried over from
// SendWarInvasion. The form stays at the default, unlike in the requests just above, which pass
// Form::N.
eng::Ref<csWexnet> csNetworkManager::SendWarInvasionResult(int32_t battleserial, int32_t groupindex,
                                                           int32_t planetindex, int32_t operatorindex,
                                                           int32_t win, int32_t damage, int32_t oneshot,
                                                           int32_t reserved) {
    return SendRequest(
        Op(ZGSProtocol::ZGS_WAR_INVASION_RESULT), [&](proto::Writer& s, int32_t session, int32_t user) {
            // battleserial goes between session and user, while the other writers called in this
            // file take those two side by side. With session 77, serial 5 and user 4321 the values
            // start 77, 5, 4321. All of them are int32_t, so restoring the usual order would still
            // compile but put the serial and the user in each other's place.
            return WRITE_ZGS_WAR_INVASION_RESULT(s, session, battleserial, user, groupindex, planetindex,
                                                 operatorindex, win, damage, oneshot, reserved);
        });
}
