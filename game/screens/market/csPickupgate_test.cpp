/*
 * Drives the pickup gate and its two side screens with scripted server replies and checks the
 * labels, popups and active objects that result. The fixture opens a gate from its template, and a
 * test scripts the sky count reply before opening, because setup sends that request at once. The
 * info screen test stands in for the operator screens with a small navigator that records what it
 * is handed.
 */
#include "game/screens/market/csPickupgate.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Text.h"
#include "game/screens/market/GachyaTest.h"
#include "game/ui/csFleetNavigator.h"
#include "game/ui/csIcon.h"
#include "game/ui/csMessagePopup.h"
#include "game/ui/csRequestTask.h"

namespace {

using namespace gachyatest;

// Builds a success reply; cantry 0 is the value that makes the gate show its disable marks.
PacketEntry Sky(int32_t cantry, int32_t count) {
    ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U rec;
    rec.m_iCantry = cantry;
    rec.m_iRemainskycount = count;
    return testkit::Reply(ZGSProtocol::ZGS_GET_PICKUPGACHYA_SKYCOUNT_SUCC_U, rec);
}

class GachyaPickupgate : public GachyaTest {
protected:
    // Makes a new gate on each call and points pickup at it, so checks after a second Open look at
    // the newer gate.
    csPickupgate* Open() {
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kPickupgateTemplate);
        pickup = eng::Instantiate(tmpl, canvas)->GetComponent<csPickupgate>();
        pickup->InitPickupgate();
        return pickup;
    }
    csPickupgate* pickup = nullptr;
};

TEST_F(GachyaPickupgate, FillsPricesAndAsksForTheSkyCount) {
    um->m_iCrystal = 2000;
    struct Case {
        int32_t cantry;
        bool disabled;
    } cases[] = {{1, false}, {0, true}};
    // Counts requests over both rounds, so the second round waits for request 2 and is not
    // satisfied by the first one.
    size_t sent = 0;
    for (const Case& c : cases) {
        Script(ZGSProtocol::ZGS_GET_PICKUPGACHYA_SKYCOUNT, {Sky(c.cantry, 42)});
        Open();
        ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_PICKUPGACHYA_SKYCOUNT, ++sent));
        EXPECT_EQ(pickup->m_strRemaintrycount->text(), "TRIED 42");
        EXPECT_EQ(pickup->m_strTotalcount->text(), "SKY 100");
        EXPECT_EQ(csIcon::IsActive(pickup->m_objDisabletry), c.disabled);
        EXPECT_EQ(pickup->m_objEquipicon2->GetChild(0)->activeSelf(), c.disabled);
    }
    // 2,000 crystals cover the single pull but not the ten; the texts are the same either way, as
    // the balance affects just the colour.
    EXPECT_EQ(Label(pickup->m_objPickup1btn.get(), "Text3"), "1,500");
    EXPECT_EQ(Label(pickup->m_objPickup10btn.get(), "Text3"), "13,500");
    EXPECT_TRUE(Popups().empty());  // DATE is today: still open
}

TEST_F(GachyaPickupgate, AnEndedPickupClosesOnOk) {
    // Moves the clock past the pickup's DATE, which brings up the notice that it is over.
    eng::Clock::SetForTests(*eng::DateTime::FromParts(2026, 3, 11, 9, 0, 0));
    Script(ZGSProtocol::ZGS_GET_PICKUPGACHYA_SKYCOUNT,
           {testkit::Reply(ZGSProtocol::ZGS_GET_PICKUPGACHYA_SKYCOUNT_FAIL_U,
                           ZGS_GET_PICKUPGACHYA_SKYCOUNT_FAIL_U{})});
    Open();
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_GET_PICKUPGACHYA_SKYCOUNT));
    // The order matters: the notice opens during setup, and the failure popup follows once the
    // reply is in.
    EXPECT_EQ(Popups(), (std::vector<std::string>{csMessagePopup::GetEngmessage("PICKUP OVER"),
                                                  csMessagePopup::GetEngmessage(csRequestTask::kFailText)}));
    // The label was cleared before the request and a failure writes nothing to it.
    EXPECT_EQ(pickup->m_strRemaintrycount->text(), "");
    ASSERT_TRUE(DismissByTouch(NewestPopup()));  // the failure's, over the other, goes at a touch
    EXPECT_EQ(Popups(), std::vector<std::string>{csMessagePopup::GetEngmessage("PICKUP OVER")});
    EXPECT_TRUE(pickup->gameObject()->activeSelf());
    // OK runs the callback that calls the gate's OnClickedExit, which is why the gate is no longer
    // active.
    ASSERT_TRUE(Answer(true));
    EXPECT_FALSE(pickup->gameObject()->activeSelf());
}

