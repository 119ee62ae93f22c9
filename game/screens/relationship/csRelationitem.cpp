/*
 * Draws one relationship row from a parsed table row and the player's operators, and claims its
 * reward. The fill compares operator records with the required steps and derives from that the
 * icons, the colours, the reward parts and the alert. It also stores its inputs, so that showing
 * the row again can repeat the fill with fresh records. A tap starts a coroutine that sends the
 * request; a good reply marks the row completed, tells the list, and opens the reward popup. The
 * active state of m_objRecvedback doubles as the completed flag: taps test it and the refill reads
 * it back.
 */
#include "game/screens/relationship/csRelationitem.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Color.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/screens/relationship/csRelationshipView.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatoricon.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csUIView.h"

namespace {

constexpr eng::Color kRed{1.f, 0.f, 0.f, 1.f};
constexpr eng::Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};

// Returns a reference, so the fallback is a static string that outlives the call.
const std::string& PopupText(std::string_view key) {
    static const std::string kEmpty;
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    return db != nullptr ? db->m_Popupcodes.GetText(key) : kEmpty;
}

// A popup-code text with one argument; the bare text when it does not format.
std::string PopupText(std::string_view key, int32_t arg) {
    std::string out;
    const std::string& format = PopupText(key);
    return eng::TryFormat(out, format, arg) ? out : format;
}

// The small helpers from here on accept a null object, which lets the fill go on when a template
// lacks a part.
void Tint(eng::Image* img, eng::Color c) {
    if (img != nullptr) img->SetColor(c);
}

eng::Text* LabelAt(eng::GameObject* obj, int child) {
    eng::GameObject* c = obj != nullptr ? obj->GetChild(child) : nullptr;
    return c != nullptr ? c->GetComponent<eng::Text>() : nullptr;
}

void Show(eng::GameObject* obj, bool value) {
    if (obj != nullptr) obj->SetActive(value);
}

// Ownership is carried by the record itself: csRelationrow::Records puts kNotOwnedIndex in the
// placeholder it makes for a missing operator.
bool Owns(const ZGS_MYOPERATOR& r) { return r.m_iOperatorindex != csOperatoricon::kNotOwnedIndex; }

}  // namespace

