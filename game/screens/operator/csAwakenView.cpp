/*
 * Draws the awakening ladder of one owned operator and carries out the step the player confirms.
 * InitAwakenView copies the record, empties both lists and places new rows and dots from the
 * awakening table; RefreshItemlist repeats that whole rebuild. A tap runs from the row through
 * SelectAwaken to the question popup, and ExcuteAwake sends the request, whose outcome leads to
 * ShowAwakened, the no-essence popup or a failure text. The shown record is a copy of the one in
 * csUserManager, so ShowAwakened fetches it again before rebuilding. Rows reach the screen through
 * the static m_lpParent, which Awake sets.
 */
#include "game/screens/operator/csAwakenView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/text/Color.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/csAwakenpopups.h"
#include "game/screens/operator/csOperatorKit.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/screens/operator/csPublicEssencepopup.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLadderBand.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

using eng::kBlack;
using eng::kRed;
using eng::kWhite;
using eng::kYellow;

// Null stands for a missing data store, an unknown index or an empty table entry alike, so callers
// need one check. The pointer belongs to the store and is not to be kept.
const jsOperatordata* OperatorRow(int32_t operatorindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashOperators.find(operatorindex);
    return it != db->m_hashOperators.end() ? it->second.get() : nullptr;
}

// The owned amount is capped at INT32_MAX before the cast, so a larger stock shows as the maximum
// instead of wrapping to a negative number.
int32_t Count(int32_t item) {
    return static_cast<int32_t>(std::min<int64_t>(csIcon::Owned(item), INT32_MAX));
}

void Paint(const eng::Ref<eng::Text>& label, eng::Color c) {
    if (eng::Text* t = label.get()) t->SetColor(c);
}

// The image and count label of an essence cell: child 0 carries the image, its child "Count"
// has the label as its first child.
eng::Image* CellImage(eng::GameObject* cell) {
    // Each hop is checked, so a cell prefab without the expected children yields null and the
    // caller leaves the image alone.
    eng::GameObject* first = cell != nullptr ? cell->GetChild(0) : nullptr;
    return first != nullptr ? first->GetComponent<eng::Image>() : nullptr;
}
eng::Text* CellCount(eng::GameObject* cell) {
    eng::GameObject* first = cell != nullptr ? cell->GetChild(0) : nullptr;
    eng::GameObject* count = first != nullptr ? first->FindChild("Count") : nullptr;
    eng::GameObject* label = count != nullptr ? count->GetChild(0) : nullptr;
    return label != nullptr ? label->GetComponent<eng::Text>() : nullptr;
}

}  // namespace

// ---- shared look-ups ----

int32_t csAwakenView::PublicEssenceItem(int32_t operatorindex) {
    // The star picks the item: star 3 gives 300000 + 3 * 10000 = 330000, while operator 3's own
    // essence is 300000 + 3. Callers test for 0 before they look up a count.
    const jsOperatordata* row = OperatorRow(operatorindex);
    return row != nullptr ? kEssencebase + row->STAR * 10000 : 0;
}

// ATTACKDATA holds fractions indexed by the operator's ELEMENT, so an entry of 0.1 reads "+10%".
std::string csAwakenView::AttackText(const jsOperatorawaken& step, int32_t operatorindex) {
    const jsOperatordata* row = OperatorRow(operatorindex);
    float bonus = 0.f;
    // An element beyond the step's list gives no bonus rather than a read past it.
    if (row != nullptr && step.ATTACKDATA && row->ELEMENT >= 0 &&
        static_cast<size_t>(row->ELEMENT) < step.ATTACKDATA->size())
        bonus = (*step.ATTACKDATA)[static_cast<size_t>(row->ELEMENT)];
    return "+" + eng::ToString(bonus * 100.f) + "%";
}

// The result points into the step's own SKILLDATA, so it is valid only while that step object
// lives unchanged.
const jsOperatorskill* csAwakenView::SkillOf(const jsOperatorawaken& step, int32_t operatorindex) {
    if (!step.SKILLDATA) return nullptr;
    for (const jsOperatorskill& s : *step.SKILLDATA)
        if (s.OPERATORINDEX == operatorindex) return &s;
    return nullptr;
}

