// Game-server messages of the request client itself: the end-of-batch message, the banner
// notice and the keep-alive ping.
#pragma once

#include <cstdint>
#include <string>

#include "game/protocol/Codec.h"

// Closes every reply batch; carries the session value of the next request and the notice flag.
struct ZGS_PACKET_END_U {
    int32_t m_iSessionvalue = 0;
    int32_t m_iTeagongji = 0;  // 1 while a notice is active
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("SESSIONVALUE", m.m_iSessionvalue);
        v.I32("TEAGONGJI", m.m_iTeagongji);
    }
};

// Banner-notice request: empty payload, no request prefix.
struct ZGS_GET_TEAGONGJI {
    template <class V, class M>
    static void Layout(V&, M&) {}
};

struct ZGS_GET_TEAGONGJI_SUCC_U {
    static constexpr int32_t kMaxText = 256;
    int32_t m_iTextlength = 0;
    std::u16string m_strText;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedText("TEXT", m.m_iTextlength, m.m_strText, kMaxText);
    }
};

struct ZGS_GET_TEAGONGJI_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

// Keep-alive: empty payload, no request prefix, never answered.
struct ZGS_PING {
    template <class V, class M>
    static void Layout(V&, M&) {}
};

namespace csWRITE_ZGSProtocol {
int64_t WRITE_ZGS_PACKET_END_U(proto::Writer& stream, int32_t sessionvalue, int32_t teagongji);
int64_t WRITE_ZGS_GET_TEAGONGJI(proto::Writer& stream);
int64_t WRITE_ZGS_GET_TEAGONGJI_SUCC_U(proto::Writer& stream, int32_t textlength, const std::u16string& text);
int64_t WRITE_ZGS_GET_TEAGONGJI_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_PING(proto::Writer& stream);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
bool csREAD_ZGS_PACKET_END_U(proto::Payload payload, ZGS_PACKET_END_U& rec);
bool csREAD_ZGS_GET_TEAGONGJI(proto::Payload payload, ZGS_GET_TEAGONGJI& rec);
bool csREAD_ZGS_GET_TEAGONGJI_SUCC_U(proto::Payload payload, ZGS_GET_TEAGONGJI_SUCC_U& rec);
bool csREAD_ZGS_GET_TEAGONGJI_FAIL_U(proto::Payload payload, ZGS_GET_TEAGONGJI_FAIL_U& rec);
bool csREAD_ZGS_PING(proto::Payload payload, ZGS_PING& rec);
}  // namespace csREAD_ZGSProtocol