// records and datas run parallel to row.operators, as csRelationrow::Records fills them. The
// method is called for the first fill and again from OnShow, so it clears the old icons and resets
// both alert flags before counting anew.
void csRelationitem::InitRelationitem(eng::GameObject* opener, int32_t uniqindex, const csRelationrow& row,
                                      bool completed, const std::vector<ZGS_MYOPERATOR>& records,
                                      const std::vector<std::shared_ptr<const jsOperatordata>>& datas) {
    m_objOpener = opener;
    m_dicRelationrow = row;
    m_iUniqindex = uniqindex;
    m_bFilled = true;
    csIcon::SetActive(m_objRecvedback, completed);
    csUIView::DestroyChildren(m_tfOperatoriconparent.get());
    m_bAllowned = true;
    m_bAllawakened = true;
    // A row whose tables do not read is shown, but never as ready.
    bool all = row.wellformed;

    // The shortest list sets the bound. A row whose operator lists did not parse has empty lists
    // and gets no icons.
    const size_t count = std::min({row.operators.size(), records.size(), datas.size()});
    for (size_t i = 0; i < count; ++i) {
        const int32_t step = row.awakens[i];
        const ZGS_MYOPERATOR& r = records[i];
        const bool owned = Owns(r);
        // The owned test cannot be dropped: a placeholder carries the required step as its own
        // m_iAwaken, so the comparison alone would count a missing operator as met.
        const bool met = owned && r.m_iAwaken >= step;
        eng::GameObject* obj = csUIView::PlaceUnder(m_pfOperatoricon.get(), m_tfOperatoriconparent.get());
        auto* icon = obj != nullptr ? obj->GetComponent<csOperatoricon>() : nullptr;
        if (icon == nullptr) continue;
        icon->InitIcon(gameObject(), r, datas[i], false, false);
        if (eng::Image* rank = icon->m_imgRank.get()) rank->gameObject()->SetActive(false);
        if (eng::Image* alim = icon->m_imgAlimicon.get()) alim->gameObject()->SetActive(false);
        eng::Image* awaken = icon->m_imgAwakenicon.get();
        if (awaken != nullptr) {
            const csJsondatas* db = csJsondatas::INSTANCE.get();
            // Without a table or with a step below 1 the iterator is value-initialised. Comparing
            // that with the map's end() is undefined, so the line below repeats both conditions
            // before it touches the iterator.
            const auto it = db != nullptr && step >= 1 ? db->m_hashOperatorAwakens.find(step)
                                                       : decltype(db->m_hashOperatorAwakens.end()){};
            const bool shown =
                db != nullptr && step >= 1 && it != db->m_hashOperatorAwakens.end() && it->second;
            awaken->gameObject()->SetActive(shown);
            if (shown) {
                awaken->SetSprite(csIcon::LoadSprite("Images/UI/" + it->second->SMALLICON.value_or("")));
                awaken->SetNativeSize();
            }
        }
        // The frame and selection marks belong to met operators only, whatever the icon template shows.
        csIcon::SetActive(icon->m_objSelected, false);
        csIcon::SetActive(icon->m_objFrame, false);
        // Grey is the starting state and the branches below lift it. With step 2, an operator
        // owned at awakening 1 gets a white portrait and a grey badge, one at 2 gets both white
        // plus frame and selection, and a missing one stays grey.
        Tint(icon->m_imgOperator.get(), kGrey);
        Tint(awaken, kGrey);
        // A missing operator clears the owned flag, so the alert names it ("csRelationitem1-4",
        // ahead of the awakening one); left set, that text could never show.
        if (!owned) m_bAllowned = false;
        if (owned) {
            Tint(icon->m_imgOperator.get(), kWhite);
            if (met) {
                csIcon::SetActive(icon->m_objSelected, true);
                csIcon::SetActive(icon->m_objFrame, true);
                Tint(awaken, kWhite);
            } else {
                // Set only for owned operators, so a missing one counts against m_bAllowned and
                // not against this flag.
                m_bAllawakened = false;
            }
        }
        // The plate's children are taken by position and must keep the order built in
        // BuildRelationpan: 0 not owned, 1 not met, 2 status, 3 requirement. A missing operator
        // shows both marks, since it is not met either.
        if (eng::GameObject* pan = csUIView::PlaceUnder(m_pfRelationpan.get(), obj)) {
            if (eng::RectTransform* rt = pan->rectTransform()) rt->SetAnchoredPosition({0.f, -115.f});
            Show(pan->GetChild(0), !owned);
            Show(pan->GetChild(1), !met);
            if (eng::Text* status = LabelAt(pan, 2)) {
                status->SetText(PopupText(owned ? "csRelationitem1-1" : "csRelationitem1-2"));
                if (!owned) status->SetColor(kRed);
            }
            if (eng::Text* need = LabelAt(pan, 3)) {
                need->SetText(PopupText("csRelationitem1-3", step));
                if (!met) need->SetColor(kRed);
            }
        }
        all = all && met;
    }

    eng::GameObject* item = m_objGameitem.get();
    // The template hides the item box, and this branch is what turns it on; a row without a reward
    // leaves it hidden.
    if (item != nullptr && row.hasreward) {
        item->SetActive(true);
        const csJsondatas* db = csJsondatas::INSTANCE.get();
        const auto info =
            db != nullptr ? db->m_hashIteminfo.find(row.rewarditem) : decltype(db->m_hashIteminfo.end()){};
        if (eng::GameObject* image = item->FindChild("Item"))
            if (auto* img = image->GetComponent<eng::Image>();
                img != nullptr && db != nullptr && info != db->m_hashIteminfo.end() && info->second)
                img->SetSprite(csIcon::LoadSprite("Images/UI/" + info->second->ICON.value_or("")));
        // A completed row is not given the item shortcut.
        if (auto* shortcut = item->GetComponent<csItemshortcut>(); shortcut != nullptr && !completed)
            shortcut->InitItemshortcut(row.rewarditem, nullptr);
        // A single item goes without a number; the count label is switched on from 2 upwards.
        if (row.rewardcount > 1)
            if (eng::GameObject* countobj = item->FindChild("Count")) {
                countobj->SetActive(true);
                if (eng::GameObject* text = countobj->FindChild("Text"))
                    if (auto* label = text->GetComponent<eng::Text>())
                        label->SetText(std::to_string(row.rewardcount));
            }
    }

    const std::string_view kind = csRelationrow::Cell(row.row, "REWARD1");
    // REWARD1 picks which bonus label is used. Another value leaves bonus null and both bonus
    // holders as they were, which is hidden in a new row.
    eng::Text* bonus = kind == "POWER" ? m_strAddpower.get() : kind == "HP" ? m_strAddHp.get() : nullptr;
    if (eng::GameObject* holder = bonus != nullptr ? bonus->gameObject()->parent() : nullptr) {
        holder->SetActive(true);
        // The amount is printed as the table's text and is not parsed: "15" becomes "+15".
        bonus->SetText("+" + std::string(csRelationrow::Cell(row.row, "REWARD11")));
        Show(holder->FindChild("disable"), !all);
    }

    if (item != nullptr) Show(item->FindChild("disable"), !all);
    // The claim tag needs a ready row that is still open, while the background colour and the
    // "disable" covers follow readiness alone.
    csIcon::SetActive(m_objRecvtag, all && !completed);
    Tint(gameObject()->GetComponent<eng::Image>(), all ? kWhite : kGrey);

    if (eng::GameObject* alim = m_objAlim.get()) {
        // The alert follows the two flags and not the combined result, so a row that is unready
        // merely because its reward cells do not parse is greyed without an alert. If one operator
        // is missing and another is below its step, the missing one decides the text.
        alim->SetActive(!m_bAllowned || !m_bAllawakened);
        if (eng::Text* text = LabelAt(alim, 0))
            text->SetText(!m_bAllowned      ? PopupText("csRelationitem1-4")
                          : !m_bAllawakened ? PopupText("csRelationitem1-5")
                                            : std::string());
    }

    // A row with one icon or none gets a width of 1000 and keeps its height.
    if (eng::GameObject* icons = m_tfOperatoriconparent.get(); icons != nullptr && icons->childCount() <= 1)
        if (eng::RectTransform* rt = gameObject()->rectTransform())
            rt->SetSizeDelta({1000.f, rt->sizeDelta().y});
}

