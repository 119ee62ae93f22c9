// The decoy level screen and the placement screen: the fuel gauge and the taps on the grid,
// auto-add, the no-decoy popup, the confirmation and the placement request with its replies.
#include "game/screens/homeworld/csDecoylevelview.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "game/protocol/zgsDecoy.h"
#include "game/screens/homeworld/HomeworldTest.h"
#include "game/screens/homeworld/csDecoyMap.h"
#include "game/screens/homeworld/csDecoyPlacement.h"
#include "game/screens/homeworld/csDecoybatchview.h"
#include "game/ui/csInventoryitems.h"
#include "game/ui/csItem.h"
#include "game/ui/csMessagePopup.h"

namespace {

using Op = ZGSProtocol;

// Stands in for the map screen: keeps what the placement handed it.
class MapStandin : public eng::Component, public csDecoyMap {
public:
    // Records land here in the order the placement hands them over, so a test can check both that
    // one arrived and that a refused placement left the list empty.
    std::vector<PlacedDecoyRecord> placed;
    void CompleteBatch(const PlacedDecoyRecord& p) override { placed.push_back(p); }
};

class DecoyLevel : public homeworldtest::HomeworldTest {
protected:
    void SetUp() override {
        HomeworldTest::SetUp();
        Store().m_hashMosungTileindexes[0] = {0, 1, 6};
        Decoy("100,200,300");
        auto fuels = std::make_shared<jsDecoyArray>();
        // 3002 is listed before 3001 on purpose of order: the grid still shows 3001 first, so the
        // auto-add totals depend on the screen's own sort and not on this list.
        fuels->USEITEMS =
            std::vector<jsDecoyitem>{{std::vector<int32_t>{3002, 3001}, 30}, {std::vector<int32_t>{3003}, 0}};
        Store().m_Decoys = fuels;
        // The expected totals follow these values: two of 3002 make 2 x 50 = 100, although the
        // entry above puts 30 beside that item. 3003 is owned but has the value 0, which keeps it
        // off the grid.
        Store().m_hashDecoyfuels = {{3001, 30}, {3002, 50}, {3003, 0}};
        // The usable stock is 9 x 30 + 10 x 50 = 770, enough to pay all three default levels (100
        // + 200 + 300 = 600) with some left over.
        um->m_hashMyitems = {{3001, {3001, 9}}, {3002, {3002, 10}}, {3003, {3003, 5}}};
        mapobj = eng::GameObject::Create("Map");
        map = mapobj->AddComponent<MapStandin>();
    }
    // Replaces the row of decoy 1, so call it before Open. The costs are per level, not running
    // totals: "100,200,300" is paid up at 100, 300 and 600 fuel.
    void Decoy(const std::string& costs, const std::string& level = "3") {
        Store().m_hashDecoyCsvs[1] = {std::make_shared<const csTablerow>(csTablerow{{"NAME_ENG", "Lure"},
                                                                                    {"LEVEL", level},
                                                                                    {"LEVELCOST", costs},
                                                                                    {"MATCHINDEX", "501,502"},
                                                                                    {"TRYCOUNT", "3"},
                                                                                    {"TIMELIMIT", "60"},
                                                                                    {"REWARDINDEX", "5,,6"},
                                                                                    {"DATA12", "10,20"}})};
    }
    // The lower of cap and the row's LEVEL limits the screen: the default 9 against LEVEL 3 gives
    // 3, while Open(2) gives 2. The elements 1 and 2 differ, which gives the match its "+" form,
    // and 4242 must come back as the request's MOSUNGKEY.
    csDecoylevelview* Open(int32_t cap = 9) {
        auto* view = OpenScreen<csDecoylevelview>(csDecoylevelview::kTemplatePath);
        view->m_Mosungview = mapobj;
        decoy::Tiles tiles{};
        tiles[0].m_iElement = 1;
        tiles[1].m_iElement = 2;
        view->InitDecoylevelview(1, cap, 0, tiles, 4242);
        // The material cells are filled in by a coroutine, so frames have to pass before CellOf
        // can find them.
        stepper.Step(2);
        return view;
    }
    // Returns null for an item the grid does not list. Tap hands the result on unchecked, so tap
    // only items that are listed.
    static eng::GameObject* CellOf(csDecoylevelview* v, int32_t item) {
        for (int32_t r = 0; r < v->m_tfItemlist->childCount(); ++r)
            for (const auto& cell :
                 v->m_tfItemlist->GetChild(r)->GetComponent<csInventoryitems>()->m_objItems)
                if (cell->GetComponent<csItem>()->ITEMINDEX == item) return cell.get();
        return nullptr;
    }
    static void Tap(csDecoylevelview* v, int32_t item, int times = 1) {
        for (int k = 0; k < times; ++k) v->OnClickedItem(CellOf(v, item));
    }
    // Joins the three gauge labels for one comparison: "250/300 L1 x1" is 250 fuel picked, 300
    // needed in total to finish the next level, one level paid, multiplier 1.
    static std::string Shows(csDecoylevelview* v) {
        return v->m_strFuelstate->text() + " L" + v->m_strRewardlevel->text() + " " +
               v->m_strMultiple->text();
    }
    // Builds the success reply. The record's first number, 77, is the placement id the map must
    // receive; `spent` is what the server says was used, preceded by its count; the second of the
    // last four numbers is the 2 later expected in m_iNewquestcount[1].
    static PacketEntry Placed(std::vector<ZGS_MYITEM> spent) {
        return testkit::Frame(Op::ZGS_PLACEMENT_DECOY_SUCC_U, [&](proto::Writer& w) {
            return csWRITE_ZGSProtocol::WRITE_ZGS_PLACEMENT_DECOY_SUCC_U(
                w, {{{77, 1, 3, 0, 2, 20260310120000}}}, static_cast<int32_t>(spent.size()), spent,
                {0, 2, 0, 0});
        });
    }
    eng::GameObject* mapobj = nullptr;
    MapStandin* map = nullptr;
};

TEST_F(DecoyLevel, GaugeFollowsThePick) {
    csDecoylevelview* view = Open();
    EXPECT_EQ(view->m_strLevel->text(), "3");
    EXPECT_EQ(CellOf(view, 3003), nullptr);  // a material without fuel is not listed
    EXPECT_EQ(Shows(view), "0/100 L0 x0");
    EXPECT_FLOAT_EQ(view->m_sldFuel->value(), 0.f);
    Tap(view, 3002, 2);
    EXPECT_EQ(Shows(view), "100/300 L1 x1");
    // The slider covers the level in progress only, so its maximum is that level's cost of 200 and
    // not the running total of 300.
    EXPECT_FLOAT_EQ(view->m_sldFuel->maxValue(), 200.f);
    EXPECT_FLOAT_EQ(view->m_sldFuel->value(), 200.f);
    EXPECT_EQ(Label(CellOf(view, 3002), "Item/Count/Text"), "2/10");
    Tap(view, 3002, 3);
    EXPECT_EQ(Shows(view), "250/300 L1 x1");
    // 250 picked less the 100 already paid for level 1 leaves 150 of 200.
    EXPECT_FLOAT_EQ(view->m_sldFuel->value(), 150.f);
    Tap(view, 3002, 5);
    // The ten 3002 give 500; four 3001 take it through 530, 560 and 590 to 620. The last tap may
    // overshoot the 600 because the level was still unpaid when it came.
    Tap(view, 3001, 4);
    EXPECT_EQ(Shows(view), "620/600 L3 x5");
    Tap(view, 3001);  // all payable levels are paid
    EXPECT_EQ(view->m_Picker.Picked(3001), 4);
}

TEST_F(DecoyLevel, LevelCapStopsTapsButNotMinus) {
    csDecoylevelview* view = Open(2);
    Tap(view, 3002, 6);
    EXPECT_EQ(Shows(view), "300/300 L2 x3");
    // 300 fuel has paid both allowed levels, so this tap is refused and 3001 does not even become
    // selected.
    Tap(view, 3001);
    EXPECT_FALSE(view->m_Picker.Selected(3001));
    // Taking one away must still work at the cap: 300 - 50 = 250 falls below the 300 needed, so
    // level 2 is lost again.
    view->OnClickedMinusitem(CellOf(view, 3002));
    EXPECT_EQ(Shows(view), "250/300 L1 x1");
    // Cancel empties the pick and redraws gauge and cells, while the grid itself stays.
    view->OnClickedCancel();
    EXPECT_EQ(Shows(view), "0/100 L0 x0");
    EXPECT_FALSE(Shown(CellOf(view, 3002), "Item/Select"));
    // The taps stop at the level limit, not at the end of a shorter cost list: fuel past it is
    // picked (and left unspent).
    Decoy("100,200");
    csDecoylevelview* shorter = Open();
    Tap(shorter, 3002, 6);
    EXPECT_EQ(Shows(shorter), "300/300 L2 x3");
    Tap(shorter, 3001);
    EXPECT_EQ(shorter->m_Picker.Picked(3001), 1);
}

TEST_F(DecoyLevel, AutoAddCompletesTheLevelInProgress) {
    csDecoylevelview* view = Open();
    Tap(view, 3002, 5);  // 250: level 2 in progress, 50 missing
    view->OnClickedAutoadd();
    // The grid is sorted by item number: 3001 (fuel 30) comes first and gives 2 units.
    EXPECT_EQ(view->m_Picker.Picked(3001), 2);
    EXPECT_EQ(Shows(view), "310/600 L2 x3");
    view->OnClickedAutoadd();  // 290 missing: 7 more of 3001, then 2 of 3002 overshoot
    EXPECT_EQ(Shows(view), "620/600 L3 x5");
    view->OnClickedAutoadd();  // nothing left to pay
    EXPECT_EQ(Shows(view), "620/600 L3 x5");
    EXPECT_EQ(view->m_Picker.Picked(3001), 9);
}

TEST_F(DecoyLevel, NothingPayableOpensTheNoDecoyPopup) {
    struct Case {
        const char* what;
        std::string costs, level;
        int taps;
    };
    // The first case has levels but too little fuel, 50 against 100. In the other two no level can
    // be paid at all, since either the cost list or the level limit is empty or zero.
    const Case cases[] = {
        {"a pick below the first level", "100,200,300", "3", 1},
        {"empty LEVELCOST", "", "3", 1},
        {"level 0", "100", "0", 1},
    };
    for (const Case& c : cases) {
        Decoy(c.costs, c.level);
        csDecoylevelview* view = Open();
        Tap(view, 3002, c.taps);
        if (c.costs.empty() || c.level == "0") {
            // With no payable level there is no next total either, so the gauge reads 0/0 even
            // after the tap.
            EXPECT_EQ(Shows(view), "0/0 L0 x0") << c.what;
        }
        view->OnClickedStartbatch();
        EXPECT_TRUE(view->m_Nodecoypopup->gameObject()->activeSelf()) << c.what;
        EXPECT_FALSE(view->m_Batchquestionpopup->gameObject()->activeSelf()) << c.what;
        view->m_Nodecoypopup->OnClickedCancel();
        eng::DestroyImmediate(view->gameObject());
    }
}

// Its two ways out close the screens for the world map, on its exploration or on its missions.
TEST_F(DecoyLevel, NoDecoyPopupLeadsToTheWorldMapsTab) {
    csDecoylevelview* view = Open();
    csNodecoypopup* popup = view->m_Nodecoypopup.get();
    struct Case {
        void (csNodecoypopup::*press)();
        const char* call;
    };
    for (const Case c : {Case{&csNodecoypopup::OnClickedExplore, "GotoMissionmap2(0)"},
                         Case{&csNodecoypopup::OnClickedMission, "GotoMissionmap2(1)"}}) {
        navigator.calls.clear();
        // Each press closes the popup, so it has to be shown again for the next case.
        popup->gameObject()->SetActive(true);
        (popup->*c.press)();
        EXPECT_EQ(navigator.calls, std::vector<std::string>{c.call});
        EXPECT_FALSE(popup->gameObject()->activeSelf()) << c.call;
    }
}

TEST_F(DecoyLevel, ConfirmedPlacementSpendsThePaidLevelsFuel) {
    csDecoylevelview* view = Open();
    // Only the paid level is spent: of the five picked, two cover its 100, and the other 150 fuel
    // stays out of the request.
    Tap(view, 3002, 5);  // 250 picked, one level paid
    view->OnClickedStartbatch();
    csBatchquestionpopup* popup = view->m_Batchquestionpopup.get();
    ASSERT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->m_strLevel->text(), "1");
    EXPECT_EQ(popup->m_tfFuelparent->childCount(), 2);  // 2 x 50 pays 100
    const eng::GameObject* match = popup->m_tfBossDropparent.get();
    ASSERT_EQ(match->childCount(), 4);  // element 1, "+", element 2, multiplier
    EXPECT_EQ(Label(match->GetChild(3), "text"), "x1");
    EXPECT_EQ(popup->m_tfMissionDropparent->childCount(), 2);

