/*
 * Fills the market's cards from an offer's table row and the player's purchase state, and works
 * out from the two whether a large card or small slot is sold out. Such a fill stores state and
 * row first, since the limit label, the countdown and taps read them back from the members. When a
 * period's limit is spent, a coroutine rewrites the time left once a second; once the period is
 * over it zeroes the stored count and takes the sold-out mark off. That mark's active flag is
 * itself the sold-out state. The two skin cards are told theirs by the caller.
 */
#include "game/screens/market/csMarketplanetitems.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/market/csAllSkinview.h"
#include "game/screens/market/csMarketRows.h"
#include "game/screens/market/csMarketplanet.h"
#include "game/ui/csIcon.h"
#include "game/ui/csResourcename.h"

using market::Col;
using market::ColInt;

namespace {

constexpr int64_t kDay = 86400;
// Thirty days, not a calendar month: a purchase on 13 February runs out on 15 March when February
// has 28 days.
constexpr int64_t kMonth = 2592000;
constexpr int32_t kMonthlyShort = 126;  // counts 29 days from the start of its purchase day

// An empty column or a name that is not found leaves the picture as it was.
void ShowPicture(const eng::Ref<eng::Image>& img, const csRow& row) {
    const std::string& image = Col(row, "IMAGE");
    if (image.empty()) return;
    if (auto path = csResourceunder("Images/UI/", image)) csIcon::SetSprite(img, *path);
}

// The first child's text of a label holder.
eng::Text* ChildText(const eng::Ref<eng::GameObject>& holder) {
    // The result is null for a holder that is unset or has no child, and for a first child without
    // a text, so callers test it.
    eng::GameObject* o = holder.get();
    eng::GameObject* first = o != nullptr ? o->GetChild(0) : nullptr;
    return first != nullptr ? first->GetComponent<eng::Text>() : nullptr;
}

// The # places print no digit for zero, so a price of 0 gives an empty text, while 1500 gives
// 1,500. The label's first two children are the currency marks, money and then crystal, and one is
// switched on as the other goes off.
void ShowPrice(const eng::Ref<eng::Text>& price, const csRow& row) {
    eng::Text* label = price.get();
    if (label == nullptr) return;
    label->SetText(eng::Format("{0:#,###}", ColInt(row, "PRICE")));
    const bool crystal = Col(row, "ISCRYSTAL") == "1";
    if (eng::GameObject* money = label->gameObject()->GetChild(0)) money->SetActive(!crystal);
    if (eng::GameObject* mark = label->gameObject()->GetChild(1)) mark->SetActive(crystal);
}

// The 0 for another kind leaves the countdown with no time at all, so such an offer is freed after
// a single wait.
int64_t PeriodOfTimelimit(int32_t timelimit) {
    switch (timelimit) {
        case 1:
            return kDay;
        case 2:
            return 7 * kDay;
        case 3:
            return kMonth;
        default:
            return 0;
    }
}

// Days are split off first and the clock part comes from the remainder: 431999 seconds give 4
// days, and the 86399 left over give 23:59:59.
std::string DayText(int64_t needsec) {
    return eng::Format("{0} day {1:D2}:{2:D2}:{3:D2}", needsec / kDay, (needsec % kDay) / 3600,
                       ((needsec % kDay) / 60) % 60, needsec % 60);
}

// Hours are not wrapped at 24, so 30 days less one second, 2591999, read 719:59:59.
std::string HourText(int64_t needsec) {
    return eng::Format("{0:D2}:{1:D2}:{2:D2}", needsec / 3600, (needsec / 60) % 60, needsec % 60);
}

}  // namespace

