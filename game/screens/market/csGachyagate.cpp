/*
 * Runs the main pull screen: it paints the gates with tickets or prices, starts pulls and handles
 * the rewarded advert. Ask opens the question popup, whose OK leads to ExcuteGachya and its
 * coroutine; the advert goes from OnClickedAdver through OnRewardedAdver and CoAdverGachya to the
 * same method without a question. m_bProcessing holds back new questions and the exit once a pull
 * has started. InitGachyagate also serves as the repaint, drawing from the current balances and
 * picking up the advert's cooldown from the preferences.
 */
#include "game/screens/market/csGachyagate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Clock.h"
#include "game/data/csJsondatas.h"
#include "game/screens/market/csGachyaQuestionpopup.h"
#include "game/screens/market/csGachyaresult.h"
#include "game/screens/market/csMarketRows.h"
#include "game/screens/market/csPickupgate.h"
#include "game/state/csUserManager.h"
#include "game/ui/csIcon.h"
#include "game/ui/csLoadingManager.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csNavigator.h"

namespace {

using eng::kBlack;
using eng::kRed;

eng::Text* Text3(eng::GameObject* button) {
    eng::GameObject* o = button != nullptr ? button->FindChild("Text3") : nullptr;
    return o != nullptr ? o->GetComponent<eng::Text>() : nullptr;
}

// TicketLook and PriceLook each set both icons, so a button can change from one look to the other
// on a repaint. Child objects that are missing are skipped.
void TicketLook(const eng::Ref<eng::GameObject>& ref, bool ten) {
    eng::GameObject* button = ref.get();
    if (button == nullptr) return;
    if (eng::GameObject* icon = button->FindChild("Icon")) icon->SetActive(false);
    if (eng::GameObject* ticket = button->FindChild("Ticketicon")) ticket->SetActive(true);
    if (eng::Text* t = Text3(button)) {
        t->SetText(ten ? "10" : "1");
        t->SetColor(kBlack);
    }
}

void PriceLook(const eng::Ref<eng::GameObject>& ref, int64_t price, int64_t balance) {
    eng::GameObject* button = ref.get();
    if (button == nullptr) return;
    if (eng::GameObject* icon = button->FindChild("Icon")) icon->SetActive(true);
    if (eng::GameObject* ticket = button->FindChild("Ticketicon")) ticket->SetActive(false);
    if (eng::Text* t = Text3(button)) {
        t->SetText(eng::Format("{0:#,###}", price));
        // A balance equal to the price is enough: at 300 against 300 the text is black, at 299 it
        // turns red.
        t->SetColor(balance < price ? kRed : kBlack);
    }
}

int64_t NeedCount(int32_t row, bool ten, size_t n) {
    const jsNeeditem* need = GachyaNeed(row, ten, n);
    return need != nullptr ? need->COUNT : 0;
}

void Badge(const eng::Ref<eng::Text>& label, bool shown, int32_t count) {
    eng::Text* t = label.get();
    if (t == nullptr) return;
    // The badge is the label's parent, so hiding it hides the label too, and the text is then left
    // as it was.
    if (eng::GameObject* badge = t->gameObject()->parent()) badge->SetActive(shown);
    if (shown) t->SetText(eng::Format("{0:#,###}", count));
}

}  // namespace

// Gives eight entries in slot order, with 0 for an empty slot. The keys are the ones
// csGachyaOperatorselect::Key builds for slots 0 to 7, so both must change together.
std::vector<int32_t> csGachyagate::StoredOperatorselect() {
    std::vector<int32_t> out;
    for (int k = 1; k <= 8; ++k)
        out.push_back(eng::PlayerPrefs::GetInt("GACHYA.OPERATORSELECT." + std::to_string(k), 0));
    return out;
}

// Returns the seconds left until the next advert, 0 when it is free. No stamp, or one that yields
// no time difference, counts as free.
int32_t csGachyagate::AdverRemainseconds() {
    const int64_t stamp = eng::PlayerPrefs::GetInt64(kAdvertime, 0);
    if (stamp <= 0) return 0;
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    const auto diff = data != nullptr ? data->GetTimeDiff(stamp) : std::nullopt;
    if (!diff) return 0;
    const int64_t elapsed = diff->TotalSeconds();
    // Without this case a clock set back by 100 seconds would give the full cooldown plus 100.
    if (diff->m_lTicks < 0) return kAdvercooldown;  // a time in the future counts as just now
    return elapsed < kAdvercooldown ? static_cast<int32_t>(kAdvercooldown - elapsed) : 0;
}

