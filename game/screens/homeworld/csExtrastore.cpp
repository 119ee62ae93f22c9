/*
 * Runs a shop of server-held slots: it draws the cards, confirms and sends purchases, renews the
 * stock and counts down to the next renewal. Opening asks the server for the list; the reply fills
 * the cards and starts the countdown, which asks again when it runs out. A tap hands a slot to the
 * question popup, whose OK comes back to the store as a buy request. Each request is a coroutine
 * that awaits an outcome and passes it to a Process method. Slots carry an index into local
 * tables, which supply the icon, name and price.
 */
#include "game/screens/homeworld/csExtrastore.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/homeworld/csHomeworldUtil.h"
#include "game/screens/homeworld/csTrader.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"

// The pointer stays owned by the table, so callers only read through it. A missing table, an
// unknown index and an empty entry all give null.
const jsExtrastoreItemsDetail* ExtrastoreRow(int32_t storeindex) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashExtrastoreItems.find(storeindex);
    return it == db->m_hashExtrastoreItems.end() || !it->second ? nullptr : it->second.get();
}

namespace {

constexpr int32_t kEquipBand = 1000000;
constexpr int32_t kArtifactBand = 900000;
constexpr int32_t kGoldicon = 7;  // the items whose icons say a price's currency
constexpr int32_t kCrystalicon = 9;

// The grade number of an equipment or artifact card; 0 for a grade the game does not know.
int32_t GradeNumber(const std::string& grade) {
    // The position plus one is the grade number, so the order matters: C gives 1 and SS gives 5.
    // CardIcon puts that number into a file name.
    static const char* const kGrades[] = {"C", "B", "A", "S", "SS"};
    for (int32_t i = 0; i < 5; ++i)
        if (grade == kGrades[i]) return i + 1;
    return 0;
}

const jsOperatorArtifact* Equip(int32_t item) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashOperatorequips.find(item);
    return it == db->m_hashOperatorequips.end() ? nullptr : it->second.get();
}

// Artifacts are keyed by the last digit of the item index alone: 900003 looks up key 3. Equipment,
// by contrast, is looked up by its whole index.
const jsSpaceshipequipArtifact* Artifact(int32_t item) {
    const csJsondatas* db = csJsondatas::INSTANCE.get();
    if (db == nullptr) return nullptr;
    const auto it = db->m_hashSpaceshipArtifacts.find(item % 10);
    return it == db->m_hashSpaceshipArtifacts.end() ? nullptr : it->second.get();
}

eng::Sprite* CardIcon(const jsExtrastoreItemsDetail& row) {
    // Integer division drops the last five digits, so 1000412 becomes 1000000 and counts as
    // equipment, while 900003 becomes 900000 and counts as an artifact.
    const int32_t band = row.ITEMINDEX / 100000 * 100000;
    const std::string grade = row.GRADE.value_or("");
    auto gameitem = [&](const jsText& icon) -> eng::Sprite* {
        const int32_t g = GradeNumber(grade);
        // A name is built only from a present icon, a known grade and a name that passes SafeName.
        // The grade is padded to three digits, so an icon "ring" of grade S asks for "ring004".
        if (!icon || g == 0 || !homeworld::SafeName(*icon)) return nullptr;
        return homeworld::LoadSafe("Images/UI/Gameitem/", eng::Format("{0}{1:D3}", *icon, g));
    };
    if (band == kEquipBand) {
        const jsOperatorArtifact* e = Equip(row.ITEMINDEX);
        return e ? gameitem(e->ICON) : nullptr;
    }
    if (band == kArtifactBand) {
        const jsSpaceshipequipArtifact* a = Artifact(row.ITEMINDEX);
        return a ? gameitem(a->ICON) : nullptr;
    }
    return homeworld::ItemIcon(row.ITEMINDEX);
}

