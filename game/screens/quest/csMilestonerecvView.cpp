/*
 * Fills the reward screen for a claimed package and runs it in stages, each a coroutine.
 * InitMilestonerecvView builds the cells and starts the opening. The end of the opening, or its
 * absence, leads through OnOpeningComplete to the reveal of the cells one by one. OK then either
 * closes the screen or first shows the received operators and the skin in turn. Two flags keep the
 * reveal and the popup round from starting twice, and whatever is used after a wait is copied,
 * looked up again or held by reference.
 */
#include "game/screens/quest/csMilestonerecvView.h"

#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/quest/csQuestUtil.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csOperatorrecvPopup.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csUIView.h"

namespace {

// Compared with an item index divided by 100000, so 1100000 to 1199999 count as skins; 1100007
// gives 11.
constexpr int32_t kSkinFamily = 11;

// Finds the parent for the popups and gives null when the navigator, the lobby root or its
// "Canvas" child is absent. It is looked up for each popup, since frames pass between them.
eng::Transform* LobbyCanvas() {
    const csNavigator* nav = csNavigator::CURRENT;
    eng::GameObject* root = nav != nullptr ? nav->LobbyRoot() : nullptr;
    eng::GameObject* canvas = root != nullptr ? root->FindChild("Canvas") : nullptr;
    return canvas != nullptr ? canvas->transform() : nullptr;
}

// An equipment cell's picture; a kind the table does not hold, or a grade letter with no picture
// number, keeps the template's picture.
void SetEquipPicture(eng::GameObject* cell, const std::string& path) {
    eng::Image* img = cell != nullptr ? cell->GetComponent<eng::Image>() : nullptr;
    if (img == nullptr || path.empty()) return;
    img->SetSprite(questui::Sprite(path));
}

}  // namespace

// For the icon "Opeq" and grade B the number is 2, which gives "Images/UI/Gameitem/Opeq002". A
// grade number of 0 means the letter has none.
std::string csMilestonerecvView::EquipPicture(const jsText& icon, std::u16string_view grade) {
    const int32_t number = csItemrecvPopup::GradeNumber(grade);
    if (!icon || icon->empty() || number == 0) return {};
    return eng::Format("Images/UI/Gameitem/{0}{1:D3}", *icon, number);
}

// Adds a cell as the last child of the item parent, so the order of calls is the order of the
// reveal. Item and equipment cells are forced to 150 by 150, while part cells keep their
// template's size. May return null.
eng::GameObject* csMilestonerecvView::MakeCell(const eng::ObjectTemplate* tmpl, bool sized) {
    eng::GameObject* cell = csUIView::PlaceUnder(tmpl, m_tfItemparent.get());
    if (cell != nullptr && sized)
        if (auto* rt = cell->rectTransform()) rt->SetSizeDelta({150.f, 150.f});
    return cell;
}

// Cells are made in a fixed order: items, parts, operator equipment, spaceship equipment. The
// operators get no cell; they are moved into the screen and kept until OK is pressed.
void csMilestonerecvView::InitMilestonerecvView(int32_t packageindex, const std::vector<ZGS_MYITEM>& items,
                                                const std::vector<ZGS_MYPART>& parts,
                                                const std::vector<ZGS_MYSPACESHIPEQUIP>& shipequips,
                                                const std::vector<ZGS_MYOPERATOREQUIP>& opequips,
                                                std::vector<ZGS_MYOPERATOR> operators, int32_t addarmor) {
    questui::Show(m_objBack.get(), true);
    m_arrRecvoperators = std::move(operators);
    // Reset before the items are read, so a skin from an earlier call isn't shown again on OK.
    m_iRecvskinindex = 0;
    const jsIteminfo* package = questui::ItemRow(packageindex);
    const std::string name = package != nullptr && package->NAME ? *package->NAME : std::string();
    questui::SetText(m_strRecvmessage.get(), eng::Format(questui::PopupText("csMilestonerecvView1-1"), name));
    csUIView::DestroyChildren(m_tfItemparent.get());

    for (const ZGS_MYITEM& item : items) {
        // Item 15 never gets a cell, and neither does an entry with a count below 1.
        if (item.m_iItemindex == 15 || item.m_iCount < 1) continue;
        // Remembered for the popup after OK. If the list holds several skins, the last one read is
        // kept.
        if (item.m_iItemindex / 100000 == kSkinFamily) m_iRecvskinindex = item.m_iItemindex;
        eng::GameObject* cell = MakeCell(m_pfItem.get(), true);
        if (cell == nullptr) break;
        questui::SetImage(cell, "", questui::ItemSprite(item.m_iItemindex));
        // A single item shows no number. From 2 on, the badge (child 0) is shown and its own first
        // child gets the count with separators, 1200 as "1,200".
        if (item.m_iCount >= 2) {
            eng::GameObject* badge = cell->GetChild(0);
            questui::Show(badge, true);
            questui::SetLabel(badge != nullptr ? badge->GetChild(0) : nullptr, "",
                              eng::Format("{0:#,###}", item.m_iCount));
        }
    }
    for (const ZGS_MYPART& part : parts) {
        eng::GameObject* cell = MakeCell(m_pfParts.get(), false);
        if (auto* icon = cell != nullptr ? cell->GetComponentInChildren<csPartsicon>(true) : nullptr)
            icon->InitIcon(gameObject(), part);
    }
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    for (const ZGS_MYOPERATOREQUIP& equip : opequips) {
        eng::GameObject* cell = MakeCell(m_pfItem.get(), true);
        // Stays empty when there is no table, no row or no icon; the path is then empty too and
        // the cell keeps its picture.
        jsText icon;
        if (db != nullptr)
            if (auto it = db->m_hashOperatorequips.find(equip.m_iEquipindex);
                it != db->m_hashOperatorequips.end() && it->second)
                icon = it->second->ICON;
        SetEquipPicture(cell, EquipPicture(icon, equip.m_strRank));
    }
    for (const ZGS_MYSPACESHIPEQUIP& equip : shipequips) {
        eng::GameObject* cell = MakeCell(m_pfItem.get(), true);
        jsText icon;
        if (db != nullptr)
            if (auto it = db->m_hashSpaceshipArtifacts.find(equip.m_iArtifactindex);
                it != db->m_hashSpaceshipArtifacts.end() && it->second)
                icon = it->second->ICON;
        SetEquipPicture(cell, EquipPicture(icon, equip.m_strRank));
    }
    // The bonus is added to the end of what the label already says. With the text "[{0}]" and a
    // bonus of 3 this appends "[3]".
    if (addarmor >= 1) {
        const std::string text = m_strRecvitems.get() != nullptr ? m_strRecvitems->text() : std::string();
        questui::SetText(
            m_strRecvitems.get(),
            text + eng::Format(questui::PopupText("csMilestonerecvView1-1"), std::to_string(addarmor)));
    }
    if (eng::SkeletonGraphic* opening = m_objOpening.get()) opening->gameObject()->SetActive(false);
    // Cleared before the coroutine starts, or OnOpeningComplete would return at once and the cells
    // would never be revealed.
    m_bOpened = false;
    StartCoroutine(CoOpening(), "CoOpening");
}