void csGachyagate::Start() {
    csGachyasource::Start();
    if (eng::Text* t = m_strItemcounts[3].get())
        if (eng::GameObject* badge = t->gameObject()->parent()) badge->SetActive(false);
    for (size_t panel : {5u, 6u, 7u}) {
        if (panel >= m_objGates.size()) continue;
        if (eng::GameObject* gate = m_objGates[panel].get())
            if (eng::GameObject* rate = gate->FindChild("Ratebutton")) rate->SetActive(true);
    }
}

void csGachyagate::OnShow() {
    csGachyasource::OnShow();
    const csUserManager* um = csUserManager::INSTANCE.get();
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    if (csNavigator::CURRENT == nullptr || um == nullptr || (hub != nullptr && hub->IsAdverpopupShown()))
        return;
    // Stored per user. The default 10000 lies outside 80000 to 89999, so a player with no stored
    // index starts no tutorial here.
    const int32_t index =
        eng::PlayerPrefs::GetInt(std::to_string(um->m_iUserindex) + "_TUTORIALINDEX", 10000);
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    if (index >= 80000 && index <= 89999 && data != nullptr && !data->IsTutorialMissionResult(index))
        StartCoroutine(CoStartTutorial(index), "CoStartTutorial");
}

eng::Task csGachyagate::CoStartTutorial(int32_t index) {
    co_await eng::NextFrame();
    // CURRENT is read again after the wait, since the navigator that OnShow saw may be gone a
    // frame later.
    if (csNavigator* nav = csNavigator::CURRENT) {
        eng::GameObject* lobby = nav->LobbyRoot();
        nav->StartTutorial(index, lobby != nullptr ? lobby->FindChild("Canvas") : nullptr, false);
    }
}