// Works like SkillOf on the step's skins: the first match wins, and the pointer lives as long as
// the step.
const jsAwakenSkin* csAwakenView::SkinOf(const jsOperatorawaken& step, int32_t operatorindex) {
    if (!step.SKINDATA) return nullptr;
    for (const jsAwakenSkin& s : *step.SKINDATA)
        if (s.OPERATORINDEX == operatorindex) return &s;
    return nullptr;
}

// The number becomes the last part of the SkillIcon path. Matching is exact and case-sensitive.
int32_t csAwakenView::SkillTypeNumber(const std::string& type) {
    if (type == "WEAPON") return 1;
    if (type == "PASSIVE") return 2;
    if (type == "ACTIVE") return 3;
    return 0;
}

std::string csAwakenView::SkillIcon(int32_t operatorindex, int32_t typenumber) {
    // D3 pads the operator index to three digits: operator 3 with a passive skill gives
    // "skillicon-003-2".
    return eng::Format("Images/UI/Operator/skillicon/skillicon-{0:D3}-{1}", operatorindex, typenumber);
}

// ---- the ladder row ----

void csAwakentable::InitAwakentable(const ZGS_MYOPERATOR& record, const jsOperatorawaken& step, bool cleared,
                                    bool next) {
    // The row keeps its own copy of the step, because the tap handlers need it long after this
    // call. Marks, covers and the red colour are only ever switched on here and the skill panel
    // only off, so the row has to be freshly placed; filling one twice would leave the earlier
    // state showing.
    m_Operatorawaken = step;
    csIcon::SetText(m_strAwakennum, eng::Format("{0:D2}", step.STEP));
    csIcon::SetSprite(m_imgAwakenicon, "Images/UI/" + step.BIGICON.value_or(""));
    csIcon::SetText(m_strAttack, csAwakenView::AttackText(step, record.m_iOperatorindex));

    const jsOperatorskill* skill = csAwakenView::SkillOf(step, record.m_iOperatorindex);
    if (skill != nullptr) {
        const std::string type = skill->SKILLTYPE.value_or("");
        csIcon::SetSprite(m_imgSkillicon, csAwakenView::SkillIcon(record.m_iOperatorindex,
                                                                  csAwakenView::SkillTypeNumber(type)));
        // The icon's first child holds one mark per skill type, named after the type, so the type
        // string doubles as the child's name. An empty type is not looked up.
        eng::GameObject* marks = m_imgSkillicon ? m_imgSkillicon->gameObject()->GetChild(0) : nullptr;
        if (eng::GameObject* mark = marks != nullptr && !type.empty() ? marks->FindChild(type) : nullptr)
            mark->SetActive(true);
    } else {
        csIcon::SetActive(m_Skillback, false);
    }

    // Unlike the skill panel, the skin panel is set both ways, so it follows the presence of a
    // skin whatever state the prefab had.
    const jsAwakenSkin* skin = csAwakenView::SkinOf(step, record.m_iOperatorindex);
    if (skin != nullptr) csIcon::SetSprite(m_imgSkinicon, "Images/UI/" + skin->TAGICON.value_or(""));
    csIcon::SetActive(m_Skinback, skin != nullptr);

    const int32_t owned = Count(csAwakenView::OwnEssenceItem(record.m_iOperatorindex));
    if (eng::Image* img = CellImage(m_objEssenceicon.get()))
        img->SetSprite(csIcon::LoadSprite(
            eng::Format("Images/UI/GameItem/icon-item-ess-{0:D3}", record.m_iOperatorindex)));
    if (eng::Text* count = CellCount(m_objEssenceicon.get())) count->SetText(std::to_string(owned));
    csIcon::SetText(m_strNeedcount, std::to_string(step.NEEDPIECES));
    // Owning exactly the need is enough: 9 of 10 turns the label red, 10 of 10 keeps the prefab's
    // colour.
    if (owned < step.NEEDPIECES) Paint(m_strNeedcount, kRed);

    // A reached step gets the clear cover and a step beyond the next one the unlock cover. The
    // next step gets neither.
    if (cleared) {
        csIcon::SetActive(m_objClearback, true);
    } else if (!next) {
        csIcon::SetActive(m_objUnlockback, true);
    }
}

void csAwakentable::OnClickedAwaken() {
    // A reached row stops its tap here. A row still locked passes the tap on, and SelectAwaken
    // turns it down by its step number.
    if (csIcon::IsActive(m_objClearback)) return;
    if (csAwakenView* screen = m_lpParent.get()) screen->SelectAwaken(this, m_Operatorawaken);
}

