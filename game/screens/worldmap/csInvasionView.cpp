/*
 * Runs the invasion screen on a connection that stays open. The enter reply builds the planets and
 * starts a receive loop; FixedUpdate drains that loop and Dispatch turns each packet into changes
 * of the icons, the player's state or popups. Requests leave through SendPlanetRequest, which also
 * starts a countdown; a failed send or an expired countdown ends in ReconnectInvasion, which drops
 * the connection and enters again. m_bEntered, m_bEntering and the presence of m_Loop together
 * decide whether showing the screen enters again, so whatever ends the loop or the entry has to
 * keep them in step.
 */
#include "game/screens/worldmap/csInvasionView.h"

#include <algorithm>
#include <charconv>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debug/Debug.h"
#include "engine/text/Format.h"
#include "engine/text/Utf.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsGamesettings.h"
#include "game/data/jsInvasionplanet.h"
#include "game/net/csInvasionNetwork.h"
#include "game/net/csNetworkManager.h"
#include "game/net/csRequestWatch.h"
#include "game/protocol/Opcodes.h"
#include "game/screens/worldmap/csInvasionUserinfoView.h"
#include "game/screens/worldmap/csInvplaneticon.h"
#include "game/state/csReplyTable.h"
#include "game/state/csUserCollection.h"
#include "game/state/csUserManager.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csNavigator.h"
#include "game/ui/csRequestTask.h"

namespace {

using P = ZGSProtocol;

const csJsondatas* Data() { return csJsondatas::INSTANCE.get(); }

std::string PopupText(const char* code) {
    const csJsondatas* db = Data();
    return db ? db->m_Popupcodes.GetText(code) : std::string();
}

// Without settings the maximum is 0, which makes Update return at once, so no lightning is gained.
int32_t LightningMax() {
    const csJsondatas* db = Data();
    return db && db->m_Services ? db->m_Services->LIGHTNINGMAXCOUNT : 0;
}

// The planets from 5 on are listed once the player's normal missions have reached the danger level.
bool ListShown() {
    const csJsondatas* db = Data();
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (db == nullptr || um == nullptr) return false;
    // Without settings the level is 0, and a last mission of 0 or more is enough to show the list.
    const int32_t level = db->m_Services ? db->m_Services->INVASIONDANGERLEVEL : 0;
    return um->NORMALLASTMISSION() >= level;
}

// Finds a planet's record in a list of held planets, or of records that wrap a held planet as
// their first entry. The pointer returned leads into the list and is good only as long as the list
// is.
template <class R>
const HeldPlanetRecord* Named(const std::vector<R>& list, int32_t planet) {
    for (const R& r : list) {
        const HeldPlanetRecord* held = nullptr;
        // Decided at compile time because the two kinds nest differently: in a HeldPlanetRecord
        // m_arrPlanet[0] is already the planet's key, so the other branch would not compile for
        // it.
        if constexpr (std::is_same_v<R, HeldPlanetRecord>)
            held = &r;
        else
            held = &r.m_arrPlanet[0];
        if (held->m_arrPlanet[0].m_iPlanetindex == planet) return held;
    }
    return nullptr;
}

bool Is(const PacketEntry& e, P op) { return e.m_iOpcode == proto::Op(op); }

}  // namespace

csInvasionView::csInvasionView() = default;

// The loop is stopped before the members go, so it does not run on past the screen it feeds.
csInvasionView::~csInvasionView() { StopReceiveloop(); }

// Planets from 1 to kSafetyplanets have fixed icons, planet 1 at position 0; the others are looked
// up among the list's children. Callers have to expect null, as for planet 0 (the player holds
// none) or while the list is not shown.
csInvplaneticon* csInvasionView::Planeticon(int32_t planet) const {
    if (planet >= 1 && planet <= kSafetyplanets) return m_Safetyplanet[static_cast<size_t>(planet - 1)].get();
    if (eng::GameObject* list = m_tfPlanetlist.get())
        for (int i = 0; i < list->childCount(); ++i)
            if (auto* icon = list->GetChild(i)->GetComponent<csInvplaneticon>();
                icon && icon->m_iUniqindex == planet)
                return icon;
    return nullptr;
}

