// The relationship list and its rows against the fake server: tabs and badges, the order of open
// and completed rows, ready rows and plates, rows whose tables do not read, and the completion.
#include "game/screens/relationship/csRelationshipView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/resources/Resources.h"
#include "engine/text/Color.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsLobbyedit.h"
#include "game/screens/relationship/csRelationitem.h"
#include "game/screens/relationship/csRelationrow.h"
#include "game/screens/relationship/csRelationshipTemplates.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csLeftmenuTab.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csOperatoricon.h"
#include "testkit/Frames.h"
#include "testkit/ScreenTest.h"

namespace {

using uitest::Row;

// Compares the floats exactly, so it fits only colours set from constants like those below; a
// blended or faded tint would not match.
bool Same(eng::Color a, eng::Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
constexpr eng::Color kWhite{1.f, 1.f, 1.f, 1.f};
constexpr eng::Color kGrey{0.5f, 0.5f, 0.5f, 1.f};
constexpr eng::Color kRed{1.f, 0.f, 0.f, 1.f};

// A tab stand-in: what the list set on it.
struct Tab : eng::Component, csLeftmenuTab {
    // Drops the object and the first flag and keeps the index, the caption and the alert. It also
    // clears the selection, so a tab that reads as selected got there through a later ShowSelected
    // call.
    void InitLeftmenu(eng::GameObject*, int32_t i, const std::string& c, bool, bool a) override {
        index = i;
        caption = c;
        alert = a;
        selected = false;
    }
    int32_t UNIQINDEX() const override { return index; }
    void ShowSelected(bool s) override { selected = s; }
    int32_t index = 0;
    std::string caption;
    bool alert = false, selected = false;
};

// The detail screen as the rows reach it: by name.
class DetailStandin : public eng::Component {
    ENG_MESSAGES(DetailStandin, ENG_MSG(InitOwnedOperator), ENG_MSG(InitOperatorKind))

public:
    // The prefix records which of the two messages arrived: "owned 501" carries the unique index
    // of an owned operator, "kind 5" the kind of one the user lacks. A test can then tell a wrong
    // message from a wrong number.
    void InitOwnedOperator(int n) { shown = "owned " + std::to_string(n); }
    void InitOperatorKind(int n) { shown = "kind " + std::to_string(n); }
    std::string shown;
};

// Takes the place of the lobby hub by setting CURRENT for as long as it lives. As a member of the
// fixture it is in place before SetUp runs and withdrawn when the test object is destroyed.
class Hub : public csLobbyHub {
public:
    Hub() { CURRENT = this; }
    ~Hub() override { CURRENT = nullptr; }
    // Creates a new detail object on each call, so detail points at the latest one. The openers
    // add up instead, which lets a test show that a tap opened nothing by comparing sizes. The
    // canvas must be set before the first call.
    eng::GameObject* ShowOperatorSetting(eng::GameObject* opener) override {
        openers.push_back(opener);
        eng::GameObject* obj = eng::GameObject::CreateUI("Detail", canvas);
        detail = obj->AddComponent<DetailStandin>();
        return obj;
    }
    eng::GameObject* canvas = nullptr;
    DetailStandin* detail = nullptr;
    std::vector<eng::GameObject*> openers;
};

// Builds the successful load reply. The count is taken before the vector is moved into the record,
// because afterwards the size could no longer be relied on.
PacketEntry Completed(std::vector<int32_t> indexes, int32_t type = 0) {
    ZGS_GET_MYRELATIONSHIPS_SUCC_U rec;
    rec.m_iCount = static_cast<int32_t>(indexes.size());
    rec.m_iCompleteindexes = std::move(indexes);
    rec.m_iRewardtype = type;
    return testkit::Reply(ZGSProtocol::ZGS_GET_MYRELATIONSHIPS_SUCC_U, rec);
}

// Builds the successful completion reply. The item counts and both bonuses are amounts to add, not
// new totals: {900, 3} on top of 2 held gives 5. As above, the count is read before the move.
PacketEntry Done(std::vector<ZGS_MYITEM> items, int32_t hp, int32_t power) {
    ZGS_RELATIONSHIP_COMPLETE_SUCC_U rec;
    rec.m_iItemcount = static_cast<int32_t>(items.size());
    rec.m_arrRewards = std::move(items);
    rec.m_iAddhp = hp;
    rec.m_iAddpower = power;
    return testkit::Reply(ZGSProtocol::ZGS_RELATIONSHIP_COMPLETE_SUCC_U, rec);
}

// Builds a table row out of text, the form in which the parsing code gets its numbers. The
// operators and steps are parallel comma lists: "3,4" with "0,1" asks for operator 3 at step 0 and
// operator 4 at step 1. REWARD1 names a bonus and REWARD11 its amount; REWARD2 is an item index
// and REWARD22 its count. Left out, a reward stays an empty text.
csRow Relation(const char* uniq, const char* group, const char* num, const char* ops, const char* steps,
               const char* title = "", const char* reward1 = "", const char* reward11 = "",
               const char* reward2 = "", const char* reward22 = "") {
    return Row({{"UNIQINDEX", uniq},
                {"GROUPINDEX", group},
                {"NUM", num},
                {"TITLE_ENG", title},
                {"OPERATOR", ops},
                {"AWAKEN", steps},
                {"REWARD1", reward1},
                {"REWARD11", reward11},
                {"REWARD2", reward2},
                {"REWARD22", reward22}});
}

// Operators 3 and 4 owned at step 1, operator 5 not owned. Group 1: 101 (NUM 2, 3 and 4 at 0 and
// 1: ready), 102 (NUM 1, 3 at 2: below its step), 103 (NUM 3, 5: not owned); group 2: 201 (3 at
// 0); group 3: rows of owned operators whose texts do not read.
class csRelationshipViewTest : public testkit::ScreenTest {
protected:
    // The base set-up goes first because the canvas and the user state used below belong to the
    // base fixture. The tables must be filled before a test opens the view, since its tabs and
    // rows are built from them.
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterRelationshipTemplates();
        eng::Resources::RegisterTemplate(csRelationshipView::kLeftmenuPath, [](eng::GameObject* parent) {
            eng::GameObject* obj = eng::GameObject::CreateUI("Tab", parent);
            obj->AddComponent<Tab>();
            return obj;
        });
        hub.canvas = canvas;
        csJsondatas& db = Store();
        // The names matter for the awakening rewards, whose tabs are captioned with them. Cora is
        // in the table although the user never owns her, so her caption cannot come from the owned
        // operators.
        for (const auto& [kind, name] :
             std::vector<std::pair<int32_t, const char*>>{{3, "Aria"}, {4, "Bryn"}, {5, "Cora"}}) {
            auto row = std::make_shared<jsOperatordata>();
            row->UNIQINDEX = kind;
            row->NAME = name;
            db.m_hashOperators[kind] = row;
        }
        // Only steps 1 and 2 have an icon. Operator 3 in row 101 is asked for at step 0, which has
        // no entry here, and its icon is expected to stay hidden.
        for (int32_t step = 1; step <= 2; ++step) {
            auto row = std::make_shared<jsOperatorawaken>();
            row->STEP = step;
            row->SMALLICON = "Awaken/small-" + std::to_string(step);
            db.m_hashOperatorAwakens[step] = row;
        }
        auto item = std::make_shared<jsIteminfo>();
        item->INDEX = 900;
        item->ICON = "GameItem/icon-900";
        db.m_hashIteminfo[900] = item;
        // {0} takes the number: "Awaken {0}" for step 1 reads "Awaken 1", and "Power +{0}" for 50
        // reads "Power +50".
        for (const auto& [key, text] :
             std::vector<std::pair<const char*, const char*>>{{"csRelationitem1-1", "Owned"},
                                                              {"csRelationitem1-2", "Not owned"},
                                                              {"csRelationitem1-3", "Awaken {0}"},
                                                              {"csRelationitem1-4", "Operator missing"},
                                                              {"csRelationitem1-5", "Awaken more"},
                                                              {"csRelationitem1-6", "HP +{0}"},
                                                              {"csRelationitem1-7", "Power +{0}"},
                                                              {"csRelationshipView1-1", "Relationships"},
                                                              {"csRelationshipView1-2", "Awakening rewards"}})
            db.m_Popupcodes.AddText(key, text);
        // The key is the reward type. Row 101 stands before 102 in the table but has the higher
        // NUM, so a list left in table order fails the tests. The operators that can be read in
        // group 3 are owned and far enough along, so only the one broken text in each row can keep
        // it from being ready.
        db.m_lstRelationships[0] = {
            Relation("101", "1", "2", "3,4", "0,1", "First", "POWER", "50", "900", "3"),
            Relation("102", "1", "1", "3", "2", "First", "HP", "30", "900", "1"),
            Relation("103", "1", "3", "5", "0", "First"),
            Relation("201", "2", "1", "3", "0", "Second", "HP", "10"),
            Relation("301", "3", "1", "3,x", "0,0", "Third"),
            Relation("302", "3", "2", "3,4", "0", "Third"),
            Relation("303", "3", "3", "3", "0", "Third", "", "", "abc", "1"),
            Relation("304", "3", "4", "3", "0", "Third", "", "", "900", "two"),
        };
        // These rows have no title, so a caption has to come from the operator. The group numbers
        // 1 and 2 also differ from the operators 4 and 5, which exposes a lookup by group.
        db.m_lstRelationships[1] = {Relation("1", "1", "1", "4", "1"), Relation("2", "2", "1", "5", "1")};
        // The unique indexes 501 and 502 are kept apart from the kinds 3 and 4, so passing one
        // where the other belongs shows up in a test.
        Own(501, 3, 1);
        Own(502, 4, 1);
    }
    // Writes straight into the user state, with no message sent. A second call with the same
    // unique index replaces the entry.
    void Own(int32_t uniq, int32_t kind, int32_t step) {
        ZGS_MYOPERATOR o;
        o.m_iUniqindex = uniq;
        o.m_iOperatorindex = kind;
        o.m_strRank = u"C";
        o.m_iLevel = 1;
        o.m_iAwaken = step;
        um->m_hashMyoperators[uniq] = o;
    }
    // Opens the view as the game does and waits for the load to finish. The reply is scripted
    // first because InitRelationshipView sends the request. Returns null when the view cannot be
    // created or the exchange does not settle, so callers assert on the result. A refusal still
    // counts as settled and returns the view.
    csRelationshipView* Open(int32_t type, PacketEntry reply) {
        Script(ZGSProtocol::ZGS_GET_MYRELATIONSHIPS, {std::move(reply)});
        eng::GameObject* obj = csUIView::OpenOnCanvas(
            eng::Resources::Load<eng::ObjectTemplate>(csRelationshipView::kTemplatePath));
        if (obj == nullptr) return nullptr;
        obj->SetActive(true);
        obj->SendMessage("InitRelationshipView", static_cast<int>(type));
        // The expected number of requests runs over the whole test, not per view: the third
        // opening waits for the third request. Loads started any other way would put this count
        // out of step.
        if (!Settle(ZGSProtocol::ZGS_GET_MYRELATIONSHIPS, ++loads)) return nullptr;
        return obj->GetComponent<csRelationshipView>();
    }
    // Collects the tabs in the order they stand. Children without a Tab are passed over, which
    // leaves out the closing piece at the end of the column, so the size equals the number of
    // groups.
    static std::vector<Tab*> Tabs(csRelationshipView* view) {
        std::vector<Tab*> out;
        for (int i = 0; i < view->m_tfLeftmenuparent->childCount(); ++i)
            if (auto* t = view->m_tfLeftmenuparent->GetChild(i)->GetComponent<Tab>()) out.push_back(t);
        return out;
    }
    // Reads the order from the children themselves, so it checks what is on screen and not the
    // view's own lists. It relies on each child of the row parent carrying a csRelationitem.
    static std::vector<int32_t> Shown(csRelationshipView* view) {
        std::vector<int32_t> out;
        for (int i = 0; i < view->m_tRelationitemparent->childCount(); ++i)
            out.push_back(
                view->m_tRelationitemparent->GetChild(i)->GetComponent<csRelationitem>()->m_iUniqindex);
        return out;
    }
    // Finds a row among those on screen. Only the selected group has rows there, so a row of
    // another group gives null until its tab is chosen.
    static csRelationitem* Item(csRelationshipView* view, int32_t uniq) {
        for (int i = 0; i < view->m_tRelationitemparent->childCount(); ++i)
            if (auto* it = view->m_tRelationitemparent->GetChild(i)->GetComponent<csRelationitem>();
                it->m_iUniqindex == uniq)
                return it;
        return nullptr;
    }
    // The position i follows the row's operator list: for 101, icon 0 is operator 3 and icon 1 is
    // operator 4.
    static csOperatoricon* Icon(csRelationitem* item, int i) {
        return item->m_tfOperatoriconparent->GetChild(i)->GetComponent<csOperatoricon>();
    }
    // The plate under icon i.
    static eng::GameObject* Pan(csRelationitem* item, int i) {
        // The plate is the icon's last child. Its own children are used by position below: 0 the
        // not-owned mark, 1 the not-met mark, 2 the status text and 3 the required step. Adding or
        // reordering children in the template breaks these lookups.
        eng::GameObject* icon = item->m_tfOperatoriconparent->GetChild(i);
        return icon->GetChild(icon->childCount() - 1);
    }

    Hub hub;
    // Load requests made so far in this test; Open raises it before waiting.
    size_t loads = 0;
};

TEST_F(csRelationshipViewTest, OpeningAsksForTheTypeAndBuildsTabsWithBadges) {
    csRelationshipView* view = Open(0, Completed({201}));
    ASSERT_NE(view, nullptr);
    const auto sent = Sent(ZGSProtocol::ZGS_GET_MYRELATIONSHIPS);
    ASSERT_EQ(sent.size(), 1u);
    // Decodes the bytes that were sent, so the test checks the request on the wire. It is empty
    // when the payload does not read, hence the assertion before use.
    const std::optional<ZGS_GET_MYRELATIONSHIPS> asked =
        testkit::Asked<ZGS_GET_MYRELATIONSHIPS>(sent[0].m_arrPayload);
    ASSERT_TRUE(asked);
    const ZGS_GET_MYRELATIONSHIPS& req = *asked;
    EXPECT_EQ(req.m_iRewardtype, 0);
    // The reply's indexes end up in the user state under their reward type, where rows and badges
    // look them up.
    EXPECT_EQ(um->m_arrRelationCompleteindexes[0], std::vector<int32_t>{201});
    EXPECT_EQ(Label(view, "Title/Titlelayount/Titlekor"), "Relationships");

    const std::vector<Tab*> tabs = Tabs(view);
    ASSERT_EQ(tabs.size(), 3u);
    const struct {
        int32_t group;
        const char* caption;
        bool alert;  // 1: 101 ready; 2: its only row completed; 3: no row reads
    } expected[] = {{1, "First", true}, {2, "Second", false}, {3, "Third", false}};
    for (size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(expected[i].group);
        EXPECT_EQ(tabs[i]->index, expected[i].group);
        EXPECT_EQ(tabs[i]->caption, expected[i].caption);
        EXPECT_EQ(tabs[i]->alert, expected[i].alert);
        // The view starts with group 1 selected, which is the first tab here.
        EXPECT_EQ(tabs[i]->selected, i == 0);
    }
    EXPECT_EQ(view->m_tfLeftmenuparent->GetChild(3)->name(), "Closing");  // behind the tabs
    // Only the rows of group 1, by NUM 1, 2 and 3. The completed 201 belongs to group 2 and has no
    // effect on this order.
    EXPECT_EQ(Shown(view), (std::vector<int32_t>{102, 101, 103}));
}

// The third case names the completed rows as 103, 102 and still expects 102 before 103, so the
// order comes from NUM and not from the reply. With all three completed the order is the same as
// with none.
TEST_F(csRelationshipViewTest, CompletedRowsFollowTheOpenOnesEachInNumOrder) {
    const struct {
        std::vector<int32_t> completed;
        std::vector<int32_t> shown;
    } cases[] = {
        {{}, {102, 101, 103}},
        {{101}, {102, 103, 101}},
        {{103, 102}, {101, 102, 103}},
        {{101, 102, 103}, {102, 101, 103}},
    };
    // The user state lives on between the cases, so they also show that a reply replaces the
    // earlier indexes. Were 101 kept from the second case, the third would show 102 first instead
    // of 101.
    for (const auto& c : cases) {
        csRelationshipView* view = Open(0, Completed(c.completed));
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(Shown(view), c.shown);
        for (int32_t uniq : c.completed) EXPECT_TRUE(Item(view, uniq)->m_objRecvedback->activeSelf()) << uniq;
        view->OnClickedExit();
    }
}

TEST_F(csRelationshipViewTest, RowsShowReadinessPlatesBonusAndAlert) {
    csRelationshipView* view = Open(0, Completed({}));
    ASSERT_NE(view, nullptr);
    // For an open row, ready and alert are opposites here: 101 has both operators far enough, 102
    // asks for step 2 where operator 3 is at 1, and 103 asks for an operator the user lacks.
    const struct {
        int32_t uniq;
        bool ready;
        bool alert;
    } cases[] = {{101, true, false}, {102, false, true}, {103, false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uniq);
        csRelationitem* item = Item(view, c.uniq);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->m_objRecvtag->activeSelf(), c.ready);
        EXPECT_TRUE(Same(item->GetComponent<eng::Image>()->color(), c.ready ? kWhite : kGrey));
        // activeSelf reads the object's own flag and not its parent's. Row 103 has no item and
        // hides the whole slot, yet the cover inside it is still switched on.
        EXPECT_EQ(item->m_objGameitem->FindChild("disable")->activeSelf(), !c.ready);
        EXPECT_EQ(item->m_objAlim->activeSelf(), c.alert);
    }
    // 101: both met; step 0 shows no awakening icon, step 1 a white one; the bonus and item count.
    csRelationitem* ready = Item(view, 101);
    EXPECT_FALSE(Icon(ready, 0)->m_imgAwakenicon->gameObject()->activeSelf());
    EXPECT_TRUE(Icon(ready, 1)->m_imgAwakenicon->gameObject()->activeSelf());
    EXPECT_TRUE(Same(Icon(ready, 1)->m_imgAwakenicon->color(), kWhite));
    EXPECT_TRUE(Icon(ready, 1)->m_objFrame->activeSelf());
    EXPECT_EQ(Label(ready, "Power/Text"), "+50");
    // The bonus cover follows readiness, so it is off for 101 and on for 102 further down. 101
    // grants only POWER, which leaves its HP part hidden.
    EXPECT_FALSE(ready->gameObject()->FindChild("Power")->FindChild("disable")->activeSelf());
    EXPECT_FALSE(ready->gameObject()->FindChild("Hp")->activeSelf());
    EXPECT_TRUE(ready->m_objGameitem->FindChild("Count")->activeSelf());
    EXPECT_EQ(Label(ready, "Gameitem/Count/Text"), "3");
    EXPECT_EQ(Label(Pan(ready, 1), "Need"), "Awaken 1");