// Follows the same bands as CardIcon, but an artifact takes its NAME_ENG and an item outside both
// bands takes the store row's own NAME. A missing row or name gives an empty string.
std::string ItemName(const jsExtrastoreItemsDetail& row) {
    const int32_t band = row.ITEMINDEX / 100000 * 100000;
    if (band == kEquipBand) {
        const jsOperatorArtifact* e = Equip(row.ITEMINDEX);
        return e && e->NAME ? *e->NAME : std::string();
    }
    if (band == kArtifactBand) {
        const jsSpaceshipequipArtifact* a = Artifact(row.ITEMINDEX);
        return a && a->NAME_ENG ? *a->NAME_ENG : std::string();
    }
    return row.NAME.value_or("");
}

// The gold and the quest counts the replies changed.
void RefreshHub() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->RefreshMygold();
        hub->RefreshQuest();
    }
}

// The hub is looked up when the player answers, not when the question is put, so a lobby that has
// gone by then is simply skipped.
void AskMarket(const char* text) {
    csMessagePopup::ShowQuestion(text, [] {
        if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowMarketplanet(hub->HubObject(), 0);
    });
}

}  // namespace

// Index 0 returns before anything changes, so the card keeps its earlier drawing and slot. An
// index without a table row still updates the stored slot and the sold-out and sale marks, but
// leaves the grade, price and icons as they were.
const jsExtrastoreItemsDetail* csExtrastoreitem::InitExtrastoreitem(const ZGS_MYEXTRASTOREITEM& slot) {
    if (slot.m_iUniqindex == 0) return nullptr;
    m_Myextrastoreitem = slot;
    if (m_objSoldout) m_objSoldout->SetActive(slot.m_iOnsale == 0);
    // A discount is marked only while the slot is still on sale, so the sold-out and sale marks
    // are not switched on together.
    const bool sale = slot.m_iOnsale != 0 && slot.m_iSaleper >= 1;
    if (m_objSaledeco) m_objSaledeco->SetActive(sale);
    if (sale && m_strSaleper)
        m_strSaleper->SetText("<b>" + std::to_string(slot.m_iSaleper) + "</b><size=30>%</font>");
    const jsExtrastoreItemsDetail* row = ExtrastoreRow(slot.m_iUniqindex);
    if (row == nullptr) return nullptr;
    if (eng::Image* grade = m_imgGrade.get()) {
        if (row->GRADE && homeworld::SafeName(*row->GRADE))
            if (eng::Sprite* s = homeworld::LoadSafe("Images/UI/Operator/text-", *row->GRADE)) {
                grade->SetSprite(s);
                // The native size is restored before scaling so that redraws do not compound: a
                // sprite 200 wide comes out at 40 every time, where scaling the previous result
                // would give 8 on the second draw.
                grade->SetNativeSize();
                if (auto* rect = grade->rectTransform()) rect->SetSizeDelta(rect->sizeDelta() * 0.2f);
            }
    }
    if (m_strPrice) m_strPrice->SetText(homeworld::PriceText(row->PRICE, slot.m_iSaleper));
    // The price's currency, shown by its item's own icon.
    if (m_imgCrystalicon) {
        // Only the value 1 means crystal; any other value is shown as gold. The two icons use
        // opposite tests, so a reused card does not keep the other currency's icon.
        m_imgCrystalicon->gameObject()->SetActive(row->ISCRYSTAL == 1);
        if (eng::Sprite* s = homeworld::ItemIcon(kCrystalicon)) m_imgCrystalicon->SetSprite(s);
    }
    if (m_imgGoldicon) {
        m_imgGoldicon->gameObject()->SetActive(row->ISCRYSTAL != 1);
        if (eng::Sprite* s = homeworld::ItemIcon(kGoldicon)) m_imgGoldicon->SetSprite(s);
    }
    if (eng::Image* frame = m_imgItemicon.get()) {
        eng::GameObject* icon = frame->gameObject();
        if (eng::GameObject* item = icon->FindChild("Item"))
            if (auto* img = item->GetComponent<eng::Image>())
                if (eng::Sprite* s = CardIcon(*row)) img->SetSprite(s);
        if (eng::GameObject* count = icon->FindChild("Count")) {
            // A single item shows no count. The number is written to the first child of "Count",
            // hence the check for children.
            count->SetActive(row->ITEMCOUNT > 1);
            if (row->ITEMCOUNT > 1 && count->childCount() > 0)
                homeworld::SetChildText(count->GetChild(0), "", std::to_string(row->ITEMCOUNT));
        }
    }
    return row;
}

