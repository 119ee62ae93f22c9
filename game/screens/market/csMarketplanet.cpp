/*
 * Runs the planet market screen: it requests the offers, scrolls the card strip between its
 * sections and shows what a purchase came to. InitMarketplanet starts the list request, whose
 * coroutine has the strip built and then scrolls to the opening position. Purchases arrive by
 * message from the buy popup or as records of a list or restore request, and both ways end in
 * ShowBuyreply, which updates cards, lobby and balances and turns the buy popup into a notice. The
 * balances are read from csUserManager, so an answer has to be applied there before it is shown.
 */
#include "game/screens/market/csMarketplanet.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/net/csNetworkManager.h"
#include "game/net/csReplyBatch.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/market/csAllSkinview.h"
#include "game/screens/market/csMarketRows.h"
#include "game/screens/market/csMarketplanetBuypopup.h"
#include "game/screens/market/csMarketplanetitems.h"
#include "game/state/csUserManager.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csBuypopupLink.h"
#include "game/ui/csIcon.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

using market::Col;
using market::ColInt;

namespace {

// The index is the market type, 0 to 3, and the text is the object name of that section's cards.
// ShowBuyreply finds a section by this name, so the order has to follow the type values.
const char* const kSections[4] = {"PACKAGE", "MONTHLY", "MONEY", "SKIN"};

csLobbyHub* Hub() { return csLobbyHub::CURRENT; }

// The purchase answer a packet handed over by message comes to, read through the reply table
// (the buy popup hands the answer itself, already applied).
csReplyAnswer AnswerOf(const PacketEntry& packet) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return {};
    // A single packet is presented as a finished batch that answers a buy request, so it takes the
    // reply table's usual way of decoding and changing the player's state.
    csReplyBatch batch;
    batch.m_iRequest = proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM);
    batch.m_arrReplies = {packet};
    batch.m_bComplete = true;
    return um->Replies().ApplyAnswer(batch, typeid(ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U));
}

}  // namespace

void csMarketplanet::Awake() {}

void csMarketplanet::Start() {
    if (eng::GameObject* canvas = csUIView::SceneCanvas()) {
        eng::RectTransform* crt = canvas->rectTransform();
        eng::RectTransform* rt = gameObject()->rectTransform();
        if (crt != nullptr && rt != nullptr) {
            const float h = crt->rect().height;
            // The layout is made for a height of 3712. A lower canvas keeps that size and is
            // scaled down, so a height of 1856 gives a scale of 0.5; from 3712 upwards the scale
            // is left alone and the screen takes the canvas size.
            if (h < 3712.f) {
                rt->SetLocalScale({h / 3712.f, h / 3712.f, 1.f});
                rt->SetSizeDelta({1920.f, 3712.f});
            } else {
                rt->SetSizeDelta(crt->rect().size());
            }
        }
    }
    csUIView::Start();
}

void csMarketplanet::FixedUpdate() {
    if (csUIView::IsBlockingPopupOpen()) return;
    const csMarketplanetBuypopup* popup = m_Buypopup.get();
    const bool popupShown = popup != nullptr && popup->gameObject()->activeInHierarchy();
    // GetKey stays true while the key is held, so ESCAPETIME makes one long press count at most
    // once a second. While the buy popup is up, Escape does not close the market beneath it.
    if (eng::Time::time - ESCAPETIME > 1.0f && eng::Input::GetKey(eng::KeyCode::Escape) && !popupShown) {
        ESCAPETIME = eng::Time::time;
        OnClickedExit();
    }
}

void csMarketplanet::OnHide() {
    csUIView::OnHide();
    // Another view may have become LASTONE by now, so it is cleared only while it still names this
    // one.
    if (LASTONE.get() == gameObject()) LASTONE = nullptr;
}

void csMarketplanet::ShowBalances(bool gold) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    if (gold) csIcon::SetText(m_strGold, market::MoneyText(um->m_lGold));
    csIcon::SetText(m_strCrystal, market::MoneyText(um->m_iCrystal));
}

void csMarketplanet::InitMarketplanet(int32_t position) {
    ShowBalances(true);
    StartCoroutine(CoGetMymarketplanetItems(position), "CoGetMymarketplanetItems");
}

eng::ScrollRect* csMarketplanet::Scroll() const {
    eng::GameObject* list = m_tfItemlist.get();
    eng::GameObject* parent = list != nullptr ? list->parent() : nullptr;
    eng::GameObject* view = parent != nullptr ? parent->parent() : nullptr;
    return view != nullptr ? view->GetComponent<eng::ScrollRect>() : nullptr;
}

