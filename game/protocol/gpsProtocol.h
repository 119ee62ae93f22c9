// Payment-check messages: opaque payment data submitted under a 64-bit number, and the verdict.
// Nothing in the client contacts this server; the codecs keep the protocol complete.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"

// A message without fields: the empty Layout makes it zero bytes long. The record types here have
// no constructors because the WRITE functions fill them with positional braces.
struct GPS_LOGIN {
    template <class V, class M>
    static void Layout(V&, M&) {}
};
struct GPS_LOGIN_SUCC_U {
    template <class V, class M>
    static void Layout(V&, M&) {}
};
struct GPS_LOGIN_FAIL_U {
    int32_t m_iResult = 0;
    // Layout lists the fields in wire order for whichever visitor V is passed. M is deduced, so
    // the same body accepts a const record and one to be filled.
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

struct GPS_CHECK_PAYMENT {
    // Largest data length in bytes that a read accepts: 8100 passes, 8101 and -1 are refused.
    static constexpr int32_t kMaxData = 8100;
    int64_t m_lPaymentindex = 0;
    // Sent as 4 bytes ahead of the data, and tells the reader how many bytes to take.
    int32_t m_iLength = 0;
    std::vector<uint8_t> m_arrData;  // passed through byte for byte
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I64("PAYMENTINDEX", m.m_lPaymentindex);
        // Handles the length and the data together. With 3 data bytes the message takes 8 + 4 + 3
        // = 15 bytes.
        v.CountedArray("DATA", m.m_iLength, m.m_arrData, kMaxData);
    }
};

struct GPS_CHECK_PAYMENT_SUCC_U {
    static constexpr int32_t kMaxData = 8100;
    int64_t m_lPaymentindex = 0;
    int32_t m_iLength = 0;
    std::vector<uint8_t> m_arrData;
    // That is room for 32 UTF-16 code units.
    std::u16string m_strText;  // 64 bytes
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I64("PAYMENTINDEX", m.m_lPaymentindex);
        v.CountedArray("DATA", m.m_iLength, m.m_arrData, kMaxData);
        // Fixed width, but its start moves with the data: offset 12 + length, so 15 for 3 data
        // bytes.
        v.Text("TEXT", m.m_strText, 64);
    }
};

struct GPS_CHECK_PAYMENT_FAIL_U {
    int64_t m_lPaymentindex = 0;
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I64("PAYMENTINDEX", m.m_lPaymentindex);
        v.I32("RESULT", m.m_iResult);
    }
};

struct GPS_PING {
    template <class V, class M>
    static void Layout(V&, M&) {}
};

namespace csWRITE_GPSProtocol {
int64_t WRITE_GPS_LOGIN(proto::Writer& stream);
int64_t WRITE_GPS_LOGIN_SUCC_U(proto::Writer& stream);
int64_t WRITE_GPS_LOGIN_FAIL_U(proto::Writer& stream, int32_t result);
// Returns the message size in bytes. The caller must keep length in step with data, since it is
// not derived from the vector.
int64_t WRITE_GPS_CHECK_PAYMENT(proto::Writer& stream, int64_t paymentindex, int32_t length,
                                const std::vector<uint8_t>& data);
int64_t WRITE_GPS_CHECK_PAYMENT_SUCC_U(proto::Writer& stream, int64_t paymentindex, int32_t length,
                                       const std::vector<uint8_t>& data, const std::u16string& text);
int64_t WRITE_GPS_CHECK_PAYMENT_FAIL_U(proto::Writer& stream, int64_t paymentindex, int32_t result);
int64_t WRITE_GPS_PING(proto::Writer& stream);
}  // namespace csWRITE_GPSProtocol

namespace csREAD_GPSProtocol {
bool csREAD_GPS_LOGIN(proto::Payload payload, GPS_LOGIN& rec);
bool csREAD_GPS_LOGIN_SUCC_U(proto::Payload payload, GPS_LOGIN_SUCC_U& rec);
bool csREAD_GPS_LOGIN_FAIL_U(proto::Payload payload, GPS_LOGIN_FAIL_U& rec);
// Returns false when the payload is too short or the length is out of range.
bool csREAD_GPS_CHECK_PAYMENT(proto::Payload payload, GPS_CHECK_PAYMENT& rec);
bool csREAD_GPS_CHECK_PAYMENT_SUCC_U(proto::Payload payload, GPS_CHECK_PAYMENT_SUCC_U& rec);
bool csREAD_GPS_CHECK_PAYMENT_FAIL_U(proto::Payload payload, GPS_CHECK_PAYMENT_FAIL_U& rec);
bool csREAD_GPS_PING(proto::Payload payload, GPS_PING& rec);
}  // namespace csREAD_GPSProtocol
