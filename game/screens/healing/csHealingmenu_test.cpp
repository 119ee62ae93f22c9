// The healing popup of the arena team screen: opening for a healing operator only, the preview it
// pauses, and a stop that takes the opener icon's healing mark away.
#include "game/screens/healing/csHealingmenu.h"

#include <gtest/gtest.h>

#include "game/screens/healing/HealingScreenTest.h"
#include "game/ui/csIconTemplates.h"
#include "game/ui/csOperatoricon.h"
#include "testkit/PreviewProbe.h"

namespace {

using testkit::PreviewProbe;

// Operator 501, of kind 7, lies in bed 0 since 11:00, an hour before the test clock's now. The bed
// is entered in both maps because the popup opens by operator index but refreshes the icon by bed
// number.
class csHealingpopupTest : public healtest::HealingScreenTest {
protected:
    void SetUp() override {
        HealingScreenTest::SetUp();
        preview = eng::GameObject::Create("Preview")->AddComponent<PreviewProbe>();
        csPreview::INSTANCE = preview;  // the preview started last
        eng::GameObject* obj =
            eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(iconpaths::kOperatoricon), canvas);
        icon = obj->GetComponent<csOperatoricon>();
        icon->InitIcon(um->m_hashMyoperators.at(501), Store().m_hashOperators.at(7), false, false);
        const ZGS_MYHEALSLOT bed{0, 501, 20260301110000, 1};
        um->m_hashMyhealtables = {{0, bed}};
        um->m_hashMyhealoperators = {{501, bed}};
        icon->SetHealtable(bed);
    }
    PreviewProbe* preview = nullptr;
    csOperatoricon* icon = nullptr;
};

TEST_F(csHealingpopupTest, OpensOnlyForAnOperatorInABed) {
    // The bed map and the icon's own mark still say healing, so this proves that the map by
    // operator decides.
    um->m_hashMyhealoperators.clear();
    EXPECT_EQ(csHealingpopup::ShowPopup(icon), nullptr);
    EXPECT_EQ(preview->pauses, 0);
}

TEST_F(csHealingpopupTest, ClosingRestartsOnlyAPreviewItPaused) {
    // The second pass has a preview that was already standing still: closing must not start it.
    for (const bool running : {true, false}) {
        preview->running = running;
        preview->restarts = 0;
        csHealingpopup* popup = csHealingpopup::ShowPopup(icon);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->m_Openericon.get(), icon);
        EXPECT_EQ(popup->m_Healingmenu->m_objOpener.get(), popup->gameObject());
        EXPECT_EQ(popup->m_Healingmenu->m_lpMyhealtable.m_iOperatorindex, 501);
        const eng::Ref<eng::GameObject> obj = popup->gameObject();
        ASSERT_TRUE(Press(popup, "Content/Exit"));
        // The destroyed popup goes away with the next step, which is when the reference turns
        // empty.
        stepper.Step(1);
        EXPECT_FALSE(obj);
        EXPECT_EQ(preview->restarts, running ? 1 : 0);
    }
}

TEST_F(csHealingpopupTest, StopTakesTheOpenerIconsHealingMarkAway) {
    csHealingpopup* popup = csHealingpopup::ShowPopup(icon);
    ASSERT_NE(popup, nullptr);
    const eng::Ref<eng::GameObject> obj = popup->gameObject();
    ZGS_HEALING_OUT_OPERATOR_SUCC_U rec;
    rec.m_iOperator = 501;
    rec.m_iHealingindex = 0;
    // The mental of 100 differs from the value the icon was built with, so finding it on the icon
    // below shows that the icon was redrawn from the updated record.
    rec.m_arrOperators[0] = Op(501, 7, 100);
    rec.m_arrHeartitem[0] = {12, 4};
    Script(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR,
           {testkit::Reply(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR_SUCC_U, rec)});
    ASSERT_TRUE(Press(popup, "Content/Healingmenu/Stophealing"));  // full after an hour: no question
    ASSERT_TRUE(Settle(ZGSProtocol::ZGS_HEALING_OUT_OPERATOR));
    stepper.Step(1);
    EXPECT_FALSE(obj);
    EXPECT_EQ(preview->restarts, 0);  // the paused preview stays paused
    EXPECT_EQ(icon->m_lpMyhealtable.m_iOperatorindex, 0);
    EXPECT_EQ(icon->m_Myoperatordata.m_iMental, 100);
    // The applied reply also clears the map by operator, so the same icon could not open the popup
    // again.
    EXPECT_TRUE(um->m_hashMyhealoperators.empty());
}

TEST_F(csHealingpopupTest, MentalItemButtonClosesThePopupAndOpensTheMentalScreen) {
    csHealingpopup* popup = csHealingpopup::ShowPopup(icon);
    ASSERT_NE(popup, nullptr);
    const eng::Ref<eng::GameObject> obj = popup->gameObject();
    ASSERT_TRUE(Press(popup, "Content/Healingmenu/Chipitem"));
    stepper.Step(1);
    EXPECT_FALSE(obj);
    // The mental screen takes over here, so the close comes from the menu and leaves the preview
    // paused.
    EXPECT_EQ(preview->restarts, 0);
    EXPECT_TRUE(hub.mental->activeSelf());
    EXPECT_EQ(hub.mental->GetComponent<healtest::MentalProbe>()->opened, std::vector<int32_t>{501});
}

}  // namespace
