/*
 * Runs the research room and the popup and history that belong to it. A press on the research
 * button goes from OnClickedResearchstart through CoResearchLevelup and ProcessResearchLevelup to
 * ShowResearchLevelup, which opens the result popup and then tells the lobby. The room does not
 * write levels or points itself; it draws what csUserManager holds, which must already include the
 * reply when ShowResearchLevelup runs. The room's own icon is handed to the result popup, which
 * reads the old gauge from it before raising it, so the order of those steps matters.
 */
#include "game/screens/homeworld/csResearchroom.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/jsContentrecords.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsEssence.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/screens/homeworld/csResearchLevelupPopup.h"
#include "game/screens/homeworld/csResearchUtil.h"
#include "game/state/csHomeworldReplies.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

void NotifyResearchChanged() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT)
        if (eng::GameObject* mothership = hub->LobbyView(3)) mothership->SendMessage("RefreshResearch");
}

namespace {

// Returns null when the icon, its gauge child or the image is missing. It serves the room's icons
// and their copies alike, as both come from one template.
eng::Image* GaugeOf(eng::GameObject* icon) {
    eng::GameObject* gauge = icon != nullptr ? icon->FindChild("Leveltag/Gauge") : nullptr;
    return gauge != nullptr ? gauge->GetComponent<eng::Image>() : nullptr;
}

// What is drawn on `from` (texts, pictures, gauges, the children shown) onto `to`, a fresh copy of
// the same template.
void CopyDrawn(const eng::GameObject* from, eng::GameObject* to) {
    if (const auto* t = from->GetComponent<eng::Text>())
        if (auto* u = to->GetComponent<eng::Text>()) u->SetText(t->text());
    if (const auto* i = from->GetComponent<eng::Image>())
        if (auto* j = to->GetComponent<eng::Image>()) {
            j->SetSprite(i->sprite());
            j->SetFillAmount(i->fillAmount());
        }
    // Children are paired by index, which works only because both objects have the same child
    // order; the smaller count ends the walk.
    for (int k = 0; k < from->childCount() && k < to->childCount(); ++k) {
        to->GetChild(k)->SetActive(from->GetChild(k)->activeSelf());
        CopyDrawn(from->GetChild(k), to->GetChild(k));
    }
}

std::string Replace(std::string text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, because an empty text is found at every position.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

// The gauge is passed apart from the level so that the result popup can show a new level over the
// old gauge.
void csResearchroom::DrawLevel(eng::GameObject* icon, int32_t level, float gauge) {
    homeworld::SetChildText(icon, "Leveltag/level", "<size=25>Lv.</size>" + std::to_string(level));
    if (eng::Image* g = GaugeOf(icon)) g->SetFillAmount(gauge);
}

void csResearchroom::InitResearchroom() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    const std::vector<jsAbilityinfo>& rows = research::Abilities();
    // The row's position serves as ability number for the icon, the level and the costs, while a
    // tap on an icon looks its row up by INDEX. The two agree only while the table lists its rows
    // in INDEX order.
    for (size_t n = 0; n < rows.size() && n < m_objAbilityicons.size(); ++n) {
        const jsAbilityinfo& row = rows[n];
        eng::GameObject* icon = m_objAbilityicons[n].get();
        // An ability marked as deleted keeps whatever its icon showed before.
        if (row.ISDEL == 1 || icon == nullptr) continue;
        const int32_t level = research::LevelAt(um->m_strAbilitylevels, static_cast<int32_t>(n));
        DrawLevel(icon, level, research::Gauge(row, level));
        homeworld::SetChildActive(icon, "glow", research::CanLevelup(static_cast<int32_t>(n), level));
        // The title label is the icon's third child. Each space becomes a line break, so "Attack
        // up" takes two lines.
        if (icon->childCount() > 2)
            homeworld::SetChildText(icon->GetChild(2), "",
                                    "<size=23>" + Replace(row.TITLE_ENG.value_or(""), " ", "\n") + "</size>");
    }
    if (m_strMypoint) m_strMypoint->SetText(std::to_string(um->m_iAbilitypoint));
}

void csResearchroom::OnClickedResearchstart() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    // Without a point the request is not sent at all. Which ability rises is not chosen here; the
    // reply names it.
    if (um == nullptr || um->m_iAbilitypoint < 1) {
        csMessagePopup::ShowPopup(kNoPoint, false);
        return;
    }
    StartCoroutine(CoResearchLevelup(), "CoResearchLevelup");
}