// Here a is the account limit, t the period kind, b the purchases allowed in a period and c the
// purchases made. The account limit wins when a row has both. What is left is held at 0, so 5
// purchases against a limit of 3 read 0/3 and not -2/3.
std::string MarketLimittext(int32_t a, int32_t t, int32_t b, int32_t c) {
    if (a >= 1)
        return market::Popuptext("csMarketplanetitemBig1-6") + " " + std::to_string(std::max(a - c, 0)) +
               "/" + std::to_string(a);
    if (t < 1) return {};
    std::string text;
    if (t == 3) text = market::Popuptext("csMarketplanetitemBig1-5") + " ";
    if (t == 2) text = market::Popuptext("csMarketplanetitemBig1-4") + " ";
    if (t == 1) text = market::Popuptext("csMarketplanetitemBig1-3") + " ";
    // Another period kind gets the counter alone, written afresh each time.
    return text + std::to_string(std::max(b - c, 0)) + "/" + std::to_string(b);
}

// ---- large card ----

bool csMarketplanetitemBig::InitMarketplanetitembig(csMarketplanet* market, const Mymarketplanetitem& state,
                                                    const csRow& row, bool first, int32_t markettype) {
    // Must be set before the fill below: a spent offer starts CoRemaintime there, which picks its
    // period by market type and writes its first text before the fill returns.
    m_iMarkettype = markettype;
    if (eng::Text* tag = m_strTag.get()) tag->gameObject()->SetActive(first);
    return InitMarketplanetitembig(market, state, row);
}

// Serves refills too, as the tag and the market type keep what the longer overload gave them.
// Returns whether the offer ended up sold out.
bool csMarketplanetitemBig::InitMarketplanetitembig(csMarketplanet* market, const Mymarketplanetitem& state,
                                                    const csRow& row) {
    m_Marketplanet = market;
    m_Mymarketplanetitem = state;
    m_dicItemrow = row;
    ShowPicture(m_imgItemback, row);
    csIcon::SetText(m_strItemtitle, Col(row, "DESC_ENG"));
    // The marks are cleared before the limits are tested, because the code below switches them on
    // but not off, and reads m_obj7Remain to decide on the sold-out mark.
    csIcon::SetActive(m_objSoldout, false);
    csIcon::SetActive(m_obj7Remain, false);
    csIcon::SetActive(m_objOnetime, false);

    const int32_t a = ColInt(row, "ACCOUNTLIMIT");
    // An account limit does not renew with time, so this branch starts no countdown and blanks the
    // time text.
    if (a > 0 && state.m_iBuycount >= a) {
        csIcon::SetActive(m_objSoldout, true);
        csIcon::SetText(m_strRemaintime, "");
    }
    if (Col(row, "TIMELIMIT").empty()) {
        ShowLimitcount(a, 0);
    } else {
        const int32_t t = ColInt(row, "TIMELIMIT");
        // Written before the last-week check, whose text replaces this one on the same label.
        ShowLimitcount(a, t);
        const int32_t b = ColInt(row, "BUYLIMIT");
        if (t > 0 && b > 0 && state.m_iBuycount >= b) {
            // These two offers can be bought again once 7 days or less remain of their 30. Bought
            // 25 days ago, 5 days remain and the card shows the last-week mark instead of sold
            // out; bought 10 days ago, 20 remain and it is sold out.
            if (state.m_iUniqindex == 127 || state.m_iUniqindex == 94) {
                const int64_t left = kMonth - market::SecondsSince(state.m_lBuytime);
                if (left <= 7 * kDay) {
                    csIcon::SetActive(m_obj7Remain, true);
                    if (eng::Text* label = ChildText(m_objOnetime))
                        label->SetText(market::Popuptext("csMarketplanetitemBig1-1"));
                }
            }
            // The countdown started below runs under either mark, so a card in its last week shows
            // its time left as well.
            if (!csIcon::IsActive(m_obj7Remain)) csIcon::SetActive(m_objSoldout, true);
            // One countdown per card: a refill replaces the running one.
            StopCoroutine("CoRemaintime");
            StartCoroutine(CoRemaintime(), "CoRemaintime");
        }
    }
    ShowPrice(m_strPrice, row);
    csIcon::SetActive(m_objDday, false);
    // The end date is for display: a date already past does not mark the card sold out.
    if (!Col(row, "ENDDATE").empty()) {
        csIcon::SetActive(m_objDday, true);
        if (eng::Text* label = ChildText(m_objDday))
            label->SetText(market::UntilText(ColInt(row, "ENDDATE")));
    }
    return IsSoldout();
}