// ---- building ----

void csInvasionView::InsertInvasionAlimU(const ZGS_ENTER_INVASION_ALIM_U& rec) {
    // Appended, so several messages that arrive before the planets are built are shown together,
    // in their order, by InitInvasionView.
    m_arrKeptalims.insert(m_arrKeptalims.end(), rec.m_arrAlims.begin(), rec.m_arrAlims.end());
}

// Only brings the screen up. The planets and the loop come with InitInvasionView, and until that
// has run m_bEntered keeps its value.
void csInvasionView::OpenInvasionView() {
    m_bEntering = false;
    gameObject()->SetActive(true);
}

// Serves the first entry and later ones alike, so it replaces the whole state: counts, planets,
// loop. The planets are built before ShowInvadeAll, which can only reach icons that exist.
void csInvasionView::InitInvasionView(const ZGS_ENTER_INVASION_SUCC_U& rec) {
    m_iLightningcount = rec.m_iLightningcount;
    // A negative rest counts as 0, which lets Update give the next lightning at its next step if
    // there is room for one.
    m_fLightningtime = static_cast<float>(std::max(rec.m_iLightningtime, 0));
    m_iMyplanet = rec.m_iMyplanet;
    m_iGroupindex = rec.m_iGroupindex;
    WaitforPacket(false);
    BuildPlanets(rec);
    ShowInvadeAll(m_iMyplanet == 0);
    ShowLightning();
    ShowMoney();
    if (!m_arrKeptalims.empty()) {
        // The coroutine takes the messages over. The clear afterwards puts the moved-from vector
        // into a known empty state, so the next entry does not show them again.
        StartCoroutine(CoShowAlims(std::move(m_arrKeptalims)), "CoShowAlims");
        m_arrKeptalims.clear();
    }
    // The old loop ends before the new one is made, so two loops do not read from the same
    // connection.
    StopReceiveloop();
    if (csNetworkManager* net = csRequestTask::Network()) {
        m_Loop = std::make_unique<csInvasionNetwork>(*net);
        m_Loop->Start();
    }
    // Set last: from here on OnShow may enter again by itself when it finds no loop.
    m_bEntered = true;
}

// The safety planets keep their icons and are only set anew, while the listed planets are
// destroyed and placed again. A listed planet takes the first state that names it, in the order
// held, war, cooltime; with none of them it stays as InitPlanet left it.
void csInvasionView::BuildPlanets(const ZGS_ENTER_INVASION_SUCC_U& rec) {
    for (int32_t planet = 1; planet <= kSafetyplanets; ++planet) {
        csInvplaneticon* icon = m_Safetyplanet[static_cast<size_t>(planet - 1)].get();
        if (icon == nullptr) continue;
        icon->InitPlanet(this, m_iGroupindex, planet);
        // A safety planet is the player's or free; the lists are not read for it.
        if (planet != rec.m_iMyplanet) continue;
        const int64_t held = std::max(rec.m_iMyheldseconds, 0);
        const int64_t cool = icon->m_Row.COOLTIME;
        // The rest of the cooltime is what the holding time has not used up: with a COOLTIME of
        // 600 and 200 held, 400 remain; with 900 held the rest is 0 and not -300.
        icon->SetMine(held, held < cool ? cool - held : 0, 0);
    }
    // Cleared before the check below, so a list that may not be shown ends up empty instead of
    // keeping old planets.
    csUIView::DestroyChildren(m_tfPlanetlist.get());
    const csJsondatas* db = Data();
    if (db == nullptr || !ListShown()) return;
    for (const jsInvasionplanet& row : jsInvasionplanet::Group(*db, m_iGroupindex)) {
        // The group's table has rows for the safety planets too; they have their fixed icons and
        // would otherwise appear twice.
        if (row.UNIQINDEX <= kSafetyplanets) continue;
        eng::GameObject* obj = csUIView::PlaceUnder(m_pfPlanet.get(), m_tfPlanetlist.get());
        auto* icon = obj != nullptr ? obj->GetComponent<csInvplaneticon>() : nullptr;
        if (icon == nullptr) continue;
        icon->InitPlanet(this, m_iGroupindex, row.UNIQINDEX);
        if (const HeldPlanetRecord* held = Named(rec.m_arrHeld, row.UNIQINDEX)) {
            icon->SetHeld(*held);
        } else if (auto war = std::find_if(rec.m_arrWar.begin(), rec.m_arrWar.end(),
                                           [&](const WarPlanetRecord& w) {
                                               // A war record wraps a held planet, which in turn
                                               // wraps the planet's key, hence the two steps to the
                                               // number.
                                               return w.m_arrPlanet[0].m_arrPlanet[0].m_iPlanetindex ==
                                                      row.UNIQINDEX;
                                           });
                   war != rec.m_arrWar.end()) {
            icon->SetWar(*war);
        } else if (auto cool = std::find_if(rec.m_arrCooltime.begin(), rec.m_arrCooltime.end(),
                                            [&](const CooltimePlanetRecord& c) {
                                                return c.m_arrPlanet[0].m_arrPlanet[0].m_iPlanetindex ==
                                                       row.UNIQINDEX;
                                            });
                   cool != rec.m_arrCooltime.end()) {
            icon->SetCooltime(*cool);
        }
    }
}

