/*
 * Drives the item popup and its pages through the InventoryTest fixture, from the choice of page
 * to the packets sent and the state left in um. A request test queues the server's frames with
 * Script, presses the button, waits with Settle and then steps the frames in which popups appear
 * and close. That order matters, since the answer has to be queued before the request goes out.
 * The use and choice fixtures open the popup on their page and return its view, while the refund
 * page is reached through DropItempopup.
 */
#include "game/screens/inventory/csItempopup.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Look.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsItemuse.h"
#include "game/screens/inventory/InventoryTest.h"
#include "game/screens/inventory/csPackageselectView.h"
#include "game/screens/inventory/csRefunditemView.h"
#include "game/screens/inventory/csUseitemView.h"
#include "game/ui/csItemshortcut.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csOperatorrecvPopup.h"
#include "game/ui/csRequestTask.h"

namespace {

using namespace csWRITE_ZGSProtocol;

class csItempopupPages : public invtest::InventoryTest {
protected:
    // Passes no opener, so closing these popups sends no OnItempopupClosed message.
    csItempopup* Open(int32_t item, int32_t count, bool fromShortcut = false) {
        csItempopup* popup = inv->ShowItempopup();
        popup->InitItempopup(item, count, fromShortcut, nullptr);
        return popup;
    }
    // An empty Ref counts as not shown.
    static bool Shown(const eng::Ref<eng::GameObject>& o) { return o && o->activeSelf(); }
};

TEST_F(csItempopupPages, FamilyAndOpenerChooseThePage) {
    struct Case {
        int32_t item;
        bool fromShortcut;
        bool info, parts, use, select, usetab, infotab;
    };
    // The flags follow the order in Case: information, parts, use and choice page, then use tab
    // and information tab. Each row has one page set. 800010 reaches the parts page through
    // OnClickedInfoitem, which tests the family again after InitItempopup has ruled out a package.
    const std::vector<Case> cases{
        {101, false, true, false, false, false, false, true},
        {500100, false, false, false, true, false, true, true},
        {500100, true, true, false, false, false, false, true},   // from a shortcut: information only
        {500200, false, false, false, false, true, true, false},  // choice package: no information tab
        {800010, false, false, true, false, false, false, true},  // parts, also when opened as an item
    };
    for (const Case& c : cases) {
        csItempopup* p = Open(c.item, 3, c.fromShortcut);
        EXPECT_EQ(Shown(p->m_objInfoitem), c.info) << c.item;
        EXPECT_EQ(Shown(p->m_objInfoparts), c.parts) << c.item;
        EXPECT_EQ(Shown(p->m_objUseitem), c.use) << c.item;
        EXPECT_EQ(Shown(p->m_objSelectitem), c.select) << c.item;
        EXPECT_EQ(Shown(p->m_btnUseitem), c.usetab) << c.item;
        EXPECT_EQ(Shown(p->m_btnInfoitem), c.infotab) << c.item;
        EXPECT_TRUE(csUIView::IsBlockingPopupOpen());
        p->OnClickedExit();
        // Lets the destruction finish, so the next case starts without the old popup.
        stepper.Step(1);
        EXPECT_FALSE(csUIView::IsBlockingPopupOpen());
    }
}

TEST_F(csItempopupPages, MissingTableRowsShowNoPictureAndStayUsable) {
    csItempopup* p = Open(103, 1);  // a row without ICON
    EXPECT_EQ(Label(p->m_objInfoitem.get(), "Title"), "Plain");
    EXPECT_EQ(p->m_objInfoitem->FindChild("Icon")->GetComponent<eng::Image>()->sprite(), nullptr);
    // The same popup is set up again without being closed, so this also checks that an earlier
    // title does not linger when the new item has no row.
    p->InitItempopup(777, 1, false, nullptr);  // no row at all
    EXPECT_EQ(Label(p->m_objInfoitem.get(), "Title"), "");
    p->InitItempopup(1000099, 2, false, nullptr);  // equipment without a UI row: the page is kept
    EXPECT_TRUE(Press(p, "Exit"));
    // No step is needed before this check, because OnClickedExit clears INSTANCE itself and does
    // not wait for the object to be destroyed.
    EXPECT_FALSE(csUIView::IsBlockingPopupOpen());
}

TEST_F(csItempopupPages, PartsDropListFillsRowsOfSix) {
    csJsondatas& db = Store();
    // Each of these seven missions names the part twice, yet has to give a single entry. Seven
    // entries need two rows of six, hence the 12 children expected below.
    for (int32_t m = 1; m <= 7; ++m)
        db.m_hashMissionCsvs[m] = {uitest::Row({{"INDEX", std::to_string(m)},
                                                {"NAME", "MISSION " + std::to_string(m)},
                                                {"PARTSINDEX", "800010,800010"},
                                                {"PARTSRANK", "2,2"}})};
    // Two parts against one rank: the page has to build its list from columns of unequal length.
    db.m_hashMissionCsvs[8] = {
        uitest::Row({{"INDEX", "8"}, {"PARTSINDEX", "800010,800011"}, {"PARTSRANK", "2"}})};
    um->m_iMylastmission[0] = 3;
    csItempopup* p = Open(800010, 2);
    eng::GameObject* content = p->m_objInfoparts->FindChild("Missionlist/Content");
    ASSERT_NE(content, nullptr);
    EXPECT_EQ(content->childCount(), 12);  // 7 entries (one per mission) and 5 blanks
    EXPECT_EQ(Label(content->GetChild(0), "Enable/Name"), "미션 <size=35>1");
    // The missions are listed in ascending order with one entry each, so child k stands for
    // mission k + 1 here. With 3 as the last mission, the border of what is reachable lies between
    // children 3 and 4.
    EXPECT_TRUE(content->GetChild(3)->FindChild("Enable")->activeSelf());   // mission 4: reached + 1
    EXPECT_FALSE(content->GetChild(4)->FindChild("Enable")->activeSelf());  // mission 5: not yet
    EXPECT_EQ(p->m_objInfoparts->FindChild("Missionlist")->rectTransform()->sizeDelta().y, 195.f);
}

TEST_F(csItempopupPages, TheGachaButtonAndAReachableDropEntryLeadThereAndCloseThePopup) {
    csItempopup* p = Open(300003, 1);
    // The Ref reads null once the popup is destroyed, whereas the plain pointer p would dangle, so
    // the closing is checked through the Ref.
    eng::Ref<eng::GameObject> popup(p->gameObject());
    stepper.Step(1);  // the page's first frame links its gacha button
    // Drops what the hub recorded while the popup opened, so the comparison below sees the press
    // alone.
    hub->calls.clear();
    ASSERT_TRUE(Press(p, "Pages/Infoitem/Gachya"));
    stepper.Step(1);
    EXPECT_EQ(hub->calls, std::vector<std::string>{"Bottommenu3"}) << "the home world, for its gacha gate";
    // The hub call is there after the first step; the popup is gone after this second one.
    stepper.Step(1);
    EXPECT_EQ(popup.get(), nullptr);

    csJsondatas& db = Store();
    // With 3 as the last mission, mission 2 is within reach and mission 5 is not. The two entries
    // become children 0 and 1, and child 2 is the first of the blanks that fill the row.
    for (int32_t m : {2, 5})
        db.m_hashMissionCsvs[m] = {uitest::Row({{"INDEX", std::to_string(m)},
                                                {"NAME", "MISSION " + std::to_string(m)},
                                                {"PARTSINDEX", "800010"},
                                                {"PARTSRANK", "2"}})};
    um->m_iMylastmission[0] = 3;
    p = Open(800010, 2);
    popup = p->gameObject();
    eng::GameObject* content = p->m_objInfoparts->FindChild("Missionlist/Content");
    ASSERT_NE(content, nullptr);
    hub->calls.clear();
    EXPECT_FALSE(Press(content->GetChild(1), "Enable")) << "mission 5 is out of reach";
    // The result of the press is left unchecked on purpose of the case: what counts is that the
    // hub hears nothing.
    Press(content->GetChild(2), "Enable");  // a blank filler entry
    stepper.Step(2);
    EXPECT_TRUE(hub->calls.empty()) << "a blank entry leads nowhere";
    // Pressed last, because a reachable entry closes the popup and takes the list with it.
    ASSERT_TRUE(Press(content->GetChild(0), "Enable"));
    stepper.Step(2);
    EXPECT_EQ(hub->calls, std::vector<std::string>{"Briefing2"});
    EXPECT_EQ(popup.get(), nullptr);
}

TEST_F(csItempopupPages, ShortcutOpensInformationWithTheOwnedCount) {
    Own(500100, 8);
    eng::GameObject* icon = eng::GameObject::CreateUI("Icon", canvas);
    auto* shortcut = icon->AddComponent<csItemshortcut>();
    shortcut->InitItemshortcut(500100, nullptr);
    EXPECT_EQ(shortcut->COUNT, 8);
    // Item 101 is not owned in this test, so the 8 read here is still the count of 500100.
    shortcut->InitItemshortcut(101, nullptr);  // not owned: the count stays
    EXPECT_EQ(shortcut->COUNT, 8);
    // A tap on a shortcut holding this marker value opens no popup at all.
    shortcut->ITEMINDEX = csItemshortcut::kSkinEntry;
    shortcut->OnClickedItem();
    EXPECT_EQ(OpenPopup(), nullptr);
    shortcut->InitItemshortcut(500100, nullptr);
    inv->gameObject()->SetActive(false);  // also while the window is hidden
    shortcut->OnClickedItem();
    ASSERT_NE(OpenPopup(), nullptr);
    // 500100 is a package, so the missing use tab shows that the shortcut passed its origin on to
    // InitItempopup.
    EXPECT_TRUE(OpenPopup()->m_objInfoitem->activeSelf());
    EXPECT_FALSE(OpenPopup()->m_btnUseitem->activeSelf());
}

// What the look draws of a popup: the words of its placed objects whose box lies inside what
// their host shows of them (a box placed outside is cut away, as the window draws it).
void DrawnWords(const eng::GameObject* g, std::string& out) {
    // Stops at an object that is inactive or not placed, and so leaves out its whole subtree.
    if (!g->activeInHierarchy() || !eng::Look::Placed(*g)) return;
    const eng::LookState& l = g->look();
    // The box must lie entirely inside the clip area, with half a unit of slack for rounding: with
    // clipY at 100, a box at y 99.6 still counts and one at 99.4 does not.
    const bool inside = l.y >= l.clipY - 0.5f && l.y + l.h <= l.clipY + l.clipH + 0.5f &&
                        l.x >= l.clipX - 0.5f && l.x + l.w <= l.clipX + l.clipW + 0.5f;
    std::string_view w = eng::Look::WordsOf(*g).text;
    // A label whose look holds no words falls back to the text of its Text component.
    if (const auto* t = g->GetComponent<eng::Text>();
        t && w.empty() && l.kind == static_cast<std::uint8_t>(eng::LookKind::Label))
        w = t->text();
    // The bar ends each entry, so a search cannot match across the words of two neighbouring
    // objects.
    if (inside && !w.empty()) (out += w) += '|';
    // Children are visited even when this box was cut away, as each is measured against its own
    // clip area.
    for (int i = 0; i < g->childCount(); ++i) DrawnWords(g->GetChild(i), out);
}

TEST_F(csItempopupPages, TheInformationPageDrawsTheItemsNameAndDescriptionInsideThePopup) {
    // The search below stops before the line break, so it does not depend on how the break is
    // drawn.
    Store().m_hashIteminfo[101]->INFO = "Raises a rank.<BR>Kept in the hold.";
    Own(101, 5);
    struct Case {
        int32_t item;
        bool fromShortcut;
        const char* name;
    };
    const std::vector<Case> cases{
        {101, true, "Hardron"},   // a goods cell of a mail
        {101, false, "Hardron"},  // the inventory's cell
        {300003, true, "Essence 3"},
    };
    for (const Case& c : cases) {
        eng::GameObject* icon = eng::GameObject::CreateUI("Icon", canvas);
        auto* shortcut = icon->AddComponent<csItemshortcut>();
        shortcut->InitItemshortcut(c.item, nullptr);
        // Both ways in are tried, as the shortcut takes its own path to the popup with
        // fromShortcut set.
        if (c.fromShortcut) {
            shortcut->OnClickedItem();
        } else {
            Open(c.item, 5);
        }
        csItempopup* p = OpenPopup();
        ASSERT_NE(p, nullptr) << c.item;
        stepper.Step(2);
        // DrawnWords reads the look state, so the frames and this flush have to come before it.
        eng::Look::Flush();
        std::string words;
        DrawnWords(p->gameObject(), words);
        EXPECT_NE(words.find(c.name), std::string::npos) << c.item << ": " << words;
        if (c.item == 101) {
            EXPECT_NE(words.find("Raises a rank."), std::string::npos) << words;
        }
        // Popup and icon are both removed, so the next pass of the loop finds its own popup
        // through OpenPopup.
        p->OnClickedExit();
        eng::Destroy(icon);
        stepper.Step(1);
    }
}

// ---- use ----

class csUseitemViewTest : public csItempopupPages {
protected:
    // Always owns 20, whatever count the page is opened with; the count passed in is what the page
    // offers as its upper bound.
    csUseitemView* OpenUse(int32_t count) {
        Own(500100, 20);
        popup = Open(500100, count);
        return popup->m_objUseitem->GetComponent<csUseitemView>();
    }
    csItempopup* popup = nullptr;
};

TEST_F(csUseitemViewTest, TypedCountsAreReadWithoutThrowingAndClamped) {
    csUseitemView* use = OpenUse(20);
    // Text that is not a number as a whole gives 0, as "4x" does, while blanks and the zero-width
    // space around a digit are ignored. 99999999999 does not fit into 32 bits and has to end at
    // the bound of 20 instead of wrapping round.
    const std::vector<std::pair<std::string, int32_t>> cases{{"12", 12}, {"abc", 0}, {"99999999999", 20},
                                                             {"-5", 0},  {" 7 ", 7}, {"3\u200B", 3},
                                                             {"4x", 0},  {"21", 20}};
    for (const auto& [typed, want] : cases) {
        use->m_ifInput->SetText(typed);
        use->OnInputend();
        // Number, label and slider are compared after each entry, since all three have to show the
        // same choice.
        EXPECT_EQ(use->Current(), want) << typed;
        EXPECT_EQ(use->m_strCurcount->text(), std::to_string(want)) << typed;
        EXPECT_EQ(use->m_sldItemcount->value(), static_cast<float>(want)) << typed;
    }
    // The last typed case, "21", left the choice at 20, so both taps hit the upper bound.
    use->OnClickedPlus();
    use->OnClickedPlus();
    EXPECT_EQ(use->Current(), 20);  // plus at the bound keeps it
    // Brings the choice to 0, so that the minus below is tried at the lower bound.
    use->m_ifInput->SetText("0");
    use->OnInputend();
    use->OnClickedMinus();
    EXPECT_EQ(use->Current(), 0);
    use->OnClickedUse();  // 0 sends nothing
    stepper.Step(3);
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_USE_PACKAGE_ITEM).empty());
}

