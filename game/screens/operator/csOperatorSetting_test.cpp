// The operator detail screen: costs, skins, the team button, the level section, the level-up
// request with its hold repeat, the child popups, the lead toggle and closing.
#include "game/screens/operator/csOperatorSetting.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/protocol/zgsOperator.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/screens/operator/csOperatorInfo.h"
#include "game/ui/csBattleshipsetting.h"
#include "game/ui/csLookCaptions.h"
#include "game/ui/csRequestTask.h"
#include "game/ui/csTreeBuilder.h"
#include "game/ui/csUITemplates.h"

namespace {

using optest::Operator;

// A growth popup as the growth screens will make it: it records the screen it was handed.
class csPopupRecorder : public eng::Component {
    // The three methods are registered as messages, so the screen can reach them by name without
    // knowing this class.
    ENG_MESSAGES(csPopupRecorder, ENG_MSG(InitLeveluppopup), ENG_MSG(InitOperatorLeveldown),
                 ENG_MSG(InitOperatorRankup))

public:
    void InitLeveluppopup(eng::Object* screen) { Take("levelup", screen); }
    void InitOperatorLeveldown(eng::Object* screen) { Take("leveldown", screen); }
    void InitOperatorRankup(eng::Object* screen) { Take("rankup", screen); }
    std::string kind;
    eng::Object* screen = nullptr;

private:
    // Keeps the latest call only. A kind that is still empty means that no entry point was called.
    void Take(const char* k, eng::Object* s) {
        kind = k;
        screen = s;
    }
};

// A fleet team screen that records what the detail screen hands it.
class csTeamRecorder : public csBattleshipsetting {
public:
    // to_string writes the flag as 0 or 1, so an operator in no team gives "OperatorTeamSelect 0
    // 501".
    void OperatorTeamSelect(bool inteam, int32_t myoperatorindex) override {
        calls.push_back("OperatorTeamSelect " + std::to_string(inteam) + " " +
                        std::to_string(myoperatorindex));
    }
    void CancelOperatorTeamselect() override { calls.push_back("CancelOperatorTeamselect"); }
    void ReloadTotalinfo() override { calls.push_back("ReloadTotalinfo"); }
    // One list for the three methods, so the order of the calls can be checked as well as their
    // number.
    std::vector<std::string> calls;
};

// The four places hold unique indices, and 0 is an empty place.
ZGS_MYTEAM Team(std::array<int32_t, 4> operators) {
    ZGS_MYTEAM t;
    t.m_iOperators = operators;
    return t;
}

class OperatorSetting : public optest::OperatorScreenTest {
protected:
    void SetUp() override {
        OperatorScreenTest::SetUp();
        // Gives the canvas a known size; the child popup test expects a popup of exactly 1280 by
        // 720.
        canvas->rectTransform()->SetSizeDelta({1280.f, 720.f});
        opener = eng::GameObject::CreateUI("Opener", canvas);
    }
    // Opened as the lobby opens it, then filled with the owned record.
    csOperatorSetting* Open(int32_t uniq = kOwned, bool fromteam = false,
                            csBattleshipsetting* team = nullptr) {
        // Coming from the team screen turns two flags the opposite way: the first is on for the
        // lobby, the second for a team. A test passing fromteam also hands over the team screen to
        // be called back.
        eng::GameObject* obj = hub->ShowOperatorSetting(opener);
        auto* view = obj->GetComponent<csOperatorSetting>();
        view->InitOperatorSetting(um->m_hashMyoperators.at(uniq), !fromteam, fromteam, team);
        return view;
    }
    // Gold and item counts are the totals after paying, and level is the one reached, not an
    // increase. Quest slot 1 alone is set, so that a count stored in the wrong slot shows.
    PacketEntry LevelupSucc(int32_t level, int64_t gold = 900'000) {
        ZGS_OPERATOR_LEVELUP_SUCC_U rec;
        rec.m_lGold = gold;
        rec.m_iItemcount = 1;
        rec.m_arrItems = {{101, 48}};
        rec.m_iNewquestcount = {0, 3, 0, 0};
        rec.m_arrOperators[0] = Operator(kOwned, 3, u"C", level);
        return testkit::Reply(ZGSProtocol::ZGS_OPERATOR_LEVELUP_SUCC_U, rec);
    }
    static ZGS_OPERATOR_LEVELUP LevelupSent(const testkit::FakeServer::Request& r) {
        const auto asked = testkit::Asked<ZGS_OPERATOR_LEVELUP>(r.m_arrPayload);
        EXPECT_TRUE(asked);
        // A payload that cannot be read is reported by the EXPECT and answered with an empty
        // record, so the test goes on to its other checks instead of ending in an exception.
        return asked.value_or(ZGS_OPERATOR_LEVELUP{});
    }
    // Replaces the whole record with a new one of kind 3, so a skin or awakening step set earlier
    // is lost. It has to come before Open, which reads the record.
    void SetLevel(int32_t uniq, std::u16string_view rank, int32_t level) {
        um->m_hashMyoperators[uniq] = Operator(uniq, 3, rank, level);
    }
    // The object the screen is opened from. It is inactive while the screen is up and active again
    // once the screen has closed.
    eng::GameObject* opener = nullptr;
};

// Level 10 shows how the unit enters the cost: 5,000 with a unit of 1000 but 6,000, which is two
// units, with 3000. The last two cases set the border: gold equal to the cost is enough, and one
// less is not.
TEST_F(OperatorSetting, GoldCostIsRoundedToTheUnitAndRedOnlyWhenShort) {
    // Raised from 99 so that level 99 is still below the limit; at the limit the screen shows no
    // costs to check.
    Store().m_hashOperatorlevelupinfo.at("SS")->MAXLEVEL = 100;
    struct Case {
        const char* name;
        int32_t level, unit;
        int64_t gold;
        const char* text;
        bool shorts;
    } cases[] = {
        {"level 1", 1, 1000, 1'000'000, "1,000", false},
        {"level 10", 10, 1000, 1'000'000, "5,000", false},
        {"level 50", 50, 1000, 1'000'000, "54,000", false},
        {"level 99", 99, 1000, 1'000'000, "159,000", false},
        {"level 10, unit 3000", 10, 3000, 1'000'000, "6,000", false},
        {"gold equal to the cost", 10, 1000, 5000, "5,000", false},
        {"gold one short", 10, 1000, 4999, "<color=#FF0000>5,000</color>", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Unit, gold and level are all set before Open, because the cost is worked out when the
        // screen is filled.
        Store().m_Services->OPERATORGOLDUNIT = c.unit;
        um->m_lGold = c.gold;
        SetLevel(kOwned, u"SS", c.level);
        csOperatorSetting* view = Open();
        EXPECT_EQ(view->m_strGoldcount->text(), c.text);
        // Shortage is marked twice, by the tag in the text and by the text's own colour, and the
        // two must agree.
        EXPECT_EQ(view->m_strGoldcount->color(),
                  c.shorts ? eng::Color(1.f, 0.f, 0.f, 1.f) : eng::Color(1.f, 1.f, 1.f, 1.f));
        // The missing list holds entry 7 exactly when the gold is short. A press on level-up
        // consults this list, so a stale or absent entry would open the wrong thing.
        const auto& missing = view->m_arrMissingitems;
        EXPECT_EQ(std::find(missing.begin(), missing.end(), 7) != missing.end(), c.shorts);
        eng::DestroyImmediate(view->gameObject());
    }
}

// A small stored value is the slot itself, up to 17, while a larger one is an item whose group
// gives the slot: item 5001 of group 1 shows slot 4, and 5002 of group 2 shows slot 5. A value
// that leads to neither falls back to slot 0.
TEST_F(OperatorSetting, SkinSlotFollowsTheStoredSkinOnlyForTheLead) {
    struct Case {
        const char* name;
        int32_t skin;
        bool lead;
        int32_t slot;
    } cases[] = {
        {"no skin", 0, true, 0},
        {"slot 5 on the lead", 5, true, 5},
        {"slot 5 on another", 5, false, 0},
        {"the last button", 17, true, 17},
        {"18 names no button", 18, true, 0},
        {"a skin item of group 1", 5001, true, 4},
        {"group 2", 5002, true, 5},
        {"group 10", 5010, true, 6},
        {"another group", 5020, true, 0},
        {"no item row", 5099, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        um->m_hashMyoperators[kOwned].m_iSkin = c.skin;
        // 77 is some other operator's unique index. With it as the lead, the stored skin 5 is
        // passed over and slot 0 is marked.
        um->m_iSenioroperatorindex = c.lead ? kOwned : 77;
        csOperatorSetting* view = Open();
        EXPECT_EQ(view->m_iSelectedskin, c.slot);
        // Goes through every slot, so a mark left on beside the right one is caught too.
        for (int32_t i = 0; i < csOperatorSetting::kSkinslots; ++i)
            EXPECT_EQ(view->m_btnSkins[i]->FindChild("Selected")->activeSelf(), i == c.slot) << i;
        EXPECT_EQ(view->m_tglSenioroperator->isOn(), c.lead);
        eng::DestroyImmediate(view->gameObject());
    }
    // Filling the screen sets the toggle from code. These frames let a request caused by that
    // leave before the list is found empty.
    stepper.Step(3);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR).empty());  // shown, not asked for
}

TEST_F(OperatorSetting, TeamButtonNamesTheTeamHoldingTheOperatorOrTheTeamInUse) {
    OwnOperator(Operator(600, 3, u"C", 1));
    // Operator 600 sits in the second place of team 2, so a search that looked at the first place
    // or at team 1 alone would miss it.
    um->m_Myteams[2] = um->ChangeMyteam(Team({0, 600, 0, 0}));
    struct Case {
        const char* name;
        int32_t uniq;
        int32_t teampref;  // -100: absent
        const char* text;
        // Whether the operator is already in a team. Being in one outweighs the stored choice: the
        // first case stores team 1, yet the button names team 2 and offers to take the operator
        // out.
        bool inteam;
    } cases[] = {
        {"in team 2", 600, 1, "STRIKER B <color=red>Unequip</color> operator", true},
        {"in no team, team 1 in use", kOwned, 1, "STRIKER A <color=yellow>Equip</color> operator", false},
        {"no team stored", kOwned, -100, "TEAM 1 <color=yellow>Equip</color> operator", false},
        {"a stored team past the three", kOwned, 7, "TEAM 1 <color=yellow>Equip</color> operator", false},
        {"a negative team", kOwned, -1, "TEAM 1 <color=yellow>Equip</color> operator", false},
    };
    csTeamRecorder* team = eng::GameObject::CreateUI("Team", canvas)->AddComponent<csTeamRecorder>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The key is removed rather than set to a default, since the case before has stored a
        // number that would still be read.
        if (c.teampref == -100)
            eng::PlayerPrefs::DeleteKey("4321.MYTEAMINDEX");
        else
            eng::PlayerPrefs::SetInt("4321.MYTEAMINDEX", c.teampref);
        csOperatorSetting* view = Open(c.uniq, true, team);
        // The button's parent is what the screen shows and hides, so the check is on that and not
        // on the button.
        EXPECT_TRUE(view->m_btnEquip->parent()->activeSelf());
        EXPECT_EQ(Label(view->m_btnEquip.get(), "enable/text"), c.text);
        EXPECT_EQ(view->m_bInteam, c.inteam);
        eng::DestroyImmediate(view->gameObject());
    }
    // Opened from the lobby the team button stays hidden.
    csOperatorSetting* view = Open();
    // The other half of the rule: with fromteam false the same parent is off.
    EXPECT_FALSE(view->m_btnEquip->parent()->activeSelf());
}

