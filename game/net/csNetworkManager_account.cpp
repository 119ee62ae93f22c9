// Senders of the sign-in, account, user-info, notice, push-setting, gacha and market requests.
#include <string>

#include "engine/debug/Debug.h"
#include "engine/text/Utf.h"
#include "game/net/csNetContext.h"
#include "game/net/csNetworkManager.h"
#include "game/net/csSenderFields.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsGachya.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsUserinfo.h"

namespace {

using namespace csWRITE_ZGSProtocol;

using senderfields::StoredLanguage;
using senderfields::Units;

// Turns each account or purchase call into one request: a sender converts its UTF-8 text to
// UTF-16, then gives SendRequest an opcode and a lambda that encodes the body. SendRequest passes
// that lambda the session value and user index, which open the body except in login and
// registration. Several lambdas borrow locals by reference, so encoding must finish before
// SendRequest returns. The three purchase senders first go through PurchaseFits and return null,
// sending nothing, when a part is too large. A null result also means that no connection could be
// made.
std::vector<uint8_t> Utf8Bytes(const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); }

// A receipt or token the fields cannot hold whole would reach the server cut: refuse it.
bool PurchaseFits(size_t receiptbytes, const std::u16string& token, int32_t opcode) {
    // Both limits are inclusive but count different things: the receipt in raw bytes, the token in
    // UTF-16 units, where a character outside the basic plane takes two. A receipt of 8000 bytes
    // passes and one of 8001 is refused, as is a token of 513 units.
    if (receiptbytes <= static_cast<size_t>(kMaxReceiptBytes) &&
        token.size() <= static_cast<size_t>(kMaxTokenUnits))
        return true;
    // Only the sizes are logged, so the receipt and token text stay out of the log. The unsigned
    // cast makes the opcode print as its plain eight-digit bit pattern.
    eng::Debug::LogError("request 0x{:08X} refused: receipt of {} bytes or token of {} units does not fit",
                         static_cast<uint32_t>(opcode), receiptbytes, token.size());
    return false;
}

}  // namespace

// Ignores the session value and user index, hence the unnamed lambda parameters. Each string
// follows its own unit count: id "ab" with an empty guest id goes out as 2, the two units, then 0
// with no guest units after it.
eng::Ref<csWexnet> csNetworkManager::SendLogin(const std::string& id, const std::string& guestid,
                                               int32_t appversion, int32_t accounttype,
                                               const std::string& token) {
    // The counts must come from these converted strings, since std::string::size() would count
    // UTF-8 bytes instead of the units written.
    const std::u16string uid = eng::Utf8ToUtf16(id);
    const std::u16string uguest = eng::Utf8ToUtf16(guestid);
    const std::u16string utoken = eng::Utf8ToUtf16(token);
    return SendRequest(proto::Op(ZGSProtocol::ZGS_LOGIN), [&](proto::Writer& s, int32_t, int32_t) {
        // The stored language is read here, during encoding, and not passed by the caller. It goes
        // out as 0 when nothing is stored.
        return WRITE_ZGS_LOGIN(s, Units(uid), uid, Units(uguest), uguest, appversion, accounttype,
                               StoredLanguage(), Units(utoken), utoken);
    });
}

// Unlike login, no unit counts are sent: the id and nickname fill fixed fields of 256 and 64
// units. The language is the caller's argument, not the stored one.
eng::Ref<csWexnet> csNetworkManager::SendRegistAccount(const std::string& id, const std::string& nickname,
                                                       int32_t accounttype, int32_t language,
                                                       int32_t eventpush) {
    const std::u16string uid = eng::Utf8ToUtf16(id);
    const std::u16string unick = eng::Utf8ToUtf16(nickname);
    return SendRequest(proto::Op(ZGSProtocol::ZGS_REGIST_ACCOUNT), [&](proto::Writer& s, int32_t, int32_t) {
        return WRITE_ZGS_REGIST_ACCOUNT(s, uid, unick, accounttype, language, eventpush);
    });
}

