// The help button: its first press asks for its help type's crystals (RECV_HELP), and the
// success takes the reward (flag, crystals), hides its crystal mark and shows the help page with
// what it granted; a taken reward, or a refused one, changes what the Part says and nothing else.
#include "game/ui/csHelprecv.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/protocol/zgsExplore.h"
#include "testkit/Frames.h"
#include "testkit/ScreenTest.h"

namespace {

using Z = ZGSProtocol;

class csHelprecvTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        um->m_iCrystal = 100;
        page = eng::GameObject::CreateUI("Helppage", canvas);
        page->SetActive(false);
        crystals = eng::GameObject::CreateUI("Crystals", page)->AddComponent<eng::Text>();
    }
    // A help button of that type, shown.
    csHelprecv* Button(int32_t helptype) {
        eng::GameObject* obj = eng::GameObject::CreateUI("Helprecv", canvas);
        obj->SetActive(false);
        auto* b = obj->AddComponent<csHelprecv>();
        b->m_iHelptype = helptype;
        b->m_objCrystalmark = eng::GameObject::CreateUI("Crystalmark", obj);
        b->m_objHelppage = page;
        b->m_strRecvcrystal = crystals;
        obj->SetActive(true);
        return b;
    }
    static PacketEntry Granted(int32_t helptype, int32_t crystal) {
        return testkit::Frame(Z::ZGS_RECV_HELP_SUCC_U, [&](proto::Writer& w) {
            return csWRITE_ZGSProtocol::WRITE_ZGS_RECV_HELP_SUCC_U(w, helptype, crystal);
        });
    }
    // The help types the requests asked for, in order.
    std::vector<int32_t> Asked() const {
        std::vector<int32_t> types;
        for (const auto& r : Sent(Z::ZGS_RECV_HELP))
            if (const auto rec = testkit::Asked<ZGS_RECV_HELP>(r.m_arrPayload))
                types.push_back(rec->m_iHelptype);
        return types;
    }
    bool Marked(const csHelprecv* b) const { return b->m_objCrystalmark->activeSelf(); }

    eng::GameObject* page = nullptr;
    eng::Text* crystals = nullptr;
};

TEST_F(csHelprecvTest, TheFirstPressTakesTheRewardAndShowsThePageWithItsCrystals) {
    size_t asked = 0;
    for (const int32_t type : {0, 3, 7}) {
        SCOPED_TRACE(type);
        page->SetActive(false);
        csHelprecv* b = Button(type);
        EXPECT_TRUE(Marked(b)) << "the reward is still to take";
        const int32_t before = um->m_iCrystal;
        Script(Z::ZGS_RECV_HELP, {Granted(type, 50)});
        b->OnClickedHelprecv();
        b->OnClickedHelprecv();  // pressed again while the request runs: one request
        ASSERT_TRUE(Settle(Z::ZGS_RECV_HELP, ++asked));
        EXPECT_EQ(Asked().back(), type);
        EXPECT_EQ(um->m_bytHelprecv[static_cast<size_t>(type)], 1);
        EXPECT_EQ(um->m_iCrystal, before + 50);
        EXPECT_FALSE(Marked(b));
        EXPECT_TRUE(page->activeSelf());
        EXPECT_TRUE(crystals->gameObject()->activeSelf());
        EXPECT_EQ(crystals->text(), "50");
    }
    EXPECT_EQ(Asked(), (std::vector<int32_t>{0, 3, 7}));
    EXPECT_TRUE(Popups().empty());
}

TEST_F(csHelprecvTest, ATakenRewardOnlyShowsThePage) {
    um->m_bytHelprecv[2] = 1;
    csHelprecv* b = Button(2);
    EXPECT_FALSE(Marked(b));
    b->OnClickedHelprecv();
    EXPECT_TRUE(page->activeSelf());
    EXPECT_FALSE(crystals->gameObject()->activeSelf()) << "nothing was granted now";
    // the same once this button took it: a second press sends nothing more
    page->SetActive(false);
    csHelprecv* other = Button(4);
    Script(Z::ZGS_RECV_HELP, {Granted(4, 0)});
    other->OnClickedHelprecv();
    ASSERT_TRUE(Settle(Z::ZGS_RECV_HELP));
    EXPECT_EQ(um->m_bytHelprecv[4], 1) << "a reward of 0 crystals is taken too";
    EXPECT_EQ(um->m_iCrystal, 100);
    page->SetActive(false);
    other->OnClickedHelprecv();
    stepper.Step(2);
    EXPECT_TRUE(page->activeSelf());
    EXPECT_EQ(Asked(), (std::vector<int32_t>{4}));
}

TEST_F(csHelprecvTest, ARefusalShowsNothingAndKeepsTheMark) {
    csHelprecv* b = Button(5);
    Script(Z::ZGS_RECV_HELP, {testkit::Reply(Z::ZGS_RECV_HELP_FAIL_U, ZGS_RECV_HELP_FAIL_U{1})});
    b->OnClickedHelprecv();
    ASSERT_TRUE(Settle(Z::ZGS_RECV_HELP));
    EXPECT_TRUE(Popups().empty());
    EXPECT_TRUE(Marked(b));
    EXPECT_FALSE(page->activeSelf());
    EXPECT_EQ(um->m_bytHelprecv[5], 0);
    EXPECT_EQ(um->m_iCrystal, 100);
    EXPECT_FALSE(b->m_bRecving) << "the next press asks again";
}

TEST_F(csHelprecvTest, AHelpTypeOutsideZeroToSevenHasNoRewardToAskFor) {
    for (const int32_t type : {-1, 8}) {
        SCOPED_TRACE(type);
        page->SetActive(false);
        csHelprecv* b = Button(type);
        EXPECT_FALSE(Marked(b));
        b->OnClickedHelprecv();
        stepper.Step(2);
        EXPECT_TRUE(page->activeSelf());
    }
    EXPECT_TRUE(Asked().empty());
}

}  // namespace