// A level-up (which shows the level-down button and new costs) moves none of the actions every
// operator has.
TEST_F(OperatorSetting, ALevelUpMovesNoneOfItsActions) {
    struct Box {
        float x, y, w, h;
        // Positions are compared exactly, so even a shift of a fraction counts as a move.
        bool operator==(const Box&) const = default;
    };
    const char* const actions[] = {"Mentalplus", "Fullview", "Operatoredit", "Log", "Expup", "Needitems"};
    std::vector<Box> first;
    // Level 1 has no level-down button while 2 and 5 have one. All three are below the C limit of
    // 10, where the level-up button and the costs are still shown and can be placed.
    for (int32_t level : {1, 2, 5}) {
        SCOPED_TRACE(level);
        SetLevel(kOwned, u"C", level);
        csOperatorSetting* view = Open();
        // The positions are read right after opening, with no frame stepped, so pending looks are
        // brought up to date first.
        eng::Look::Flush();
        std::vector<Box> boxes;
        for (const char* a : actions) {
            eng::GameObject* g = view->gameObject()->FindChild(std::string("Content/") + a);
            ASSERT_NE(g, nullptr) << a;
            EXPECT_TRUE(eng::Look::Placed(*g)) << a;
            const eng::LookState& l = g->look();
            boxes.push_back({l.x, l.y, 0.f, 0.f});  // where it is: the costs' width is the level's
        }
        // The first level gives the reference positions and the later ones are held against it.
        if (first.empty()) {
            first = boxes;
        } else {
            for (size_t i = 0; i < boxes.size(); ++i)
                EXPECT_TRUE(boxes[i] == first[i]) << actions[i] << " moved";
        }
        eng::DestroyImmediate(view->gameObject());
    }
}

