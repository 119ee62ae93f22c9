// The planet-invasion screen against the fake server: entering builds the planets from the reply,
// the planet buttons' requests and their replies come through the screen's own receive loop, the
// war starts the battle, and the lead picker's and notices' replies are handed on.
#include "game/screens/worldmap/csInvasionView.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/csJsondatas.h"
#include "game/data/jsGamesettings.h"
#include "game/net/csInvasionNetwork.h"
#include "game/protocol/zgsGongji.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/worldmap/csInvasionUserinfoView.h"
#include "game/screens/worldmap/csInvplaneticon.h"
#include "game/screens/worldmap/csWorldmapTemplates.h"
#include "game/state/csOutcome.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "testkit/Frames.h"
#include "testkit/ScreenTest.h"

namespace {

using P = ZGSProtocol;

constexpr int32_t kGroup = 2;
constexpr int32_t kDanger = 10;

// What the lobby does for the screen here: the enter batch walked by the screen, the leave asked
// for; the lead picker and the notice popup it holds.
class InvasionHub : public csLobbyHub {
public:
    InvasionHub() { CURRENT = this; }
    ~InvasionHub() override {
        if (CURRENT == this) CURRENT = nullptr;
    }
    void ProcessEnterinvasion(const csReplyAnswer& answer) override {
        if (screen) screen->ProcessEnterinvasion(answer);
    }
    void OnClickedInvasion() override { ++leaves; }
    void RefreshMygold() override { ++goldRefreshes; }
    eng::GameObject* Leadpicker() const override { return picker; }
    eng::GameObject* Adverpopup() const override { return notices; }
    csInvasionScreen* screen = nullptr;
    eng::GameObject* picker = nullptr;
    eng::GameObject* notices = nullptr;
    int leaves = 0, goldRefreshes = 0;
};

// A picker and a notice popup that keep what they were handed.
class Reader : public csUIView, public csSetseniorReader, public csGongjiReader {
public:
    void ProcessSetsenior(std::vector<PacketEntry>& replies) override { Keep("senior", replies); }
    int32_t ProcessLoadgongjis(std::vector<PacketEntry>& replies) override {
        Keep("gongjis", replies);
        return 0;
    }
    void ProcessLoadgongcontent(std::vector<PacketEntry>& replies) override { Keep("content", replies); }
    std::vector<std::string> got;

private:
    void Keep(const char* what, const std::vector<PacketEntry>& replies) {
        got.push_back(std::string(what) + " " + std::to_string(replies.size()) + " " +
                      std::to_string(replies.empty() ? 0 : replies[0].m_iOpcode));
    }
};

HeldPlanetRecord Held(int32_t planet, int32_t holder, const char16_t* name, int32_t level, int32_t seconds) {
    HeldPlanetRecord h;
    h.m_arrPlanet[0].m_iPlanetindex = planet;
    h.m_iHolder = holder;
    h.m_strHoldername = name;
    h.m_iHoldericon = 5;
    h.m_iUpgradelevel = level;
    h.m_iHeldseconds = seconds;
    return h;
}

class InvasionViewTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterWorldmapTemplates();
        auto services = std::make_shared<jsServiceArray>();
        services->LIGHTNINGMAXCOUNT = 5;
        services->INVASIONDANGERLEVEL = kDanger;
        Store().m_Services = services;
        Store().m_Popupcodes.AddText("csExtrastore1-3", "Rewards received");
        Store().m_Popupcodes.AddText("csInvasionView1-1", "The attack could not start.");
        Store().m_Popupcodes.AddText("csInvasionView1-2", "No lightning left.");
        auto& group = Store().m_dicInvasioncsvs[kGroup].emplace();
        for (int32_t planet = 1; planet <= 7; ++planet)
            group[planet] = uitest::Row({{"UNIQINDEX", std::to_string(planet)},
                                         {"STAR", "2"},
                                         {"MAXTIME", "60"},
                                         {"GOLDPERMINUTE", "100"},
                                         {"COOLTIME", "5"},
                                         {"UPGRADECRYSTAL", "30,60,90,120"}});
        um->m_iMylastmission[0] = kDanger;
        um->m_lGold = 1000;
        um->m_iCrystal = 500;
        um->m_strNickname = "Commander";
        eng::GameObject* obj = csUIView::PlaceUnder(
            eng::Resources::Load<eng::ObjectTemplate>(csInvasionView::kTemplatePath), canvas);
        ASSERT_NE(obj, nullptr);
        view = obj->GetComponent<csInvasionView>();
        hub.screen = view;
        picker = eng::GameObject::CreateUI("Picker", canvas)->AddComponent<Reader>();
        picker->gameObject()->SetActive(false);  // out of the way of the screen's controls
    }
    void TearDown() override {
        if (view) view->StopReceiveloop();
        ScreenTest::TearDown();
    }

    // The group as a server holds it: the player on safety planet 3 (held 2 s, so 3 s of its cool
    // time left), Vega on 5, Kim's 6 in its cool time, Lyra's 7 under attack; two alerts.
    static ZGS_ENTER_INVASION_SUCC_U Map(int32_t myplanet = 3) {
        ZGS_ENTER_INVASION_SUCC_U map;
        map.m_iLightningcount = 2;
        map.m_iLightningtime = 600;
        map.m_iMyplanet = myplanet;
        map.m_iMyheldseconds = myplanet > 0 ? 2 : 0;
        map.m_iGroupindex = kGroup;
        map.m_arrHeld = {Held(5, 77, u"Vega", 1, 120), Held(2, 78, u"Ignored", 2, 9)};
        WarPlanetRecord war;
        war.m_arrPlanet[0] = Held(7, 79, u"Lyra", 0, 30);
        war.m_strAttackername = u"Orion";
        map.m_arrWar = {war};
        map.m_arrCooltime = {CooltimePlanetRecord{{Held(6, 80, u"Kim", 0, 1)}, 4}};
        map.m_iHeldcount = 2;
        map.m_iWarcount = 1;
        map.m_iCooltimecount = 1;
        return map;
    }
    static PacketEntry Alims() {
        ZGS_ENTER_INVASION_ALIM_U alims;
        alims.m_arrAlims = {InvasionAlimRecord{u"x", 1, 20240102030405},
                            InvasionAlimRecord{u"y", 2, 20301231235900}};
        alims.m_iAlimcount = 2;
        return testkit::Reply(P::ZGS_ENTER_INVASION_ALIM_U, alims);
    }
    // As the focus watchdog asks it: the connection dropped, the invasion entered again; `before`
    // comes ahead of the map in the batch, `after` behind it.
    void Enter(const ZGS_ENTER_INVASION_SUCC_U& map, std::vector<PacketEntry> before = {},
               std::vector<PacketEntry> after = {}) {
        std::vector<PacketEntry> batch = std::move(before);
        batch.push_back(testkit::Reply(P::ZGS_ENTER_INVASION_SUCC_U, map));
        batch.insert(batch.end(), after.begin(), after.end());
        Script(P::ZGS_ENTER_INVASION, batch);
        view->gameObject()->SetActive(true);
        view->gameObject()->SendMessage("ReconnectInvasion", 0);
        ASSERT_TRUE(Settle(P::ZGS_ENTER_INVASION, ++enters));
        ASSERT_TRUE(StepUntil([&] { return view->Receiveloop() && view->Receiveloop()->IsRunning(); }));
    }
    csInvplaneticon* Icon(int32_t planet) const { return view->Planeticon(planet); }
    // What the server pushes unasked nobody waits for: first, in real time, until the loop's thread
    // has read it, then frames until the screen shows it.
    bool StepUntilRead(const std::function<bool()>& shown) {
        csInvasionNetwork* loop = view->Receiveloop();
        if (loop == nullptr || !testkit::WaitUntil([&] { return loop->Pending(); })) return false;
        return StepUntil(shown);
    }
    // The player's lead: owned operator 201, of kind 12.
    void OwnOperatorAsLead() {
        ZGS_MYOPERATOR lead;
        lead.m_iUniqindex = 201;
        lead.m_iOperatorindex = 12;
        um->m_hashMyoperators[201] = lead;
        um->m_iSenioroperatorindex = 201;
    }
    static std::string Text(const eng::Ref<eng::Text>& t) { return t ? t->text() : std::string(); }
    static bool Shown(const eng::Ref<eng::Button>& b) { return b && b->gameObject()->activeInHierarchy(); }
    // Presses a control of the planet and waits until the reply came through the loop.
    void PressPlanet(int32_t planet, const char* control, P request, std::vector<PacketEntry> reply) {
        Script(request, std::move(reply));
        const size_t before = Sent(request).size();
        ASSERT_TRUE(Press(Icon(planet), control)) << control << " of planet " << planet;
        ASSERT_TRUE(StepUntil([&] { return Sent(request).size() > before && !view->IsWaitingPacket(); }));
    }
    template <class T>
    T Asked(P request) const {
        const auto sent = Sent(request);
        EXPECT_FALSE(sent.empty());
        return sent.empty() ? T{} : testkit::Asked<T>(sent.back().m_arrPayload).value_or(T{});
    }

    InvasionHub hub;
    csInvasionView* view = nullptr;
    Reader* picker = nullptr;
    size_t enters = 0;
};

