/*
 * Plays short scripted stories through the player and checks the stage afterwards, next to direct
 * checks of table reading and skeleton names. A test builds Line records, stores them with
 * UseScript and calls Open, which plays at once up to the first line that waits. From there it
 * clicks Next or moves time on with the stepper. Destroyed objects read as gone only after a step,
 * so each check for a closed view steps first.
 */
#include "game/screens/story/csEventView2.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/ui/Text.h"
#include "game/screens/story/StoryTest.h"
#include "game/ui/csSpeech.h"

namespace {

using storytest::Line;

// Moves a character without any speech. The default "-1" chains to the next line, so a row of
// entries is played within a single Open; appear type "3" turns the line into an exit.
Line Enter(const std::string& op, const std::string& appear, const std::string& mintime = "-1") {
    Line l;
    l.command = "2";
    l.op = op;
    l.appear = appear;
    l.mintime = mintime;
    return l;
}

// The default time "0" makes the player stop on this line, so a test can read the name before the
// next one replaces it.
Line Say(const std::string& name, const std::string& speaker = "", const std::string& mintime = "0") {
    Line l;
    l.name = name;
    l.speaker = speaker;
    l.mintime = mintime;
    return l;
}

class csEventView2Test : public storytest::StoryTest {
protected:
    std::string Name() const { return view->m_strOperatorname->text(); }
    std::string Speech() const { return view->m_Speech->m_textSpeech; }
    // One channel is enough to tell lit from dimmed, because both tints are grey: 1 for the
    // speaker, 0.5 for the others.
    static float Red(const eng::Ref<eng::GameObject>& c) {
        return c->GetComponent<eng::SkeletonGraphic>()->color().r;
    }
};

TEST_F(csEventView2Test, AStoryPlaysItsOwnRowsInTableOrder) {
    Line a = Say("A"), b = Say("B"), c = Say("C"), d = Say("D");
    // Only B and D belong to story 2, and the blanks around D's index must not matter. After Open,
    // B is on show and D is the one line still queued.
    b.uniq = "2";
    d.uniq = " 2 ";
    std::vector<Line> lines = {a, b, c, d};
    UseScript(lines);
    ASSERT_NE(Open(2), nullptr);
    EXPECT_EQ(Name(), "B");
    EXPECT_EQ(view->QueuedLines(), 1u);
    view->OnClickedNext();
    EXPECT_EQ(Name(), "D");
    view->OnClickedNext();  // nothing left: the player closes
    stepper.Step();
    EXPECT_FALSE(view);
}

TEST_F(csEventView2Test, AStoryWithoutRowsClosesAtOnce) {
    UseScript({Say("A")});
    // Opening succeeds even with nothing to play; the view is gone one step later.
    ASSERT_NE(Open(7), nullptr);
    stepper.Step();
    EXPECT_FALSE(view);
}

TEST_F(csEventView2Test, ATableThatDoesNotDecipherYieldsNoRows) {
    const eng::TextAsset plain("archives_eng", storytest::Plain({Say("A")}));
    // Read gives an empty list and not null for an unenciphered or absent asset. The last check
    // reads the same row enciphered, which shows that the row itself is not what emptied the first
    // list.
    EXPECT_TRUE(csStoryscript::Read("archives_eng", &plain)->empty());
    EXPECT_TRUE(csStoryscript::Read("archives_eng", nullptr)->empty());
    EXPECT_EQ(storytest::Enciphered(storytest::Plain({Say("A")}))->size(), 1u);
}

TEST_F(csEventView2Test, CharactersTakeTheSlotsOfTheirGroup) {
    struct Case {
        std::vector<std::pair<std::string, std::string>> moves;  // operator, appear type
        std::vector<float> left, right, centre;
    };
    // Each case is a run of moves with the x positions expected afterwards. In the fifth, type 7
    // counts as right like 2, so the pair takes 450 and 860 less 700: -250 and 160.
    const std::vector<Case> cases = {
        {{{"1", "1"}}, {0}, {}, {}},
        {{{"1", "1"}, {"2", "1"}, {"3", "1"}}, {-180, 200, 580}, {}, {}},
        {{{"1", "1"}, {"2", "1"}, {"3", "1"}, {"4", "1"}}, {-200, 100, 400, 700}, {}, {}},
        {{{"5", "2"}}, {}, {-140}, {}},
        {{{"5", "7"}, {"6", "2"}}, {}, {-250, 160}, {}},
        {{{"1", "4"}, {"2", "4"}, {"3", "4"}}, {}, {}, {-350, 0, 350}},
        {{{"1", "1"}, {"2", "1"}, {"1", "3"}}, {0}, {}, {}},
        {{{"1", "1"}, {"9", "3"}}, {0}, {}, {}},  // leaving from no group changes nothing
        // One who leaves in the step takes no slot: the other moves to the one-character slot.
        {{{"5", "2"}, {"6", "2"}, {"5", "3"}}, {}, {-140}, {}},
        {{{"1", "4"}, {"2", "4"}, {"1", "3"}}, {}, {}, {0}},
    };
    for (const Case& c : cases) {
        std::vector<Line> lines;
        for (const auto& [op, appear] : c.moves) lines.push_back(Enter(op, appear));
        // Ends the chain of "-1" moves on a line that waits; without it the story would run out
        // and close before the positions are read.
        lines.push_back(Say("end"));
        UseScript(lines);
        ASSERT_NE(Open(1), nullptr);
        auto xs = [](const csEventView2::csCharacters& group) {
            // Walks the table in the order in which ArrangeCharacters hands out slots, so the
            // result lines up with the expected row.
            std::vector<float> out;
            for (const auto& [index, ref] : group) out.push_back(X(ref));
            return out;
        };
        EXPECT_EQ(xs(view->m_hashLeftcharacters), c.left) << c.moves.size();
        EXPECT_EQ(xs(view->m_hashRightcharacters), c.right) << c.moves.size();
        EXPECT_EQ(xs(view->m_hashCentercharacters), c.centre) << c.moves.size();
        eng::Destroy(view->gameObject());
        stepper.Step();
    }
}

TEST_F(csEventView2Test, SkeletonNamesFollowTheOperatorAndVariant) {
    // Covers the edges: 1000 is still an operator and 1001 an npc, index 0 ignores its variant,
    // and variant 5 is numbered 5 - 2 = 3.
    const std::vector<std::tuple<int32_t, int32_t, std::string>> cases = {
        {1001, 0, "npc_1001_SkeletonData"},
        {0, 3, "npc_linda_SkeletonData"},
        {7, 0, "Operator007_N_SkeletonData"},
        {7, 1, "Operator007_EnemyDamage1_SkeletonData"},
        {12, 2, "Operator012_EnemyDamage2_SkeletonData"},
        {12, 3, "Operator012_L_Defeat_SkeletonData"},
        {12, 100, "Operator012_Enemy_SkeletonData"},
        {12, 5, "Operator012-3_L_Defeat_SkeletonData"},
        {1000, 0, "Operator1000_N_SkeletonData"}};
    for (const auto& [o, v, name] : cases) EXPECT_EQ(csEventView2::SkeletonName(o, v), name) << o << "/" << v;
}

TEST_F(csEventView2Test, TheSpeakerIsLitAndLookedUpLeftFirst) {
    // Character 3 already stands left when this line brings a second 3 in on the right and lets 3
    // speak. The entry marks the right copy, then the speech step finds the left one, lights it,
    // dims the right copy and moves the marker over.
    Line speak = Say("Mira", "3");
    speak.command = "321";
    speak.background = "bg1";
    speak.op = "3";
    speak.appear = "2";
    speak.emotion = "Happy";
    speak.speech = "one<BR>two\xE2\x80\xA6";
    UseScript({Enter("3", "1"), Enter("4", "1"), speak});
    ASSERT_NE(Open(1), nullptr);
    EXPECT_EQ(Name(), "Mira");
    EXPECT_EQ(Speech(), "one\ntwo.");
    ASSERT_TRUE(view->m_hashLeftcharacters.count(3) && view->m_hashRightcharacters.count(3));
    EXPECT_EQ(Red(view->m_hashLeftcharacters[3]), 1.f) << "left is asked first";
    EXPECT_EQ(Red(view->m_hashLeftcharacters[4]), 0.5f);
    EXPECT_EQ(Red(view->m_hashRightcharacters[3]), 0.5f);
    EXPECT_EQ(view->m_dicEmotions.size(), 1u) << "the speaker's marker replaces the entry's";
    EXPECT_TRUE(view->m_dicEmotions[3]->IsChildOf(view->m_hashLeftcharacters[3].get()));
}

TEST_F(csEventView2Test, NextWaitsForTheLinesMinimumTime) {
    UseScript({Say("A", "", "1"), Say("B", "", "-1"), Say("C", "", "0.5"), Say("D", "", "-1")});
    ASSERT_NE(Open(1), nullptr);
    EXPECT_FALSE(NextShown());
    // Half of A's one second: the click must change nothing. The next 0.6 s bring the total to 1.1
    // s, past the limit, and Next is shown again.
    stepper.RunFor(0.5f);
    view->OnClickedNext();
    EXPECT_EQ(Name(), "A") << "too early";
    stepper.RunFor(0.6f);
    EXPECT_TRUE(NextShown());
    view->OnClickedNext();
    EXPECT_EQ(Name(), "C") << "a \"-1\" line chains to the next at once";
    EXPECT_FALSE(NextShown());
    stepper.RunFor(0.6f);
    view->OnClickedNext();  // D is "-1" and the last line: the story ends with it
    EXPECT_EQ(Name(), "D");
    stepper.Step();
    EXPECT_FALSE(view);
}

TEST_F(csEventView2Test, ABrokenLineIsSkippedAndTheStoryGoesOn) {
    struct Case {
        const char* what;
        Line bad;
    };
    // Each bad line has a time that would make the player stop on it if it were played. Seeing
    // "after" straight after Open therefore proves that it was skipped and not merely passed.
    Line badOp = Enter("x", "1", "0"), noAppear = Enter("3", "", "0"), badVariant = Enter("3", "1", "0"),
         badTime = Say("bad", "", "soon"), badRemove = Say("bad"), lost = Say("bad", "9"),
         leaving = Enter("8", "3", "0");
    badVariant.variant = "two";
    badRemove.emotionremove = "1,a";
    // Character 8 is on the stage when this line is checked, but its exit would come before its
    // speech, so the line is refused.
    leaving.command = "21";
    leaving.speaker = "8";
    const std::vector<Case> cases = {{"operator", badOp},         {"appear type", noAppear},
                                     {"variant", badVariant},     {"min time", badTime},
                                     {"emotion list", badRemove}, {"speaker on no group", lost},
                                     {"speaker leaving", leaving}};
    for (const Case& c : cases) {
        UseScript({Enter("8", "1"), c.bad, Say("after")});
        ASSERT_NE(Open(1), nullptr);
        EXPECT_EQ(Name(), "after") << c.what;
        eng::Destroy(view->gameObject());
        stepper.Step();
    }
    // A row short of a column is skipped too.
    std::vector<std::string> columns = storytest::kColumns;
    // The header loses one required column, so both rows fail and the story closes without having
    // shown anything.
    columns.erase(std::find(columns.begin(), columns.end(), "SPEECHSKIN"));
    csStoryscript::Keep(storytest::Enciphered(storytest::Plain({Say("bad"), Say("also bad")}, columns)));
    ASSERT_NE(Open(1), nullptr);
    stepper.Step();
    EXPECT_FALSE(view);
}

TEST_F(csEventView2Test, TheBackKeySkipsOnceAndTheEndRestartsTheLobbyMusic) {
    Line music = Say("A");
    music.bgm = "Story1";
    UseScript({music, Say("B")});
    ASSERT_NE(Open(1), nullptr);
    EXPECT_TRUE(view->m_bMusicchanged);
    // Sets the last back key to now and holds the key down. After 0.5 s the view must still be
    // there; at 1.1 s the 0.9 s are over and it closes. The count of one shows that holding on
    // does not end the story twice.
    csUIView::ESCAPETIME = eng::Time::time;
    HoldBack(true);
    stepper.RunFor(0.5f);
    EXPECT_TRUE(view) << "within 0.9 s of the last back key";
    stepper.RunFor(0.6f);
    EXPECT_FALSE(view);
    EXPECT_EQ(std::count(navigator.calls.begin(), navigator.calls.end(), "LobbyMusicStart"), 1);
}

TEST_F(csEventView2Test, WithoutAUserStateTheLastLineStays) {
    UseScript({Say("A", "", "-1")});
    // The only line is "-1" and the last, which would normally close the view. The instance is
    // static, so it is put back at the end for the tests that follow.
    csUserManager::INSTANCE = nullptr;
    ASSERT_NE(Open(1), nullptr);
    stepper.Step();
    EXPECT_TRUE(view);
    EXPECT_EQ(Name(), "A");
    csUserManager::INSTANCE = um;
}

}  // namespace

namespace {

TEST_F(csEventView2Test, AScriptFromOutsideKeepsOnlyPlainResourceNames) {
    // One row is good and the other three each carry a single bad name: a path with folders, a
    // bare "..", and a drive prefix. One bad name drops the whole row, so only "ok" is left.
    Line ok = Say("ok"), folder = Say("folder"), up = Say("up"), drive = Say("drive");
    ok.background = "bg_01";
    folder.image = "../../Prefabs/UI/Secret";
    up.bgm = "..";
    drive.sfx = "C:boot";
    const auto rows =
        csStoryscript::PlainNames(*storytest::Enciphered(storytest::Plain({ok, folder, up, drive})));
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ(rows->front().at("NAME_ENG"), "ok");
    ASSERT_NE(Open(0), nullptr);  // the test story's player plays every row it is given
    view->PlayTeststory(rows);
    EXPECT_EQ(Name(), "ok");
}

}  // namespace
