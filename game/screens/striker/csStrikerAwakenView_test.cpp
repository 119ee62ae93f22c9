/*
 * Drives the awakening ladder and its picker through the real hub prefab, with a fake server
 * behind them. The fixture walks from the hub to the detail screen, the ladder and the picker
 * once, and the tests then open, pick and choose through its helpers. The grid is built by a
 * coroutine, so a test has to step frames before it reads the icons. Checks fall on what the
 * player sees (dots, covers, counts, popups) and on the user state after a reply.
 */
#include "game/screens/striker/csStrikerAwakenView.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsStriker.h"
#include "game/screens/striker/StrikerScreenTest.h"
#include "game/screens/striker/csBattleManage.h"
#include "game/screens/striker/csStrikerAwakenquestion.h"
#include "game/screens/striker/csStrikerSetting.h"
#include "game/screens/striker/csStrikerStatus.h"
#include "game/ui/csStrikericon.h"
#include "testkit/Frames.h"

namespace {

using striketest::Striker;

using eng::kBlack;
using eng::kRed;
using eng::kWhite;
using eng::kYellow;

// The raw pointers reach into one prefab tree: manage holds detail, detail holds view, and view
// holds picker, so SetUp has to fetch them in that order.
class csStrikerAwakenViewTest : public striketest::StrikerScreenTest {
protected:
    void SetUp() override {
        StrikerScreenTest::SetUp();
        manage = Make<csBattleManage>(strikerpaths::kHub);
        detail = manage->m_StrikerSetting.get();
        view = detail->m_StrikerawakenView.get();
        picker = view->m_Questionpopup.get();
        eng::PlayerPrefs::SetInt("TUTOEX2300000", 2300001);  // its tutorial is done
    }
    // The striker is filed in the user state before the screens open, because they count and look
    // up owned strikers there. The arguments of Striker read as id, kind, rank, level, exp,
    // awakening step and lock, the later ones being optional.
    void Open(const ZGS_MYSTRIKER& s) {
        Own(s);
        detail->gameObject()->SetActive(true);
        detail->InitStrikerSetting(s);
        detail->OnClickedAwaken();
        ASSERT_TRUE(view->gameObject()->activeSelf());
    }
    // Rows count from zero while steps count from one: Row(0) is step 1.
    csStrikerawakentable* Row(int i) const {
        return view->m_tfAwakenparent->GetChild(i)->GetComponent<csStrikerawakentable>();
    }
    eng::Color Dot(int i) const {
        return view->m_tfNemoparent->GetChild(i)->GetComponent<eng::Image>()->color();
    }
    // Opens the picker on the next step and waits for its grid.
    void Pick() {
        // The number of steps reached is also the index of the next row: a striker at step 1 uses
        // Row(1), which is step 2. A striker with every step done has no such row, so Pick must
        // not be called for it.
        Row(view->m_lpMystriker.m_iAwaken)->OnClickedAwaken();
        ASSERT_TRUE(picker->gameObject()->activeSelf());
        // CoMakeIcons waits a frame before it lays out rows, so an active popup alone does not
        // mean that its icons exist.
        ASSERT_TRUE(StepUntil([&] { return picker->Content()->childCount() > 0 && !picker->m_bRevealing; }));
        stepper.Step();
    }
    // Null means that the striker is not offered, which a test can assert directly. Choose
    // dereferences the result, so it takes only ids that are in the grid.
    csStrikericon* Candidate(int32_t id) const {
        for (const auto& i : picker->m_lstStrikericons)
            if (i && i->m_Mystrikerdata.m_iUniqindex == id) return i.get();
        return nullptr;
    }
    void Choose(int32_t id) { picker->OnClickedIcon(Candidate(id)->gameObject()); }
    bool StartDisabled() const { return picker->m_btnStart->FindChild("disable")->activeSelf(); }
    csBattleManage* manage = nullptr;
    csStrikerSetting* detail = nullptr;
    csStrikerAwakenView* view = nullptr;
    csStrikerAwakenquestion* picker = nullptr;
};

TEST_F(csStrikerAwakenViewTest, TheLadderCoversReachedAndFarSteps) {
    // 902 is a free copy of the same kind, so each case expects a count of 2: 901 itself plus 902.
    Own(Striker(902, 1, u"C", 1));
    Own(Striker(903, 1, u"C", 1, 0, 0, 1));  // locked: not a duplicate
    struct Case {
        const char* name;
        int32_t step;
        std::vector<eng::Color> dots;
        std::vector<const char*> covers;  // "clear", "far" or "" per row
    } cases[] = {
        {"not awakened", 0, {kYellow, kBlack, kBlack}, {"", "far", "far"}},
        {"one step done", 1, {kWhite, kYellow, kBlack}, {"clear", "", "far"}},
        {"every step done", 3, {kWhite, kWhite, kWhite}, {"clear", "clear", "clear"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass files 901 again under the same id with another step, so the count of copies
        // stays the same from case to case.
        Open(Striker(901, 1, u"C", 1, 0, c.step));
        ASSERT_EQ(view->m_tfAwakenparent->childCount(), 3);  // step 0 is not shown
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Dot(i), c.dots[static_cast<size_t>(i)]);
            const std::string cover = Row(i)->m_objClearback->activeSelf()    ? "clear"
                                      : Row(i)->m_objUnlockback->activeSelf() ? "far"
                                                                              : "";
            EXPECT_EQ(cover, c.covers[static_cast<size_t>(i)]);
            EXPECT_EQ(Text(Row(i)->m_strMycount), "2");  // itself and 902
        }
        // The ladder stands at the canvas's centre: each step still shows its controls.
        view->OnAwakenlistChanged();
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(Row(i)->gameObject()->GetChild(0)->activeSelf()) << i;
        // Only the next step's row opens the picker.
        for (int i = 0; i < 3; ++i) Row(i)->OnClickedAwaken();
        // With all three steps done no row is next, so three clicks must leave the picker closed.
        EXPECT_EQ(picker->gameObject()->activeSelf(), c.step < 3);
        // Closed again so that the next case does not start with the picker already open.
        picker->OnClickExit();
    }
}

TEST_F(csStrikerAwakenViewTest, AStepNeedingMoreCopiesShowsRedAndStillOpens) {
    Open(Striker(901, 1, u"C", 1, 0, 1));  // step 2 needs 2; one owned (itself)
    // Row(1) is step 2: it needs 2 and the player has 1, hence red. Row(0) is step 1, already
    // cleared, and stays white.
    EXPECT_EQ(Row(1)->m_strNeedcount->color(), kRed);
    EXPECT_EQ(Row(0)->m_strNeedcount->color(), kWhite);
    EXPECT_EQ(Text(Row(1)->m_strAwakennum), "02");
    // A shortage is only shown by colour; the click still opens the picker, where the player can
    // see which copies there are.
    Row(1)->OnClickedAwaken();
    EXPECT_TRUE(picker->gameObject()->activeSelf());
}

TEST_F(csStrikerAwakenViewTest, ItsTutorialStartsOnceUnlessAnAdvertIsUp) {
    // Undoes the mark from SetUp, without which the tutorial would count as done.
    eng::PlayerPrefs::DeleteKey("TUTOEX2300000");
    hub->advert = true;
    Open(Striker(901, 1, u"C", 1));
    stepper.Step(2);
    EXPECT_TRUE(navigator.tutorials.empty());
    view->OnClickedExit();
    hub->advert = false;
    // Goes through the detail screen's button rather than Open, since the striker is already filed
    // and the detail screen already set up.
    detail->OnClickedAwaken();
    EXPECT_TRUE(navigator.tutorials.empty());  // one frame later
    stepper.Step(2);
    EXPECT_EQ(navigator.tutorials, std::vector<int32_t>{2300001});
}

TEST_F(csStrikerAwakenViewTest, PickerOffersOtherCopiesAndHoldsBackLockedAndTeamOnes) {
    // Exp falls as the id rises: 902 gets 98 and 906 gets 94, so sorting by exp reverses the id
    // order and puts 906 first.
    for (int32_t id = 902; id <= 906; ++id) Own(Striker(id, 1, u"C", 1, 1000 - id));
    Own(Striker(907, 3, u"C", 1));  // another kind
    // Both the lock and the team place are set before Pick, because the team marks are drawn while
    // the grid is built.
    um->m_hashMystrikers.at(905).m_iLock = 1;
    um->m_Myteams[1].m_Strikers[1] = Striker(906, 1, u"C", 1);
    Open(Striker(901, 1, u"C", 1, 0, 1));  // step 2 needs 2
    Pick();
    // 902 to 906 remain: 907 is of another kind and 901 is the striker being awakened. Locked and
    // team copies still count among the five.
    ASSERT_EQ(picker->m_lstStrikericons.size(), 5u);
    EXPECT_EQ(picker->m_lstStrikericons.front()->m_Mystrikerdata.m_iUniqindex, 906);  // least exp first
    EXPECT_EQ(Candidate(901), nullptr);
    EXPECT_EQ(Text(picker->m_strStrikercount), "0/5");
    EXPECT_TRUE(Candidate(906)->m_objTeamset->activeSelf());
    EXPECT_FALSE(Candidate(905)->m_objTeamset->activeSelf());  // locked ones are not searched
    Choose(905);
    Choose(906);
    // Neither click may add anything: 905 is stopped by its lock and 906 by its team mark.
    EXPECT_TRUE(picker->m_arrSelectedstrikers.empty());
    Choose(902);
    EXPECT_EQ(Text(picker->m_strStrikercount), "1/5");
    // One of the two needed copies is chosen, so the button keeps its cover; 903 makes it two and
    // lifts it.
    EXPECT_TRUE(StartDisabled());
    Choose(903);
    EXPECT_FALSE(StartDisabled());
    // A third choice goes over the need of 2: it raises the popup and leaves 902 and 903 chosen.
    Choose(904);
    ASSERT_EQ(Popups().size(), 1u);
    EXPECT_EQ(Popups().back(),
              csMessagePopup::GetEngmessage(
                  "더 이상 필요하지 않습니다.\n각성하는 데 필요한 스트라이커는 2개 입니다."));
    EXPECT_EQ(picker->m_arrSelectedstrikers, (std::vector<int32_t>{902, 903}));
    // A second click on a chosen copy takes it out even though the selection is full, and the
    // button is covered again.
    Choose(902);
    EXPECT_EQ(picker->m_arrSelectedstrikers, std::vector<int32_t>{903});
    EXPECT_TRUE(StartDisabled());
}

TEST_F(csStrikerAwakenViewTest, PickerWithoutCopiesAsksForOne) {
    Open(Striker(901, 1, u"C", 1));
    Pick();
    EXPECT_EQ(Text(picker->m_strStrikercount), "0/0");
    // The starting rows are laid out even when there is nothing to put in them.
    EXPECT_EQ(picker->Content()->childCount(), 4);
    picker->OnClickedItemuse();
    EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage("스트라이커를 선택하세요."));
    // An empty selection returns before any request starts, so nothing is left waiting.
    EXPECT_EQ(Busy(), 0);
}

