#include "game/ui/csLookCaptions.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "testkit/EngineTest.h"

namespace {

class csLookCaptionsTest : public testkit::EngineTest {
protected:
    eng::GameObject* Path(std::initializer_list<const char*> names) {
        eng::GameObject* g = nullptr;
        for (const char* n : names) g = eng::GameObject::CreateUI(n, g);
        return g;
    }
};

// Rows are found by the longest path that ends in the object's name, an instance named as its
// template, a numbered one of a set by the set's row; a row for blank controls only for those.
TEST_F(csLookCaptionsTest, FindsTheRowOfTheLongestPathEndingInTheName) {
    struct Case {
        std::initializer_list<const char*> path;
        bool blank;
        const char* words;
    };
    const Case cases[] = {
        {{"Lobby", "Header", "Gold"}, false, "Gold"},
        {{"UserManager", "Canvas", "btnStart"}, false, "Start the game"},  // the title's buttons
        {{"Canvas", "TotalStatus(Clone)", "Status4"}, false, "Speed"},
        {{"StartMissioninfo(Clone)", "TotalStatus", "Status0"}, false, "Long-range armour"},
        {{"Canvas", "Status4"}, false, ""},  // a status of no total-status panel
        {{"Statuspos", "SpaceshipStatus(Clone)", "Status5"}, false, "Dash cool time"},  // a ship's panel
        {{"Content", "Status", "Status2"}, false, "HP"},                                // a striker's
        {{"Anything", "Exit"}, false, "Back"},
        {{"Partslist(Clone)", "Sorttier"}, false, "By tier"},  // as the parts' icons name the figure
        {{"Operatorlist(Clone)", "Sorttier"}, false, "By grade"},
        {{"PartsView(Clone)", "Content", "Levelsup"}, false, "Tier up: choose the materials"},  // no level
        {{"Extrastore(Clone)", "Storelist", "Slot5"}, true, "empty"},
        {{"Extrastore(Clone)", "Storelist", "Slot5"}, false, ""},
        {{"Nowhere", "Unnamed7"}, false, ""},
        // The player's own row under a ranking says it is the player's.
        {{"Arena3on3view", "Rankitem", "Number"}, false, "Your rank"},
        {{"Arena3on3view", "Ranks", "Rankitem(Clone)", "Number"}, false, "Rank"},
        // Four names tell the experience screen's panel from the detail screen's.
        {{"ExpplusView(Clone)", "Content", "Operatorinfo(Clone)", "Exptext"}, false, "Experience"},
        {{"OperatorSetting(Clone)", "Content", "Infowindow", "Operatorinfo", "Exptext"},
         false,
         "Essence for the next awakening"},
        // A placed decoy's buttons: its defence battle and that battle's briefing.
        {{"Decoybatch", "redback", "Battle"}, false, "Start the defence battle"},
        {{"Decoybatch", "redback", "Startinfo"}, false, "Defence battle briefing"},
        // The battle's arrows toward what is off screen; the tutorial's own arrow keeps its words.
        {{"ArrowManager", "Opponentarrow"}, false, "Opponent's ship off screen this way"},
        {{"ArrowManager", "Monsterarrow"}, false, "Monster off screen this way"},
        {{"TutorialArrow"}, false, "Tap here"},
    };
    for (const Case& c : cases) {
        eng::GameObject* g = Path(c.path);
        SCOPED_TRACE(g->name());
        EXPECT_EQ(csLookCaptions::Find(*g, c.blank), c.words);
    }
}

TEST_F(csLookCaptionsTest, APictureOnlyArtExplainsIsNamedByItsSpritesPath) {
    struct Case {
        const char* sprite;
        const char* words;  // empty: no row
    };
    const Case cases[] = {
        {"Images/UI/Operator/text-rank-ss", "Rank SS"},
        {"Images/UI/Operator/icon-elemental-small-02", "Element 2"},
        {"Images/UI/Mission/parts-10", "Slot shape 10"},
        {"Images/UI/Lobby/Abyss/abysstier-icon-02", "Tier 2"},
        {"Images/UI/Operator/text-rank-", ""},  // nothing after the start
        {"Images/UI/Operator/text-C+", "Rank C+"},
        {"Images/UI/GameItem/icon-item-char-001", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        std::string out;
        EXPECT_EQ(csLookCaptions::FindPicture(c.sprite, out), *c.words != '\0');
        if (*c.words) {
            EXPECT_EQ(out, c.words);
        }
    }
}

}  // namespace
