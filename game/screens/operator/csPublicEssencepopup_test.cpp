/*
 * Checks the essence popup from its starting amount to the exchange and its closing. Open fetches
 * the kept popup or makes a new one, activates it and fills it, so a test states only the public
 * essence, the need and the owned amount. An opener component counts the redraw messages, and
 * scripted replies stand for the server's refusal, success and silence.
 */
#include "game/screens/operator/csPublicEssencepopup.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Messages.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsEssence.h"
#include "game/screens/operator/OperatorScreenTest.h"
#include "game/screens/operator/csKeptpopup.h"
#include "game/ui/csRequestTask.h"

namespace {

// The screen that opened the popup: counts its item-list redraws.
class csEssenceOpener : public eng::Component {
    // The popup reaches its opener by message name, so the handler has to be listed here to be
    // found.
    ENG_MESSAGES(csEssenceOpener, ENG_MSG(RefreshItemlist))

public:
    void RefreshItemlist() { ++refreshes; }
    int refreshes = 0;
};

constexpr int32_t kStarEssence = 300003;  // operator 3, star 3
constexpr int32_t kPublic = 330000;

class csPublicEssencepopupTest : public optest::OperatorScreenTest {
protected:
    void SetUp() override {
        OperatorScreenTest::SetUp();
        opener = eng::GameObject::CreateUI("Opener", canvas)->AddComponent<csEssenceOpener>();
    }
    csPublicEssencepopup* Open(int32_t publiccount, int32_t needed, int32_t owned) {
        // The same popup comes back as long as it lives. After an exchange it is merely inactive,
        // which is why it is activated before it is filled.
        csPublicEssencepopup* popup = ReuseKept(kept, tmpl(), canvas);
        popup->gameObject()->SetActive(true);
        popup->InitPublicEssencepopup(opener->gameObject(), publiccount, kStarEssence, needed, owned);
        return popup;
    }
    static const eng::ObjectTemplate* tmpl() {
        return eng::Resources::Load<eng::ObjectTemplate>(csPublicEssencepopup::kTemplatePath);
    }
    static std::pair<std::string, std::string> Counts(const csPublicEssencepopup* p) {
        return {p->m_strLeftcount->text(), p->m_strRightcount->text()};
    }
    csEssenceOpener* opener = nullptr;
    eng::Ref<csPublicEssencepopup> kept;
};

TEST_F(csPublicEssencepopupTest, StartingAmountAndCounts) {
    const struct {
        // In the first case 10 - 40 is negative and becomes 0. In the second 1200 - 100 = 1100
        // leaves 3900 of 5000. In the third the same 1100 is cut to the 300 available.
        const char* name;
        int32_t publiccount, needed, owned;
        int32_t amount;
        std::pair<std::string, std::string> counts;
    } cases[] = {
        {"the need already covered", 5000, 10, 40, 0, {"5,000", "0"}},
        {"part of the need", 5000, 1200, 100, 1100, {"3,900", "1100"}},  // the fill writes no grouping
        {"a need above the public essence", 300, 1200, 100, 300, {"0", "300"}},
        {"no public essence", 0, 1200, 100, 0, {"0", "0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        csPublicEssencepopup* p = Open(c.publiccount, c.needed, c.owned);
        EXPECT_EQ(p->Amount(), c.amount);
        EXPECT_EQ(p->m_sldItemcount->maxValue(), static_cast<float>(c.publiccount));
        EXPECT_EQ(Counts(p), c.counts);
        // Destroyed at once, so that the next case gets a new popup and not the slider state of
        // this one.
        eng::DestroyImmediate(p->gameObject());
    }
}

TEST_F(csPublicEssencepopupTest, ButtonsAndTypedAmountsStayInRange) {
    csPublicEssencepopup* p = Open(1500, 1000, 0);
    ASSERT_TRUE(Press(p, "Plus"));
    // 1000 + 1 leaves 499 of 1500. The right count is grouped now, because the change handler
    // wrote it and not the first fill.
    EXPECT_EQ(Counts(p), (std::pair<std::string, std::string>{"499", "1,001"}));
    const struct {
        // The entries build on each other: 12 stays in force through the three refused ones, and
        // the last entry leaves 7 for the two minus presses below, which give 5.
        const char* typed;
        int32_t amount;
    } typed[] = {{"12", 12}, {"abc", 12}, {"4x", 12}, {"", 12}, {"99999", 1500}, {"-5", 0}, {" 7 ", 7}};
    for (const auto& t : typed) {
        p->m_strInputtext->SetText(t.typed);
        p->OnInputend();
        EXPECT_EQ(p->Amount(), t.amount) << t.typed;
    }
    p->OnClickedMinus();
    p->OnClickedMinus();
    EXPECT_EQ(p->Amount(), 5);
    // At either end a further press must change nothing, so both ends are set directly and then
    // pushed against.
    p->m_sldItemcount->SetValue(0.f);
    p->OnClickedMinus();
    EXPECT_EQ(p->Amount(), 0);
    p->m_sldItemcount->SetValue(1500.f);
    p->OnClickedPlus();
    EXPECT_EQ(p->Amount(), 1500);
    EXPECT_EQ(Counts(p), (std::pair<std::string, std::string>{"0", "1,500"}));
}

TEST_F(csPublicEssencepopupTest, ConfirmWithoutAnAmountSendsNothing) {
    // With no public essence the slider's maximum is 0, so the need of 10 still gives amount 0.
    csPublicEssencepopup* p = Open(0, 10, 0);
    ASSERT_TRUE(Press(p, "Change"));
    // A few frames pass, so that a request started by mistake would have had time to appear.
    stepper.Step(3);
    EXPECT_EQ(Popups(), std::vector<std::string>{"변환할 수량을 결정해 주세요."});
    EXPECT_TRUE(Sent(ZGSProtocol::ZGS_EXCHANGE_PUBLICESSENCE).empty());
}

TEST_F(csPublicEssencepopupTest, ExchangeReplacesBothStacksAndClosesAFailureKeepsItOpen) {
    Own(kStarEssence, 3);
    Own(kPublic, 50);
    // The need of 10 less the 3 owned starts the slider at 7. The success reply matches it: 50 - 7
    // = 43 public and 3 + 7 = 10 of the operator's own.
    csPublicEssencepopup* p = Open(50, 10, 3);
    ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U rec;
    rec.m_arrItems = {ZGS_MYITEM{kPublic, 43}, ZGS_MYITEM{kStarEssence, 10}};
    // The two scripts are used in turn: the first press is refused and the second succeeds.
    Script(ZGSProtocol::ZGS_EXCHANGE_PUBLICESSENCE,
           {testkit::Reply(ZGSProtocol::ZGS_EXCHANGE_PUBLICESSENCE_FAIL_U,
                           ZGS_EXCHANGE_PUBLICESSENCE_FAIL_U{1})});
    Script(ZGSProtocol::ZGS_EXCHANGE_PUBLICESSENCE,
           {testkit::Reply(ZGSProtocol::ZGS_EXCHANGE_PUBLICESSENCE_SUCC_U, rec)});

    ASSERT_TRUE(Press(p, "Change"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EXCHANGE_PUBLICESSENCE));
    EXPECT_EQ(Popups(), std::vector<std::string>{csRequestTask::kFailText});
    EXPECT_TRUE(p->gameObject()->activeSelf());
    // After the refusal the stack is unchanged and the popup keeps its amount, so the second press
    // repeats the same request.
    EXPECT_EQ(um->m_hashMyitems.at(kStarEssence).m_iCount, 3);
    ASSERT_TRUE(DismissByTouch(NewestPopup()));

    ASSERT_TRUE(Press(p, "Change"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EXCHANGE_PUBLICESSENCE, 2));
    ZGS_EXCHANGE_PUBLICESSENCE sent;
    // Index 1 is the second request, the one that succeeded.
    const auto r = Sent(ZGSProtocol::ZGS_EXCHANGE_PUBLICESSENCE)[1];
    const auto sentAsked = testkit::Asked<ZGS_EXCHANGE_PUBLICESSENCE>(r.m_arrPayload);
    ASSERT_TRUE(sentAsked);
    sent = *sentAsked;
    EXPECT_EQ(sent.m_iChangecount, 7);
    EXPECT_EQ(sent.m_iEssenceindex, kStarEssence);
    EXPECT_EQ(um->m_hashMyitems.at(kPublic).m_iCount, 43);
    EXPECT_EQ(um->m_hashMyitems.at(kStarEssence).m_iCount, 10);
    // A single redraw for two requests shows that the refusal did not notify the opener.
    EXPECT_EQ(opener->refreshes, 1);
    EXPECT_FALSE(p->gameObject()->activeSelf());

    // No reply at all changes nothing.
    p->gameObject()->SetActive(true);
    // The popup was activated again without being filled, so the slider still holds 7 and the
    // press does send a request. Earlier popups are cleared so that an empty list proves the
    // silence.
    ClearPopups();
    Script(ZGSProtocol::ZGS_EXCHANGE_PUBLICESSENCE, {});
    ASSERT_TRUE(Press(p, "Change"));
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_EXCHANGE_PUBLICESSENCE, 3));
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(p->gameObject()->activeSelf());
    EXPECT_EQ(um->m_hashMyitems.at(kStarEssence).m_iCount, 10);
}

TEST_F(csPublicEssencepopupTest, CancelDestroysAndTheKeeperMakesANewOne) {
    csPublicEssencepopup* first = Open(50, 10, 0);
    // A reference, not a pointer, is kept because it can be tested after the object has been
    // destroyed.
    eng::Ref<eng::GameObject> firstObj = first->gameObject();
    EXPECT_EQ(Open(50, 10, 0), first);  // kept while it lives
    ASSERT_TRUE(Press(first, "Cancel"));
    // Cancel destroys the object with the frame, so the reference turns empty only after this
    // step.
    stepper.Step();
    EXPECT_FALSE(firstObj);
    csPublicEssencepopup* second = Open(50, 20, 0);
    ASSERT_NE(second, nullptr);
    // 20 - 0 = 20 shows that the new popup was filled with the new need.
    EXPECT_EQ(second->Amount(), 20);
}

}  // namespace
