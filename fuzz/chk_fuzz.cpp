// Device-check decoders.
#include "FuzzDecode.h"
#include "game/protocol/chkProtocol.h"

// Sends the bytes after the first to one of three decoders, chosen by remainder, and leaves the
// round-trip check to FuzzDecode.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    WEX_FUZZ_PICK(data, size, 3);
    using namespace csREAD_CHKProtocol;
    switch (pick) {
        case 0:
            FuzzDecode(csREAD_CHK_PHONEINFO, payload);
            break;
        case 1:
            FuzzDecode(csREAD_CHK_PHONEINFO2, payload);
            break;
        // Takes remainder 2, as from a first byte of 5.
        default:
            FuzzDecode(csREAD_CHK_PHONEINFO2_SUCC_U, payload);
            break;
    }
    return 0;
}