// The operator comes from the screen's current record, while the need comes from the row's stored
// step. Both essence counts are read anew at the tap, so they may be newer than the figures drawn
// on the row.
void csAwakentable::OnClickedPlusessence() {
    csAwakenView* screen = m_lpParent.get();
    if (screen == nullptr) return;
    const int32_t kind = screen->m_Myoperator.m_iOperatorindex;
    const int32_t publicitem = csAwakenView::PublicEssenceItem(kind);
    screen->ShowPublicessencepopup(screen->gameObject(), publicitem != 0 ? Count(publicitem) : 0,
                                   csAwakenView::OwnEssenceItem(kind), m_Operatorawaken.NEEDPIECES,
                                   Count(csAwakenView::OwnEssenceItem(kind)));
}

// ---- the screen ----

void csAwakenView::Awake() {
    // The reference is static and shared by all rows, so a screen that wakes later takes over the
    // taps of every row. It is set before rows are placed by InitAwakenView.
    csAwakentable::m_lpParent = this;
    csUIView::Awake();
}

// RefreshItemlist passes m_Myoperator itself as the record; the assignment below then copies it
// onto itself and the rest reads the same values.
void csAwakenView::InitAwakenView(csOperatorSetting* opener, const ZGS_MYOPERATOR& record) {
    csIcon::SetActive(m_objMarketplentitem, false);
    m_OperatorSetting = opener;
    m_Myoperator = record;

    const int32_t kind = record.m_iOperatorindex;
    const jsOperatordata* row = OperatorRow(kind);
    const int32_t publiccount = row != nullptr ? Count(PublicEssenceItem(kind)) : 0;
    if (row != nullptr)
        csIcon::SetSprite(m_imgCommonessece,
                          eng::Format("Images/UI/GameItem/icon-item-ess-{0:D1}00", row->STAR));
    // Zero is written out literally, since the pattern's # placeholders demand no digit. 1234
    // becomes "1,234".
    csIcon::SetText(m_strEssencecount, publiccount >= 1 ? eng::Format("{0:#,###}", publiccount) : "0");

    // The old rows and dots go first, otherwise a refresh would add a second ladder behind the
    // first.
    DestroyChildren(m_tfNemoparent.get());
    DestroyChildren(m_tfAwakenparent.get());

    const csJsondatas* db = csJsondatas::INSTANCE.get();
    int32_t next = 0;
    size_t total = 0;
    if (db != nullptr) {
        // The total counts every table entry, including step 0 and empty ones that the loop skips.
        // The scroll and slider sums below are built on this larger number.
        total = db->m_hashOperatorAwakens.size();
        for (const auto& [number, step] : db->m_hashOperatorAwakens) {
            if (!step || step->STEP == 0) continue;
            const bool reached = step->STEP <= record.m_iAwaken;
            const bool isnext = step->STEP == record.m_iAwaken + 1;
            // Stays 0 when no table step follows the reached one, for example at the top of the
            // ladder.
            if (isnext) next = step->STEP;
            if (eng::GameObject* obj = PlaceUnder(m_pfAwakentable.get(), m_tfAwakenparent.get()))
                if (auto* table = obj->GetComponent<csAwakentable>())
                    table->InitAwakentable(record, *step, reached, isnext);
            if (eng::GameObject* dot = PlaceUnder(m_pfNemo.get(), m_tfNemoparent.get()))
                if (auto* img = dot->GetComponent<eng::Image>())
                    img->SetColor(isnext ? kYellow : reached ? kWhite : kBlack);
        }
    }

    const float n = static_cast<float>(total);
    // With 20 entries and step 5 next, this is (5 - 1) / (20 - 1 - 3.7) = 4 / 15.3, about 0.26.
    // The value is kept in the member as well as handed to the coroutine.
    m_fScrollTarget = (static_cast<float>(next) - 1.f) / (n - 1.f - 3.7f);
    // A scroll still waiting from an earlier fill is stopped, so it cannot move the list to its
    // outdated position after this one.
    StopCoroutine("CoScrollToStep");
    StartCoroutine(CoScrollToStep(m_fScrollTarget), "CoScrollToStep");
    // The slider's width follows the entry count: 30 for each entry and 10 for each gap, so 4
    // entries give 3 * 10 + 4 * 30 = 150.
    if (eng::Slider* slider = m_sldLader.get())
        if (eng::RectTransform* rt = slider->gameObject()->rectTransform())
            rt->SetSizeDelta({(n - 1.f) * 10.f + n * 30.f, 20.f});
}