void csGachyagate::InitGachyagate() {
    ShowBalances();
    const csUserManager* um = csUserManager::INSTANCE.get();
    const int64_t gold = um != nullptr ? um->m_lGold : 0;
    const int64_t crystal = um != nullptr ? um->m_iCrystal : 0;

    // Advert button and its cooldown.
    const bool advert = um != nullptr && um->ISREWARDAD();
    csIcon::SetActive(m_objSpecialAdverbtn, advert);
    eng::GameObject* lock = m_objSpecialAdverbtn ? m_objSpecialAdverbtn->FindChild("lock") : nullptr;
    if (lock != nullptr) lock->SetActive(false);
    if (const int32_t remain = AdverRemainseconds(); remain > 0) {
        if (lock != nullptr) lock->SetActive(true);
        m_iAdverremainsec = remain;
        // A repaint can come while the timer runs. Two timers would both count m_iAdverremainsec
        // down, so the old one is stopped first.
        StopCoroutine("CoAdverTimer");
        StartCoroutine(CoAdverTimer(), "CoAdverTimer");
    }
    const int32_t today = market::TodayNumber();
    if (eng::GameObject* art = m_objOperator.get())
        if (eng::GameObject* first = art->GetChild(0))
            if (auto* g = first->GetComponent<eng::Graphic>())
                g->SetColor(eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", true)
                                ? eng::Color{1.f, 1.f, 1.f, 1.f}
                                : eng::Color{0.f, 0.f, 0.f, 1.f});

    // Normal (gold) and special (crystal) gates: tickets first.
    for (int32_t row : {0, 1}) {
        const bool normal = row == 0;
        const auto& single = normal ? m_objNormal1btn : m_objSpecial1btn;
        const auto& ten = normal ? m_objNormal10btn : m_objSpecial10btn;
        const int64_t balance = normal ? gold : crystal;
        const jsNeeditem* ticket = GachyaNeed(row, false, 0);
        const bool holds = ticket != nullptr && GachyaHolds(ticket->ITEMINDEX);
        const int32_t t = ticket != nullptr ? GachyaOwned(ticket->ITEMINDEX) : 0;
        // Each button is judged alone. With 4 tickets the single pull shows a ticket and the
        // ten-pull its price; from 10 tickets both show tickets. The question popup uses the same
        // limits for these two gates, so the two have to agree.
        if (t >= 1) {
            TicketLook(single, false);
            if (t >= 10)
                TicketLook(ten, true);
            else
                PriceLook(ten, NeedCount(row, true, 1), balance);
        } else {
            PriceLook(single, NeedCount(row, false, 1), balance);
            PriceLook(ten, NeedCount(row, true, 1), balance);
        }
        if (normal) {
            if (!holds) Badge(m_strItemcounts[0], false, 0);
        } else {
            Badge(m_strItemcounts[1], t >= 1, t);
        }
    }
    // Limited: tickets only.
    for (const auto* ref : {&m_objLimited1btn, &m_objLimited10btn}) {
        if (eng::Text* t = Text3(ref->get())) {
            t->SetText(ref == &m_objLimited1btn ? "1" : "10");
            t->SetColor(kRed);
        }
    }
    Badge(m_strItemcounts[2], false, 0);
    // Parts, until its end date.
    if (const jsGachyacost* parts = GachyaCostrow(5); parts != nullptr && parts->ENDDATE >= today) {
        csIcon::SetText(m_strPartslimitdate, market::UntilText(parts->ENDDATE));
        if (m_objGates.size() > 5) csIcon::SetActive(m_objGates[5], true);
        const jsNeeditem* ticket = GachyaNeed(5, false, 0);
        const int32_t t = ticket != nullptr ? GachyaOwned(ticket->ITEMINDEX) : 0;
        if (t >= 1) {
            TicketLook(m_objParts1btn, false);
            if (t >= 10)
                TicketLook(m_objParts10btn, true);
            else
                PriceLook(m_objParts10btn, NeedCount(5, true, 0), crystal);
            Badge(m_strItemcounts[5], true, t);
        } else {
            Badge(m_strItemcounts[5], false, 0);
            PriceLook(m_objParts1btn, NeedCount(5, false, 0), crystal);
            PriceLook(m_objParts10btn, NeedCount(5, true, 0), crystal);
        }
    }
    for (size_t panel : {3u, 2u})
        if (panel < m_objGates.size()) csIcon::SetActive(m_objGates[panel], false);
    csIcon::SetActive(m_objStriker1btn, false);
    csIcon::SetActive(m_objStriker10btn, false);
    const csJsondatas* data = csJsondatas::INSTANCE.get();
    // A limit of 10 with 3 gold pulls used shows 7. Without the services or the user the missing
    // side counts as 0.
    const int32_t limit = data != nullptr && data->m_Services ? data->m_Services->GOLDGACHYALIMITCOUNT : 0;
    csIcon::SetText(m_strRemaingoldgachyacount,
                    eng::Format(market::Popuptext("csGachyagate1-2"),
                                std::to_string(limit - (um != nullptr ? um->m_iGoldgachyacount : 0))));
}

// Refuses once a pull is being processed or while its result is on screen, so a second pull cannot
// be asked for in between.
void csGachyagate::Ask(int32_t gachyaindex, bool is10gachya) {
    if (m_bProcessing || IsResultShown()) return;
    if (csGachyaQuestionpopup* question = m_Questionpopup.get())
        question->InitQuestion(gachyaindex, is10gachya);
}

void csGachyagate::ExcuteGachya(int32_t gachyaindex, bool is10gachya) {
    // Set before the coroutine starts, so a further Ask is refused from this moment.
    m_bProcessing = true;
    // A limited pull names the player's eight targeted choices.
    std::vector<int32_t> targets = gachyaindex == 3 ? StoredOperatorselect() : std::vector<int32_t>{};
    // The size is taken before the call because C++ does not fix the order in which arguments are
    // evaluated; targets could already be moved from when its size is read. It is 8 for gate 3 and
    // 0 otherwise.
    const int32_t count = static_cast<int32_t>(targets.size());
    StartCoroutine(CoGachya(gachyaindex, is10gachya, count, std::move(targets)), "CoGachya");
}

