#include "game/protocol/chkProtocol.h"

int64_t csWRITE_CHKProtocol::WRITE_CHK_PHONEINFO(proto::Writer& stream, const std::u16string& model,
                                                 const std::u16string& system) {
    return proto::Encode(stream, CHK_PHONEINFO{model, system});
}
int64_t csWRITE_CHKProtocol::WRITE_CHK_PHONEINFO2(proto::Writer& stream, uint8_t modellength,
                                                  const std::u16string& model, uint8_t systemlength,
                                                  const std::u16string& system) {
    return proto::Encode(stream, CHK_PHONEINFO2{modellength, model, systemlength, system});
}
int64_t csWRITE_CHKProtocol::WRITE_CHK_PHONEINFO2(proto::Writer& stream, const std::u16string& model,
                                                  const std::u16string& system) {
    std::u16string m(proto::CutUnits(model, 255));
    std::u16string s(proto::CutUnits(system, 255));
    auto ml = static_cast<uint8_t>(m.size());
    auto sl = static_cast<uint8_t>(s.size());
    return proto::Encode(stream, CHK_PHONEINFO2{ml, std::move(m), sl, std::move(s)});
}
int64_t csWRITE_CHKProtocol::WRITE_CHK_PHONEINFO2_SUCC_U(proto::Writer& stream, int32_t messagelength,
                                                         const std::u16string& message) {
    return proto::Encode(stream, CHK_PHONEINFO2_SUCC_U{messagelength, message});
}

bool csREAD_CHKProtocol::csREAD_CHK_PHONEINFO(proto::Payload payload, CHK_PHONEINFO& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHKProtocol::csREAD_CHK_PHONEINFO2(proto::Payload payload, CHK_PHONEINFO2& rec) {
    return proto::Decode(payload, rec);
}
bool csREAD_CHKProtocol::csREAD_CHK_PHONEINFO2_SUCC_U(proto::Payload payload, CHK_PHONEINFO2_SUCC_U& rec) {
    return proto::Decode(payload, rec);
}