// A tab that matches no button, such as -1, turns off the marks of all the buttons.
void csMarketplanet::MarkTab(int32_t tab) {
    for (size_t i = 0; i < m_btnBottoms.size(); ++i) {
        eng::GameObject* button = m_btnBottoms[i].get();
        if (eng::GameObject* selected = button != nullptr ? button->FindChild("Selected") : nullptr)
            selected->SetActive(static_cast<int32_t>(i) == tab);
    }
}

int32_t csMarketplanet::MarkedTab() const {
    for (size_t i = 0; i < m_btnBottoms.size(); ++i) {
        const eng::GameObject* button = m_btnBottoms[i].get();
        const eng::GameObject* selected = button != nullptr ? button->FindChild("Selected") : nullptr;
        if (selected != nullptr && selected->activeSelf()) return static_cast<int32_t>(i);
    }
    return -1;
}

void csMarketplanet::SelectTab(int32_t tab) {
    float x = m_fTabpositions[static_cast<size_t>(tab)];
    // A normalized position ends at 1, so a skin position beyond the strip's end is cut to it.
    if (tab == 3) x = std::min(x, 1.f);
    if (eng::ScrollRect* scroll = Scroll()) scroll->SetNormalizedPosition({x, 0.f});
    MarkTab(tab);
}

// Marks the first section whose successor starts more than 0.05 further right than the scrolled
// position. If section 1 starts at 0.4, x = 0.34 marks tab 0, while x = 0.36 goes on to the start
// of section 2. Past all three limits tab 3 remains. The margin moves the mark shortly before a
// section reaches its start.
void csMarketplanet::OnItemvalueChanged(eng::Vector2 position) {
    int32_t tab = 3;
    for (int32_t k = 0; k < 3; ++k) {
        if (position.x < m_fTabpositions[static_cast<size_t>(k + 1)] - 0.05f) {
            tab = k;
            break;
        }
    }
    MarkTab(tab);
}

// The positions are codes of their own, not tab numbers: 1, 5, 6 and 3 select tabs 0, 1, 2 and 3.
// A value without a case, such as 0, leaves the strip where it is.
void csMarketplanet::ApplyPosition(int32_t position) {
    eng::ScrollRect* scroll = Scroll();
    switch (position) {
        case 1:
            OnClickedPackage();
            break;
        case 2:
            // This goes to the far right end of the strip, while case 3 goes to the start of the
            // skin section.
            if (scroll != nullptr) scroll->SetNormalizedPosition({1.f, 0.f});
            MarkTab(3);
            break;
        case 3:
            OnClickedSkin();
            break;
        case 4:
            // Slightly past the start of the skins, but held to the strip's end: a start of 0.97
            // gives 1, not 1.02.
            if (scroll != nullptr)
                scroll->SetNormalizedPosition({std::min(m_fTabpositions[3] + 0.05f, 1.f), 0.f});
            break;
        case 5:
            OnClickedMonthly();
            break;
        case 6:
            OnClickedMoney();
            break;
        default:
            break;
    }
}

void csMarketplanet::OnClickedItemBig(const ZGS_MYMARKETPLANETITEM& state, const csRow& row,
                                      int32_t markettype) {
    // With user data 0 the popup leaves out its agreement toggle, which needs a value of at least
    // 1.
    if (csMarketplanetBuypopup* popup = m_Buypopup.get())
        popup->OpenQuestion(gameObject(), state, row, markettype, 0);
}

void csMarketplanet::OnClickedItemSkinsale(const Myskinsaleitem&, const csRow&) {
    if (csMarketplanetBuypopup* popup = m_Buypopup.get()) popup->gameObject()->SetActive(true);
}

void csMarketplanet::OnAllskin() {
    if (csAllSkinview* view = m_AllSkinview.get()) view->gameObject()->SetActive(true);
}

void csMarketplanet::OnClickedRecall() {
    // The question can outlive this screen, so the callback holds a Ref and does nothing once the
    // screen is gone.
    eng::Ref<csMarketplanet> self(this);
    csMessagePopup::ShowQuestion(
        kRecallQuestion,
        [self] {
            if (csMarketplanet* m = self.get()) m->RequestRecall();
        },
        false);
}

void csMarketplanet::RequestRecall() {
    StartCoroutine(CoRecallMymarketplanetitem(), "CoRecallMymarketplanetitem");
}

// Ends when the notice is hidden or destroyed, and at once for a null one, which ShowBuyreply
// returns when it has none to show. The Ref is needed because the object may be destroyed between
// two frames.
eng::Task csMarketplanet::CoWaitNotice(eng::GameObject* notice) {
    eng::Ref<eng::GameObject> held(notice);
    while (held.get() != nullptr && held->activeInHierarchy()) co_await eng::NextFrame();
}

