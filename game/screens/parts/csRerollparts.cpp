/*
 * Runs one reroll from the choice of slots to the reveal of the new stats. InitRerollparts stores
 * the part, and IsIncluded derives the choice from that record and the "LockOn" marks on screen,
 * so the marks themselves are the state. OnClickConfirm freezes the choice as five flags, which
 * travel by value through request, reply and reveal. It also sets m_bRerolling, which a failed
 * reply, the end of the reveal or OnHide clears. While that is set, taps, Confirm, Exit and the
 * back key do nothing, but Cancel still closes the screen.
 */
#include "game/screens/parts/csRerollparts.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsParts.h"
#include "game/screens/parts/csPartsStatline.h"
#include "game/screens/parts/csPartsView.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csPartsicon.h"
#include "game/ui/csRequestTask.h"

using namespace csPartsStatline;

namespace {

constexpr eng::Color kShortColor{1.f, 0.f, 0.f, 1.f};
constexpr eng::Color kCostColor{255.f / 255.f, 202.f / 255.f, 0.f, 1.f};  // #FFCA00

bool ValidSlot(int32_t slot) { return slot >= 0 && slot < kSlots; }

// "{0:#,###}" writes nothing for 0.
std::string Amount(int64_t n) { return eng::Format("{0:#,###}", n); }

}  // namespace

// A slot out of range or an unset reference gives null; LockOn passes the null on and IsIncluded
// reads it as not included.
eng::GameObject* csRerollparts::Toggle(int32_t slot) const {
    const eng::GameObject* s = ValidSlot(slot) ? m_objRerollStatus[static_cast<size_t>(slot)].get() : nullptr;
    return s ? s->GetChild(2) : nullptr;
}

eng::GameObject* csRerollparts::LockOn(int32_t slot) const {
    const eng::GameObject* t = Toggle(slot);
    return t ? t->FindChild("LockOn") : nullptr;
}

eng::Text* csRerollparts::StatText(int32_t slot) const {
    const eng::GameObject* s = ValidSlot(slot) ? m_objRerollStatus[static_cast<size_t>(slot)].get() : nullptr;
    const eng::GameObject* text = s ? s->GetChild(1) : nullptr;
    return text ? text->GetComponent<eng::Text>() : nullptr;
}

// The kind comes from m_Partsdata, not from the drawn text, so the record has to be stored before
// anything asks which slots are included.
bool csRerollparts::IsIncluded(int32_t slot) const {
    if (!ValidSlot(slot) || m_Partsdata.m_arrOptionkinds[static_cast<size_t>(slot)] == 0) return false;
    const eng::GameObject* toggle = Toggle(slot);
    const eng::GameObject* lockon = LockOn(slot);
    // A missing "LockOn" child counts as not excluded; a missing toggle counts as not included.
    return toggle && toggle->activeSelf() && !(lockon && lockon->activeSelf());
}

void csRerollparts::Start() {
    const eng::GameObject* cell = m_objRerollicon.get();
    if (auto* shortcut = cell ? cell->GetComponent<csItemshortcut>() : nullptr)
        shortcut->InitItemshortcut(kBoostmoney, nullptr);
    csUIView::Start();
}

// The order matters: IsIncluded reads m_Partsdata, and the cost counts the marks that
// DrawRerollstats sets, so the record comes first and the cost last.
void csRerollparts::InitRerollparts(const ZGS_MYPART& record, eng::GameObject* parent, bool reset) {
    m_Partsdata = record;
    m_objParent = parent;
    if (csPartsicon* icon = m_Partsicon.get()) icon->InitIcon(gameObject(), record);
    SetPartsSprite(m_imgParts, record);
    SetTierSprite(m_imgTier, record);
    DrawRerollstats(record, reset);
    RefreshRerollcost();
}

// A negative onlySlot draws all slots. The reveal passes one slot at a time, which leaves the
// later ones blank until their turn.
void csRerollparts::DrawRerollstats(const ZGS_MYPART& record, bool reset, int32_t onlySlot) {
    for (int32_t i = 0; i < kSlots; ++i) {
        if (onlySlot >= 0 && i != onlySlot) continue;
        if (eng::GameObject* toggle = Toggle(i)) toggle->SetActive(true);
        eng::Text* text = StatText(i);
        eng::GameObject* lockon = LockOn(i);
        if (record.m_arrOptionkinds[static_cast<size_t>(i)] != 0) {
            if (text) text->SetText(StatLine(record, i, Percent::General).value_or(""));
            // Without reset an open slot keeps its mark, and with it the player's earlier choice.
            if (reset && lockon) lockon->SetActive(false);
        } else {
            if (text) text->SetText("");
            // A closed slot gets the excluded mark whatever reset says.
            if (lockon) lockon->SetActive(true);
        }
    }
}

