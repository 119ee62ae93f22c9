/*
 * Shows the question before a pull and passes the answer on. InitQuestion stores the gate number
 * and the pull size, opens the popup and works out what to show as the cost; OnClickedOK hands the
 * stored pair to the gate, and OnClickedCancel just closes the popup. The cost is for display
 * here, and nothing is paid in this code.
 */
#include "game/screens/market/csGachyaQuestionpopup.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/market/csGachyasource.h"
#include "game/screens/market/csMarketRows.h"
#include "game/ui/csIcon.h"
#include "game/ui/csResourcename.h"

namespace {

// Leaves the present icon in place when the item, its ICON or a path for it cannot be found.
void ShowItemicon(const eng::Ref<eng::Image>& img, int32_t itemindex) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr) return;
    auto info = data->m_hashIteminfo.find(itemindex);
    if (info == data->m_hashIteminfo.end() || !info->second || !info->second->ICON) return;
    if (auto path = csResourceunder("Images/UI/", *info->second->ICON)) csIcon::SetSprite(img, *path);
}

}  // namespace

void csGachyaQuestionpopup::InitQuestion(int32_t gachyaindex, bool is10gachya) {
    m_iGachyaindex = gachyaindex;
    m_bIs10gachya = is10gachya;
    gameObject()->SetActive(true);
    csIcon::SetText(m_strContent,
                    eng::Format(market::Popuptext("csGachyaQuestionpopup1-1"), is10gachya ? "10" : "1"));
    auto amount = [this](int64_t value) {
        csIcon::SetText(m_strItemcount, "<size=80>x</size>" + std::to_string(value));
    };
    const jsNeeditem* ticket = GachyaNeed(0, false, 0);
    switch (gachyaindex) {
        case 1:
        case 2: {
            const int32_t row = gachyaindex - 1;
            ticket = GachyaNeed(row, false, 0);
            // The test below is greater than, so one pull needs 1 ticket and ten need 10. With 9
            // tickets a ten-pull shows the full price in gold or crystal instead.
            const int32_t need = is10gachya ? 9 : 0;
            if (ticket != nullptr && GachyaOwned(ticket->ITEMINDEX) > need) {
                ShowItemicon(m_imgItemicon, ticket->ITEMINDEX);
                amount(is10gachya ? 10 : 1);
            } else {
                csIcon::SetSprite(m_imgItemicon, gachyaindex == 1 ? "Images/UI/Gameitem/icon-item-gold"
                                                                  : "Images/UI/Gameitem/icon-item-crystal");
                // In these two rows entry 0 is the ticket and entry 1 the price, while gates 5 and
                // 6 below read their price from entry 0.
                const jsNeeditem* price = GachyaNeed(row, is10gachya, 1);
                amount(price != nullptr ? price->COUNT : 0);
            }
            break;
        }
        case 3:
        case 4:
            ticket = GachyaNeed(gachyaindex - 1, false, 0);
            if (ticket != nullptr) ShowItemicon(m_imgItemicon, ticket->ITEMINDEX);
            amount(is10gachya ? 10 : 1);
            break;
        case 5:
        case 6: {
            csIcon::SetSprite(m_imgItemicon, "Images/UI/Gameitem/icon-item-crystal");
            const jsNeeditem* price = GachyaNeed(gachyaindex - 1, is10gachya, 0);
            amount(price != nullptr ? price->COUNT : 0);
            break;
        }
        // Other gate numbers keep the icon and amount already on the popup.
        default:
            break;
    }
}

void csGachyaQuestionpopup::OnClickedOK() {
    if (csGachyasource* gate = m_Gachyagate.get()) gate->ExcuteGachya(m_iGachyaindex, m_bIs10gachya);
    gameObject()->SetActive(false);
}

void csGachyaQuestionpopup::OnClickedCancel() { gameObject()->SetActive(false); }