// Below the limit the costs and the level-up button are shown; at the limit a message takes their
// place and the caption becomes "Rank up". The caption changes for SS as well, and what sets the
// last rank apart is the look checked on the button's fourth child.
TEST_F(OperatorSetting, LevelSectionShowsCostsOrTheRankUpState) {
    struct Case {
        const char* name;
        std::u16string_view rank;
        int32_t level;
        bool down, expup, rankupLook;
    } cases[] = {
        {"level 1 has no level-down", u"C", 1, false, true, true},
        {"level 2 has one", u"C", 2, true, true, true},
        {"C at its limit ranks up to C+", u"C", 10, true, false, true},
        {"S+ at its limit ranks up to SS", u"S+", 90, true, false, true},
        {"SS at its limit ranks no further", u"SS", 99, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevel(kOwned, c.rank, c.level);
        csOperatorSetting* view = Open();
        const bool levelling = c.expup;
        EXPECT_EQ(view->m_btnDown->activeSelf(), c.down);
        EXPECT_EQ(view->m_btnExpup->activeSelf(), c.expup);
        EXPECT_EQ(view->m_tfNeeditemparent->activeSelf(), levelling);
        EXPECT_EQ(view->m_strLevelupmessage->gameObject()->activeSelf(), !levelling);
        EXPECT_EQ(view->m_btnRankup->GetChild(3)->activeSelf(), c.rankupLook);
        EXPECT_EQ(Label(view->m_btnRankup.get(), "text"), levelling ? "Level up" : "Rank up");
        eng::DestroyImmediate(view->gameObject());
    }
}

TEST_F(OperatorSetting, MaterialsShowTheirCountRedWhenShort) {
    AddSprite("Images/UI/GameItem/icon-102");
    Own(102, 2);
    // One material needs nothing and the other needs 3 with 2 owned, which puts the empty text and
    // the red text side by side in one screen.
    Store().m_hashOperatortierinfo.at("C")->NEEDITEM = std::vector<jsNeeditem>{{101, 0}, {102, 3}};
    csOperatorSetting* view = Open();
    EXPECT_EQ(view->m_strHardroncount->text(), "");  // "{0:#,###}" writes 0 as nothing
    EXPECT_EQ(view->m_strRaremetalcount->text(), "<color=#FF0000>3</color>");
    EXPECT_EQ(view->m_strRaremetalcount->color(), eng::Color(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(SpriteName(view->m_imgRaremetalicon.get()), "Images/UI/GameItem/icon-102");
    // A need of 0 does not count as missing, and neither does the gold, which suffices; the list
    // names 102 alone.
    EXPECT_EQ(view->m_arrMissingitems, std::vector<int32_t>{102});
}

TEST_F(OperatorSetting, LevelUpWithCostsShortOpensTheNeedItemsInstead) {
    um->m_lGold = 1000;  // level 5 costs 2,000
    // One is held where three are needed, so with the gold there are two shortages, and the popup
    // lists these two amounts and nothing else.
    Own(102, 1);
    csOperatorSetting* view = Open();
    ASSERT_TRUE(Press(view, "Content/Expup"));
    EXPECT_EQ(NeeditemCounts(),
              (std::vector<std::string>{"2000", "3"}));  // gold first, then the table's order
    // Gives a request time to leave before the list is checked for being empty.
    stepper.Step(3);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_OPERATOR_LEVELUP).empty());
}

TEST_F(OperatorSetting, LevelUpSuccessRefillsTheScreenAndTheState) {
    csOperatorSetting* view = Open();
    Script(ZGSProtocol::ZGS_OPERATOR_LEVELUP, {LevelupSucc(6)});
    ASSERT_TRUE(Press(view, "Content/Expup"));
    // The flag goes up with the press and is still up while the answer is awaited; the hold repeat
    // and the back key both depend on it.
    EXPECT_TRUE(view->m_bLevelupbusy);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_LEVELUP));
    const auto sent = Sent(ZGSProtocol::ZGS_OPERATOR_LEVELUP);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(LevelupSent(sent[0]).m_iOperator, kOwned);
    EXPECT_EQ(LevelupSent(sent[0]).m_iBatch, 0);

    // Every number from here on is the reply's: level 6, 900,000 gold, 48 of item 101 and 3 in
    // quest slot 1. The screen takes over the server's totals instead of subtracting costs itself.
    EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iLevel, 6);
    EXPECT_EQ(um->m_lGold, 900'000);
    EXPECT_EQ(um->m_hashMyitems.at(101).m_iCount, 48);
    EXPECT_EQ(um->m_iNewquestcount[1], 3);
    EXPECT_EQ(view->m_lpOperator.m_iLevel, 6);
    // The information panel is an object of its own, so it is checked apart from the screen's
    // record.
    EXPECT_EQ(Label(view->m_Operatorinfo.get(), "Level"), "6");
    EXPECT_EQ(hub->Count("RefreshMygold"), 1);
    EXPECT_EQ(hub->Count("RefreshQuest"), 1);
    // Kind 3 and the new level 6 make up the event's name. It must also be the latest event
    // logged, as the next line reads the last one.
    ASSERT_TRUE(devices.Analytics().Logged("OPERATORLEVELUP_3_6"));
    const auto& event = devices.Analytics().Events().back();
    EXPECT_EQ(event.params,
              (eng::EventParams{
                  {"item_id", "4321"}, {"item_name", ""}, {"OPERATORINDEX", "3"}, {"OPERATORLEVEL", "6"}}));
    // The effect plays, and the flag goes down 0.1 s after the reply.
    EXPECT_TRUE(StepUntil([&] { return view->m_objLevelup->activeSelf(); }, 3));
    EXPECT_TRUE(StepUntil([&] { return !view->m_bLevelupbusy; }, 30));
    EXPECT_TRUE(StepUntil([&] { return !view->m_objLevelup->activeSelf(); }, 60));
}

