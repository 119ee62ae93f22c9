/*
 * Runs a gacha pull from request to result for the gate screens derived from csGachyasource.
 * CoGachya settles an earlier pull left in doubt, sends the request and passes the outcome to
 * ProcessGachyaReplies, which either shows a popup or logs the pull, redraws the balances and
 * starts CoShowGachyaresult for the door effect and result screen. m_bProcessing ties these steps
 * together: while it is set FixedUpdate ignores Escape, and each way a pull can end here clears
 * it. The free functions at the top read the price tables and the player's items, answering null,
 * 0 or false where data is absent.
 */
#include "game/screens/market/csGachyasource.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/Analytics.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/market/csGachyaQuestionpopup.h"
#include "game/screens/market/csGachyaresult.h"
#include "game/screens/market/csMarketRows.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

// The pointer leads into the loaded table itself, so it is good only while that table stays in
// place. A negative element is turned away before the cast to size_t, which would make it a huge
// index.
const jsGachyacost* GachyaCostrow(int32_t element) {
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (data == nullptr || !data->m_Services || !data->m_Services->GACHYACOST || element < 0) return nullptr;
    const auto& rows = *data->m_Services->GACHYACOST;
    return static_cast<size_t>(element) < rows.size() ? &rows[static_cast<size_t>(element)] : nullptr;
}

// Null covers a missing row, a missing list and an `n` past its end alike, so a caller can ask for
// n = 0, 1, ... until null.
const jsNeeditem* GachyaNeed(int32_t element, bool is10gachya, size_t n) {
    const jsGachyacost* row = GachyaCostrow(element);
    if (row == nullptr) return nullptr;
    const auto& list = is10gachya ? row->GACHYA10 : row->GACHYA1;
    return list && n < list->size() ? &(*list)[n] : nullptr;
}

// An item without an entry counts as 0, the same answer as an entry whose count is 0; GachyaHolds
// tells the two apart.
int32_t GachyaOwned(int32_t itemindex) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return 0;
    auto it = um->m_hashMyitems.find(itemindex);
    return it != um->m_hashMyitems.end() ? it->second.m_iCount : 0;
}

// Tests for the entry alone, so an item held with a count of 0 still gives true.
bool GachyaHolds(int32_t itemindex) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return um != nullptr && um->m_hashMyitems.count(itemindex) > 0;
}

// Without a user manager the labels keep the text they had.
void csGachyasource::ShowBalances() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    csIcon::SetText(m_strCrystal, market::MoneyText(um->m_iCrystal));
    csIcon::SetText(m_strGold, market::MoneyText(um->m_lGold));
}

// m_Gachyaresult may still refer to a screen that was switched off, so the object's own active
// flag is tested as well as the reference.
bool csGachyasource::IsResultShown() const {
    const csGachyaresult* result = m_Gachyaresult.get();
    return result != nullptr && result->gameObject()->activeSelf();
}