// Reads the mark and not the limits, so a sell-out set by Soldout() and a release by the countdown
// both count.
bool csMarketplanetitemBig::IsSoldout() const { return csIcon::IsActive(m_objSoldout); }

// Leaves the label object alone when there is no limit, so the fill has to hide it beforehand. The
// period's limit and the count come from the members, which must already hold the new row and
// state.
void csMarketplanetitemBig::ShowLimitcount(int32_t a, int32_t t) {
    if (a < 1 && t < 1) return;
    csIcon::SetActive(m_objOnetime, true);
    if (eng::Text* label = ChildText(m_objOnetime))
        label->SetText(
            MarketLimittext(a, t, ColInt(m_dicItemrow, "BUYLIMIT"), m_Mymarketplanetitem.m_iBuycount));
}

// Marks the card without a new state. The stored count stays as it was, so the 0 is written out
// here and not worked out by MarketLimittext.
void csMarketplanetitemBig::Soldout() {
    csIcon::SetActive(m_objSoldout, true);
    csIcon::SetActive(m_objOnetime, true);
    if (eng::Text* label = ChildText(m_objOnetime))
        label->SetText(market::Popuptext("csMarketplanetitemBig1-6") + " 0/" +
                       std::to_string(ColInt(m_dicItemrow, "ACCOUNTLIMIT")));
}

// Runs the whole fill again, so the card may come out sold out or free, depending on the new
// count.
void csMarketplanetitemBig::Soldout(const Mymarketplanetitem& state) {
    InitMarketplanetitembig(m_Marketplanet.get(), state, m_dicItemrow);
}

void csMarketplanetitemBig::OnClickedButton() {
    // A card that was not filled has no row to offer. The last-week mark does not stop a tap.
    if (!m_dicItemrow || IsSoldout()) return;
    if (csMarketplanet* market = m_Marketplanet.get())
        market->OnClickedItemBig(m_Mymarketplanetitem, m_dicItemrow, m_iMarkettype);
}

// The monthly market sets the length by offer and ignores the row's period kind, while the package
// market goes by that kind. Elapsedseconds must cover the same market types, since CoRemaintime
// subtracts its result from this one.
int64_t csMarketplanetitemBig::Periodseconds() const {
    if (m_iMarkettype == kMarketMonthly)
        return m_Mymarketplanetitem.m_iUniqindex == kMonthlyShort ? 29 * kDay : kMonth;
    if (m_iMarkettype == kMarketPackage) return PeriodOfTimelimit(ColInt(m_dicItemrow, "TIMELIMIT"));
    return 0;
}

int64_t csMarketplanetitemBig::Elapsedseconds() const {
    int64_t bought = m_Mymarketplanetitem.m_lBuytime;
    // Times are decimal numbers running from year down to second, so dropping the last six digits
    // gives midnight: 20260309235900 less 235900 is 20260309000000.
    if (m_iMarkettype == kMarketMonthly && m_Mymarketplanetitem.m_iUniqindex == kMonthlyShort)
        bought -= bought % 1000000;
    if (m_iMarkettype != kMarketPackage && m_iMarkettype != kMarketMonthly) return 0;
    return market::SecondsSince(bought);
}

