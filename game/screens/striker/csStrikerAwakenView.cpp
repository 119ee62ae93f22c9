/*
 * Builds a striker's awakening ladder, with a row and a dot for each step, and handles the clicks
 * on it. InitAwakenView rebuilds it from a record it keeps, then scrolls to the next step one
 * frame later. A row's click returns through the shared m_lpParent to SelectAwaken, which opens
 * the question popup for the next step alone. The list and the slider drive each other, and the
 * result panel reuses a ladder row to show the step.
 */
#include "game/screens/striker/csStrikerAwakenView.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/screens/striker/csStrikerAwakenquestion.h"
#include "game/screens/striker/csStrikerGrowth.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/screens/striker/csStrikerStatus.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLadderBand.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csStrikericon.h"

namespace {

using eng::kBlack;
using eng::kRed;
using eng::kWhite;
using eng::kYellow;

}  // namespace

void csStrikerAwakenView::Awake() {
    // The pointer is shared by the rows of the ladder, so they report to the view that woke last.
    // A row clicked while it is null does nothing.
    csStrikerawakentable::m_lpParent = this;
    csUIView::Awake();
}

// Looks for the scroll rect two levels above the rows' parent, and falls back to the assigned
// field when that object is absent or has none.
eng::ScrollRect* csStrikerAwakenView::List() const {
    eng::Transform* p = m_tfAwakenparent ? m_tfAwakenparent->transform()->parent() : nullptr;
    eng::Transform* pp = p != nullptr ? p->parent() : nullptr;
    eng::ScrollRect* found = pp != nullptr ? pp->gameObject()->GetComponent<eng::ScrollRect>() : nullptr;
    return found != nullptr ? found : m_srAwakentable.get();
}

void csStrikerAwakenView::InitAwakenView(csStrikerSetting* opener, const ZGS_MYSTRIKER& record) {
    m_StrikerSetting = opener;
    m_lpMystriker = record;
    csUIView::DestroyChildren(m_tfNemoparent.get());
    csUIView::DestroyChildren(m_tfAwakenparent.get());
    const int32_t owned = strikergrowth::Duplicates(record);
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    int32_t next = 0;
    size_t total = 0;
    if (db != nullptr) {
        total = db->m_hashStrikerAwakens.size();
        for (const auto& [number, step] : db->m_hashStrikerAwakens) {
            if (!step || step->STEP == 0) continue;
            const bool reached = step->STEP <= record.m_iAwaken;
            // With m_iAwaken at 2, steps 1 and 2 are reached and get white dots, step 3 is next
            // and yellow, and later ones are black.
            const bool isnext = step->STEP == record.m_iAwaken + 1;
            if (eng::GameObject* row = csUIView::PlaceUnder(m_pfAwakentable.get(), m_tfAwakenparent.get()))
                if (auto* table = row->GetComponent<csStrikerawakentable>())
                    table->InitAwakentable(record, step.get(), reached, isnext, owned);
            eng::GameObject* dot = csUIView::PlaceUnder(m_pfNemo.get(), m_tfNemoparent.get());
            if (auto* img = dot != nullptr ? dot->GetComponent<eng::Image>() : nullptr)
                img->SetColor(isnext ? kYellow : reached ? kWhite : kBlack);
            if (isnext) next = step->STEP;
        }
    }
    const float n = static_cast<float>(total);
    const float span = n - 1.f - 3.7f;
    // Turns the next step into a scroll fraction: with 10 steps and step 4 next, 3 / (10 - 1 -
    // 3.7) gives 0.566. Step 1 gives 0, the start of the list.
    m_fStartposition = span != 0.f ? (static_cast<float>(next) - 1.f) / span : 0.f;
    // Drops a scroll still waiting from an earlier build, so that only the newest position is
    // applied.
    StopCoroutine("CoScrollToStep");
    StartCoroutine(CoScrollToStep(m_fStartposition), "CoScrollToStep");
    if (eng::Slider* lader = m_sldLader.get())
        if (eng::RectTransform* rt = lader->gameObject()->rectTransform())
            rt->SetSizeDelta({(n - 1.f) * 10.f + n * 30.f, 20.f});
}

eng::Task csStrikerAwakenView::CoScrollToStep(float position) {
    // The position is a fraction of the content's size, so the frame's wait gives the layout time
    // to take in the new rows.
    co_await eng::NextFrame();
    if (eng::ScrollRect* list = List()) list->SetNormalizedPosition({position, 0.f});
}

void csStrikerAwakenView::SelectAwaken(const jsStrikerAwaken* step) {
    // At awakening 2 only step 3 passes; a click on step 2 or 4 ends here. The null test covers
    // rows that were given no step.
    if (step == nullptr || step->STEP != m_lpMystriker.m_iAwaken + 1) return;
    csStrikerAwakenquestion* picker = m_Questionpopup.get();
    if (picker == nullptr) return;
    const int32_t owned = strikergrowth::Duplicates(m_lpMystriker);
    picker->gameObject()->SetActive(true);
    picker->InitAwakequestionpopup(m_lpMystriker, step, owned);
}

void csStrikerAwakenView::RefreshItemlist() {
    // InitAwakenView takes its record by reference and assigns it to m_lpMystriker, so a copy
    // keeps the argument apart from the member being written.
    const ZGS_MYSTRIKER record = m_lpMystriker;
    InitAwakenView(m_StrikerSetting.get(), record);
}

void csStrikerAwakenView::OnAwakenlistChanged() {
    eng::ScrollRect* list = List();
    if (list == nullptr) return;
    if (eng::Slider* lader = m_sldLader.get())
        lader->SetValueWithoutNotify(list->horizontalNormalizedPosition());
    csLadderBand::ShowRowsInBand(m_tfAwakenparent.get());
}

