/*
 * Checks the popup text map on its own, with texts added by hand and no tables loaded. A fixture
 * adds four entries afresh for each of its tests, which probe exact look-ups and a refused
 * duplicate; a separate test reads a map that was never filled.
 */
#include "game/data/csPopupcodes.h"

#include <gtest/gtest.h>

#include "game/data/csTableError.h"

namespace {

class csPopupcodesTest : public ::testing::Test {
protected:
    void SetUp() override {
        codes.AddText("csLobby1-1", "Lobby");
        codes.AddText("csCheckTutorial1-1", "{0} left");
        codes.AddText("csWaveManager1-4", "");
        codes.AddText("csSpaceshipStatuis1-1", "시스템 오류입니다.");
    }
    csPopupcodes codes;
};

TEST_F(csPopupcodesTest, GetTextIsAnExactLookup) {
    const struct {
        const char* key;
        const char* text;
    } cases[] = {
        {"csLobby1-1", "Lobby"},
        {"csCheckTutorial1-1", "{0} left"},  // formatting is the caller's
        {"csSpaceshipStatuis1-1", "시스템 오류입니다."},
        {"csWaveManager1-4", ""},
        {"csLobby1-1 ", ""},
        {" csLobby1-1", ""},
        {"cslobby1-1", ""},
        {"CSLOBBY1-1", ""},
        {"csLobby1-2", ""},
        {"csLobby", ""},
        {"", ""},
    };
    // An empty result does not tell a missing key from one stored with no text, so
    // `csWaveManager1-4` and `csLobby1-2` expect the same.
    for (const auto& c : cases) EXPECT_EQ(codes.GetText(c.key), c.text) << "'" << c.key << "'";
}

TEST_F(csPopupcodesTest, ADuplicateKeyIsAnErrorAndKeepsTheFirstText) {
    try {
        codes.AddText("csLobby1-1", "Other");
        ADD_FAILURE() << "no error";
    } catch (const csTableError& e) {
        EXPECT_NE(std::string(e.what()).find("csLobby1-1"), std::string::npos) << e.what();
    }
    EXPECT_EQ(codes.GetText("csLobby1-1"), "Lobby");
    // Four, as SetUp added: the refused call left no entry behind.
    EXPECT_EQ(codes.m_dicTexts.size(), 4u);
}

TEST(csPopupcodesEmptyTest, EveryKeyIsEmptyBeforeLoading) {
    const csPopupcodes codes;
    EXPECT_TRUE(codes.m_dicTexts.empty());
    EXPECT_EQ(codes.GetText("csLobby1-1"), "");
}

}  // namespace