    // 102: owned below its step: white icon without frame, not-met mark, red requirement.
    csRelationitem* below = Item(view, 102);
    EXPECT_TRUE(Same(Icon(below, 0)->m_imgOperator->color(), kWhite));
    EXPECT_FALSE(Icon(below, 0)->m_objFrame->activeSelf());
    EXPECT_FALSE(Pan(below, 0)->GetChild(0)->activeSelf());
    EXPECT_TRUE(Pan(below, 0)->GetChild(1)->activeSelf());
    EXPECT_TRUE(Same(Pan(below, 0)->GetChild(3)->GetComponent<eng::Text>()->color(), kRed));
    EXPECT_EQ(Label(below, "Alim/Text"), "Awaken more");
    EXPECT_TRUE(below->gameObject()->FindChild("Hp")->FindChild("disable")->activeSelf());
    EXPECT_FALSE(below->m_objGameitem->FindChild("Count")->activeSelf());  // a count of 1

    // 103: not owned: grey icon, not-owned mark, red status text.
    csRelationitem* notowned = Item(view, 103);
    EXPECT_TRUE(Same(Icon(notowned, 0)->m_imgOperator->color(), kGrey));
    EXPECT_TRUE(Pan(notowned, 0)->GetChild(0)->activeSelf());
    EXPECT_EQ(Label(Pan(notowned, 0), "Status"), "Not owned");
    EXPECT_TRUE(Same(Pan(notowned, 0)->GetChild(2)->GetComponent<eng::Text>()->color(), kRed));
    EXPECT_EQ(Icon(notowned, 0)->m_Myoperatordata.m_iUniqindex, 5);  // the placeholder's kind
    EXPECT_FALSE(notowned->m_objGameitem->activeSelf());
    EXPECT_EQ(Label(notowned, "Alim/Text"), "Operator missing");  // the alert names what is missing