TEST_F(InvasionViewTest, EnteringBuildsEachPlanetFromTheReply) {
    // An alert batch behind the map is not looked at.
    Enter(Map(), {Alims()}, {Alims()});
    EXPECT_EQ(view->m_iReconnects, 1);
    EXPECT_EQ(view->GROUPINDEX(), kGroup);
    EXPECT_EQ(view->MYPLANET(), 3);
    struct Case {
        int32_t planet;
        const char* state;
        const char* holder;
        bool button;  // the player holds a planet: only the own shows one, and not in its cool time
        bool upgrade;
    } const cases[] = {
        {1, "Free", "", false, false},
        {2, "Free", "", false, false},  // a safety planet: the held list is not read for it
        {3, "Yours, in its cool time", "Commander", false, true},
        {5, "Held", "Vega", false, false},
        {6, "Held, in its cool time", "Kim", false, false},
        {7, "Held, under attack", "Lyra", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.planet);
        csInvplaneticon* icon = Icon(c.planet);
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(Text(icon->m_strState), c.state);
        if (*c.holder) {
            EXPECT_EQ(Text(icon->m_strHoldername), c.holder);
        }
        EXPECT_EQ(icon->m_objHolder->activeSelf(), *c.holder != '\0');
        EXPECT_EQ(Shown(icon->m_btnPlanet), c.button);
        EXPECT_EQ(Shown(icon->m_btnUpgrade), c.upgrade);
    }
    EXPECT_EQ(Text(Icon(5)->m_strLevel), "1/4");
    EXPECT_EQ(Text(Icon(7)->m_strAttackername), "Orion");
    EXPECT_EQ(Text(Icon(3)->m_strCost), "30");
    EXPECT_EQ(Text(view->m_strLightning), "2/5");
    EXPECT_EQ(Text(view->m_strLightningtime), "00:10:00");
    // The alerts one after another, 0.2 s apart.
    ASSERT_EQ(view->Alims().size(), 1u);
    EXPECT_EQ(view->Alims()[0], "[2024-01-02 03:04 UTC]\nSomeone has invaded my planet.");
    stepper.Step(30);
    ASSERT_EQ(view->Alims().size(), 2u);
    EXPECT_EQ(view->Alims()[1], "[2030-12-31 23:59 UTC]\nDefeated. The opponent has captured your planet.");
    // The own planet's cool time runs out: its button comes back, and collects.
    ASSERT_TRUE(StepUntil([&] { return Shown(Icon(3)->m_btnPlanet); }, 600));
    EXPECT_EQ(Text(Icon(3)->m_strState), "Yours");
    EXPECT_EQ(Text(Icon(3)->m_strPlanetbutton), csInvplaneticon::kCollectCaption);
    EXPECT_EQ(view->Alims().size(), 2u);
}

