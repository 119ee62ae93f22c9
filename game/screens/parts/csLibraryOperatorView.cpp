/*
 * Runs the library view of one operator outside its art area. InitOperatorView loads a record and
 * may run again on the same view, since the arrows change the operator through it; it leads into
 * OnClickedSkin, which starts the art coroutine. The lock state lives in the Locked child of each
 * skin button, so the buttons must be set before a skin is chosen. Toggle changes made by code are
 * swallowed once through m_bSkipToggle, while those of the player are sent as a request.
 * Coroutines are stopped by name before a start, so a new one replaces the old.
 */
#include "game/screens/parts/csLibraryOperatorView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/parts/csLibraryKit.h"
#include "game/screens/parts/csOperatorlibcard.h"
#include "game/state/csPrefkeys.h"
#include "game/state/csUserManager.h"
#include "game/ui/csLibraryLinks.h"
#include "game/ui/csLibrarySkins.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csSpeech.h"

namespace {

using librarykit::Child;

// Reads the object's own flag, so a mark keeps its answer while a parent is inactive. Null counts
// as not shown.
bool Shown(const eng::GameObject* o) { return o != nullptr && o->activeSelf(); }

using librarykit::SetShown;

// The text has to be set before the call, because the width comes from its content; the height
// stays as it is.
void FitWidth(eng::Text* t) {
    if (t == nullptr) return;
    if (eng::RectTransform* rt = t->gameObject()->rectTransform())
        rt->SetSizeDelta({t->preferredWidth(), rt->sizeDelta().y});
}

// The marker beside a strip keeps its x and z and takes the button's height.
using librarykit::MoveMarker;

}  // namespace

// The highest operator number is the upper end for the arrows. Without tables it stays 0, and
// Navigate then does nothing. Gaps between the numbers do no harm, since the walk skips numbers
// that are not owned.
void csLibraryOperatorView::OnCreate() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    m_iMaxoperatorindex = 0;
    if (db != nullptr)
        for (const auto& [number, row] : db->m_hashOperators)
            if (row) m_iMaxoperatorindex = std::max(m_iMaxoperatorindex, row->UNIQINDEX);
}

// Looks the art up at each call instead of keeping it. Callers must expect null: the holder may be
// gone, have no child, or hold a child without a skeleton.
eng::SkeletonGraphic* csLibraryOperatorView::Art() const {
    eng::GameObject* holder = m_objOperator.get();
    eng::GameObject* art = holder && holder->childCount() > 0 ? holder->GetChild(0) : nullptr;
    return art ? art->GetComponent<eng::SkeletonGraphic>() : nullptr;
}

// The mark on the button is the only record of the lock, so the answer fits the shown operator
// only after InitOperatorView has set the buttons. An index out of range counts as locked.
bool csLibraryOperatorView::SkinLocked(int32_t skin) const {
    if (skin < 0 || skin >= csLibrarySkins::kSkins) return true;
    return Shown(Child(m_btnSkins[static_cast<size_t>(skin)], "Locked"));
}

// Shows the lead state without sending a request. The early return matters: an unchanged toggle
// calls no handler, so the flag would stay set and swallow the player's next click.
void csLibraryOperatorView::SetLeadToggle(bool lead) {
    eng::Toggle* toggle = m_tglSenioroperator.get();
    if (toggle == nullptr || toggle->isOn() == lead) return;
    // The change handler runs for this change too.
    m_bSkipToggle = true;
    toggle->SetIsOn(lead);
}

// Without colour the art is multiplied by 0 and turns black but keeps alpha 1, so its outline
// stays visible instead of the art vanishing.
void csLibraryOperatorView::TintArt(bool colour) {
    const float c = colour ? 1.f : 0.f;
    if (eng::SkeletonGraphic* art = Art()) art->SetColor({c, c, c, 1.f});
    if (eng::GameObject* tavik = m_objTavikoperator.get())
        if (auto* g = tavik->GetComponentInChildren<eng::SkeletonAnimation>()) g->SetColor({c, c, c, 1.f});
}