TEST_F(OperatorSetting, LevelUpRefusalsAndLocalRefusals) {
    struct Case {
        const char* name;
        int32_t result;
        // Whether the refusal opens the list of needed items in place of the failure text. Code 2
        // does; the other codes show the text.
        bool needitems;
    } cases[] = {{"materials missing", 2, true}, {"code 1", 1, false}, {"code 0", 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPopups();
        csOperatorSetting* view = Open();
        Script(ZGSProtocol::ZGS_OPERATOR_LEVELUP, {testkit::Reply(ZGSProtocol::ZGS_OPERATOR_LEVELUP_FAIL_U,
                                                                  ZGS_OPERATOR_LEVELUP_FAIL_U{c.result})});
        const size_t before = Sent(ZGSProtocol::ZGS_OPERATOR_LEVELUP).size();
        ASSERT_TRUE(Press(view, "Content/Expup"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_LEVELUP, before + 1));
        // Popups() does not list the item popup, so it is looked for by its component among the
        // canvas's children.
        bool itemsShown = false;
        for (int i = 0; i < canvas->childCount(); ++i)
            itemsShown |= canvas->GetChild(i)->GetComponent<csMessageitempopup>() != nullptr;
        EXPECT_EQ(itemsShown, c.needitems);
        EXPECT_EQ(Popups(), c.needitems ? std::vector<std::string>{}
                                        : std::vector<std::string>{csRequestTask::kFailText});
        EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iLevel, 5);
        // The item popup lies on the canvas and outlives the screen, so it is removed here or the
        // next case would find it. Counting down keeps the remaining indices right while children
        // disappear.
        for (int i = canvas->childCount() - 1; i >= 0; --i)
            if (canvas->GetChild(i)->GetComponent<csMessageitempopup>())
                eng::DestroyImmediate(canvas->GetChild(i));
        eng::DestroyImmediate(view->gameObject());
    }
    // A success that cannot be read changes nothing, and the player is told it failed.
    ClearPopups();
    {
        csOperatorSetting* view = Open();
        PacketEntry cut = LevelupSucc(6);
        // Ten bytes are too few for the record while the packet still announces a success. The
        // reply must then be treated as a failure as a whole, with no part of it applied.
        cut.m_arrPayload.resize(10);
        Script(ZGSProtocol::ZGS_OPERATOR_LEVELUP, {cut});
        const size_t before = Sent(ZGSProtocol::ZGS_OPERATOR_LEVELUP).size();
        ASSERT_TRUE(Press(view, "Content/Expup"));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_OPERATOR_LEVELUP, before + 1));
        EXPECT_EQ(Popups(), std::vector<std::string>{csRequestTask::kFailText});
        EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iLevel, 5);
        EXPECT_EQ(um->m_lGold, 1'000'000);
        eng::DestroyImmediate(view->gameObject());
    }
    // At the rank's limit nothing is sent: the popup says so.
    ClearPopups();
    SetLevel(kOwned, u"C", 10);
    csOperatorSetting* view = Open();
    // Emptied so that no shortage can turn the press into the list of needed items before the
    // limit is looked at.
    view->m_arrMissingitems.clear();
    view->OnClickedExpplus();
    EXPECT_EQ(Popups(), std::vector<std::string>{"현재 랭크에서의 최대 레벨에 도달하였습니다."});
}

