// The essence exchange and the research screen that opens it: the qualifying materials on the
// grid, picks and sorts on the cells, the confirmation, the make request and its replies.
#include "game/screens/homeworld/csEssenceExchange.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/ui/Slider.h"
#include "game/data/jsGamesettings.h"
#include "game/data/jsUnitrecords.h"
#include "game/protocol/zgsEssence.h"
#include "game/screens/homeworld/HomeworldTest.h"
#include "game/screens/homeworld/csEssenceResearch.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

using Op = ZGSProtocol;
// Grade 2 by the rule in Qualifying: 320000 % 300000 / 10000.
constexpr int32_t kChip2 = 320000;

// The fixture provides ten units per chip, forty operators with an essence item each, and helpers
// that read the grid by cell position or by item.
class EssenceExchange : public homeworldtest::HomeworldTest {
protected:
    void SetUp() override {
        HomeworldTest::SetUp();
        SetUnit(10);
        for (int32_t op = 1; op <= 40; ++op) {
            auto row = std::make_shared<jsOperatordata>();
            row->UNIQINDEX = op;
            // Operator 3 is the only one of another grade. That leaves 39 essences that can
            // qualify for kChip2, more than the thirty cells hold.
            row->STAR = op == 3 ? 3 : 2;
            Store().m_hashOperators[op] = row;
        }
        Item(kChip2, "Gameitem/chip2", "Chip II");
        for (int32_t op = 1; op <= 40; ++op) Item(300000 + op, "Gameitem/ess" + std::to_string(op));
    }
    // Must be called before Open to have an effect, because the screen reads the unit once, in
    // InitEssenceExchange.
    void SetUnit(int32_t unit) {
        auto services = std::make_shared<jsServiceArray>();
        services->ESSENCECHANGECOUNT = unit;
        Store().m_Services = services;
    }
    csEssenceExchange* Open(int32_t chip = kChip2) {
        auto* view = OpenScreen<csEssenceExchange>(csEssenceExchange::kTemplatePath);
        view->InitEssenceExchange(chip);
        // The cells are filled by a coroutine that waits a frame, so without these steps they
        // would still be empty.
        stepper.Step(2);
        return view;
    }
    // Six cells to a row: cell 29 is row 4, column 5, the last of the grid.
    static eng::GameObject* CellAt(csEssenceExchange* v, int i) {
        eng::GameObject* row = v->m_tfItemlist->GetChild(i / 6);
        return row->GetComponent<csInventoryitems>()->m_objItems[static_cast<size_t>(i % 6)].get();
    }
    static int32_t ItemAt(csEssenceExchange* v, int i) {
        return CellAt(v, i)->GetComponent<csItem>()->ITEMINDEX;
    }
    static std::string CountAt(csEssenceExchange* v, int i) { return Label(CellAt(v, i), "Item/Count/Text"); }
    // The cell showing the item.
    static eng::GameObject* CellOf(csEssenceExchange* v, int32_t item) {
        for (int i = 0; i < 30; ++i)
            if (ItemAt(v, i) == item) return CellAt(v, i);
        // Null when no cell holds the item, for instance when it did not fit on the grid.
        return nullptr;
    }
    static void Tap(csEssenceExchange* v, int32_t item, int times = 1) {
        // The cell is looked up again for each press. A failed ASSERT leaves only this helper, not
        // the test that called it.
        for (int k = 0; k < times; ++k) ASSERT_TRUE(Press(CellOf(v, item), ""));
    }
    // Builds a success frame: totals holds the new owned amount of each item touched, chip is the
    // item made, and the last four numbers are the quest counts.
    static PacketEntry Made(std::vector<ZGS_MYITEM> totals, ZGS_MYITEM chip) {
        return testkit::Frame(Op::ZGS_CHANGE_ESSENCECHIP_SUCC_U, [&](proto::Writer& w) {
            return csWRITE_ZGSProtocol::WRITE_ZGS_CHANGE_ESSENCECHIP_SUCC_U(
                w, static_cast<int32_t>(totals.size()), totals, {{chip}}, {0, 0, 4, 0});
        });
    }
};

