/*
 * Fills the withdraw confirmation for a placed decoy and builds the list of decoys to choose from.
 * The confirmation mixes the decoy's table row with the record of the placement, and its OK passes
 * the withdrawal to the map. The list is rebuilt from the decoy table at each tab change, and its
 * items are given the placement screen as their owner. A small extra component waits out frames
 * and tints an image.
 */
#include "game/screens/homeworld/csDecoypopups.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/homeworld/csDecoyMap.h"
#include "game/screens/homeworld/csDecoyUtil.h"
#include "game/screens/homeworld/csDecoybatchview.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/state/csUserManager.h"

void csDecoywithdrawpopup::InitDecoywithdrawpopup(int32_t decoyindex, const PlacedDecoyRecord& placed) {
    const csTablerow* row = decoy::FirstRow(decoyindex);
    if (m_strName) m_strName->SetText(decoy::Col(row, "NAME_ENG"));
    decoy::DrawBadges(row, m_imgRank.get(), m_imgClass.get(), 0.3f);
    if (eng::Image* img = m_imgMonster.get())
        img->SetSprite(homeworld::LoadSafe("Images/UI/Mosung/", decoy::Col(row, "ICON")));
    // Tries and level come from this placement's record, while the time limit comes from the table
    // row.
    if (m_strChance) m_strChance->SetText(std::to_string(placed.m_iTrycount));
    if (m_strTime) m_strTime->SetText(decoy::Col(row, "TIMELIMIT") + "min");
    if (m_strLevel) m_strLevel->SetText(std::to_string(placed.m_iExtra));
    if (m_strContent) m_strContent->SetText(homeworld::Popupcode("csDecoywithdrawpopup1-1"));
}

void csDecoywithdrawpopup::OnClickedOK() {
    // The popup closes even when there is no map to take the withdrawal.
    if (csDecoyMap* map = csDecoyMap::Lobby()) map->Widthdrawbatch();
    gameObject()->SetActive(false);
}

void csDecoyselectview::OnClickedMenu(int32_t tab) {
    // An index outside kTabs leaves both the current tab and the list as they were.
    if (tab < 0 || static_cast<size_t>(tab) >= kTabs.size()) return;
    m_iMenuindex = tab;
    eng::GameObject* list = m_tfDecoyparent.get();
    csUIView::DestroyChildren(list);
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const csUserManager* um = csUserManager::INSTANCE.get();
    // Without a user manager the player counts as having reached mission 0.
    const int32_t reached = um != nullptr ? um->NORMALLASTMISSION() : 0;
    const eng::GameObject* placement = m_Decoybatchview.get();
    csDecoybatchview* owner = placement != nullptr ? placement->GetComponent<csDecoybatchview>() : nullptr;
    if (db != nullptr && list != nullptr)
        for (const auto& [index, rows] : db->m_hashDecoyCsvs) {
            const csTablerow* row = !rows.empty() && rows.front() ? rows.front().get() : nullptr;
            // Tab 0 lists every decoy; the others need RANK to equal the tab's text exactly.
            if (tab != 0 && decoy::Col(row, "RANK") != kTabs[static_cast<size_t>(tab)]) continue;
            eng::GameObject* item = csUIView::PlaceUnder(m_pfDecoymenuitem, list);
            if (item == nullptr) continue;
            // Each new item goes to the front, so rows visited as A, B, C are shown as C, B, A.
            item->transform()->SetAsFirstSibling();
            // Each item is the decoy's information row: its level once the player's missions
            // reach it, else the row's "not open" mark.
            if (auto* info = item->GetComponent<csDecoyinfoitem>())
                info->InitDecoyinfoitem(owner, &rows, decoy::ColInt(row, "LEVEL") <= reached, reached);
        }
    // Runs even if the list could not be built, so the buttons still match m_iMenuindex.
    for (size_t i = 0; i < m_btnMenus.size(); ++i) {
        homeworld::SetChildActive(m_btnMenus[i].get(), "Selected", static_cast<int32_t>(i) == tab);
        homeworld::SetChildActive(m_btnMenus[i].get(), "Default", static_cast<int32_t>(i) != tab);
    }
}

void csDecoyselectview::OnShow() {
    if (const int32_t t = decoy::PendingTutorial(); t > 0)
        StartCoroutine(decoy::CoStartTutorial(t, false), "CoStartTutorial");
}

// Hides the placement screen only; this list stays open.
void csDecoyselectview::CloseWindow() {
    if (eng::GameObject* view = m_Decoybatchview.get(); view != nullptr && view->activeSelf())
        view->SetActive(false);
}

void csTestarabi::ShowArabi() {
    StartCoroutine(CoWaitFrame());
    StartCoroutine(CoWaitFrame());
}

eng::Task csTestarabi::CoWaitFrame() { co_await eng::NextFrame(); }

void csTestarabi::SetColor(std::string_view html) {
    eng::Color colour;
    // Text that does not parse as a colour leaves the image's present colour alone.
    if (!eng::ParseHtmlString(html, colour)) return;
    if (auto* image = gameObject()->GetComponent<eng::Image>()) image->SetColor(colour);
}