// Draws the slot on the popup's own card and reuses the row that returns for the question text.
// Slot and index are stored first because OnClickedOK sends them on. Without a card or a row the
// text is left alone.
void csQuestionpopup::InitQuestionpopup(const ZGS_MYEXTRASTOREITEM& slot, int32_t slotindex) {
    m_Slot = slot;
    m_iSlotindex = slotindex;
    csExtrastoreitem* card = m_Extrastoreitem.get();
    const jsExtrastoreItemsDetail* row = card ? card->InitExtrastoreitem(slot) : nullptr;
    if (row == nullptr) return;
    if (eng::Image* icon = card->m_imgItemicon.get())
        if (auto* shortcut = icon->gameObject()->GetComponent<csItemshortcut>())
            shortcut->InitItemshortcut(row->ITEMINDEX, nullptr);
    const std::string name = ItemName(*row);
    const std::string currency =
        homeworld::Popupcode(row->ISCRYSTAL == 1 ? "csSpaceshipbuypopup1-2" : "csSpaceshipbuypopup1-1");
    const std::string discount =
        slot.m_iSaleper >= 1 ? eng::Format(homeworld::Popupcode("csMarketplanetBuypopup1-1"), slot.m_iSaleper)
                             : std::string();
    if (!m_strContent) return;
    // A full discount has its own sentence, which takes only the name. Otherwise the placeholders
    // are filled in the order name, discount, price after discount, currency, and the discount
    // part is empty below 1 percent.
    if (slot.m_iSaleper == 100)
        m_strContent->SetText(eng::Format(homeworld::Popupcode("csQuestionpopup1-1"), name));
    else
        m_strContent->SetText(eng::Format(homeworld::Popupcode("csMarketplanetBuypopup1-3"), name, discount,
                                          homeworld::DiscountedPrice(row->PRICE, slot.m_iSaleper), currency));
}

void csQuestionpopup::OnClickedOK() {
    if (csExtrastore* store = m_Extrastore.get()) store->OnBuyExtrastoreitem(m_Slot, m_iSlotindex);
    gameObject()->SetActive(false);
}

// The list starts with kSlots empty references, so an index checked against kSlots can be used on
// it before any card is assigned.
csExtrastore::csExtrastore() : m_Extrastoreitems(kSlots) {}

void csExtrastore::DrawMoney() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    if (m_strGold) m_strGold->SetText(homeworld::MoneyText(um->m_lGold));
    if (m_strCrystal) m_strCrystal->SetText(homeworld::MoneyText(um->m_iCrystal));
}

// Keeps the price as well as drawing it, because OnClickedRefreshitems chooses its question by it.
// A price of 0 reads FREE and 1500 reads 1,500.
void csExtrastore::DrawRefreshprice(int32_t price) {
    m_iRefreshprice = price;
    if (m_strRefreshprice) m_strRefreshprice->SetText(price < 1 ? "FREE" : eng::Format("{0:#,###}", price));
}

eng::GameObject* csExtrastore::Lock() const {
    eng::GameObject* button = m_btnAdvertise.get();
    return button != nullptr ? button->FindChild("lock") : nullptr;
}