eng::Ref<csWexnet> csNetworkManager::SendAccountWidthdrawal() {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_ACCOUNT_WIDTHDRAWAL), [](proto::Writer& s, int32_t sv,
                                                                           int32_t ui) {
        // The account id is looked up at encoding time. Without a current context the id is empty
        // and the request still goes out, with a unit count of 0.
        const csNetContext* ctx = csNetContext::CURRENT;
        const std::u16string id = ctx != nullptr ? eng::Utf8ToUtf16(ctx->NetAccountId()) : std::u16string();
        // The 2 is the same for every withdrawal. With the id "acc-1" the values after the user
        // index are 2, 5 and the five units.
        return WRITE_ZGS_ACCOUNT_WIDTHDRAWAL(s, sv, ui, 2, Units(id), id);
    });
}

// viewedindex is sent beside the sender's own index: user 4321 looking at 1234 sends both numbers.
eng::Ref<csWexnet> csNetworkManager::SendGetUserinfo(int32_t viewedindex) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_GET_USERINFO),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_GET_USERINFO(s, sv, ui, viewedindex);
                       });
}

// The four settings take one byte each, 4 bytes in all, whereas SendChangePushsetting spends an
// int32 on each of its four.
eng::Ref<csWexnet> csNetworkManager::SendMyinfoOpen(const std::array<uint8_t, 4>& statsettings) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_MYINFO_OPEN),
                       [&](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_MYINFO_OPEN(s, sv, ui, statsettings);
                       });
}

// The nickname goes into a fixed field of 64 units without a count, the same width as in
// registration.
eng::Ref<csWexnet> csNetworkManager::SendChangeNickname(const std::string& nickname) {
    const std::u16string unick = eng::Utf8ToUtf16(nickname);
    return SendRequest(proto::Op(ZGSProtocol::ZGS_CHANGE_NICKNAME),
                       [&](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_CHANGE_NICKNAME(s, sv, ui, unick);
                       });
}

// SendForm::C is spelled out because threadflag comes after it in SendRequest's parameters. With
// threadflag 0 the request is sent but no reply thread starts, so IsReceiving() stays false.
eng::Ref<csWexnet> csNetworkManager::SendGetGongjis(int32_t threadflag) {
    return SendRequest(
        proto::Op(ZGSProtocol::ZGS_GET_GONGJIS),
        [](proto::Writer& s, int32_t sv, int32_t ui) { return WRITE_ZGS_GET_GONGJIS(s, sv, ui); },
        SendForm::C, threadflag);
}

eng::Ref<csWexnet> csNetworkManager::SendGetGongjicontent(int32_t noticeindex, int32_t threadflag) {
    return SendRequest(
        proto::Op(ZGSProtocol::ZGS_GET_GONGJICONTENT),
        [=](proto::Writer& s, int32_t sv, int32_t ui) {
            return WRITE_ZGS_GET_GONGJICONTENT(s, sv, ui, noticeindex);
        },
        SendForm::C, threadflag);
}

// The array order is the wire order: {0, 1, 1, 0} becomes four int32 values, 16 bytes.
eng::Ref<csWexnet> csNetworkManager::SendChangePushsetting(const std::array<int32_t, 4>& pushsettings) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_CHANGE_PUSHSETTING),
                       [&](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_CHANGE_PUSHSETTING(s, sv, ui, pushsettings);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendChangeYaganpush(int32_t yaganpush) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_CHANGE_YAGANPUSH),
                       [=](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_CHANGE_YAGANPUSH(s, sv, ui, yaganpush);
                       });
}

// operatorcount is sent as given, ahead of the indexes, and is not derived from the vector here,
// so the caller must keep the two in step.
eng::Ref<csWexnet> csNetworkManager::SendGachyaNew(int32_t gachyaindex, int32_t is10gachya,
                                                   int32_t operatorcount,
                                                   const std::vector<int32_t>& operatorindexes) {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_GACHYA_NEW), [&](proto::Writer& s, int32_t sv, int32_t ui) {
        return WRITE_ZGS_GACHYA_NEW(s, sv, ui, gachyaindex, is10gachya, operatorcount, operatorindexes);
    });
}

eng::Ref<csWexnet> csNetworkManager::SendGetPickupgachyaSkycount() {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_GET_PICKUPGACHYA_SKYCOUNT),
                       [](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_GET_PICKUPGACHYA_SKYCOUNT(s, sv, ui);
                       });
}

eng::Ref<csWexnet> csNetworkManager::SendGetMymarketplanetItems() {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_GET_MYMARKETPLANET_ITEMS),
                       [](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_GET_MYMARKETPLANET_ITEMS(s, sv, ui);
                       });
}