    // One icon: the row is 1000 wide; two keep the template's width.
    EXPECT_FLOAT_EQ(below->gameObject()->rectTransform()->sizeDelta().x, 1000.f);
    EXPECT_NE(ready->gameObject()->rectTransform()->sizeDelta().x, 1000.f);
}

TEST_F(csRelationshipViewTest, RowsWhoseTextsDoNotReadAreNeverReady) {
    csRelationshipView* view = Open(0, Completed({}));
    ASSERT_NE(view, nullptr);
    // Rows exist only for the selected group, so the tab has to be chosen before these can be
    // looked up.
    view->OnClickedLeftmenu(3);
    // Rows that do not read are still listed in NUM order; they lose their readiness, not their
    // place.
    EXPECT_EQ(Shown(view), (std::vector<int32_t>{301, 302, 303, 304}));
    const struct {
        int32_t uniq;
        const char* why;
    } cases[] = {{301, "an operator that is not a number"},
                 {302, "fewer steps than operators"},
                 {303, "a reward item that is not a number"},
                 {304, "a reward count that is not a number"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        csRelationitem* item = Item(view, c.uniq);
        ASSERT_NE(item, nullptr);
        EXPECT_FALSE(item->m_objRecvtag->activeSelf());
        EXPECT_TRUE(Same(item->GetComponent<eng::Image>()->color(), kGrey));
        // Asks the row directly with an empty completed list, so the answer can come only from its
        // texts and the owned operators, not from an earlier completion.
        EXPECT_FALSE(item->m_dicRelationrow.IsReady({}, csRelationrow::Owned(*um)));
    }
    EXPECT_FALSE(Tabs(view)[2]->alert);
}

TEST_F(csRelationshipViewTest, NumbersReadWithoutThrowing) {
    // Spaces around a number are accepted, but the whole text has to be a number: "1.5" gives
    // nothing instead of 1. 99999999999 is above the int32 limit of 2147483647 and gives nothing
    // instead of wrapping.
    const struct {
        const char* text;
        std::optional<int32_t> value;
    } ints[] = {{"12", 12},
                {" 7 ", 7},
                {"-3", -3},
                {"", std::nullopt},
                {"x", std::nullopt},
                {"1.5", std::nullopt},
                {"99999999999", std::nullopt}};
    for (const auto& c : ints) EXPECT_EQ(csRelationrow::ReadInt(c.text), c.value) << c.text;
    EXPECT_EQ(csRelationrow::ReadInts("3, 4,5"), (std::vector<int32_t>{3, 4, 5}));
    // One empty entry rejects the whole list. Skipping it would shift the later entries, and
    // operators and steps are paired by position.
    EXPECT_FALSE(csRelationrow::ReadInts("3,,4").has_value());
    // This row has neither UNIQINDEX nor NUM, so it must not count as keyed.
    EXPECT_FALSE(csRelationrow::Read(Row({{"GROUPINDEX", "1"}, {"OPERATOR", "3"}, {"AWAKEN", "0"}})).keyed);
}

TEST_F(csRelationshipViewTest, TabsSwitchGroupsAndTheSelectedTabRebuildsNothing) {
    csRelationshipView* view = Open(0, Completed({}));
    ASSERT_NE(view, nullptr);
    // Kept to compare by address: had the tap on the selected tab rebuilt the list, a different
    // object would stand in first place.
    eng::GameObject* first = view->m_tRelationitemparent->GetChild(0);
    view->OnClickedLeftmenu(1);
    EXPECT_EQ(view->m_tRelationitemparent->GetChild(0), first);
    view->OnClickedLeftmenu(2);
    EXPECT_EQ(Shown(view), std::vector<int32_t>{201});
    const std::vector<Tab*> tabs = Tabs(view);
    EXPECT_FALSE(tabs[0]->selected);
    EXPECT_TRUE(tabs[1]->selected);
}

TEST_F(csRelationshipViewTest, AwakeningRewardTabsAreNamedAfterTheirOperator) {
    csRelationshipView* view = Open(1, Completed({}, 1));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Label(view, "Title/Titlelayount/Titlekor"), "Awakening rewards");
    const std::vector<Tab*> tabs = Tabs(view);
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(tabs[0]->caption, "Bryn");
    EXPECT_EQ(tabs[1]->caption, "Cora");
    // Operator 4 is owned at the required step 1, so its tab has a badge; operator 5 is not owned,
    // so its tab has none.
    EXPECT_TRUE(tabs[0]->alert);
    EXPECT_FALSE(tabs[1]->alert);
}

