// The lobby's fleet energy on the development tables, as a person reads it: the header's button
// and the refill view it opens say the points held of the maximum, and each item chip names its
// item.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Look.h"
#include "engine/ui/Text.h"
#include "game/data/csBundleManager.h"
#include "game/data/csJsondatas.h"
#include "game/flow/ClientSceneTest.h"
#include "game/screens/fleetenergy/csFleetenergyView.h"
#include "game/state/csUserManager.h"
#include "game/ui/csFleetenergy.h"
#include "game/ui/csPictureStandins.h"
#include "testkit/FixtureTables.h"

namespace {

class FleetenergyScene : public flowtest::ClientSceneTest {
protected:
    void SetUp() override {
        ClientSceneTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_EQ(testkit::LoadFixtureTables(Store()), "");
        RegisterPictureStandins(Store());  // as the boot does once the tables are in
        if (!csBundleManager::INSTANCE) eng::GameObject::Create("Bundles")->AddComponent<csBundleManager>();
        um->m_iHeartcount = 3;
        um->m_hashMyitems[csFleetenergyView::kFirstitem] = {csFleetenergyView::kFirstitem, 2};
    }

    // The words the look draws for a gauge's points: its name, then the label's text.
    static std::string Points(const eng::GameObject* cells) {
        const eng::GameObject* label = cells ? cells->FindChild(csFleetenergy::kPointsName) : nullptr;
        if (!label || !label->activeInHierarchy()) return "not shown";
        const std::string name(eng::Look::Ask(*label, eng::LookAsk::FigureName).text);
        return name + " " + label->GetComponent<eng::Text>()->text();
    }
};

TEST_F(FleetenergyScene, TheGaugesSayThePointsAndTheChipsNameTheirItems) {
    const int32_t max = Store().m_Services->HEARTMAXCOUNT;
    ASSERT_GT(max, 0);
    const std::string held = std::to_string(3) + " / " + std::to_string(max);
    lobby->RefreshFleetenergy();
    EXPECT_EQ(Points(lobbyCanvas->FindChild("Lobby/Header/btnFleetenergy/Gauge")), "Points " + held);

    ASSERT_TRUE(PressLobby("Lobby/Header/btnFleetenergy"));
    StepUntil([&] { return Shown<csFleetenergyView>() != nullptr; }, 10);
    csFleetenergyView* view = Shown<csFleetenergyView>();
    ASSERT_NE(view, nullptr);
    stepper.Step();
    EXPECT_EQ(Points(view->m_tfHeartparent.get()), "Fleet energy " + held);
    eng::Look::Flush();
    const char* names[] = {"Energy cell", "Energy pack"};
    for (size_t i = 0; i < view->m_objUseitemchip.size(); ++i) {
        SCOPED_TRACE(i);
        const eng::GameObject* chip = view->m_objUseitemchip[i].get();
        ASSERT_NE(chip, nullptr);
        EXPECT_EQ(eng::Look::Ask(*chip, eng::LookAsk::Picture).text, names[i]);
    }
}

}  // namespace
