#include "game/protocol/zgsMail.h"

namespace {
template <class T>
T RecvBody(int32_t crystal, int64_t gold, int32_t itemcount, const std::vector<ZGS_MYITEM>& items,
           const std::array<int32_t, 4>& newquestcount) {
    T rec;
    rec.m_iCrystal = crystal;
    rec.m_lGold = gold;
    rec.m_iItemcount = itemcount;
    rec.m_arrItems = items;
    rec.m_arrNewquestcount = newquestcount;
    return rec;
}
}  // namespace

int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAILS(proto::Writer& stream, int32_t sessionvalue,
                                                   int32_t userindex) {
    return proto::Encode(stream, ZGS_GET_MYMAILS{sessionvalue, userindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAILS_START_U(proto::Writer& stream) {
    return proto::Encode(stream, ZGS_GET_MYMAILS_START_U{});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAILS_U(proto::Writer& stream, int32_t mailcount,
                                                     const std::vector<ZGS_MYMAIL>& mails) {
    return proto::Encode(stream, ZGS_GET_MYMAILS_U{mailcount, mails});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAILS_END_U(proto::Writer& stream) {
    return proto::Encode(stream, ZGS_GET_MYMAILS_END_U{});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAILS_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_GET_MYMAILS_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAIL_CONTENT(proto::Writer& stream, int32_t sessionvalue,
                                                          int32_t userindex, int32_t mailindex) {
    return proto::Encode(stream, ZGS_GET_MYMAIL_CONTENT{sessionvalue, userindex, mailindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAIL_CONTENT_SUCC_U(proto::Writer& stream,
                                                                 const std::array<ZGS_MYMAIL, 1>& mails,
                                                                 const std::array<int32_t, 5>& itemcounts,
                                                                 int32_t textlength,
                                                                 const std::u16string& text) {
    return proto::Encode(stream, ZGS_GET_MYMAIL_CONTENT_SUCC_U{mails, itemcounts, textlength, text});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAIL_CONTENT_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_GET_MYMAIL_CONTENT_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAIL_RECVITEM(proto::Writer& stream, int32_t sessionvalue,
                                                           int32_t userindex, int32_t mailindex) {
    return proto::Encode(stream, ZGS_GET_MYMAIL_RECVITEM{sessionvalue, userindex, mailindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAIL_RECVITEM_SUCC_U(
    proto::Writer& stream, int32_t crystal, int64_t gold, int32_t itemcount,
    const std::vector<ZGS_MYITEM>& items, const std::array<int32_t, 4>& newquestcount) {
    return proto::Encode(
        stream, RecvBody<ZGS_GET_MYMAIL_RECVITEM_SUCC_U>(crystal, gold, itemcount, items, newquestcount));
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAIL_RECVITEM_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_GET_MYMAIL_RECVITEM_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SET_MYMAIL_DEL(proto::Writer& stream, int32_t sessionvalue,
                                                      int32_t userindex, int32_t mailindex) {
    return proto::Encode(stream, ZGS_SET_MYMAIL_DEL{sessionvalue, userindex, mailindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SET_MYMAIL_DEL_SUCC_U(proto::Writer& stream, int32_t mailindex) {
    return proto::Encode(stream, ZGS_SET_MYMAIL_DEL_SUCC_U{mailindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SET_MYMAIL_DEL_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_SET_MYMAIL_DEL_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAIL_RECVALL(proto::Writer& stream, int32_t sessionvalue,
                                                          int32_t userindex) {
    return proto::Encode(stream, ZGS_GET_MYMAIL_RECVALL{sessionvalue, userindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAIL_RECVALL_SUCC_U(
    proto::Writer& stream, int32_t crystal, int64_t gold, int32_t itemcount,
    const std::vector<ZGS_MYITEM>& items, const std::array<int32_t, 4>& newquestcount) {
    return proto::Encode(
        stream, RecvBody<ZGS_GET_MYMAIL_RECVALL_SUCC_U>(crystal, gold, itemcount, items, newquestcount));
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_GET_MYMAIL_RECVALL_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_GET_MYMAIL_RECVALL_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SET_MYMAIL_DELALL(proto::Writer& stream, int32_t sessionvalue,
                                                         int32_t userindex) {
    return proto::Encode(stream, ZGS_SET_MYMAIL_DELALL{sessionvalue, userindex});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SET_MYMAIL_DELALL_SUCC_U(proto::Writer& stream) {
    return proto::Encode(stream, ZGS_SET_MYMAIL_DELALL_SUCC_U{});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SET_MYMAIL_DELALL_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_SET_MYMAIL_DELALL_FAIL_U{result});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SEND_MAIL(
    proto::Writer& stream, const std::u16string& recvname, const std::u16string& title, int32_t textlength,
    const std::u16string& text, int32_t validdate, int32_t senditemnum1, int32_t sendcount1,
    int32_t senditemnum2, int32_t sendcount2, int32_t senditemnum3, int32_t sendcount3, int32_t senditemnum4,
    int32_t sendcount4, int32_t senditemnum5, int32_t sendcount5) {
    return proto::Encode(stream, ZGS_SEND_MAIL{recvname, title, textlength, text, validdate, senditemnum1,
                                               sendcount1, senditemnum2, sendcount2, senditemnum3, sendcount3,
                                               senditemnum4, sendcount4, senditemnum5, sendcount5});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SEND_MAIL_SUCC_U(proto::Writer& stream) {
    return proto::Encode(stream, ZGS_SEND_MAIL_SUCC_U{});
}
int64_t csWRITE_ZGSProtocol::WRITE_ZGS_SEND_MAIL_FAIL_U(proto::Writer& stream, int32_t result) {
    return proto::Encode(stream, ZGS_SEND_MAIL_FAIL_U{result});
}

ZGS_DECODER(ZGS_GET_MYMAILS)
ZGS_DECODER(ZGS_GET_MYMAILS_START_U)
ZGS_DECODER(ZGS_GET_MYMAILS_U)
ZGS_DECODER(ZGS_GET_MYMAILS_END_U)
ZGS_DECODER(ZGS_GET_MYMAILS_FAIL_U)
ZGS_DECODER(ZGS_GET_MYMAIL_CONTENT)
ZGS_DECODER(ZGS_GET_MYMAIL_CONTENT_SUCC_U)
ZGS_DECODER(ZGS_GET_MYMAIL_CONTENT_FAIL_U)
ZGS_DECODER(ZGS_GET_MYMAIL_RECVITEM)
ZGS_DECODER(ZGS_GET_MYMAIL_RECVITEM_SUCC_U)
ZGS_DECODER(ZGS_GET_MYMAIL_RECVITEM_FAIL_U)
ZGS_DECODER(ZGS_SET_MYMAIL_DEL)
ZGS_DECODER(ZGS_SET_MYMAIL_DEL_SUCC_U)
ZGS_DECODER(ZGS_SET_MYMAIL_DEL_FAIL_U)
ZGS_DECODER(ZGS_GET_MYMAIL_RECVALL)
ZGS_DECODER(ZGS_GET_MYMAIL_RECVALL_SUCC_U)
ZGS_DECODER(ZGS_GET_MYMAIL_RECVALL_FAIL_U)
ZGS_DECODER(ZGS_SET_MYMAIL_DELALL)
ZGS_DECODER(ZGS_SET_MYMAIL_DELALL_SUCC_U)
ZGS_DECODER(ZGS_SET_MYMAIL_DELALL_FAIL_U)
ZGS_DECODER(ZGS_SEND_MAIL)
ZGS_DECODER(ZGS_SEND_MAIL_SUCC_U)
ZGS_DECODER(ZGS_SEND_MAIL_FAIL_U)