TEST_F(InvasionViewTest, PlanetsFromFiveOnAreListedFromTheDangerLevel) {
    for (const int32_t last : {kDanger - 1, kDanger}) {
        SCOPED_TRACE(last);
        um->m_iMylastmission[0] = last;
        Enter(Map(0));
        stepper.Step();
        EXPECT_EQ(view->m_tfPlanetlist->childCount(), last >= kDanger ? 3 : 0);
        EXPECT_NE(Icon(4), nullptr);
        // Nothing held by the player: every planet outside a cool time can be pressed.
        EXPECT_TRUE(Shown(Icon(1)->m_btnPlanet));
        EXPECT_EQ(Text(Icon(1)->m_strPlanetbutton), "Take this planet");
        if (last >= kDanger) {
            EXPECT_EQ(Text(Icon(5)->m_strPlanetbutton), "See the holder's fleet");
        }
    }
}

TEST_F(InvasionViewTest, TakingAFreePlanetMakesItTheOwnAndHidesEveryOtherButton) {
    Enter(Map(0));
    ZGS_SET_INVASION_SUCC_U taken;
    taken.m_arrPlanet[0] = CooltimePlanetRecord{{Held(1, um->m_iUserindex, u"Commander", 0, 0)}, 5};
    taken.m_iGroupindex = kGroup;
    taken.m_iPlanetindex = 1;
    PressPlanet(1, "Planet", P::ZGS_SET_INVASION, {testkit::Reply(P::ZGS_SET_INVASION_SUCC_U, taken)});
    const auto asked = Asked<ZGS_SET_INVASION>(P::ZGS_SET_INVASION);
    EXPECT_EQ(asked.m_iGroupindex, kGroup);
    EXPECT_EQ(asked.m_iPlanetindex, 1);
    EXPECT_EQ(view->MYPLANET(), 1);
    EXPECT_EQ(Text(Icon(1)->m_strState), "Yours, in its cool time");
    EXPECT_TRUE(Shown(Icon(1)->m_btnUpgrade));
    for (const int32_t other : {2, 5, 7}) EXPECT_FALSE(Shown(Icon(other)->m_btnPlanet)) << other;
    EXPECT_EQ(view->m_iReconnects, 1) << "the reply came in time";
}

