// Senders of the shop, item-use, mail, quest, event, attendance and inquiry requests.
#include <string>

#include "engine/text/Utf.h"
#include "game/net/csNetworkManager.h"
#include "game/net/csSenderFields.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAttendance.h"
#include "game/protocol/zgsExtrastore.h"
#include "game/protocol/zgsItemuse.h"
#include "game/protocol/zgsMail.h"
#include "game/protocol/zgsMoneyhistory.h"
#include "game/protocol/zgsQuest.h"

namespace {

using namespace csWRITE_ZGSProtocol;

// Turns each client action into one request frame: a sender picks the opcode, wraps the matching
// WRITE_ function in a lambda, and hands both to SendRequest. SendRequest calls that lambda with
// the writer, the session value and the user number, so a sender adds just its own fields. Text
// arrives as UTF-8 and is converted to UTF-16 before the send. The returned reference is empty
// when no connection could be made; otherwise the replies are collected later from the manager,
// once it has stopped receiving. No state is kept here, and kEndMark serves the inquiry text
// alone.
constexpr char16_t kEndMark = u'\u200B';

using senderfields::StoredLanguage;
using senderfields::Units;

}  // namespace

// The three numbers go out after the prefix in parameter order. Arguments 600100, 3, 0 behind
// session 31 and user 5150 give the payload 31, 5150, 600100, 3, 0, which is 20 bytes. All are
// int32_t, so two swapped arguments would still compile.
eng::Ref<csWexnet> csNetworkManager::SendUsePackageItem(int32_t itemindex, int32_t count,
                                                        int32_t selectindex) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_USE_PACKAGE_ITEM),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_USE_PACKAGE_ITEM(s, sv, ui, itemindex, count, selectindex);
                       });
}

// The code travels in a fixed field of 64 bytes, that is 32 UTF-16 units. A longer code is cut
// without an error: 40 letters arrive as the first 32.
eng::Ref<csWexnet> csNetworkManager::SendUseCouponitem(const std::string& couponcode) {
    // Converted before the send because the lambda captures this local by reference. That holds
    // only while the lambda runs inside SendRequest; an encoder kept for later would need its own
    // copy.
    const std::u16string code = eng::Utf8ToUtf16(couponcode);
    return SendRequest(
        proto::Op(ZGSProtocol::ZGS_USE_COUPONITEM),
        [&](proto::Writer& s, int32_t sv, int32_t ui) { return WRITE_ZGS_USE_COUPONITEM(s, sv, ui, code); });
}

eng::Ref<csWexnet> csNetworkManager::SendBuyHeartstoreitem(int32_t uniqindex) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_BUY_HEARTSTOREITEM),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_BUY_HEARTSTOREITEM(s, sv, ui, uniqindex);
                       });
}

// The item comes first and the count second on the wire, so 500, 2 means two of item 500. Nothing
// here checks the count; zero or a negative number would be written as given.
eng::Ref<csWexnet> csNetworkManager::SendRefundItem(int32_t itemindex, int32_t count) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_REFUND_ITEM),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_REFUND_ITEM(s, sv, ui, itemindex, count);
                       });
}

// There are no fields of its own, so the lambda captures nothing and the payload is the prefix
// alone, 8 bytes.
eng::Ref<csWexnet> csNetworkManager::SendGetMyextrastoreItems() {
    return SendRequest(
        proto::Op(ZGSProtocol::ZGS_GET_MYEXTRASTORE_ITEMS),
        [](proto::Writer& s, int32_t sv, int32_t ui) { return WRITE_ZGS_GET_MYEXTRASTORE_ITEMS(s, sv, ui); });
}

eng::Ref<csWexnet> csNetworkManager::SendBuyMyextrastoreItem(int32_t seqindex) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_BUY_MYEXTRASTORE_ITEM),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_BUY_MYEXTRASTORE_ITEM(s, sv, ui, seqindex);
                       });
}

