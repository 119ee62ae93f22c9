#pragma once
// The market's one buy popup, as screens of other folders reach it: they open it on their own
// offer and hear the purchase's answer, already applied to the state, by the by-name message
// "ProcessBuyMymarketplanetItem", whose argument is a csPacketArg. The popup sets CURRENT while it
// lives.

#include <cstdint>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/data/csJsondatas.h"
#include "game/net/PacketEntry.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/state/csOutcome.h"

namespace eng {
class GameObject;
}

// A reply carried by a by-name message. From the buy popup it also carries the purchase's whole
// answer, already applied by the reply table.
class csPacketArg : public eng::Object {
public:
    explicit csPacketArg(PacketEntry packet, const csReplyAnswer* answer = nullptr)
        : m_Packet(std::move(packet)), m_Answer(answer) {}
    PacketEntry m_Packet;
    const csReplyAnswer* m_Answer = nullptr;
};

class csBuypopupLink {
public:
    // What a refused purchase, or its check, says by the result code.
    static const char* RefusalText(int32_t code) {
        return code == 1   ? "품절되었습니다."
               : code == 2 ? "이미 보유한 아이템입니다."
               : code == 3 ? "크리스탈이 부족합니다."
                           : "시스템 오류입니다. 잠시 후 다시 시도하세요.";
    }

    virtual ~csBuypopupLink() = default;
    // Activates the popup and asks whether to buy the offer; the opener hears the answer.
    virtual void OpenQuestion(eng::GameObject* opener, const ZGS_MYMARKETPLANETITEM& state, const csRow& row,
                              int32_t markettype, int32_t userdata) = 0;
    // Activates the popup as the after-purchase notice with the text.
    virtual void OpenAlim(std::string_view text) = 0;

    inline static csBuypopupLink* CURRENT = nullptr;
};