// Draws what is known locally, then requests the list; the cards and the renewal countdown wait
// for the reply, which arrives through the overload with the slots. The advert button appears only
// if ISREWARDAD allows it.
void csExtrastore::InitExtrastore() {
    DrawMoney();
    const csUserManager* um = csUserManager::INSTANCE.get();
    const bool advert = um != nullptr && um->ISREWARDAD();
    if (m_btnAdvertise) m_btnAdvertise->SetActive(advert);
    if (advert) {
        if (eng::GameObject* lock = Lock()) lock->SetActive(false);
        const int64_t stamp = eng::PlayerPrefs::GetInt64(kAdvertime, 0);
        int64_t elapsed = 0;
        // The stored stamp carries the cool-down over from an earlier opening of the store. An
        // advert 600 seconds ago leaves 3600 - 600 = 3000 seconds to wait; with no stamp, or one
        // that cannot be read, the lock stays off.
        if (stamp > 0 && homeworld::SecondsSince(stamp, elapsed) && elapsed < kAdvercooldown) {
            if (eng::GameObject* lock = Lock()) lock->SetActive(true);
            // A negative elapsed time would make the difference larger than the cool-down, so it
            // is capped before being narrowed to 32 bits.
            m_iAdverremainsec = static_cast<int32_t>(std::min<int64_t>(kAdvercooldown - elapsed, INT32_MAX));
            StopCoroutine("CoAdverRemaintime");
            StartCoroutine(CoAdverRemaintime(), "CoAdverRemaintime");
        }
    }
    homeworld::DrawCharacter(m_objOperator.get(), "Spine/Char/npc_EXTRASTORE_SkeletonData");
    StartGetExtrastoreitems();
}

// The old countdown is stopped before the new remainder is set, so that two loops never take
// seconds off the same counter. The shorter of the two slot lists sets how many cards are drawn.
void csExtrastore::InitExtrastore(const std::array<ZGS_MYEXTRASTOREITEM, 8>& slots,
                                  const ZGS_EXTRASTORENPC& trader, int32_t remainsec, int32_t refreshprice) {
    StopCoroutine("CoRemaintime");
    m_Traderdata = trader;
    for (size_t i = 0; i < slots.size() && i < m_Extrastoreitems.size(); ++i)
        if (csExtrastoreitem* card = m_Extrastoreitems[i].get()) card->InitExtrastoreitem(slots[i]);
    DrawRefreshprice(refreshprice);
    m_iRemainsec = remainsec;
    StartCoroutine(CoRemaintime(), "CoRemaintime");
}

// Counts before it draws: a remainder of 60 shows 59 at once, and 1 or less requests the list
// without waiting. The loop then ends, and a successful reply starts a new one through
// InitExtrastore.
eng::Task csExtrastore::CoRemaintime() {
    for (;;) {
        --m_iRemainsec;
        if (m_iRemainsec <= 0) {
            StartGetExtrastoreitems();
            co_return;
        }
        if (m_strRemaintime) m_strRemaintime->SetText(homeworld::Hms(m_iRemainsec));
        co_await eng::WaitSeconds(1.f);
    }
}

// Works like CoRemaintime, but running out only lifts the lock and sends no request.
eng::Task csExtrastore::CoAdverRemaintime() {
    for (;;) {
        --m_iAdverremainsec;
        if (m_iAdverremainsec <= 0) {
            if (eng::GameObject* lock = Lock()) lock->SetActive(false);
            co_return;
        }
        if (m_strAdverremaintime) m_strAdverremaintime->SetText(homeworld::Ms(m_iAdverremainsec));
        co_await eng::WaitSeconds(1.f);
    }
}

void csExtrastore::OnShow() {
    csUIView::OnShow();
    // Restarts a countdown that still has time left. The stop comes first so that a loop still
    // running is replaced, not doubled.
    if (m_iRemainsec > 0) {
        StopCoroutine("CoRemaintime");
        StartCoroutine(CoRemaintime(), "CoRemaintime");
    }
}