// isadver is a plain number on the wire, not a bool, and goes out unchanged as the single field.
eng::Ref<csWexnet> csNetworkManager::SendChangeMyextrastoreItems(int32_t isadver) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_CHANGE_MYEXTRASTORE_ITEMS),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_CHANGE_MYEXTRASTORE_ITEMS(s, sv, ui, isadver);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendGetMymoneyhistory(int32_t type) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_GET_MYMONEYHISTORY),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_GET_MYMONEYHISTORY(s, sv, ui, type);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendGetMymails() {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_GET_MYMAILS), [](proto::Writer& s, int32_t sv, int32_t ui) {
        return WRITE_ZGS_GET_MYMAILS(s, sv, ui);
    });
}

// This request and the two after it have the same layout, prefix plus mailindex, and differ by
// opcode alone. The opcode and the WRITE_ function are chosen separately and the compiler does not
// check that they belong together, so change them as a pair.
eng::Ref<csWexnet> csNetworkManager::SendGetMymailContent(int32_t mailindex) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_GET_MYMAIL_CONTENT),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_GET_MYMAIL_CONTENT(s, sv, ui, mailindex);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendGetMymailRecvitem(int32_t mailindex) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_GET_MYMAIL_RECVITEM),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_GET_MYMAIL_RECVITEM(s, sv, ui, mailindex);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendSetMymailDel(int32_t mailindex) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_SET_MYMAIL_DEL),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_SET_MYMAIL_DEL(s, sv, ui, mailindex);
                       });
}

// Names no mail: the server gets only the prefix to work from, unlike the single-mail form, which
// carries a mailindex.
eng::Ref<csWexnet> csNetworkManager::SendGetMymailRecvall() {
    return SendRequest(
        proto::Op(ZGSProtocol::ZGS_GET_MYMAIL_RECVALL),
        [](proto::Writer& s, int32_t sv, int32_t ui) { return WRITE_ZGS_GET_MYMAIL_RECVALL(s, sv, ui); });
}

eng::Ref<csWexnet> csNetworkManager::SendSetMymailDelall() {
    return SendRequest(
        proto::Op(ZGSProtocol::ZGS_SET_MYMAIL_DELALL),
        [](proto::Writer& s, int32_t sv, int32_t ui) { return WRITE_ZGS_SET_MYMAIL_DELALL(s, sv, ui); });
}

// The five item and count pairs are fixed slots that are written whether used or not; a caller
// with fewer items passes 0, 0 for the rest. With a ten-character text the payload is 64 + 64 + 4
// + 20 + 4 + 40 = 196 bytes.
eng::Ref<csWexnet> csNetworkManager::SendSendMail(
    const std::string& recvname, const std::string& title, const std::string& text, int32_t validdate,
    int32_t senditemnum1, int32_t sendcount1, int32_t senditemnum2, int32_t sendcount2, int32_t senditemnum3,
    int32_t sendcount3, int32_t senditemnum4, int32_t sendcount4, int32_t senditemnum5, int32_t sendcount5) {
    // The name and the title each fill a 64-byte field, whereas the text has no fixed size and
    // therefore needs a count in front of it.
    const std::u16string name = eng::Utf8ToUtf16(recvname);
    const std::u16string head = eng::Utf8ToUtf16(title);
    const std::u16string body = eng::Utf8ToUtf16(text);
    // No prefix: the session value and user number are not sent.
    return SendRequest(proto::Op(ZGSProtocol::ZGS_SEND_MAIL), [&](proto::Writer& s, int32_t, int32_t) {
        // Units(body) must be taken from the same converted string that follows it. It counts
        // UTF-16 units, not the UTF-8 bytes of the parameter, so a Korean character counts as 1
        // rather than 3.
        return WRITE_ZGS_SEND_MAIL(s, name, head, Units(body), body, validdate, senditemnum1, sendcount1,
                                   senditemnum2, sendcount2, senditemnum3, sendcount3, senditemnum4,
                                   sendcount4, senditemnum5, sendcount5);
    });
}

eng::Ref<csWexnet> csNetworkManager::SendGetMyquest() {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_GET_MYQUEST), [](proto::Writer& s, int32_t sv, int32_t ui) {
        return WRITE_ZGS_GET_MYQUEST(s, sv, ui);
    });
}