TEST_F(csUseitemViewTest, ABatchWithSeveralGrantsShowsOnePopupThenOperatorAndSkin) {
    um->m_lGold = 5;
    csUseitemView* use = OpenUse(20);
    use->m_ifInput->SetText("3");
    use->OnInputend();
    ZGS_MYOPERATOR op;
    op.m_iUniqindex = 77;
    op.m_iOperatorindex = 4;
    // The answer comes as one start frame, two grant frames and an end frame. The start frame
    // carries the package, the number used and the new gold and crystal; the grants are spread
    // over both middle frames, so they have to be added up before anything is shown.
    Script(
        ZGSProtocol::ZGS_USE_PACKAGE_ITEM,
        {testkit::Frame(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_START_U,
                        [](proto::Writer& w) {
                            return WRITE_ZGS_USE_PACKAGE_ITEM_START_U(w, 500100, 3, 900, 40, {0, 2, 0, 0}, 0);
                        }),
         testkit::Frame(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_U,
                        [](proto::Writer& w) {
                            return WRITE_ZGS_USE_PACKAGE_ITEM_U(w, 3, {{7, 100}, {101, 2}, {1100003, 1}}, 0,
                                                                {}, 0, {}, 0, {}, 0, {});
                        }),
         testkit::Frame(
             ZGSProtocol::ZGS_USE_PACKAGE_ITEM_U,
             [&](proto::Writer& w) {
                 return WRITE_ZGS_USE_PACKAGE_ITEM_U(w, 2, {{9, 5}, {101, 3}}, 0, {}, 0, {}, 0, {}, 1, {op});
             }),
         testkit::Frame(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_END_U,
                        [](proto::Writer& w) { return WRITE_ZGS_USE_PACKAGE_ITEM_END_U(w); })});
    use->OnClickedUse();
    // The sent list is expected to hold a single packet, which shows that the busy flag already
    // holds right after the first tap.
    use->OnClickedUse();  // a second tap while the task runs is ignored
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_PACKAGE_ITEM));
    const auto sent = Sent(ZGSProtocol::ZGS_USE_PACKAGE_ITEM);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].m_arrPayload.size(), 20u);
    // The 900 from the start frame replaces the earlier 5 and is not added to it.
    EXPECT_EQ(um->m_lGold, 900);
    EXPECT_EQ(um->m_iCrystal, 40);
    // 20 owned less the 3 used.
    EXPECT_EQ(um->m_hashMyitems.at(500100).m_iCount, 17);
    // 2 from the first grant frame plus 3 from the second.
    EXPECT_EQ(um->m_hashMyitems.at(101).m_iCount, 5);
    // Entries 7 and 9 were granted as well, but must not turn into inventory items.
    EXPECT_EQ(um->m_hashMyitems.count(7), 0u);
    EXPECT_EQ(um->m_hashMyitems.count(9), 0u);
    EXPECT_EQ(um->m_hashMyoperators.count(77), 1u);
    ASSERT_EQ(ReceivedPopups(), 1);  // both grants in one popup
    // The order is part of the check, and one set of refreshes covers both grant frames.
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"RefreshMygold", "RefreshQuest", "RefreshItems"}));

    // Searches the canvas anew on each call, so no pointer is kept across the closing of one popup
    // and the opening of the next. Inactive popups are passed over.
    const auto recvpopup = [&]() -> csOperatorrecvPopup* {
        for (int i = 0; i < canvas->childCount(); ++i)
            if (auto* p = canvas->GetChild(i)->GetComponent<csOperatorrecvPopup>();
                p && p->gameObject()->activeSelf())
                return p;
        return nullptr;
    };
    stepper.Step(60);  // 1 s: still waiting
    EXPECT_EQ(recvpopup(), nullptr);
    // Together with the 60 steps before, this makes 100 steps, or about 1.7 s, so the wait has to
    // end between 1 s and then.
    stepper.Step(40);
    ASSERT_NE(recvpopup(), nullptr);
    EXPECT_EQ(recvpopup()->m_iOperatorindex, 4);
    stepper.Step(300);  // a popup takes the tap once it has been open a while
    recvpopup()->OnClickedExit();
    stepper.Step(2);
    ASSERT_NE(recvpopup(), nullptr);  // the skin follows at once
    // The skin 1100003 from the first grant frame is shown with operator index 3, after the
    // operator from the second frame.
    EXPECT_EQ(recvpopup()->m_iOperatorindex, 3);
    stepper.Step(300);
    recvpopup()->OnClickedExit();
    // The item popup has to outlive the reward popups and goes within the next few steps.
    EXPECT_NE(OpenPopup(), nullptr);
    stepper.Step(4);
    EXPECT_EQ(OpenPopup(), nullptr);  // the item popup closed itself
}