// The callers show the buttons while the player holds no planet and hide them as soon as there is
// one.
void csInvasionView::ShowInvadeAll(bool shown) {
    for (const eng::Ref<csInvplaneticon>& icon : m_Safetyplanet)
        if (csInvplaneticon* i = icon.get()) i->ShowInvade(shown);
    if (eng::GameObject* list = m_tfPlanetlist.get())
        for (int i = 0; i < list->childCount(); ++i)
            if (auto* icon = list->GetChild(i)->GetComponent<csInvplaneticon>()) icon->ShowInvade(shown);
}

// Writes into buffers kept by the view, since the clock is redrawn every second. With 3 of 10 the
// text is "3/10".
void csInvasionView::ShowLightning() {
    const int32_t most = LightningMax();
    if (eng::Text* t = m_strLightning.get()) {
        char* const end = m_Countbuf.data() + m_Countbuf.size();
        char* at = std::to_chars(m_Countbuf.data(), end, m_iLightningcount).ptr;
        // A full buffer drops the slash, and the number after it then adds nothing, so the length
        // passed on stays within the buffer.
        if (at < end) *at++ = '/';
        at = std::to_chars(at, end, most).ptr;
        t->SetText(std::string_view(m_Countbuf.data(), static_cast<size_t>(at - m_Countbuf.data())));
    }
    // At the maximum there is nothing to wait for and the clock is blank. Fractions are cut off:
    // 59.9 seconds show as 59.
    if (eng::Text* t = m_strLightningtime.get())
        t->SetText(m_iLightningcount < most
                       ? csInvplaneticon::Clock(static_cast<int64_t>(m_fLightningtime), m_Timebuf)
                       : std::string_view());
}

// Reads the player's state and not a reply, so it has to run after the reply has been applied to
// that state.
void csInvasionView::ShowMoney() {
    const csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    // Written as every header writes them, with thousands separators.
    if (eng::Text* t = m_strGold.get()) t->SetText(csUserManager::GoldText(um->m_lGold));
    if (eng::Text* t = m_strCrystal.get()) t->SetText(csUserManager::GoldText(um->m_iCrystal));
}

std::string csInvasionView::AlimText(const InvasionAlimRecord& alim) {
    // The time is one decimal number, year first and seconds last: 20261230103000 splits into the
    // date 20261230 and the clock 103000 and reads [2026-12-30 10:30 UTC]. The seconds are left
    // out.
    const int64_t date = alim.m_lTime / 1000000, clock = alim.m_lTime % 1000000;
    return eng::Format("[{0:D4}-{1:D2}-{2:D2} {3:D2}:{4:D2} UTC]\n", static_cast<int32_t>(date / 10000),
                       static_cast<int32_t>(date / 100 % 100), static_cast<int32_t>(date % 100),
                       static_cast<int32_t>(clock / 10000), static_cast<int32_t>(clock / 100 % 100)) +
           (alim.m_iKind == 1 ? kAttacked : kCaptured);
}