// The type precedes the index, for example 21 then 2105. SendCompleteEventquest below uses the
// same order under another opcode.
eng::Ref<csWexnet> csNetworkManager::SendRewardMyquest(int32_t questtype, int32_t questindex) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_REWARD_MYQUEST),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_REWARD_MYQUEST(s, sv, ui, questtype, questindex);
                       });
}

// Carries the type without an index, so the payload is one field shorter than that of the single
// claim.
eng::Ref<csWexnet> csNetworkManager::SendRewardMyquestAll(int32_t questtype) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_REWARD_MYQUEST_ALL),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_REWARD_MYQUEST_ALL(s, sv, ui, questtype);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendGetEventquest() {
    return SendRequest(
        proto::Op(ZGSProtocol::ZGS_GET_EVENTQUEST),
        [](proto::Writer& s, int32_t sv, int32_t ui) { return WRITE_ZGS_GET_EVENTQUEST(s, sv, ui); });
}

eng::Ref<csWexnet> csNetworkManager::SendCompleteEventquest(int32_t questtype, int32_t questindex) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_COMPLETE_EVENTQUEST),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_COMPLETE_EVENTQUEST(s, sv, ui, questtype, questindex);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendEventComplete(int32_t eventindex) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_EVENT_COMPLETE),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_EVENT_COMPLETE(s, sv, ui, eventindex);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendTutoexComplete(int32_t tutoex) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_TUTOEX_COMPLETE),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_TUTOEX_COMPLETE(s, sv, ui, tutoex);
                       });
}

// The language is not a parameter: it is looked up in the stored preferences and sent as the last
// field, 0 if the player has never chosen one.
eng::Ref<csWexnet> csNetworkManager::SendCheckAttendance() {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_CHECK_ATTENDANCE),
                       [](proto::Writer& s, int32_t sv, int32_t ui) {
                           // StoredLanguage() is called inside the lambda, so the value is the one
                           // in force when the frame is encoded, and a change between two requests
                           // shows in the second.
                           return WRITE_ZGS_CHECK_ATTENDANCE(s, sv, ui, StoredLanguage());
                       });
}

// The language follows cumulindex: index 3 with stored language 2 is sent as 3, 2 after the
// prefix.
eng::Ref<csWexnet> csNetworkManager::SendRecvCumulattendance(int32_t cumulindex) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_RECV_CUMULATTENDANCE),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_RECV_CUMULATTENDANCE(s, sv, ui, cumulindex, StoredLanguage());
                       });
}

// Four fixed fields of 128, 32, 64 and 64 bytes come before the counted text. With the prefix and
// the count that makes 300 bytes, so "hello" gives a payload of 310.
eng::Ref<csWexnet> csNetworkManager::SendGameQuestion(const std::string& phoneos, const std::string& type,
                                                      const std::string& email, const std::string& time,
                                                      const std::string& text) {
    const std::u16string device = eng::Utf8ToUtf16(phoneos);
    const std::u16string kind = eng::Utf8ToUtf16(type);
    const std::u16string mail = eng::Utf8ToUtf16(email);
    const std::u16string when = eng::Utf8ToUtf16(time);
    // Not const, unlike the others, because the mark may be removed. Testing after the conversion
    // keeps this to one unit: U+200B is a single char16_t but three bytes in UTF-8. The empty
    // check must come first, since back() on an empty string is undefined. If two marks end the
    // text, one stays.
    std::u16string content = eng::Utf8ToUtf16(text);
    // Only an end mark is dropped: an empty text sends a count of 0, a text without the mark
    // keeps its last character.
    if (!content.empty() && content.back() == kEndMark) content.pop_back();
    // The send must follow the trimming, because count and text are both taken from content:
    // "hello" plus the mark is 6 units before and goes out as a count of 5 with 5 units.
    return SendRequest(
        proto::Op(ZGSProtocol::ZGS_GAME_QUESTION), [&](proto::Writer& s, int32_t sv, int32_t ui) {
            return WRITE_ZGS_GAME_QUESTION(s, sv, ui, device, kind, mail, when, Units(content), content);
        });
}