TEST_F(csRelationshipViewTest, LoadRefusalShowsThePopupAndLeavesTheListEmpty) {
    // Filled in beforehand so that the last check can show the refusal leaves the known
    // completions alone. The tables hold rows as well, so the empty list is due to the refusal and
    // not to missing data.
    um->m_arrRelationCompleteindexes[0] = {101};
    csRelationshipView* view = Open(
        0, testkit::Reply(ZGSProtocol::ZGS_GET_MYRELATIONSHIPS_FAIL_U, ZGS_GET_MYRELATIONSHIPS_FAIL_U{3}));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(Popups(), std::vector<std::string>{csRelationshipView::kFailText});
    EXPECT_TRUE(Tabs(view).empty());
    EXPECT_EQ(view->m_tRelationitemparent->childCount(), 0);
    EXPECT_EQ(um->m_arrRelationCompleteindexes[0], std::vector<int32_t>{101});
}

TEST_F(csRelationshipViewTest, CompletionAddsRewardsMarksTheRowAndClearsTheBadge) {
    // When both bonuses arrive the popup names only the power, while both totals still rise, as
    // the third case checks.
    const struct {
        int32_t hp, power;
        const char* content;  // the item-received popup's text
    } cases[] = {{0, 50, "Power +50"}, {30, 0, "HP +30"}, {30, 50, "Power +50"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // Set again for each case because the previous one has already added its rewards. The
        // empty load reply likewise takes back the completion of 101, so the row can be claimed
        // once more.
        um->m_hashMyitems[900] = ZGS_MYITEM{900, 2};
        um->m_iAddhp = 1;
        um->m_iAddpower = 2;
        csRelationshipView* view = Open(0, Completed({}));
        ASSERT_NE(view, nullptr);
        Script(ZGSProtocol::ZGS_RELATIONSHIP_COMPLETE, {Done({{900, 3}}, c.hp, c.power)});
        // Sent requests pile up over the cases, so each one waits for one more than it found.
        const size_t before = Sent(ZGSProtocol::ZGS_RELATIONSHIP_COMPLETE).size();
        ASSERT_TRUE(Press(Item(view, 101), ""));
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_RELATIONSHIP_COMPLETE, before + 1));
        const auto sent = Sent(ZGSProtocol::ZGS_RELATIONSHIP_COMPLETE).back();
        const std::optional<ZGS_RELATIONSHIP_COMPLETE> asked =
            testkit::Asked<ZGS_RELATIONSHIP_COMPLETE>(sent.m_arrPayload);
        ASSERT_TRUE(asked);
        const ZGS_RELATIONSHIP_COMPLETE& req = *asked;
        EXPECT_EQ(req.m_iIndex, 101);
        EXPECT_EQ(req.m_iRewardtype, 0);

        // Looked up again after the reply, so the checks hold whether or not the redraw kept the
        // same object.
        csRelationitem* item = Item(view, 101);
        EXPECT_TRUE(item->m_objRecvedback->activeSelf());
        EXPECT_FALSE(item->m_objRecvtag->activeSelf());
        // Now completed, 101 moves from second place to behind the open rows 102 and 103.
        EXPECT_EQ(Shown(view).back(), 101);
        EXPECT_EQ(um->m_hashMyitems.at(900).m_iCount, 5);
        EXPECT_EQ(um->m_iAddhp, 1 + c.hp);
        EXPECT_EQ(um->m_iAddpower, 2 + c.power);
        EXPECT_EQ(um->m_arrRelationCompleteindexes[0], std::vector<int32_t>{101});
        // 101 was the only ready row of group 1, so the badge goes with it. The selection must
        // survive that redraw.
        EXPECT_FALSE(Tabs(view)[0]->alert);
        EXPECT_TRUE(Tabs(view)[0]->selected);
        auto* recv =
            csItemrecvPopup::INSTANCE ? csItemrecvPopup::INSTANCE->GetComponent<csItemrecvPopup>() : nullptr;
        ASSERT_NE(recv, nullptr);
        EXPECT_EQ(recv->m_strContent->text(), c.content);
        ASSERT_TRUE(CloseItemrecv());
        // A completed row ignores its taps: no request starts (it would show the overlay at once).
        ASSERT_TRUE(Press(item, ""));
        EXPECT_EQ(Busy(), 0);
        // Two more frames give a request started by the tap the chance to turn up in the count.
        stepper.Step(2);
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_RELATIONSHIP_COMPLETE).size(), before + 1);
        view->OnClickedExit();
    }
}