    // The reply is scripted before OK, since OK sends the request. Its item 9999 is not owned,
    // which checks that spending an unknown item creates no inventory entry.
    Script(Op::ZGS_PLACEMENT_DECOY, {Placed({{3002, 2}, {9999, 1}})});
    popup->OnClickedOK();
    EXPECT_FALSE(popup->gameObject()->activeSelf());
    ASSERT_TRUE(Settle(Op::ZGS_PLACEMENT_DECOY));
    const auto sent = Sent(Op::ZGS_PLACEMENT_DECOY);
    ASSERT_EQ(sent.size(), 1u);
    const std::optional<ZGS_PLACEMENT_DECOY> asked_req =
        testkit::Asked<ZGS_PLACEMENT_DECOY>(sent[0].m_arrPayload);
    ASSERT_TRUE(asked_req);
    const ZGS_PLACEMENT_DECOY& req = *asked_req;
    EXPECT_EQ(req.TILECENTERINDEX, 0);
    EXPECT_EQ(req.HOMEWORLDINDEX, 1);
    EXPECT_EQ(req.MOSUNGKEY, 4242);
    ASSERT_EQ(req.FUELCOUNT, 1);
    EXPECT_EQ(req.FUELS[0].m_iItemindex, 3002);
    EXPECT_EQ(req.FUELS[0].m_iCount, 2);
    // The reply has arrived by now, but the coroutine that waits for it needs further frames to
    // apply it and close the screen.
    stepper.Step(2);
    // 10 owned less the 2 in the reply's spent list.
    EXPECT_EQ(um->m_hashMyitems[3002].m_iCount, 8);
    EXPECT_FALSE(um->m_hashMyitems.contains(9999));
    EXPECT_EQ(um->m_iNewquestcount[1], 2);
    EXPECT_EQ(um->m_iUnlockmosungcount, 0);  // only the placement screen counts the day's placements
    ASSERT_EQ(map->placed.size(), 1u);
    EXPECT_EQ(map->placed[0].m_iPlacementid, 77);
    EXPECT_FALSE(view->gameObject()->activeSelf());
    EXPECT_EQ(view->m_Picker.Picked(3002), 5);  // the pick stays
}