// Takes the messages by value, because the coroutine outlives the call that started it and a
// reference into a reply would dangle after the first wait. The first message shows at once, the
// others kAlimGap apart.
eng::Task csInvasionView::CoShowAlims(std::vector<InvasionAlimRecord> alims) {
    for (size_t i = 0; i < alims.size(); ++i) {
        if (i > 0) co_await eng::WaitSeconds(kAlimGap);
        const std::string text = AlimText(alims[i]);
        m_arrShownalims.push_back(text);
        // The list is looked up anew for each message, as it may have gone during the wait; the
        // text is kept in m_arrShownalims either way.
        if (eng::GameObject* list = m_tfAlimlist.get())
            eng::GameObject::CreateUI("Alim", list)->AddComponent<eng::Text>()->SetText(text);
    }
}

// ---- the connection ----

void csInvasionView::StopReceiveloop() {
    if (!m_Loop) return;
    m_Loop->Stop();
    m_Loop.reset();
}

// The function passed in does the sending and returns an empty reference when that fails. Without
// a running loop it is not called at all: the screen enters again and the request is dropped, not
// repeated afterwards.
void csInvasionView::SendPlanetRequest(const std::function<eng::Ref<csWexnet>(csNetworkManager&)>& send) {
    csNetworkManager* net = csRequestTask::Network();
    if (net == nullptr || !m_Loop || !m_Loop->IsRunning()) {
        ReconnectInvasion(0);
        return;
    }
    // The loop is told before the request goes out, so it already expects the reply when that
    // arrives. A failed send takes this back.
    m_Loop->AwaitReply();
    if (!send(*net)) {
        m_Loop->CancelAwait();
        ReconnectInvasion(0);
        return;
    }
    // Held back, nothing comes: the packet wait sees to it as to a lost reply.
    if (net->LastSendHeld()) m_Loop->CancelAwait();
    WaitforPacket(true);
}

// A negative value means no wait is running. A new request sets the countdown back to its full
// length.
void csInvasionView::WaitforPacket(bool start) { m_fPacketwait = start ? kPacketWait : -1.f; }

void csInvasionView::ReconnectInvasion(int32_t /*mode*/) {
    ++m_iReconnects;
    WaitforPacket(false);
    // The old socket may be half dead: drop it, so the re-entry connects afresh.
    StopReceiveloop();
    if (csNetworkManager* net = csRequestTask::Network()) net->Abort();
    // A hidden screen does not enter now. With the loop gone and m_bEntered unchanged, OnShow does
    // so when the screen is next seen.
    if (!gameObject()->activeInHierarchy()) return;
    // An entry still under way is stopped first, so two of them do not run side by side and build
    // the planets twice.
    StopCoroutine("CoEnterinvasion");
    StartCoroutine(CoEnterinvasion(true), "CoEnterinvasion");
}

// Asks to enter and hands the outcome to the lobby hub if there is one, otherwise to this view.
// With drop set it first lets a frame pass after the connection was cut.
eng::Task csInvasionView::CoEnterinvasion(bool drop) {
    // Raised before the first wait, so that an OnShow in the meantime does not start a second
    // entry.
    m_bEntering = true;
    if (drop) co_await eng::NextFrame();
    eng::TaskOf<csOutcome<ZGS_ENTER_INVASION_SUCC_U>> call = csRequestTask::Call<ZGS_ENTER_INVASION_SUCC_U>(
        [](csNetworkManager& n) { return n.SendEnterInvasion(); },
        {.showRefusal = false, .showUnreadable = false});
    const csOutcome<ZGS_ENTER_INVASION_SUCC_U> outcome = co_await call;
    // Lowered before the outcome is handed on, so whatever that sets off finds no entry under way.
    m_bEntering = false;
    // The call was told to show no popup for an unreadable reply, so that message is raised here.
    if (outcome.undecoded(P::ZGS_ENTER_INVASION_FAIL_U)) csMessagePopup::ShowPopup(kSystemError, false);
    if (csLobbyHub* hub = csLobbyHub::CURRENT)
        hub->ProcessEnterinvasion(outcome.answer());
    else
        ProcessEnterinvasion(outcome.answer());
}

