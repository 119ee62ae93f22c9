// The tier-up panel of the parts detail screen: parts of the same tier (and, where the tier
// asks it, the same slot shape) are chosen as material and fed to the part in one TIERUP_PARTS.
#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/csPopupcodes.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsParts.h"
#include "game/screens/parts/csPartsGrid.h"
#include "game/screens/parts/csPartsStatline.h"
#include "game/screens/parts/csPartsView.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOctagonlist.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csRequestTask.h"

using namespace csPartsStatline;

namespace {

// The slot of the first team that holds the part: fleet teams, then the three-on-three teams,
// then the solo team; -1 when none does.
int32_t TeamSlot(const csUserManager& um, int32_t uniqindex) {
    // Gives the slot number within one team, or -1. Slot 0 is a real answer, so callers test for
    // >= 0 and not for truth.
    auto find = [&](const csTeamloadout& team) {
        for (size_t s = 0; s < team.m_iPartsids.size(); ++s) {
            if (team.m_iPartsids[s] == uniqindex) return static_cast<int32_t>(s);
        }
        return -1;
    };
    for (const csTeamloadout& t : um.m_Myteams) {
        if (const int32_t s = find(t); s >= 0) return s;
    }
    for (const csTeamloadout& t : um.m_Pvp3on3team) {
        if (const int32_t s = find(t); s >= 0) return s;
    }
    // The solo team is asked last, so its -1 is also the answer for a part that no team holds.
    return find(um.m_Pvpsoloteam);
}

// Locked parts and parts in a team are listed but cannot be fed. Choosing by hand and choosing
// automatically both ask here, so the two follow one rule. The team half rests on the mark that
// BuildMateriallist sets with TeamCheck.
bool Choosable(const csPartsicon& icon) { return icon.m_Mypartsdata.m_iLock != 1 && !icon.IsTeamsetting(); }

}  // namespace

// Gives the row of the tier to be reached, which holds the number of materials: a tier 2 part
// reads NEEDTIERUPCOUNT from row 3. The shape rule comes from the part's present tier instead, see
// BuildMateriallist. Null means that no tier-up is possible: tier below 1, top tier, row absent or
// count below 1. Callers must test for it.
std::shared_ptr<const jsPartsTierinfo> csPartsView::NextTierRow() const {
    // A count below 1 would send a tier-up without material: refused.
    const int32_t tier = Tier(m_Partsdata);
    auto row = tier >= 1 && tier < kMaxTier ? TierRow(tier + 1) : nullptr;
    return row && row->NEEDTIERUPCOUNT >= 1 ? row : nullptr;
}

// Counts the marks on the listed icons, not the copies in the slots. The two agree only as long as
// each change of a mark also adds or removes its copy.
int32_t csPartsView::ChosenCount() const {
    int32_t n = 0;
    for (const auto& icon : m_lstMaterialicons) n += icon && icon->ISCHECK();
    return n;
}

// Makes one icon for each owned part that fits, in the order of the owned list. The icons hang
// directly under the screen at first; CoArrangeMaterials sorts them and moves them into the grid a
// frame later.
void csPartsView::BuildMateriallist() {
    for (const auto& icon : m_lstMaterialicons) {
        if (icon) eng::Destroy(icon->gameObject());
    }
    m_lstMaterialicons.clear();
    const csUserManager* um = csUserManager::INSTANCE.get();
    const int32_t tier = Tier(m_Partsdata);
    const auto tierRow = TierRow(tier);
    const int32_t shape = Shape(m_Partsdata);
    // Without a tier of 1 to 9 and its row there is nothing to feed.
    if (um != nullptr && tierRow) {
        for (const ZGS_MYPART& r : um->m_arrMyparts) {
            // The part being upgraded is in the owned list as well and must not be offered as its
            // own material.
            if (r.m_iUniqindex == m_Partsdata.m_iUniqindex) continue;
            // With NOSHAPE 0 the shapes must match, and a part without a valid shape (0) then gets
            // no materials at all. With any other value the shape is not asked, so a tier 2 part
            // of another shape is listed too.
            if (tierRow->NOSHAPE == 0 && (shape == 0 || Shape(r) != shape)) continue;
            if (r.m_arrTier[0] != tier) continue;
            csPartsicon* icon = CreatePartsIcon(r);
            if (icon == nullptr) continue;
            icon->gameObject()->SetParent(gameObject(), false);
            csIcon::SetActive(icon->m_objIsnewicon, false);
            // The mark shows the slot the part is flown in, and it is what makes Choosable refuse
            // the icon.
            if (const int32_t slot = TeamSlot(*um, r.m_iUniqindex); slot >= 0) icon->TeamCheck(slot);
            m_lstMaterialicons.emplace_back(icon);
        }
    }
    // Called for an empty list too, so that the old rows go and the empty grid is still drawn.
    ResetMaterialgrid();
}