TEST_F(csStrikerAwakenViewTest, ReopeningThePickerBuildsItsGridOnce) {
    Own(Striker(902, 1, u"C", 1));
    Open(Striker(901, 1, u"C", 1));
    Pick();
    // Cancelling has to clear m_bOpened; otherwise showing the picker again would start a second
    // build beside the one InitAwakequestionpopup asks for.
    picker->OnClickedCancel();
    EXPECT_FALSE(picker->m_bOpened);
    Pick();
    // Extra frames give a second build time to appear. It would show as more than 4 rows or more
    // than one icon.
    stepper.Step(3);
    EXPECT_EQ(picker->Content()->childCount(), 4);
    EXPECT_EQ(picker->m_lstStrikericons.size(), 1u);
    EXPECT_EQ(picker->GridIcons().size(), 1u);
}

TEST_F(csStrikerAwakenViewTest, AnAwakeningConsumesTheCopiesAndShowsTheResult) {
    Own(Striker(902, 1, u"C", 1));
    Own(Striker(903, 1, u"C", 1));
    // 902 sits in a three-on-three team both by id and as a record, and 901 has its own copy in a
    // mission team, so the reply has to reach all of these places.
    um->m_Pvp3on3team[0].m_iStrikerids = {902, 0};
    um->m_Pvp3on3team[0].m_Strikers[0] = Striker(902, 1, u"C", 1);
    um->m_Myteams[0].m_Strikers[1] = Striker(901, 1, u"C", 1);
    Open(Striker(901, 1, u"C", 1));
    Pick();
    um->m_Pvp3on3team[0].m_Strikers[0] = Striker(902, 1, u"C", 1);  // in a team, yet picked by the server
    Choose(903);
    ZGS_STRIKER_AWAKEN_SUCC_U ok;
    ok.m_iMystrikerindex = 901;
    ok.m_iAwakenstep = 1;
    // The reply names two materials although only 903 is chosen, which shows that the state
    // follows the server's list and not the selection.
    ok.m_iCount = 2;
    ok.m_iAwakenmaterials = {903, 902};
    Script(ZGSProtocol::ZGS_STRIKER_AWAKEN, {testkit::Reply(ZGSProtocol::ZGS_STRIKER_AWAKEN_SUCC_U, ok)});
    // No connection at first: the request goes out once the server listens again.
    server.Refuse();
    picker->OnClickedItemuse();
    stepper.Step(5);
    // After five frames without a connection the call is still waiting and has not been given up.
    EXPECT_EQ(Busy(), 1);
    server.Listen();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_STRIKER_AWAKEN));
    const auto sent =
        testkit::Asked<ZGS_STRIKER_AWAKEN>(Sent(ZGSProtocol::ZGS_STRIKER_AWAKEN).front().m_arrPayload);
    ASSERT_TRUE(sent);
    const ZGS_STRIKER_AWAKEN& asked = *sent;
    EXPECT_EQ(asked.m_iAwakenstep, 1);
    // The request carries just the player's choice, 903; 902 comes only from the reply.
    EXPECT_EQ(asked.m_iAwakenmaterials, std::vector<int32_t>{903});
    EXPECT_FALSE(um->m_hashMystrikers.contains(902));
    EXPECT_FALSE(um->m_hashMystrikers.contains(903));
    EXPECT_EQ(um->m_hashMystrikers.at(901).m_iAwaken, 1);
    // Removing 902 also empties its team slot, where 0 stands for no striker.
    EXPECT_EQ(um->m_Pvp3on3team[0].m_iStrikerids[0], 0);
    EXPECT_EQ(um->m_Pvp3on3team[0].m_Strikers[0].m_iUniqindex, 0);
    // The team's copy of 901 has to follow the awakening too, as it is a separate record from the
    // one in m_hashMystrikers.
    EXPECT_EQ(um->m_Myteams[0].m_Strikers[1].m_iAwaken, 1);
    EXPECT_FALSE(picker->gameObject()->activeSelf());
    EXPECT_TRUE(view->m_AwakenResult->gameObject()->activeSelf());
    EXPECT_TRUE(Row(0)->m_objClearback->activeSelf());
    // The ladder has been redrawn from the new record: step 1 is cleared and the dot of step 2 is
    // now the next one.
    EXPECT_EQ(Dot(1), kYellow);
}

}  // namespace

// A step's bonuses read as the percentages the table means, without the float product's noise.
TEST_F(csStrikerAwakenViewTest, AStepsBonusesReadAsThePercentagesOfItsRow) {
    const ZGS_MYSTRIKER s = Striker(902, 1, u"C", 1);
    Open(s);
    jsStrikerAwaken step;
    step.STEP = 1;
    step.ATTACKDATA = 1.2f;
    // Values such as 0.15f are not exact: multiplied by 100 in float it gives about 15.000001,
    // which has to read as 15%.
    step.STATUS = std::vector<float>{0.15f, 0.07f, 0.f, 1.1f};
    csStrikerawakentable* row = Row(0);
    // Fills a real row of the open ladder with a step made up here, so the texts depend on these
    // numbers and not on the game's table.
    row->InitAwakentable(s, &step, false, false, 0);
    EXPECT_EQ(row->m_strAttack->text(), "+120%");
    ASSERT_NE(row->m_Strikerstatus.get(), nullptr);
    const char* const shown[] = {"15%", "7%", "0%", "110%"};
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(row->m_Strikerstatus->m_strStatus[i]->text(), shown[i]) << i;
}