TEST_F(EssenceExchange, GridListsHeldEssencesOfTheChipsGradeOnly) {
    // One entry per rule: 300001 qualifies, 300002 has a count of zero, 300003 has grade 3, 300099
    // has no operator, and 30 lies outside the essence range. The chip itself is no material
    // either, but supplies the x7 of the owned count.
    um->m_hashMyitems = {{300001, {300001, 12}}, {300002, {300002, 0}}, {300003, {300003, 5}},
                         {300099, {300099, 4}},  {30, {30, 9}},         {kChip2, {kChip2, 7}}};
    csEssenceExchange* view = Open();
    EXPECT_EQ(view->m_strEssencechipname->text(), "Chip II");
    EXPECT_EQ(view->m_strCommonessencecount->text(), "x7");
    EXPECT_EQ(view->m_strChangecount->text(), "x<size=90>0</size>");
    ASSERT_EQ(view->m_Picker.m_listMaterials.size(), 1u);  // zero count, grade 3, unknown operator are out
    EXPECT_EQ(ItemAt(view, 0), 300001);
    EXPECT_EQ(CountAt(view, 0), "12");
    EXPECT_TRUE(Shown(CellAt(view, 0), "Item"));
    EXPECT_FALSE(Shown(CellAt(view, 1), "Item"));
    EXPECT_EQ(SpriteName(CellAt(view, 0)->GetChild(0)->GetComponent<eng::Image>()), "");
    // An empty cell takes no tap.
    ASSERT_TRUE(Press(CellAt(view, 1), ""));
    EXPECT_EQ(view->m_Picker.Sum(), 0);
}

TEST_F(EssenceExchange, MoreMaterialsThanCellsStopAtTheLastCell) {
    for (int32_t op = 1; op <= 40; ++op)
        if (op != 3) um->m_hashMyitems[300000 + op] = {300000 + op, op};
    csEssenceExchange* view = Open();
    EXPECT_EQ(view->m_Picker.m_listMaterials.size(), 39u);
    // Without 3, the numbers run 1, 2, 4, 5 and so on, so the thirtieth material is that of
    // operator 31.
    EXPECT_EQ(ItemAt(view, 29), 300031);  // 300003 is of another grade
    // The surplus adds no sixth row.
    EXPECT_EQ(view->m_tfItemlist->childCount(), 5);
}

TEST_F(EssenceExchange, PicksMinusAndCancelDrawTheCells) {
    um->m_hashMyitems = {{300001, {300001, 12}}, {300002, {300002, 8}}, {300004, {300004, 30}}};
    csEssenceExchange* view = Open();
    // 12 + 8 + 5 makes 25 units, as the thirteenth tap on 300001 adds nothing. At ten per chip
    // that is two chips and half of a third.
    Tap(view, 300001, 12);
    Tap(view, 300001);  // past the owned count
    Tap(view, 300002, 8);
    Tap(view, 300004, 5);
    EXPECT_EQ(view->m_strChangecount->text(), "x<size=90>2</size>");
    EXPECT_FLOAT_EQ(view->m_sldEnergy->value(), 0.5f);
    EXPECT_EQ(Label(CellOf(view, 300001), "Item/Count/Text"), "12/12");
    EXPECT_TRUE(Shown(CellOf(view, 300004), "Item/Select"));
    for (int k = 0; k < 5; ++k) ASSERT_TRUE(Press(CellOf(view, 300004), "Minus"));
    EXPECT_FALSE(Shown(CellOf(view, 300004), "Item/Select"));
    EXPECT_EQ(Label(CellOf(view, 300004), "Item/Count/Text"), "30");
    // 20 units are left, exactly two chips, and the gauge then reads full instead of falling back
    // to zero.
    EXPECT_FLOAT_EQ(view->m_sldEnergy->value(), 1.f);
    ASSERT_TRUE(Press(view, "Cancel"));
    EXPECT_EQ(view->m_Picker.Sum(), 0);
    EXPECT_EQ(Label(CellOf(view, 300001), "Item/Count/Text"), "12");
    EXPECT_FALSE(Shown(CellOf(view, 300001), "Item/Select"));
    ASSERT_TRUE(Press(view, "Autoadd"));
    // Auto-add stops at one chip's worth: all 8 of 300002, the smallest stock, and 2 units from
    // another essence.
    EXPECT_EQ(view->m_Picker.Sum(), 10);
    EXPECT_EQ(Label(CellOf(view, 300002), "Item/Count/Text"), "8/8");
}