eng::Task csResearchroom::CoResearchLevelup() {
    // Both built-in messages are switched off because ProcessResearchLevelup picks its own text
    // for a refusal and for a reply that cannot be read.
    eng::TaskOf<csOutcome<ZGS_RESEARCH_LEVELUP_SUCC_U>> call =
        csRequestTask::Call<ZGS_RESEARCH_LEVELUP_SUCC_U>(
            [](csNetworkManager& n) { return n.SendResearchLevelup(); },
            {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_RESEARCH_LEVELUP_SUCC_U> outcome = co_await call;
    ProcessResearchLevelup(outcome);
}

void csResearchroom::ProcessResearchLevelup(const csOutcome<ZGS_RESEARCH_LEVELUP_SUCC_U>& outcome) {
    // The reason code inside the refusal is not looked at; every refusal of this type shows the
    // same message.
    if (outcome.refusedAs<ZGS_RESEARCH_LEVELUP_FAIL_U>()) csMessagePopup::ShowPopup(kNoItem, false);
    // A success that does not decode changes nothing; another reply shows nothing.
    if (outcome.undecoded(ZGSProtocol::ZGS_RESEARCH_LEVELUP_SUCC_U))
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
    if (outcome.ok()) ShowResearchLevelup(outcome.value());
}

void csResearchroom::ShowResearchLevelup(const ZGS_RESEARCH_LEVELUP_SUCC_U& rec) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    const jsAbilityinfo* row = research::Ability(rec.m_iAbilityindex);
    // A position outside the string or a level that is no digit changed no level.
    if (um == nullptr || row == nullptr ||
        !homeworldreplies::LevelFits(um->m_strAbilitylevels, rec.m_iAbilityindex, rec.m_Nextlevel))
        return;
    // An ability beyond the room's icons still gets its popup, only without the icon copy.
    eng::GameObject* icon = rec.m_iAbilityindex >= 0 && rec.m_iAbilityindex < kAbilities
                                ? m_objAbilityicons[static_cast<size_t>(rec.m_iAbilityindex)].get()
                                : nullptr;
    // The popup reads the old gauge from the room's icon, so it has to be filled before
    // NotifyResearchChanged lets anything else redraw that icon.
    if (eng::GameObject* popup = csUIView::PlaceUnder(m_pfResearchpopup, gameObject()))
        if (auto* result = popup->GetComponent<csResearhpopup>())
            result->InitResearchpopup(*row, icon, rec.m_Nextlevel, research::Levels(*row));
    if (m_strMypoint) m_strMypoint->SetText(std::to_string(um->m_iAbilitypoint));
    NotifyResearchChanged();
}

void csResearchroom::OnClickedIcon(int32_t n) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    csResearchLevelupPopup* panel = m_LevelupPopup.get();
    // All checks come before the panel is switched on, so a bad ability number leaves it as it
    // was.
    if (um == nullptr || panel == nullptr || n < 0 || n >= kAbilities || research::Ability(n) == nullptr)
        return;
    panel->gameObject()->SetActive(true);
    panel->InitResearchLevelupPopup(this, n, research::LevelAt(um->m_strAbilitylevels, n),
                                    m_objAbilityicons[static_cast<size_t>(n)].get());
}

void csResearchroom::OnClickedResearchhistory() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    eng::GameObject* obj = homeworld::OpenOver(m_pfResearchhistory, gameObject());
    // Without player data the empty string puts every ability at level 0, so the history opens
    // with no entries.
    if (auto* history = obj != nullptr ? obj->GetComponent<csResearchhistory>() : nullptr)
        history->InitResearchhistory(um != nullptr ? um->m_strAbilitylevels : std::u16string());
}

void csResearchroom::OnClickedExit() {
    if (m_LevelupPopup) m_LevelupPopup->gameObject()->SetActive(false);
    csUIView::OnClickedExit();
    eng::Destroy(gameObject());
}

