/*
 * Keeps one planet icon's state and redraws its labels from it. The setters store the state,
 * holder, level and two counters in seconds, then call Show, which draws what depends on the state
 * and ends in ShowTimes for the parts that move each second. Update advances the counters locally
 * and goes back to Show when a cool time runs out. Clicks leave the state as it is: they send a
 * request through the invasion view, and the icon changes when a setter is next called. InitPlanet
 * has to come first, because caps, yields and costs are read from m_Row.
 */
#include "game/screens/worldmap/csInvplaneticon.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/text/RichText.h"
#include "engine/text/Utf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/data/csPopupcodes.h"
#include "game/net/csNetworkManager.h"
#include "game/protocol/zgsInvasion.h"
#include "game/screens/worldmap/csExploretable.h"
#include "game/screens/worldmap/csInvasionView.h"
#include "game/state/csUserManager.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

void SetText(const eng::Ref<eng::Text>& label, std::string_view text) {
    if (eng::Text* t = label.get()) t->SetText(text);
}

void ShowObject(const eng::Ref<eng::GameObject>& obj, bool shown) {
    if (eng::GameObject* o = obj.get()) o->SetActive(shown);
}

template <class C>
void ShowControl(const eng::Ref<C>& c, bool shown) {
    if (C* control = c.get()) control->gameObject()->SetActive(shown);
}

// Gives 0 when there is no user manager; IsMine treats 0 as nobody.
int32_t Myuserindex() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    return um != nullptr ? um->m_iUserindex : 0;
}

// The lead operator's kind, 1 when the lead is not owned.
int32_t Myleadicon() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return 1;
    const auto it = um->m_hashMyoperators.find(um->m_iSenioroperatorindex);
    return it != um->m_hashMyoperators.end() ? it->second.m_iOperatorindex : 1;
}

// The index is padded to three digits, so 7 loads icon-item-char-007; 0 and negative indexes load
// 001.
eng::Sprite* OperatorPicture(int32_t operatorindex) {
    return eng::Resources::Load<eng::Sprite>(
        eng::Format("Images/UI/GameItem/icon-item-char-{0:D3}", std::max(operatorindex, 1)));
}

}  // namespace

std::string_view csInvplaneticon::Clock(int64_t seconds, std::array<char, 24>& buf) {
    return csExploretable::FormatTime(seconds, buf);
}

void csInvplaneticon::InitPlanet(csInvasionView* view, int32_t group, int32_t planet) {
    m_lpInvasionview = view;
    m_iGroupindex = group;
    m_iUniqindex = planet;
    // Cleared before the lookup, so a planet without a table row gets default values and not those
    // of the planet shown before.
    m_Row = {};
    if (const csJsondatas* db = csJsondatas::INSTANCE.get())
        if (std::optional<jsInvasionplanet> row = jsInvasionplanet::Of(*db, group, planet)) m_Row = *row;
    // A STAR of 1 gives "(1 star)", 2 gives "(2 stars)", 7 is cut to 3, and 0 or less adds nothing
    // to the name.
    const int32_t stars = std::clamp(m_Row.STAR, 0, 3);
    SetText(m_strName,
            "Planet " + std::to_string(planet) +
                (stars > 0 ? " (" + std::to_string(stars) + (stars == 1 ? " star)" : " stars)") : ""));
    // Comes last because SetFree draws at once and Show already reads m_Row.
    SetFree();
}

void csInvplaneticon::SetFree() {
    m_State = State::Free;
    m_iUserindex = 0;
    m_strHolder.clear();
    m_iHoldericon = 0;
    m_iLevel = 0;
    m_lHeldseconds = 0;
    m_lCooltime = 0;
    Show();
}

void csInvplaneticon::SetHeld(const HeldPlanetRecord& rec) {
    m_State = State::Held;
    m_iUserindex = rec.m_iHolder;
    m_strHolder = eng::Utf16ToUtf8(rec.m_strHoldername);
    m_iHoldericon = rec.m_iHoldericon;
    // The level is kept within 0 to kMaxLevel, so a 6 from the server is stored as 4 and the label
    // never reads "6/4".
    m_iLevel = std::clamp(rec.m_iUpgradelevel, 0, kMaxLevel);
    m_lHeldseconds = std::max(rec.m_iHeldseconds, 0);
    m_lCooltime = 0;
    Show();
}

void csInvplaneticon::SetWar(const WarPlanetRecord& rec) {
    // SetHeld fills in the holder but also sets the state to Held and draws it, so War is written
    // afterwards and Show runs a second time.
    SetHeld(rec.m_arrPlanet[0]);
    m_State = State::War;
    SetText(m_strAttackername, eng::EscapeRichText(eng::Utf16ToUtf8(rec.m_strAttackername)));
    if (eng::Image* img = m_imgAttackericon.get()) img->SetSprite(OperatorPicture(rec.m_iAttackericon));
    Show();
}

