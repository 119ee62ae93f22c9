// Decoders of the mission, world-map, exploration and invasion messages.
#include "FuzzDecode.h"
#include "game/protocol/zgsExplore.h"
#include "game/protocol/zgsInvasion.h"
#include "game/protocol/zgsMission.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/protocol/zgsMosung.h"
#include "game/protocol/zgsSpecialwar.h"
#include "game/protocol/zgsUserteam.h"

// Maps the first byte to one of 56 decoders and passes the remaining bytes on as that decoder's
// payload. The switch holds no checks of its own: FuzzDecode deduces the record type from the
// decoder, ignores rejected input and aborts if an accepted record does not survive encoding and
// decoding unchanged. In seed mode the same path hands the encoding of a default record to the
// sink, and the payload is not looked at. The case numbers therefore tie saved inputs and seed
// files to their decoders.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Stores the count before it tests the size, so even an empty input leaves 56 for the seed
    // program to read. It also declares pick and payload, and so has to stand at function scope
    // ahead of the switch. An input of one byte goes on with an empty payload.
    WEX_FUZZ_PICK(data, size, 56);
    using namespace csREAD_ZGSProtocol;
    // Input of five bytes starting with 58 gives 58 % 56 = 2, so the other four bytes go to the
    // ZGS_COMPLETE_WAVE decoder. As 256 is 4 * 56 + 32, picks 0 to 31 are each reached by five
    // byte values and the later ones by four.
    switch (pick) {
        case 0:
            FuzzDecode(csREAD_ZGS_MISSION_START, payload);
            break;
        case 1:
            FuzzDecode(csREAD_ZGS_MISSION_START_SUCC_U, payload);
            break;
        case 2:
            FuzzDecode(csREAD_ZGS_COMPLETE_WAVE, payload);
            break;
        case 3:
            FuzzDecode(csREAD_ZGS_COMPLETE_WAVE_SUCC_U, payload);
            break;
        case 4:
            FuzzDecode(csREAD_ZGS_WAVE_RESTART, payload);
            break;
        case 5:
            FuzzDecode(csREAD_ZGS_WAVE_RESTART_SUCC_U, payload);
            break;
        case 6:
            FuzzDecode(csREAD_ZGS_WAVE_START, payload);
            break;
        case 7:
            FuzzDecode(csREAD_ZGS_WAVE_START_SUCC_U, payload);
            break;
        case 8:
            FuzzDecode(csREAD_ZGS_COMPLETE_MISSION_U, payload);
            break;
        case 9:
            FuzzDecode(csREAD_ZGS_GET_MYMISSION_STARS, payload);
            break;
        case 10:
            FuzzDecode(csREAD_ZGS_GET_MYMISSION_STARS_SUCC_U, payload);
            break;
        case 11:
            FuzzDecode(csREAD_ZGS_GET_MISSION_INFO_SUCC_U, payload);
            break;
        case 12:
            FuzzDecode(csREAD_ZGS_SWEEP_MISSION_SUCC_U, payload);
            break;
        case 13:
            FuzzDecode(csREAD_ZGS_GET_MYPAIDMISSIONS_SUCC_U, payload);
            break;
        case 14:
            FuzzDecode(csREAD_ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U, payload);
            break;
        case 15:
            FuzzDecode(csREAD_ZGS_GET_MYFLEETENERGY_SUCC_U, payload);
            break;
        case 16:
            FuzzDecode(csREAD_ZGS_USE_FLEETENERGYITEM, payload);
            break;
        case 17:
            FuzzDecode(csREAD_ZGS_USE_FLEETENERGYITEM_SUCC_U, payload);
            break;
        case 18:
            FuzzDecode(csREAD_ZGS_MISSION_CONTINUE_SUCC_U, payload);
            break;
        case 19:
            FuzzDecode(csREAD_ZGS_ADVER_MISSIONREWARD_SUCC_U, payload);
            break;
        case 20:
            FuzzDecode(csREAD_ZGS_MOIWAR_START_SUCC_U, payload);
            break;
        case 21:
            FuzzDecode(csREAD_ZGS_COMPLETE_MOIWAR_SUCC_U, payload);
            break;
        case 22:
            FuzzDecode(csREAD_ZGS_DEBRIWAR_START_SUCC_U, payload);
            break;
        case 23:
            FuzzDecode(csREAD_ZGS_DEBRIWAR_END, payload);
            break;
        case 24:
            FuzzDecode(csREAD_ZGS_DEBRIWAR_END_SUCC_U, payload);
            break;
        case 25:
            FuzzDecode(csREAD_ZGS_COMPLETE_GOBLIN_SUCC_U, payload);
            break;
        case 26:
            FuzzDecode(csREAD_ZGS_GET_MOSUNG_MAP_SUCC_U, payload);
            break;
        case 27:
            FuzzDecode(csREAD_ZGS_GET_MOSUNG_REMAINREWARD_SUCC_U, payload);
            break;
        case 28:
            FuzzDecode(csREAD_ZGS_UNLOCK_MOSUNG_MAP_SUCC_U, payload);
            break;
        case 29:
            FuzzDecode(csREAD_ZGS_GET_MYEXPLORE_SUCC_U, payload);
            break;
        case 30:
            FuzzDecode(csREAD_ZGS_EXPLORE_START, payload);
            break;
        // The highest first byte, 255, ends here, since 255 - 4 * 56 = 31.
        case 31:
            FuzzDecode(csREAD_ZGS_EXPLORE_START_SUCC_U, payload);
            break;
        case 32:
            FuzzDecode(csREAD_ZGS_EXPLORE_RECV, payload);
            break;
        case 33:
            FuzzDecode(csREAD_ZGS_EXPLORE_RECV_SUCC_U, payload);
            break;
        case 34:
            FuzzDecode(csREAD_ZGS_EXPLORE_STOP_SUCC_U, payload);
            break;
        case 35:
            FuzzDecode(csREAD_ZGS_EXPLORE_REDUCETIME, payload);
            break;
        case 36:
            FuzzDecode(csREAD_ZGS_EXPLORE_REDUCETIME_SUCC_U, payload);
            break;
        case 37:
            FuzzDecode(csREAD_ZGS_RECV_HELP_SUCC_U, payload);
            break;
        case 38:
            FuzzDecode(csREAD_ZGS_ENTER_INVASION_SUCC_U, payload);
            break;
        case 39:
            FuzzDecode(csREAD_ZGS_LEAVE_INVASION_SUCC_U, payload);
            break;
        case 40:
            FuzzDecode(csREAD_ZGS_LEAVE_INVASION_M, payload);
            break;
        case 41:
            FuzzDecode(csREAD_ZGS_SET_INVASION_SUCC_U, payload);
            break;
        case 42:
            FuzzDecode(csREAD_ZGS_RECV_INVASION_SUCC_U, payload);
            break;
        case 43:
            FuzzDecode(csREAD_ZGS_INVASION_UPGRADE_SUCC_U, payload);
            break;
        case 44:
            FuzzDecode(csREAD_ZGS_ENTER_INVASION_ALIM_U, payload);
            break;
        case 45:
            FuzzDecode(csREAD_ZGS_WAR_INVASION_SUCC_U, payload);
            break;
        case 46:
            FuzzDecode(csREAD_ZGS_WAR_INVASION_RESULT, payload);
            break;
        case 47:
            FuzzDecode(csREAD_ZGS_WAR_INVASION_RESULT_SUCC_U, payload);
            break;
        case 48:
            FuzzDecode(csREAD_ZGS_WAR_GETUSERINFO_SUCC_U, payload);
            break;
        case 49:
            FuzzDecode(csREAD_ZGS_GET_USERINFO_MISSIONTEAM_U, payload);
            break;
        // From here on the cases belong to message families handled further up; this one goes with
        // cases 0 and 1. Moving them up beside their families would renumber the cases between and
        // change what saved inputs test.
        case 50:
            FuzzDecode(csREAD_ZGS_MISSION_START_FAIL_U, payload);
            break;
        case 51:
            FuzzDecode(csREAD_ZGS_WAR_INVASION_FAIL_U, payload);
            break;
        case 52:
            FuzzDecode(csREAD_ZGS_GOBLIN_START_SUCC_U, payload);
            break;
        // The request whose success reply is case 41; the two are separate record types and each
        // needs its own round trip.
        case 53:
            FuzzDecode(csREAD_ZGS_SET_INVASION, payload);
            break;
        case 54:
            FuzzDecode(csREAD_ZGS_INVASION_UPGRADE, payload);
            break;
        // Takes pick 55, the request answered by case 28. To add a decoder without moving this
        // one, give this branch the number 55, make the new decoder the default and raise the
        // count to 57. First bytes below 56 then keep their decoders, while higher ones change: 56
        // goes from case 0 to the new default.
        default:
            FuzzDecode(csREAD_ZGS_UNLOCK_MOSUNG_MAP, payload);
            break;
    }
    // Rejected and accepted payloads both end here with 0; a broken round trip shows only as the
    // abort inside FuzzDecode.
    return 0;
}