// All three arguments are int32_t, so swapping them compiles silently; the wire order is type,
// unique index, userdata.
eng::Ref<csWexnet> csNetworkManager::SendCheckMymarketplanetItem(int32_t marketplanettype, int32_t uniqindex,
                                                                 int32_t userdata) {
    return SendRequest(
        proto::Op(ZGSProtocol::ZGS_CHECK_MYMARKETPLANET_ITEM), [=](proto::Writer& s, int32_t sv, int32_t ui) {
            return WRITE_ZGS_CHECK_MYMARKETPLANET_ITEM(s, sv, ui, marketplanettype, uniqindex, userdata);
        });
}

eng::Ref<csWexnet> csNetworkManager::SendBuyMymarketplanetItem(int32_t marketplanettype, int32_t uniqindex,
                                                               const std::string& token, int32_t userdata,
                                                               const std::string& receipt) {
    const int32_t op = proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM);
    const std::u16string utoken = eng::Utf8ToUtf16(token);
    // The check comes before the receipt is copied and before SendRequest, so a refusal costs no
    // connection.
    if (!PurchaseFits(receipt.size(), utoken, op)) return nullptr;
    const std::vector<uint8_t> bytes = Utf8Bytes(receipt);
    return SendRequest(op, [&](proto::Writer& s, int32_t sv, int32_t ui) {
        // Both lengths precede both contents. For the receipt bytes C3 A9 78 and the token "tk"
        // that gives 3, 2, the three bytes, then the two units. The byte count is 3 although the
        // receipt shows two characters.
        return WRITE_ZGS_BUY_MYMARKETPLANET_ITEM(s, sv, ui, marketplanettype, uniqindex,
                                                 static_cast<int32_t>(bytes.size()), Units(utoken), bytes,
                                                 utoken, 2, userdata, StoredLanguage());
    });
}

// Sends the first part of a receipt that is split over several requests. This frame alone carries
// the item and token; later parts go through SendBuyMymarketplanetItemZgsMore.
eng::Ref<csWexnet> csNetworkManager::SendBuyMymarketplanetItemZgs(int32_t marketplanettype, int32_t uniqindex,
                                                                  const std::string& token, int32_t userdata,
                                                                  const std::string& receiptpart,
                                                                  int32_t more) {
    const int32_t op = proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_ZGS);
    const std::u16string utoken = eng::Utf8ToUtf16(token);
    if (!PurchaseFits(receiptpart.size(), utoken, op)) return nullptr;
    const std::vector<uint8_t> bytes = Utf8Bytes(receiptpart);
    return SendRequest(op, [&](proto::Writer& s, int32_t sv, int32_t ui) {
        // more is passed through unchanged, so the caller decides whether further parts follow.
        // The constant after it is 1, where the unsplit purchase sends 2.
        return WRITE_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS(s, sv, ui, marketplanettype, uniqindex,
                                                     static_cast<int32_t>(bytes.size()), Units(utoken), bytes,
                                                     utoken, more, 1, userdata, StoredLanguage());
    });
}

eng::Ref<csWexnet> csNetworkManager::SendBuyMymarketplanetItemZgsMore(const std::string& receiptpart,
                                                                      int32_t more) {
    const int32_t op = proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE);
    // This frame has no token, and the empty one passed here always fits, so only the receipt part
    // can cause a refusal.
    if (!PurchaseFits(receiptpart.size(), std::u16string(), op)) return nullptr;
    const std::vector<uint8_t> bytes = Utf8Bytes(receiptpart);
    return SendRequest(op, [&](proto::Writer& s, int32_t sv, int32_t ui) {
        // Neither item nor token is repeated: after the session value and user index come just the
        // byte count, the bytes and more.
        return WRITE_ZGS_BUY_MYMARKETPLANET_ITEM_ZGS_MORE(s, sv, ui, static_cast<int32_t>(bytes.size()),
                                                          bytes, more);
    });
}

eng::Ref<csWexnet> csNetworkManager::SendRecallMymarketplanetitem() {
    return SendRequest(proto::Op(ZGSProtocol::ZGS_RECALL_MYMARKETPLANETITEM),
                       [](proto::Writer& s, int32_t sv, int32_t ui) {
                           return WRITE_ZGS_RECALL_MYMARKETPLANETITEM(s, sv, ui);
                       });
}
