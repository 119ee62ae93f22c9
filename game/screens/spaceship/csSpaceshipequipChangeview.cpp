/*
 * Shows the held equipment pieces of one slot kind as sortable rows and puts a chosen piece on a
 * ship through a server request. InitEquipChangeview fills the rows from the user manager's store
 * and starts the sort, which orders m_listEquips first and then the row objects under their
 * parent. ChangeEquip starts the request, and ProcessChangeEquip hands the resulting slot state to
 * the ship detail and has it close this list. m_bBusy spans the request and blocks both a second
 * one and the exit button.
 */
#include "game/screens/spaceship/csSpaceshipequipChangeview.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsSpaceshipequip.h"
#include "game/screens/spaceship/csBattleshipinfo.h"
#include "game/screens/spaceship/csSpaceshipRules.h"
#include "game/screens/spaceship/csSpaceshipScreens.h"
#include "game/screens/spaceship/csSpaceshipequipRules.h"
#include "game/screens/spaceship/csSpaceshipequipitem.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace spaceship {

void TurnSortArrows(eng::GameObject* button, bool descending) {
    if (button == nullptr) return;
    const float z = descending ? 270.f : 90.f;
    eng::GameObject* selected = button->FindChild("Selected");
    // Either arrow may be missing: without a "Selected" child the second pointer is null, and the
    // loop skips it.
    for (eng::GameObject* arrow :
         {button->GetChild(1), selected != nullptr ? selected->GetChild(2) : nullptr})
        if (arrow != nullptr) arrow->transform()->SetLocalEulerAngles({0.f, 0.f, z});
}

}  // namespace spaceship

using namespace spaceship;

void csSpaceshipequipChangeview::Start() {
    csUIView::Start();
    if (const csJsondatas* db = csJsondatas::INSTANCE.get()) m_hashRankorder = EquipRankorder(*db);
    // The pointer is static, one for all rows, so they refer to whichever view assigned it last.
    csSpaceshipequipitem::m_lpParentview = this;
}

void csSpaceshipequipChangeview::InitEquipChangeview(csBattleshipinfo* opener, const ZGS_MYSPACESHIP& ship,
                                                     int32_t equiptype, int32_t currentequip,
                                                     csBattleshipinfo* notify) {
    m_lpOpener = opener;
    // A kind outside 0..2 has no icon; the sprite and the caption then stay as they were.
    if (const char* icon = EquipTitleicon(equiptype)) {
        if (eng::Image* img = m_imgTitleicon.get()) img->SetSprite(csIcon::LoadSprite(icon));
        csIcon::SetText(m_strTitle, EquipCaption(equiptype));
    }
    NativeScaled(m_imgTitleicon.get(), 0.5f);
    m_lpBattleshipinfo = notify;
    // Kept for later: ChangeEquip sends this ship as the target of the request.
    m_iMyspaceshipindex = ship.m_iUniqindex;
    // The rank order is read before the first frame too: a fill right after creation sorts by it.
    if (m_hashRankorder.empty())
        if (const csJsondatas* db = csJsondatas::INSTANCE.get()) m_hashRankorder = EquipRankorder(*db);
    csSpaceshipequipitem::m_lpParentview = this;

    ClearChildren(m_tfItemparent.get());
    m_listEquips.clear();
    if (const csUserManager* um = csUserManager::INSTANCE.get())
        for (const auto& [id, piece] : um->m_hashMyspaceshipquips) {
            // Leaves out the piece already in the slot and other slot kinds. Pieces worn by other
            // ships stay in the list.
            if (id == currentequip || piece.m_iArtifactindex != equiptype) continue;
            eng::GameObject* row = AddCell(m_tfItemparent.get(), m_pfEquipitem.get());
            auto* item = row != nullptr ? row->GetComponent<csSpaceshipequipitem>() : nullptr;
            if (item == nullptr) continue;
            row->SetActive(true);
            item->InitEquipicon(piece);
            m_listEquips.emplace_back(item);
        }
    // Judged by the rows built, not by the store, so the notice also appears when the held pieces
    // are all of another kind.
    csIcon::SetActive(m_objAlimtext, m_listEquips.empty());
    // A sort still under way from an earlier fill or tap is stopped first, so two do not run side
    // by side.
    StopCoroutine("CoSortEquips");
    StartCoroutine(CoSortEquips(), "CoSortEquips");
}

int32_t csSpaceshipequipChangeview::CompareEquipitems(const ZGS_MYSPACESHIPEQUIP& a,
                                                      const ZGS_MYSPACESHIPEQUIP& b) const {
    // A rank missing from the order table counts as 0.
    auto order = [this](const ZGS_MYSPACESHIPEQUIP& p) {
        const auto it = m_hashRankorder.find(Rank(p.m_strRank));
        return it != m_hashRankorder.end() ? it->second : 0;
    };
    int64_t ka = 0, kb = 0;
    switch (m_iSortmode) {
        case 0:
            ka = a.m_iUniqindex, kb = b.m_iUniqindex;
            break;
        case 1:
            ka = a.m_iExp, kb = b.m_iExp;
            break;
        case 2:
            ka = order(a), kb = order(b);
            break;
        default:
            return 0;
    }
    if (ka == kb) return 0;
    const bool less = ka < kb;
    // Directions are stored per sort mode. With experience 40 against 90, ascending gives less =
    // true, desc = false and so -1; descending makes the two equal and gives 1.
    const bool desc = m_iSortmode >= 0 && m_iSortmode < 3 && m_bDescendings[static_cast<size_t>(m_iSortmode)];
    return (less != desc) ? -1 : 1;
}