eng::Task csMarketplanet::CoGetMymarketplanetItems(int32_t position) {
    // A list over its limit or cut short leaves the strip as it was, with the generic text.
    eng::TaskOf<csOutcome<ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U>> call =
        csRequestTask::Call<ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U>(
            [](csNetworkManager& n) { return n.SendGetMymarketplanetItems(); }, {.overlayFrame = true});
    const csOutcome<ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U> outcome = co_await call;
    // The records are taken in the answer's order, so a purchase that follows the list finds the
    // strip already built.
    for (const csReplyAnswer::Record& record : outcome.answer().Records()) {
        if (const auto* list = record.As<ZGS_GET_MYMARKETPLANET_ITEMS_SUCC_U>()) {
            if (csLobbyHub* hub = Hub()) hub->RefreshQuest();
            BuildMarketlist(list->m_arrPackage, list->m_arrMonthly, list->m_arrMoney, list->m_arrSkin);
        } else if (const auto* bought = record.As<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U>()) {
            // A purchase the server delivers with the list: shown, and its notice waited for.
            eng::Task wait = CoWaitNotice(ShowBuyreply(*bought));
            co_await wait;
        }
    }
    // The scroll comes a frame after the last record, and also after a request that brought no
    // list; the opening position then applies to the strip as it stands.
    co_await eng::NextFrame();
    ApplyPosition(position);
}