void csResearhpopup::InitResearchpopup(const jsAbilityinfo& row, eng::GameObject* icon,
                                       const std::u16string& levelchar, int32_t levels) {
    // The reply carries the level as a text of its own, so the digit is at position 0. "4" with
    // five levels gives a target of 0.8.
    const int32_t level = research::LevelAt(levelchar, 0);
    const float target = levels > 0 ? static_cast<float>(level) / static_cast<float>(levels) : 0.f;
    if (icon != nullptr) {
        eng::Image* old = GaugeOf(icon);
        // The old fill must be read first; it is the point from which the copy's gauge starts to
        // rise.
        const float before = old != nullptr ? old->fillAmount() : 0.f;
        csResearchroom::DrawLevel(icon, level, before);
        // A copy of the room's icon, title and all, shows the new level over the old gauge, which
        // then rises. The engine copies an object from its template, so what the room drew on it
        // is copied over.
        if (eng::GameObject* copy = eng::Instantiate(icon, gameObject())) {
            // Puts the copy at the popup's own origin, not at the place the icon has in the room.
            copy->transform()->SetLocalPosition({0.f, 0.f, 0.f});
            CopyDrawn(icon, copy);
            if (eng::Image* g = GaugeOf(copy)) StartCoroutine(CoFillGauge(g, target), "CoFillGauge");
        }
        // The room's gauge jumps to the target only now. Set before CopyDrawn, it would hand the
        // copy a finished gauge with nothing left to rise.
        if (old != nullptr) old->SetFillAmount(target);
    }
    if (m_strTitle) m_strTitle->SetText(row.TITLE_ENG.value_or(""));
    if (m_strContent) m_strContent->SetText(research::EffectText(row, level));
}

// Adds 0.005 per frame, so a rise from 0.6 to 0.8 takes about 40 frames. The gauge is held as a
// Ref and fetched anew each frame, because the popup may be closed while it is still rising.
eng::Task csResearhpopup::CoFillGauge(eng::Ref<eng::Image> gauge, float target) {
    for (;;) {
        eng::Image* g = gauge.get();
        if (g == nullptr) co_return;
        // The cap makes the last step land exactly on the target, which ends the loop; a target
        // below the current fill is reached at once.
        const float next = std::min(g->fillAmount() + 0.005f, target);
        g->SetFillAmount(next);
        if (next >= target) co_return;
        co_await eng::NextFrame();
    }
}

void csResearhpopup::FixedUpdate() {
    const float now = eng::Time::time;
    // A press counts only when ESCAPETIME is more than 0.09 seconds old. Taking it renews that
    // time, so a next step within 0.09 seconds fails this test even with the finger still down,
    // and the branch below destroys the popup.
    if (now - csUIView::ESCAPETIME > 0.09f &&
        (eng::Input::touchCount() > 0 || eng::Input::GetKey(eng::KeyCode::Escape))) {
        m_bTouched = true;
        csUIView::ESCAPETIME = now;
    } else if (m_bTouched) {
        eng::Destroy(gameObject());
    }
}

void csResearchhistory::InitResearchhistory(const std::u16string& levels) {
    // Old entries and marks are cleared first, so the history can be filled again while it is
    // open.
    for (size_t k = 0; k < m_tfResearchlist.size(); ++k) {
        csUIView::DestroyChildren(m_tfResearchlist[k].get());
        if (m_objNoresearch[k]) m_objNoresearch[k]->SetActive(false);
    }
    FillHistory(levels);
}

void csResearchhistory::FillHistory(const std::u16string& levels) {
    std::array<bool, 4> filled{};
    const std::vector<jsAbilityinfo>& rows = research::Abilities();
    for (size_t pos = 0; pos < rows.size(); ++pos) {
        const jsAbilityinfo& row = rows[pos];
        // The row at position 12 is left out whatever its level; this is its place in the table,
        // not its INDEX.
        if (pos == 12 || row.ISDEL == 1) continue;
        const int32_t level = research::LevelAt(levels, row.INDEX);
        // A type outside the four lists has no list to go to.
        if (level < 1 || row.ABILITYTYPE < 0 || row.ABILITYTYPE >= 4) continue;
        const size_t type = static_cast<size_t>(row.ABILITYTYPE);
        eng::GameObject* entry = csUIView::PlaceUnder(m_pfHistoryicon, m_tfResearchlist[type].get());
        // An entry that could not be placed does not count as filled, so its list can still show
        // the mark for no research.
        if (entry == nullptr) continue;
        homeworld::SetChildText(entry, "Titlekor",
                                row.TITLE_ENG.value_or("") + " Lv." + std::to_string(level));
        homeworld::SetChildText(entry, "Content", research::EffectText(row, level));
        filled[type] = true;
    }
    // Whether a list stays empty is known only after all rows have been seen.
    for (size_t k = 0; k < filled.size(); ++k)
        if (!filled[k] && m_objNoresearch[k]) m_objNoresearch[k]->SetActive(true);
}

void csResearchhistory::OnClickedExit() {
    csUIView::OnClickedExit();
    eng::Destroy(gameObject());
}