void csInvasionView::OnShow() {
    csUIView::OnShow();
    // Enters again only on a screen that had been entered before, has no entry under way and has
    // lost its loop, as after OnHide or a war. The very first entry does not start here.
    if (m_bEntered && !m_bEntering && !m_Loop) StartCoroutine(CoEnterinvasion(false), "CoEnterinvasion");
}

void csInvasionView::OnHide() {
    // A screen out of sight reads nothing (a loop still reading drops the connection): the next
    // show enters again.
    StopReceiveloop();
    WaitforPacket(false);
    csUIView::OnHide();
}

// With a lobby hub the exit is left to it and nothing is closed at this point; without one the
// view closes itself.
void csInvasionView::OnClickedExit() {
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->OnClickedInvasion();
        return;
    }
    CloseInvasionView();
}

void csInvasionView::CloseInvasionView() {
    // With this down, a later OnShow does not enter by itself.
    m_bEntered = false;
    StopCoroutine("CoEnterinvasion");
    // The coroutine just stopped no longer reaches its own reset of this flag; left up, it would
    // keep OnShow from entering again.
    m_bEntering = false;
    StopReceiveloop();
    WaitforPacket(false);
    if (csInvasionUserinfoView* info = m_InvasionUserinfoView.get()) info->gameObject()->SetActive(false);
    // Calls the base class by name: this class's own OnClickedExit would go to the hub or come
    // back here.
    csUIView::OnClickedExit();
}

// ---- each step ----

void csInvasionView::Update() {
    const int32_t most = LightningMax();
    if (m_iLightningcount >= most) return;
    const auto before = static_cast<int64_t>(m_fLightningtime);
    m_fLightningtime -= eng::Time::deltaTime;
    // A long frame may earn several, and the overshoot is carried over: with 0.5 seconds left and
    // a frame of 0.7, the next countdown starts 0.2 short of kLightningSeconds.
    while (m_fLightningtime <= 0.f && m_iLightningcount < most) {
        ++m_iLightningcount;
        m_fLightningtime += static_cast<float>(kLightningSeconds);
    }
    if (static_cast<int64_t>(m_fLightningtime) != before) ShowLightning();
}

void csInvasionView::FixedUpdate() {
    csUIView::FixedUpdate();
    if (m_Loop) {
        m_arrDrained.clear();
        // The packets are gathered first and handled after Drain has returned, because a handler
        // may destroy the loop that is being drained.
        const size_t batches = m_Loop->Drain([this](const PacketEntry& e) { m_arrDrained.push_back(e); });
        // A batch of whatever content ends the wait, since it shows that the connection still
        // answers.
        if (batches > 0) WaitforPacket(false);
        if (!m_arrDrained.empty()) {
            // What the request watch sees of them, as of any request's batch.
            std::vector<PacketEntry> replies;
            for (const PacketEntry& e : m_arrDrained)
                if (!Is(e, P::ZGS_PACKET_END_U)) replies.push_back(e);
            if (!replies.empty()) csRequestWatch::Taken(replies);
            // A handler may start the war or enter again, which ends the loop: the frames are ours.
            const std::vector<PacketEntry> frames = std::move(m_arrDrained);
            m_arrDrained.clear();
            for (const PacketEntry& e : frames) Dispatch(e);
        }
    }
    // Checked after the drain, so a reply that arrives in the last step still cancels the
    // countdown. ReconnectInvasion sets it negative again, which keeps it from firing at the next
    // step.
    if (m_fPacketwait >= 0.f) {
        m_fPacketwait -= eng::Time::fixedDeltaTime;
        if (m_fPacketwait < 0.f) {
            eng::Debug::Log("invasion: no reply in time; entering again");
            ReconnectInvasion(0);
        }
    }
}

