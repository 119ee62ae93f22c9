// Mail messages: list, read, take items, delete, and the send-mail tool's request.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/protocol/Codec.h"
#include "game/protocol/zgsOwned.h"

// One mail, 112 bytes.
struct ZGS_MYMAIL {
    int32_t m_iUniqindex = 0;
    std::u16string m_strTitle;  // 64 bytes
    int32_t m_iValue = 0;       // carried, never read
    int64_t m_lSenddate = 0;    // yyyyMMddHHmmss, UTC
    int32_t m_iKeepdays = 0;    // expires this many days after m_lSenddate
    int32_t m_iCheck = 0;       // 1 once the items were taken
    int32_t m_iNew = 0;
    std::array<int32_t, 5> m_arrItemindexes{};  // 0 or less: empty slot
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("UNIQINDEX", m.m_iUniqindex);
        v.Text("TITLE", m.m_strTitle, 64);
        v.I32("VALUE", m.m_iValue);
        v.I64("SENDDATE", m.m_lSenddate);
        v.I32("KEEPDAYS", m.m_iKeepdays);
        v.I32("CHECK", m.m_iCheck);
        v.I32("NEW", m.m_iNew);
        v.Array("ITEMINDEXES", m.m_arrItemindexes);
    }
};

struct ZGS_GET_MYMAILS {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
    }
};

struct ZGS_GET_MYMAILS_START_U {
    template <class V, class M>
    static void Layout(V&, M&) {}
};

// One part of the mailbox; the whole is every part of the batch in arrival order.
struct ZGS_GET_MYMAILS_U {
    static constexpr int32_t kMaxMails = 50;
    int32_t m_iMailcount = 0;
    std::vector<ZGS_MYMAIL> m_arrMails;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.CountedArray("MAILS", m.m_iMailcount, m.m_arrMails, kMaxMails);
    }
};

struct ZGS_GET_MYMAILS_END_U {
    template <class V, class M>
    static void Layout(V&, M&) {}
};

struct ZGS_GET_MYMAILS_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

struct ZGS_GET_MYMAIL_CONTENT {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMailindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MAILINDEX", m.m_iMailindex);
    }
};

struct ZGS_GET_MYMAIL_CONTENT_SUCC_U {
    static constexpr int32_t kMaxText = 1024;
    std::array<ZGS_MYMAIL, 1> m_arrMails{};
    std::array<int32_t, 5> m_arrItemcounts{};  // slot by slot with m_arrItemindexes
    int32_t m_iTextlength = 0;
    std::u16string m_strText;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Array("MAILS", m.m_arrMails);
        v.Array("ITEMCOUNTS", m.m_arrItemcounts);
        v.CountedText("TEXT", m.m_iTextlength, m.m_strText, kMaxText);
    }
};

struct ZGS_GET_MYMAIL_CONTENT_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

struct ZGS_GET_MYMAIL_RECVITEM {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMailindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MAILINDEX", m.m_iMailindex);
    }
};

// The layout of taking one mail's items; ZGS_GET_MYMAIL_RECVALL_SUCC_U differs only in its maximum.
template <int32_t MaxItems>
struct ZGSMailRecvBody {
    static constexpr int32_t kMaxItems = MaxItems;
    int32_t m_iCrystal = 0;  // total
    int64_t m_lGold = 0;     // total
    int32_t m_iItemcount = 0;
    std::vector<ZGS_MYITEM> m_arrItems;  // amounts received
    std::array<int32_t, 4> m_arrNewquestcount{};
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("CRYSTAL", m.m_iCrystal);
        v.I64("GOLD", m.m_lGold);
        v.CountedArray("ITEMS", m.m_iItemcount, m.m_arrItems, kMaxItems);
        v.Array("NEWQUESTCOUNT", m.m_arrNewquestcount);
    }
};

struct ZGS_GET_MYMAIL_RECVITEM_SUCC_U : ZGSMailRecvBody<5> {};

struct ZGS_GET_MYMAIL_RECVITEM_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

struct ZGS_SET_MYMAIL_DEL {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    int32_t m_iMailindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
        v.I32("MAILINDEX", m.m_iMailindex);
    }
};

struct ZGS_SET_MYMAIL_DEL_SUCC_U {
    int32_t m_iMailindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("MAILINDEX", m.m_iMailindex);
    }
};

struct ZGS_SET_MYMAIL_DEL_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

struct ZGS_GET_MYMAIL_RECVALL {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
    }
};

struct ZGS_GET_MYMAIL_RECVALL_SUCC_U : ZGSMailRecvBody<300> {};

struct ZGS_GET_MYMAIL_RECVALL_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

struct ZGS_SET_MYMAIL_DELALL {
    int32_t m_iSessionvalue = 0;
    int32_t m_iUserindex = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        proto::RequestPrefix(v, m);
    }
};

struct ZGS_SET_MYMAIL_DELALL_SUCC_U {
    template <class V, class M>
    static void Layout(V&, M&) {}
};

