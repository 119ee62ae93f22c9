// The mission clear screen's advert offer against the fake server: when it is offered, the
// roulette's multiple sent with the battle's advert reward number, and what the reward pays.
#include "game/battle/results/csRewardAd.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/Messages.h"
#include "engine/ui/Button.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/battle/BattleStepTest.h"
#include "game/battle/MissionNetTest.h"
#include "game/battle/results/csBattleresults.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csLook.h"
#include "game/ui/csLookCaptions.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csUITemplates.h"

namespace {

// A user manager with a scripted advert: loaded or not, and the requesters it was shown for.
class AdvertUser : public csUserManager {
public:
    bool loaded = true;
    // Kept in order, so the last entry tells which object the latest click asked the advert for.
    std::vector<eng::GameObject*> shown;
    bool ISREWARDAD() const override { return loaded; }
    void ShowAdmob(eng::GameObject* requester) override { shown.push_back(requester); }
};

// Counts the gold refreshes, so a test can tell one refresh after a paid reward from none after a
// refused one.
class GoldHub : public csLobbyHub {
public:
    int golds = 0;
    void RefreshMygold() override { ++golds; }
};

class csRewardAdTest : public battlestep::BattleStep, public missionnet::ServerLink {
protected:
    void SetUp() override {
        BattleStep::SetUp();
        csLook::Install();  // the game's look, as the client lays its screens out
        // The base set-up's user manager is destroyed at once and replaced by the scripted one
        // before Link receives it, so the server link and the offer work on the same user.
        eng::DestroyImmediate(user->gameObject());
        advert = eng::GameObject::Create("User")->AddComponent<AdvertUser>();
        advert->m_iUserindex = 4321;
        user = advert;
        csUITemplates::RegisterMessagepopup();
        csUITemplates::RegisterLoadingView();
        csUITemplates::RegisterItemrecvpopup();
        Link(user);
        csLobbyHub::CURRENT = &hub;
        // A gold item: its DATA21 is the gold one piece is worth, so three pieces pay 750.
        auto gold = std::make_shared<jsIteminfo>();
        gold->INDEX = 507001;
        gold->DATA21 = "250";
        data->m_hashIteminfo[507001] = gold;
        // The {0} takes the roulette's multiple, so a pick of 3 reads "x3 rewards".
        data->m_Popupcodes.AddText("csBattleclear1-9", "x{0} rewards");
    }
    void TearDown() override {
        // hub is a member of the fixture, so the static pointer to it is cleared before it goes.
        csLobbyHub::CURRENT = nullptr;
        Unlink();
        BattleStep::TearDown();
    }

    // The result screen of a battle, after its first frame.
    csBattleclear* Clear(bool cleared, int32_t battletype, int32_t number) {
        csMissionresult result;
        result.battletype = battletype;
        result.cleared = cleared;
        result.resultvalue = number;
        result.items = {ZGS_MYITEM{101, 2}};
        eng::GameObject* screen = gm->ShowMissionResult(mode, result);
        // One step lets the offer's Start run, so the caller sees the offer already shown or
        // hidden.
        step.Step();
        return screen != nullptr ? screen->GetComponent<csBattleclear>() : nullptr;
    }
    static csRewardAd* Offer(csBattleclear* clear) {
        eng::GameObject* node = clear->gameObject()->FindChild("Rewardad");
        return node != nullptr ? node->GetComponent<csRewardAd>() : nullptr;
    }
    static PacketEntry Paid() {
        ZGS_ADVER_MISSIONREWARD_SUCC_U rec;
        // The counts are written by hand beside the lists and have to match their lengths: two
        // items here and one part below.
        rec.m_iItemcount = 2;
        rec.m_arrItems = {ZGS_MYITEM{101, 2}, ZGS_MYITEM{507001, 3}};
        rec.m_iPartscount = 1;
        ZGS_MYPART part;
        part.m_iUniqindex = 900;
        part.m_iPartindex = 800010;
        rec.m_arrParts = {part};
        return testkit::Reply(ZGSProtocol::ZGS_ADVER_MISSIONREWARD_SUCC_U, rec);
    }
    std::vector<std::string> Popups() const { return missionnet::Popups(canvas); }