void csLibraryOperatorView::InitOperatorView(const ZGS_MYOPERATOR& record, bool editormode,
                                             csLobbyOperatoreditBase* editor) {
    m_bEditormode = editormode;
    SetShown(m_btnSkinselect.get(), !editormode);
    SetShown(m_btnSelect.get(), editormode);
    m_Operatoreditview = editor;

    if (eng::GameObject* holder = m_objOperator.get())
        holder->transform()->SetLocalPosition({-41.f, -777.3f, 0.f});
    // Effects that belong to the operator shown before are removed, since the same view goes on
    // with another record.
    if (eng::GameObject* fx = m_objSkinFx.get()) eng::Destroy(fx);
    if (eng::GameObject* heart = m_objSkinHeart.get()) eng::Destroy(heart);
    m_iTouchcount = 0;

    m_Myoperator = record;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Cleared before the search, so an operator without a table row leaves an empty title instead
    // of the name of the one before.
    m_Operatordata.reset();
    if (db != nullptr)
        if (const auto it = db->m_hashOperators.find(record.m_iOperatorindex);
            it != db->m_hashOperators.end())
            m_Operatordata = it->second;

    eng::Color back{0.f, 0.f, 0.f, 1.f};
    // Operator numbers start at 1 and the colours at 0: operator 5 reads entry 4. Number 0 gives
    // -1 and keeps black, as does a colour text that cannot be parsed.
    const int32_t colourAt = record.m_iOperatorindex - 1;
    if (db != nullptr && db->m_strOperatorbackcolors && colourAt >= 0 &&
        colourAt < static_cast<int32_t>(db->m_strOperatorbackcolors->size())) {
        eng::Color parsed;
        if (eng::ParseHtmlString((*db->m_strOperatorbackcolors)[static_cast<size_t>(colourAt)], parsed))
            back = parsed;
    }
    // Only the colour is replaced; the image keeps the alpha it already has.
    if (eng::Image* img = m_imgBack.get()) img->SetColor({back.r, back.g, back.b, img->color().a});

    if (eng::Text* title = m_strTitle.get()) {
        title->SetText(m_Operatordata ? m_Operatordata->NAME.value_or("") : "");
        FitWidth(title);
    }

    for (size_t i = 0; i < m_btnSkins.size(); ++i) SetShown(m_btnSkins[i].get(), i == 0);
    // The lock and new marks follow the same unlock rules as the cards.
    const csLibrarySkins::Items items = csLibrarySkins::SkinItems(record.m_iOperatorindex);
    for (int32_t s = 0; s < csLibrarySkins::kSkins; ++s) {
        const bool unlocked = csLibrarySkins::Unlocked(s, record.m_iOperatorindex, items);
        const eng::Ref<eng::GameObject>& button = m_btnSkins[static_cast<size_t>(s)];
        SetShown(Child(button, "Locked"), !unlocked);
        // The mark needs an unlocked skin that has no stored selection, and skin 0 never gets it.
        // The key is built from the record's unique index, not from the operator number.
        SetShown(Child(button, "New"),
                 unlocked && s > 0 &&
                     eng::PlayerPrefs::GetInt(csOperatorlibcard::CutKey(record.m_iUniqindex, s), 0) == 0);
    }
    StopCoroutine("ScrollSkinStripRoutine");
    StartCoroutine(ScrollSkinStripRoutine(), "ScrollSkinStripRoutine");

    const csUserManager* user = csUserManager::INSTANCE.get();
    const bool lead = user != nullptr && record.m_iUniqindex == user->m_iSenioroperatorindex;
    SetLeadToggle(lead);

    // Comes after the lock marks, because OnClickedSkin reads them to pick the grey and to tell
    // the art routine whether the skin is owned.
    OnClickedSkin(csLibrarySkins::StartSkin(record, lead));

    const bool colour = eng::PlayerPrefs::GetBool(csPrefkeys::ISVIEWOPERATOR.text, true);
    TintArt(colour);
    // Child 0 is the off marker, so it shows exactly when the stored switch is false; a missing
    // entry counts as on.
    SetShown(m_btnViewOperator ? m_btnViewOperator->GetChild(0) : nullptr, !colour);
    const bool ui = eng::PlayerPrefs::GetBool(csPrefkeys::ISVIEWUI.text, true);
    SetShown(m_btnViewUI ? m_btnViewUI->GetChild(0) : nullptr, !ui);

    // Remembers for this user that the record was opened, which the new badge of its card depends
    // on.
    eng::PlayerPrefs::SetInt(
        csPrefkeys::PerUser(user ? user->m_iUserindex : 0, csPrefkeys::ISOPERATORCARD, record.m_iUniqindex),
        1);
}