void csExtrastore::StartGetExtrastoreitems() {
    StartCoroutine(CoGetExtrastoreitems(), "CoGetExtrastoreitems");
}

void csExtrastore::StartChangeExtrastoreitems(int32_t isadver) {
    StartCoroutine(CoChangeExtrastoreitems(isadver), "CoChangeExtrastoreitems");
}

// A sold-out slot opens no question. The popup is activated before it is filled, and it gets the
// slot the card last stored.
void csExtrastore::OnClickedExtrastoreitem(int32_t slotindex) {
    if (slotindex < 0 || slotindex >= kSlots) return;
    csExtrastoreitem* card = m_Extrastoreitems[static_cast<size_t>(slotindex)].get();
    if (card == nullptr || card->m_Myextrastoreitem.m_iOnsale == 0 || !m_Questionpopup) return;
    m_Questionpopup->gameObject()->SetActive(true);
    m_Questionpopup->InitQuestionpopup(card->m_Myextrastoreitem, slotindex);
}

// Only the slot's index goes on to the request; the slot data shown in the question is not sent.
void csExtrastore::OnBuyExtrastoreitem(const ZGS_MYEXTRASTOREITEM& /*slot*/, int32_t slotindex) {
    StartCoroutine(CoBuyExtrastoreitem(slotindex), "CoBuyExtrastoreitem");
}

void csExtrastore::OnClickedRefreshitems() {
    const std::string text = m_iRefreshprice < 1
                                 ? homeworld::Popupcode("csExtrastore1-2")
                                 : eng::Format(homeworld::Popupcode("csExtrastore1-1"), m_iRefreshprice);
    // The question can still be open after the store has closed, so the callback holds a Ref and
    // checks it instead of capturing a bare this.
    eng::Ref<csExtrastore> self(this);
    csMessagePopup::ShowQuestion(text, [self] {
        if (csExtrastore* store = self.get()) store->StartChangeExtrastoreitems(0);
    });
}

// Repeats the cool-down test from the stored stamp, so a tap is refused by the recorded time and
// not by whether the lock happens to be drawn.
void csExtrastore::OnClickedAdver() {
    const int64_t stamp = eng::PlayerPrefs::GetInt64(kAdvertime, 0);
    int64_t elapsed = 0;
    if (stamp > 0 && homeworld::SecondsSince(stamp, elapsed) && elapsed < kAdvercooldown) return;
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || !um->ISREWARDAD()) return;
    // Cleared before the advert starts, so a reward left from an earlier one cannot count for this
    // one.
    m_bAdverrewarded = false;
    um->ShowAdmob(gameObject());
    if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) {
        loading->ShowLoadingView();
        // Records that this store put the overlay up, so CoAdverRefresh hides it only in that
        // case.
        m_bAdverwaiting = true;
    }
}

// A true result only sets the flag and returns. A false result starts CoAdverRefresh, which reads
// that flag, so a reward reported before it is still honoured.
void csExtrastore::RewardAdResult(bool rewarded) {
    if (rewarded) {
        m_bAdverrewarded = true;
        return;
    }
    // Rewarded or not, the advert is over: its overlay goes.
    StartCoroutine(CoAdverRefresh(), "CoAdverRefresh");
}

eng::Task csExtrastore::CoAdverRefresh() {
    // The wait lets the rest of the current frame finish first, so the flags set by
    // OnClickedAdver, or by a reward reported in the same frame, are in place before they are
    // read.
    co_await eng::NextFrame();
    if (m_bAdverwaiting) {
        m_bAdverwaiting = false;
        if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) loading->HideLoadingView();
    }
    if (!m_bAdverrewarded) co_return;
    // Using up the flag here means one reward gives one refresh. The lock, stamp and countdown are
    // set before the request goes out and do not depend on its reply.
    m_bAdverrewarded = false;
    if (eng::GameObject* lock = Lock()) lock->SetActive(true);
    eng::PlayerPrefs::SetInt64(kAdvertime, homeworld::NowDigits());
    m_iAdverremainsec = kAdvercooldown;
    StopCoroutine("CoAdverRemaintime");
    StartCoroutine(CoAdverRemaintime(), "CoAdverRemaintime");
    StartChangeExtrastoreitems(1);
}