TEST_F(GachyaPickupgate, RateTextsByType) {
    jsPickuprateinfo rates;
    rates.ITEMINFOSPICKUP_ENG = "PICKUP";
    rates.ITEMINFOSPARTS_ENG = "PARTS";
    rates.ALIM = "ALIM";
    // Put into the shared tables, because the view reads its rates from the pickup row and takes
    // just the type as an argument.
    Store().m_Services->PICKUPGATEINFO->RATEINFO = rates;
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kPickuprateTemplate);
    struct Case {
        int32_t type;
        // Type 1 has no text of its own, so the label's earlier TEMPLATE stays in front of the
        // ALIM text.
        const char* text;
    } cases[] = {{5, "PICKUP<BR><BR>ALIM"}, {6, "PARTS<BR><BR>ALIM"}, {1, "TEMPLATE<BR><BR>ALIM"}};
    for (const Case& c : cases) {
        auto* view = eng::Instantiate(tmpl, canvas)->GetComponent<csPickuprateView>();
        view->m_strContent->SetText("TEMPLATE");
        view->InitPickuprateView(c.type);
        EXPECT_EQ(view->m_strContent->text(), c.text);
    }
}

TEST_F(GachyaPickupgate, InfoShowsTheFeaturedOperatorOrADisplayRecord) {
    // The operator screens fill the info panel and the skill box with the record shown.
    struct Panels : csFleetNavigator {
        // Registers itself as the current navigator and withdraws in the destructor, so no pointer
        // to this local object remains after the test.
        Panels() { CURRENT = this; }
        ~Panels() override { CURRENT = nullptr; }
        void FillOperatorinfoPanel(eng::GameObject* panel, const ZGS_MYOPERATOR& record, bool arenamode,
                                   const std::array<ZGS_MYPART, 4>&,
                                   const std::vector<ZGS_MYSPACESHIPEQUIP>*) override {
            filled.push_back(record);
            into = panel;
            arena = arenamode;
        }
        std::vector<ZGS_MYOPERATOR> filled;
        eng::GameObject* into = nullptr;
        // Starts as true so that the later check for false proves the view passed that value.
        bool arena = true;
    } panels;
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kPickupinfoTemplate);
    auto* view = eng::Instantiate(tmpl, canvas)->GetComponent<csPickupinfoView>();
    view->InitPickupinfoView();
    ASSERT_EQ(panels.filled.size(), 1u);
    EXPECT_EQ(panels.into, view->m_Operatorinfo.get());
    EXPECT_FALSE(panels.arena);
    EXPECT_EQ(panels.filled[0].m_iOperatorindex, view->m_lpOperator.m_iOperatorindex);
    EXPECT_EQ(panels.filled[0].m_strRank, u"C");
    EXPECT_EQ(panels.filled[0].m_iLevel, 1);
    // Index 0 shows that the display record was used, since the player owns no copy yet.
    EXPECT_EQ(panels.filled[0].m_iUniqindex, 0);
    EXPECT_TRUE(csIcon::IsActive(view->m_Operatorinfo));
    EXPECT_FALSE(csIcon::IsActive(view->m_Operatorequipinfo));
    view->OnClickedLeftMenu(2);
    EXPECT_FALSE(csIcon::IsActive(view->m_objOperator));
    EXPECT_TRUE(csIcon::IsActive(view->m_Operatorequipinfo));
    EXPECT_TRUE(view->m_objLeftmenus[2]->GetChild(0)->activeSelf());
    // Now the player owns a copy stored under 5, so the next setup must hand over that record,
    // with its own level, and not the grade C one.
    um->m_hashMyoperators[5] = Operator(5, 9);
    view->InitPickupinfoView();
    ASSERT_EQ(panels.filled.size(), 2u);
    EXPECT_EQ(panels.filled[1].m_iUniqindex, 5);
    EXPECT_EQ(panels.filled[1].m_iLevel, 7);
}

}  // namespace