eng::Task csMarketplanetitemBig::CoRemaintime() {
    // The length is read once, but the elapsed time comes from the clock on each pass, so late
    // wake-ups do not add up to an error.
    const int64_t totalsec = Periodseconds();
    // A refill that leaves both marks off ends the loop at its next check.
    while (csIcon::IsActive(m_objSoldout) || csIcon::IsActive(m_obj7Remain)) {
        const int64_t needsec = totalsec - Elapsedseconds();
        csIcon::SetText(m_strRemaintime, DayText(needsec));
        co_await eng::WaitSeconds(1.f);
        // Tests the value from before the wait, so the last text stays up for a second before the
        // offer is freed.
        if (needsec <= 0) {
            // The count is zeroed before the label is redrawn, because the label is worked out
            // from it: a weekly limit of 1 goes from 0/1 to 1/1.
            m_Mymarketplanetitem.m_iBuycount = 0;
            ShowLimitcount(ColInt(m_dicItemrow, "ACCOUNTLIMIT"), ColInt(m_dicItemrow, "TIMELIMIT"));
            csIcon::SetActive(m_objSoldout, false);
            csIcon::SetActive(m_obj7Remain, false);
            co_return;
        }
    }
}

// ---- small holder ----

int32_t csMarketplanetitemSmall::InitMarketplanetitemsmall(csMarketplanet* market,
                                                           const Mymarketplanetitem& state, const csRow& row,
                                                           bool first, int32_t markettype) {
    m_Marketplanet = market;
    // The tag and the market type belong to the holder, so the latest call sets them for both
    // slots.
    m_iMarkettype = markettype;
    if (eng::Text* tag = m_strTag.get()) tag->gameObject()->SetActive(first);
    // With both slots taken, a further offer is dropped and 2 is returned again.
    if (m_iFilledcount >= 2) return m_iFilledcount;
    InitMarketplanetitemsmall(m_iFilledcount, state, row);
    return ++m_iFilledcount;
}

// Soldout refills a slot through here as well, which is why m_iFilledcount is left alone.
void csMarketplanetitemSmall::InitMarketplanetitemsmall(int32_t k, const Mymarketplanetitem& state,
                                                        const csRow& row) {
    if (k < 0 || k > 1) return;
    const auto s = static_cast<size_t>(k);
    csIcon::SetActive(m_objItems[s], true);
    ShowPicture(m_imgItemback[s], row);
    m_Mymarketplanetitems[s] = state;
    m_dicItemrows[s] = row;
    csIcon::SetText(m_strItemtitle[s], Col(row, "DESC_ENG"));
    csIcon::SetActive(m_objSoldout[s], false);
    const int32_t a = ColInt(row, "ACCOUNTLIMIT");
    if (a > 0 && state.m_iBuycount >= a) {
        csIcon::SetActive(m_objSoldout[s], true);
        csIcon::SetText(m_strRemaintime[s], "");
    }
    const int32_t t = ColInt(row, "TIMELIMIT");
    const int32_t b = ColInt(row, "BUYLIMIT");
    if (t > 0 && b > 0 && state.m_iBuycount >= b) {
        csIcon::SetActive(m_objSoldout[s], true);
        // The slot number in the name lets StopCoroutine end this slot's countdown while the
        // neighbour's keeps running.
        const std::string name = "CoRemaintime" + std::to_string(k);
        StopCoroutine(name);
        StartCoroutine(CoRemaintime(k), name);
    }
    ShowLimitcount(k, a, t);
    ShowPrice(m_strPrice[s], row);
}

// Hides the label before testing the limits, so a refill needs no clearing of its own.
void csMarketplanetitemSmall::ShowLimitcount(int32_t k, int32_t a, int32_t t) {
    const auto s = static_cast<size_t>(k);
    csIcon::SetActive(m_objOnetime[s], false);
    if (a < 1 && t < 1) return;
    csIcon::SetActive(m_objOnetime[s], true);
    if (eng::Text* label = ChildText(m_objOnetime[s]))
        label->SetText(MarketLimittext(a, t, ColInt(m_dicItemrows[s], "BUYLIMIT"),
                                       m_Mymarketplanetitems[s].m_iBuycount));
}

bool csMarketplanetitemSmall::Soldout(const Mymarketplanetitem& state) {
    for (int32_t k = 0; k < 2; ++k) {
        const auto s = static_cast<size_t>(k);
        // A slot without a row is passed over before its default index could match. The search
        // ends at the first match.
        if (m_dicItemrows[s] && m_Mymarketplanetitems[s].m_iUniqindex == state.m_iUniqindex) {
            InitMarketplanetitemsmall(k, state, m_dicItemrows[s]);
            return true;
        }
    }
    return false;
}