// Drops the old rows, lays out kMaterialStartRows empty ones and starts the arranging. Without a
// row template no rows are laid here, but the arranging still starts.
void csPartsView::ResetMaterialgrid() {
    eng::Transform* content = m_tfPartsparent.get();
    if (content == nullptr) return;
    csPartsGrid::DropRows(content);
    const eng::ObjectTemplate* rowTemplate = m_pfUnitlistitem[0].get();
    for (int i = 0; rowTemplate && i < kMaterialStartRows; ++i) {
        eng::GameObject* row = eng::Instantiate(rowTemplate, content->gameObject());
        csOctagonlist* list = row ? row->GetComponent<csOctagonlist>() : nullptr;
        if (list == nullptr) break;
        list->InitOctagonlist(kMaterialPerRow);
        row->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        row->transform()->SetLocalScale({kMaterialRowScale, kMaterialRowScale, 1.f});
    }
    StartCoroutine(CoArrangeMaterials(), "CoArrangeMaterials");
}

// Answers below, equal to or above 0, as a sort by part index needs. The values are compared and
// not subtracted, so large indexes cannot overflow. Parts 4001 and 4002 give -1, and 1 when
// descending; equal indexes give 0 either way.
int csPartsView::CompareMaterials(const csPartsicon& a, const csPartsicon& b) const {
    if (m_iSortmode != 0) return 0;  // level: parts have none
    const int32_t ka = a.m_Mypartsdata.m_iPartindex, kb = b.m_Mypartsdata.m_iPartindex;
    const int sign = ka > kb ? 1 : ka < kb ? -1 : 0;
    return m_bSortdescending[0] ? -sign : sign;
}

eng::Task csPartsView::CoArrangeMaterials() {
    co_await eng::NextFrame();
    // Icons can be destroyed during the frame waited for. Dead entries must go before the sort,
    // because the comparison follows both references without a test.
    std::erase_if(m_lstMaterialicons, [](const eng::Ref<csPartsicon>& i) { return !i; });
    // The sort has to be stable: parts with the same index keep their order, and the level mode,
    // where all compare equal, leaves the list as it stands.
    std::stable_sort(m_lstMaterialicons.begin(), m_lstMaterialicons.end(),
                     [this](const eng::Ref<csPartsicon>& a, const eng::Ref<csPartsicon>& b) {
                         return CompareMaterials(*a, *b) < 0;
                     });
    eng::Transform* content = m_tfPartsparent.get();
    int index = 0;
    for (const auto& ref : m_lstMaterialicons) {
        if (content == nullptr) break;
        csPartsicon* icon = ref.get();
        icon->gameObject()->SetActive(true);
        csOctagonlist* row =
            PlaceIconInGrid(index, icon, content, 2, kMaterialPerRow, kMaterialRowScale, true);
        if (row == nullptr) break;
        ScaleGridIcon(icon->transform(), row);
        // The index moves on only after an icon was placed, so the cells fill without gaps.
        ++index;
    }
}

