// Access-server decoders.
#include "FuzzDecode.h"
#include "game/protocol/acsProtocol.h"

// Takes the first byte modulo 4 as the decoder number and gives the bytes after it to FuzzDecode,
// which aborts when an accepted record fails its round trip.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WEX_FUZZ_PICK(data, size, 4);
    using namespace csREAD_ACSProtocol;
    switch (pick) {
        case 0:
            FuzzDecode(csREAD_ACS_SERVERINFO, payload);
            break;
        case 1:
            FuzzDecode(csREAD_ACS_SERVERINFO_SUCC_U1, payload);
            break;
        case 2:
            FuzzDecode(csREAD_ACS_SERVERINFO_SUCC_U2, payload);
            break;
        // Remainder 3 lands here, as with a first byte of 7.
        default:
            FuzzDecode(csREAD_ACS_SERVERINFO_FAIL_U, payload);
            break;
    }
    return 0;
}
