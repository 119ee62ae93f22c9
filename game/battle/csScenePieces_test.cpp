// The battle scene pieces: the start banner, the background, the power-saving
// overlay, the friend's talk panel and the red zone's safe circle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SkeletonAnimationData.h"
#include "engine/render/SkeletonGraphic.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/util/Random.h"
#include "game/battle/csBackground.h"
#include "game/battle/csBattleTemplates.h"
#include "game/battle/csBattlestart.h"
#include "game/battle/csCharacter.h"
#include "game/battle/csEconomyback.h"
#include "game/battle/csFriendstory.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csRedzonemask.h"
#include "game/battle/csSceneTemplates.h"
#include "game/data/csJsondatas.h"
#include "game/ui/csAutomodeclock.h"
#include "game/ui/csSoundManager.h"
#include "game/ui/csSpeech.h"
#include "testkit/EngineTest.h"

namespace {

// The battle manager with the calls the pieces make recorded.
class RecordingGameManager : public csGameManager {
public:
    // The two flags are kept as a pair, in call order, so a test can check the values and the
    // number of hand-overs in one comparison.
    void OnEndBattleAni(bool firstwave, bool lastwave) override { ends.emplace_back(firstwave, lastwave); }
    void CreateFriend(int32_t operatorindex) override { friends.push_back(operatorindex); }
    std::vector<std::pair<bool, bool>> ends;
    std::vector<int32_t> friends;
};

// The tests here share one recording manager and one sound object, both made fresh for each test.
// The scene pieces under test come from the registered templates, so the builders are tested along
// with the components.
class ScenePiecesTest : public testkit::EngineTest {
protected:
    // The base set-up runs first. The templates and skeleton data are registered before a test
    // makes its first piece, because Make loads by path.
    void SetUp() override {
        EngineTest::SetUp();
        // ISVIEWOPERATOR is stored in the preferences and decides whether figures are drawn dark,
        // so a value left by an earlier test would change the colours seen here.
        eng::PlayerPrefs::DeleteAll();
        eng::Random::InitState(7);
        // The height of 720 matters to the swipe test: with the camera from MainCamera it makes
        // one world unit 72 pixels.
        eng::Screen::SetResolution(1280, 720);
        RegisterBattleTemplates();
        for (const char* path :
             {"Spine/Char/npc_linda_SkeletonData", "Spine/Char/Operator007_Enemy_SkeletonData",
              "Spine/Char/Operator008_Enemy_SkeletonData", "Spine/Char/Operator003_N_SkeletonData",
              "Spine/Char/Operator012_N_SkeletonData"})
            Register(path);
        gm = eng::GameObject::Create("GameManager")->AddComponent<RecordingGameManager>();
        sound = csSoundManager::CreateSoundObject();
    }
    // Preferences are wiped again on the way out, so that tests of other fixtures don't start with
    // the figure switch set here.
    void TearDown() override {
        eng::PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }
    // Builds an instance from the template at the path and returns the component T on its root.
    // The result is null when no object was made or the root has no T; a T further down the tree
    // is not searched for.
    template <class T>
    T* Make(std::string_view path) {
        eng::GameObject* obj = eng::Instantiate(eng::Resources::Load<eng::ObjectTemplate>(path));
        return obj ? obj->GetComponent<T>() : nullptr;
    }
    // A main camera 10 units high over the 720-pixel screen: 72 pixels a unit.
    static void MainCamera() {
        auto* obj = eng::GameObject::Create("Camera");
        obj->SetTag("MainCamera");
        obj->transform()->SetPosition({0.f, 0.f, -10.f});
        obj->AddComponent<eng::Camera>();
    }
    // The data object carries nothing but its path, which is enough for a figure to report which
    // skeleton it was given.
    static void Register(const std::string& path) {
        eng::Resources::Register(path, std::make_shared<eng::SkeletonAnimationData>(path));
    }