TEST_F(csUseitemViewTest, AFailureShowsTheGenericTextAndClosesThePopup) {
    csUseitemView* use = OpenUse(20);
    Script(ZGSProtocol::ZGS_USE_PACKAGE_ITEM,
           {testkit::Reply(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_FAIL_U, ZGS_USE_PACKAGE_ITEM_FAIL_U{3})});
    use->OnClickedUse();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_PACKAGE_ITEM));
    stepper.Step(3);
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage(csRequestTask::kFailText)});
    EXPECT_EQ(OpenPopup(), nullptr);
    // A failed use must not take anything: all 20 packages are still there.
    EXPECT_EQ(um->m_hashMyitems.at(500100).m_iCount, 20);
}

// Feeds frames straight to ProcessUsePackageItem with no popup and no request, as the choice page
// does with the answer it gets. The inventory and gold must change here too, while operators and
// skin come back to the caller for showing.
TEST_F(csUseitemViewTest, RepliesHandedOnGoThroughTheReplyTable) {
    Own(500100, 20);
    ZGS_MYOPERATOR op;
    op.m_iUniqindex = 78;
    op.m_iOperatorindex = 5;
    std::vector<PacketEntry> replies{
        testkit::Frame(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_START_U,
                       [](proto::Writer& w) {
                           return WRITE_ZGS_USE_PACKAGE_ITEM_START_U(w, 500100, 1, 70, 8, {0, 0, 0, 0}, 0);
                       }),
        testkit::Frame(
            ZGSProtocol::ZGS_USE_PACKAGE_ITEM_U,
            [&](proto::Writer& w) {
                return WRITE_ZGS_USE_PACKAGE_ITEM_U(w, 1, {{1100003, 1}}, 0, {}, 0, {}, 0, {}, 1, {op});
            }),
        testkit::Frame(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_END_U,
                       [](proto::Writer& w) { return WRITE_ZGS_USE_PACKAGE_ITEM_END_U(w); })};
    // Filled in by the call; 0 is the starting value callers use for no skin.
    int32_t skin = 0;
    const std::vector<ZGS_MYOPERATOR> operators = csUseitemView::ProcessUsePackageItem(replies, skin);
    ASSERT_EQ(operators.size(), 1u);
    EXPECT_EQ(operators[0].m_iOperatorindex, 5);
    EXPECT_EQ(skin, 1100003);
    EXPECT_EQ(um->m_hashMyitems.at(500100).m_iCount, 19);
    EXPECT_EQ(um->m_hashMyoperators.count(78), 1u);
    EXPECT_EQ(um->m_lGold, 70);
}