// The planet taken belongs to the group the reply names: its next upgrade is priced from that
// group's table, not from the group the screen was built with.
TEST_F(InvasionViewTest, ATakenPlanetIsPricedFromTheGroupTheReplyNames) {
    constexpr int32_t kOther = kGroup + 1;
    Store().m_dicInvasioncsvs[kOther].emplace()[1] = uitest::Row({{"UNIQINDEX", "1"},
                                                                  {"STAR", "1"},
                                                                  {"MAXTIME", "60"},
                                                                  {"GOLDPERMINUTE", "100"},
                                                                  {"COOLTIME", "5"},
                                                                  {"UPGRADECRYSTAL", "45,75,95,125"}});
    Enter(Map(0));
    ASSERT_EQ(Icon(1)->m_iGroupindex, kGroup);
    ZGS_SET_INVASION_SUCC_U taken;
    taken.m_arrPlanet[0] = CooltimePlanetRecord{{Held(1, um->m_iUserindex, u"Commander", 0, 0)}, 5};
    taken.m_iGroupindex = kOther;
    taken.m_iPlanetindex = 1;
    PressPlanet(1, "Planet", P::ZGS_SET_INVASION, {testkit::Reply(P::ZGS_SET_INVASION_SUCC_U, taken)});
    EXPECT_EQ(Icon(1)->m_iGroupindex, kOther);
    EXPECT_EQ(Text(Icon(1)->m_strCost), "45");
    EXPECT_EQ(Text(Icon(1)->m_strState), "Yours, in its cool time");
}