    RecordingGameManager* gm = nullptr;
    csSoundManager* sound = nullptr;
};

// ---- start banner ----

TEST_F(ScenePiecesTest, TheBannerShowsTheBattleKind) {
    // battletype picks the kind of banner and boss picks the clip within a mission. A curwave of
    // -1 marks a goblin wave. The boss flag wins over the goblin wave for the clip, and in the
    // duel row it changes nothing.
    struct Case {
        const char* name;
        int32_t battletype;
        bool boss;
        int32_t curwave;
        const char* ani;
        bool solo, threeonthree, duel, mission;
    } cases[] = {
        {"mission wave", 1, false, 2, "Ani_UI_BattleStart_Mission", false, false, false, true},
        {"boss wave", 1, true, 3, "Ani_UI_BattleStart_Boss", false, false, false, true},
        {"goblin wave", 1, false, -1, "Ani_UI_BattleStart_Bonus", false, false, false, true},
        {"goblin wave with a boss", 1, true, -1, "Ani_UI_BattleStart_Boss", false, false, false, true},
        {"duel", 4, true, 1, "Ani_UI_BattleStart_Duel1", true, false, true, false},
        {"three on three", 5, false, 1, "Ani_UI_BattleStart_Duel2", false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* banner = Make<csBattlestart>(kBattlestartTemplate);
        ASSERT_NE(banner, nullptr);
        // The total of 3 waves and the operator index 7 stay the same throughout, so the
        // differences between cases come from the wave, the boss flag and the battle type.
        EXPECT_TRUE(banner->StartBattleAni("3-5", 35, c.curwave, 3, c.boss, 7, c.battletype, 0, ""));
        EXPECT_TRUE(banner->GetComponent<eng::Animation>()->IsPlaying(c.ani));
        EXPECT_EQ(banner->m_strMissionnum->text(), "3-5");
        // The wave number is written out as it stands, so a goblin wave puts "-1" in this label.
        EXPECT_EQ(banner->m_strCurwave->text(), std::to_string(c.curwave));
        EXPECT_EQ(banner->m_strTotalwave->text(), "3");
        EXPECT_EQ(banner->m_imgSolobattle->gameObject()->activeSelf(), c.solo);
        EXPECT_EQ(banner->m_img3on3battle->gameObject()->activeSelf(), c.threeonthree);
        EXPECT_EQ(banner->m_imgDuel->gameObject()->activeSelf(), c.duel);
        EXPECT_EQ(banner->m_imgMission->gameObject()->activeSelf(), c.mission);
        EXPECT_EQ(banner->m_imgWave->gameObject()->activeSelf(), c.mission);
        EXPECT_FALSE(banner->m_Speech->gameObject()->activeSelf());
        // The banner is removed at once, before its hand-over is due, so it can't run beside the
        // one made for the next case.
        eng::DestroyImmediate(banner->gameObject());
    }
}

TEST_F(ScenePiecesTest, BossFiguresFollowTheOperatorAndTheViewSwitch) {
    // Operator 0 falls back to the npc_linda skeleton with the skin Face000, while operator 7 gets
    // its own enemy skeleton with the default skin. The colour column is the red channel expected
    // with the figures switched on or off.
    struct Case {
        const char* name;
        int32_t operatorindex;
        bool view;
        const char* path;
        const char* skin;
        float colour;
    } cases[] = {
        {"no operator", 0, true, "Spine/Char/npc_linda_SkeletonData", "Face000", 1.f},
        {"operator 7", 7, true, "Spine/Char/Operator007_Enemy_SkeletonData", "default", 1.f},
        {"figures switched off", 7, false, "Spine/Char/Operator007_Enemy_SkeletonData", "default", 0.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The switch is set before the banner starts, since the expected colours are checked
        // straight after StartBattleAni with no frame in between.
        eng::PlayerPrefs::SetBool("ISVIEWOPERATOR", c.view);
        auto* banner = Make<csBattlestart>(kBattlestartTemplate);
        banner->StartBattleAni("1-1", 1, 1, 1, true, c.operatorindex, 1, 0, "");
        for (const auto& ref : banner->m_sgBossoperators) {
            EXPECT_EQ(ref->skeletonDataPath(), c.path);
            EXPECT_EQ(ref->skinName(), c.skin);
            EXPECT_TRUE(ref->valid());
            // Switching figures off blackens them but leaves alpha at 1, so a dark silhouette
            // remains. The skeleton is still loaded and valid.
            EXPECT_EQ(ref->color().r, c.colour);
            EXPECT_EQ(ref->color().a, 1.f);
        }
        eng::DestroyImmediate(banner->gameObject());
    }
}

TEST_F(ScenePiecesTest, TheBannerSpeaksForTheBossThenHandsOver) {
    auto* store = eng::GameObject::Create("Jsondatas")->AddComponent<csJsondatas>();
    // Operator 7 gets a speech entry under key 14 and operator 8 gets none, which gives the banner
    // one boss with a line and one without.
    store->m_hashOperatorspeeches2[7].emplace();
    (*store->m_hashOperatorspeeches2[7])[14] = {"You came."};
    // With a boss the hand-over comes after 2.583 s plus 1 s, without one after 1 s. A boss that
    // has no line still shows its balloon, with empty text, so "" and nullptr stand for different
    // results.
    struct Case {
        const char* name;
        int32_t operatorindex, curwave, totalwave;
        const char* line;  // nullptr: the balloon never shows
        float end;         // seconds until the hand-over
    } cases[] = {
        {"boss with a line", 7, 1, 3, "You came.\n", 2.583f + 1.f},
        {"boss without a line", 8, 3, 3, "", 2.583f + 1.f},
        {"no boss", -1, 2, 3, nullptr, 1.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm->ends.clear();
        auto* banner = Make<csBattlestart>(kBattlestartTemplate);
        // The banner destroys its own object when it hands over. The Ref turns false then, where a
        // plain pointer would be left dangling.
        eng::Ref<eng::GameObject> obj = banner->gameObject();
        banner->StartBattleAni("", 0, c.curwave, c.totalwave, c.line != nullptr, c.operatorindex, 1, 0, "");
        // Stopping 0.1 s before the expected end and then running 0.2 s puts the two checks 0.1 s
        // either side of it. The banner must still exist at the first check, because its fields
        // are read there.
        stepper.RunFor(c.end - 0.1f);
        ASSERT_TRUE(obj);
        EXPECT_TRUE(gm->ends.empty());
        if (c.line != nullptr) {
            EXPECT_TRUE(banner->m_Speech->gameObject()->activeSelf());
            EXPECT_EQ(banner->m_Speech->m_textBalloon->text(), c.line);
        } else {
            EXPECT_FALSE(banner->m_Speech->gameObject()->activeSelf());
        }
        stepper.RunFor(0.2f);
        EXPECT_FALSE(obj);
        // The flags are first wave and last wave: wave 1 of 3 gives true and false, 3 of 3 gives
        // false and true, and 2 of 3 gives false twice.
        const std::pair<bool, bool> expected{c.curwave == 1, c.curwave == c.totalwave};
        // Comparing with a list of one entry also fails if the banner hands over twice.
        const std::vector<std::pair<bool, bool>> once{expected};
        EXPECT_EQ(gm->ends, once);
    }
}

TEST_F(ScenePiecesTest, AGoblinWaveRingsTheItemBoxFiveTimes) {
    // The clip lasts 0.1 s and the rings are 0.5 s apart, so the source falls silent between two
    // rings and each can be counted by itself.
    eng::Resources::Register(csBattlestart::kItemboxSound, std::make_shared<eng::AudioClip>("ITEMBOX", 0.1f));
    for (bool boss : {false, true}) {
        SCOPED_TRACE(boss ? "with a boss" : "plain");
        gm->ends.clear();
        // The item source is shared by both passes. A ring still sounding from the first would be
        // counted as one of the second.
        sound->m_ItemSource->Stop();
        auto* banner = Make<csBattlestart>(kBattlestartTemplate);
        banner->StartBattleAni("", 0, -1, 5, boss, 0, 1, 0, "");
        int rings = 0;
        bool was = false;
        const float lead = boss ? 2.583f : 0.f;
        // A boss wave plays its boss part first, so the rings start 2.583 s later. That time is
        // skipped before counting begins.
        stepper.RunFor(lead);
        // The loop ends at the hand-over or after 240 frames. The expected time is 0.083 + 4 * 0.5
        // + 1 = 3.083 s, about 185 frames at 60 a second, so the limit only ends a run that has
        // gone wrong.
        for (int frame = 0; frame < 60 * 4 && gm->ends.empty(); ++frame) {
            stepper.Step(1);
            const bool now = sound->m_ItemSource->isPlaying();
            // A ring is counted on the frame where the source goes from silent to playing, so a
            // clip that spans several frames adds one.
            rings += now && !was;
            was = now;
        }
        EXPECT_EQ(rings, 5);
        EXPECT_EQ(gm->ends.size(), 1u) << "0.083 s, four gaps of 0.5 s, then 1 s";
    }
}

// ---- background ----

TEST_F(ScenePiecesTest, StagesPutTheLayersBackAndTheTextureScrollsOnItsOwnMaterial) {
    auto* back = Make<csBackground>(kBackgroundTemplate);
    // The builder doesn't fill in the layer pointers. They are read after one frame, when the
    // component has found its layers.
    stepper.Step(1);
    ASSERT_TRUE(back->m_tfLayer1 && back->m_tfLayer2 && back->m_tfLayer4);
    for (auto* t : {back->m_tfLayer1.get(), back->m_tfLayer2.get(), back->m_tfLayer4.get()})
        t->SetLocalPosition({3.f, 4.f, 0.f});
    eng::Transform* layer3 = back->gameObject()->FindChild("Layer3")->transform();
    layer3->SetLocalPosition({3.f, 4.f, 0.f});
    // The first background starts switched off to tell the two calls apart: Bossstage leaves it
    // off, Generalstage turns it on.
    back->m_objBackgrounds[0]->SetActive(false);

    back->Bossstage();
    EXPECT_EQ(back->m_tfLayer2->localPosition().x, 0.f);
    EXPECT_EQ(layer3->localPosition().x, 3.f) << "the third layer is not kept";
    EXPECT_FALSE(back->m_objBackgrounds[0]->activeSelf());
    // Bossstage has already put the layers back, so the first one is moved away again to show that
    // Generalstage does the same by itself.
    back->m_tfLayer1->SetLocalPosition({3.f, 4.f, 0.f});
    back->Generalstage();
    EXPECT_EQ(back->m_tfLayer1->localPosition().y, 0.f);
    EXPECT_TRUE(back->m_objBackgrounds[0]->activeSelf());

    auto shared = std::make_shared<eng::Material>("Stars");
    auto* renderer = back->gameObject()->GetChild(0)->GetComponent<eng::SpriteRenderer>();
    renderer->SetMaterial(shared.get());
    // Two equal moves show that the offset adds up: 0.25 twice gives 0.5 and -0.5 twice gives -1.
    // The renderer must also end up with a material of its own, or the shared one would scroll
    // too.
    back->MoveBackground(0.25f, -0.5f);
    back->MoveBackground(0.25f, -0.5f);
    ASSERT_NE(renderer->material(), shared.get());
    EXPECT_FLOAT_EQ(renderer->material()->mainTextureOffset.x, 0.5f);
    EXPECT_FLOAT_EQ(renderer->material()->mainTextureOffset.y, -1.f);
    EXPECT_EQ(shared->mainTextureOffset.x, 0.f) << "other users of the material stay put";
}

// ---- power-saving overlay ----

TEST_F(ScenePiecesTest, TheOverlayClockShowsHoursMinutesAndSeconds) {
    // 3725 is 1 * 3600 + 2 * 60 + 5, and 359999 is the last second that fits two hour digits. A
    // negative time is shown as zero.
    struct Case {
        long long seconds;
        const char* text;
    } cases[] = {{0, "00:00:00"}, {3725, "01:02:05"}, {359999, "99:59:59"}, {-4, "00:00:00"}};
    for (const Case& c : cases) {
        std::array<char, 32> out{};
        csEconomyback::FormatTime(c.seconds, out);
        EXPECT_STREQ(out.data(), c.text) << c.seconds;
    }
}

TEST_F(ScenePiecesTest, TheOverlayKeepsAHiddenAutoModeClockGoing) {
    auto* info = eng::GameObject::Create("Automodeinfo")->AddComponent<csAutomodeclock>();
    gm->m_Automodeinfo = info;
    // The overload with an argument sets the seconds and the one without reads them. The fraction
    // .4 is dropped in the label, which shows 3725 as 01:02:05.
    info->AUTOSTARTTIME(3725.4);
    auto* overlay = Make<csEconomyback>(kEconomybackTemplate);
    overlay->gameObject()->SetActive(true);
    overlay->InitEconomyback();
    EXPECT_EQ(overlay->m_strTime->text(), "01:02:05");
    stepper.RunFor(2.05f);
    EXPECT_DOUBLE_EQ(info->AUTOSTARTTIME(), 3725.4) << "a shown panel counts for itself";

    // With its panel hidden the clock no longer counts for itself, so the overlay adds the time: 3
    // s bring 3725.4 to about 3728.4. The label may trail it, as 01:02:07 is 3727 s.
    info->gameObject()->SetActive(false);
    stepper.RunFor(3.f);
    EXPECT_NEAR(info->AUTOSTARTTIME(), 3728.4, 0.05);
    EXPECT_EQ(overlay->m_strTime->text(), "01:02:07");
}

TEST_F(ScenePiecesTest, TouchesUndimRestartOrPutTheOverlayAway) {
    MainCamera();
    auto* overlay = Make<csEconomyback>(kEconomybackTemplate);
    eng::GameObject* obj = overlay->gameObject();
    eng::GameObject* dim = overlay->m_objBack1.get();
    auto* ani = obj->GetComponent<eng::Animation>();
    // The template is built hidden, so the overlay has to be switched on before it is initialised
    // and stepped.
    obj->SetActive(true);
    overlay->InitEconomyback();
    // Presses, moves and releases one finger, with two frames after each change so that the
    // overlay sees them as separate steps. At 72 pixels a unit, 216 pixels are a swipe of three
    // units.
    auto swipe = [&](float pixels) {
        eng::Input::BeginTouch(0, {600.f, 300.f});
        stepper.Step(2);
        eng::Input::MoveTouch(0, {600.f + pixels, 300.f});
        stepper.Step(2);
        eng::Input::ClearTouches();
        stepper.Step(2);
    };

    stepper.RunFor(4.9f);
    EXPECT_FALSE(dim->activeSelf());
    stepper.RunFor(0.2f);
    EXPECT_TRUE(dim->activeSelf());
    EXPECT_TRUE(ani->IsPlaying(csEconomyback::kDimAni));

    swipe(0.f);  // a tap on the dimmed overlay
    EXPECT_FALSE(dim->activeSelf());
    EXPECT_TRUE(ani->IsPlaying(csEconomyback::kUndimAni));
    EXPECT_TRUE(obj->activeSelf());
    // The frames stepped inside the swipe may already count towards the 5 seconds, so this stops a
    // little earlier than the 4.9 s used above.
    stepper.RunFor(4.8f);
    EXPECT_FALSE(dim->activeSelf()) << "the 5 seconds start again from the tap";
    stepper.RunFor(0.3f);
    EXPECT_TRUE(dim->activeSelf());

    // 300 pixels are more than four units, which is further than the swipe that closes the
    // undimmed overlay below. It shows that the dimmed state is handled first.
    swipe(300.f);  // any swipe on the dimmed overlay only undims it
    EXPECT_TRUE(obj->activeSelf());
    swipe(72.f);  // one unit on the undimmed overlay
    EXPECT_TRUE(obj->activeSelf());
    EXPECT_FALSE(dim->activeSelf());
    swipe(216.f);  // three units
    EXPECT_FALSE(obj->activeSelf());
}

// ---- friend talk panel ----

TEST_F(ScenePiecesTest, TheFriendTalksLineByLineThenJoins) {
    for (bool view : {true, false}) {
        SCOPED_TRACE(view ? "figures shown" : "figures dark");
        gm->friends.clear();
        eng::PlayerPrefs::SetBool("ISVIEWOPERATOR", view);
        auto* talk = Make<csFriendstory>(kFriendstoryTemplate);
        eng::Ref<eng::GameObject> obj = talk->gameObject();
        // Starting the talk takes the first line off the list and begins typing it, so "Go" is
        // what remains in m_lstLines.
        talk->InitFriendstory({"Hi", "Go"}, 12);
        eng::GameObject* figure = talk->m_objOperator->GetChild(0);
        EXPECT_TRUE(figure->activeSelf());
        auto* graphic = figure->GetComponent<eng::SkeletonGraphic>();
        EXPECT_EQ(graphic->skeletonDataPath(), "Spine/Char/Operator012_N_SkeletonData");
        EXPECT_EQ(graphic->color().g, view ? 1.f : 0.f);
        EXPECT_EQ(talk->m_lstLines, std::vector<std::string>{"Go"});

        eng::Input::BeginTouch(0, {10.f, 10.f});
        stepper.Step(1);  // still typing: the touch is not taken
        EXPECT_EQ(talk->m_lstLines.size(), 1u);
        // The finger is still down, so the same touch is accepted once "Hi" has been typed, and
        // the next line is then taken from the list.
        ASSERT_TRUE(stepper.RunUntil([&] { return talk->m_lstLines.empty(); }, 30));
        // The finger is lifted while "Go" is being typed. If it stayed down, it could also be
        // taken as the touch that ends the talk.
        eng::Input::ClearTouches();
        ASSERT_TRUE(stepper.RunUntil([&] { return talk->m_Speech->ISFINISH(); }, 30));
        EXPECT_EQ(talk->m_Speech->m_textBalloon->text(), "Go\n");
        stepper.Step(3);
        EXPECT_TRUE(gm->friends.empty()) << "the last line waits for its touch";
        // Escape does the work of a touch here: it closes the finished talk, which reports
        // operator 12 to the manager once and destroys the panel.
        eng::Input::SetKey(eng::KeyCode::Escape, true);
        stepper.Step(3);
        eng::Input::SetKey(eng::KeyCode::Escape, false);
        EXPECT_EQ(gm->friends, std::vector<int32_t>{12});
        EXPECT_FALSE(obj);
    }
}

// An empty list doesn't end the talk by itself: CreateFriend still waits for a touch, and then it
// is called once with operator 3.
TEST_F(ScenePiecesTest, ATalkWithoutLinesEndsOnTheFirstTouch) {
    auto* talk = Make<csFriendstory>(kFriendstoryTemplate);
    talk->InitFriendstory({}, 3);
    stepper.Step(2);
    EXPECT_TRUE(gm->friends.empty());
    eng::Input::BeginTouch(0, {10.f, 10.f});
    stepper.Step(2);
    eng::Input::ClearTouches();
    EXPECT_EQ(gm->friends, std::vector<int32_t>{3});
}

// ---- red zone ----

// A unit whose red-zone flag is recorded.
class Unit : public csCharacter {
public:
    bool ISREDZONE() const override { return redzone; }
    void ISREDZONE(bool v) override {
        redzone = v;
        ++changes;
    }
    // The unit starts out in the red zone, so a false value later proves that the mask cleared the
    // flag on entry.
    bool redzone = true;
    int changes = 0;
};

class RedzoneTest : public ScenePiecesTest {
protected:
    void SetUp() override {
        ScenePiecesTest::SetUp();
        mask = Make<csRedzonemask>(kRedmaskTemplate);
        // Leaving the circle marks a unit only while the game clock runs, so the clock is on
        // unless a test stops it.
        gm->m_bGametiming = true;
    }
    // A unit with figure zones two levels below it, far outside the circle.
    std::pair<Unit*, std::vector<eng::GameObject*>> MakeUnit(const char* tag, int zones) {
        auto* root = eng::GameObject::Create("Unit");
        auto* unit = root->AddComponent<Unit>();
        auto* spine = eng::GameObject::Create("Spine", root);
        std::vector<eng::GameObject*> out;
        for (int i = 0; i < zones; ++i) {
            auto* zone = eng::GameObject::Create("Zone", spine);
            zone->SetTag(tag);
            zone->AddComponent<eng::CircleCollider2D>()->SetRadius(0.5f);
            // The zone is created at the origin and moved away before the next frame, so the mask
            // gets no entry from its starting place.
            zone->transform()->SetPosition({50.f, 0.f, 0.f});
            out.push_back(zone);
        }
        return {unit, out};
    }
    void Place(eng::GameObject* zone, float x) {
        zone->transform()->SetPosition({x, 0.f, 0.f});
        // The frames let the physics notice the new position and report the entry or exit to the
        // mask before the test reads the results.
        stepper.Step(2);
    }
    csRedzonemask* mask = nullptr;
};

TEST_F(RedzoneTest, UnitsEnteringAreSafeAndLeavingWhileTheClockRunsAreNot) {
    // With the clock stopped, a unit that leaves keeps its place in the list and stays safe. A
    // missile is ignored by its tag: it is not listed, and its unit's flag stays at the starting
    // value of true.
    struct Case {
        const char* name;
        const char* tag;
        bool timing;
        bool listed, redAfterLeaving;
    } cases[] = {
        {"hero", "HERO", true, true, true},
        {"enemy", "ENEMY", true, true, true},
        {"clock stopped", "HERO", false, true, false},
        {"missile", "MISSILE", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mask outlives the cases, and the stopped-clock case leaves its zone in the list,
        // which would spoil the count of the next one.
        mask->m_lstUnits.clear();
        gm->m_bGametiming = c.timing;
        auto [unit, zones] = MakeUnit(c.tag, 1);
        Place(zones[0], 1.f);
        EXPECT_EQ(mask->m_lstUnits.size(), c.listed ? 1u : 0u);
        EXPECT_EQ(unit->redzone, !c.listed);
        Place(zones[0], 50.f);
        EXPECT_EQ(unit->redzone, c.redAfterLeaving);
        EXPECT_EQ(mask->m_lstUnits.size(), c.listed && !c.redAfterLeaving ? 1u : 0u);
        eng::DestroyImmediate(unit->gameObject());
    }
}

// The list holds zones rather than units, so one unit with two zones takes two entries. When the
// first zone leaves, the unit is marked red although the other zone is still inside and listed.
TEST_F(RedzoneTest, TheFirstOfTwoZonesToLeaveMarksTheUnit) {
    auto [unit, zones] = MakeUnit("HERO", 2);
    Place(zones[0], 1.f);
    Place(zones[1], -1.f);
    EXPECT_EQ(mask->m_lstUnits.size(), 2u);
    EXPECT_FALSE(unit->redzone);
    Place(zones[0], 50.f);
    EXPECT_TRUE(unit->redzone);
    EXPECT_EQ(mask->m_lstUnits.size(), 1u);
}

TEST_F(RedzoneTest, TheCircleGrowsWithItsScale) {
    auto [unit, zones] = MakeUnit("ENEMY", 1);
    // A zone of radius 0.5 at x = 5 reaches in to 4.5, outside the circle of radius 3. Once the
    // scale doubles the radius to 6, the zone is inside without having moved.
    Place(zones[0], 5.f);
    EXPECT_TRUE(unit->redzone);
    mask->transform()->SetLocalScale({2.f, 2.f, 1.f});  // radius 6
    stepper.Step(2);
    EXPECT_FALSE(unit->redzone);
}

}  // namespace