TEST_F(OperatorSetting, HoldingLevelsUpRepeatedlyUntilAStop) {
    // The number of gold entries is the number of answers prepared. Starting at 7 with a limit of
    // 10, the replies give 8, 9 and 10, so three requests go out. In the last case the second
    // reply leaves 0 gold, which ends the repeat after two.
    struct Case {
        const char* name;
        int32_t level;              // start, rank C (limit 10)
        std::vector<int64_t> gold;  // gold after each reply
        float hold;                 // seconds held; 0: until the stop
        size_t sent;
    } cases[] = {
        {"released before the delay", 5, {}, 0.3f, 0},
        {"up to the rank's limit", 7, {900'000, 900'000, 900'000}, 0.f, 3},
        {"until the gold runs short", 5, {900'000, 0}, 0.f, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetLevel(kOwned, u"C", c.level);
        csOperatorSetting* view = Open();
        // Requests add up over the cases, so each counts from where it started.
        const size_t before = Sent(ZGSProtocol::ZGS_OPERATOR_LEVELUP).size();
        for (size_t i = 0; i < c.gold.size(); ++i)
            Script(ZGSProtocol::ZGS_OPERATOR_LEVELUP,
                   {LevelupSucc(c.level + static_cast<int32_t>(i) + 1, c.gold[i])});
        // The handlers are called directly: a press through the button would be a click, and what
        // is tested is the time between down and up.
        view->OnPointerdownLevelup();
        if (c.hold > 0.f) {
            stepper.RunFor(c.hold);
            view->OnPointerupLevelup();
        }
        // Long enough for every request the case allows, and more.
        ASSERT_TRUE(
            StepUntil([&] { return Sent(ZGSProtocol::ZGS_OPERATOR_LEVELUP).size() >= before + c.sent; }));
        // A second beyond the expected requests: the wait above ends as soon as enough were sent,
        // so only this can show one too many. For the case that expects none, it is the whole
        // proof.
        stepper.RunFor(1.f);
        ASSERT_TRUE(StepUntil([&] { return Busy() == 0 && !view->m_bLevelupbusy; }));
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_OPERATOR_LEVELUP).size(), before + c.sent);
        // The cases with hold 0 are still pressed at this point and need their release. For the
        // first case it is a second release, which must do no harm.
        view->OnPointerupLevelup();
        eng::DestroyImmediate(view->gameObject());
    }
}

TEST_F(OperatorSetting, ReleasingStopsTheRepeat) {
    csOperatorSetting* view = Open();
    // Answers for levels 6, 7 and 8 are ready although one is expected to be used; a repeat that
    // went on would find them and show in the count.
    for (int i = 0; i < 3; ++i) Script(ZGSProtocol::ZGS_OPERATOR_LEVELUP, {LevelupSucc(6 + i)});
    view->OnPointerdownLevelup();
    ASSERT_TRUE(StepUntil([&] { return Sent(ZGSProtocol::ZGS_OPERATOR_LEVELUP).size() == 1; }));
    // Let go once the first request has been sent. The handling of its reply must not start
    // another, even though level 6 could still be raised.
    view->OnPointerupLevelup();
    stepper.RunFor(1.f);
    ASSERT_TRUE(StepUntil([&] { return Busy() == 0; }));
    EXPECT_EQ(Sent(ZGSProtocol::ZGS_OPERATOR_LEVELUP).size(), 1u);
}

TEST_F(OperatorSetting, ChildPopupsOpenOverTheScreenAndTakeTheBackKey) {
    // The three growth popups are registered with the same recorder, so which of them the screen
    // meant is told by the entry point it calls.
    for (const char* path : {csOperatorSetting::kLeveluppopupPath, csOperatorSetting::kLeveldownpopupPath,
                             csOperatorSetting::kRankuppopupPath})
        csUITemplates::Register(path, [](eng::GameObject* parent) {
            csTreeBuilder b = csTreeBuilder::Root(parent, "Growthpopup");
            b.Add<csPopupRecorder>();
            // Built inactive, so finding it active later shows that the screen turned it on.
            b->SetActive(false);
            return b.obj();
        });
    struct Case {
        const char* name;
        std::u16string_view rank;
        int32_t level;
        bool down;  // the level-down button, else the rank button
        // An empty string stands for no popup; the check below tests its first character for that.
        const char* kind;
    } cases[] = {
        {"level-down at level 2", u"C", 2, true, "leveldown"},
        {"level-down at level 1", u"C", 1, true, ""},
        {"rank button below the limit", u"C", 5, false, "levelup"},
        {"rank button at the limit", u"C", 10, false, "rankup"},
        {"rank button at the last rank's limit", u"SS", 99, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPopups();
        SetLevel(kOwned, c.rank, c.level);
        csOperatorSetting* view = Open();
        if (c.down)
            view->OnClickedDown();
        else
            view->OnClickedRankup();
        eng::GameObject* popup = view->m_objChildpopup.get();
        EXPECT_EQ(popup != nullptr, *c.kind != '\0');
        if (popup != nullptr) {
            auto* rec = popup->GetComponent<csPopupRecorder>();
            EXPECT_EQ(rec->kind, c.kind);
            EXPECT_EQ(rec->screen, view);
            // The popup hangs under the screen, so destroying the screen at the end of the case
            // takes it along.
            EXPECT_EQ(popup->parent(), view->gameObject());
            EXPECT_TRUE(popup->activeSelf());
            EXPECT_EQ(popup->rectTransform()->sizeDelta(), (eng::Vector2{1280.f, 720.f}));
            // The back key belongs to the popup while it is open.
            HoldBack(true);
            // With the key held for three frames the screen has to stay, as its open child popup
            // has the first claim on the key.
            stepper.Step(3);
            HoldBack(false);
            EXPECT_TRUE(view->gameObject()->activeSelf());
        }
        // At the last rank's limit there is nothing to open, and the player is told so. Level-down
        // at level 1, by contrast, opens nothing.
        if (c.rank == u"SS") {
            EXPECT_EQ(Popups(), std::vector<std::string>{"더 이상 랭크업할 수 없습니다."});
        }
        eng::DestroyImmediate(view->gameObject());
    }
}

TEST_F(OperatorSetting, BackKeyClosesUnlessBusyOrBlocked) {
    UseQuarterSteps();
    struct Case {
        const char* name;
        bool busy, otherpopup;
        bool closes;
    } cases[] = {{"idle", false, false, true},
                 {"a level-up running", true, false, false},
                 {"a popup open", false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The time of the last back key is shared by all screens. Putting it well into the past
        // keeps the key taken in one case from blocking the next through the gap between two.
        csUIView::ESCAPETIME = -10.f;
        hub->calls.clear();
        csOperatorSetting* view = Open();
        // Set by hand, which stands in for a running level-up without a request or a reply.
        view->m_bLevelupbusy = c.busy;
        navigator.otherpopup = c.otherpopup;
        eng::Ref<eng::GameObject> obj = view->gameObject();
        stepper.Step(1);  // started
        HoldBack(true);
        stepper.Step(1);
        HoldBack(false);
        stepper.Step(1);
        EXPECT_EQ(!obj, c.closes);
        EXPECT_EQ(hub->Count("CheckLevelupIcons"), c.closes ? 1 : 0);
        // A refused close still takes the key.
        EXPECT_EQ(csUIView::ESCAPETIME > 0.f, !c.otherpopup);
        EXPECT_EQ(opener->activeSelf(), c.closes ? true : false);
        navigator.otherpopup = false;
        if (obj) {
            // The flag is lowered first because the exit is refused while it is up, and the screen
            // would then stay open into the next case.
            view->m_bLevelupbusy = false;
            view->OnClickExit();
            stepper.Step(1);
        }
    }
}

// There are two ways out for a screen opened from the team: Equip reports the operator, and Exit
// cancels the selection. In both the team screen is the one called.
TEST_F(OperatorSetting, ClosingHandsTheOperatorBackToTheTeamScreen) {
    auto* team = eng::GameObject::CreateUI("Team", canvas)->AddComponent<csTeamRecorder>();
    csOperatorSetting* view = Open(kOwned, true, team);
    ASSERT_TRUE(Press(view, "Content/Teambutton/Equip"));
    EXPECT_EQ(team->calls, std::vector<std::string>{"OperatorTeamSelect 0 501"});
    EXPECT_FALSE(view->gameObject()->activeSelf());
    // Refreshing the lobby's icons belongs to a close that leads back to the lobby, as in the back
    // key test, so here the count is 0.
    EXPECT_EQ(hub->Count("CheckLevelupIcons"), 0);

    team->calls.clear();
    view = Open(kOwned, true, team);
    ASSERT_TRUE(Press(view, "Content/Exit"));
    // The order is part of the check: the selection is cancelled first and the totals are reloaded
    // afterwards.
    EXPECT_EQ(team->calls, (std::vector<std::string>{"CancelOperatorTeamselect", "ReloadTotalinfo"}));
    // Closing forgets the operator in the screen and in its information panel alike.
    EXPECT_EQ(view->m_lpOperator.m_iUniqindex, 0);
    EXPECT_EQ(view->m_Operatorinfo->m_lpOperator.m_iUniqindex, 0);
}

TEST_F(OperatorSetting, LeadToggleSendsTheSkinValueOfTheSelectedSlot) {
    Own(5003, 1);  // a group-2 skin; 5002, earlier in the kind's list, is not owned
    Own(5010, 1);
    struct Case {
        const char* name;
        int32_t slot, skin;
    } cases[] = {{"a plain slot", 2, 2},
                 {"slot 5: the first owned skin of group 2", 5, 5003},
                 {"slot 4: no group-1 skin owned", 4, 0},
                 {"slot 16: group 10", 16, 5010}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // With no lead the toggle starts off, so switching it on is a real change that sends a
        // request. The case before has made this operator the lead, which is why it is put back
        // each time.
        um->m_iSenioroperatorindex = 0;
        csOperatorSetting* view = Open();
        // The slot is chosen before the toggle is switched, because the request takes its skin
        // value from the slot selected at that moment.
        view->OnClickedSkin(c.slot);
        Script(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR,
               {testkit::Reply(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR_SUCC_U,
                               ZGS_SET_SENIOR_OPERATOR_SUCC_U{kOwned, c.skin})});
        const size_t before = Sent(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR).size();
        view->m_tglSenioroperator->SetIsOn(true);
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR, before + 1));
        const auto asked = testkit::Asked<ZGS_SET_SENIOR_OPERATOR>(
            Sent(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR).back().m_arrPayload);
        ASSERT_TRUE(asked);
        const ZGS_SET_SENIOR_OPERATOR& sent = *asked;
        EXPECT_EQ(sent.m_iOperator, kOwned);
        EXPECT_EQ(sent.m_iCheck, 1);
        // The slot is turned into a skin value here: slot 2 is sent as 2, slot 5 as the owned item
        // 5003, and slot 4 as 0 since none of its group is owned.
        EXPECT_EQ(sent.m_iSkinindex, c.skin);
        EXPECT_EQ(um->m_iSenioroperatorindex, kOwned);
        EXPECT_EQ(um->m_hashMyoperators.at(kOwned).m_iSkin, c.skin);
        EXPECT_EQ(view->m_lpOperator.m_iSkin, c.skin);
        eng::DestroyImmediate(view->gameObject());
    }
    // Counted after the loop without clearing in between: four cases, one call each.
    EXPECT_EQ(hub->Count("SetSenioroperator"), 4);
}

TEST_F(OperatorSetting, ARefusedOrUnansweredLeadRequestPutsTheToggleBack) {
    struct Case {
        const char* name;
        // An empty list is a batch that arrives with no record in it. The toggle goes back as
        // after a refusal, but no popup is shown.
        std::vector<PacketEntry> replies;
        std::vector<std::string> popups;
    } cases[] = {
        {"refused",
         {testkit::Reply(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR_FAIL_U, ZGS_SET_SENIOR_OPERATOR_FAIL_U{1})},
         {csRequestTask::kFailText}},
        {"no reply in the batch", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearPopups();
        um->m_iSenioroperatorindex = 0;
        csOperatorSetting* view = Open();
        Script(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR, c.replies);
        const size_t before = Sent(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR).size();
        view->m_tglSenioroperator->SetIsOn(true);
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR, before + 1));
        // Setting the toggle back could itself look like a change made by the player. The extra
        // frames let a request caused by that be seen in the count below.
        stepper.Step(3);
        EXPECT_FALSE(view->m_tglSenioroperator->isOn());
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR).size(),
                  before + 1);  // putting it back sends nothing
        EXPECT_EQ(um->m_iSenioroperatorindex, 0);
        EXPECT_EQ(Popups(), c.popups);
        eng::DestroyImmediate(view->gameObject());
    }
}