struct ZGS_SET_MYMAIL_DELALL_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

// The send-mail tool's request: no request prefix.
struct ZGS_SEND_MAIL {
    static constexpr int32_t kMaxText = 1024;
    std::u16string m_strRecvname;  // 64 bytes
    std::u16string m_strTitle;     // 64 bytes
    int32_t m_iTextlength = 0;
    std::u16string m_strText;
    int32_t m_iValiddate = 0;  // yyyyMMdd
    int32_t m_iSenditemnum1 = 0;
    int32_t m_iSendcount1 = 0;
    int32_t m_iSenditemnum2 = 0;
    int32_t m_iSendcount2 = 0;
    int32_t m_iSenditemnum3 = 0;
    int32_t m_iSendcount3 = 0;
    int32_t m_iSenditemnum4 = 0;
    int32_t m_iSendcount4 = 0;
    int32_t m_iSenditemnum5 = 0;
    int32_t m_iSendcount5 = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.Text("RECVNAME", m.m_strRecvname, 64);
        v.Text("TITLE", m.m_strTitle, 64);
        v.CountedText("TEXT", m.m_iTextlength, m.m_strText, kMaxText);
        v.I32("VALIDDATE", m.m_iValiddate);
        v.I32("SENDITEMNUM1", m.m_iSenditemnum1);
        v.I32("SENDCOUNT1", m.m_iSendcount1);
        v.I32("SENDITEMNUM2", m.m_iSenditemnum2);
        v.I32("SENDCOUNT2", m.m_iSendcount2);
        v.I32("SENDITEMNUM3", m.m_iSenditemnum3);
        v.I32("SENDCOUNT3", m.m_iSendcount3);
        v.I32("SENDITEMNUM4", m.m_iSenditemnum4);
        v.I32("SENDCOUNT4", m.m_iSendcount4);
        v.I32("SENDITEMNUM5", m.m_iSenditemnum5);
        v.I32("SENDCOUNT5", m.m_iSendcount5);
    }
};

struct ZGS_SEND_MAIL_SUCC_U {
    template <class V, class M>
    static void Layout(V&, M&) {}
};

struct ZGS_SEND_MAIL_FAIL_U {
    int32_t m_iResult = 0;
    template <class V, class M>
    static void Layout(V& v, M& m) {
        v.I32("RESULT", m.m_iResult);
    }
};

namespace csWRITE_ZGSProtocol {
int64_t WRITE_ZGS_GET_MYMAILS(proto::Writer& stream, int32_t sessionvalue, int32_t userindex);
int64_t WRITE_ZGS_GET_MYMAILS_START_U(proto::Writer& stream);
int64_t WRITE_ZGS_GET_MYMAILS_U(proto::Writer& stream, int32_t mailcount,
                                const std::vector<ZGS_MYMAIL>& mails);
int64_t WRITE_ZGS_GET_MYMAILS_END_U(proto::Writer& stream);
int64_t WRITE_ZGS_GET_MYMAILS_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_GET_MYMAIL_CONTENT(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                     int32_t mailindex);
int64_t WRITE_ZGS_GET_MYMAIL_CONTENT_SUCC_U(proto::Writer& stream, const std::array<ZGS_MYMAIL, 1>& mails,
                                            const std::array<int32_t, 5>& itemcounts, int32_t textlength,
                                            const std::u16string& text);
int64_t WRITE_ZGS_GET_MYMAIL_CONTENT_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_GET_MYMAIL_RECVITEM(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                      int32_t mailindex);
int64_t WRITE_ZGS_GET_MYMAIL_RECVITEM_SUCC_U(proto::Writer& stream, int32_t crystal, int64_t gold,
                                             int32_t itemcount, const std::vector<ZGS_MYITEM>& items,
                                             const std::array<int32_t, 4>& newquestcount);
int64_t WRITE_ZGS_GET_MYMAIL_RECVITEM_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_SET_MYMAIL_DEL(proto::Writer& stream, int32_t sessionvalue, int32_t userindex,
                                 int32_t mailindex);
int64_t WRITE_ZGS_SET_MYMAIL_DEL_SUCC_U(proto::Writer& stream, int32_t mailindex);
int64_t WRITE_ZGS_SET_MYMAIL_DEL_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_GET_MYMAIL_RECVALL(proto::Writer& stream, int32_t sessionvalue, int32_t userindex);
int64_t WRITE_ZGS_GET_MYMAIL_RECVALL_SUCC_U(proto::Writer& stream, int32_t crystal, int64_t gold,
                                            int32_t itemcount, const std::vector<ZGS_MYITEM>& items,
                                            const std::array<int32_t, 4>& newquestcount);
int64_t WRITE_ZGS_GET_MYMAIL_RECVALL_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_SET_MYMAIL_DELALL(proto::Writer& stream, int32_t sessionvalue, int32_t userindex);
int64_t WRITE_ZGS_SET_MYMAIL_DELALL_SUCC_U(proto::Writer& stream);
int64_t WRITE_ZGS_SET_MYMAIL_DELALL_FAIL_U(proto::Writer& stream, int32_t result);
int64_t WRITE_ZGS_SEND_MAIL(proto::Writer& stream, const std::u16string& recvname,
                            const std::u16string& title, int32_t textlength, const std::u16string& text,
                            int32_t validdate, int32_t senditemnum1, int32_t sendcount1, int32_t senditemnum2,
                            int32_t sendcount2, int32_t senditemnum3, int32_t sendcount3,
                            int32_t senditemnum4, int32_t sendcount4, int32_t senditemnum5,
                            int32_t sendcount5);
int64_t WRITE_ZGS_SEND_MAIL_SUCC_U(proto::Writer& stream);
int64_t WRITE_ZGS_SEND_MAIL_FAIL_U(proto::Writer& stream, int32_t result);
}  // namespace csWRITE_ZGSProtocol

