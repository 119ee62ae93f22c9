// Paid missions: the tabs and the opening chapter from the list reply, the cover of an unowned
// pass, the tab rules, and claims (crystal items, new stacks, a reply without a reward).
#include "game/screens/mission/csPaidmissionView.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Messages.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/net/csReplyBatch.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsMissioninfo.h"
#include "game/screens/mission/csMissionTemplates.h"
#include "game/screens/mission/csMissionrows.h"
#include "game/screens/mission/csPaidmissionitem.h"
#include "game/state/csReplyTable.h"
#include "game/ui/csBuypopupLink.h"
#include "game/ui/csLeftmenuTab.h"
#include "game/ui/csLobbyHub.h"
#include "game/ui/csMarketcard.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/ScreenTest.h"

namespace {

using uitest::Row;

// A tab stand-in: what the screen set on it.
struct Tab : eng::Component, csLeftmenuTab {
    // Keeps the index, caption and disabled flag for the checks and ignores the owner and the last
    // flag. The parameters hide the members of the same name, hence the explicit this.
    void InitLeftmenu(eng::GameObject*, int32_t index, const std::string& caption, bool disabled,
                      bool) override {
        this->index = index;
        this->caption = caption;
        this->disabled = disabled;
    }
    // Must return the index given at creation, because the view looks up the selected tab through
    // it.
    int32_t UNIQINDEX() const override { return index; }
    void ShowSelected(bool s) override { selected = s; }
    int32_t index = 0;
    std::string caption;
    bool disabled = false, selected = false;
};

// A market card stand-in: what the screen filled it with; its button as the market's card has one.
struct Card : eng::Component, csMarketcard {
    void InitMarketcard(const ZGS_MYMARKETPLANETITEM& s, const csRow& r) override {
        state = s;
        row = r;
        // Counts the fillings, so a test can tell a card filled once from one filled again with
        // the same data.
        ++fills;
    }
    ZGS_MYMARKETPLANETITEM state;
    csRow row;
    int fills = 0;
};

// The lobby as the screen reaches it: the buy popup's openings and closings and the redraws.
struct PassHub : csLobbyHub {
    // Registers itself as the current lobby, which is the only way the view reaches it. Without a
    // PassHub in scope the view skips its lobby calls.
    PassHub() { CURRENT = this; }
    ~PassHub() override {
        // Clears the pointer only while it still names this object, so a hub created later would
        // not be unregistered.
        if (CURRENT == this) CURRENT = nullptr;
    }
    void ShowMarketplanetBuypopup(eng::GameObject* o, const ZGS_MYMARKETPLANETITEM& state, int32_t type,
                                  int32_t userdata) override {
        opener = o;
        // Writes the pass key, market type and user data into one string, for example "ask 100001
        // 6 0", so that a single comparison checks all three.
        calls.push_back("ask " + std::to_string(state.m_iUniqindex) + " " + std::to_string(type) + " " +
                        std::to_string(userdata));
    }
    void HideMarketplanetBuypopup() override { calls.push_back("hide"); }
    void RefreshMygold() override { calls.push_back("gold"); }
    eng::GameObject* opener = nullptr;
    // One list for all calls, which keeps their order: the purchase test relies on it to see that
    // "hide" comes last.
    std::vector<std::string> calls;
};

// The first list holds one flag per chapter by position, not chapter numbers: {1, 0, 1} means that
// chapters 1 and 3 are owned. The second holds the row indexes already claimed.
PacketEntry List(std::vector<int32_t> chapters, std::vector<int32_t> indexes) {
    ZGS_GET_MYPAIDMISSIONS_SUCC_U rec;
    // The size is read before the vector is moved away; the other way round the count could no
    // longer be relied on.
    rec.m_iChaptercount = static_cast<int32_t>(chapters.size());
    rec.m_arrChapters = std::move(chapters);
    rec.m_iIndexcount = static_cast<int32_t>(indexes.size());
    rec.m_arrIndexes = std::move(indexes);
    return testkit::Reply(ZGSProtocol::ZGS_GET_MYPAIDMISSIONS_SUCC_U, rec);
}

// The reply to a claim. An empty item list is a valid case and stands for a claim that brought no
// reward.
PacketEntry Claimed(int32_t paidindex, std::vector<ZGS_MYITEM> items) {
    ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U rec;
    rec.m_iItemcount = static_cast<int32_t>(items.size());
    rec.m_arrItems = std::move(items);
    rec.m_iPaidindex = paidindex;
    return testkit::Reply(ZGSProtocol::ZGS_MYPAIDMISSIONS_COMPLETE_SUCC_U, rec);
}

class Paidmission : public testkit::ScreenTest {
protected:
    void SetUp() override {
        // The base setup runs first, since the lines below already use the table store and the
        // user state.
        ScreenTest::SetUp();
        RegisterMissionTemplates();
        eng::Resources::RegisterTemplate("Prefabs/UI/Libraryleftmenu", [](eng::GameObject* parent) {
            eng::GameObject* obj = eng::GameObject::CreateUI("Tab", parent);
            obj->AddComponent<Tab>();
            return obj;
        });
        // Each chapter gets two rows numbered from its own digit, so chapter 1 has 101 and 102.
        // They need missions 5 and 30, one on each side of the last mission set below.
        for (int32_t chapter : {1, 2, 3}) {
            const std::string c = std::to_string(chapter);
            Store().m_dicPaidmissions_chapter[chapter] = {
                Row({{"UNIQINDEX", c + "01"},
                     {"DATA3", "5"},
                     {"ITEMINDEX", "509001"},
                     {"DATA1", "2"},
                     {"TITLE_ENG", "First"},
                     {"BANNERTITLE_ENG", "Banner " + c}}),
                Row({{"UNIQINDEX", c + "02"}, {"DATA3", "30"}, {"ITEMINDEX", "14"}, {"DATA1", "3"}}),
            };
        }
        auto crystal = std::make_shared<jsIteminfo>();
        // The crystals one piece of this item is worth: a reward of two pieces credits 2 x 100 =
        // 200 in the claim test.
        crystal->DATA21 = "100";
        Store().m_hashIteminfo[509001] = crystal;
        Store().m_hashIteminfo[14] = std::make_shared<jsIteminfo>();
        eng::Resources::RegisterTemplate(csMarketcard::kTemplatePath, [](eng::GameObject* parent) {
            eng::GameObject* obj = eng::GameObject::CreateUI("ItemBig", parent);
            obj->AddComponent<Card>();
            // The pass test presses this child by its name, so the name must stay "Button".
            eng::GameObject::CreateUI("Button", obj)->AddComponent<eng::Button>();
            return obj;
        });
        // The table has to be created before the next line can write into it. It sells only the
        // pass of chapter 1, which leaves chapters 2 and 3 to show the case without a card.
        Store().m_hashMarketplanetcsvs[6].emplace();
        (*Store().m_hashMarketplanetcsvs[6])[100001] = Row({{"INDEX", "100001"}, {"DESC_ENG", "Pass 1"}});
        // All three chapters are reached by default; tests about locked tabs lower this value
        // before opening the view.
        um->m_iMylastchapter[0] = 3;
        um->m_iMylastmission[0] = 10;
    }
    // Opens the view and waits for its list. The nth argument is the number of list requests
    // expected so far in the test, so a test that opens several views passes 1, 2, 3.
    csPaidmissionView* Open(PacketEntry reply, size_t nth = 1) {
        // The reply is scripted before the view starts, because InitRelationshipView sends the
        // request.
        Script(ZGSProtocol::ZGS_GET_MYPAIDMISSIONS, {std::move(reply)});
        eng::GameObject* obj = csUIView::OpenOnCanvas(
            eng::Resources::Load<eng::ObjectTemplate>(csPaidmissionView::kTemplatePath));
        obj->SetActive(true);
        auto* view = obj->GetComponent<csPaidmissionView>();
        view->InitRelationshipView();
        EXPECT_TRUE(Settle(ZGSProtocol::ZGS_GET_MYPAIDMISSIONS, nth));
        stepper.Step();
        return view;
    }
    // Reads the rows as they stand among the children. After a chapter change the tests step once
    // before calling it, so that destroyed rows are gone.
    static std::vector<csPaidmissionitem*> Rows(const csPaidmissionView* view) {
        std::vector<csPaidmissionitem*> out;
        for (int i = 0; i < view->m_tfPaidmissionparent->childCount(); ++i)
            out.push_back(view->m_tfPaidmissionparent->GetChild(i)->GetComponent<csPaidmissionitem>());
        return out;
    }
    // An unset reference counts as not shown.
    static bool Shown(const eng::Ref<eng::GameObject>& obj) { return obj && obj->activeSelf(); }
    static bool Complete(const csPaidmissionitem* row) {
        // "Complete" mirrors the claimable flag only; a row already received can still have it
        // active.
        return row->m_btnReward->transform()->Find("Complete")->gameObject()->activeSelf();
    }
};

TEST_F(Paidmission, ChapterFlagsPickTheOpeningChapter) {
    struct Case {
        std::vector<int32_t> flags;
        int32_t lastchapter, opening;
        std::vector<int32_t> paid;
        bool cover;
    };
    // Covers a gap between owned chapters, no pass at all, and a list shorter than the table,
    // where the missing third flag counts as not owned.
    const Case cases[] = {
        {{1, 0, 1}, 3, 3, {1, 3}, false},
        {{0, 0, 0}, 3, 1, {}, true},
        {{0, 1}, 3, 2, {2}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opening);
        um->m_iMylastchapter[0] = c.lastchapter;
        // The case number comes from pointer arithmetic, so the loop variable must stay a
        // reference into the array; a copy would give a meaningless distance.
        csPaidmissionView* view = Open(List(c.flags, {101}), &c - cases + 1);
        EXPECT_EQ(view->m_iSelectedchapter, c.opening);
        EXPECT_EQ(um->m_arrPaidchapters, c.paid);
        EXPECT_EQ(Shown(view->m_objDisable), c.cover);
        EXPECT_EQ(view->m_strBannertext->text(), "Banner " + std::to_string(c.opening));
        EXPECT_EQ(Shown(view->m_Itembig), c.opening == 1 && c.cover);  // only chapter 1's pass is on sale
        // Three tabs before the placeholder, captions by chapter.
        ASSERT_EQ(view->m_tfLeftmenuparent->childCount(), 4);
        EXPECT_EQ(view->m_tfLeftmenuparent->GetChild(3)->name(), "Placeholder");
        EXPECT_EQ(view->m_tfLeftmenuparent->GetChild(1)->GetComponent<Tab>()->caption, "Chapter 2");
        // Each case removes its view and steps once, so the next one does not open beside it.
        eng::Destroy(view->gameObject());
        stepper.Step();
    }
}

TEST_F(Paidmission, ThePassCardOffersTheChaptersPassAndAsksAboutItHere) {
    PassHub hub;
    // With no pass owned the view opens chapter 1, the one chapter whose pass is on sale here.
    csPaidmissionView* view = Open(List({0, 0, 0}, {}));
    auto* card = view->m_Itembig->GetComponent<Card>();
    // Stops here if the card is missing, as the checks below dereference it.
    ASSERT_NE(card, nullptr);
    EXPECT_TRUE(Shown(view->m_Itembig));
    EXPECT_EQ(card->fills, 1);
    EXPECT_EQ(card->state.m_iUniqindex, 100001);
    EXPECT_EQ(card->state.m_iBuycount, 0);
    EXPECT_EQ(missionrows::Text(card->row, "DESC_ENG"), "Pass 1");
    ASSERT_TRUE(Press(view->m_Itembig.get(), "Button"));
    EXPECT_EQ(hub.calls, std::vector<std::string>{"ask 100001 6 0"});
    EXPECT_EQ(hub.opener, view->gameObject()) << "the answer comes back to this screen";
    // A chapter the market sells no pass for shows no card and asks nothing.
    view->OnClickedLeftmenu(2);
    EXPECT_FALSE(Shown(view->m_Itembig));
    // Calls the handler directly, although the card is hidden, to reach the handler's own check.
    // The single call counted below is the earlier press.
    view->OnClickedMarketitem();
    EXPECT_EQ(hub.calls.size(), 1u);
}

TEST_F(Paidmission, ThePurchasesAnswerUncoversTheChapter) {
    struct Case {
        const char* name;
        PacketEntry reply;
        const char* popup;  // none: no message
        bool owned;
    };
    // A purchase reply carries the new crystal balance, not the price: 540 before becomes 40. The
    // mail count, in contrast, is added to the one held: 1 + 2 = 3.
    ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U ok;
    ok.m_iMarketplanettype = 6;
    ok.m_iUniqindex = 100001;
    ok.m_iCrystal = 40;
    ok.m_lGold = 900;
    ok.m_iNewmailcount = 2;
    // The last case has the success opcode with a body of two bytes, too short for the record, so
    // it ends as unreadable and shows the general failure text.
    const Case cases[] = {
        {"bought", testkit::Reply(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U, ok), nullptr, true},
        {"no crystal",
         testkit::Reply(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U,
                        ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U{3}),
         "크리스탈이 부족합니다.", false},
        {"sold out",
         testkit::Reply(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U,
                        ZGS_BUY_MYMARKETPLANET_ITEM_FAIL_U{1}),
         "품절되었습니다.", false},
        {"undecodable", PacketEntry{proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U), {1, 2}},
         csRequestTask::kFailText, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew in each round, so the recorded calls belong to this case alone.
        PassHub hub;
        ClearPopups();
        um->m_iCrystal = 540;
        // The list without passes also takes back the pass bought in the first case; otherwise the
        // refusals would start with chapter 1 owned.
        csPaidmissionView* view = Open(List({0, 0, 0}, {}), &c - cases + 1);
        um->m_iNewmailcount = 1;
        // As the buy popup hands it on: the reply table has applied the reply once.
        csReplyBatch batch;
        batch.m_iRequest = proto::Op(ZGSProtocol::ZGS_BUY_MYMARKETPLANET_ITEM);
        batch.m_arrReplies = {c.reply};
        batch.m_bComplete = true;
        // This call changes the user state, and the view must only display the result. Applied a
        // second time, the reply would raise the mail count to 5 instead of 3.
        const csReplyAnswer answer =
            um->Replies().ApplyAnswer(batch, typeid(ZGS_BUY_MYMARKETPLANET_ITEM_SUCC_U));
        // The argument points to a local answer, so the message has to be handled before
        // SendMessage returns. The checks right after it depend on that too.
        csPacketArg arg(c.reply, &answer);
        view->gameObject()->SendMessage("ProcessBuyMymarketplanetItem",
                                        eng::MessageArg(static_cast<eng::Object*>(&arg)));
        EXPECT_EQ(um->m_iNewmailcount, c.owned ? 3 : 1) << "the pass's mails counted once";
        EXPECT_EQ(csPaidmissionView::OwnsPass(1), c.owned);
        EXPECT_EQ(Shown(view->m_objDisable), !c.owned);
        EXPECT_EQ(Shown(view->m_Itembig), !c.owned);
        EXPECT_EQ(um->m_iCrystal, c.owned ? 40 : 540) << "the crystals paid";
        // The expected text passes through the same message lookup as the popup's, so the test
        // compares what is displayed and not the raw key.
        EXPECT_EQ(Popups(), c.popup ? std::vector<std::string>{csMessagePopup::GetEngmessage(c.popup)}
                                    : std::vector<std::string>{});
        EXPECT_EQ(hub.calls.back(), "hide") << "the buy popup goes in every case";
        // The gold display is refreshed once after a purchase and not at all after a refusal or an
        // unreadable reply.
        EXPECT_EQ(std::count(hub.calls.begin(), hub.calls.end(), "gold"), c.owned ? 1 : 0);
        eng::Destroy(view->gameObject());
        stepper.Step();
    }
}

TEST_F(Paidmission, RowsAndTabRules) {
    // With chapter 2 as the last one reached, the third tab, at index 2, must be disabled.
    um->m_iMylastchapter[0] = 2;
    csPaidmissionView* view = Open(List({}, {101}));
    EXPECT_TRUE(view->m_tfLeftmenuparent->GetChild(2)->GetComponent<Tab>()->disabled);
    std::vector<csPaidmissionitem*> rows = Rows(view);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(Shown(rows[0]->m_objRecvedback));  // received before
    // Row 101 needs mission 5 and the player has reached 10, so it stays complete although its
    // reward was already taken.
    EXPECT_TRUE(Complete(rows[0]));
    EXPECT_FALSE(Complete(rows[1]));  // mission 30 not reached
    // The count label appears for amounts above one; this row grants three pieces.
    EXPECT_EQ(Label(rows[1], "Gameitem/Count/Text"), "3");
    // Beyond the last reached chapter, and the selected chapter again: nothing changes.
    view->OnClickedLeftmenu(3);
    view->OnClickedLeftmenu(1);
    stepper.Step();
    EXPECT_EQ(view->m_iSelectedchapter, 1);
    // Compares object addresses: equal pointers show that the two ignored clicks did not rebuild
    // the rows.
    EXPECT_EQ(Rows(view)[0], rows[0]);
    view->OnClickedLeftmenu(2);
    stepper.Step();
    EXPECT_EQ(view->m_iSelectedchapter, 2);
    EXPECT_TRUE(view->m_tfLeftmenuparent->GetChild(1)->GetComponent<Tab>()->selected);
    EXPECT_FALSE(view->m_tfLeftmenuparent->GetChild(0)->GetComponent<Tab>()->selected);
    // The claimed index 101 belongs to chapter 1. The first row here is 201, so it must not look
    // received.
    EXPECT_FALSE(Shown(Rows(view)[0]->m_objRecvedback));
}

// A refusal must give exactly one message. The one child left among the tabs is the placeholder,
// which shows that no tab was built.
TEST_F(Paidmission, AFailedListShowsTheErrorAndNothingElse) {
    csPaidmissionView* view =
        Open(testkit::Reply(ZGSProtocol::ZGS_GET_MYPAIDMISSIONS_FAIL_U, ZGS_GET_MYPAIDMISSIONS_FAIL_U{1}));
    EXPECT_EQ(Popups(),
              std::vector<std::string>{csMessagePopup::GetEngmessage(csPaidmissionView::kFailText)});
    EXPECT_EQ(view->m_tfLeftmenuparent->childCount(), 1);
    EXPECT_EQ(view->m_tfPaidmissionparent->childCount(), 0);
}

TEST_F(Paidmission, ClaimsCreditTheirReward) {
    struct Case {
        const char* name;
        std::vector<ZGS_MYITEM> reward;
        int32_t crystals;
        int32_t tickets;  // held item 14 after the claim, -1: none held
    };
    // Item 509001 is turned into crystals and leaves no stack, while item 14 creates a stack of
    // three.
    const Case cases[] = {
        {"crystal item", {{509001, 2}}, 200, -1},
        {"new item", {{14, 3}}, 0, 3},
        {"no reward", {}, 0, -1},  // nothing credited, the row still received
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The user state outlives each case, so the balance and the items are reset before the
        // next claim.
        um->m_iCrystal = 0;
        um->m_hashMyitems.clear();
        // Chapter 1 is owned and nothing is claimed yet, so the first row, 101, can be claimed.
        csPaidmissionView* view = Open(List({1}, {}), &c - cases + 1);
        csPaidmissionitem* row = Rows(view)[0];
        // Requests from earlier cases remain in the record, so the checks count from this number
        // upward.
        const size_t before = Sent(ZGSProtocol::ZGS_MYPAIDMISSIONS_COMPLETE).size();
        Script(ZGSProtocol::ZGS_MYPAIDMISSIONS_COMPLETE, {Claimed(101, c.reward)});
        row->OnClickedRecv();
        row->OnClickedRecv();  // one claim at a time
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_MYPAIDMISSIONS_COMPLETE, before + 1));
        EXPECT_EQ(um->m_iCrystal, c.crystals);
        // An item that is not held is reported as -1, which keeps it apart from a held stack of
        // zero.
        const auto it = um->m_hashMyitems.find(14);
        EXPECT_EQ(it == um->m_hashMyitems.end() ? -1 : it->second.m_iCount, c.tickets);
        EXPECT_TRUE(Shown(row->m_objRecvedback));
        // The claim is recorded in every case, including the one without a reward.
        EXPECT_EQ(um->m_arrPaidindexes, std::vector<int32_t>{101});
        row->OnClickedRecv();  // received: ignored
        // Several steps give a wrongly started request time to go out before the count is checked.
        stepper.Step(3);
        EXPECT_EQ(Sent(ZGSProtocol::ZGS_MYPAIDMISSIONS_COMPLETE).size(), before + 1);
        eng::Destroy(view->gameObject());
        stepper.Step();
    }
}

}  // namespace