TEST_F(OperatorSetting, ClearingTheLeadOnlyClearsIt) {
    // Set before opening, so that the toggle starts on and can be switched off.
    um->m_iSenioroperatorindex = kOwned;
    csOperatorSetting* view = Open();
    // Operator 0 in the reply means that nobody leads, and this value is stored as it comes.
    Script(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR, {testkit::Reply(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR_SUCC_U,
                                                                 ZGS_SET_SENIOR_OPERATOR_SUCC_U{0, 0})});
    view->m_tglSenioroperator->SetIsOn(false);
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR));
    EXPECT_EQ(um->m_iSenioroperatorindex, 0);
    EXPECT_FALSE(view->m_tglSenioroperator->isOn());
    EXPECT_EQ(hub->Count("SetSenioroperator"), 1);
}

TEST_F(OperatorSetting, ANotOwnedKindOffersRecruitment) {
    // The price is 5, so the two cases lie on its border: 5 held enables the button and 4 does
    // not.
    Store().m_iPickoveresse = 5;
    Store().m_Popupcodes.AddText("csOperatorSetting1-1", "Recruit");
    struct Case {
        int32_t owned;
        const char* text;
        bool enabled;
    } cases[] = {{5, "5</color> / 5", true}, {4, "<color=red>4</color> / 5", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.owned);
        Own(300004, c.owned);
        eng::GameObject* obj = hub->ShowOperatorSetting(opener);
        auto* view = obj->GetComponent<csOperatorSetting>();
        // The overload for a kind: 4 is not in the roster, so the screen shows it without a record
        // and its unique index is 0.
        view->InitOperatorSetting(4, false, nullptr);
        EXPECT_EQ(view->m_lpOperator.m_iUniqindex, 0);
        EXPECT_EQ(view->m_Operatorinfo->m_strExp->text(), c.text);
        // The figure is the essence toward the awakening (or the recruitment), and says so.
        EXPECT_EQ(csLookCaptions::Find(*view->m_Operatorinfo->m_strExp->gameObject()),
                  "Essence for the next awakening");
        EXPECT_EQ(view->m_btnAwaken->FindChild("enable")->activeSelf(), c.enabled);
        EXPECT_EQ(Label(view->m_btnAwaken.get(), "text"), "Recruit");
        EXPECT_TRUE(view->m_objLock->activeSelf());
        EXPECT_FALSE(view->m_btnDown->activeSelf());
        // Nothing to level or to lead.
        view->OnClickedExpplus();
        // The toggle is switched on and must be off again by the next line, with no frame in
        // between, since there is no operator who could lead.
        view->m_tglSenioroperator->SetIsOn(true);
        EXPECT_FALSE(view->m_tglSenioroperator->isOn());
        eng::DestroyImmediate(obj);
    }
    // Checked once after the loop, so it covers the level-up press and the toggle of both cases.
    stepper.Step(3);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_OPERATOR_LEVELUP).empty());
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_SET_SENIOR_OPERATOR).empty());
}

