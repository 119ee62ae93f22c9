#include "game/protocol/acsProtocol.h"

int64_t csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO(proto::Writer& stream, int32_t idlength,
                                                  const std::u16string& id, int32_t guestidlength,
                                                  const std::u16string& guestid, int32_t accounttype) {
    return proto::Encode(stream, ACS_SERVERINFO{idlength, id, guestidlength, guestid, accounttype});
}
int64_t csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO_SUCC_U1(proto::Writer& stream, int32_t count,
                                                          const std::vector<ACS_SERVER>& servers) {
    return proto::Encode(stream, ACS_SERVERINFO_SUCC_U1{count, servers});
}
int64_t csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO_SUCC_U2(proto::Writer& stream, int32_t count,
                                                          const std::vector<ACS_ACCOUNT>& accounts) {
    return proto::Encode(stream, ACS_SERVERINFO_SUCC_U2{count, accounts});
}
int64_t csWRITE_ACSProtocol::WRITE_ACS_SERVERINFO_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ACS_SERVERINFO_FAIL_U{result});
}

bool csREAD_ACSProtocol::csREAD_ACS_SERVERINFO(proto::Payload payload, ACS_SERVERINFO& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_ACSProtocol::csREAD_ACS_SERVERINFO_SUCC_U1(proto::Payload payload, ACS_SERVERINFO_SUCC_U1& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_ACSProtocol::csREAD_ACS_SERVERINFO_SUCC_U2(proto::Payload payload, ACS_SERVERINFO_SUCC_U2& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_ACSProtocol::csREAD_ACS_SERVERINFO_FAIL_U(proto::Payload payload, ACS_SERVERINFO_FAIL_U& rec) {
    return proto::Decode(payload, rec);
}
