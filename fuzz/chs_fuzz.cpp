// Chat-server decoders.
#include "FuzzDecode.h"
#include "game/protocol/chsProtocol.h"

// Runs one chat decoder per input and lets FuzzDecode judge it. A payload the decoder rejects ends
// the run quietly, while an accepted one must encode, decode and encode again to equal bytes. When
// a seed sink is set, the same switch only selects whose default record is encoded, so the seed
// program needs no decoder list of its own.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The 20 must equal the numbered cases plus the default. A smaller count would leave the last
    // cases unreached, and a larger one would send several picks to the default.
    WEX_FUZZ_PICK(data, size, 20);
    using namespace csREAD_CHSProtocol;
    switch (pick) {
        case 0:
            FuzzDecode(csREAD_CHS_LOGIN, payload);
            break;
        case 1:
            FuzzDecode(csREAD_CHS_LOGIN_SUCC_U, payload);
            break;
        case 2:
            FuzzDecode(csREAD_CHS_LOGIN_FAIL_U, payload);
            break;
        case 3:
            FuzzDecode(csREAD_CHS_GET_CHAT_HISTORY, payload);
            break;
        case 4:
            FuzzDecode(csREAD_CHS_GET_CHAT_HISTORY_SUCC_U, payload);
            break;
        case 5:
            FuzzDecode(csREAD_CHS_GET_CHAT_HISTORY_FAIL_U, payload);
            break;
        case 6:
            FuzzDecode(csREAD_CHS_CHAT, payload);
            break;
        case 7:
            FuzzDecode(csREAD_CHS_CHAT_SUCC_U, payload);
            break;
        case 8:
            FuzzDecode(csREAD_CHS_CHAT_FAIL_U, payload);
            break;
        case 9:
            FuzzDecode(csREAD_CHS_CHAT_M, payload);
            break;
        case 10:
            FuzzDecode(csREAD_CHS_PING, payload);
            break;
        case 11:
            FuzzDecode(csREAD_CHS_PING_SUCC_U, payload);
            break;
        case 12:
            FuzzDecode(csREAD_CHS_PING_FAIL_U, payload);
            break;
        case 13:
            FuzzDecode(csREAD_CHS_DELETE_CHAT, payload);
            break;
        case 14:
            FuzzDecode(csREAD_CHS_DELETE_CHAT_SUCC_U, payload);
            break;
        case 15:
            FuzzDecode(csREAD_CHS_DELETE_CHAT_FAIL_U, payload);
            break;
        case 16:
            FuzzDecode(csREAD_CHS_DELETE_CHAT_M, payload);
            break;
        case 17:
            FuzzDecode(csREAD_CHS_PROHIBIT_USER, payload);
            break;
        case 18:
            FuzzDecode(csREAD_CHS_PROHIBIT_USER_SUCC_U, payload);
            break;
        // Reached by remainder 19 alone: first byte 39 gives 39 % 20 = 19.
        default:
            FuzzDecode(csREAD_CHS_PROHIBIT_USER_FAIL_U, payload);
            break;
    }
    return 0;
}