// A press on the other sort selects it; a press on the selected one turns its direction. The range
// test comes first because the mode is used as an array index.
void csPartsView::OnClickedMaterialsort(int32_t mode) {
    if (mode < 0 || mode > 1) return;
    const auto m = static_cast<size_t>(mode);
    if (mode == m_iSortmode) {
        m_bSortdescending[m] = !m_bSortdescending[m];
        // Descending turns the arrow to 270 degrees, ascending to 90. Both arrow images of the
        // sort are turned, so the direction is the same whichever of them is shown.
        const float z = m_bSortdescending[m] ? 270.f : 90.f;
        for (const auto* arrows : {&m_imgDisableSorticons, &m_imgSelectedSorticons}) {
            if (eng::Image* img = (*arrows)[m].get()) img->transform()->SetLocalEulerAngles({0.f, 0.f, z});
        }
    }
    // Stored only after the comparison above; set earlier, every press would count as a second
    // press and turn the direction.
    m_iSortmode = mode;
    for (size_t i = 0; i < m_btnSorts.size(); ++i) {
        eng::Button* b = m_btnSorts[i].get();
        eng::GameObject* selected = b ? b->gameObject()->FindChild("Selected") : nullptr;
        if (selected) selected->SetActive(i == m);
    }
    // Only the order changes. The icons are not made anew, so marks and material copies stay.
    StartCoroutine(CoArrangeMaterials(), "CoArrangeMaterials");
}

void csPartsView::ShowTierupwords() {
    const auto next = NextTierRow();
    if (eng::Text* words = m_strTierupwords.get())
        words->SetText(next ? eng::Format("Tier up ({0} of {1} chosen)", ChosenCount(), next->NEEDTIERUPCOUNT)
                            : std::string("Tier up"));
    for (const auto& ref : m_objUsepartsicons) {
        eng::GameObject* slot = ref.get();
        // Child 0 of a slot is its background and child 1, if there is one, the copy of the chosen
        // part. The slot's words are therefore shown while it has no more than one child.
        eng::GameObject* back = slot != nullptr ? slot->GetChild(0) : nullptr;
        if (eng::GameObject* empty = back != nullptr ? back->FindChild("Text") : nullptr)
            empty->SetActive(slot->childCount() <= 1);
    }
}

void csPartsView::OnClickLevelupparts(int32_t /*unused*/) {
    if (m_bRequesting) return;
    // Asked before any panel is switched, so a part that cannot go higher gets the popup and keeps
    // its stats in view.
    const auto next = NextTierRow();
    if (!next) {
        csMessagePopup::ShowPopup(PopupTextOr("csPartsView1-3", kTopTierText), false);
        return;
    }
    if (eng::Button* status = m_btnStatus.get()) status->gameObject()->SetActive(true);
    if (eng::Button* up = m_btnLevelsup.get()) up->gameObject()->SetActive(false);
    csIcon::SetActive(m_objPartslistpan, true);
    csIcon::SetActive(m_objStatuspan, false);
    // As many slots are shown as the next tier needs materials: a count of 2 shows the first two
    // and hides the rest.
    for (size_t i = 0; i < m_objUsepartsicons.size(); ++i)
        csIcon::SetActive(m_objUsepartsicons[i], static_cast<int32_t>(i) < next->NEEDTIERUPCOUNT);
    ShowTierupwords();
}

// Undoes the switch made by OnClickLevelupparts. The slots are only hidden: marks and copies stay,
// so the choice is there again when the panel is reopened.
void csPartsView::OnClickedStatus() {
    if (m_bRequesting) return;
    if (eng::Button* status = m_btnStatus.get()) status->gameObject()->SetActive(false);
    if (eng::Button* up = m_btnLevelsup.get()) up->gameObject()->SetActive(true);
    csIcon::SetActive(m_objPartslistpan, false);
    csIcon::SetActive(m_objStatuspan, true);
    for (const auto& slot : m_objUsepartsicons) csIcon::SetActive(slot, false);
}

// The copies must go at once. AddMaterialcopy looks at the child count within the same press, and
// a copy still waiting to be destroyed would make its slot look taken.
void csPartsView::ClearMaterialcopies() {
    for (const auto& slot : m_objUsepartsicons) {
        eng::GameObject* s = slot.get();
        if (eng::GameObject* copy = s ? s->GetChild(1) : nullptr) eng::DestroyImmediate(copy);
    }
}