// The request's own texts for refusals and unreadable answers are off, so an answer that restores
// nothing gets the one text kRecallNone instead of two popups.
eng::Task csMarketplanet::CoRecallMymarketplanetitem() {
    eng::TaskOf<csOutcome<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U>> call =
        csRequestTask::Call<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U>(
            [](csNetworkManager& n) { return n.SendRecallMymarketplanetitem(); },
            {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U> outcome = co_await call;
    if (outcome.givenUp()) co_return;  // the request's own failure popup is up
    const std::vector<const ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U*> restored =
        outcome.all<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U>();
    // The notices share one popup, so the next purchase has to wait until the previous notice is
    // closed, or it would overwrite it.
    for (const ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U* bought : restored) {
        eng::Task wait = CoWaitNotice(ShowBuyreply(*bought));
        co_await wait;
    }
    if (restored.empty()) csMessagePopup::ShowPopup(kRecallNone, false);
}

// An attached answer was applied by its sender and is shown as it is; decoding the packet as well
// would apply the purchase a second time. Only a packet without an answer goes through AnswerOf.
// The argument belongs to the sender and is not kept.
eng::GameObject* csMarketplanet::ProcessBuyMymarketplanetItem(csPacketArg* packet) {
    if (packet == nullptr) return nullptr;
    if (packet->m_Answer != nullptr) return ShowBuyanswer(*packet->m_Answer);
    return ShowBuyanswer(AnswerOf(packet->m_Packet));
}

// A purchase record is shown first, whatever else the answer holds. An unreadable end with opcode
// 0 passes without a text.
eng::GameObject* csMarketplanet::ShowBuyanswer(const csReplyAnswer& answer) {
    if (const auto* bought = answer.First<ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U>()) return ShowBuyreply(*bought);
    if (answer.End() == csReplyEnd::Refused) {
        csMessagePopup::ShowPopup(csBuypopupLink::RefusalText(answer.Result()), false);
    } else if (answer.End() == csReplyEnd::Unreadable && answer.Opcode() != 0) {
        // A purchase reply that does not decode changes nothing.
        csMessagePopup::ShowPopup(market::kFailText, false);
    }
    return nullptr;
}

// Puts a sold-out card last in its section by looking for the first later sibling with another
// name. With the card at 1 and the next section starting at 4 it goes to 3: taking the card out
// shifts the ones behind it to the left, so j - 1 is the section's last place.
void csMarketplanet::MoveBehindSection(eng::GameObject* card, const char* name) {
    eng::GameObject* list = m_tfItemlist.get();
    if (list == nullptr) return;
    const int from = card->GetSiblingIndex();
    for (int j = from + 1; j < list->childCount(); ++j) {
        if (list->GetChild(j)->name() != name) {
            card->SetSiblingIndex(j - 1);
            return;
        }
    }
}

// Returns the popup's object, so that a coroutine can wait until it closes, or null when there is
// no user state, no popup or a type outside 0 to 5.
eng::GameObject* csMarketplanet::ShowBuyreply(const ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U& rec) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return nullptr;
    ShowBalances(false);
    csLobbyHub* hub = Hub();
    if (hub != nullptr) {
        hub->RefreshMygold();
        hub->RefreshQuest();
        hub->RefreshMail();
    }

    const int32_t type = rec.m_iMarketplanettype;
    const int32_t index = rec.m_iUniqindex;
    eng::GameObject* list = m_tfItemlist.get();
    // The cards are collected before any of them is changed, because the loops below reorder and
    // remove children of the same list.
    std::vector<eng::Ref<eng::GameObject>> children;
    if (list != nullptr && type >= 0 && type <= 3) {
        for (int i = 0; i < list->childCount(); ++i)
            if (list->GetChild(i)->name() == kSections[type]) children.emplace_back(list->GetChild(i));
    }
    std::string key = "csAwakenView1-1";
    if (type == kMarketPackage) {
        // When another item follows the bought package, the same card takes over that item's state
        // and row and keeps its place. It moves behind the other packages only when none follows
        // and the card reports itself sold out.
        const bool follow = rec.m_arrNextitem.m_iUniqindex >= 1;
        const ZGS_MYMARKETPLANETITEM& shown = follow ? rec.m_arrNextitem : rec.m_arrBoughtitem;
        const csRow row = market::MarketRow(kMarketPackage, shown.m_iUniqindex);
        for (const auto& ref : children) {
            eng::GameObject* child = ref.get();
            if (child == nullptr) continue;
            if (auto* big = child->GetComponent<csMarketplanetitemBig>()) {
                // The card still bears the index that was bought, even when it is about to show
                // the next item.
                if (big->UNIQINDEX() != index) continue;
                const bool soldout = big->InitMarketplanetitembig(big->m_Marketplanet.get(), shown, row);
                if (!follow && soldout) MoveBehindSection(child, kSections[0]);
                break;
            }
            if (auto* small = child->GetComponent<csMarketplanetitemSmall>()) {
                if (small->Soldout(rec.m_arrBoughtitem)) break;
            }
        }
    } else if (type == kMarketMonthly || type == kMarketMoney) {
        for (const auto& ref : children) {
            eng::GameObject* child = ref.get();
            if (child == nullptr) continue;
            if (auto* big = child->GetComponent<csMarketplanetitemBig>()) {
                if (big->UNIQINDEX() != index) continue;
                big->Soldout(rec.m_arrBoughtitem);
                break;
            }
            if (auto* small = child->GetComponent<csMarketplanetitemSmall>()) {
                if (small->Soldout(rec.m_arrBoughtitem)) break;
            }
        }
        if (type == kMarketMonthly) {
            // Items 126 and 94 have texts of their own and other monthly items share the third.
            // Only 126 leaves the main lobby as it is.
            key = index == 126  ? "csMarketplanet1-1"
                  : index == 94 ? "csMarketplanet1-2"
                                : "csMarketplanet1-3";
            if (index != 126 && hub != nullptr) hub->RefreshMainlobby(1);
        }
    } else if (type == kMarketSkin) {
        const csRow row = market::MarketRow(kMarketSkin, rec.m_arrBoughtitem.m_iUniqindex);
        // BUYDISAPPEAR names a second card that leaves the strip with this purchase. With 0 the
        // search ends at the bought card; with an index it goes on, since the other card may stand
        // before or after it.
        const int32_t y = ColInt(row, "BUYDISAPPEAR");
        bool matched = false;
        for (const auto& ref : children) {
            eng::GameObject* child = ref.get();
            auto* big = child != nullptr ? child->GetComponent<csMarketplanetitemBig>() : nullptr;
            if (big == nullptr) continue;
            if (!matched && big->UNIQINDEX() == index) {
                matched = true;
                if (big->InitMarketplanetitembig(big->m_Marketplanet.get(), rec.m_arrBoughtitem, row))
                    MoveBehindSection(child, kSections[3]);
                if (y == 0) break;
                continue;
            }
            if (y > 0 && big->UNIQINDEX() == y) {
                // Detached first, so the list stops counting the card at once, whenever Destroy
                // takes effect.
                child->transform()->SetParent(nullptr, false);
                eng::Destroy(child);
            }
        }
    } else if (type == kMarketOperator) {
        key = "csMarketplanet1-4";
    } else if (type == kMarketSpaceship) {
        key = "csMarketplanet1-5";
        if (hub != nullptr)
            if (csBattleshipsetting* setting = hub->BattleshipSetting()) setting->RefereshMyteam();
    }

    eng::GameObject* notice = nullptr;
    if (type >= 0 && type <= 5) {
        // The notice takes over the buy popup itself, in place of the question that led to the
        // purchase.
        if (csMarketplanetBuypopup* popup = m_Buypopup.get()) {
            popup->OpenAlim(market::Popuptext(key));
            notice = popup->gameObject();
        }
    }
    // Event items get a popup of their own besides the notice. The returned object stays the
    // notice, so a waiting coroutine does not wait for this one.
    if (!rec.m_arrEventitems.empty()) {
        const std::string heading = eng::Format(market::Popuptext("csEventquestitem1-1"), um->m_strEventname);
        csItemrecvPopup::ShowItemrecvPopup(heading, &rec.m_arrEventitems);
        if (hub != nullptr) hub->RefreshMail();
    }
    return notice;
}