TEST_F(EssenceExchange, SortsByAmountThenFlipAndTheNumberSortKeepsItsDirection) {
    um->m_hashMyitems = {{300001, {300001, 9}}, {300002, {300002, 1}}, {300004, {300004, 5}}};
    csEssenceExchange* view = Open();
    EXPECT_EQ(ItemAt(view, 0), 300001);
    // Picked before any sorting, so that the checks below can follow the selection as its item
    // moves.
    Tap(view, 300004);
    // Number sort is active on opening, so this press only switches to amounts, in the order 1, 5,
    // 9.
    ASSERT_TRUE(Press(view, "Sort1"));
    stepper.Step(2);
    EXPECT_EQ(ItemAt(view, 0), 300002);  // ascending on the first press
    EXPECT_TRUE(Shown(view->gameObject(), "Sort1/Selected"));
    EXPECT_FALSE(Shown(view->gameObject(), "Sort0/Selected"));
    // The second press of the same button flips the order to 9, 5, 1, which puts 300004 with its 5
    // units in the middle cell.
    ASSERT_TRUE(Press(view, "Sort1"));
    stepper.Step(2);
    EXPECT_EQ(ItemAt(view, 0), 300001);
    EXPECT_FLOAT_EQ(view->gameObject()->FindChild("Sort1/Selected/Arrow")->transform()->localEulerAngles().z,
                    270.f);
    // The pick follows the item to its new cell.
    EXPECT_EQ(ItemAt(view, 1), 300004);
    EXPECT_EQ(CountAt(view, 1), "1/5");
    EXPECT_TRUE(Shown(CellAt(view, 1), "Item/Select"));
    // Coming from another sort, this press switches without a flip.
    ASSERT_TRUE(Press(view, "Sort0"));
    stepper.Step(2);
    EXPECT_EQ(ItemAt(view, 0), 300001);  // number order, still ascending
    EXPECT_EQ(ItemAt(view, 2), 300004);
}

TEST_F(EssenceExchange, TooFewUnitsOrNoUnitPerChipRefuseTheMake) {
    // With a unit of 10, nine picked units are one short. With 0 and -1 no amount would do: the
    // gauge stays at 0 and the same text is shown.
    for (int32_t unit : {10, 0, -1}) {
        SetUnit(unit);
        ClearPopups();
        um->m_hashMyitems = {{300001, {300001, 9}}};
        csEssenceExchange* view = Open();
        Tap(view, 300001, 9);
        EXPECT_FLOAT_EQ(view->m_sldEnergy->value(), unit > 0 ? 0.9f : 0.f) << unit;
        ASSERT_TRUE(Press(view, "Createchip"));
        EXPECT_EQ(Popups(),
                  std::vector<std::string>{csMessagePopup::GetEngmessage(csEssenceExchange::kTooFew)})
            << unit;
        EXPECT_FALSE(view->m_EssenceChangepopup->gameObject()->activeSelf());
        // The screen is closed and a frame passes before the next round, so the rounds do not
        // leave their screens on top of each other.
        view->OnClickedExit();
        stepper.Step();
    }
}