// Sends a packet to the one handler for its kind. Replies about the lead operator and the gongji
// go to whichever popup waits for them; the rest pass through the reply table first, so the
// handlers below find the player's state already updated.
void csInvasionView::Dispatch(const PacketEntry& e) {
    if (Is(e, P::ZGS_PACKET_END_U) || Is(e, P::ZGS_LEAVE_INVASION_SUCC_U) ||
        Is(e, P::ZGS_LEAVE_INVASION_FAIL_U))
        return;  // the lobby's leave reads the loop's end
    // Returns before ApplyRecord below: HandOnSenior applies the reply itself when no picker is
    // open, and going on would apply it twice.
    if (Is(e, P::ZGS_SET_SENIOR_OPERATOR_SUCC_U) || Is(e, P::ZGS_SET_SENIOR_OPERATOR_FAIL_U))
        return HandOnSenior(e);
    if (Is(e, P::ZGS_GET_GONGJIS_SUCC_U) || Is(e, P::ZGS_GET_GONGJIS_FAIL_U)) return HandOnGongji(e, false);
    if (Is(e, P::ZGS_GET_GONGJICONTENT_SUCC_U) || Is(e, P::ZGS_GET_GONGJICONTENT_FAIL_U))
        return HandOnGongji(e, true);
    csUserManager* um = csUserManager::INSTANCE.get();
    if (um == nullptr) return;
    // Through the reply table: the gold, items and crystals are the player's state.
    const csReplyAnswer::Record r = um->Replies().ApplyRecord(e, csReplyGroup::Worldmap);
    if (const auto* leave = r.As<ZGS_LEAVE_INVASION_M>()) {
        ApplyLeaveM(*leave);
    } else if (const auto* set = r.As<ZGS_SET_INVASION_SUCC_U>()) {
        SetMyplanet(set->m_arrPlanet[0], set->m_iGroupindex);
    } else if (const auto* recv = r.As<ZGS_RECV_INVASION_SUCC_U>()) {
        RecvInvasion(*recv);
    } else if (const auto* up = r.As<ZGS_INVASION_UPGRADE_SUCC_U>()) {
        // The icon may be missing when the planet is not listed; the money is shown anew all the
        // same, because the upgrade was paid.
        if (csInvplaneticon* icon = Planeticon(up->m_arrPlanet[0].m_arrPlanet[0].m_iPlanetindex))
            icon->SetUpgrade(up->m_arrPlanet[0].m_iUpgradelevel);
        ShowMoney();
        if (csLobbyHub* hub = csLobbyHub::CURRENT) hub->RefreshMygold();
    } else if (const auto* alims = r.As<ZGS_ENTER_INVASION_ALIM_U>()) {
        // The screen is already up, so these are shown at once and not kept as InsertInvasionAlimU
        // does.
        StartCoroutine(CoShowAlims(alims->m_arrAlims), "CoShowAlims");
    } else if (const auto* info = r.As<ZGS_WAR_GETUSERINFO_SUCC_U>()) {
        ShowUserinfo(*info);
    } else if (const auto* war = r.As<ZGS_WAR_INVASION_SUCC_U>()) {
        StartWar(*war);
    } else if (r.Is(P::ZGS_WAR_INVASION_FAIL_U)) {
        const auto* fail = r.As<ZGS_WAR_INVASION_FAIL_U>();
        // Result 4 has a text of its own; other results, and a refusal whose record could not be
        // read, share the general one.
        csMessagePopup::ShowPopup(
            PopupText(fail && fail->m_iResult == 4 ? "csInvasionView1-2" : "csInvasionView1-1"), false);
    }
    // The planets' refusals and the rest are passed over.
}