// Fills the row again when it is shown, so that operators gained or awakened in the meantime
// count. m_bFilled keeps a showing that comes before the first InitRelationitem from drawing an
// empty row.
void csRelationitem::OnShow() {
    csPrefabEng::OnShow();
    if (!m_bFilled || m_iUniqindex <= 0) return;
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    std::vector<ZGS_MYOPERATOR> records;
    std::vector<std::shared_ptr<const jsOperatordata>> datas;
    m_dicRelationrow.Records(csRelationrow::Owned(*um), csJsondatas::INSTANCE.get(), records, datas);
    // InitRelationitem assigns its row argument to m_dicRelationrow; the local copy keeps source
    // and target apart.
    const csRelationrow row = m_dicRelationrow;
    InitRelationitem(m_objOpener.get(), m_iUniqindex, row, csIcon::IsActive(m_objRecvedback), records, datas);
}

// Opens the operator screen for the tapped icon. Completed rows do not react.
void csRelationitem::OnClickedIcon(eng::GameObject* iconobj) {
    if (csIcon::IsActive(m_objRecvedback) || iconobj == nullptr) return;
    const auto* icon = iconobj->GetComponent<csOperatoricon>();
    csLobbyHub* hub = csLobbyHub::CURRENT;
    if (icon == nullptr || hub == nullptr) return;
    // Copied before the screen is opened, so the reads below do not depend on what happens to the
    // icon meanwhile.
    const ZGS_MYOPERATOR record = icon->m_Myoperatordata;
    eng::GameObject* screen = hub->ShowOperatorSetting(m_objOpener.get());
    if (screen == nullptr) return;
    if (Owns(record)) {
        screen->SendMessage("InitOwnedOperator", record.m_iUniqindex);
    } else {
        // For a missing operator m_iUniqindex holds the operator kind that Records put there, not
        // the key of an owned record; hence the different message.
        screen->SendMessage("InitOperatorKind", record.m_iUniqindex);
    }
}