void csRerollparts::RefreshRerollcost() {
    int32_t open = 0, included = 0;
    for (int32_t i = 0; i < kSlots; ++i) {
        open += m_Partsdata.m_arrOptionkinds[static_cast<size_t>(i)] != 0;
        included += IsIncluded(i);
    }
    // With nothing included both labels keep their previous text and colour.
    if (included == 0) return;
    const csUserManager* um = csUserManager::INSTANCE.get();
    int64_t owned = 0;
    if (um) {
        const auto it = um->m_hashMyitems.find(kBoostmoney);
        if (it != um->m_hashMyitems.end()) owned = it->second.m_iCount;
    }
    // Amount would write an empty text for 0, so an empty stock is written as "0" here.
    if (eng::Text* mine = m_strMyBoostmoney.get()) mine->SetText(owned < 1 ? "0" : Amount(owned));
    eng::Text* need = m_strNeedBoostmoney.get();
    if (need == nullptr) return;
    if (open < included) {
        need->SetText("x0");
        return;
    }
    // The cost shown and the colour both follow the entry of the number of excluded stats.
    const int32_t entry = open - included;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    const std::vector<int32_t>* costs =
        db && db->m_Partsdatas && db->m_Partsdatas->REROLL && db->m_Partsdatas->REROLL->NEEDREROLLMONEY
            ? &*db->m_Partsdatas->REROLL->NEEDREROLLMONEY
            : nullptr;
    // Covers both an absent cost table and one too short for this entry; the label is emptied
    // rather than left with an outdated cost.
    if (costs == nullptr || entry >= static_cast<int32_t>(costs->size())) {
        eng::Debug::LogError("reroll: no cost entry {}", entry);
        need->SetText("");
        return;
    }
    // The list is indexed by the excluded count: three open stats with one excluded give entry 3 -
    // 2 = 1, the second cost. A cost of 0 is written as "x" alone.
    const int32_t cost = (*costs)[static_cast<size_t>(entry)];
    need->SetText("x" + Amount(cost));
    need->SetColor(owned < cost ? kShortColor : kCostColor);
}

void csRerollparts::OnClickedCheckstat(int32_t slot) {
    if (!ValidSlot(slot) || m_bRerolling || m_Partsdata.m_arrOptionkinds[static_cast<size_t>(slot)] == 0)
        return;
    bool otherIncluded = false;
    // The tapped slot is left out of the search, so the last included slot cannot be excluded,
    // while an excluded one can be taken back as long as another is included.
    for (int32_t i = 0; i < kSlots; ++i) otherIncluded = otherIncluded || (i != slot && IsIncluded(i));
    if (!otherIncluded) return;  // at least one open slot stays included
    if (eng::GameObject* lockon = LockOn(slot)) lockon->SetActive(!lockon->activeSelf());
    RefreshRerollcost();
}

void csRerollparts::OnClickConfirm() {
    if (m_bRerolling) return;
    std::array<uint8_t, 5> flags{};
    bool any = false;
    for (int32_t i = 0; i < kSlots; ++i) {
        flags[static_cast<size_t>(i)] = IsIncluded(i) ? 1 : 0;
        any = any || flags[static_cast<size_t>(i)] != 0;
    }
    if (!any) {
        csMessagePopup::ShowPopup(kNoneIncludedText, false);
        return;
    }
    // Set before the coroutine starts, so a second press of Confirm is turned away while the
    // request is under way.
    m_bRerolling = true;
    StartCoroutine(CoRerollparts(flags), "CoRerollparts");
}