void csInvplaneticon::SetCooltime(const CooltimePlanetRecord& rec) {
    SetHeld(rec.m_arrPlanet[0]);
    m_lCooltime = std::max(rec.m_iCooltime, 0);
    // With 90 seconds left the planet is cooling; with 0 or a negative count it is plainly held
    // and its button can be used.
    m_State = m_lCooltime > 0 ? State::Cooltime : State::Held;
    Show();
}

void csInvplaneticon::SetMine(int64_t heldseconds, int64_t cooltime, int32_t level) {
    m_iUserindex = Myuserindex();
    // No holder icon is stored here, since Show draws the player's current lead on an own planet.
    if (const csUserManager* um = csUserManager::INSTANCE.get()) m_strHolder = um->m_strNickname;
    m_iLevel = std::clamp(level, 0, kMaxLevel);
    m_lHeldseconds = std::max<int64_t>(heldseconds, 0);
    m_lCooltime = std::max<int64_t>(cooltime, 0);
    m_State = m_lCooltime > 0 ? State::Cooltime : State::Held;
    Show();
}

void csInvplaneticon::SetUpgrade(int32_t level) {
    m_iLevel = std::clamp(level, 0, kMaxLevel);
    Show();
}

void csInvplaneticon::ShowInvade(bool shown) {
    // The state setters leave this flag alone, so it holds through SetFree and SetHeld until the
    // next call here.
    m_bInvade = shown;
    Show();
}

bool csInvplaneticon::IsMine() const {
    // The test against 0 matters when there is no user manager: Myuserindex is then 0 too and
    // would match a holder of 0.
    return m_State != State::Free && m_iUserindex != 0 && m_iUserindex == Myuserindex();
}

void csInvplaneticon::SetHoldericon(int32_t operatorindex) {
    if (eng::Image* img = m_imgHoldericon.get()) img->SetSprite(OperatorPicture(operatorindex));
}

void csInvplaneticon::Show() {
    const bool free = m_State == State::Free;
    const bool mine = IsMine();
    const bool cooling = m_State == State::Cooltime;
    // The first match wins: an own planet under attack still reads "Yours", and only the attacker
    // block below tells of the attack.
    SetText(m_strState, free                    ? "Free"
                        : mine                  ? (cooling ? "Yours, in its cool time" : "Yours")
                        : m_State == State::War ? "Held, under attack"
                        : cooling               ? "Held, in its cool time"
                                                : "Held");
    ShowObject(m_objHolder, !free);
    if (!free) {
        // Another player's name is outside text; the player's own planet shows the own lead.
        SetText(m_strHoldername, eng::EscapeRichText(m_strHolder));
        SetHoldericon(mine ? Myleadicon() : m_iHoldericon);
    }
    ShowObject(m_objAttacker, m_State == State::War);
    ShowObject(m_objHeld, !free);
    ShowObject(m_objCooltime, cooling);
    SetText(m_strLevel, std::to_string(m_iLevel) + "/" + std::to_string(kMaxLevel));
    ShowControl(m_strLevel, !free);
    const std::optional<int32_t> cost = m_Row.UpgradeCost(m_iLevel);
    // At the top level COMPLETE is shown whatever the table says; below it, a level without a cost
    // leaves the label empty.
    SetText(m_strCost, m_iLevel >= kMaxLevel ? std::string("COMPLETE") : cost ? std::to_string(*cost) : "");
    ShowControl(m_strCost, mine);
    ShowControl(m_btnUpgrade, mine && m_iLevel < kMaxLevel && cost.has_value());
    // The planet button: collect the own planet, take a free one, look at another holder's fleet;
    // none in a cool time, and none but the own while the player holds a planet.
    const bool button = !cooling && (mine || m_bInvade);
    ShowControl(m_btnPlanet, button);
    SetText(m_strPlanetbutton, mine ? kCollectCaption : free ? "Take this planet" : "See the holder's fleet");
    ShowTimes();
}