void csMarketplanetitemSmall::OnClickedButton(int32_t k) {
    if (k < 0 || k > 1) return;
    const auto s = static_cast<size_t>(k);
    csMarketplanet* market = m_Marketplanet.get();
    if (market == nullptr || !m_dicItemrows[s]) return;
    // Small offers go to the same handler as the large cards, with the holder's market type.
    market->OnClickedItemBig(m_Mymarketplanetitems[s], m_dicItemrows[s], m_iMarkettype);
}

eng::Task csMarketplanetitemSmall::CoRemaintime(int32_t k) {
    const auto s = static_cast<size_t>(k);
    // Market type and offer index keep these values for the whole run, while the purchase time is
    // read again on each pass.
    const int32_t type = m_iMarkettype;
    const int64_t index = m_Mymarketplanetitems[s].m_iUniqindex;
    int64_t totalsec = 0;
    if (type == kMarketMonthly) totalsec = index == kMonthlyShort ? 29 * kDay : kMonth;
    if (type == kMarketPackage || type == kMarketMoney)
        totalsec = PeriodOfTimelimit(ColInt(m_dicItemrows[s], "TIMELIMIT"));
    while (csIcon::IsActive(m_objSoldout[s])) {
        int64_t bought = m_Mymarketplanetitems[s].m_lBuytime;
        if (type == kMarketMonthly && index == kMonthlyShort) bought -= bought % 1000000;
        const bool measured = type == kMarketPackage || type == kMarketMoney || type == kMarketMonthly;
        const int64_t needsec = totalsec - (measured ? market::SecondsSince(bought) : 0);
        csIcon::SetText(m_strRemaintime[s], HourText(needsec));
        co_await eng::WaitSeconds(1.f);
        if (needsec <= 0) {
            m_Mymarketplanetitems[s].m_iBuycount = 0;
            ShowLimitcount(k, ColInt(m_dicItemrows[s], "ACCOUNTLIMIT"),
                           ColInt(m_dicItemrows[s], "TIMELIMIT"));
            csIcon::SetActive(m_objSoldout[s], false);
            co_return;
        }
    }
}

// ---- skin cards ----

void csMarketplanetitemSkin::InitMarketplanetitemSkin(csAllSkinview* view, const jsMarketplanetSkinitem& row,
                                                      bool soldout, const Myskinsaleitem& state) {
    m_AllSkinview = view;
    m_Skinrow = row;
    m_Myskinsaleitem = state;
    // The caller decides this; nothing here works it out from the row or the state.
    csIcon::SetActive(m_objSoldout, soldout);
    csIcon::SetText(m_strItemtitle, row.NAME.value_or(""));
}

void csMarketplanetitemSkin::OnClickButton() {
    if (csIcon::IsActive(m_objSoldout)) return;
    if (csAllSkinview* view = m_AllSkinview.get()) view->OnClickedBuySkin(m_Skinrow, m_Myskinsaleitem);
}

void csMarketplanetitemSkinsale::InitMarketplanetitemSkinsale(csMarketplanet* market,
                                                              const Mymarketplanetitem& state,
                                                              const csRow& row, bool first, bool soldout) {
    m_Marketplanet = market;
    m_Mymarketplanetitem = state;
    m_dicItemrow = row;
    if (eng::Text* tag = m_strTag.get()) tag->gameObject()->SetActive(first);
    csIcon::SetText(m_strItemtitle, Col(row, "DESC_ENG"));
    csIcon::SetActive(m_objSoldout, soldout);
}

// A later fill with soldout false takes the mark off again.
void csMarketplanetitemSkinsale::Soldout() { csIcon::SetActive(m_objSoldout, true); }

void csMarketplanetitemSkinsale::OnClickedButton() {}
