// The drop list: sections and grade groups from a mission's wave rows, repeats, titles, the
// first-clear dimming, rows the tables lack, and the shared back-key stamp.
#include "game/screens/mission/csDropitemsPopup.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/text/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/screens/mission/csMissionTemplates.h"
#include "game/ui/csItemshortcut.h"
#include "testkit/ScreenTest.h"

namespace {

using uitest::Row;

// What the tests read back from one drawn cell, so that a whole strip can be compared in order.
// For spaceship equipment the index includes the added 900000.
struct Cell {
    int32_t item = 0;   // the shortcut's index
    int32_t count = 0;  // and its count (tier or grade number for parts and equipment)
    std::string grade;  // the grade name label, when shown on this cell
    float alpha = -1.f;
};

class DropitemsPopup : public testkit::ScreenTest {
protected:
    // Fills the tables before a popup is opened, because InitDropitemsPopup reads them at once and
    // draws straight away.
    void SetUp() override {
        ScreenTest::SetUp();
        RegisterMissionTemplates();
        auto services = std::make_shared<jsServiceArray>();
        // The colours carry no alpha, so the alpha the tests check can only come from GradeColor.
        services->DROPCHANCECOLOR = jsDropcolor{"#FFFFFF", "#00FF00", "#0000FF", "#FF00FF"};
        Store().m_Services = services;
        for (int32_t item : {100, 101, 102, 7, 9}) {
            auto row = std::make_shared<jsIteminfo>();
            row->INDEX = item;
            row->ICON = "icon-" + std::to_string(item);
            Store().m_hashIteminfo[item] = row;
            Sprite("Images/UI/icon-" + std::to_string(item));
        }
        auto ring = std::make_shared<jsOperatorArtifact>();
        ring->ICON = "icon-ring";
        // Operator equipment has a row for 5 alone and spaceship equipment for 3 alone. The tests
        // use 6 and 4 as indexes without a row.
        Store().m_hashOperatorequips[5] = ring;
        auto hull = std::make_shared<jsSpaceshipequipArtifact>();
        hull->ICON = "icon-hull";
        Store().m_hashSpaceshipArtifacts[3] = hull;
        // The picture names end in the grade number: the ring exists only for code A (3) and the
        // hull only for code S (4). Drawing the ring with its second code would ask for a picture
        // that is not registered.
        Sprite("Images/UI/Gameitem/icon-ring003");
        Sprite("Images/UI/Gameitem/icon-hull004");
    }
    static void Sprite(const std::string& path) {
        eng::Resources::Register(path, std::make_shared<eng::Sprite>(path));
    }
    // Makes a new popup on each call. The mission rows have to be in the store by then.
    csDropitemsPopup* Open(int32_t mission, bool cleared) {
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(csDropitemsPopup::kTemplatePath);
        auto* popup = eng::Instantiate(tmpl, canvas)->GetComponent<csDropitemsPopup>();
        popup->InitDropitemsPopup(mission, cleared);
        return popup;
    }
    // Children are read in the order they were created, so the result also shows the order of
    // grades and kinds.
    static std::vector<Cell> Cells(const eng::Ref<eng::GameObject>& section) {
        std::vector<Cell> out;
        for (int i = 0; i < section->childCount(); ++i) {
            eng::GameObject* cell = section->GetChild(i);
            Cell c;
            if (auto* s = cell->GetComponent<csItemshortcut>()) {
                c.item = s->ITEMINDEX;
                c.count = s->COUNT;
            }
            c.grade = cell->GetChild(1)->GetComponent<eng::Text>()->text();
            c.alpha = cell->GetComponent<eng::Image>()->color().a;
            out.push_back(c);
        }
        return out;
    }
    // The title is looked up on the last cell, and its width is added to the text. One comparison
    // therefore checks the wording, the cell that carries it and the number of cells counted.
    static std::string Title(const eng::Ref<eng::GameObject>& section) {
        if (section->childCount() == 0) return "";
        eng::GameObject* t =
            section->GetChild(section->childCount() - 1)->transform()->Find("Title")->gameObject();
        return eng::Format("{0} {1}", t->GetChild(0)->GetComponent<eng::Text>()->text(),
                           static_cast<int>(t->rectTransform()->sizeDelta().x));
    }
};

TEST_F(DropitemsPopup, WaveDropsAreGroupedRarestFirstWithoutRepeats) {
    Store().m_hashMissionCsvs[1012] = {
        Row({{"WAVECHECK", "0"},
             {"NAME", "Outpost"},
             {"ITEMINDEX", "100,101,,102"},
             {"UITYPE1", "1,0,3,9"},
             {"PARTSINDEX", "8001,8001"},
             {"UITYPE2", "2,2"},
             {"PARTSRANK", "1,2"},
             {"OPARTIFACTINDEX", "5,5,6"},
             {"UITYPE3", "3,3,3"},
             {"OPARTIFACTRANK", "A,S,B"}}),
        // The same item again at its grade, and once at another; a part again at the same tier.
        Row({{"WAVECHECK", "0"},
             {"ITEMINDEX", "100,100"},
             {"UITYPE1", "1,2"},
             {"PARTSINDEX", "8001"},
             {"UITYPE2", "2"},
             {"PARTSRANK", "2"}}),
    };
    csDropitemsPopup* popup = Open(1012, false);
    EXPECT_EQ(Label(popup, "Title"), "Outpost DROP ITEMS");
    // Epic: the ring once, with the first grade code seen (A, drawn 003); 6 has no row. Very
    // rare: item 100 and the two tiers of 8001. Rare: 100. Normal: 101. Grade 9 and the empty
    // entry are dropped.
    const std::vector<Cell> cells = Cells(popup->m_tfItemsparent2);
    // Stops the test on a wrong size, since the loops below index fixed lists of six.
    ASSERT_EQ(cells.size(), 6u);
    // The second number differs by kind: the ring has its grade number 3, the parts their tier,
    // and plain items 0 because a drop has no amount.
    const std::vector<std::pair<int32_t, int32_t>> shown = {{5, 3},    {100, 0}, {8001, 1},
                                                            {8001, 2}, {100, 0}, {101, 0}};
    for (size_t i = 0; i < cells.size(); ++i)
        EXPECT_EQ(std::make_pair(cells[i].item, cells[i].count), shown[i]) << i;
    // The name sits on the last cell of each group. Very rare has three cells, item 100 and two
    // tiers of 8001, so its first two stay blank.
    const std::vector<std::string> names = {"EPIC", "", "", "VERY RARE", "RARE", "NORMAL"};
    for (size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i].grade, names[i]) << i;
    EXPECT_FLOAT_EQ(cells[0].alpha, 0.3f);
    EXPECT_FLOAT_EQ(cells[5].alpha, 0.f);  // an ordinary drop has no visible background
    auto* ringicon = popup->m_tfItemsparent2->GetChild(0)->GetChild(0)->GetComponent<eng::Image>();
    ASSERT_NE(ringicon->sprite(), nullptr);
    EXPECT_EQ(ringicon->sprite()->name, "Images/UI/Gameitem/icon-ring003");
    // Six cells of 130 each. The ring without a row must not widen the title.
    EXPECT_EQ(Title(popup->m_tfItemsparent2), "WAVE CLEAR 780");
    // No boss wave: no boss cell and no boss title.
    EXPECT_EQ(popup->m_tfItemsparent3->childCount(), 0);
}

