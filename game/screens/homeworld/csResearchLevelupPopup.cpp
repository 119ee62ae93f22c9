/*
 * Shows what raising one ability costs and gives, then asks the server to raise it.
 * InitResearchLevelupPopup fills the popup from an ability index and its current level; the
 * level-up press starts a coroutine that sends the request, and a decoded success goes to
 * ShowLevelupTarget, which refreshes the icon, the lobby hub and the research room. The result
 * panel then stays until OnClickedLeveluppopup hides it and fills the popup again. m_bRequesting
 * ties these together: while it is set, raising, continuing and cancelling are all ignored.
 */
#include "game/screens/homeworld/csResearchLevelupPopup.h"

#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/jsContentrecords.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsEssence.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/screens/homeworld/csResearchUtil.h"
#include "game/screens/homeworld/csResearchroom.h"
#include "game/state/csHomeworldReplies.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUIView.h"

namespace {

// Both ends of each range are included, so 4 and 5 share one picture and 6 starts the next. Any
// index outside 0 to 13 gives null, and the caller then leaves the current sprite in place.
const char* IconSprite(int32_t n) {
    if (n >= 0 && n <= 3) return "Images/UI/Mothership/icon-research02";
    if (n >= 4 && n <= 5) return "Images/UI/Mothership/icon-research03";
    if (n >= 6 && n <= 9) return "Images/UI/Mothership/icon-research04";
    if (n >= 10 && n <= 13) return "Images/UI/Mothership/icon-research01";
    return nullptr;
}

// The search resumes behind the inserted text, so a replacement that itself contains the pattern
// is not expanded again. The pattern must not be empty: it would match at every position and the
// loop would not end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// Enabling the popup hides the result panel, so a result left from an earlier raise does not show.
void csResearchLevelupPopup::OnEnable() {
    if (m_objLevelup) m_objLevelup->SetActive(false);
}

// Level and gauge come from the arguments and the ability table, but the name and gauge colour are
// copied from the room's icon. Passing a null icon therefore keeps the name and colour of the
// previous call, which is how the popup redraws itself after a raise.
void csResearchLevelupPopup::SetAbilityicon(int32_t n, int32_t level, eng::GameObject* icon) {
    eng::GameObject* own = m_objAbilityicon.get();
    if (own == nullptr) return;
    if (const char* path = IconSprite(n))
        if (auto* img = own->GetComponent<eng::Image>())
            if (eng::Sprite* s = homeworld::LoadSafe("", path)) img->SetSprite(s);
    const jsAbilityinfo* row = research::Ability(n);
    homeworld::SetChildText(own, "Icon/Leveltag/level", "<size=25>Lv.</size>" + std::to_string(level));
    eng::GameObject* gauge = own->FindChild("Icon/Leveltag/Gauge");
    auto* fill = gauge != nullptr ? gauge->GetComponent<eng::Image>() : nullptr;
    // An ability without a table row shows an empty gauge.
    if (fill != nullptr) fill->SetFillAmount(row != nullptr ? research::Gauge(*row, level) : 0.f);
    if (icon == nullptr) return;
    if (eng::GameObject* title = icon->FindChild("Text (TMP)"))
        if (auto* t = title->GetComponent<eng::Text>()) homeworld::SetChildText(own, "Icon/Text", t->text());
    if (eng::GameObject* roomgauge = icon->FindChild("Leveltag/Gauge");
        roomgauge != nullptr && fill != nullptr)
        if (auto* g = roomgauge->GetComponent<eng::Image>()) fill->SetColor(g->color());
}

void csResearchLevelupPopup::InitResearchLevelupPopup(csResearchroom* room, int32_t n, int32_t level,
                                                      eng::GameObject* icon) {
    m_Researchroom = room;
    m_iAbilityindex = n;
    m_iLevel = level;
    if (eng::GameObject* list = m_tfItemlist.get()) {
        // Runs backwards because taking a child out shifts the ones behind it; a forward walk
        // would skip cells.
        for (int32_t i = list->childCount() - 1; i >= 0; --i) {
            eng::GameObject* child = list->GetChild(i);
            // These two are fixed parts of the list, not cost cells, and have to survive each
            // refill.
            if (child->name() == "TABLELEFT" || child->name() == "TABLERIGHT") continue;
            // Detached first, so the list no longer counts the old cell whenever its destruction
            // takes place.
            child->transform()->SetParent(nullptr, false);
            eng::Destroy(child);
        }
    }
    SetAbilityicon(n, level, icon);
    const jsAbilityinfo* row = research::Ability(n);
    const std::string title = row != nullptr ? row->TITLE_ENG.value_or("") : std::string();
    // The title names the level being bought: at level 3 it ends in "Lv.4".
    if (m_strTitle) m_strTitle->SetText(title + " Lv." + std::to_string(level + 1));
    if (m_strContent && row != nullptr) {
        // With 10 levels in the row, levels 0 to 9 describe the value of the next one, while level
        // 10 shows the message with the ability's title put in for {0}.
        if (level >= 0 && level < research::Levels(*row))
            m_strContent->SetText(row->LEVELUPPOPUP_ENG.value_or("") + " " +
                                  research::Value(*row, level + 1) + row->DESCTEXT_ENG.value_or(""));
        else
            m_strContent->SetText(
                ReplaceAll(homeworld::Popupcode("csResearchLevelupPopup1-1"), "{0}", title));
    }
    eng::GameObject* disable = m_btnLevelup ? m_btnLevelup->FindChild("disable") : nullptr;
    // No value and an empty list differ: the first locks the button below, the second leaves
    // nothing unmet and so leaves it usable.
    const std::optional<std::vector<research::csCost>> costs = research::Costs(n, level);
    if (!costs) {
        // The last level, or a row that does not read: nothing to pay, nothing to raise.
        for (const eng::Ref<eng::GameObject>& msg : m_objAlimmsg)
            if (msg) msg->SetActive(false);
        if (disable != nullptr) disable->SetActive(true);
        return;
    }
    bool all = true;
    for (const research::csCost& cost : *costs) {
        // Counted before the cell is made, so an unmet cost still locks the button when its cell
        // cannot be created.
        all = all && cost.met;
        eng::GameObject* cell = csUIView::PlaceUnder(m_pfGameicon, m_tfItemlist.get());
        if (cell == nullptr) continue;
        if (cell->childCount() > 0)
            if (auto* shortcut = cell->GetChild(0)->GetComponent<csItemshortcut>())
                shortcut->InitItemshortcut(cost.item, nullptr);
        if (eng::GameObject* itemicon = cell->FindChild("itemicon")) {
            if (auto* img = itemicon->GetComponent<eng::Image>())
                img->SetSprite(homeworld::ItemIcon(cost.item));
            homeworld::SetChildActive(itemicon, "check", cost.met);
        }
        if (eng::GameObject* tag = cell->FindChild("tagname"))
            if (auto* t = tag->GetComponent<eng::Text>()) {
                t->SetText(cost.text);
                // Only an unmet cost is recoloured; a met one keeps the colour of its template.
                if (!cost.met) t->SetColor({1.f, 0.f, 0.f, 1.f});
            }
    }
    // Exactly one of the two messages is switched on: the first when some cost is unmet, the
    // second when all are met.
    if (m_objAlimmsg[0]) m_objAlimmsg[0]->SetActive(!all);
    if (m_objAlimmsg[1]) m_objAlimmsg[1]->SetActive(all);
    if (disable != nullptr) disable->SetActive(!all);
    // The right edge outlived the clearing above, so it has to be moved behind the newly added
    // cells.
    if (eng::GameObject* list = m_tfItemlist.get())
        if (eng::GameObject* right = list->FindChild("TABLERIGHT")) right->transform()->SetAsLastSibling();
}

void csResearchLevelupPopup::OnClickedLevelup() {
    // Whether the raise is possible is asked again at the press instead of being taken from what
    // was drawn when the popup was filled.
    if (m_bRequesting || !research::CanLevelup(m_iAbilityindex, m_iLevel)) return;
    // Set before the coroutine starts, so a second press cannot send a second request.
    m_bRequesting = true;
    StartCoroutine(CoResearchLevelupTarget(), "CoResearchLevelupTarget");
}

eng::Task csResearchLevelupPopup::CoResearchLevelupTarget() {
    // Takes over the flag set by OnClickedLevelup. No other line in these methods clears it, so
    // the hold has to live as long as the coroutine.
    const csBusyHold<csResearchLevelupPopup> hold{eng::Ref<csResearchLevelupPopup>(this),
                                                  &csResearchLevelupPopup::m_bRequesting};
    // Copied before the wait, so the reply is matched with the level the request was made from.
    // From level 3 the request asks for 4.
    const int32_t n = m_iAbilityindex;
    const int32_t level = m_iLevel;
    // The call's own refusal and unreadable messages are switched off because both cases get their
    // popup below.
    eng::TaskOf<csOutcome<ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U>> call =
        csRequestTask::Call<ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U>(
            [n, level](csNetworkManager& net) { return net.SendResearchLevelupTarget(n, level + 1); },
            {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U> outcome = co_await call;
    if (outcome.refusedAs<ZGS_RESEARCH_LEVELUP_TARGET_FAIL_U>())
        csMessagePopup::ShowPopup(csResearchroom::kNoItem, false);
    // A success that does not decode is none: nothing applied, no result shown.
    if (outcome.undecoded(ZGSProtocol::ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U))
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
    if (outcome.ok()) ShowLevelupTarget(outcome.value(), level);
    // Keeps the hold alive for one more second after any outcome, so a hasty tap cannot dismiss
    // the result panel at once.
    co_await eng::WaitSeconds(1.f);
}

void csResearchLevelupPopup::ShowLevelupTarget(const ZGS_RESEARCH_LEVELUP_TARGET_SUCC_U& rec, int32_t level) {
    if (m_objLevelup) m_objLevelup->SetActive(true);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->RefreshMygold();
        hub->RefreshQuest();
    }
    const csUserManager* um = csUserManager::INSTANCE.get();
    // A position outside the string or a level that is no digit changed no level.
    if (um != nullptr &&
        homeworldreplies::LevelFits(um->m_strAbilitylevels, rec.m_iAbilityindex, rec.m_Nextlevel))
        SetAbilityicon(m_iAbilityindex, level + 1, nullptr);
    // The room may be gone by the time the reply arrives; the change is announced either way.
    if (csResearchroom* room = m_Researchroom.get()) room->InitResearchroom();
    NotifyResearchChanged();
}

void csResearchLevelupPopup::OnClickedLeveluppopup() {
    if (m_bRequesting) return;
    if (m_objLevelup) m_objLevelup->SetActive(false);
    const csUserManager* um = csUserManager::INSTANCE.get();
    // Read from the stored levels instead of adding one to m_iLevel, so a reply that changed
    // nothing leaves the popup at the old level.
    const int32_t level = um != nullptr ? research::LevelAt(um->m_strAbilitylevels, m_iAbilityindex) : 0;
    InitResearchLevelupPopup(m_Researchroom.get(), m_iAbilityindex, level, nullptr);
}

// Ignored while a request is running, so the popup is still showing when its outcome comes in.
void csResearchLevelupPopup::OnClickedCancel() {
    if (!m_bRequesting) gameObject()->SetActive(false);
}
