/*
 * Fills the trader's detail view and the level-up panel from the NPC table, which both reach
 * through TraderRow. The detail view builds one button per level row, and its two toggles keep
 * their state only in the active flag of a mark object. The level-up panel restarts a clock on
 * init; its FixedUpdate adds to that clock and lets a press close the panel once two seconds have
 * passed.
 */
#include "game/screens/homeworld/csTrader.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/homeworld/csHomeworldUtil.h"

// A missing table part and an unknown index both give null, so callers need a single check. The
// result points into the loaded table and must not be kept beyond it.
const jsExtrastoreNpc* TraderRow(int32_t npcindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr || !db->m_Extrastore || !db->m_Extrastore->NPCINFO || !db->m_Extrastore->NPCINFO->NPC)
        return nullptr;
    for (const jsExtrastoreNpc& npc : *db->m_Extrastore->NPCINFO->NPC)
        if (npc.UNIQINDEX == npcindex) return &npc;
    return nullptr;
}

namespace {

// The on/off mark of a toggle button: its first child.
eng::GameObject* Mark(const eng::Ref<eng::GameObject>& button) {
    // A button without children has no mark, and its toggle then does nothing.
    eng::GameObject* b = button.get();
    return b != nullptr && b->childCount() > 0 ? b->GetChild(0) : nullptr;
}

}  // namespace

void csExtratradeview::InitExtratradeview(const ZGS_EXTRASTORENPC& trader) {
    if (csTraderinfo* info = m_Traderinfo.get()) info->InitTraderinfo(trader);
    // Cleared before the row is checked, so an unknown trader leaves an empty list instead of the
    // previous trader's levels.
    csUIView::DestroyChildren(m_tfRankparent.get());
    const jsExtrastoreNpc* npc = TraderRow(trader.m_iUniqindex);
    if (npc == nullptr || !npc->LEVEINFO) return;
    for (const jsExtrastoreNpcLevel& row : *npc->LEVEINFO) {
        eng::GameObject* obj = csUIView::PlaceUnder(m_pfRankbutton, m_tfRankparent.get());
        if (obj == nullptr) return;
        if (auto* button = obj->GetComponent<csLevelbutton>())
            button->InitLevelbutton(row.LEVEL, gameObject());
        const std::string level = std::to_string(row.LEVEL);
        homeworld::SetChildText(obj, "Levelnum", level);
        homeworld::SetChildText(obj, "Selected/Levelnum", level);
        // For a trader at level 2 of 3, button 1 gets neither mark, button 2 gets Selected and
        // button 3 gets Locked.
        if (trader.m_iLevel == row.LEVEL)
            homeworld::SetChildActive(obj, "Selected", true);
        else if (trader.m_iLevel < row.LEVEL)
            homeworld::SetChildActive(obj, "Locked", true);
    }
}

void csExtratradeview::OnClickedViewUI() {
    eng::GameObject* mark = Mark(m_btnViewUI);
    if (mark == nullptr) return;
    // The state before the tap decides: a visible mark means the windows are hidden, so they come
    // on and the mark goes off.
    const bool on = mark->activeSelf();
    if (m_objInfowindow) m_objInfowindow->SetActive(on);
    if (m_objSkinbtnwindow) m_objSkinbtnwindow->SetActive(on);
    mark->SetActive(!on);
}

void csExtratradeview::OnClickedViewOperator() {
    eng::GameObject* mark = Mark(m_btnViewOperator);
    if (mark == nullptr) return;
    const bool on = mark->activeSelf();
    // The figure stays active and only its tint changes, to white if the mark was on and to opaque
    // black if not. Without a figure the mark still flips.
    if (eng::GameObject* holder = m_objOperator.get(); holder && holder->childCount() > 0)
        if (auto* art = holder->GetChild(0)->GetComponent<eng::SkeletonGraphic>())
            art->SetColor(on ? eng::Color{1.f, 1.f, 1.f, 1.f} : eng::Color{0.f, 0.f, 0.f, 1.f});
    mark->SetActive(!on);
}

void csTraderlevelup::InitTraderlevelup(int32_t npcindex, int32_t level) {
    const std::string l = std::to_string(level);
    for (const eng::Ref<eng::Text>& t : m_strLevel)
        if (t) t->SetText(l);
    if (m_strContent) m_strContent->SetText("우호도 레벨이 " + l + "에 도달했습니다.");
    // Restarts the wait, so a panel that is used again does not close on the first press.
    m_fShowtime = 0.f;
    if (m_strPopupmessage) m_strPopupmessage->SetText("우호도 " + l + "달성 리워드가 메일로 발송되었습니다.");
    const jsExtrastoreNpc* npc = TraderRow(npcindex);
    // A level without its row (0, or past the table) has no reward to show.
    if (npc == nullptr || !npc->LEVEINFO || level < 1 || static_cast<size_t>(level) > npc->LEVEINFO->size())
        return;
    // Rows are picked by position, not by their LEVEL: level 2 reads index 1. The table therefore
    // has to run from level 1 upward without gaps.
    const int32_t item = (*npc->LEVEINFO)[static_cast<size_t>(level - 1)].PRESENTITEM;
    if (eng::Image* icon = m_imgPopupicon.get())
        if (eng::Sprite* sprite = homeworld::ItemIcon(item)) icon->SetSprite(sprite);
}

void csTraderlevelup::FixedUpdate() {
    m_fShowtime += eng::Time::deltaTime;
    if (m_fShowtime < 2.f) return;
    // A held finger or key counts as well, so a press that began during the wait closes the panel
    // when the wait ends.
    const bool pressed = eng::Input::touchCount() > 0 || eng::Input::GetKey(eng::KeyCode::Escape);
    // ESCAPETIME is shared between views. The 0.09 gap keeps a press that another view has just
    // handled from closing this panel too, and the new stamp below does the same for the next
    // view.
    if (eng::Time::time - csUIView::ESCAPETIME > 0.09f && pressed) {
        csUIView::ESCAPETIME = eng::Time::time;
        if (m_objRewardpopup) m_objRewardpopup->SetActive(true);
        if (m_objStorelist) m_objStorelist->SetActive(true);
        gameObject()->SetActive(false);
    }
}