TEST_F(OperatorSetting, ShownAgainItRefillsOrForgetsAGoneOperator) {
    csOperatorSetting* view = Open();
    view->gameObject()->SetActive(false);
    // Changed while the screen is hidden. Showing it again has to read the roster anew, or it
    // would still show the level from its opening.
    um->m_hashMyoperators[kOwned].m_iLevel = 7;
    view->gameObject()->SetActive(true);
    EXPECT_EQ(view->m_lpOperator.m_iLevel, 7);
    view->gameObject()->SetActive(false);
    um->m_hashMyoperators.erase(kOwned);
    view->gameObject()->SetActive(true);
    // The record is gone from the roster, so the screen lets go of it as well. The level-up press
    // that follows then has no operator to send a request for.
    EXPECT_EQ(view->m_lpOperator.m_iUniqindex, 0);
    view->OnClickedExpplus();
    stepper.Step(3);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_OPERATOR_LEVELUP).empty());
}

}  // namespace

namespace {

TEST_F(OperatorSetting, ViewTogglesStoreTheirStateAndShowTheInfoWindow) {
    eng::PlayerPrefs::SetBool("ISVIEWUI", false);
    csOperatorSetting* view = Open();
    // The button's first child is its off mark: it is active while the view is switched off.
    eng::GameObject* uistate = view->m_btnViewUI->GetChild(0);
    EXPECT_FALSE(view->m_objInfowindow->activeSelf());
    EXPECT_TRUE(uistate->activeSelf());

    ASSERT_TRUE(Press(view, "Content/ViewUI"));
    EXPECT_TRUE(eng::PlayerPrefs::GetBool("ISVIEWUI", false));
    EXPECT_TRUE(view->m_objInfowindow->activeSelf());
    EXPECT_FALSE(uistate->activeSelf());

    // the art is shown (the key's default): its off mark is not, and a press turns it off
    eng::GameObject* opstate = view->m_btnViewOperator->GetChild(0);
    ASSERT_FALSE(opstate->activeSelf());
    ASSERT_TRUE(Press(view, "Content/ViewOperator"));
    // Each read passes the opposite of the expected value as its default, so a key that was not
    // written makes the check fail.
    EXPECT_FALSE(eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", true));
    EXPECT_TRUE(opstate->activeSelf());
    ASSERT_TRUE(Press(view, "Content/ViewOperator"));
    EXPECT_TRUE(eng::PlayerPrefs::GetBool("ISVIEWOPERATOR", false));
    EXPECT_FALSE(opstate->activeSelf());
    // stored off elsewhere (the settings): the next opening shows the mark
    eng::PlayerPrefs::SetBool("ISVIEWOPERATOR", false);
    // Destroyed so that the next opening builds its state from the stored value and not from this
    // screen.
    eng::DestroyImmediate(view->gameObject());
    EXPECT_TRUE(Open()->m_btnViewOperator->GetChild(0)->activeSelf());
}

// The border lies at 3: with 3 the alert shows and with 2 it does not. In the last case 9 essence
// would be plenty, but without a row for step 2 there is nothing to pay for.
TEST_F(OperatorSetting, AwakeningAlertShowsWhenTheEssenceCoversTheNextStep) {
    auto step = std::make_shared<jsOperatorawaken>();
    step->STEP = 1;
    step->NEEDPIECES = 3;
    Store().m_hashOperatorAwakens[1] = step;
    struct Case {
        int32_t awaken, essence;
        bool alert;
    } cases[] = {{0, 3, true}, {0, 2, false}, {1, 9, false}};  // step 2 has no row
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.awaken << " " << c.essence);
        um->m_hashMyoperators[kOwned].m_iAwaken = c.awaken;
        Own(300003, c.essence);
        csOperatorSetting* view = Open();
        EXPECT_EQ(view->m_btnAwaken->FindChild("alimicon")->activeSelf(), c.alert);
        eng::DestroyImmediate(view->gameObject());
    }
}