// A locked skin can be selected too. It appears darkened, and the lock is tested again where the
// choice is used: for the editor pick, the full view and touches on the art.
void csLibraryOperatorView::OnClickedSkin(int32_t skin) {
    if (skin < 0 || skin >= csLibrarySkins::kSkins) return;
    m_iSkinindex = skin;
    StopCoroutine("MoveSkinMarkerRoutine");
    StartCoroutine(MoveSkinMarkerRoutine(), "MoveSkinMarkerRoutine");
    // Lines left over from the former skin must go, because Speak reads the table again only when
    // this list is empty.
    m_arrSpeeches.clear();
    if (csSpeech* balloon = m_Balloon.get()) balloon->gameObject()->SetActive(false);
    for (size_t i = 0; i < m_btnSkins.size(); ++i)
        SetShown(Child(m_btnSkins[i], "Selected"), static_cast<int32_t>(i) == skin);
    const bool locked = SkinLocked(skin);
    const float g = locked ? kLockedGrey : 1.f;
    if (eng::GameObject* marker = m_objSkinselected.get())
        if (auto* img = marker->GetComponent<eng::Image>()) img->SetColor({g, g, g, 1.f});
    if (eng::GameObject* sel = Child(m_btnSkins[static_cast<size_t>(skin)], "Selected"))
        if (auto* img = sel->GetComponent<eng::Image>()) img->SetColor({g, g, g, 1.f});
    StopCoroutine("LoadArtRoutine");
    // The record is handed over by value: the routine goes on a frame later and must not depend on
    // what m_Myoperator holds by then.
    StartCoroutine(LoadArtRoutine(skin, m_Myoperator, "idle", !locked), "LoadArtRoutine");
    eng::PlayerPrefs::SetInt(csOperatorlibcard::CutKey(m_Myoperator.m_iUniqindex, skin), 1);
    if (skin > 0) SetShown(Child(m_btnSkins[static_cast<size_t>(skin)], "New"), false);
}

// Rolls the strip from 1 down to 0 in about a tenth of a second. At 0.02 seconds a frame it passes
// 0.8, 0.6, 0.4 and 0.2; the lower limit keeps a long frame from going below 0.
eng::Task csLibraryOperatorView::ScrollSkinStripRoutine() {
    eng::GameObject* window = m_objSkinbtnwindow.get();
    eng::GameObject* scrollObj = window ? window->FindChild("Menu Scroll View") : nullptr;
    eng::ScrollRect* scroll = scrollObj ? scrollObj->GetComponent<eng::ScrollRect>() : nullptr;
    if (scroll == nullptr) co_return;
    float y = 1.f;
    scroll->SetNormalizedPosition({0.f, y});
    while (y > 0.f) {
        co_await eng::NextFrame();
        y = std::max(0.f, y - 10.f * eng::Time::deltaTime);
        scroll->SetNormalizedPosition({0.f, y});
    }
}

// The index is read after the wait, so the marker goes to the skin selected by then. OnClickedSkin
// stores only indices it has checked, so no range test is needed here.
eng::Task csLibraryOperatorView::MoveSkinMarkerRoutine() {
    co_await eng::NextFrame();
    MoveMarker(m_objSkinselected.get(), m_btnSkins[static_cast<size_t>(m_iSkinindex)].get());
}