eng::Task csRerollparts::CoRerollparts(std::array<uint8_t, 5> flags) {
    // Index and flags are captured by value, so the send does not read the screen's fields.
    const int32_t uniq = m_Partsdata.m_iUniqindex;
    eng::TaskOf<csOutcome<ZGS_REROLL_PARTS_SUCC_U>> call = csRequestTask::Call<ZGS_REROLL_PARTS_SUCC_U>(
        [uniq, flags](csNetworkManager& n) { return n.SendRerollParts(uniq, flags); },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_REROLL_PARTS_SUCC_U> outcome = co_await call;
    ReceiveRerollparts(outcome, flags);
}

void csRerollparts::ReceiveRerollparts(const csOutcome<ZGS_REROLL_PARTS_SUCC_U>& outcome,
                                       std::array<uint8_t, 5> flags) {
    if (outcome.ok()) {
        // Returns with m_bRerolling still set; the reveal clears it when it ends.
        ShowRerollparts(outcome.value(), flags);
        return;
    }
    if (const ZGS_REROLL_PARTS_FAIL_U* refused = outcome.first<ZGS_REROLL_PARTS_FAIL_U>())
        csMessagePopup::ShowPopup(refused->m_iResult == 2 ? kShortText : kFailText, false);
    else if (outcome.answer().Opcode() == proto::Op(ZGSProtocol::ZGS_REROLL_PARTS_SUCC_U))
        csMessagePopup::ShowPopup(kFailText, false);
    // Every end but the reveal (refusal, a foreign reply, no reply) makes the screen usable again.
    m_bRerolling = false;
}

// Only the flagged texts are emptied, so the kept stats stay readable. Detail screen, fleet and
// quests are updated at once and do not wait for the reveal.
void csRerollparts::ShowRerollparts(const ZGS_REROLL_PARTS_SUCC_U& rec, std::array<uint8_t, 5> flags) {
    for (int32_t i = 0; i < kSlots; ++i) {
        if (flags[static_cast<size_t>(i)] == 0) continue;
        if (eng::Text* t = StatText(i)) t->SetText("");
    }
    // The state holds the rerolled part, the material spent and the quests.
    m_Partsdata = rec.m_arrParts[0];
    // Told directly: a by-name message carries no part record.
    eng::GameObject* parent = m_objParent.get();
    if (csPartsView* view = parent ? parent->GetComponent<csPartsView>() : nullptr)
        view->RefreshPartsview(m_Partsdata);
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (csBattleshipsetting* fleet = hub ? hub->BattleshipSetting() : nullptr) {
        fleet->RefereshMyteam();
        fleet->ChangeLockParts(m_Partsdata);
    }
    if (hub) hub->RefreshQuest();
    // The marks are unchanged, but the owned amount may have dropped, so the label and the cost
    // colour are worked out again.
    RefreshRerollcost();
    StartCoroutine(CoShowRerollresult(m_Partsdata, flags), "CoShowRerollresult");
}

// Record and flags are parameters by value and so live in the coroutine across its waits. With two
// flagged slots the reveal lasts one frame plus 0.5 s for each slot and 0.5 s at the end, 1.5 s in
// all.
eng::Task csRerollparts::CoShowRerollresult(ZGS_MYPART record, std::array<uint8_t, 5> flags) {
    co_await eng::NextFrame();
    for (int32_t i = 0; i < kSlots; ++i) {
        if (flags[static_cast<size_t>(i)] == 0) continue;
        eng::Text* text = StatText(i);
        if (text && m_pfRerollgauage) {
            eng::GameObject* gauge = eng::Instantiate(m_pfRerollgauage.get(), text->gameObject());
            if (gauge) {
                // RemoveGauges finds a gauge as child 0 of the stat text, so it has to be the
                // first sibling.
                gauge->SetAsFirstSibling();
                gauge->transform()->SetLocalPosition({0.f, 0.f, 0.f});
                gauge->transform()->SetLocalScale({1.f, 1.f, 1.f});
            }
        }
        co_await eng::WaitSeconds(kRevealStep);
        DrawRerollstats(record, true, i);
    }
    co_await eng::WaitSeconds(kRevealStep);
    RemoveGauges();
    m_bRerolling = false;
}

// Takes child 0 of each stat text to be a gauge, so nothing else may be placed under those texts.
// It goes through all slots because it has no flags to tell which were rolled.
void csRerollparts::RemoveGauges() const {
    for (int32_t i = 0; i < kSlots; ++i) {
        eng::Text* text = StatText(i);
        eng::GameObject* gauge = text ? text->gameObject()->GetChild(0) : nullptr;
        if (gauge) eng::Destroy(gauge);
    }
}

void csRerollparts::OnClickExit() {
    if (!m_bRerolling) gameObject()->SetActive(false);
}

// Unlike Exit this also works during a reroll; OnHide then does the tidying.
void csRerollparts::OnClickCancel() { gameObject()->SetActive(false); }

void csRerollparts::OnHide() {
    RemoveGauges();
    m_bRerolling = false;
    csUIView::OnHide();
}

void csRerollparts::FixedUpdate() {
    // Returning before TakeBackKey means that a back press is not taken here during a reroll.
    if (m_bRerolling) return;
    if (csUIView::TakeBackKey()) {
        OnClickedExit();
    }
}