// Brings the listed planets up to date from another change on the map. The lists are applied in
// the order freed, held, war, cooltime, so a planet named as both freed and held ends as held.
void csInvasionView::ApplyLeaveM(const ZGS_LEAVE_INVASION_M& rec) {
    // The safety planets are not touched; a planet named twice ends in its later list's state.
    const auto listed = [&](int32_t planet) -> csInvplaneticon* {
        if (planet <= kSafetyplanets) return nullptr;
        csInvplaneticon* icon = Planeticon(planet);
        // An icon that stands for another group is set up for the message's group first, so the
        // state that follows lands on the right planet's row.
        if (icon != nullptr && icon->m_iGroupindex != rec.m_iGroupindex)
            icon->InitPlanet(this, rec.m_iGroupindex, planet);
        return icon;
    };
    for (const PlanetKeyRecord& key : rec.m_arrFreed)
        if (csInvplaneticon* icon = listed(key.m_iPlanetindex)) icon->SetFree();
    for (const HeldPlanetRecord& held : rec.m_arrHeld)
        if (csInvplaneticon* icon = listed(held.m_arrPlanet[0].m_iPlanetindex)) icon->SetHeld(held);
    for (const WarPlanetRecord& war : rec.m_arrWar)
        if (csInvplaneticon* icon = listed(war.m_arrPlanet[0].m_arrPlanet[0].m_iPlanetindex))
            icon->SetWar(war);
    for (const CooltimePlanetRecord& cool : rec.m_arrCooltime)
        if (csInvplaneticon* icon = listed(cool.m_arrPlanet[0].m_arrPlanet[0].m_iPlanetindex))
            icon->SetCooltime(cool);
    ShowInvadeAll(m_iMyplanet == 0);
}

// The player has taken a planet: it becomes the player's own, starts in its cooltime, and the
// invade buttons disappear everywhere.
void csInvasionView::SetMyplanet(const CooltimePlanetRecord& rec, int32_t group) {
    m_iMyplanet = rec.m_arrPlanet[0].m_arrPlanet[0].m_iPlanetindex;
    if (csInvplaneticon* icon = Planeticon(m_iMyplanet)) {
        // The reply names the planet's group: its upgrade costs come from that group's table.
        if (icon->m_iGroupindex != group) icon->InitPlanet(this, group, m_iMyplanet);
        icon->SetCooltime(rec);
    }
    ShowInvadeAll(false);
}

void csInvasionView::RecvInvasion(const ZGS_RECV_INVASION_SUCC_U& rec) {
    m_iMyplanet = 0;
    // Planet numbers are looked up without their group, so a planet of another group must not free
    // the icon that bears the same number here.
    if (rec.m_iGroupindex == m_iGroupindex)
        if (csInvplaneticon* icon = Planeticon(rec.m_iPlanetindex)) icon->SetFree();
    ShowInvadeAll(true);
    // A copy, because the gold is added to it below. The reply's own list stays as it came and
    // decides later whether the hub's items need a refresh.
    csItemrecvPopup::csItems items = rec.m_arrItems;
    // Gold joins the popup as item 7: one item and 120 gold give two entries, gold alone gives
    // one, and a reply that pays nothing opens no popup.
    if (rec.m_iGoldgained >= 1) items.push_back(ZGS_MYITEM{7, rec.m_iGoldgained});
    if (!items.empty())
        if (eng::GameObject* popup = csItemrecvPopup::ShowItemrecvPopup(&items))
            if (auto* p = popup->GetComponent<csItemrecvPopup>())
                if (eng::Text* content = p->m_strContent.get())
                    content->SetText(PopupText("csExtrastore1-3"));
    ShowMoney();
    if (csLobbyHub* hub = csLobbyHub::CURRENT) {
        hub->RefreshMygold();
        if (!rec.m_arrItems.empty()) hub->RefreshItems();
    }
}