TEST_F(InvasionViewTest, CollectingFreesTheOwnPlanetAndShowsItsYield) {
    ZGS_ENTER_INVASION_SUCC_U map = Map();
    map.m_iMyheldseconds = 3600;  // past its cool time
    Enter(map);
    ZGS_RECV_INVASION_SUCC_U yield;
    yield.m_iGoldgained = 6000;
    yield.m_lGold = 7000;
    yield.m_iGroupindex = kGroup;
    yield.m_iPlanetindex = 3;
    yield.m_arrItems = {ZGS_MYITEM{101, 2}};
    yield.m_iItemcount = 1;
    Script(P::ZGS_RECV_INVASION, {testkit::Reply(P::ZGS_RECV_INVASION_SUCC_U, yield)});
    // Collecting gives the planet up: its button says so, and a press asks first with the yield it
    // brings; Cancel keeps the planet and sends nothing.
    EXPECT_EQ(Text(Icon(3)->m_strPlanetbutton), csInvplaneticon::kCollectCaption);
    ASSERT_TRUE(Press(Icon(3), "Planet"));
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(
        Popups().back(),
        "Collect 6000 gold from Planet 3? Collecting gives the planet up: it is free for anyone to take.");
    ASSERT_TRUE(Answer(false));
    stepper.Step(10);
    EXPECT_TRUE(Sent(P::ZGS_RECV_INVASION).empty());
    EXPECT_EQ(Text(Icon(3)->m_strState), "Yours");
    ASSERT_TRUE(Press(Icon(3), "Planet"));
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(StepUntil([&] { return !Sent(P::ZGS_RECV_INVASION).empty() && !view->IsWaitingPacket(); }));
    EXPECT_EQ(Asked<ZGS_RECV_INVASION>(P::ZGS_RECV_INVASION).m_iPlanetindex, 3);
    EXPECT_EQ(um->m_lGold, 7000);
    EXPECT_EQ(um->m_hashMyitems.at(101).m_iCount, 2);
    EXPECT_EQ(Text(view->m_strGold), "7,000");  // grouped, as the lobby's header writes it
    EXPECT_EQ(view->MYPLANET(), 0);
    EXPECT_EQ(Text(Icon(3)->m_strState), "Free");
    EXPECT_TRUE(Shown(Icon(1)->m_btnPlanet)) << "every invade button shows again";
    eng::GameObject* popup = csItemrecvPopup::INSTANCE.get();
    ASSERT_NE(popup, nullptr);
    const auto* p = popup->GetComponent<csItemrecvPopup>();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->m_objItemlist->childCount(), 2) << "the items and the gold";
    EXPECT_GE(hub.goldRefreshes, 1);
}

TEST_F(InvasionViewTest, AnUpgradeLightsAStarAndTakesItsPrice) {
    Enter(Map());
    ZGS_INVASION_UPGRADE_SUCC_U up;
    up.m_arrPlanet[0] = Held(3, um->m_iUserindex, u"Commander", 1, 2);
    up.m_iCrystal = 470;
    PressPlanet(3, "Upgradeplanet", P::ZGS_INVASION_UPGRADE,
                {testkit::Reply(P::ZGS_INVASION_UPGRADE_SUCC_U, up)});
    const auto asked = Asked<ZGS_INVASION_UPGRADE>(P::ZGS_INVASION_UPGRADE);
    EXPECT_EQ(asked.m_iLevel, 1);
    EXPECT_EQ(asked.m_iPlanetindex, 3);
    EXPECT_EQ(Text(Icon(3)->m_strLevel), "1/4");
    EXPECT_EQ(Text(Icon(3)->m_strCost), "60");
    EXPECT_EQ(um->m_iCrystal, 470);
    EXPECT_EQ(Text(view->m_strCrystal), "470");
    // The last level: its price reads COMPLETE and no upgrade is offered.
    Icon(3)->SetUpgrade(4);
    EXPECT_EQ(Text(Icon(3)->m_strCost), "COMPLETE");
    EXPECT_FALSE(Shown(Icon(3)->m_btnUpgrade));
}

// A planet request refused changes nothing and shows nothing; one not answered in time, or found
// without its loop, makes the screen enter again.
TEST_F(InvasionViewTest, ARefusalChangesNothingAndASilenceEntersAgain) {
    Enter(Map(0));
    PressPlanet(1, "Planet", P::ZGS_SET_INVASION,
                {testkit::Reply(P::ZGS_SET_INVASION_FAIL_U, ZGS_SET_INVASION_FAIL_U{1})});
    EXPECT_EQ(view->MYPLANET(), 0);
    EXPECT_EQ(Text(Icon(1)->m_strState), "Free");
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(view->m_iReconnects, 1);

    Script(P::ZGS_ENTER_INVASION, {testkit::Reply(P::ZGS_ENTER_INVASION_SUCC_U, Map(0))});
    ASSERT_TRUE(Press(Icon(2), "Planet"));
    view->StopReceiveloop();  // the reply can no longer be read
    ASSERT_TRUE(StepUntil([&] { return view->m_iReconnects == 2; }, 200));
    ASSERT_TRUE(Settle(P::ZGS_ENTER_INVASION, 2));
    // Without its loop the next press enters again at once.
    view->StopReceiveloop();
    Script(P::ZGS_ENTER_INVASION, {testkit::Reply(P::ZGS_ENTER_INVASION_SUCC_U, Map(0))});
    ASSERT_TRUE(Press(Icon(1), "Planet"));
    EXPECT_EQ(view->m_iReconnects, 3);
    ASSERT_TRUE(Settle(P::ZGS_ENTER_INVASION, 3));
}