TEST_F(csRelationshipViewTest, CompletionRefusalOrUnreadableSuccessChangesNothing) {
    // Both replies must end the same way. A success that cannot be read in full counts as a
    // failure, so no part of it may reach the user state.
    const struct {
        const char* name;
        PacketEntry reply;
    } cases[] = {
        {"refusal",
         testkit::Reply(ZGSProtocol::ZGS_RELATIONSHIP_COMPLETE_FAIL_U, ZGS_RELATIONSHIP_COMPLETE_FAIL_U{4})},
        {"cut success", testkit::Frame(ZGSProtocol::ZGS_RELATIONSHIP_COMPLETE_SUCC_U,
                                       [](proto::Writer& w) {
                                           w.I32(1);  // one stack announced, none sent
                                           return 4;
                                       })},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Popups also pile up; clearing them lets each case expect exactly one.
        ClearPopups();
        um->m_iAddpower = 0;
        csRelationshipView* view = Open(0, Completed({}));
        ASSERT_NE(view, nullptr);
        Script(ZGSProtocol::ZGS_RELATIONSHIP_COMPLETE, {c.reply});
        const size_t before = Sent(ZGSProtocol::ZGS_RELATIONSHIP_COMPLETE).size();
        // A row that is not ready still sends its request when tapped; only a completed one
        // ignores the tap.
        ASSERT_TRUE(Press(Item(view, 103), ""));  // not ready: the server refuses
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_RELATIONSHIP_COMPLETE, before + 1));
        EXPECT_EQ(Popups(), std::vector<std::string>{csRelationitem::kFailText});
        EXPECT_FALSE(Item(view, 103)->m_objRecvedback->activeSelf());
        EXPECT_TRUE(um->m_arrRelationCompleteindexes[0].empty());
        EXPECT_EQ(um->m_iAddpower, 0);
        // 101 is untouched and still ready, so the group keeps its badge.
        EXPECT_TRUE(Tabs(view)[0]->alert);
        EXPECT_EQ(csItemrecvPopup::INSTANCE.get(), nullptr);
        view->OnClickedExit();
    }
}

