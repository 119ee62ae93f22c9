// The coupon code's length rule and the items a coupon adds.
#include "game/screens/settings/csCouponview.h"

#include "engine/core/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsItemuse.h"
#include "game/screens/settings/csSettingsTemplates.h"
#include "game/ui/csItemrecvPopup.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"
#include "testkit/ScreenTest.h"

namespace {

using testkit::Reply;

// Tests both ends of the range with letters of weight 1 and 2. Seventeen 'a' pass and eighteen
// fail, while nine Hangul syllables already weigh 18 and fail.
TEST(CouponRule, WeightFourToSeventeen) {
    struct Case {
        std::string code;
        bool ok;
    };
    const Case cases[] = {
        {"abc", false},
        {"abcd", true},
        {std::string(17, 'a'), true},
        {std::string(18, 'a'), false},
        {"가나", true},                          // weight 4
        {"가나다라마바사아자", false},           // weight 18
        {"abc\xE2\x80\x8B\xE2\x80\x8B", false},  // zero-width tail does not count
        {std::string(17, 'a') + "\xE2\x80\x8B", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(!csCouponview::ValidCode(c.code).empty(), c.ok);
    }
    // The loop looks only at whether a code was accepted; this checks that the returned text has
    // really lost its tail.
    EXPECT_EQ(csCouponview::ValidCode("abcd\xE2\x80\x8B"), "abcd");
}

// Builds the view by hand with an input field and no text label, so OnClickedSendcoupon reads the
// field. Received items go to the shown list instead of the popup unless a test clears the hook.
class Couponview : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterSettingsTemplates();
        csCouponview::ShowItemReceived = [this](int32_t i, int32_t c) { shown.emplace_back(i, c); };
        view = eng::GameObject::CreateUI("coupon")->AddComponent<csCouponview>();
        field = view->gameObject()->AddComponent<eng::InputField>();
        view->m_ifCouponnumber = field;
        view->InitCouponview();
    }
    void TearDown() override {
        // The hook is static and captures this fixture, so it must not outlast it.
        csCouponview::ShowItemReceived = nullptr;
        ScreenTest::TearDown();
    }
    // Gives -1 for an item that is not held, which keeps a missing entry apart from one with a
    // count of 0.
    int32_t Held(int32_t index) const {
        auto it = um->m_hashMyitems.find(index);
        return it == um->m_hashMyitems.end() ? -1 : it->second.m_iCount;
    }
    csCouponview* view = nullptr;
    eng::InputField* field = nullptr;
    std::vector<std::pair<int32_t, int32_t>> shown;
};

// Two letters and a zero-width space weigh 2 after trimming. The frames stepped afterwards give a
// request time to go out, so that an empty request list means something.
TEST_F(Couponview, ShortCodeIsRefusedLocally) {
    field->SetText("ab\xE2\x80\x8B");
    view->OnClickedSendcoupon();
    stepper.Step(3);
    EXPECT_EQ(Popups(), std::vector<std::string>{csCouponview::kLengthText});
    EXPECT_EQ(server.Requests().size(), 0u);
}

// Item 501 is already held with 10, so receiving 3 makes 13. Item 777 is not held, so it is filed
// with the 2 received.
TEST_F(Couponview, AcceptedCouponRaisesOrAddsTheItem) {
    um->m_hashMyitems[501] = ZGS_MYITEM{501, 10};
    struct Case {
        int32_t item, count, held;
    };
    size_t n = 0;
    for (const Case c : {Case{501, 3, 13}, Case{777, 2, 2}}) {
        SCOPED_TRACE(c.item);
        // A successful coupon deactivates the view, so the second pass has to switch it on again.
        view->gameObject()->SetActive(true);
        ZGS_USE_COUPONITEM_SUCC_U ok{};
        ok.m_arrItems[0] = ZGS_MYITEM{c.item, c.count};
        Script(ZGSProtocol::ZGS_USE_COUPONITEM, {Reply(ZGSProtocol::ZGS_USE_COUPONITEM_SUCC_U, ok)});
        field->SetText("WELCOME2024\xE2\x80\x8B");
        view->OnClickedSendcoupon();
        // The server's request list grows over both passes, so the expected number rises with each
        // one.
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_COUPONITEM, ++n));
        EXPECT_EQ(Held(c.item), c.held);
        ASSERT_FALSE(shown.empty());
        EXPECT_EQ(shown.back(), std::make_pair(c.item, c.count));  // only the received count
        EXPECT_FALSE(view->gameObject()->activeSelf());
    }
    EXPECT_TRUE(Popups().empty());
}

// With the hook cleared, CoSendCoupon takes its other branch and opens the real popup.
TEST_F(Couponview, TheReceivedItemIsShownInTheItemReceivedPopup) {
    csCouponview::ShowItemReceived = nullptr;
    ZGS_USE_COUPONITEM_SUCC_U ok{};
    ok.m_arrItems[0] = ZGS_MYITEM{501, 3};
    Script(ZGSProtocol::ZGS_USE_COUPONITEM, {Reply(ZGSProtocol::ZGS_USE_COUPONITEM_SUCC_U, ok)});
    field->SetText("WELCOME2024");
    view->OnClickedSendcoupon();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_COUPONITEM));
    eng::GameObject* popup = csItemrecvPopup::INSTANCE.get();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->activeInHierarchy());
    eng::GameObject* row = popup->GetComponent<csItemrecvPopup>()->m_objItemlist.get();
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->childCount(), 1);
    // The count text is found by child position: the only entry in the row, its first child, then
    // that one's first child. Reordering the item's template breaks this lookup even if the screen
    // still looks right.
    const eng::GameObject* count = row->GetChild(0)->GetChild(0);
    const auto* text = count ? count->GetChild(0)->GetComponent<eng::Text>() : nullptr;
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(), "3");
}

// Codes 3 and 1 have texts of their own; 9 stands for a code without one and must fall back to the
// shared failure text.
TEST_F(Couponview, RefusalCodesPickTheirText) {
    struct Case {
        int32_t code;
        std::string text;
    };
    const Case cases[] = {
        {3, "사용할 수 없는 쿠폰입니다."}, {1, "이미 사용된 쿠폰입니다."}, {9, csRequestTask::kFailText}};
    size_t n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ZGS_USE_COUPONITEM_FAIL_U fail{};
        fail.m_iResult = c.code;
        Script(ZGSProtocol::ZGS_USE_COUPONITEM, {Reply(ZGSProtocol::ZGS_USE_COUPONITEM_FAIL_U, fail)});
        field->SetText("CODE1234");
        view->OnClickedSendcoupon();
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_USE_COUPONITEM, ++n));
        // Popups pile up across the cases, so only the latest one belongs to this case.
        EXPECT_EQ(Popups().back(), c.text);
        // The view must stay open after a refusal so that the code can be corrected.
        EXPECT_TRUE(view->gameObject()->activeSelf());
    }
    EXPECT_TRUE(shown.empty());
}

}  // namespace