// ---- package choice ----

class csPackageselectViewTest : public csItempopupPages {
protected:
    // Both fixtures keep the popup in a member, but here the page is the choice page, as 500200 is
    // a choice package.
    csPackageselectView* OpenChoice() {
        Own(500200, 2);
        popup = Open(500200, 2);
        return popup->m_objSelectitem->GetComponent<csPackageselectView>();
    }
    static bool SlotShown(csPackageselectView* v, int k) { return v->m_objSelectitems[k]->activeSelf(); }
    static bool Child(csPackageselectView* v, int k, const char* name) {
        return v->m_objSelectitems[k]->FindChild(name)->activeSelf();
    }
    csItempopup* popup = nullptr;
};

TEST_F(csPackageselectViewTest, SlotsFollowTheDataColumnsAndSendTheirChoice) {
    csPackageselectView* v = OpenChoice();
    // Slots 1 and 3 have no reward in the data. The others keep their places and do not close the
    // gap, since the slot number decides which choice is sent.
    EXPECT_EQ((std::vector<bool>{SlotShown(v, 0), SlotShown(v, 1), SlotShown(v, 2), SlotShown(v, 3)}),
              (std::vector<bool>{true, false, true, false}));
    EXPECT_TRUE(Child(v, 0, "Count"));   // "5"
    EXPECT_FALSE(Child(v, 2, "Count"));  // "1"
    EXPECT_EQ(Label(v->m_objSelectitems[0].get(), "Count/Text"), "5");
    // Nothing is marked yet, so this brings the reminder and not the question.
    v->OnClickedExcuteSelect();
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage("아이템을 선택해 주세요.")});
    ClearPopups();
    // Two taps in a row: the mark has to move from slot 0 to slot 2, not stand on both.
    v->OnClickedSelectitem(0);
    v->OnClickedSelectitem(2);
    EXPECT_FALSE(Child(v, 0, "Select"));
    EXPECT_TRUE(Child(v, 2, "Select"));
    v->OnClickedExcuteSelect();
    ASSERT_TRUE(Answer(false));  // Cancel keeps the mark
    EXPECT_TRUE(Child(v, 2, "Select"));
    // An end frame alone completes the request, which is enough here because the test looks at
    // what was sent.
    Script(ZGSProtocol::ZGS_USE_PACKAGE_ITEM,
           {testkit::Frame(ZGSProtocol::ZGS_USE_PACKAGE_ITEM_END_U,
                           [](proto::Writer& w) { return WRITE_ZGS_USE_PACKAGE_ITEM_END_U(w); })});
    v->OnClickedExcuteSelect();
    ASSERT_TRUE(Answer(true));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_PACKAGE_ITEM));
    const auto sent = Sent(ZGSProtocol::ZGS_USE_PACKAGE_ITEM);
    ASSERT_EQ(sent.size(), 1u);
    const auto asked = testkit::Asked<ZGS_USE_PACKAGE_ITEM>(sent[0].m_arrPayload);
    ASSERT_TRUE(asked);
    const ZGS_USE_PACKAGE_ITEM& rec = *asked;
    EXPECT_EQ(rec.m_iItemindex, 500200);
    EXPECT_EQ(rec.m_iCount, 1);
    // Slot 2 is sent as slot + 2 = 4, the number of its data column.
    EXPECT_EQ(rec.m_iSelectindex, 4);
}

