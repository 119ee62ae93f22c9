// Device-check messages: the device model and system sent at start-up, and the server's verdict.
#pragma once

#include <cstdint>
#include <string>

#include "game/protocol/Codec.h"

struct CHK_PHONEINFO {
    std::u16string m_strPhonemodel;      // 128 bytes
    std::u16string m_strOperatorsystem;  // 128 bytes
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Text("PHONEMODEL", m.m_strPhonemodel, 128);
        v.Text("OPERATORSYSTEM", m.m_strOperatorsystem, 128);
    }
};

// The only layout with one-byte counts.
struct CHK_PHONEINFO2 {
    static constexpr int32_t kMaxModel = 64;
    static constexpr int32_t kMaxSystem = 255;
    uint8_t m_bytModellength = 0;
    std::u16string m_strPhonemodel;
    uint8_t m_bytSystemlength = 0;
    std::u16string m_strOperatorsystem;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.ByteCountedText("PHONEMODEL", m.m_bytModellength, m.m_strPhonemodel, kMaxModel);
        v.ByteCountedText("OPERATORSYSTEM", m.m_bytSystemlength, m.m_strOperatorsystem, kMaxSystem);
    }
};

struct CHK_PHONEINFO2_SUCC_U {
    static constexpr int32_t kMaxMessage = 512;
    int32_t m_iMessagelength = 0;
    std::u16string m_strMessage;  // empty: the client goes on
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedText("MESSAGE", m.m_iMessagelength, m.m_strMessage, kMaxMessage);
    }
};

namespace csWRITE_CHKProtocol {
int64_t WRITE_CHK_PHONEINFO(proto::Writer& stream, const std::u16string& model, const std::u16string& system);
// Writes exactly modellength and systemlength code units of the two texts.
int64_t WRITE_CHK_PHONEINFO2(proto::Writer& stream, uint8_t modellength, const std::u16string& model,
                             uint8_t systemlength, const std::u16string& system);
// The form senders use: each text is cut to 255 code units (never inside a surrogate pair) so
// that its one-byte count is its true length.
int64_t WRITE_CHK_PHONEINFO2(proto::Writer& stream, const std::u16string& model,
                             const std::u16string& system);
int64_t WRITE_CHK_PHONEINFO2_SUCC_U(proto::Writer& stream, int32_t messagelength,
                                    const std::u16string& message);
}  // namespace csWRITE_CHKProtocol

namespace csREAD_CHKProtocol {
bool csREAD_CHK_PHONEINFO(proto::Payload payload, CHK_PHONEINFO& rec);
bool csREAD_CHK_PHONEINFO2(proto::Payload payload, CHK_PHONEINFO2& rec);
bool csREAD_CHK_PHONEINFO2_SUCC_U(proto::Payload payload, CHK_PHONEINFO2_SUCC_U& rec);
}  // namespace csREAD_CHKProtocol
