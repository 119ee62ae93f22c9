// The next-decoy card: a new decoy at level 1 with its rank highlighted, or the same decoy at
// its new level with the level highlighted.
#include "game/battle/results/csDecoynextpopup.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "testkit/ScreenTest.h"

namespace {

class csDecoynextpopupTest : public testkit::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Store().m_hashDecoyCsvs[3] = {std::make_shared<const csTablerow>(
            csTablerow{{"NAME_ENG", "Lure"}, {"TRYCOUNT", "5"}, {"TIMELIMIT", "90"}, {"RANK", "S"}})};
        card = csDecoynextpopup::Build(eng::GameObject::CreateUI("Decoynextpopup", canvas));
    }
    static bool Highlighted(const eng::Graphic* g) { return g->color().b < 0.5f; }
    csDecoynextpopup* card = nullptr;
};

TEST_F(csDecoynextpopupTest, WhatChangesIsHighlighted) {
    card->InitDecoynextpopup(3, 4, true);
    EXPECT_EQ(card->m_strName->text(), "Lure");
    EXPECT_EQ(card->m_strTime->text(), "90min");
    EXPECT_EQ(card->m_strLevel->text(), "1");  // a new decoy starts at 1 whatever is passed
    EXPECT_TRUE(Highlighted(card->m_imgRank.get()));
    EXPECT_FALSE(Highlighted(card->m_strLevel.get()));
    card->InitDecoynextpopup(3, 4, false);
    EXPECT_EQ(card->m_strLevel->text(), "4");
    EXPECT_FALSE(Highlighted(card->m_imgRank.get()));
    EXPECT_TRUE(Highlighted(card->m_strLevel.get()));
    EXPECT_TRUE(Highlighted(card->m_imgLevel.get()));
    card->OnClickedOK();
    EXPECT_FALSE(card->gameObject()->activeSelf());
}

TEST_F(csDecoynextpopupTest, AnUnknownDecoyLeavesTheCardEmpty) {
    card->InitDecoynextpopup(99, 2, false);
    EXPECT_EQ(card->m_strName->text(), "");
    EXPECT_EQ(card->m_strLevel->text(), "2");
}

}  // namespace