// Waits one frame and then plays the opening once. Without a skeleton or without the "in"
// animation it goes straight to OnOpeningComplete, so the cells are revealed either way.
eng::Task csMilestonerecvView::CoOpening() {
    co_await eng::NextFrame();
    eng::SkeletonGraphic* opening = m_objOpening.get();
    if (opening == nullptr) {
        OnOpeningComplete();
        co_return;
    }
    opening->gameObject()->SetActive(true);
    opening->Initialize(true);
    // Must come before SetAnimation, as clearing the tracks afterwards would remove the animation
    // just set.
    opening->ClearTracks();
    eng::TrackEntry* track = opening->SetAnimation(0, "in", false);
    if (track == nullptr) {
        OnOpeningComplete();
        co_return;
    }
    // Listened to before the first advance, so an opening of no length still ends it.
    eng::Ref<csMilestonerecvView> self(this);
    // The listener holds a reference and not the bare pointer, because the screen may be gone by
    // the time the animation completes.
    track->Complete.AddListener([self](eng::TrackEntry&) {
        if (csMilestonerecvView* view = self.get()) view->OnOpeningComplete();
    });
    // An advance of no time applies the first pose, so the bounds matched on the next line are
    // those of the animation's start.
    opening->Advance(0.f);
    opening->MatchRectTransformWithBounds();
}

void csMilestonerecvView::OnOpeningComplete() {
    // A second call would hide the opening again and run the reveal twice over the same cells.
    if (m_bOpened) return;
    m_bOpened = true;
    questui::Show(m_objBack.get(), false);
    if (eng::SkeletonGraphic* opening = m_objOpening.get()) opening->gameObject()->SetActive(false);
    StartCoroutine(CoShowItems(), "CoShowItems");
}

// Starts one cell per frame. Cells without an animation are passed over and cost no frame.
eng::Task csMilestonerecvView::CoShowItems() {
    eng::GameObject* parent = m_tfItemparent.get();
    for (int i = 0; parent != nullptr && i < parent->childCount(); ++i) {
        auto* anim = parent->GetChild(i)->GetComponent<eng::Animation>();
        if (anim == nullptr) continue;
        anim->Play(kCellAnimation);
        co_await eng::NextFrame();
        // Fetched again after the wait, since the parent may have been destroyed in between; null
        // ends the loop.
        parent = m_tfItemparent.get();
    }
}

void csMilestonerecvView::OnClickedOK() {
    // The received units show one round only, however often OK is pressed meanwhile.
    if (m_bShowingunits) return;
    if (!m_arrRecvoperators.empty() || m_iRecvskinindex != 0) {
        // Never lowered again: the round ends by destroying the screen.
        m_bShowingunits = true;
        StartCoroutine(CoShowRecvunits(), "CoShowRecvunits");
        return;
    }
    eng::Destroy(gameObject());
}

// Shows one popup at a time and goes on when it is destroyed or no longer active. A popup that
// couldn't be opened is null, so its wait ends at once and the next one follows.
eng::Task csMilestonerecvView::CoShowRecvunits() {
    // A copy: the list is this screen's and the loop waits across frames.
    const std::vector<ZGS_MYOPERATOR> operators = m_arrRecvoperators;
    for (const ZGS_MYOPERATOR& op : operators) {
        eng::Ref<eng::GameObject> popup(
            csOperatorrecvPopup::ShowOperatorrecvPopup(op.m_iOperatorindex, LobbyCanvas()));
        while (popup && popup->activeInHierarchy()) co_await eng::NextFrame();
    }
    if (m_iRecvskinindex >= 1) {
        // Without a row for the skin the popup is still opened, with 0 as the operator.
        const jsIteminfo* skin = questui::ItemRow(m_iRecvskinindex);
        eng::Ref<eng::GameObject> popup(csOperatorrecvPopup::ShowOperatorskinrecvPopup(
            skin != nullptr ? skin->DATA1 : 0, m_iRecvskinindex, LobbyCanvas()));
        while (popup && popup->activeInHierarchy()) co_await eng::NextFrame();
    }
    m_arrRecvoperators.clear();
    eng::Destroy(gameObject());
}
