/*
 * Drives the operator list screen through button presses, icon taps and scripted server replies,
 * and checks its grid, sort keys, healing selection and tutorial start. SetUp builds a small
 * catalogue and three owned operators, and most tests then open the list with InitOperatorlist in
 * manage or healing mode. Order, Head and IconOf read the grid back, telling owned icons from the
 * rest by the value 1000000 in m_iOperatorindex. Beds and replies are set up before the step that
 * reads them, and a frame is stepped where objects have to be gone.
 */
#include "game/screens/operator/csOperatorlist.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsHealing.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/screens/operator/csOperatorSetting.h"
#include "game/ui/csOperatoricon.h"

namespace {

using optest::Operator;

// Twenty kinds, element (kind mod 5) + 1; owned: 501 (kind 3, rank C), 502 (kind 7, rank SS),
// 503 (kind 12, rank S+).
class csOperatorlistTest : public optest::OperatorScreenTest {
protected:
    void SetUp() override {
        OperatorScreenTest::SetUp();
        // The catalogue is emptied first, so that the total in "20/3" and the grid size come from
        // the twenty rows below alone.
        Store().m_hashOperators.clear();
        for (int32_t kind = 1; kind <= 20; ++kind) {
            auto row = std::make_shared<jsOperatordata>();
            row->UNIQINDEX = kind;
            row->STAR = 3;
            row->ELEMENT = kind % 5 + 1;
            Store().m_hashOperators[kind] = row;
        }
        um->m_hashMyoperators.clear();
        // Experience from high to low runs 501, 503, 502, while rank from high to low runs 502,
        // 503, 501. The two sorts therefore give different orders, and a list sorted by the wrong
        // key is noticed.
        OwnWithExp(501, 3, u"C", 300);
        OwnWithExp(502, 7, u"SS", 100);
        OwnWithExp(503, 12, u"S+", 200);
        // This text heads the healing counter when the list opens, as in "Healing 1/ 4".
        Store().m_Popupcodes.AddText("csOperatorlist1-1", "Healing");
        list = Make<csOperatorlist>(csOperatorlist::kTemplatePath, canvas);
        list->gameObject()->SetActive(true);
    }
    void OwnWithExp(int32_t uniq, int32_t kind, std::u16string_view rank, int64_t exp) {
        ZGS_MYOPERATOR o = Operator(uniq, kind, rank, 1);
        o.m_lExp = exp;
        OwnOperator(o);
    }
    // Each icon in grid order: the owned number, or -kind for a kind not owned.
    std::vector<int32_t> Order() const {
        std::vector<int32_t> out;
        // An icon that is not owned holds its kind in m_iUniqindex, the field that holds the owned
        // number otherwise. The minus sign keeps the two apart in one list: kind 5 reads -5,
        // operator 501 reads 501.
        for (const csOperatoricon* icon : list->GridIcons())
            out.push_back(icon->m_Myoperatordata.m_iOperatorindex == 1000000
                              ? -icon->m_Myoperatordata.m_iUniqindex
                              : icon->m_Myoperatordata.m_iUniqindex);
        return out;
    }
    std::vector<int32_t> Head(size_t n) const {
        std::vector<int32_t> all = Order();
        // The bound by the real size matters because resize would otherwise pad a short grid with
        // zeros.
        all.resize(std::min(n, all.size()));
        return all;
    }
    // The second condition is needed because an icon that is not owned keeps its kind in the same
    // m_iUniqindex. Returns nullptr when no owned icon has the number, which the tests also use to
    // prove that an icon has gone.
    csOperatoricon* IconOf(int32_t uniq) const {
        for (csOperatoricon* icon : list->GridIcons())
            if (icon->m_Myoperatordata.m_iUniqindex == uniq &&
                icon->m_Myoperatordata.m_iOperatorindex != 1000000)
                return icon;
        return nullptr;
    }
    // Writes all six beds, then lays the given operators into theirs. The order matters, since the
    // first loop would wipe the occupants. Beds(4, {{0, 505}}) leaves beds 0 to 3 unlocked, 4 and
    // 5 locked, and 505 in bed 0, entered both by bed and by operator as the two maps must agree.
    void Beds(int32_t unlocked, std::vector<std::pair<int32_t, int32_t>> healing) {
        for (int32_t b = 0; b < 6; ++b)
            um->m_hashMyhealtables[b] = ZGS_MYHEALSLOT{b, 0, 0, b < unlocked ? 1 : 0};
        for (const auto& [bed, op] : healing) {
            um->m_hashMyhealtables[bed] = ZGS_MYHEALSLOT{bed, op, 20260101000000, 1};
            um->m_hashMyhealoperators[op] = um->m_hashMyhealtables[bed];
        }
    }
    csOperatorlist* list = nullptr;
};

TEST_F(csOperatorlistTest, OwnedFirstThenTheRestWithCountsAndNewMarksOnce) {
    list->InitOperatorlist(csOperatorlist::kManage, false);
    EXPECT_EQ(list->m_lstOperatoricons.size(), 20u);
    // All kinds come first and the owned ones second: 20 in the catalogue, 3 owned.
    EXPECT_EQ(Label(list, "Operatorcount"), "20/3");
    const eng::GameObject* content = list->Content();
    ASSERT_EQ(content->childCount(), 4);  // the fourth pre-made row stays empty
    EXPECT_EQ(content->GetChild(3)->GetChild(0)->childCount(), 0);
    EXPECT_EQ(Head(4), (std::vector<int32_t>{501, 502, 503, -1}));
    // Showing an owned operator stores a key with its number. The new mark is still visible on
    // this first showing, although the key is already written.
    EXPECT_TRUE(eng::PlayerPrefs::HasKey("OPERATORINDEX502"));
    EXPECT_TRUE(IconOf(502)->m_imgIsnewicon->gameObject()->activeSelf());
    EXPECT_EQ(hub->Count("SetLobbyData"), 1);
    EXPECT_FALSE(list->m_objHealingtag->activeSelf());

    ASSERT_TRUE(Press(list, "Exit"));
    EXPECT_EQ(hub->Count("ReshowWindow 2"), 1);
    // The old rows go away with the frame, so the step comes before the list is filled again.
    // Without a clean start the second fill could be counted together with the first.
    stepper.Step();
    list->gameObject()->SetActive(true);
    list->InitOperatorlist(csOperatorlist::kManage, false);
    EXPECT_EQ(list->m_lstOperatoricons.size(), 20u);  // the old rows are gone
    EXPECT_EQ(hub->Count("SetLobbyData"), 1);         // shown once only
}

TEST_F(csOperatorlistTest, SortKeysDirectionsAndTheElementCycle) {
    list->InitOperatorlist(csOperatorlist::kManage, false);
    ASSERT_TRUE(Press(list, "Sortlevel"));  // ascending: the kinds not owned (0) first
    EXPECT_FALSE(list->m_bSortdescending[1]);
    // 501 has the most experience, 300, so it closes the ascending order.
    EXPECT_EQ(Order().back(), 501);
    ASSERT_TRUE(Press(list, "Sortlevel"));  // descending now, arrows turned
    // Descending experience gives 300, 200, 100, which is 501, 503, 502.
    EXPECT_EQ(Head(3), (std::vector<int32_t>{501, 503, 502}));
    EXPECT_FLOAT_EQ(list->m_imgSelectedSorticons[1]->transform()->localEulerAngles().z, 270.f);
    EXPECT_FLOAT_EQ(list->m_imgDisableSorticons[1]->transform()->localEulerAngles().z, 270.f);
    EXPECT_TRUE(list->m_btnSorts[1]->FindChild("Selected")->activeSelf());

    // The rank key: owned by rank order in either direction, the kinds not owned after them.
    ASSERT_TRUE(Press(list, "Sorttier"));
    // Ascending ranks are C, S+, SS, hence 501, 503, 502. Unlike the level key, this one does not
    // let the kinds not owned move to the front.
    EXPECT_EQ(Head(4), (std::vector<int32_t>{501, 503, 502, -1}));
    ASSERT_TRUE(Press(list, "Sorttier"));
    EXPECT_EQ(Head(4), (std::vector<int32_t>{502, 503, 501, -1}));

    // Elements: kind 3 is element 4, kind 7 element 3, kind 12 element 3.
    const struct {
        // Each press after the first moves the front element to the back. Element 3 stands before
        // element 4 in the first three orders, so 502 leads; in {4, 5, 1, 2, 3} element 4 is first
        // and 501 leads.
        std::vector<int32_t> order;
        int32_t first;
    } presses[] = {
        {{1, 2, 3, 4, 5}, 502}, {{2, 3, 4, 5, 1}, 502}, {{3, 4, 5, 1, 2}, 502}, {{4, 5, 1, 2, 3}, 501}};
    for (const auto& p : presses) {
        ASSERT_TRUE(Press(list, "Sortelemental"));
        EXPECT_EQ(list->m_arrElementorder, p.order);
        EXPECT_EQ(Order().front(), p.first);
        EXPECT_LT(Order()[2], 1000);  // the owned three first
        // The element pictures are reordered along with the list, so the parent's first child
        // names the element that now leads, such as "Element2" after the second press.
        EXPECT_EQ(list->m_tfDisableElementalParent->GetChild(0)->name(),
                  "Element" + std::to_string(p.order.front()));
    }
    // Kind number, descending after a second press: the kinds not owned come first.
    ASSERT_TRUE(Press(list, "Sortnumber"));
    ASSERT_TRUE(Press(list, "Sortnumber"));
    EXPECT_LT(Order().front(), 0);
    // Among the owned kinds 3, 7 and 12, the lowest belongs to 501, so it ends the descending
    // order.
    EXPECT_EQ(Order().back(), 501);
}

TEST_F(csOperatorlistTest, RevealShowsOneSlotPerFrameAndBlocksInput) {
    list->InitOperatorlist(csOperatorlist::kManage, true);
    EXPECT_TRUE(list->m_bRevealing);
    ASSERT_TRUE(Press(list, "Sortlevel"));  // ignored meanwhile
    EXPECT_EQ(list->m_iSortkey, 0);
    // Exit is refused during the reveal just as sorting is, and the list stays active.
    list->OnClickExit();
    EXPECT_TRUE(list->gameObject()->activeSelf());
    // The reveal needs a frame per slot. Counting eight slots to a row, slot 7 of the fourth row
    // is the 32nd, so 40 frames are enough.
    EXPECT_TRUE(StepUntil([&] { return !list->m_bRevealing; }, 40));
    EXPECT_TRUE(list->Content()->GetChild(3)->GetChild(7)->activeSelf());
}

TEST_F(csOperatorlistTest, HealingSelectionStaysWithinTheFreeBeds) {
    // Two more operators are owned before the list opens: 505 to occupy a bed and 504 to be the
    // one too many.
    OwnWithExp(504, 4, u"C", 0);
    OwnWithExp(505, 5, u"C", 0);
    Beds(4, {{0, 505}});  // 4 unlocked, one taken
    list->InitOperatorlist(csOperatorlist::kHealing, false);
    EXPECT_TRUE(list->m_objHealingtag->activeSelf());
    EXPECT_EQ(Label(list, "Healingtag/Healingcount"), "Healing 1/ 4");
    list->OnClickedIcon(IconOf(505)->gameObject());  // already in a bed
    EXPECT_FALSE(IconOf(505)->ISCHECK());
    // The operator already in a bed counts toward the limit, so three checks give 1 + 3 = 4 of 4.
    // The first tap also changes the heading of the counter.
    for (int32_t uniq : {501, 502, 503}) list->OnClickedIcon(IconOf(uniq)->gameObject());
    EXPECT_EQ(Label(list, "Healingtag/Healingcount"), "회복시작 4/4");
    list->OnClickedIcon(IconOf(504)->gameObject());  // the fifth is undone, the text kept
    EXPECT_FALSE(IconOf(504)->ISCHECK());
    EXPECT_EQ(Label(list, "Healingtag/Healingcount"), "회복시작 4/4");
    list->OnClickedIcon(IconOf(502)->gameObject());  // unchecking is always allowed
    EXPECT_EQ(Label(list, "Healingtag/Healingcount"), "회복시작 3/4");
}

TEST_F(csOperatorlistTest, HealStartLaysTheCheckedIntoBeds) {
    Beds(4, {});
    list->InitOperatorlist(csOperatorlist::kHealing, false);
    // With nothing checked, the button only shows a popup asking for a selection.
    ASSERT_TRUE(Press(list, "Healingtag/Healstart"));
    EXPECT_EQ(Popups(), std::vector<std::string>{"오퍼레이터를 선택해주세요."});
    ASSERT_TRUE(DismissByTouch(NewestPopup()));
    // The taps go 503 then 501 on purpose, so that the request below shows whether it follows the
    // grid or the taps.
    list->OnClickedIcon(IconOf(503)->gameObject());
    list->OnClickedIcon(IconOf(501)->gameObject());

    // The first request is answered with a refusal. The checks must survive it, because the second
    // press sends the same selection without any new taps.
    Script(
        ZGSProtocol::ZGS_HEALING_SET_OPERATORS,
        {testkit::Reply(ZGSProtocol::ZGS_HEALING_SET_OPERATORS_FAIL_U, ZGS_HEALING_SET_OPERATORS_FAIL_U{1})});
    ASSERT_TRUE(Press(list, "Healingtag/Healstart"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_HEALING_SET_OPERATORS));
    EXPECT_TRUE(list->gameObject()->activeSelf());  // a refusal keeps the list and its checks
    EXPECT_TRUE(IconOf(501)->ISCHECK());
    EXPECT_TRUE(Popups().empty());  // and shows no popup of its own

    // The accepted reply puts 501 in bed 0 and 503 in bed 1. The checks after it expect these
    // slots in both the bed map and the operator map, and the quest count 4 in the player's state.
    ZGS_HEALING_SET_OPERATORS_SUCC_U rec;
    rec.m_iSetcount = 2;
    rec.m_arrSetslots = {NetHealingslot{0, 501, 20260101000000, 1},
                         NetHealingslot{1, 503, 20260101000000, 1}};
    rec.m_iNewquestcount = {4, 0, 0, 0};
    Script(ZGSProtocol::ZGS_HEALING_SET_OPERATORS,
           {testkit::Reply(ZGSProtocol::ZGS_HEALING_SET_OPERATORS_SUCC_U, rec)});
    ASSERT_TRUE(Press(list, "Healingtag/Healstart"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_HEALING_SET_OPERATORS, 2));
    const auto r = Sent(ZGSProtocol::ZGS_HEALING_SET_OPERATORS).back();
    ZGS_HEALING_SET_OPERATORS sent;
    const auto sentAsked = testkit::Asked<ZGS_HEALING_SET_OPERATORS>(r.m_arrPayload);
    ASSERT_TRUE(sentAsked);
    sent = *sentAsked;
    EXPECT_EQ(sent.m_iOperatorcount, 2);
    EXPECT_EQ(sent.m_iOperator, (std::vector<int32_t>{501, 503}));  // grid order
    EXPECT_EQ(um->m_hashMyhealoperators.at(503).m_iSlotindex, 1);
    EXPECT_EQ(um->m_hashMyhealtables.at(0).m_iOperatorindex, 501);
    EXPECT_EQ(um->m_iNewquestcount[0], 4);
    EXPECT_EQ(hub->Count("ReloadPartslist"), 1);
    EXPECT_EQ(hub->Count("RefreshQuest"), 1);
    EXPECT_FALSE(list->gameObject()->activeSelf());
    // The list is hidden at once, but its rows are only gone after a frame.
    stepper.Step();
    EXPECT_EQ(list->Content()->childCount(), 0);
}

TEST_F(csOperatorlistTest, LeavingABedDestroysTheIconInHealingModeAndClearsItsBedOtherwise) {
    Beds(4, {{0, 502}});
    list->InitOperatorlist(csOperatorlist::kManage, false);
    EXPECT_EQ(IconOf(502)->m_lpMyhealtable.m_iOperatorindex, 502);
    // Sent by name, as another object would do it. In manage mode the icon stays and only its bed
    // entry is reset to operator 0.
    eng::SendMessage(list->gameObject(), "FinishHealOperator", 502);
    ASSERT_NE(IconOf(502), nullptr);
    EXPECT_EQ(IconOf(502)->m_lpMyhealtable.m_iOperatorindex, 0);

    list->OnClickExit();
    list->gameObject()->SetActive(true);
    list->InitOperatorlist(csOperatorlist::kHealing, false);
    list->FinishHealOperator(502);
    // The icon's removal takes effect with the frame, so it is looked up after a step.
    stepper.Step();
    EXPECT_EQ(IconOf(502), nullptr);
    EXPECT_EQ(list->m_lstOperatoricons.size(), 19u);  // it leaves the list with its object
    ASSERT_TRUE(Press(list, "Sortlevel"));            // and later sorts never meet it
    EXPECT_EQ(Order().size(), 19u);
}

TEST_F(csOperatorlistTest, ManageTapsOpenTheDetailScreenAndARecruitTakesItsIconBack) {
    list->InitOperatorlist(csOperatorlist::kManage, false);
    list->OnClickedIcon(IconOf(503)->gameObject());
    csOperatorSetting* screen = list->m_Operatorsetting.get();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->m_lpOperator.m_iUniqindex, 503);
    EXPECT_FALSE(list->gameObject()->activeSelf());  // hidden behind the detail screen
    const int32_t kindFive = 7;  // grid position of kind 5 (owned three, kinds 1, 2, 4, 5)
    // The position counts from 1, so the index is one less: indexes 0 to 2 are the owned three,
    // then 3, 4, 5 and 6 hold kinds 1, 2, 4 and 5.
    EXPECT_EQ(Order()[kindFive - 1], -5);

