// Decoding the sign-in, account, user-info, push-setting, gacha and market replies.
#include <algorithm>

#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Utf.h"
#include "engine/util/Clock.h"
#include "game/state/csUserManager.h"
#include "game/data/csJsondatas.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsAccount.h"
#include "game/protocol/zgsGachya.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsLoginreply.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsUserinfo.h"

namespace {

// T is deduced from both the reader and rec, so pairing a reader with the wrong record type does
// not compile. On false the caller must drop rec, since nothing guarantees what it holds.
template <class T>
bool DecodeOrLog(const PacketEntry& reply, bool (*decode)(proto::Payload, T&), T& rec) {
    if (decode(reply.m_arrPayload, rec)) return true;
    eng::Debug::LogError("reply 0x{:08X} of {} bytes does not decode: discarded",
                         static_cast<uint32_t>(reply.m_iOpcode), reply.m_arrPayload.size());
    return false;
}

}  // namespace

// Each case decodes into its own local record and runs the matching Apply step only after the
// whole payload has been read, so false means the player's state was not touched. True is weaker:
// it also covers opcodes that have no case here.
bool csUserManager::ApplyAccountReply(const PacketEntry& reply) {
    using namespace csREAD_ZGSProtocol;
    switch (static_cast<ZGSProtocol>(reply.m_iOpcode)) {
        case ZGSProtocol::ZGS_LOGIN_SUCC_U: {
            ZGS_LOGIN_SUCC_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_LOGIN_SUCC_U, rec)) return false;
            ApplyLoginSucc(rec);
            return true;
        }
        // True here means that the failure reply was decoded, not that the player is signed in.
        // The LoginFailure kind that ApplyLoginFail returns is dropped on this path; only a direct
        // caller sees it.
        case ZGSProtocol::ZGS_LOGIN_FAIL_U: {
            ZGS_LOGIN_FAIL_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_LOGIN_FAIL_U, rec)) return false;
            ApplyLoginFail(rec);
            return true;
        }
        case ZGSProtocol::ZGS_MYINFO_OPEN_SUCC_U: {
            ZGS_MYINFO_OPEN_SUCC_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_MYINFO_OPEN_SUCC_U, rec)) return false;
            ApplyMyinfoOpenSucc(rec);
            return true;
        }
        case ZGSProtocol::ZGS_CHANGE_NICKNAME_SUCC_U: {
            ZGS_CHANGE_NICKNAME_SUCC_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_CHANGE_NICKNAME_SUCC_U, rec)) return false;
            ApplyChangeNicknameSucc(rec);
            return true;
        }
        case ZGSProtocol::ZGS_CHANGE_YAGANPUSH_SUCC_U: {
            ZGS_CHANGE_YAGANPUSH_SUCC_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_CHANGE_YAGANPUSH_SUCC_U, rec)) return false;
            ApplyChangeYaganpushSucc(rec);
            return true;
        }
        // Drawn stacks are added to the held ones, so 3 held and 2 drawn give 5. Applying the same
        // reply twice would count them twice.
        case ZGSProtocol::ZGS_GACHYA_NEW_U: {
            ZGS_GACHYA_NEW_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_GACHYA_NEW_U, rec)) return false;
            ApplyGachyaNewDraw(rec);
            return true;
        }
        case ZGSProtocol::ZGS_GACHYA_NEW_END_U: {
            ZGS_GACHYA_NEW_END_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_GACHYA_NEW_END_U, rec)) return false;
            ApplyGachyaNewEnd(rec);
            return true;
        }
        // Called without the optional level function that a direct caller can pass as the second
        // argument.
        case ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U: {
            ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U rec;
            if (!DecodeOrLog(reply, csREAD_ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, rec)) return false;
            ApplyBuyMymarketplanetItemSucc(rec);
            return true;
        }
        // Opcodes of other groups land here and count as accepted, so the result cannot tell a
        // caller whether this group handled the reply.
        default:
            return true;
    }
}
