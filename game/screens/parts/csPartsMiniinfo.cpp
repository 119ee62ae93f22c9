/*
 * Draws one part record in the panel and keeps a copy of it for the buttons. InitParts therefore
 * has to run before a press can name the right part. The buttons do no work themselves: they hand
 * over to the team screen, and do nothing while none is set.
 */
#include "game/screens/parts/csPartsMiniinfo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/screens/parts/csPartsStatline.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csTeamsetting.h"

using namespace csPartsStatline;

void csPartsMiniinfo::InitParts(const ZGS_MYPART& record) {
    m_Partsdata = record;
    if (csPartsicon* icon = m_Partsicon.get()) icon->InitIcon(gameObject(), record);
    SetTierSprite(m_imgTier, record);
    for (int32_t s = 0; s < kSlots; ++s) {
        eng::Text* text = m_strStatuses[static_cast<size_t>(s)].get();
        if (text == nullptr) continue;
        const auto line = StatLine(record, s, Percent::Fixed2);
        text->SetText(line.value_or(""));
        // A slot without a line loses its whole row, and a later part with that slot open gets it
        // back.
        if (eng::GameObject* row = text->gameObject()->parent()) row->SetActive(line.has_value());
    }
}

void csPartsMiniinfo::OnClickedReleasebutton() {
    if (csBattleshipsetting* fleet = m_BattleshipSetting.get()) fleet->ReleaseParts(m_Partsdata.m_iUniqindex);
}

void csPartsMiniinfo::OnClickedRightExit() {
    if (csBattleshipsetting* fleet = m_BattleshipSetting.get()) fleet->HideBlackback();
}

void csPartsMiniinfo::OnClickedPartsview() {
    csBattleshipsetting* fleet = m_BattleshipSetting.get();
    if (fleet == nullptr) return;
    // Kept before the pick state ends: HideBlackback removes this panel.
    const ZGS_MYPART record = m_Partsdata;
    eng::GameObject* opener = fleet->gameObject();
    // The flag is set on the team panel before the pick state ends and before the detail opens
    // over it.
    if (csTeamsetting* panel = fleet->m_Teamsetting.get()) panel->SetNOENABLE(true);
    fleet->HideBlackback();
    if (csLobbyHub* hub = csLobbyHub::CURRENT)
        hub->ShowPartsView(opener, record, false, nullptr, 0, std::string());
}