    // Kind 5 is recruited on the detail screen; the list shows it owned, in place.
    ZGS_MYOPERATOR recruited = Operator(777, 5, u"C", 1);
    OwnOperator(recruited);
    // The hub's list of added operators is the handover. When the detail screen closes, the list
    // takes the recruit from there, replaces the icon of the same kind without sorting again, and
    // leaves the handover empty.
    hub->added.push_back(recruited);
    screen->OnClickExit();
    stepper.Step();
    EXPECT_TRUE(list->gameObject()->activeSelf());
    EXPECT_EQ(Order()[kindFive - 1], 777);
    EXPECT_TRUE(hub->added.empty());

    // A kind not owned opens the recruitment form; the closed screen is made again.
    list->OnClickedIcon(list->GridIcons()[kindFive]->gameObject());
    ASSERT_NE(list->m_Operatorsetting.get(), nullptr);
    EXPECT_EQ(list->m_Operatorsetting->m_lpOperator.m_iUniqindex, 0);
    // Index 7 is one past kind 5, which makes it kind 6. The record for a kind not owned carries
    // that kind with owned number 0.
    EXPECT_EQ(list->m_Operatorsetting->m_lpOperator.m_iOperatorindex, 6);
}

}  // namespace

namespace {

TEST_F(csOperatorlistTest, ShownItStartsTheTutorialStepsOfItsBlockUnlessTheLobbyPopupIsUp) {
    // The block reaches from 140000 to 149999 inclusive, so 149999 starts its step and 150000 does
    // not. InitOperatorlist is never called here: activating the list is enough.
    struct Case {
        const char* name;
        int32_t step;
        bool adverpopup;
        bool starts;
    } cases[] = {
        {"the block's first step", 140000, false, true},  {"the block's last step", 149999, false, true},
        {"past the block", 150000, false, false},         {"a step of another block", 60000, false, false},
        {"under the lobby's popup", 140000, true, false}, {"the default progress", 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorded starts outlive a case, so they are emptied before the next one.
        navigator.tutorials.clear();
        hub->adverpopup = c.adverpopup;
        if (c.step > 0)
            eng::PlayerPrefs::SetInt("4321_TUTORIALINDEX", c.step);
        else
            eng::PlayerPrefs::DeleteKey("4321_TUTORIALINDEX");
        // The list is already active from SetUp or the case before, and only a change from
        // inactive to active counts as being shown.
        list->gameObject()->SetActive(false);
        list->gameObject()->SetActive(true);
        EXPECT_TRUE(navigator.tutorials.empty());  // a frame later
        stepper.Step(2);
        EXPECT_EQ(navigator.tutorials, c.starts ? std::vector<int32_t>{c.step} : std::vector<int32_t>{});
    }
}

}  // namespace