TEST_F(EssenceExchange, MakeListsTheSpendingSendsItAndAppliesTheReply) {
    um->m_hashMyitems = {
        {300001, {300001, 12}}, {300002, {300002, 8}}, {300004, {300004, 30}}, {300005, {300005, 1}}};
    csEssenceExchange* view = Open();
    // The taps add up to 25 units, enough for two chips. The spending takes 1, 8 and then 11
    // units, which is exactly 20, so the five units of 300004 are not spent.
    Tap(view, 300005);
    Tap(view, 300002, 8);
    Tap(view, 300001, 11);
    Tap(view, 300004, 5);
    ASSERT_TRUE(Press(view, "Createchip"));
    csEssenceChangepopup* popup = view->m_EssenceChangepopup.get();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->m_strChangecount->text(), "<size=50>x</size>2");
    // Spent smallest owned first: 300005 x1, 300002 x8, 300001 x11; shown in reverse, ahead of the title.
    ASSERT_EQ(popup->m_tfItemlist->childCount(), 4);
    EXPECT_EQ(popup->m_tfItemlist->GetChild(3)->name(), "Title");
    EXPECT_EQ(Label(popup->m_tfItemlist->GetChild(0), "Count/Text"), "11");
    // The cell of 300005 spends one unit, and a single unit shows no number.
    EXPECT_FALSE(Shown(popup->m_tfItemlist->GetChild(2), "Count"));

    // The totals are the amounts after the spending: 12 - 11 = 1 for 300001, none of 300002 and
    // 300005, all 30 of 300004, and the two new chips. The reply has to be scripted before OK
    // sends the request.
    Script(Op::ZGS_CHANGE_ESSENCECHIP,
           {Made({{300001, 1}, {300002, 0}, {300004, 30}, {300005, 0}, {kChip2, 2}}, {kChip2, 2})});
    ASSERT_TRUE(Press(popup, "OK"));
    ASSERT_TRUE(Settle(Op::ZGS_CHANGE_ESSENCECHIP));
    const auto sent = Sent(Op::ZGS_CHANGE_ESSENCECHIP);
    ASSERT_EQ(sent.size(), 1u);
    const std::optional<ZGS_CHANGE_ESSENCECHIP> asked_req =
        testkit::Asked<ZGS_CHANGE_ESSENCECHIP>(sent[0].m_arrPayload);
    ASSERT_TRUE(asked_req);
    const ZGS_CHANGE_ESSENCECHIP& req = *asked_req;
    EXPECT_EQ(req.m_iOperatorchipindex, kChip2);
    // Three kinds of material, although two chips are made: the field counts entries.
    ASSERT_EQ(req.m_iEssencechipcount, 3);
    EXPECT_EQ(req.m_arrEssencechips[2].m_iItemindex, 300001);
    EXPECT_EQ(req.m_arrEssencechips[2].m_iCount, 11);
    stepper.Step(2);
    EXPECT_EQ(view->m_Picker.Sum(), 0);
    EXPECT_EQ(um->m_hashMyitems[300001].m_iCount, 1);
    // The third quest count of the reply has reached the player's state.
    EXPECT_EQ(um->m_iNewquestcount[2], 4);
    EXPECT_EQ(view->m_strCommonessencecount->text(), "x2");
    // 300001 and 300004 are left; the two spent essences now have a count of zero and no longer
    // qualify.
    EXPECT_EQ(view->m_Picker.m_listMaterials.size(), 2u);
    EXPECT_TRUE(csItemrecvPopup::INSTANCE);
}

// A chip made of seven kinds of essence cannot go in one request: nothing is sent and the popup
// says why, in the table's words when it has them.
TEST_F(EssenceExchange, MoreKindsThanARequestCarriesAreToldNotSent) {
    // Seven units per chip and seven kinds owned once each force a single chip to use all seven,
    // one more than a request carries.
    SetUnit(7);
    for (int32_t op : {1, 2, 4, 5, 6, 7, 8}) um->m_hashMyitems[300000 + op] = {300000 + op, 1};
    for (const char* table : {"", "Six kinds at most"}) {
        SCOPED_TRACE(table);
        // Erased in each round, so the round without a table text really falls back to the
        // constant.
        Store().m_Popupcodes.m_dicTexts.erase("csEssenceExchange1-1");
        if (*table != '\0') Store().m_Popupcodes.AddText("csEssenceExchange1-1", table);
        ClearPopups();
        csEssenceExchange* view = Open();
        for (int32_t op : {1, 2, 4, 5, 6, 7, 8}) Tap(view, 300000 + op);
        ASSERT_TRUE(Press(view, "Createchip"));
        csEssenceChangepopup* popup = view->m_EssenceChangepopup.get();
        // The confirmation opens as usual with seven entries, because the limit is checked only
        // after OK, in OnChangeChips.
        ASSERT_EQ(popup->m_arrUselist.size(), 7u);
        ASSERT_TRUE(Press(popup, "OK"));
        // Gives a request the frames it would need to go out before the check that none did.
        stepper.Step(3);
        EXPECT_TRUE(Sent(Op::ZGS_CHANGE_ESSENCECHIP).empty());
        EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(
                                *table != '\0' ? table : csEssenceExchange::kTooManyKinds)});
        EXPECT_EQ(view->m_Picker.Sum(), 7);  // the pick stays for the player to mend
        view->OnClickedExit();
        stepper.Step();
    }
}