// Another's planet: its holder's fleet, then the attack, whose start hands the fleet to the war.
TEST_F(InvasionViewTest, TheHoldersFleetLeadsToTheWar) {
    OwnOperatorAsLead();
    Enter(Map(0));
    ZGS_WAR_GETUSERINFO_SUCC_U fleet;
    fleet.m_iGroupindex = kGroup;
    fleet.m_iPlanetindex = 5;
    fleet.m_iStars = 1;
    fleet.m_arrTeams[0].m_arrOperators[0].m_iUniqindex = 9;
    fleet.m_arrTeams[0].m_arrOperators[0].m_iOperatorindex = 3;
    PressPlanet(5, "Planet", P::ZGS_WAR_GETUSERINFO, {testkit::Reply(P::ZGS_WAR_GETUSERINFO_SUCC_U, fleet)});
    csInvasionUserinfoView* info = view->m_InvasionUserinfoView.get();
    ASSERT_NE(info, nullptr);
    ASSERT_TRUE(info->gameObject()->activeInHierarchy());
    EXPECT_EQ(Text(info->m_strName), "Vega");
    EXPECT_EQ(Text(info->m_strStars), "1/4");

    ZGS_WAR_INVASION_SUCC_U start;
    start.m_iLightningcount = 1;
    start.m_iLightningtime = 3600;
    start.m_iGroupindex = kGroup;
    start.m_iPlanetindex = 5;
    start.m_iStars = 1;
    start.m_iBattleserial = 6001;
    Script(P::ZGS_WAR_INVASION, {testkit::Reply(P::ZGS_WAR_INVASION_SUCC_U, start)});
    ASSERT_TRUE(Press(info, "Attack"));
    ASSERT_TRUE(StepUntil(
        [&] { return !navigator.calls.empty() && navigator.calls.back() == "Pvpsolostart(invasion)"; }));
    EXPECT_FALSE(info->gameObject()->activeSelf());
    const auto asked = Asked<ZGS_WAR_INVASION>(P::ZGS_WAR_INVASION);
    EXPECT_EQ(asked.m_iPlanetindex, 5);
    EXPECT_EQ(asked.m_iOperatorindex, 12) << "the lead's operator index";
    EXPECT_EQ(navigator.warSerial, 6001);
    EXPECT_EQ(navigator.warName, "Vega");
    EXPECT_EQ(navigator.warIcon, 5);
    EXPECT_EQ(navigator.warStars, 1);
    EXPECT_EQ(navigator.warHolder.m_iPlanetindex, 5);
    EXPECT_EQ(navigator.warHolder.m_arrTeams[0].m_arrOperators[0].m_iOperatorindex, 3);
    EXPECT_EQ(view->LIGHTNINGCOUNT(), 1);
    EXPECT_EQ(view->Receiveloop(), nullptr) << "the battle takes the connection";
}