TEST_F(csPackageselectViewTest, AnOwnedSkinIsMarkedAndCannotBeChosen) {
    // Has to come before the page opens, since ownership is looked up while the slots are being
    // filled and not on the tap.
    Own(1100003, 1);
    csPackageselectView* v = OpenChoice();
    EXPECT_TRUE(Child(v, 2, "gettag"));
    v->OnClickedSelectitem(2);
    EXPECT_FALSE(Child(v, 2, "Select"));
}

// ---- refund ----

class csRefunditemViewTest : public csItempopupPages {};

TEST_F(csRefunditemViewTest, GoldTextFollowsTheChoice) {
    // Item 102 is worth 150 apiece: 7 x 150 = 1050, written with a thousands separator. Items that
    // bring no gold still show "+ 0" and not an empty text.
    const std::vector<std::tuple<int32_t, int32_t, std::string>> cases{
        {102, 7, "+ 1,050"}, {102, 1, "+ 150"}, {102, 0, "+ 0"}, {101, 9, "+ 0"}, {999, 3, "+ 0"}};
    for (const auto& [item, count, want] : cases)
        EXPECT_EQ(csRefunditemView::GoldText(item, count), want) << item << " x " << count;
}

TEST_F(csRefunditemViewTest, RefundingEverythingKeepsACountZeroEntryAndShowsTheGain) {
    Own(102, 7);
    um->m_lGold = 1000;
    csItempopup* popup = inv->ShowItempopup();
    popup->DropItempopup(102, 7, false);
    auto* page = popup->m_objRefunditem->GetComponent<csRefunditemView>();
    // The page opens with the choice at its upper bound, so the text starts from all 7; one minus
    // gives 6 x 150 = 900.
    EXPECT_EQ(page->m_strRetgold->text(), "+ 1,050");
    page->OnClickedMinus();
    EXPECT_EQ(page->m_strRetgold->text(), "+ 900");
    // Back to 7, so that the request below refunds the whole stock.
    page->OnClickedPlus();
    Script(ZGSProtocol::ZGS_REFUND_ITEM,
           {testkit::Frame(ZGSProtocol::ZGS_REFUND_ITEM_SUCC_U, [](proto::Writer& w) {
               // The answer carries the new totals, not the differences: 0 left of item 102, and
               // 1000 + 1050 = 2050 gold.
               return WRITE_ZGS_REFUND_ITEM_SUCC_U(w, {{{102, 0}}}, 2050);
           })});
    page->OnClickedUse();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_REFUND_ITEM));
    const auto sent = testkit::Asked<ZGS_REFUND_ITEM>(Sent(ZGSProtocol::ZGS_REFUND_ITEM)[0].m_arrPayload);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->m_iCount, 7);
    EXPECT_EQ(um->m_lGold, 2050);
    // The entry has to stay in the map with count 0. Code that asks for ownership must therefore
    // test the count and not just whether the entry exists.
    ASSERT_EQ(um->m_hashMyitems.count(102), 1u);
    EXPECT_EQ(um->m_hashMyitems.at(102).m_iCount, 0);
    ASSERT_EQ(ReceivedPopups(), 1);
    stepper.Step(2);
    EXPECT_EQ(OpenPopup(), nullptr);
}

}  // namespace