TEST_F(EssenceExchange, FailedBrokenAndForeignRepliesChangeNothing) {
    struct Case {
        const char* what;
        PacketEntry reply;
        bool failText;
    };
    PacketEntry broken = Made({{300001, 1}}, {kChip2, 1});
    // Cutting the payload to six bytes leaves a frame that still names the success reply but
    // cannot be decoded.
    broken.m_arrPayload.resize(6);
    // The first two cases end in the generic text. The foreign reply is a refusal that neither
    // exchange knows, and the general texts are off for these calls, so it shows no popup.
    const Case cases[] = {
        {"failure", testkit::Reply(Op::ZGS_CHANGE_ESSENCECHIP_FAIL_U, ZGS_CHANGE_ESSENCECHIP_FAIL_U{7}),
         true},
        {"broken success", broken, true},
        {"foreign", testkit::Reply(Op::ZGS_RESEARCH_LEVELUP_FAIL_U, ZGS_RESEARCH_LEVELUP_FAIL_U{1}), false},
    };
    um->m_hashMyitems = {{300001, {300001, 12}}};
    csEssenceExchange* view = Open();
    Tap(view, 300001, 10);
    size_t n = 0;
    for (const Case& c : cases) {
        ClearPopups();
        Script(Op::ZGS_CHANGE_ESSENCECHIP, {c.reply});
        // Called directly, without the confirmation, while ten units are picked, so that an
        // unwanted reset of the pick would show.
        view->OnChangeChips(kChip2, 1, {{300001, 10}});
        // All three requests go out in the same test, so the number waited for rises by one with
        // each case.
        ASSERT_TRUE(Settle(Op::ZGS_CHANGE_ESSENCECHIP, ++n)) << c.what;
        EXPECT_EQ(Popups().size(), c.failText ? 1u : 0u) << c.what;
        EXPECT_EQ(um->m_hashMyitems[300001].m_iCount, 12) << c.what;
        EXPECT_EQ(view->m_Picker.Sum(), 10) << c.what;
        EXPECT_FALSE(csItemrecvPopup::INSTANCE) << c.what;
    }
}

TEST_F(EssenceExchange, PublicChipUsesThePublicRequest) {
    // 300000 is not above 300000, so it takes the public branch. Its grid is empty, which does not
    // matter as the change is asked for directly.
    csEssenceExchange* view = Open(300000);
    Script(Op::ZGS_CHANGE_ESSENCECHIP_PUBLIC, {testkit::Reply(Op::ZGS_CHANGE_ESSENCECHIP_PUBLIC_FAIL_U,
                                                              ZGS_CHANGE_ESSENCECHIP_PUBLIC_FAIL_U{1})});
    view->OnChangeChips(300000, 1, {{300001, 10}});
    ASSERT_TRUE(Settle(Op::ZGS_CHANGE_ESSENCECHIP_PUBLIC));
    EXPECT_TRUE(Sent(Op::ZGS_CHANGE_ESSENCECHIP).empty());
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(csRequestTask::kFailText)});
}

TEST_F(EssenceExchange, ResearchScreenOpensTheExchangeForTheIconsGrade) {
    um->m_lGold = 1234567;
    // One essence of grade 2 and one of grade 3: the list below shows by its single entry which
    // grade the icon opened.
    um->m_hashMyitems = {{300001, {300001, 3}}, {300003, {300003, 3}}};
    auto* research = OpenScreen<csEssenceResearch>(csEssenceResearch::kTemplatePath);
    research->InitEssenceResearch();
    EXPECT_EQ(research->m_strGold->text(), "1,234,567");
    EXPECT_EQ(research->m_strCrystal->text(), "0");
    EXPECT_FALSE(research->m_Balloon->activeSelf());
    ASSERT_TRUE(Press(research, "Operatoricon1"));
    stepper.Step(2);
    csEssenceExchange* view = nullptr;
    // The research screen creates the exchange itself, so the test has to find it among the canvas
    // children.
    for (int i = 0; i < canvas->childCount(); ++i)
        if (auto* v = canvas->GetChild(i)->GetComponent<csEssenceExchange>()) view = v;
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->m_iChipindex, kChip2);
    EXPECT_FALSE(research->gameObject()->activeSelf());  // hidden behind it
    ASSERT_EQ(view->m_Picker.m_listMaterials.size(), 1u);
    EXPECT_EQ(view->m_Picker.m_listMaterials[0].m_iItemindex, 300001);
    ASSERT_TRUE(Press(view, "Exit"));
    // Leaving the exchange brings back the research screen that was hidden when it opened.
    EXPECT_TRUE(research->gameObject()->activeSelf());
}

}  // namespace