TEST_F(DecoyLevel, EveryFailureCodeHasItsTextAndChangesNothing) {
    struct Case {
        int32_t code;
        const char* text;
    };
    // Codes 1, 2 and 4 have their own texts; 3 and 0 share the system text.
    const Case cases[] = {{1, decoyplace::kBlocked},
                          {2, decoyplace::kNoMaterial},
                          {4, decoyplace::kRenewed},
                          {3, decoyplace::kSystem},
                          {0, decoyplace::kSystem}};
    csDecoylevelview* level = Open();
    Tap(level, 3002, 5);  // one level paid
    auto* place = OpenScreen<csDecoybatchview>(csDecoybatchview::kTemplatePath);
    // Counts the requests over the whole test, because Settle waits for the nth one and not for
    // the next.
    size_t sent = 0;
    // Each screen's placement answered with `reply`.
    const auto placeWith = [&](bool fromLevel, PacketEntry reply) {
        Script(Op::ZGS_PLACEMENT_DECOY, {std::move(reply)});
        if (fromLevel)
            level->Startbatch();
        else
            place->Startbatch();
        return Settle(Op::ZGS_PLACEMENT_DECOY, ++sent);
    };
    for (const Case& c : cases)
        for (const bool fromLevel : {true, false}) {
            // Without this, the popups of earlier replies would add to the count of one expected
            // below.
            ClearPopups();
            ASSERT_TRUE(placeWith(fromLevel, testkit::Reply(Op::ZGS_PLACEMENT_DECOY_FAIL_U,
                                                            ZGS_PLACEMENT_DECOY_FAIL_U{c.code})));
            ASSERT_EQ(Popups().size(), 1u) << c.code;
            EXPECT_EQ(Popups().back(), csMessagePopup::GetEngmessage(c.text)) << c.code;
        }
    EXPECT_TRUE(map->placed.empty());
    EXPECT_EQ(um->m_iUnlockmosungcount, 0);
    EXPECT_EQ(um->m_hashMyitems[3002].m_iCount, 10);
    EXPECT_TRUE(place->gameObject()->activeSelf());
    EXPECT_TRUE(level->gameObject()->activeSelf());
    // A foreign reply changes nothing and shows nothing; a broken success changes nothing.
    ClearPopups();
    // Code 1 would mean "blocked" in a placement failure. No popup appears, so the reply's opcode
    // is checked before its code is read.
    ASSERT_TRUE(
        placeWith(false, testkit::Reply(Op::ZGS_WITHDRAW_DECOY_FAIL_U, ZGS_WITHDRAW_DECOY_FAIL_U{1})));
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(place->gameObject()->activeSelf());
    PacketEntry broken = Placed({{3002, 2}});
    // Keeps the success opcode but cuts the payload to 10 bytes, too short to decode, so neither
    // the inventory nor the map may change.
    broken.m_arrPayload.resize(10);
    ASSERT_TRUE(placeWith(true, broken));
    EXPECT_EQ(um->m_hashMyitems[3002].m_iCount, 10);
    EXPECT_TRUE(map->placed.empty());
    EXPECT_TRUE(level->gameObject()->activeSelf());
}