void csSpaceshipequipChangeview::SortEquips() {
    // Rows destroyed since the last sort leave empty references, which the loops below would
    // dereference.
    std::erase_if(m_listEquips, [](const eng::Ref<csSpaceshipequipitem>& r) { return !r; });
    // Detaching the rows and attaching them again in list order makes the child order match the
    // sorted list.
    for (const auto& row : m_listEquips) row->gameObject()->transform()->SetParent(nullptr, false);
    for (size_t i = 0; i < m_btnSorts.size(); ++i)
        if (eng::GameObject* b = m_btnSorts[i].get(); b != nullptr && b->activeInHierarchy())
            SetChildActive(b, "Selected", static_cast<int32_t>(i) == m_iSortmode);
    // std::sort is not stable, so rows with equal keys may come out in any order among themselves.
    std::sort(m_listEquips.begin(), m_listEquips.end(),
              [this](const eng::Ref<csSpaceshipequipitem>& a, const eng::Ref<csSpaceshipequipitem>& b) {
                  return CompareEquipitems(a->m_Spaceshipequip, b->m_Spaceshipequip) < 0;
              });
    if (eng::GameObject* parent = m_tfItemparent.get())
        for (const auto& row : m_listEquips)
            row->gameObject()->transform()->SetParent(parent->transform(), false);
}

eng::Task csSpaceshipequipChangeview::CoSortEquips() {
    SortEquips();
    co_await eng::NextFrame();
}

// A tap on the current mode flips its direction; a tap on another mode switches to it with the
// direction it last had. The mode indexes both three-entry arrays, so it must be 0, 1 or 2.
void csSpaceshipequipChangeview::OnClickedSort(int32_t mode) {
    if (mode == m_iSortmode) {
        bool& desc = m_bDescendings[static_cast<size_t>(mode)];
        desc = !desc;
        TurnSortArrows(m_btnSorts[static_cast<size_t>(mode)].get(), desc);
    }
    m_iSortmode = mode;
    StopCoroutine("CoSortEquips");
    StartCoroutine(CoSortEquips(), "CoSortEquips");
}

void csSpaceshipequipChangeview::OnClickedRightExit() {
    if (m_bBusy) return;
    // Closing goes through the screen that opened the list, which is held apart from the one
    // notified of a change.
    if (csBattleshipinfo* b = m_lpOpener.get()) b->OnClickExitAccessory();
}

void csSpaceshipequipChangeview::ChangeEquip(const ZGS_MYSPACESHIPEQUIP& piece) {
    if (m_bBusy) return;  // one request at a time
    // Set before the coroutine starts, so a second tap finds it set. The coroutine gets plain
    // numbers, as the piece reference need not outlive this call.
    m_bBusy = true;
    StartCoroutine(CoChangeEquip(piece.m_iUniqindex, piece.m_iArtifactindex, m_iMyspaceshipindex),
                   "CoChangeEquip");
}

eng::Task csSpaceshipequipChangeview::CoChangeEquip(int32_t myequip, int32_t equiptype,
                                                    int32_t myspaceshipindex) {
    // Nothing else in this class sets m_bBusy back to false, so its release rests on this hold,
    // which lives as long as the coroutine.
    csBusyHold<csSpaceshipequipChangeview> hold{this, &csSpaceshipequipChangeview::m_bBusy};
    eng::TaskOf<csOutcome<ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U>> call =
        csRequestTask::Call<ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U>(
            [=](csNetworkManager& n) {
                return n.SendEquipSpaceshipequip(myequip, equiptype, myspaceshipindex);
            },
            {.overlayFrame = true});
    const csOutcome<ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U> outcome = co_await call;
    if (outcome.ok()) ProcessChangeEquip(outcome.value());
}

void csSpaceshipequipChangeview::ProcessChangeEquip(const ZGS_EQUIP_SPACESHIPEQUIP_SUCC_U& rec) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    // a reply naming a slot, ship or piece not held changed nothing
    if (um == nullptr || !um->FitsSpaceshipequip(rec)) return;
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
    // A copy, so the two assignments below do not touch the store. For an emptied slot of kind 2
    // (piece index 0) it ends up with kind 2 and ship 0.
    ZGS_MYSPACESHIPEQUIP shown;
    if (const auto p = um->m_hashMyspaceshipquips.find(rec.m_iEquipindex);
        p != um->m_hashMyspaceshipquips.end())
        shown = p->second;
    shown.m_iArtifactindex = rec.m_iEquiptype;  // an emptied slot still names its kind
    shown.m_iSpaceshipuniqindex = rec.m_iEquipindex > 0 ? rec.m_iMyspaceshipindex : 0;
    if (csBattleshipinfo* b = m_lpBattleshipinfo.get()) {
        // The detail takes the new piece before it is told to close the list; no member of this
        // view is used after that.
        b->ChangeEquip(shown);
        b->OnClickExitAccessory();
    }
}