void csExtrastore::OnClickedMarketplanet() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowMarketplanet(gameObject(), 6);
}

void csExtrastore::OnClickedExit() {
    gameObject()->SetActive(false);
    eng::Destroy(gameObject());
}

// Escape closes one layer at a time: the question popup if it is open, otherwise the store.
// Nothing happens while the navigator reports another popup.
void csExtrastore::FixedUpdate() {
    const csNavigator* nav = csNavigator::CURRENT;
    if (nav != nullptr && nav->IsShowOtherpopup()) return;
    // GetKey stays true while the key is held, so without the one-second gap a single press would
    // close the popup and then the store on the next steps. ESCAPETIME is a static of csUIView, so
    // the gap also holds between views that use it.
    if (eng::Time::time - csUIView::ESCAPETIME <= 1.f || !eng::Input::GetKey(eng::KeyCode::Escape)) return;
    if (m_Questionpopup && m_Questionpopup->gameObject()->activeSelf())
        m_Questionpopup->gameObject()->SetActive(false);
    else
        OnClickedExit();
    csUIView::ESCAPETIME = eng::Time::time;
}

eng::Task csExtrastore::CoGetExtrastoreitems() {
    eng::TaskOf<csOutcome<ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U>> call =
        csRequestTask::Call<ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U>(
            [](csNetworkManager& n) { return n.SendGetMyextrastoreItems(); },
            {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U> outcome = co_await call;
    ProcessGetExtrastoreitems(outcome);
}

void csExtrastore::ProcessGetExtrastoreitems(const csOutcome<ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U>& outcome) {
    if (outcome.refusedAs<ZGS_GET_MYEXTRASTORE_ITEMS_FAIL_U>() ||
        outcome.undecoded(ZGSProtocol::ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U))
        csMessagePopup::ShowPopup(csRequestTask::kFailText);
    // A failed request ends here, so the cards already drawn stay as they are.
    if (!outcome.ok()) return;
    const ZGS_GET_MYEXTRASTORE_ITEMS_SUCC_U& rec = outcome.value();
    InitExtrastore(rec.m_arrExtrastoreitems, rec.m_arrTrader[0], rec.m_iRemaintime, rec.m_iRefreshprice);
}

// An isadver of 1 marks a refresh earned by an advert and 0 one the player confirmed in the
// question. The price is not sent.
eng::Task csExtrastore::CoChangeExtrastoreitems(int32_t isadver) {
    eng::TaskOf<csOutcome<ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U>> call =
        csRequestTask::Call<ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U>(
            [isadver](csNetworkManager& n) { return n.SendChangeMyextrastoreItems(isadver); },
            {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U> outcome = co_await call;
    ProcessChangeExtrastoreitems(outcome);
}

void csExtrastore::ProcessChangeExtrastoreitems(
    const csOutcome<ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U>& outcome) {
    if (outcome.undecoded(ZGSProtocol::ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U))
        csMessagePopup::ShowPopup(csRequestTask::kFailText);
    // Code 1 means too little crystal and offers the market; other refusals get the general
    // failure text. On success the cards and the next refresh price change, but the renewal
    // countdown keeps running.
    if (const auto code = outcome.refusedAs<ZGS_CHANGE_MYEXTRASTORE_ITEMS_FAIL_U>()) {
        if (*code == 1)
            AskMarket(kNoCrystal);
        else
            csMessagePopup::ShowPopup(csRequestTask::kFailText);
    }
    if (!outcome.ok()) return;
    const ZGS_CHANGE_MYEXTRASTORE_ITEMS_SUCC_U& rec = outcome.value();
    DrawRefreshprice(rec.m_iRefreshprice);
    for (size_t i = 0; i < rec.m_arrExtrastoreitems.size() && i < m_Extrastoreitems.size(); ++i)
        if (csExtrastoreitem* card = m_Extrastoreitems[i].get())
            card->InitExtrastoreitem(rec.m_arrExtrastoreitems[i]);
    DrawMoney();
    RefreshHub();
}

eng::Task csExtrastore::CoBuyExtrastoreitem(int32_t slotindex) {
    // A purchase whose answer was lost is learnt first: bought again blind it could be paid twice.
    // One that went through shows in the balances and the slots as the server holds them.
    eng::TaskOf<bool> clear = m_PurchaseDoubt.ClearToBuy([this] {
        DrawMoney();
        RefreshHub();
        StartCoroutine(CoGetExtrastoreitems(), "CoGetExtrastoreitems");
    });
    if (!co_await clear) co_return;
    // The purse is taken after any earlier doubt is settled and before the request is sent, so it
    // holds the balances from before this purchase. If the answer is lost, it is what
    // m_PurchaseDoubt is given.
    const csPurse paid = csPurse::Now();
    eng::TaskOf<csOutcome<ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U>> call =
        csRequestTask::Call<ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U>(
            [slotindex](csNetworkManager& n) { return n.SendBuyMyextrastoreItem(slotindex); },
            {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U> outcome = co_await call;
    if (outcome.lost()) m_PurchaseDoubt.Lost(paid);
    // What did not come is told (one given up told itself).
    if (outcome.unreadable()) csMessagePopup::ShowPopup(csRequestTask::kFailText);
    ProcessBuyExtrastoreitem(outcome);
}

// Refusal 5 is too little gold, 4 too little crystal and 2 sold out. A lost or unreadable answer
// matches neither branch; CoBuyExtrastoreitem has dealt with it already.
void csExtrastore::ProcessBuyExtrastoreitem(const csOutcome<ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U>& outcome) {
    if (const auto code = outcome.refusedAs<ZGS_BUY_MYEXTRASTORE_ITEM_FAIL_U>()) {
        switch (*code) {
            case 5:
                AskMarket(kNoGold);
                break;
            case 4:
                AskMarket(kNoCrystal);
                break;
            case 2:
                csMessagePopup::ShowPopup(kSoldout);
                break;
            default:
                csMessagePopup::ShowPopup(csRequestTask::kFailText);
        }
    }
    if (outcome.ok()) ShowBought(outcome.value());
}

// Redraws the bought slot, the trader, the money and the hub before opening the received-item
// popup. Only the first slot, trader and item of the reply are used.
void csExtrastore::ShowBought(const ZGS_BUY_MYEXTRASTORE_ITEM_SUCC_U& rec) {
    // A slot the store does not have redraws no card; the totals still hold.
    if (rec.m_iSeqindex >= 0 && rec.m_iSeqindex < kSlots)
        if (csExtrastoreitem* card = m_Extrastoreitems[static_cast<size_t>(rec.m_iSeqindex)].get())
            card->InitExtrastoreitem(rec.m_arrExtrastoreitems[0]);
    m_Traderdata = rec.m_arrTrader[0];
    if (csTraderinfo* info = m_Traderinfo.get()) info->InitTraderinfo(m_Traderdata);
    DrawMoney();
    RefreshHub();
    // The popup is opened with the item first, and its content text is then replaced with the
    // store's own wording.
    const csItemrecvPopup::csItems items{rec.m_arrItems[0]};
    if (eng::GameObject* popup = csItemrecvPopup::ShowItemrecvPopup(&items))
        if (auto* recv = popup->GetComponent<csItemrecvPopup>())
            if (recv->m_strContent) recv->m_strContent->SetText(homeworld::Popupcode("csExtrastore1-3"));
}