// The vector is taken by value because the coroutine outlives the call that started it: its frame
// must own the indexes until the request is built.
eng::Task csGachyasource::CoGachya(int32_t gachyaindex, bool is10gachya, int32_t operatorcount,
                                   std::vector<int32_t> operatorindexes) {
    // A pull whose answer was lost is learnt first: pulled again blind it could be paid twice. One
    // that went through shows in the balances and the collection as the server holds them.
    eng::TaskOf<bool> clear = m_PurchaseDoubt.ClearToBuy();
    // False means this pull is not sent at all: only the displays are brought up to date and the
    // gate is unlocked.
    if (!co_await clear) {
        ShowBalances();
        if (csLobbyHub* hub = csLobbyHub::CURRENT) {
            hub->RefreshMygold();
            hub->RefreshQuest();
        }
        m_bProcessing = false;
        co_return;
    }
    // The purse is taken before the request goes out, so that a lost answer can later be judged
    // against what the player had before paying.
    const csPurse paid = csPurse::Now();
    eng::TaskOf<csOutcome<ZGS_GACHYA_NEW_END_U>> call = csRequestTask::Call<ZGS_GACHYA_NEW_END_U>(
        [&](csNetworkManager& n) {
            return n.SendGachyaNew(gachyaindex, is10gachya ? 1 : 0, operatorcount, operatorindexes);
        },
        {.overlayFrame = true, .showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_GACHYA_NEW_END_U> outcome = co_await call;
    // Recorded before the givenUp() test, whose return would otherwise skip it for an outcome that
    // is both lost and given up.
    if (outcome.lost()) m_PurchaseDoubt.Lost(paid);
    if (outcome.givenUp()) {
        m_bProcessing = false;  // the request gave up with its own popup
        co_return;
    }
    ProcessGachyaReplies(outcome, gachyaindex, is10gachya);
}

void csGachyasource::ProcessGachyaReplies(const csOutcome<ZGS_GACHYA_NEW_END_U>& outcome, int32_t gachyaindex,
                                          bool is10gachya) {
    const csUserManager* um = csUserManager::INSTANCE.get();
    // Refusals are handled before `um` is tested, as their popups need no user data.
    if (outcome.refused()) {
        ShowGachyaRefusal(outcome.result());
        m_bProcessing = false;
        return;
    }
    if (!outcome.ok() || um == nullptr) {
        // Neither an end nor a refusal: nothing to show, and the gate must not stay locked.
        csMessagePopup::ShowPopup(market::kFailText, false);
        m_bProcessing = false;
        return;
    }
    // The pages that decoded, in arrival order; one over its lists' limits is not shown.
    std::vector<ZGS_GACHYA_NEW_U> arrGachyadatas;
    for (const ZGS_GACHYA_NEW_U* page : outcome.all<ZGS_GACHYA_NEW_U>()) {
        for (const ZGS_MYOPERATOR& op : page->m_arrOperators) {
            // An index below 1 names no operator and gets no event; the page itself is still kept
            // for the result.
            if (op.m_iOperatorindex < 1) continue;
            eng::Device::Analytics().LogEvent("GETOPERATOR_" + std::to_string(op.m_iOperatorindex),
                                              {{"item_id", std::to_string(um->m_iUserindex)},
                                               {"item_name", um->m_strNickname},
                                               {"OPERATORINDEX", std::to_string(op.m_iOperatorindex)}});
        }
        // Pages are copied because `outcome` belongs to CoGachya, whose frame can be gone while
        // the result coroutine is still waiting.
        arrGachyadatas.push_back(*page);
    }
    eng::Device::Analytics().LogEvent(is10gachya ? "GACHYA_10" : "GACHYA_1",
                                      {{"item_id", std::to_string(um->m_iUserindex)},
                                       {"item_name", um->m_strNickname},
                                       {"GACHYATYPE", std::to_string(gachyaindex)},
                                       {"GACHYACOUNT", is10gachya ? "10" : "1"}});
    ShowBalances();
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->RefreshMygold();
        hub->RefreshQuest();
    }
    // m_bProcessing stays set here on purpose: the coroutine clears it once the result is up, so
    // Escape cannot close the gate during the door effect.
    StartCoroutine(CoShowGachyaresult(std::move(arrGachyadatas), gachyaindex, is10gachya),
                   "CoShowGachyaresult");
}

// Codes 1 (gold short) and 2 (crystal short) ask whether to go to the market; 3 and 5 report
// missing tickets, 4 the limit on gold pulls, and any other code gets the general failure text.
void csGachyasource::ShowGachyaRefusal(int32_t code) {
    eng::Ref<csGachyasource> self(this);
    // The question can be answered after the gate is gone, so the callback holds a Ref and tests
    // it instead of capturing `this`. The local name `market` does not hide the namespace in
    // market::kFailText below, since lookup before `::` ignores variables.
    auto market = [self] {
        if (csGachyasource* g = self.get()) g->GoMarketplanet();
    };
    if (code == 1) {
        csMessagePopup::ShowQuestion("골드가 부족합니다.\n마켓플래닛에서 구매하시겠습니까?", market, false);
    } else if (code == 2) {
        csMessagePopup::ShowQuestion("크리스탈이 부족합니다.\n마켓플래닛에서 구매하시겠습니까?", market,
                                     false);
    } else if (code == 3) {
        csMessagePopup::ShowPopup("한정 소환권이 부족합니다.", false);
    } else if (code == 4) {
        const csJsondatas* data = csJsondatas::INSTANCE.get();
        const int32_t limit =
            data != nullptr && data->m_Services ? data->m_Services->GOLDGACHYALIMITCOUNT : 0;
        csMessagePopup::ShowPopup("골드를 이용한 차원게이트는 " + std::to_string(limit) + "회로 제한됩니다.",
                                  false);
    } else if (code == 5) {
        csMessagePopup::ShowPopup("스트라이커 차원게이트 티켓이 부족합니다.", false);
    } else {
        csMessagePopup::ShowPopup(market::kFailText, false);
    }
}

// Takes the pages by value, then moves them on to the result screen; they must live in this frame
// across the two waits.
eng::Task csGachyasource::CoShowGachyaresult(std::vector<ZGS_GACHYA_NEW_U> arrGachyadatas,
                                             int32_t gachyaindex, bool is10gachya) {
    co_await eng::NextFrame();
    eng::GameObject* canvas = csUIView::SceneCanvas();
    const eng::ObjectTemplate* fxtmpl = m_pfobjGachyaFx.get();
    // Centres an object on the canvas at scale 1 and stretches it to the canvas size. It
    // dereferences `canvas`, so both calls sit behind a null check.
    auto place = [canvas](eng::GameObject* obj) {
        obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
        obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
        if (eng::RectTransform* rt = obj->rectTransform(); rt && canvas->rectTransform())
            rt->SetSizeDelta(canvas->rectTransform()->rect().size());
    };
    if (canvas != nullptr && fxtmpl != nullptr) {
        eng::GameObject* fx = eng::Instantiate(fxtmpl, canvas);
        place(fx);
        // The spine is switched off before the effect is activated, so it does not show along with
        // the doors at the start; InitGachyaFX runs on the already active object.
        if (auto* door = fx->GetComponent<csGachyaFX>()) {
            m_GachyaFx = door;
            if (auto* spine = door->m_Spine.get()) spine->gameObject()->SetActive(false);
            fx->SetActive(true);
            door->InitGachyaFX(gachyaindex);
        }
    }
    // Gives the doors a second on screen before the result is created behind them; the wait is the
    // same when no effect could be made.
    co_await eng::WaitSeconds(1.f);
    const eng::ObjectTemplate* resulttmpl = m_pfGachyaresult.get();
    if (canvas != nullptr && resulttmpl != nullptr) {
        eng::GameObject* obj = eng::Instantiate(resulttmpl, canvas);
        place(obj);
        if (auto* result = obj->GetComponent<csGachyaresult>()) {
            m_Gachyaresult = result;
            // Over its gate, which it leaves shown: whatever closes the gate's screens (the
            // lobby's tabs) closes it first.
            result->m_objHideBack = gameObject();
            obj->SetActive(true);
            result->InitGachyaresult(this, std::move(arrGachyadatas), gachyaindex, is10gachya);
        }
    }
    // The result was added to the canvas after the effect and would cover it; as last sibling the
    // doors are drawn in front again.
    if (csGachyaFX* fx = m_GachyaFx.get()) fx->gameObject()->SetAsLastSibling();
    // Reached with or without the templates, so a missing effect or result does not leave the gate
    // locked.
    m_bProcessing = false;
}

// The gate closes first, then the hub opens the market; nothing after OnClickedExit touches this
// gate's members.
void csGachyasource::GoMarketplanet() {
    OnClickedExit();
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowMarketplanet(hub->HubObject(), 0);
}

// Escape closes the gate only when nothing lies over it: no blocking popup, no other active view
// in LASTONE, no open question popup and no pull under way.
void csGachyasource::FixedUpdate() {
    if (csUIView::IsBlockingPopupOpen()) return;
    const eng::GameObject* last = LASTONE.get();
    if (last != nullptr && last != gameObject() && last->activeInHierarchy()) return;
    const csGachyaQuestionpopup* question = m_Questionpopup.get();
    const bool asking = question != nullptr && question->gameObject()->activeInHierarchy();
    // GetKey stays true while the key is held, so the time stamp keeps one press from closing
    // several screens: after an exit at 10.0, Escape at 10.8 is ignored and at 11.2 it counts.
    if (eng::Time::time - ESCAPETIME > 1.0f && eng::Input::GetKey(eng::KeyCode::Escape) && !asking &&
        !m_bProcessing) {
        ESCAPETIME = eng::Time::time;
        OnClickedExit();
    }
}

// Null is returned when the canvas, the template or the new instance is missing, so callers must
// test the result before using it.
eng::GameObject* csGachyasource::OpenOver(const eng::Ref<eng::ObjectTemplate>& tmpl,
                                          eng::GameObject* opener) {
    eng::GameObject* canvas = csUIView::SceneCanvas();
    const eng::ObjectTemplate* t = tmpl.get();
    if (canvas == nullptr || t == nullptr) return nullptr;
    eng::GameObject* obj = eng::Instantiate(t, canvas);
    if (obj == nullptr) return nullptr;
    obj->transform()->SetLocalPosition({0.f, 0.f, 0.f});
    obj->transform()->SetLocalScale({1.f, 1.f, 1.f});
    if (eng::RectTransform* rt = obj->rectTransform(); rt && canvas->rectTransform())
        rt->SetSizeDelta(canvas->rectTransform()->rect().size());
    // Set before SetActive(true), so the view already knows its opener when it is activated. A
    // template without a csUIView still opens, but leaves the opener as it is.
    if (auto* view = obj->GetComponent<csUIView>()) {
        view->m_objHideBack = opener;
        view->m_bHideback = true;
    }
    obj->SetActive(true);
    return obj;
}