void csInvasionView::ShowUserinfo(const ZGS_WAR_GETUSERINFO_SUCC_U& rec) {
    // Kept beyond this reply, because StartWar passes the same fleet on to the battle.
    m_Warholder = rec;
    // The levels come from each operator's kind, rank and experience.
    if (const csJsondatas* db = Data()) {
        // Another player's records: a rank the tables do not know gives level 1, as at the login.
        const auto relevel = [db](ZGS_MYOPERATOR& op) {
            op.m_iLevel = csUserCollection::OperatorLevelFor(*db, op.m_strRank, op.m_lExp);
        };
        for (WarUserteamRecord& team : m_Warholder.m_arrTeams)
            for (ZGS_MYOPERATOR& op : team.m_arrOperators)
                if (op.m_iUniqindex >= 1) relevel(op);
        for (ZGS_MYOPERATOR& op : m_Warholder.m_arrOperators) relevel(op);
    }
    const csInvplaneticon* icon = Planeticon(rec.m_iPlanetindex);
    csInvasionUserinfoView* info = m_InvasionUserinfoView.get();
    if (info == nullptr) return;
    info->gameObject()->SetActive(true);
    // The holder's name and picture are taken from the planet's icon. Without an icon the name is
    // empty and the picture 0, which the panel turns into its first picture.
    info->InitInvasionUserinfoView(this, m_Warholder, icon ? icon->m_strHolder : std::string(),
                                   icon ? icon->m_iHoldericon : 0);
}

// Takes over the lightning left after the attack and moves on to the battle. The fleet is the one
// ShowUserinfo stored, so that reply has to have come before this one.
void csInvasionView::StartWar(const ZGS_WAR_INVASION_SUCC_U& rec) {
    m_iLightningcount = rec.m_iLightningcount;
    m_fLightningtime = static_cast<float>(std::max(rec.m_iLightningtime, 0));
    ShowLightning();
    WaitforPacket(false);
    const csInvplaneticon* icon = Planeticon(rec.m_iPlanetindex);
    // Name and picture are copied out of the icon before the loop is stopped and the navigator
    // leaves for the battle.
    const std::string name = icon ? icon->m_strHolder : std::string();
    const int32_t holdericon = icon ? icon->m_iHoldericon : 0;
    // The loop has ended with this reply: the battle takes the connection, and the screen enters
    // again when it shows after the war.
    StopReceiveloop();
    if (csNavigator* nav = csNavigator::CURRENT)
        nav->Pvpsolostart(m_Warholder, rec.m_iBattleserial, name, holdericon, rec.m_iStars);
}

// Gives the reply to the lead picker if the lobby has one that can read it. The state is brought
// up to date first and the planet's picture changed after that, because LeadOperatorindex reads
// the new lead from the state.
void csInvasionView::HandOnSenior(const PacketEntry& reply) {
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    eng::GameObject* picker = hub ? hub->Leadpicker() : nullptr;
    auto* reader = picker ? dynamic_cast<csSetseniorReader*>(picker->GetComponent<csUIView>()) : nullptr;
    if (reader != nullptr) {
        std::vector<PacketEntry> one{reply};
        reader->ProcessSetsenior(one);
    } else if (csUserManager* um = csUserManager::INSTANCE.get()) {
        um->Replies().Apply(reply);  // no picker waits for it: the state takes it all the same
    }
    // A refusal ends here, since the lead and with it the picture stay as they were.
    if (!Is(reply, P::ZGS_SET_SENIOR_OPERATOR_SUCC_U)) return;
    // The player's own planet shows the new lead.
    if (csInvplaneticon* icon = Planeticon(m_iMyplanet); icon && icon->IsMine())
        icon->SetHoldericon(csInvasionUserinfoView::LeadOperatorindex());
}

// The flag tells the content of one entry from the list of them, and so picks the reader's method.
// Without a popup that can read it, the reply still goes into the player's state and nothing is
// shown.
void csInvasionView::HandOnGongji(const PacketEntry& reply, bool content) {
    const csLobbyHub* hub = csLobbyHub::CURRENT;
    eng::GameObject* popup = hub ? hub->Adverpopup() : nullptr;
    auto* reader = popup ? dynamic_cast<csGongjiReader*>(popup->GetComponent<csUIView>()) : nullptr;
    if (reader == nullptr) {
        if (csUserManager* um = csUserManager::INSTANCE.get()) um->Replies().Apply(reply);
        return;
    }
    // The reader takes a batch, so the single reply is wrapped in one.
    std::vector<PacketEntry> one{reply};
    if (content)
        reader->ProcessLoadgongcontent(one);
    else
        reader->ProcessLoadgongjis(one);
}
