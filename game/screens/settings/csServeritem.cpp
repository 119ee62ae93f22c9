/*
 * Fills one row of the server list from a server record and the player's account record, and
 * reports a click by server index. InitServeritem stores the index that OnClickServeritem hands
 * on, so it has to run first. Game data is optional: without it the state text is empty, the level
 * is 0 and the plain operator icon is used.
 */
#include "game/screens/settings/csServeritem.h"

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/text/Color.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"

bool csServeritem::StateLook(int32_t state, const char*& code, eng::Color& colour) {
    switch (state) {
        case 0:
            code = "csServeritem1-1";
            colour = {0.04f, 0.6132076f, 0.f, 1.f};
            return true;
        case 1:
            code = "csServeritem1-2";
            colour = {0.f, 0.f, 1.f, 1.f};
            return true;
        case 2:
            code = "csServeritem1-3";
            colour = {1.f, 0.f, 0.f, 1.f};
            return true;
        case 3:
            code = "csServeritem1-4";
            colour = {0.5566038f, 0.5566038f, 0.5566038f, 1.f};
            return true;
        default:
            // Both outputs are written here too, because InitServeritem paints the state image
            // even after false; alpha 0 then hides it.
            code = nullptr;
            colour = {0.f, 0.f, 0.f, 0.f};
            return false;
    }
}

std::string csServeritem::IconPath(int32_t operatorindex, int32_t skinindex) {
    csJsondatas* data = csJsondatas::INSTANCE.get();
    if (skinindex > 0 && data) {
        auto it = data->m_hashOperatorSkindatas.find(operatorindex);
        if (it != data->m_hashOperatorSkindatas.end() && it->second) {
            for (const auto& skin : *it->second) {
                // A skin without a portrait is passed over, so the path falls through to the
                // operator icon, where operator 7 becomes "007".
                if (skin.SKININDEX == skinindex && skin.PORTRAITICON && !skin.PORTRAITICON->empty())
                    return "Images/UI/" + *skin.PORTRAITICON;
            }
        }
    }
    return eng::Format("Images/UI/Operator/Icon/icon-img-operator-{0:D3}", operatorindex);
}

void csServeritem::InitServeritem(const csServerrow& server, const csServeraccount& account) {
    m_iServerindex = server.index;
    if (m_objNew) m_objNew->SetActive(server.index == 2);
    if (m_strName) m_strName->SetText(server.name);

    const char* code = nullptr;
    eng::Color colour;
    if (StateLook(server.state, code, colour)) {
        csJsondatas* data = csJsondatas::INSTANCE.get();
        if (m_strServerstate) {
            m_strServerstate->SetText(data ? data->m_Popupcodes.GetText(code) : std::string());
            m_strServerstate->SetColor(colour);
        }
    }
    if (m_imgServerstate) m_imgServerstate->SetColor(colour);

    eng::GameObject* block = m_imgOperatoricon ? m_imgOperatoricon->gameObject()->parent() : nullptr;
    // An account counts only if it names this very server. The default record has serverindex 0
    // and fails the first test; a record naming server 2 fails the second on the row of server 3.
    const bool mine = account.serverindex > 0 && account.serverindex == server.index;
    if (block) block->SetActive(mine);
    // Without an account the block is hidden, so its icon and name need no values.
    if (!mine) return;
    if (m_imgOperatoricon)
        m_imgOperatoricon->SetSprite(
            eng::Resources::Load<eng::Sprite>(IconPath(account.operatorindex, account.skinindex)));
    if (m_strUsername) {
        csJsondatas* data = csJsondatas::INSTANCE.get();
        const int32_t level = data ? data->GetUserLevel(account.exp, 0) : 0;
        m_strUsername->SetText("Lv." + std::to_string(level) + " " + account.nickname);
    }
}

void csServeritem::OnClickServeritem() {
    if (OnSelectServer) OnSelectServer(m_iServerindex);
}
