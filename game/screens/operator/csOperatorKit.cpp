/*
 * Looks up popup texts, sizes sprites, rotates list rows and reports the outcome of a purchase for
 * the operator screens. For a purchase, ShowBought first asks BuyFailText for a message and shows
 * it if there is one. Otherwise a success record in the answer leads to the redrawn mail badge and
 * the mailbox notice. No purchase state is kept between calls.
 */
#include "game/screens/operator/csOperatorKit.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/ui/csBuypopupLink.h"
#include "game/ui/csItem.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace operatorkit {

const std::string& Popup(std::string_view key) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::string kEmpty;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr ? db->m_Popupcodes.GetText(key) : kEmpty;
}

void FitSprite(eng::Image* img, float factor) {
    if (img == nullptr || img->sprite() == nullptr) return;
    // Going back to the native size first keeps repeated calls from compounding: a sprite 100 wide
    // with factor 0.5 ends at 50 each time.
    img->SetNativeSize();
    if (eng::RectTransform* rt = img->rectTransform()) rt->SetSizeDelta(rt->sizeDelta() * factor);
}

void RotateChildren(const eng::Ref<eng::GameObject>& parent) {
    eng::GameObject* p = parent.get();
    if (p != nullptr && p->childCount() > 0) p->GetChild(0)->transform()->SetAsLastSibling();
}

const char* BuyFailText(const csReplyAnswer& answer, bool undecodedToo) {
    if (answer.End() == csReplyEnd::Refused && answer.First<ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U>() != nullptr)
        return csBuypopupLink::RefusalText(answer.Result());
    if (answer.End() != csReplyEnd::Unreadable) return nullptr;
    // A refusal that does not decode carries no code.
    if (answer.Opcode() == proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U))
        return csRequestTask::kFailText;
    if (undecodedToo && answer.Opcode() == proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U))
        return csRequestTask::kFailText;
    return nullptr;
}

bool ShowBought(const csReplyAnswer& answer) {
    if (const char* text = BuyFailText(answer, true)) {
        csMessagePopup::ShowPopup(text, false);
        return false;
    }
    // An answer with neither a message nor a success record ends here silently, leaving badge and
    // popup as they are.
    if (answer.First<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U>() == nullptr) return false;
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMail();
    // The buy popup becomes the notice that the items are in the mailbox.
    if (csBuypopupLink* popup = csBuypopupLink::CURRENT) popup->OpenAlim(Popup("csAwakenView1-1"));
    return true;
}

}  // namespace operatorkit