    AdvertUser* advert = nullptr;
    GoldHub hub;
    testkit::Stepper step{battlestep::kStep};
};

TEST_F(csRewardAdTest, TheOfferShowsOnlyOnAClearedResultWhileAnAdvertIsLoaded) {
    struct Case {
        const char* name;
        bool cleared, loaded, offered;
    } const cases[] = {{"cleared, advert loaded", true, true, true},
                       {"no advert", true, false, false},
                       {"not cleared", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        advert->loaded = c.loaded;
        // Start decides the offer just once for a screen, so each case needs a new one, built
        // after the advert's state is set.
        csBattleclear* clear = Clear(c.cleared, 1, 77);
        ASSERT_NE(clear, nullptr);
        EXPECT_EQ(Offer(clear)->gameObject()->activeSelf(), c.offered);
        eng::DestroyImmediate(clear->gameObject());
    }
    // Its words name every multiple the roulette can pick.
    csBattleclear* clear = Clear(true, 1, 77);
    ASSERT_NE(clear, nullptr);
    const eng::GameObject* button = clear->gameObject()->FindChild("Rewardad/Adver");
    ASSERT_NE(button, nullptr);
    const std::string words(csLookCaptions::Find(*button));
    // Runs over the roulette's own array, so a multiple added there without a matching "x" caption
    // on the button fails here.
    for (const int32_t multiple : csRewardAd::kMultiples)
        EXPECT_NE(words.find("x" + std::to_string(multiple)), std::string::npos) << words;
    eng::DestroyImmediate(clear->gameObject());
    // The last case left the advert loaded, so the offer hidden on this banner is not down to a
    // missing advert.
    gm->ShowBattleClear(0, 0);  // a wave's clear banner on the same screen
    step.Step();
    eng::GameObject* banner = gm->m_objBattleclear.get();
    ASSERT_NE(banner, nullptr);
    EXPECT_FALSE(banner->FindChild("Rewardad")->activeSelf());
}

TEST_F(csRewardAdTest, AWatchedAdvertAsksTheRewardByTheRoulettesMultipleAndAddsWhatItPays) {
    struct Case {
        const char* name;
        int32_t battletype, number;
    } const cases[] = {{"mission", 1, 77}, {"moi war", 2, 0}};
    // The record of sent packets runs on through both cases, so n carries the number of requests
    // made so far: 0 then 1 in the first case, 1 then 2 in the second.
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same user serves both cases, so its items, gold and parts are set back before each
        // one.
        user->m_hashMyitems[101] = ZGS_MYITEM{101, 1};
        user->m_lGold = 1000;
        user->m_arrMyparts.clear();
        hub.golds = 0;
        // Cleared so that the wait below ends on this case's popup and not on the one left by the
        // case before.
        csItemrecvPopup::INSTANCE = nullptr;
        csBattleclear* clear = Clear(true, c.battletype, c.number);
        csRewardAd* offer = Offer(clear);
        ASSERT_TRUE(offer->gameObject()->activeSelf());
        // Clicks the real button, which checks its wiring to the offer as well as the handler.
        ASSERT_TRUE(clear->gameObject()->FindChild("Rewardad/Adver")->GetComponent<eng::Button>()->Click());
        EXPECT_EQ(advert->shown.back(), offer->gameObject());

        eng::SendMessage(offer->gameObject(), "OnAdRewarded", false);  // closed unwatched
        // Two steps carry the coroutine past its one-frame wait. It finds no reward mark and ends
        // without a request, and the offer stays up for another try.
        step.Step(2);
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_ADVER_MISSIONREWARD).size(), n);

        // The answer is set up before the messages, because the request goes out as soon as the
        // coroutine resumes.
        Script(ZGSProtocol::ZGS_ADVER_MISSIONREWARD, {Paid()});
        eng::SendMessage(offer->gameObject(), "OnAdRewarded", true);
        eng::SendMessage(offer->gameObject(), "OnAdRewarded", false);
        ASSERT_TRUE(StepUntil(step, [&] { return csItemrecvPopup::INSTANCE.get() != nullptr; }));
        const auto sent = Sent(ZGSProtocol::ZGS_ADVER_MISSIONREWARD);
        ASSERT_EQ(sent.size(), ++n);
        // The battle's number is read at offset 8 and the multiple at offset 12 of the 16-byte
        // payload. The second case sends 0 as its number, so zero has to go through like other
        // values.
        EXPECT_EQ(sent.back().m_arrPayload.size(), 16u);
        EXPECT_EQ(Field(sent.back(), 8), c.number) << "the battle's advert reward number";
        EXPECT_EQ(Field(sent.back(), 12), offer->m_iMultiple);
        // The set is spelled out instead of taken from kMultiples, so a change to the array has to
        // be made here too.
        EXPECT_TRUE(std::set<int32_t>({2, 3, 4}).contains(offer->m_iMultiple));
        EXPECT_FALSE(offer->gameObject()->activeSelf()) << "one advert per result";