void csInvplaneticon::ShowTimes() {
    if (m_State == State::Free) return;
    // MAXTIME is in minutes and the counters in seconds: 480 becomes 28800. It is widened to 64
    // bits before the multiplication so that a large value can't overflow, and a negative one
    // counts as 0.
    const int64_t cap = int64_t{std::max(m_Row.MAXTIME, 0)} * 60;
    const int64_t held = std::min(m_lHeldseconds, cap);
    SetText(m_strHeldtime, Clock(held, m_Heldbuf));
    // to_chars writes no terminating zero, so the label's text is cut at the end pointer it
    // returns.
    const auto [end, ec] =
        std::to_chars(m_Yieldbuf.data(), m_Yieldbuf.data() + m_Yieldbuf.size(), m_Row.Yield(held));
    SetText(m_strYield, ec == std::errc() ? std::string_view(m_Yieldbuf.data(),
                                                             static_cast<size_t>(end - m_Yieldbuf.data()))
                                          : "");
    if (m_State != State::Cooltime) return;
    SetText(m_strCooltime, Clock(m_lCooltime, m_Coolbuf));
    if (eng::Image* gauge = m_imgCooltimegauge.get()) {
        const float total = static_cast<float>(std::max(m_Row.COOLTIME, 1));
        // The gauge fills up as the cool time runs out: with a COOLTIME of 600 and 150 seconds
        // left it stands at 0.75. The lower bound of 1 on the total prevents a division by zero.
        gauge->SetFillAmount(1.f - static_cast<float>(m_lCooltime) / total);
    }
}

void csInvplaneticon::Update() {
    if (m_State == State::Free) return;
    m_fSecond += eng::Time::deltaTime;
    if (m_fSecond < 1.f) return;
    // Only whole seconds are counted and the fraction is carried over: at 2.3 the counters move by
    // 2 and 0.3 stays, so slow frames lose no time.
    const auto seconds = static_cast<int64_t>(m_fSecond);
    m_fSecond -= static_cast<float>(seconds);
    const int64_t cap = int64_t{std::max(m_Row.MAXTIME, 0)} * 60;
    // The count stops exactly at the cap: 3599 plus 2 with a cap of 3600 gives 3600. A stored time
    // already above the cap is left as it is, and readers cut it themselves.
    if (m_lHeldseconds < cap) m_lHeldseconds = std::min(m_lHeldseconds + seconds, cap);
    if (m_State == State::Cooltime) {
        m_lCooltime -= seconds;
        // The button comes back once the count has dropped below 0.
        if (m_lCooltime < 0) {
            m_lCooltime = 0;
            m_State = State::Held;
            Show();
            return;
        }
    }
    ShowTimes();
}

std::string csInvplaneticon::CollectQuestion() const {
    const int64_t cap = int64_t{std::max(m_Row.MAXTIME, 0)} * 60;
    // The held time is capped as in ShowTimes, so the question names the same yield as the label
    // does at that moment.
    return eng::Format(PopupTextOr("csInvplaneticon1-4", kCollectText),
                       m_Row.Yield(std::min(m_lHeldseconds, cap)), m_iUniqindex);
}

void csInvplaneticon::OnClickedPlanet() {
    csInvasionView* view = m_lpInvasionview.get();
    if (view == nullptr || m_State == State::Cooltime) return;
    const bool mine = IsMine();
    if (!mine && !m_bInvade) return;
    // Collecting gives the planet up: the player is asked first, with what it brings.
    if (mine) {
        // The answer comes later, when the icon may be gone or the planet may have changed hands.
        // The callback therefore goes through a Ref and checks owner and cool time again before
        // sending.
        const eng::Ref<csInvplaneticon> self(this);
        csMessagePopup::ShowQuestion(CollectQuestion(), [self] {
            if (csInvplaneticon* icon = self.get();
                icon && icon->IsMine() && icon->m_State != State::Cooltime)
                icon->SendPlanet();
        });
        return;
    }
    SendPlanet();
}

void csInvplaneticon::SendPlanet() {
    csInvasionView* view = m_lpInvasionview.get();
    if (view == nullptr) return;
    const int32_t group = view->GROUPINDEX();
    const int32_t planet = m_iUniqindex;
    const bool mine = IsMine();
    // The lambda captures copies and not the icon, so the kind of request is settled at the click
    // even if the state changes before it runs. Own planet collects, free planet is taken, and
    // what remains asks for the holder's fleet.
    view->SendPlanetRequest([group, planet, mine, free = m_State == State::Free](csNetworkManager& n) {
        if (mine) return n.SendRecvInvasion(group, planet);
        if (free) return n.SendSetInvasion(group, planet);
        return n.SendWarGetuserinfo(group, planet);
    });
}

void csInvplaneticon::OnClickedUpgrade() {
    csInvasionView* view = m_lpInvasionview.get();
    // A cool time does not block an upgrade, unlike the planet button.
    if (view == nullptr || !IsMine() || m_iLevel >= kMaxLevel) return;
    const int32_t group = view->GROUPINDEX();
    const int32_t planet = m_iUniqindex;
    // The request carries the level to reach: at level 2 it asks for 3.
    const int32_t level = m_iLevel + 1;
    view->SendPlanetRequest(
        [group, planet, level](csNetworkManager& n) { return n.SendInvasionUpgrade(group, planet, level); });
}