TEST_F(DecoyLevel, PlacementScreenCountsTheDaysPlacementAndShowsRewards) {
    auto* place = OpenScreen<csDecoybatchview>(csDecoybatchview::kTemplatePath);
    decoy::Tiles tiles{};
    // Tiles 0, 1 and 6 are the ones SetUp assigned to area 0; giving them the same element selects
    // the three-alike display.
    tiles[0].m_iElement = 2;
    tiles[1].m_iElement = 2;
    tiles[6].m_iElement = 2;
    place->InitDecoybatchview(mapobj, 1, false, 0, 99, 0, tiles);
    EXPECT_EQ(place->m_strLevel->text(), "1");
    EXPECT_EQ(place->m_tfBossDropparent->childCount(), 9);  // three alike: nine icons, no "+"
    // REWARDINDEX 5,,6 with DATA12 10,20: item 5 takes 10, item 6 takes 20.
    ASSERT_EQ(place->m_tfMissionDropparent->childCount(), 2);
    EXPECT_EQ(Label(place->m_tfMissionDropparent->GetChild(0), "Count/Text"), "10");
    EXPECT_EQ(Label(place->m_tfMissionDropparent->GetChild(1), "Count/Text"), "20");
    Script(Op::ZGS_PLACEMENT_DECOY, {Placed({})});
    place->OnClickedBatch();
    ASSERT_TRUE(Settle(Op::ZGS_PLACEMENT_DECOY));
    stepper.Step(2);
    const std::optional<ZGS_PLACEMENT_DECOY> asked_req =
        testkit::Asked<ZGS_PLACEMENT_DECOY>(Sent(Op::ZGS_PLACEMENT_DECOY)[0].m_arrPayload);
    ASSERT_TRUE(asked_req);
    const ZGS_PLACEMENT_DECOY& req = *asked_req;
    EXPECT_EQ(req.FUELCOUNT, 0);
    EXPECT_EQ(req.MOSUNGKEY, 99);
    // The same reply through the level screen leaves this counter at 0.
    EXPECT_EQ(um->m_iUnlockmosungcount, 1);
    EXPECT_EQ(map->placed.size(), 1u);
    EXPECT_FALSE(place->gameObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(DecoyLevel, ShowingTheScreensStartsAPendingDecoyTutorialAFrameLater) {
    // The saved step is looked up under the user's index, so this number must match the prefix of
    // the key below.
    um->m_iUserindex = 4321;
    struct Case {
        int32_t step;
        bool starts;
    };
    // 119999 still starts and 120000 does not, which fixes the upper end of the range; 10000 lies
    // below it.
    for (const Case c : {Case{110005, true}, Case{119999, true}, Case{120000, false}, Case{10000, false}}) {
        eng::PlayerPrefs::SetInt("4321_TUTORIALINDEX", c.step);
        navigator.tutorials.clear();
        auto* view = OpenScreen<csDecoylevelview>(csDecoylevelview::kTemplatePath);
        // Nothing may start during the opening call itself; the tutorial comes only once frames
        // have passed.
        EXPECT_TRUE(navigator.tutorials.empty()) << c.step;
        stepper.Step(2);
        EXPECT_EQ(navigator.tutorials, c.starts ? std::vector<int32_t>{c.step} : std::vector<int32_t>{})
            << c.step;
        eng::DestroyImmediate(view->gameObject());
    }
    eng::PlayerPrefs::DeleteKey("4321_TUTORIALINDEX");
}

}  // namespace