namespace csREAD_ZGSProtocol {
bool csREAD_ZGS_GET_MYMAILS(proto::Payload payload, ZGS_GET_MYMAILS& rec);
bool csREAD_ZGS_GET_MYMAILS_START_U(proto::Payload payload, ZGS_GET_MYMAILS_START_U& rec);
bool csREAD_ZGS_GET_MYMAILS_U(proto::Payload payload, ZGS_GET_MYMAILS_U& rec);
bool csREAD_ZGS_GET_MYMAILS_END_U(proto::Payload payload, ZGS_GET_MYMAILS_END_U& rec);
bool csREAD_ZGS_GET_MYMAILS_FAIL_U(proto::Payload payload, ZGS_GET_MYMAILS_FAIL_U& rec);
bool csREAD_ZGS_GET_MYMAIL_CONTENT(proto::Payload payload, ZGS_GET_MYMAIL_CONTENT& rec);
bool csREAD_ZGS_GET_MYMAIL_CONTENT_SUCC_U(proto::Payload payload, ZGS_GET_MYMAIL_CONTENT_SUCC_U& rec);
bool csREAD_ZGS_GET_MYMAIL_CONTENT_FAIL_U(proto::Payload payload, ZGS_GET_MYMAIL_CONTENT_FAIL_U& rec);
bool csREAD_ZGS_GET_MYMAIL_RECVITEM(proto::Payload payload, ZGS_GET_MYMAIL_RECVITEM& rec);
bool csREAD_ZGS_GET_MYMAIL_RECVITEM_SUCC_U(proto::Payload payload, ZGS_GET_MYMAIL_RECVITEM_SUCC_U& rec);
bool csREAD_ZGS_GET_MYMAIL_RECVITEM_FAIL_U(proto::Payload payload, ZGS_GET_MYMAIL_RECVITEM_FAIL_U& rec);
bool csREAD_ZGS_SET_MYMAIL_DEL(proto::Payload payload, ZGS_SET_MYMAIL_DEL& rec);
bool csREAD_ZGS_SET_MYMAIL_DEL_SUCC_U(proto::Payload payload, ZGS_SET_MYMAIL_DEL_SUCC_U& rec);
bool csREAD_ZGS_SET_MYMAIL_DEL_FAIL_U(proto::Payload payload, ZGS_SET_MYMAIL_DEL_FAIL_U& rec);
bool csREAD_ZGS_GET_MYMAIL_RECVALL(proto::Payload payload, ZGS_GET_MYMAIL_RECVALL& rec);
bool csREAD_ZGS_GET_MYMAIL_RECVALL_SUCC_U(proto::Payload payload, ZGS_GET_MYMAIL_RECVALL_SUCC_U& rec);
bool csREAD_ZGS_GET_MYMAIL_RECVALL_FAIL_U(proto::Payload payload, ZGS_GET_MYMAIL_RECVALL_FAIL_U& rec);
bool csREAD_ZGS_SET_MYMAIL_DELALL(proto::Payload payload, ZGS_SET_MYMAIL_DELALL& rec);
bool csREAD_ZGS_SET_MYMAIL_DELALL_SUCC_U(proto::Payload payload, ZGS_SET_MYMAIL_DELALL_SUCC_U& rec);
bool csREAD_ZGS_SET_MYMAIL_DELALL_FAIL_U(proto::Payload payload, ZGS_SET_MYMAIL_DELALL_FAIL_U& rec);
bool csREAD_ZGS_SEND_MAIL(proto::Payload payload, ZGS_SEND_MAIL& rec);
bool csREAD_ZGS_SEND_MAIL_SUCC_U(proto::Payload payload, ZGS_SEND_MAIL_SUCC_U& rec);
bool csREAD_ZGS_SEND_MAIL_FAIL_U(proto::Payload payload, ZGS_SEND_MAIL_FAIL_U& rec);
}  // namespace csREAD_ZGSProtocol