TEST_F(OperatorSetting, AMaterialIconOpensItsItemInformation) {
    csOperatorSetting* view = Open();
    ASSERT_TRUE(Press(view, "Content/Needitems/Raremetalicon"));
    ASSERT_TRUE(Press(view, "Content/Needitems/Hardronicon"));
    // The list keeps the order of the presses, so it also tells which icon belongs to which item:
    // the first pressed is 102, the second 101.
    EXPECT_EQ(navigator.itempopups, (std::vector<int32_t>{102, 101}));
}

TEST_F(OperatorSetting, ShortScreensAreScaledAndTheEquipmentLockNamesItsMission) {
    Store().m_Popupcodes.AddText("csArenaselectview1-1", "Clear {0} first");
    // The NAME of this mission row is what replaces {0} in the lock's text, giving "Clear 1-5
    // first".
    Store().m_hashMissionCsvs[5] = {uitest::Row({{"NAME", "1-5"}})};
    struct Case {
        // The scale is the height over 3556, held to 1 at most: 1778 gives 0.5, 3556 gives 1, and
        // 4000 stays at 1 instead of growing.
        float height, scale;
    } cases[] = {{1778.f, 0.5f}, {3556.f, 1.f}, {4000.f, 1.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        csOperatorSetting* view = Open();
        // The size is set after opening and before the first step, because the scale is worked out
        // in that first frame.
        view->gameObject()->rectTransform()->SetSizeDelta({1000.f, c.height});
        stepper.Step(1);  // its first frame
        // The scale is put on the screen's first child and not on the screen itself.
        EXPECT_FLOAT_EQ(view->gameObject()->GetChild(0)->transform()->localScale().x, c.scale);
        EXPECT_EQ(view->m_strEquiplock->text(), "Clear 1-5 first");
        eng::DestroyImmediate(view->gameObject());
    }
}

}  // namespace