// Puts a copy into the given slot, or into the first free one when the slot is negative. After the
// middle of three is unchosen, the next choice takes that gap. A given slot that is already filled
// stays as it is.
void csPartsView::AddMaterialcopy(const csPartsicon& icon, int32_t slot) {
    for (size_t i = 0; i < m_objUsepartsicons.size(); ++i) {
        eng::GameObject* s = m_objUsepartsicons[i].get();
        if (s == nullptr || (slot >= 0 && static_cast<int32_t>(i) != slot)) continue;
        if (s->childCount() > 1) continue;  // holds a copy already
        csPartsGrid::CopyPartsicon(icon, s);
        return;
    }
}

void csPartsView::OnClickedIcon(eng::GameObject* obj) {
    csPartsicon* icon = obj ? obj->GetComponent<csPartsicon>() : nullptr;
    if (icon == nullptr || !Choosable(*icon)) return;
    // The limit holds only for choosing. A marked icon can still be unmarked when the count is
    // reached, or a full choice could not be changed.
    if (!icon->ISCHECK()) {
        const auto next = NextTierRow();
        if (!next || ChosenCount() >= next->NEEDTIERUPCOUNT) return;
    }
    // Without an argument SetCheck turns the mark and answers the new state, which decides whether
    // a copy is added or taken away.
    if (icon->SetCheck()) {
        AddMaterialcopy(*icon);
    } else {
        for (const auto& slot : m_objUsepartsicons) {
            eng::GameObject* s = slot.get();
            eng::GameObject* copy = s ? s->GetChild(1) : nullptr;
            const csPartsicon* c = copy ? copy->GetComponent<csPartsicon>() : nullptr;
            // The copy is found by the part's unique number, since slots fill in the order of the
            // taps and not in that of the list.
            if (c && c->m_Mypartsdata.m_iUniqindex == icon->m_Mypartsdata.m_iUniqindex) {
                // Destroyed at once because CheckTierupReady below counts the slot's children to
                // bring its words back.
                eng::DestroyImmediate(copy);
                break;
            }
        }
    }
    CheckTierupReady();
}

// Chooses anew from the top of the list in its present order, whatever was chosen by hand. With a
// need of 3 and the list 57, 54 (locked), 55 (in a team), 51, 56, the slots get 57, 51 and 56.
void csPartsView::OnClickedAutoselect() {
    const auto next = NextTierRow();
    if (!next) return;
    const int32_t need = next->NEEDTIERUPCOUNT;
    ClearMaterialcopies();
    int32_t n = 0;
    for (const auto& ref : m_lstMaterialicons) {
        csPartsicon* icon = ref.get();
        if (icon == nullptr || !Choosable(*icon)) continue;
        // The loop goes on after the need is met, to take the marks off choices made earlier.
        // Stopping here could leave more parts marked than the tier asks for.
        if (n >= need) {
            icon->SetCheck(false);
        } else {
            icon->SetCheck(true);
            AddMaterialcopy(*icon, n);
            ++n;
        }
    }
    eng::GameObject* ready = m_btnTierupbutton ? m_btnTierupbutton->FindChild("enable") : nullptr;
    if (ready) ready->SetActive(n >= need);
    ShowTierupwords();
}

// Redraws the button and its words from the present marks, and answers whether enough are chosen.
// Without a next tier it answers false and leaves the look untouched.
bool csPartsView::CheckTierupReady() {
    const auto next = NextTierRow();
    if (!next) return false;
    const bool isReady = ChosenCount() >= next->NEEDTIERUPCOUNT;
    eng::GameObject* ready = m_btnTierupbutton ? m_btnTierupbutton->FindChild("enable") : nullptr;
    if (ready) ready->SetActive(isReady);
    ShowTierupwords();
    return isReady;
}

void csPartsView::OnClickedTierupStart() {
    if (m_bRequesting) return;
    // The marks are counted again at the press. The "enable" child is only a look, and the button
    // can be pressed without it.
    if (CheckTierupReady()) {
        StartCoroutine(CoTierupParts(), "CoTierupParts");
        return;
    }
    // Not enough chosen: the press says what it waits for.
    const auto next = NextTierRow();
    csMessagePopup::ShowPopup(next ? eng::Format(PopupTextOr("csPartsView1-1", kNeedMaterialsText),
                                                 next->NEEDTIERUPCOUNT, ChosenCount())
                                   : PopupTextOr("csPartsView1-3", kTopTierText),
                              false);
}

