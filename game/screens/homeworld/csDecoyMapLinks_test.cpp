// The map screen and the decoy screens it reaches by name: the placed decoy's panel takes the
// map's record, and the decoy button's placement screen the map's chosen decoy, area and stamp.
#include <gtest/gtest.h>

#include "game/screens/homeworld/MosungTest.h"
#include "game/screens/homeworld/csDecoyTemplates.h"
#include "game/screens/homeworld/csDecoybatch.h"
#include "game/screens/homeworld/csDecoybatchview.h"
#include "game/state/csUserManager.h"

namespace {

class DecoyMapLinks : public mosungtest::MosungTest {
protected:
    void SetUp() override {
        MosungTest::SetUp();
        csDecoyTemplates::Register();  // the real panel and placement screen
        Store().m_hashDecoyCsvs[1] = {uitest::Row({{"LEVEL", "1"}, {"TIMELIMIT", "60"}})};
        Store().m_hashDecoyCsvs[4] = {uitest::Row({{"LEVEL", "50"}, {"TIMELIMIT", "60"}})};
        um->m_iMylastmission[0] = 10;
    }
};

TEST_F(DecoyMapLinks, PlacedDecoysPanelHoldsTheMapsRecord) {
    csMosungview* map = Open(Placed(7, 3));
    const auto* panel = Area(map, 7)->GetComponent<csDecoybatch>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->m_Placeddecoy.m_iPlacementid, 9);
    EXPECT_EQ(panel->m_Placeddecoy.m_iDecoyindex, 4);
    EXPECT_EQ(panel->m_Placeddecoy.m_iSlot, 7);
    EXPECT_TRUE(Shown(Area(map, 7), "redback"));
}

TEST_F(DecoyMapLinks, DecoyButtonFillsThePlacementScreen) {
    csMosungview* map = Open(Map({0}));  // area 0 used: the map chooses area 2
    map->OnClickedDecoyselect();
    const auto* placement = map->m_Decoybatchview->GetComponent<csDecoybatchview>();
    ASSERT_NE(placement, nullptr);
    EXPECT_TRUE(placement->gameObject()->activeSelf());
    EXPECT_EQ(placement->m_iHomeworldindex, 1);
    EXPECT_EQ(placement->m_iTilecenterindex, map->m_iSelectedarea);
    EXPECT_EQ(placement->m_iTilecenterindex, 2);
    EXPECT_EQ(placement->m_iMapstamp, 77);
}

}  // namespace