// The opener must carry the csRelationshipView, because the reward type of the request is read
// from it. Readiness is not tested before sending.
void csRelationitem::OnClickedRelationitem() {
    if (csIcon::IsActive(m_objRecvedback) || m_bSending) return;
    eng::GameObject* opener = m_objOpener.get();
    const auto* list = opener != nullptr ? opener->GetComponent<csRelationshipView>() : nullptr;
    if (list == nullptr) return;
    // Set before the coroutine starts, so a second tap is turned away from this moment on.
    m_bSending = true;
    StartCoroutine(CoRelationshipComplete(m_iUniqindex, list->REWARDTYPE()), "CoRelationshipComplete");
}

eng::Task csRelationitem::CoRelationshipComplete(int32_t uniqindex, int32_t rewardtype) {
    // Declared first so that the hold on m_bSending lasts through the wait and the handling of the
    // reply. No other line of this class resets the flag.
    csBusyHold<csRelationitem> hold{this, &csRelationitem::m_bSending};
    eng::TaskOf<csOutcome<ZGS_RELATIONSHIP_COMPLETE_SUCC_U>> call =
        csRequestTask::Call<ZGS_RELATIONSHIP_COMPLETE_SUCC_U>(
            [uniqindex, rewardtype](csNetworkManager& n) {
                return n.SendRelationshipComplete(uniqindex, rewardtype);
            },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_RELATIONSHIP_COMPLETE_SUCC_U> outcome = co_await call;
    ProcessRelationshipComplete(outcome);
}

// Sorts the outcome: a given-up request ends silently, a refusal or an unreadable success shows
// kFailText, and a decoded success goes on to ShowRelationshipComplete.
void csRelationitem::ProcessRelationshipComplete(const csOutcome<ZGS_RELATIONSHIP_COMPLETE_SUCC_U>& outcome) {
    if (outcome.givenUp()) return;
    // An answer of another kind shows nothing; the refusal or a success that does not decode the failure.
    if (outcome.refusedAs<ZGS_RELATIONSHIP_COMPLETE_FAIL_U>() ||
        outcome.undecoded(ZGSProtocol::ZGS_RELATIONSHIP_COMPLETE_SUCC_U))
        csMessagePopup::ShowPopup(kFailText, false);
    if (!outcome.ok()) return;
    ShowRelationshipComplete(outcome.value());
}

void csRelationitem::ShowRelationshipComplete(const ZGS_RELATIONSHIP_COMPLETE_SUCC_U& rec) {
    // Marking the row comes first: from here taps are ignored, and a later OnShow refills it as
    // completed.
    csIcon::SetActive(m_objRecvedback, true);
    csIcon::SetActive(m_objRecvtag, false);
    // Puts the claimed row behind the others, as ShowRelationgroup does for completed rows when it
    // builds the list.
    gameObject()->SetAsLastSibling();
    if (eng::GameObject* opener = m_objOpener.get())
        if (auto* list = opener->GetComponent<csRelationshipView>()) list->CompleteRelationship(m_iUniqindex);
    eng::GameObject* popup = csItemrecvPopup::ShowItemrecvPopup(&rec.m_arrRewards);
    auto* recv = popup != nullptr ? popup->GetComponent<csItemrecvPopup>() : nullptr;
    if (recv == nullptr) return;
    // A bonus of zero or less leaves the popup's text untouched.
    if (rec.m_iAddhp > 0) csIcon::SetText(recv->m_strContent, PopupText("csRelationitem1-6", rec.m_iAddhp));
    if (rec.m_iAddpower > 0)
        csIcon::SetText(recv->m_strContent, PopupText("csRelationitem1-7", rec.m_iAddpower));
}