TEST_F(InvasionViewTest, ARefusedAttackSaysWhy) {
    Enter(Map(0));
    struct Case {
        int32_t code;
        const char* text;
    } const cases[] = {{4, "No lightning left."}, {1, "The attack could not start."}};
    ZGS_WAR_GETUSERINFO_SUCC_U holder;
    holder.m_iGroupindex = kGroup;
    holder.m_iPlanetindex = 5;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ClearPopups();
        view->m_InvasionUserinfoView->gameObject()->SetActive(true);
        view->m_InvasionUserinfoView->InitInvasionUserinfoView(view, holder, "Vega", 5);
        Script(P::ZGS_WAR_INVASION,
               {testkit::Reply(P::ZGS_WAR_INVASION_FAIL_U, ZGS_WAR_INVASION_FAIL_U{c.code})});
        ASSERT_TRUE(Press(view->m_InvasionUserinfoView.get(), "Attack"));
        ASSERT_TRUE(StepUntil([&] { return !Popups().empty(); }));
        EXPECT_EQ(Popups().back(), c.text);
        EXPECT_NE(view->Receiveloop(), nullptr) << "the player stays on the invasion";
    }
}

// The server's news: freed first, then the held, attacked and cooling lists, so a planet named in
// two lists ends as the later says; the safety planets are not touched.
TEST_F(InvasionViewTest, ChangedPlanetsTakeTheStateOfTheirLastList) {
    ZGS_ENTER_INVASION_SUCC_U map = Map();
    map.m_iMyheldseconds = 3600;
    Enter(map);
    ZGS_LEAVE_INVASION_M news;
    news.m_iGroupindex = kGroup;
    news.m_arrFreed = {PlanetKeyRecord{5, 0}, PlanetKeyRecord{3, 0}};
    news.m_arrHeld = {Held(7, 81, u"Nova", 2, 5), Held(6, 82, u"Rex", 0, 5)};
    news.m_arrCooltime = {CooltimePlanetRecord{{Held(7, 81, u"Nova", 2, 5)}, 3}};
    news.m_iFreedcount = 2;
    news.m_iHeldcount = 2;
    news.m_iCooltimecount = 1;
    server.Push({testkit::Reply(P::ZGS_LEAVE_INVASION_M, news)});
    ASSERT_TRUE(StepUntilRead([&] { return Text(Icon(5)->m_strState) == "Free"; }));
    EXPECT_EQ(Text(Icon(3)->m_strState), "Yours") << "a safety planet";
    EXPECT_EQ(Text(Icon(6)->m_strState), "Held");
    EXPECT_EQ(Text(Icon(6)->m_strHoldername), "Rex");
    EXPECT_EQ(Text(Icon(7)->m_strState), "Held, in its cool time");
}

// The lead picker's and the notice popup's replies, read by the screen's loop, go to them one by one.
TEST_F(InvasionViewTest, TheLeadPickersAndNoticesRepliesAreHandedOn) {
    Enter(Map());
    hub.picker = picker->gameObject();
    hub.notices = picker->gameObject();
    server.Push({PacketEntry{proto::Op(P::ZGS_SET_SENIOR_OPERATOR_FAIL_U), {1, 0, 0, 0}},
                 PacketEntry{proto::Op(P::ZGS_GET_GONGJIS_FAIL_U), {1, 0, 0, 0}},
                 PacketEntry{proto::Op(P::ZGS_GET_GONGJICONTENT_FAIL_U), {1, 0, 0, 0}}});
    ASSERT_TRUE(StepUntilRead([&] { return picker->got.size() == 3; }));
    EXPECT_EQ(picker->got, (std::vector<std::string>{
                               "senior 1 " + std::to_string(proto::Op(P::ZGS_SET_SENIOR_OPERATOR_FAIL_U)),
                               "gongjis 1 " + std::to_string(proto::Op(P::ZGS_GET_GONGJIS_FAIL_U)),
                               "content 1 " + std::to_string(proto::Op(P::ZGS_GET_GONGJICONTENT_FAIL_U))}));
}

// The exit is the lobby's leave; the screen closes when the lobby says the leave is over.
TEST_F(InvasionViewTest, TheExitLeavesThroughTheLobby) {
    Enter(Map());
    ASSERT_TRUE(Press(view, "Exit"));
    EXPECT_EQ(hub.leaves, 1);
    EXPECT_TRUE(view->gameObject()->activeSelf());
    view->CloseInvasionView();
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->Receiveloop(), nullptr);
    // Shown again later, it does not enter by itself: the lobby's button does.
    view->gameObject()->SetActive(true);
    stepper.Step();
    EXPECT_EQ(Sent(P::ZGS_ENTER_INVASION).size(), enters);
}

}  // namespace