TEST_F(csRelationshipViewTest, IconTapsOpenTheDetailScreenUnlessCompleted) {
    csRelationshipView* view = Open(0, Completed({102}));
    ASSERT_NE(view, nullptr);
    // Icon 0 of row 101 is operator 3, which the user owns as 501, so the detail screen gets the
    // unique index.
    Icon(Item(view, 101), 0)->OnClickedIcon();
    ASSERT_NE(hub.detail, nullptr);
    EXPECT_EQ(hub.detail->shown, "owned 501");
    // The opener passed to the hub is the view's own object, not the row or the icon that was
    // tapped.
    EXPECT_EQ(hub.openers.back(), view->gameObject());
    // Operator 5 is not owned and has no unique index to pass, so the detail screen is opened by
    // kind.
    Icon(Item(view, 103), 0)->OnClickedIcon();
    EXPECT_EQ(hub.detail->shown, "kind 5");
    const size_t opened = hub.openers.size();
    Icon(Item(view, 102), 0)->OnClickedIcon();
    EXPECT_EQ(hub.openers.size(), opened);
}

TEST_F(csRelationshipViewTest, RowShownAgainRedrawsWithTheNewStep) {
    csRelationshipView* view = Open(0, Completed({}));
    ASSERT_NE(view, nullptr);
    csRelationitem* below = Item(view, 102);
    ASSERT_TRUE(below->m_objAlim->activeSelf());
    // Raises operator 3 to the step 2 that row 102 asks for. The change goes straight into the
    // user state and tells nobody, so the row stays as drawn until it is shown again.
    um->m_hashMyoperators.at(501).m_iAwaken = 2;
    below->gameObject()->SetActive(false);
    // Switching the row back on makes it read the user state again: the alert goes and the ready
    // tag appears, with no new load and on the same object.
    below->gameObject()->SetActive(true);
    EXPECT_FALSE(below->m_objAlim->activeSelf());
    EXPECT_TRUE(below->m_objRecvtag->activeSelf());
}

}  // namespace
