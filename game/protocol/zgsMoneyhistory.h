// Money history (crystal or gold movements) and the payment-failure report.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"

// One history line, 84 bytes on the wire.
struct ZGS_MONEYHISTORY {
    int32_t m_iDate = 0;        // YYYYMMDD
    int32_t m_iTime = 0;        // HHMMSS
    int32_t m_iMoney = 0;       // amount moved
    int64_t m_lTotalmoney = 0;  // balance after it
    std::u16string m_strTag;    // reason, 64 bytes
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("DATE", m.m_iDate);
        v.I32("TIME", m.m_iTime);
        v.I32("MONEY", m.m_iMoney);
        v.I64("TOTALMONEY", m.m_lTotalmoney);
        v.Text("TAG", m.m_strTag, 64);
    }
};

// Not sent by any screen; the protocol defines it with its replies.
struct ZGS_PAYMENTFAIL {
    static constexpr int32_t kMaxText = 1024;
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iTextlength = 0;
    std::u16string m_strText;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.CountedText("TEXT", m.m_iTextlength, m.m_strText, kMaxText);
    }
};

struct ZGS_PAYMENTFAIL_SUCC_U {
    template <class V, class M>
    static void Layout(V&, M&) {}
};

struct ZGS_PAYMENTFAIL_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

struct ZGS_GET_MYMONEYHISTORY {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iType = 0;  // 0 crystal, 1 gold
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("TYPE", m.m_iType);
    }
};

struct ZGS_GET_MYMONEYHISTORY_SUCC_U {
    static constexpr int32_t kMaxLines = 100;
    int32_t m_iCount = 0;
    std::vector<ZGS_MONEYHISTORY> m_arrHistories;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("HISTORIES", m.m_iCount, m.m_arrHistories, kMaxLines);
    }
};

struct ZGS_GET_MYMONEYHISTORY_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

namespace csWRITE_ZGSProtocol {
int64_t WRITE_ZGS_PAYMENTFAIL(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                              int32_t textlength, const std::u16string& text);
int64_t WRITE_ZGS_PAYMENTFAIL_SUCC_U(proto::Writer& stream);
int64_t WRITE_ZGS_PAYMENTFAIL_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_GET_MYMONEYHISTORY(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                     int32_t type);
int64_t WRITE_ZGS_GET_MYMONEYHISTORY_SUCC_U(proto::Writer& stream, int32_t count,
                                            const std::vector<ZGS_MONEYHISTORY>& histories);
int64_t WRITE_ZGS_GET_MYMONEYHISTORY_FAIL_U(proto::Writer& stream, int32_t result);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
bool csREAD_ZGS_PAYMENTFAIL(proto::Payload payload, ZGS_PAYMENTFAIL& rec);
bool csREAD_ZGS_PAYMENTFAIL_SUCC_U(proto::Payload payload, ZGS_PAYMENTFAIL_SUCC_U& rec);
bool csREAD_ZGS_PAYMENTFAIL_FAIL_U(proto::Payload payload, ZGS_PAYMENTFAIL_FAIL_U& rec);
bool csREAD_ZGS_GET_MYMONEYHISTORY(proto::Payload payload, ZGS_GET_MYMONEYHISTORY& rec);
bool csREAD_ZGS_GET_MYMONEYHISTORY_SUCC_U(proto::Payload payload, ZGS_GET_MYMONEYHISTORY_SUCC_U& rec);
bool csREAD_ZGS_GET_MYMONEYHISTORY_FAIL_U(proto::Payload payload, ZGS_GET_MYMONEYHISTORY_FAIL_U& rec);
}  // namespace csREAD_ZGSProtocol