void csAwakenView::RefreshItemlist() { InitAwakenView(m_OperatorSetting.get(), m_Myoperator); }

eng::Task csAwakenView::CoScrollToStep(float position) {
    // The position is applied one frame after the rows were placed. The list is looked up after
    // the wait, so a parent that is gone by then simply ends the task.
    co_await eng::NextFrame();
    eng::GameObject* parent = m_tfAwakenparent ? m_tfAwakenparent->parent() : nullptr;
    eng::GameObject* holder = parent != nullptr ? parent->parent() : nullptr;
    if (auto* scroll = holder != nullptr ? holder->GetComponent<eng::ScrollRect>() : nullptr)
        scroll->SetNormalizedPosition({position, 0.f});
}

void csAwakenView::OnLaderChanged() {
    if (m_srAwakentable && m_sldLader) m_srAwakentable->SetHorizontalNormalizedPosition(m_sldLader->value());
}

// The reverse of OnLaderChanged: the list moves the slider. The value is set without notification,
// because a notified change would come back through OnLaderChanged and move the list again.
void csAwakenView::OnAwakenlistChanged() {
    if (m_srAwakentable && m_sldLader)
        m_sldLader->SetValueWithoutNotify(m_srAwakentable->horizontalNormalizedPosition());
    csLadderBand::ShowRowsInBand(m_tfAwakenparent.get());
}

void csAwakenView::SelectAwaken(csAwakentable* row, const jsOperatorawaken& step) {
    // With step 1 reached only step 2 passes; taps on steps 1 and 3 end here.
    if (step.STEP != m_Myoperator.m_iAwaken + 1) return;
    // The row is handed over before the question opens, so that the no-essence popup already knows
    // which row it concerns if the server answers that essence is short.
    if (csNoessencepopup* popup = m_Noessencepopup.get()) popup->m_Awakentable = row;
    if (csAwakenquestionpopup* question = m_Questionpopup.get()) {
        question->gameObject()->SetActive(true);
        question->InitAwakequestionpopup(m_Myoperator, step);
    }
}

void csAwakenView::ExcuteAwake(const jsOperatorawaken& step) {
    if (m_bAwakening) return;  // one request at a time
    // Set before the coroutine starts, so a second confirmation during the request is dropped by
    // the check above.
    m_bAwakening = true;
    StartCoroutine(CoOperatorAwaken(step.STEP), "CoOperatorAwaken");
}