// Also works without an effect, as on a plain exit; the repaint runs either way.
void csGachyagate::FinishFx() {
    if (csGachyaFX* fx = m_GachyaFx.get()) {
        fx->gameObject()->SetActive(false);
        eng::Destroy(fx->gameObject());
    }
    m_GachyaFx = nullptr;
    InitGachyagate();
}

void csGachyagate::OnClickedExit() {
    // Leaving in the middle of a pull would destroy the object that runs its coroutine.
    if (m_bProcessing) return;
    FinishFx();
    csGachyasource::OnClickedExit();
    eng::Destroy(gameObject());
}

void csGachyagate::OnClickedMarketplanet() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->ShowMarketplanet(gameObject(), 6);
}

void csGachyagate::OnClickedPickupgate() {
    if (eng::GameObject* obj = OpenOver(m_pfPickupgate, gameObject()))
        if (auto* pickup = obj->GetComponent<csPickupgate>()) pickup->InitPickupgate();
}

void csGachyagate::OnClickedRateinfo(int32_t type) {
    if (eng::GameObject* obj = OpenOver(m_pfPickuprateView, gameObject()))
        if (auto* rate = obj->GetComponent<csPickuprateView>()) rate->InitPickuprateView(type);
}

void csGachyagate::OnClickedAdver() {
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr || AdverRemainseconds() > 0 || !um->ISREWARDAD()) return;
    // Cleared before the advert is shown, so a reward left from an earlier one cannot pay for this
    // one.
    m_bAdverrewarded = false;
    um->ShowAdmob(gameObject());
    if (csLoadingManager* loading = csLoadingManager::INSTANCE.get())
        m_objAdverloading = loading->ShowLoadingView();
}

// A rewarded advert takes two calls: true only notes the reward, and the later false starts the
// coroutine. A lone false ends the wait and gives no pull.
void csGachyagate::OnRewardedAdver(bool rewarded) {
    if (rewarded) {
        m_bAdverrewarded = true;
        return;
    }
    // The advert finished, with or without a reward: the wait ends either way.
    StartCoroutine(CoAdverGachya(), "CoAdverGachya");
}

eng::Task csGachyagate::CoAdverGachya() {
    co_await eng::NextFrame();
    if (m_objAdverloading) {
        if (csLoadingManager* loading = csLoadingManager::INSTANCE.get()) loading->HideLoadingView();
        m_objAdverloading = nullptr;
    }
    if (!m_bAdverrewarded) co_return;
    // Used up before the pull starts, so one reward gives one pull.
    m_bAdverrewarded = false;
    if (m_objSpecialAdverbtn)
        if (eng::GameObject* lock = m_objSpecialAdverbtn->FindChild("lock")) lock->SetActive(true);
    // The UTC time is written as fourteen digits in one number, too large for 32 bits.
    // AdverRemainseconds reads it back, which keeps the cooldown going when the screen is opened
    // anew.
    eng::PlayerPrefs::SetInt64(kAdvertime, std::stoll(eng::Clock::UtcNow().ToString("yyyyMMddHHmmss")));
    m_iAdverremainsec = kAdvercooldown;
    StopCoroutine("CoAdverTimer");
    StartCoroutine(CoAdverTimer(), "CoAdverTimer");
    ExcuteGachya(7, false);
}

// Counts down before it shows: a start value of 125 first displays 02:04. At 0 it takes the lock
// off and ends without a last text.
eng::Task csGachyagate::CoAdverTimer() {
    for (;;) {
        --m_iAdverremainsec;
        if (m_iAdverremainsec <= 0) {
            if (m_objSpecialAdverbtn)
                if (eng::GameObject* lock = m_objSpecialAdverbtn->FindChild("lock")) lock->SetActive(false);
            co_return;
        }
        // Minutes wrap at 60 and hours are not shown: 3699 seconds would read 01:39.
        csIcon::SetText(m_strAdverremaintime,
                        eng::Format("{0:D2}:{1:D2}", (m_iAdverremainsec / 60) % 60, m_iAdverremainsec % 60));
        co_await eng::WaitSeconds(1.f);
    }
}