TEST_F(DropitemsPopup, BossWavesFillTheirOwnSection) {
    Store().m_hashMissionCsvs[1013] = {
        Row({{"WAVECHECK", "0"}, {"NAME", "Gate"}, {"ITEMINDEX", "100"}, {"UITYPE1", "0"}}),
        Row({{"WAVECHECK", "1"},
             {"ITEMINDEX", "100,101,102,7,9"},
             {"UITYPE1", "0,0,0,1,1"},
             {"SPARTIFACTINDEX", "3,4"},
             {"UITYPE4", "2,2"},
             {"SPARTIFACTRANK", "S,S"},
             {"PARTSINDEX", "8002,8003"},
             {"UITYPE2", "1"},
             {"PARTSRANK", "1,1"}}),
    };
    csDropitemsPopup* popup = Open(1013, false);
    // 5 items, the hull (4 has no row), and one part (8003 has no grade entry): 7 cells.
    const std::vector<Cell> cells = Cells(popup->m_tfItemsparent3);
    ASSERT_EQ(cells.size(), 7u);
    // The hull comes first although the row lists five items, because its grade 2 is the rarest
    // here; the items have grades 0 and 1. Its index is 3 + 900000 and S gives the number 4.
    EXPECT_EQ(std::make_pair(cells[0].item, cells[0].count), std::make_pair(900003, 4));
    // Seven cells of 130 make 910.
    EXPECT_EQ(Title(popup->m_tfItemsparent3), "BOSS WAVE CLEAR 910");
    // Item 100 drops at grade 0 in both kinds of wave and must appear in both strips, as repeats
    // are removed within one section only.
    EXPECT_EQ(Cells(popup->m_tfItemsparent2).size(), 1u);
}