eng::Task csPartsView::CoTierupParts() {
    // Raised before the request goes out and lowered by ProcessTierupReply on failure or by
    // CoTierupSuccess at its end. Until then this press and both panel switches return early, and
    // the lock toggle is off as well.
    m_bRequesting = true;
    SetLockInteractable(false);
    const int32_t uniq = m_Partsdata.m_iUniqindex;
    // Lives in the coroutine for as long as the call is awaited, so the lambda may hold it by
    // reference.
    std::vector<int32_t> materials;
    eng::TaskOf<csOutcome<ZGS_TIERUP_PARTS_SUCC_U>> call = csRequestTask::Call<ZGS_TIERUP_PARTS_SUCC_U>(
        [this, uniq, &materials](csNetworkManager& n) {
            // The list is gathered on the first send only. Should the lambda run again, it sends
            // the same materials even if marks changed in the meantime.
            if (materials.empty()) {
                for (const auto& icon : m_lstMaterialicons) {
                    if (icon && icon->ISCHECK()) materials.push_back(icon->m_Mypartsdata.m_iUniqindex);
                }
            }
            return n.SendTierupParts(uniq, static_cast<int32_t>(materials.size()), materials);
        },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_TIERUP_PARTS_SUCC_U> outcome = co_await call;
    ProcessTierupReply(outcome);
}

// A success keeps m_bRequesting raised and leaves it to the presentation. The other outcomes lower
// it here and keep the marks and copies, so the player can press again without choosing anew.
void csPartsView::ProcessTierupReply(const csOutcome<ZGS_TIERUP_PARTS_SUCC_U>& outcome) {
    if (outcome.ok()) {
        // The state holds the upgraded part, the materials gone; the presentation ends the request.
        csLobbyHub* hub = csLobbyHub::CURRENT;
        if (csBattleshipsetting* fleet = hub ? hub->BattleshipSetting() : nullptr) {
            fleet->SetAllTeamsettings();
            fleet->ReloadPartslist();
        }
        StartCoroutine(CoTierupSuccess(outcome.value().m_arrParts[0]), "CoTierupSuccess");
        return;
    }
    // Words are shown for a refusal and for a success reply that gave no usable result. A foreign
    // reply or none passes without a popup from here.
    if (outcome.first<ZGS_TIERUP_PARTS_FAIL_U>() != nullptr ||
        outcome.answer().Opcode() == proto::Op(ZGSProtocol::ZGS_TIERUP_PARTS_SUCC_U))
        csMessagePopup::ShowPopup(kTierupFailText, false);
    m_bRequesting = false;
    SetLockInteractable(true);
}

// The record is taken by value: the outcome it comes from is gone long before the wait below ends.
eng::Task csPartsView::CoTierupSuccess(ZGS_MYPART upgraded) {
    eng::Animation* anim = gameObject()->GetComponent<eng::Animation>();
    if (anim) anim->Stop();
    for (const auto* texts : {&m_strResultBoostnum, &m_strResultBoosttext}) {
        for (const auto& t : *texts) {
            if (t) t->SetText("");
        }
    }
    if (anim) anim->Play(kTierupAnimation);
    // The screen stays busy for the whole wait, with or without an Animation to play.
    co_await eng::WaitSeconds(kTierupShow);
    m_bRequesting = false;
    SetLockInteractable(true);
    // Draws the screen anew for the upgraded record and hands back the team, ship and rank it
    // already had, so the equip button still refers to the same slot.
    InitPartsview(upgraded, 1, m_bFromTeamsetting, m_Fleetsetting.get(), m_iSpaceshipindex,
                  m_strSpaceshiprank);
    // The presentation is art this client has not: the words say what it showed.
    const auto row = PartsRow(upgraded.m_iPartindex);
    // A row that is absent, or a name that is absent or empty, gives "The part", so the sentence
    // stays whole.
    const std::string name = row && row->NAME && !row->NAME->empty() ? *row->NAME : std::string("The part");
    csMessagePopup::ShowPopup(eng::Format(PopupTextOr("csPartsView1-2", kTieredupText), name, Tier(upgraded)),
                              false);
}