// With max 5 and 1, 3 and 5 owned, going right from 3 tries 4 and returns 5, and going right from
// 5 wraps to 1. Going left from 1 wraps to 5.
int32_t csLibraryOperatorView::Walk(int32_t from, int32_t max, bool right, const std::vector<bool>& owned) {
    // Numbers outside the list count as not owned. A start of 9 with max 5 can thus walk left over
    // 8, 7 and 6 without reading past the end.
    auto isOwned = [&](int32_t n) { return n >= 0 && n < static_cast<int32_t>(owned.size()) && owned[n]; };
    int32_t n = from;
    // One lap at most: the shown record may have left the table.
    for (int32_t steps = 0; steps <= std::max(max, 1); ++steps) {
        if (right)
            n = n + 1 > max ? 1 : n + 1;
        else
            n = n <= 1 ? max : n - 1;
        if (isOwned(n)) return n;
    }
    return from;
}

void csLibraryOperatorView::Navigate(bool right) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user == nullptr || m_iMaxoperatorindex < 1) return;
    // One entry more than the highest number, so the operator number itself is the index; entry 0
    // stays unused.
    std::vector<bool> owned(static_cast<size_t>(m_iMaxoperatorindex) + 1, false);
    std::vector<const ZGS_MYOPERATOR*> records(owned.size(), nullptr);
    for (const auto& [uniq, op] : user->m_hashMyoperators)
        if (op.m_iOperatorindex >= 1 && op.m_iOperatorindex <= m_iMaxoperatorindex) {
            owned[static_cast<size_t>(op.m_iOperatorindex)] = true;
            // If the user has two records of one operator, the one read later replaces the
            // earlier.
            records[static_cast<size_t>(op.m_iOperatorindex)] = &op;
        }
    const int32_t n = Walk(m_Myoperator.m_iOperatorindex, m_iMaxoperatorindex, right, owned);
    // Walk returns its start when it finds no other operator, and the view is then left alone.
    // This comparison comes first, because the start may lie outside the list, while any other
    // result is an owned number within it.
    if (n == m_Myoperator.m_iOperatorindex || records[static_cast<size_t>(n)] == nullptr) return;
    const ZGS_MYOPERATOR record = *records[static_cast<size_t>(n)];
    InitOperatorView(record, m_bEditormode, m_Operatoreditview.get());
}

void csLibraryOperatorView::OnClickedLeft() { Navigate(false); }
void csLibraryOperatorView::OnClickedRight() { Navigate(true); }

// Runs for each change of the toggle, whoever made it. The flag is used up by the one call it was
// set for; otherwise the toggle already holds the new state, which is sent with the skin now
// selected.
void csLibraryOperatorView::OnClickedSetsenior() {
    if (m_bSkipToggle) {
        m_bSkipToggle = false;
        return;
    }
    const eng::Toggle* toggle = m_tglSenioroperator.get();
    if (toggle == nullptr) return;
    const bool ischeck = toggle->isOn();
    const int32_t skin = csLibrarySkins::LeadValue(m_Myoperator.m_iOperatorindex, m_iSkinindex);
    StopCoroutine("SetSeniorRoutine");
    StartCoroutine(SetSeniorRoutine(ischeck, m_Myoperator.m_iUniqindex, skin), "SetSeniorRoutine");
}