TEST_F(DropitemsPopup, FirstClearRewardsAreDimmedOnceCleared) {
    Store().m_hashMissionCsvs[1014] = {Row({{"WAVECHECK", "0"},
                                            {"NAME", "Rim"},
                                            {"FIRSTITEMINDEX", "7,9,,100"},
                                            {"DATA13", "1000"},
                                            {"FIRSTPARTSINDEX", "8001"},
                                            {"FIRSTPARTSRANK", "3"},
                                            {"FIRSTSPARTIFACTINDEX", "4,3"},
                                            {"FIRSTSPARTIFACTRANK", "A,S"}})};
    // The same row is drawn both ways: clearing changes brightness and marks, but not which
    // rewards are listed.
    for (const bool cleared : {false, true}) {
        csDropitemsPopup* popup = Open(1014, cleared);
        eng::GameObject* first = popup->m_tfItemsparent1.get();
        // Items up to the first empty entry, the part, and the hull (4 has no row).
        ASSERT_EQ(first->childCount(), 4) << cleared;
        eng::GameObject* gold = first->GetChild(0);
        const float d = cleared ? 0.5f : 1.f;
        EXPECT_FLOAT_EQ(gold->GetChild(0)->GetComponent<eng::Image>()->color().r, d);
        // The first child of the icon is the received mark, hidden until the mission is cleared.
        EXPECT_EQ(gold->GetChild(0)->GetChild(0)->activeSelf(), cleared);
        EXPECT_EQ(Label(gold, "Valueback/Value"), "1000");
        // There is one amount for two items, so the second item hides its value plate.
        EXPECT_FALSE(first->GetChild(1)->transform()->Find("Valueback")->gameObject()->activeSelf());
        // Cell 2 is the part, since 7 and 9 come before it. Its picture is the cell's third child,
        // not the first.
        eng::GameObject* parts = first->GetChild(2)->GetChild(2);
        EXPECT_TRUE(parts->activeSelf());
        EXPECT_EQ(parts->transform()->Find("gettag")->gameObject()->activeSelf(), cleared);
        EXPECT_EQ(first->GetChild(3)->GetComponent<csItemshortcut>()->ITEMINDEX, 900003);
        // Four cells of 130 make 520. Neither 100 behind the empty entry nor the equipment without
        // a row is counted.
        EXPECT_EQ(Title(popup->m_tfItemsparent1), "FIRST CLEAR 520");
        // First-clear rewards have no drop grade, so the name label stays blank.
        EXPECT_EQ(first->GetChild(0)->GetChild(1)->GetComponent<eng::Text>()->text(), "");
        // Closes this popup and steps once, so the next round does not start with it still on the
        // canvas.
        popup->OnClickedExit();
        stepper.Step();
    }
}

// Without rows the popup returns before any strip is drawn, and opening it must not fail.
TEST_F(DropitemsPopup, MissingMissionShowsNothing) {
    csDropitemsPopup* popup = Open(999, false);
    EXPECT_EQ(popup->m_tfItemsparent1->childCount() + popup->m_tfItemsparent2->childCount() +
                  popup->m_tfItemsparent3->childCount(),
              0);
}

TEST_F(DropitemsPopup, BackKeyClosesOnlyAfterTheSharedStamp) {
    Store().m_hashMissionCsvs[1012] = {Row({{"WAVECHECK", "0"}, {"NAME", "Outpost"}})};
    UseQuarterSteps();
    // Held by a reference that turns false once the popup is destroyed; a plain pointer could not
    // be tested after that.
    eng::Ref<csDropitemsPopup> popup = Open(1012, false);
    csUIView::ESCAPETIME = eng::Time::time;  // a screen behind took the key just now
    HoldBack(true);
    stepper.Step();
    // The key is held, but the stamp is as old as this very moment, so the first step must leave
    // the popup open.
    EXPECT_TRUE(popup);
    // Up to six quarter steps give the stamp 1.5 seconds to run out. The loop ends as soon as the
    // popup is gone.
    for (int i = 0; i < 6 && popup; ++i) stepper.Step();
    EXPECT_FALSE(popup);
    HoldBack(false);
}

}  // namespace