        // One owned plus the two the advert pays. The battle's own two are not added here, as the
        // screen only shows them.
        EXPECT_EQ(user->m_hashMyitems.at(101).m_iCount, 3);
        EXPECT_FALSE(user->m_hashMyitems.contains(507001));
        EXPECT_EQ(user->m_lGold, 1000 + 3 * 250) << "gold items pay their value";
        ASSERT_EQ(user->m_arrMyparts.size(), 1u);
        EXPECT_EQ(user->m_arrMyparts[0].m_iUniqindex, 900);
        // The screen's own lists hold the extra rewards too.
        ASSERT_EQ(clear->m_Mission.items.size(), 2u);
        EXPECT_EQ(clear->m_Mission.items[0].m_iCount, 4);
        EXPECT_EQ(clear->m_Mission.items[1].m_iItemindex, 507001);
        EXPECT_EQ(clear->m_Mission.parts.size(), 1u);
        auto* popup = csItemrecvPopup::INSTANCE->GetComponent<csItemrecvPopup>();
        EXPECT_EQ(popup->m_strContent->text(), "x" + std::to_string(offer->m_iMultiple) + " rewards");
        // And so does what the screen draws: the goods with the advert's, and what the advert did.
        ASSERT_EQ(clear->m_tfRewards->childCount(), 3);
        EXPECT_EQ(clear->m_tfRewards->GetChild(0)->FindChild("Count")->GetComponent<eng::Text>()->text(),
                  "4");
        EXPECT_TRUE(clear->m_strAdverbonus->gameObject()->activeSelf());
        EXPECT_EQ(clear->m_strAdverbonus->text(), popup->m_strContent->text());
        EXPECT_EQ(hub.golds, 1);

        // Called directly, past the offer that is already hidden, so it is the result screen
        // itself that must refuse to pay twice.
        clear->RewardDoubleSuccess(2);  // paid once: no second request
        step.Step(2);
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_ADVER_MISSIONREWARD).size(), n);
        eng::DestroyImmediate(clear->gameObject());
    }
}

TEST_F(csRewardAdTest, ARefusedRewardShowsTheFailureTextAndPaysNothing) {
    user->m_hashMyitems[101] = ZGS_MYITEM{101, 1};
    user->m_lGold = 1000;
    csBattleclear* clear = Clear(true, 1, 77);
    Script(ZGSProtocol::ZGS_ADVER_MISSIONREWARD,
           {testkit::Reply(ZGSProtocol::ZGS_ADVER_MISSIONREWARD_FAIL_U, ZGS_ADVER_MISSIONREWARD_FAIL_U{5})});
    // Skips the advert and the roulette, since just the server's refusal matters here.
    clear->RewardDoubleSuccess(3);
    ASSERT_TRUE(StepUntil(step, [&] { return !Popups().empty(); }));
    EXPECT_EQ(Popups(),
              std::vector<std::string>{csMessagePopup::GetEngmessage(csBattleclear::kRewardFailText)});
    EXPECT_EQ(user->m_hashMyitems.at(101).m_iCount, 1);
    EXPECT_EQ(user->m_lGold, 1000);
    // The one item is the battle's own: a refusal adds nothing to the screen's list either.
    EXPECT_EQ(clear->m_Mission.items.size(), 1u);
    EXPECT_EQ(hub.golds, 0);
}

TEST(csRewardAdRoulette, PicksEachMultipleAndNoOther) {
    // A fixed seed makes the 200 draws the same on each run. With three equal chances, that many
    // draws leave next to no room for a multiple to be missed.
    eng::Random::InitState(3);
    std::set<int32_t> seen;
    for (int i = 0; i < 200; ++i) {
        const int32_t m = csRewardAd::Roulette();
        ASSERT_TRUE(m == 2 || m == 3 || m == 4) << m;
        seen.insert(m);
    }
    EXPECT_EQ(seen.size(), 3u);
}

}  // namespace

namespace {

// The offer taken goes, and its room stays: the OK beside it is where the finger saw it. A result
// that never offered one keeps no room for it.
TEST_F(csRewardAdTest, TheOkStaysWhereItWasWhenTheTakenOfferGoes) {
    csBattleclear* clear = Clear(true, 1, 77);
    ASSERT_NE(clear, nullptr);
    eng::GameObject* ok = clear->gameObject()->FindChild("OK");
    // The layout is flushed before positions are read, here and after each change, as they would
    // otherwise be stale.
    eng::Look::Flush();
    ASSERT_TRUE(eng::Look::Placed(*ok));
    // A copy, so the second flush cannot change the position compared against.
    const eng::LookState before = ok->look();
    // Hides the offer by hand, which gives the same layout change without an advert or a server
    // answer.
    Offer(clear)->gameObject()->SetActive(false);  // as its reward does, one advert per result
    eng::Look::Flush();
    EXPECT_EQ(ok->look().x, before.x);
    EXPECT_EQ(ok->look().y, before.y);
    eng::DestroyImmediate(clear->gameObject());

    csBattleclear* failed = Clear(false, 1, 77);
    ASSERT_NE(failed, nullptr);
    eng::Look::Flush();
    ASSERT_FALSE(Offer(failed)->gameObject()->activeSelf());
    const eng::LookState& score = failed->m_strScore->gameObject()->look();
    const eng::LookState& failedok = failed->gameObject()->FindChild("OK")->look();
    // The OK has to start less than 20 units past the score's right edge. A score at x 100 and 200
    // wide puts that limit at 320, and room kept for the offer would push the OK beyond it.
    EXPECT_LT(failedok.x, score.x + score.w + 20.f) << "no empty place for an offer never made";
}

}  // namespace