// The arguments are copies taken at the click, so the request keeps its record and skin even if
// the arrows change the operator while the answer is awaited.
eng::Task csLibraryOperatorView::SetSeniorRoutine(bool ischeck, int32_t myoperatorindex, int32_t skinindex) {
    eng::TaskOf<csOutcome<ZGS_SET_SENIOR_OPERATOR_SUCC_U>> call =
        csRequestTask::Call<ZGS_SET_SENIOR_OPERATOR_SUCC_U>(
            [=](csNetworkManager& n) {
                return n.SendSetSeniorOperator(myoperatorindex, ischeck ? 1 : 0, skinindex, true);
            },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_SET_SENIOR_OPERATOR_SUCC_U> outcome = co_await call;
    // Fetched after the wait, so the result is applied to the user data that exists now.
    csUserManager* user = csUserManager::INSTANCE.get();
    if (outcome.ok() && user != nullptr) {
        // The lead keeps the skin chosen here; a lead that is not owned only sets the lead number.
        if (const ZGS_MYOPERATOR* lead = user->ApplySeniorSkin(outcome.value());
            lead != nullptr && lead->m_iUniqindex == m_Myoperator.m_iUniqindex)
            m_Myoperator = *lead;
        // Compares with the record shown now. If the player has moved on to another operator
        // meanwhile, the toggle follows that one and not the one in the request.
        SetLeadToggle(user->m_iSenioroperatorindex == m_Myoperator.m_iUniqindex);
        if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->SetSenioroperator();
        co_return;
    }
    // The shared refusal message is switched off in the call above, so a refusal gets its text
    // here; for other failures this routine only puts the toggle back.
    if (outcome.first<ZGS_SET_SENIOR_OPERATOR_FAIL_U>() != nullptr)
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
    // Not applied: the toggle shows the lead as it still is.
    SetLeadToggle(user != nullptr && user->m_iSenioroperatorindex == m_Myoperator.m_iUniqindex);
}

// Everything is checked before the editor is called. A locked skin, one without an editor value or
// a missing editor leaves the view open and the pick unmade.
void csLibraryOperatorView::OnClickedSelectEditorOperator() {
    if (m_iSkinindex >= 18 || SkinLocked(m_iSkinindex)) return;
    const auto value = csLibrarySkins::EditorValue(m_Myoperator.m_iOperatorindex, m_iSkinindex);
    if (!value) return;
    csLobbyOperatoreditBase* editor = m_Operatoreditview.get();
    if (editor == nullptr) return;
    editor->SelectOperator(m_Myoperator.m_iUniqindex, *value);
    // Closing brings back m_objHideBack, which was the picker until now. It is redirected before
    // the exit so that the player returns to the arrangement view.
    if (csLobbyHub* hub = csLobbyHub::CURRENT)
        if (eng::GameObject* back = hub->LobbyOperatoreditView()) m_objHideBack = back;
    OnClickedExit();
}

void csLibraryOperatorView::OnClickedOperatorFullview() {
    if (SkinLocked(m_iSkinindex)) return;
    if (csLobbyHub* hub = csLobbyHub::CURRENT)
        hub->ShowOperatorView(gameObject(), m_Myoperator.m_iOperatorindex, m_iSkinindex, false, false, false);
}

void csLibraryOperatorView::OnClickedOperatoredit() {
    // Has to come before the exit, which switches the view off at once; afterwards only the hub is
    // used.
    m_bHideback = false;
    OnClickedExit();
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowLobbyeditView(hub->HubObject());
}

// The marker carries the state: shown means off. A click on a shown marker stores true and hides
// it. The value is stored before the lobby is refreshed, so the refresh can already find it.
void csLibraryOperatorView::OnClickedViewUI() {
    eng::GameObject* marker = m_btnViewUI ? m_btnViewUI->GetChild(0) : nullptr;
    const bool wasOff = Shown(marker);
    eng::PlayerPrefs::SetBool(csPrefkeys::ISVIEWUI.text, wasOff);
    SetShown(marker, !wasOff);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMainlobby(0);
}

void csLibraryOperatorView::OnClickedViewOperator() {
    eng::GameObject* marker = m_btnViewOperator ? m_btnViewOperator->GetChild(0) : nullptr;
    const bool wasOff = Shown(marker);
    eng::PlayerPrefs::SetBool(csPrefkeys::ISVIEWOPERATOR.text, wasOff);
    // The loaded art is tinted in place, so the switch takes effect without a reload and the
    // running animation goes on.
    TintArt(wasOff);
    SetShown(marker, !wasOff);
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMainlobby(0);
}

// The view is switched off first, so it disappears at once and need not wait for its destruction.
void csLibraryOperatorView::OnClickedExit() {
    if (eng::GameObject* fx = m_objSkinFx.get()) eng::Destroy(fx);
    if (eng::GameObject* heart = m_objSkinHeart.get()) eng::Destroy(heart);
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}

// Added to an empty list, the line is the next one spoken, since Speak loads the table's lines
// only when nothing is waiting. Otherwise it joins the random draw.
void csLibraryOperatorView::AddSpeech(const std::string& text) {
    m_arrSpeeches.insert(m_arrSpeeches.begin(), text);
}