// Only the horizontal part follows the slider; the list's vertical position is written back as it
// was. In the other direction the slider is set without notifying, which keeps the two from
// calling each other in turn.
void csStrikerAwakenView::OnLaderChanged(float value) {
    if (eng::ScrollRect* list = List()) list->SetNormalizedPosition({value, list->normalizedPosition().y});
}

void csStrikerAwakenView::OnClickedExit() { gameObject()->SetActive(false); }

void csStrikerAwakenView::OnShow() {
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    // The tutorial is due while its key is missing or still holds the block's own number; another
    // value stops it from starting.
    if (csNavigator::CURRENT != nullptr && (hub == nullptr || !hub->IsAdverpopupShown()) &&
        eng::PlayerPrefs::GetInt("TUTOEX" + std::to_string(kTutorialBlock), kTutorialBlock) ==
            kTutorialBlock) {
        StopCoroutine("CoStartTutorial");
        StartCoroutine(CoStartTutorial(kTutorialBlock + 1), "CoStartTutorial");
    }
    csUIView::OnShow();
}

eng::Task csStrikerAwakenView::CoStartTutorial(int32_t step) {
    co_await eng::NextFrame();
    // Looked up after the wait, since the navigator seen in OnShow may be gone a frame later.
    csNavigator* nav = csNavigator::CURRENT;
    if (nav == nullptr) co_return;
    eng::GameObject* lobby = nav->LobbyRoot();
    nav->StartTutorial(step, lobby != nullptr ? lobby->FindChild("Canvas") : nullptr, true);
}

// ---- ladder rows ----

void csStrikerawakentable::InitAwakentable(const ZGS_MYSTRIKER& record, const jsStrikerAwaken* step,
                                           bool cleared, bool next, int32_t owned) {
    // Keeps the pointer for the click and copies nothing, so the step's data must outlive the row.
    m_Strikerawaken = step;
    if (step == nullptr) return;
    csIcon::SetText(m_strAwakennum, eng::Format("{0:D2}", step->STEP));
    if (eng::Image* icon = m_imgAwakenicon.get()) {
        csIcon::SetSprite(m_imgAwakenicon, "Images/UI/" + step->BIGICON.value_or(""));
        icon->SetNativeSize();
    }
    // Seven digits, a float's own: 1.2 x 100 reads 120, not the product's 120.00001.
    csIcon::SetText(m_strAttack, "+" + eng::Format("{0:G7}", step->ATTACKDATA * 100.f) + "%");
    if (csStrikerStatus* status = m_Strikerstatus.get())
        for (size_t i = 0; i < 4; ++i) {
            // A missing or short list reads as 0: with two values, the last two fields show "0%"
            // instead of keeping old text.
            const float v = step->STATUS && i < step->STATUS->size() ? (*step->STATUS)[i] : 0.f;
            csIcon::SetText(status->m_strStatus[i], eng::Format("{0:G7}", v * 100.f) + "%");
        }
    csIcon::SetText(m_strMycount, std::to_string(owned));
    if (eng::Text* need = m_strNeedcount.get()) {
        need->SetText(std::to_string(step->NEEDSTRIKERCOUNT));
        // Red means too few: 2 owned of 3 needed is red, while exactly 3 is white.
        need->SetColor(owned < step->NEEDSTRIKERCOUNT ? kRed : kWhite);
    }
    // Covers are switched on here but not off, so a row is expected to arrive with both off. The
    // next step gets neither.
    if (cleared && m_objClearback)
        csIcon::SetActive(m_objClearback, true);
    else if (!next && m_objUnlockback)
        csIcon::SetActive(m_objUnlockback, true);
    if (csStrikericon* icon = m_Strikericon.get()) icon->InitIcon(gameObject(), record);
}

void csStrikerawakentable::OnClickedAwaken() {
    if (csIcon::IsActive(m_objClearback)) return;
    if (csStrikerAwakenView* parent = m_lpParent.get()) parent->SelectAwaken(m_Strikerawaken);
}

// ---- result ----

void csStrikerawakenResult::InitAwakenresult(const ZGS_MYSTRIKER& record, const jsStrikerAwaken* step) {
    const auto kind = strikergrowth::Kind(record.m_iStrikerindex);
    if (eng::GameObject* holder = m_objStriker.get(); holder != nullptr && holder->childCount() > 0 && kind)
        if (auto* graphic = holder->GetChild(0)->GetComponent<eng::SkeletonGraphic>()) {
            graphic->SetSkeletonDataPath("Spine/Plane/" + kind->PREFAB.value_or("") + "_SkeletonData");
            graphic->initialSkinName = "default";
            // The path and skin have to be set first, because this rebuilds the graphic from them.
            // Advancing by 0 then applies the pose without moving the animation on.
            graphic->Initialize(true);
            graphic->Advance(0.f);
        }
    // Passing "not cleared" and "next" leaves both covers off, so the step is shown plainly. This
    // also runs when the striker's kind is unknown and the graphic is left alone.
    if (csStrikerawakentable* table = m_Strikertable.get())
        table->InitAwakentable(record, step, false, true, 0);
}

void csStrikerawakenResult::OnClickedExit() { gameObject()->SetActive(false); }

void csStrikerawakenResult::FixedUpdate() {
    // The key is tested first, so TakeBackKey is called only while Escape is down.
    if (eng::Input::GetKey(eng::KeyCode::Escape) && csUIView::TakeBackKey()) OnClickedExit();
}