eng::Task csAwakenView::CoOperatorAwaken(int32_t step) {
    // Lives until the coroutine's end, so it spans the wait as well as the handling of the
    // outcome.
    csBusyHold<csAwakenView> hold{this, &csAwakenView::m_bAwakening};
    // The request names the owned record by its unique index, not the operator kind. The lambda
    // captures the number by value and does not reach back into the screen.
    const int32_t myoperator = m_Myoperator.m_iUniqindex;
    // Code 1 (essence short) opens the essence popup; an empty batch shows nothing.
    eng::TaskOf<csOutcome<ZGS_OPERATOR_AWAKEN_SUCC_U>> call = csRequestTask::Call<ZGS_OPERATOR_AWAKEN_SUCC_U>(
        [myoperator, step](csNetworkManager& n) { return n.SendOperatorAwaken(myoperator, step); },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_OPERATOR_AWAKEN_SUCC_U> outcome = co_await call;
    ProcessOperatorAwaken(outcome);
}

// Code 1 has to be tested before the general refusal, which would otherwise catch it and show the
// failure text. A refusal with any other code, 0 included, shows that text, and so does an
// unreadable answer with a nonzero opcode.
void csAwakenView::ProcessOperatorAwaken(const csOutcome<ZGS_OPERATOR_AWAKEN_SUCC_U>& outcome) {
    if (outcome.ok()) {
        ShowAwakened(outcome.value());
    } else if (outcome.refused() && outcome.result() == 1) {
        if (csNoessencepopup* popup = m_Noessencepopup.get()) popup->gameObject()->SetActive(true);
    } else if (outcome.refused() || (outcome.unreadable() && outcome.answer().Opcode() != 0)) {
        csMessagePopup::ShowPopup(csRequestTask::kFailText, false);
    }
}

// Expects the reply to be applied to csUserManager already: the new step is read from there, not
// from the reply.
void csAwakenView::ShowAwakened(const ZGS_OPERATOR_AWAKEN_SUCC_U& rec) {
    const csUserManager* user = csUserManager::INSTANCE.get();
    if (user != nullptr)
        eng::Device::Analytics().LogEvent(
            eng::Format("OPERATORAWAKEN_{0}_{1}", m_Myoperator.m_iOperatorindex, rec.m_iAwakenstep),
            {{"item_id", std::to_string(static_cast<int64_t>(user->m_iUserindex))},
             {"item_name", user->m_strNickname},
             {"OPERATORINDEX", std::to_string(m_Myoperator.m_iOperatorindex)},
             {"OPERATORAWAKEN", std::to_string(rec.m_iAwakenstep)}});
    // Only a reply naming the shown operator changes what is shown.
    if (user != nullptr && rec.m_iOperator == m_Myoperator.m_iUniqindex && m_Myoperator.m_iUniqindex > 0)
        if (const auto filed = user->m_hashMyoperators.find(rec.m_iOperator);
            filed != user->m_hashMyoperators.end())
            m_Myoperator = filed->second;
    // Must follow the record's replacement above, because the rebuild draws from m_Myoperator. It
    // also reads the essence counts again.
    RefreshItemlist();
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshQuest();
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    // Without a data store the iterator is a default one; the condition below checks db first, so
    // that iterator is never compared.
    const auto step = db != nullptr ? db->m_hashOperatorAwakens.find(rec.m_iAwakenstep)
                                    : decltype(db->m_hashOperatorAwakens.end()){};
    if (csAwakenResult* result = m_AwakenResult.get();
        result != nullptr && db != nullptr && step != db->m_hashOperatorAwakens.end() && step->second) {
        result->gameObject()->SetActive(true);
        result->InitAwakenResult(m_Myoperator, *step->second);
    }
}

void csAwakenView::ShowPublicessencepopup(eng::GameObject* opener, int32_t publiccount, int32_t essenceitem,
                                          int32_t needed, int32_t owncount) {
    // Every call places another popup from the template; nothing is reused.
    eng::GameObject* obj = OpenOnCanvas(m_pfPublicEssencepopup.get());
    if (obj == nullptr) return;
    obj->SetActive(true);
    if (auto* popup = obj->GetComponent<csPublicEssencepopup>())
        popup->InitPublicEssencepopup(opener, publiccount, essenceitem, needed, owncount);
}

void csAwakenView::OnClickedMarketplanetitem() {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return;
    // The row must exist before the popup is asked for. With the index at its default of 0 and no
    // row under 0, the tap does nothing.
    const auto& table = db->m_hashMarketplanetcsvs[0];
    if (!table || table->find(m_iMarketplanetindex) == table->end()) return;
    // Nothing fills the banner's card here: its purchase state is the offer's, nothing bought.
    if (csLobbyHub* hub = csLobbyHub::CURRENT)
        hub->ShowMarketplanetBuypopup(gameObject(), ZGS_MYMARKETPLANETITEM{m_iMarketplanetindex, 0, 0, 0}, 0,
                                      0);
}

// A refusal leaves the banner in place, so the offer can be tried again.
void csAwakenView::ProcessBuyMymarketplanetItem(csPacketArg* packet) {
    // The reply table has applied the purchase; the screen is not filled again.
    if (packet != nullptr && packet->m_Answer != nullptr && operatorkit::ShowBought(*packet->m_Answer))
        csIcon::SetActive(m_objMarketplentitem, false);
}

void csAwakenView::OnClickedExit() {
    // The detail screen shows the step reached here when it comes back.
    if (csOperatorSetting* opener = m_OperatorSetting.get();
        opener != nullptr && opener->m_lpOperator.m_iUniqindex == m_Myoperator.m_iUniqindex &&
        m_Myoperator.m_iUniqindex > 0)
        opener->InitOperatorSetting(m_Myoperator, true, false, nullptr);
    // Hidden first because Destroy takes effect only at the frame's end; the screen would
    // otherwise stay visible and active until then.
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}
