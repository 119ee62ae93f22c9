// The buff pickup: its offers and their draw, the card checks against the hero and the saved
// cards, the drift with its bounces, and the knocks between boxes.
#include "game/battle/csBuffIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Animation.h"
#include "engine/render/Camera.h"
#include "engine/resources/Resources.h"
#include "engine/util/Random.h"
#include "game/battle/BattleGeometry.h"
#include "game/battle/csDropTemplates.h"
#include "game/battle/csGameManager.h"
#include "game/battle/csHero.h"
#include "game/battle/csWaveManager.h"
#include "game/state/csResumeSnapshot.h"
#include "testkit/EngineTest.h"

namespace {

// A hero that carries the (kind, operator) pairs it is given.
class CarryHero : public csHero {
public:
    std::set<std::pair<int32_t, int32_t>> carried;
    bool GetBuffcardtype(int32_t kind, int32_t operatorindex) const override {
        return carried.contains({kind, operatorindex});
    }
};

constexpr float kDt = 1.f / 60.f;
constexpr int32_t kMission = 1, kTutorial = 6;

class BuffIconTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::PlayerPrefs::DeleteAll();
        eng::Random::InitState(2024);
        RegisterDropTemplates();
        for (const int32_t kind : {3, 12, 13, 14, 105, 106, 107}) {
            const std::string path = csBuffIcon::PicturePath(kind);
            eng::Resources::Register(path, std::make_shared<eng::Sprite>(path));
        }
        // 1280 x 720 screen: the view is 20 units high and about 35.6 wide, centred on 0.
        auto* cam = eng::GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<eng::Camera>()->SetOrthographicSize(10.f);
        cam->transform()->SetPosition({0.f, 0.f, -10.f});
        camera = cam->GetComponent<eng::Camera>();

        gm = eng::GameObject::Create("GameManager")->AddComponent<csGameManager>();
        auto* modes = eng::GameObject::Create("WaveManager");
        waves = modes->AddComponent<csWaveManager>();
        waves->m_iBattletype = kMission;
        gm->m_WaveManager = modes;
        stepper.Step();  // a frame has passed: deltaTime is the step
    }
    void TearDown() override {
        eng::PlayerPrefs::DeleteAll();
        EngineTest::TearDown();
    }

    static csOwnedoperators Slots(std::initializer_list<int32_t> indexes) {
        csOwnedoperators slots{};
        size_t i = 0;
        for (const int32_t index : indexes) slots[i++].m_iOperatorindex = index;
        return slots;
    }

    csBuffIcon* Make(const csOwnedoperators& slots, eng::Vector3 at = {}, bool anywhere = false) {
        auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kBuffboxTemplate);
        eng::GameObject* obj = eng::Instantiate(tmpl, nullptr, at);
        auto* icon = obj->GetComponent<csBuffIcon>();
        icon->InitBufficon(slots, anywhere);
        return icon;
    }

    CarryHero* MakeHero(eng::Vector3 at) {
        auto* h = eng::GameObject::Create("Hero")->AddComponent<CarryHero>();
        h->transform()->SetPosition(at);
        gm->HERO(h);
        return h;
    }

    // Card n of the snapshot, written as the mode layer writes it.
    static void Save(int32_t kind, int32_t operatorindex, bool taken) {
        csResumeSnapshot::AddBuffcard({.INDEX = kind, .TIER = 0, .DATA1 = operatorindex, .DATA2 = taken});
    }
    static void SaveMany(int32_t kind, int32_t operatorindex, int count) {
        for (int i = 0; i < count; ++i) Save(kind, operatorindex, true);
    }

    static eng::Sprite* Picture(const csBuffIcon* icon, size_t renderer) {
        return icon->m_imgOperator[renderer]->sprite();
    }
    static float Heading(const csBuffIcon* icon) { return icon->transform()->eulerAngles().z; }
    // Degrees between two headings, 0 to 180.
    static float Gap(float a, float b) {
        const float d = Reduce360(a - b);
        return std::min(d, 360.f - d);
    }
    // The angle between the box's drift (its up axis) and the direction to a point.
    static float OffAim(const csBuffIcon* icon, eng::Vector3 point) {
        const eng::Vector3 up = icon->transform()->up();
        const eng::Vector3 d = point - icon->transform()->position();
        return Gap(DirectionAngle(up.x, up.y), DirectionAngle(d.x, d.y));
    }

    eng::Camera* camera = nullptr;
    csGameManager* gm = nullptr;
    csWaveManager* waves = nullptr;
};

TEST_F(BuffIconTest, ThePictureOfEachKind) {
    const std::pair<int32_t, const char*> cases[] = {
        {3, "Images/UI/GameItem/heal"},
        {12, "Images/UI/GameItem/icon-item-char-997"},
        {13, "Images/UI/GameItem/icon-item-char-998"},
        {14, "Images/UI/GameItem/icon-item-char-999"},
        {107, "Images/UI/GameItem/icon-item-char-007"},
        {223, "Images/UI/GameItem/icon-item-char-123"},
        {0, ""},
        {100, ""},
    };
    for (const auto& [kind, path] : cases) EXPECT_EQ(csBuffIcon::PicturePath(kind), path) << kind;
}

TEST_F(BuffIconTest, SetUpKeepsTheTeamOperatorsThatMayGainACard) {
    MakeHero({0.f, -50.f, 0.f})->carried = {{12, 6}, {13, 6}, {14, 6}};
    for (const int32_t kind : {12, 13, 14}) SaveMany(kind, 6, 4);
    csBuffIcon* icon = Make(Slots({5, 0, 6, 7}));
    EXPECT_EQ(icon->m_arrOperators, (std::vector<int32_t>{5, 7}));
    EXPECT_NE(icon->BUFFTYPE(), 0);
    EXPECT_NE(icon->BUFFTYPE(), 106);
}

TEST_F(BuffIconTest, ADrawNeverRepeatsTheOfferAndCoversEveryCandidate) {
    struct Case {
        const char* name;
        std::initializer_list<int32_t> team;
        int32_t battletype;
        int32_t current;
        std::set<int32_t> offers;  // every kind a draw may give
    };
    const Case cases[] = {
        {"passive card, no operators", {}, kMission, 13, {12, 14}},
        {"heal, no operators, tutorial", {}, kTutorial, 3, {3}},
        {"nothing yet, no operators, tutorial", {}, kTutorial, 0, {3}},
        {"operator 5's card", {5, 7}, kMission, 105, {107, 12, 13, 14}},
        {"operator 5's card, tutorial", {5, 7}, kTutorial, 105, {107}},
        {"the only operator's card, tutorial", {5}, kTutorial, 105, {105}},
        {"nothing yet, tutorial", {5, 7}, kTutorial, 0, {105, 107}},
        {"nothing yet", {6}, kMission, 0, {106, 12, 13, 14}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        waves->m_iBattletype = c.battletype;
        csBuffIcon* icon = Make(Slots(c.team));
        std::set<int32_t> seen;
        for (int i = 0; i < 200; ++i) {
            icon->m_iBufftype = c.current;
            icon->ChangeBufftype();
            seen.insert(icon->BUFFTYPE());
            if (c.offers.size() > 1 || c.current != *c.offers.begin()) {
                ASSERT_NE(icon->BUFFTYPE(), c.current);
            }
        }
        EXPECT_EQ(seen, c.offers);
    }
}

TEST_F(BuffIconTest, TheOfferShowsItsPictureAndOperator) {
    struct Case {
        int32_t kind;
        int32_t operatorindex;
    };
    csBuffIcon* icon = Make(Slots({7}));
    auto* glow = icon->GetComponent<eng::Animation>();
    for (const Case c : {Case{107, 7}, Case{12, 0}, Case{13, 0}, Case{14, 0}}) {
        SCOPED_TRACE(c.kind);
        // Draw until the box offers the kind (the draw never repeats, so two kinds alternate).
        for (int i = 0; i < 100 && icon->BUFFTYPE() != c.kind; ++i) icon->ChangeBufftype();
        ASSERT_EQ(icon->BUFFTYPE(), c.kind);
        EXPECT_EQ(icon->OPERATORINDEX(), c.operatorindex);
        for (size_t r = 0; r < icon->m_imgOperator.size(); ++r) {
            ASSERT_NE(Picture(icon, r), nullptr);
            EXPECT_EQ(Picture(icon, r)->name, csBuffIcon::PicturePath(c.kind));
        }
        EXPECT_TRUE(glow->IsPlaying(csBuffIcon::kGlowClip));
    }
    EXPECT_EQ(icon->m_imgOperator.size(), 2u);
}

TEST_F(BuffIconTest, AMissingPictureLeavesTheRenderersEmpty) {
    waves->m_iBattletype = kTutorial;
    csBuffIcon* icon = Make(Slots({9}));  // operator 9 has no picture
    ASSERT_EQ(icon->BUFFTYPE(), 109);
    EXPECT_EQ(icon->OPERATORINDEX(), 9);
    EXPECT_EQ(Picture(icon, 0), nullptr);
    EXPECT_EQ(Picture(icon, 1), nullptr);
}

TEST_F(BuffIconTest, SavedCardsCountOnlyWhenTakenForThatOperator) {
    Save(13, 5, true);
    Save(13, 5, false);  // not taken for the operator
    Save(13, 6, true);
    Save(12, 5, true);
    Save(13, 5, true);
    struct Case {
        int32_t operatorindex, kind, count;
    };
    for (const Case c : {Case{5, 13, 2}, Case{5, 12, 1}, Case{6, 13, 1}, Case{5, 14, 0}, Case{7, 13, 0}})
        EXPECT_EQ(csBuffIcon::CheckOperatorSkill(c.operatorindex, c.kind), c.count)
            << c.operatorindex << " " << c.kind;
}

TEST_F(BuffIconTest, BrokenSnapshotsReadAsFewerCards) {
    struct Case {
        const char* name;
        std::function<void()> write;
        int32_t count;  // of kind 13 for operator 5
    };
    const Case cases[] = {
        {"no count", [] { eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFDATA.INDEX1"), 13); },
         0},
        {"a card without its kind",
         [] {
             SaveMany(13, 5, 3);
             eng::PlayerPrefs::DeleteKey(csResumeSnapshot::Key("GAMING.BUFFDATA.INDEX2"));
         },
         2},
        {"a card without its taken flag",
         [] {
             SaveMany(13, 5, 2);
             eng::PlayerPrefs::DeleteKey(csResumeSnapshot::Key("GAMING.BUFFDATA.DATA22"));
         },
         1},
        {"a card without its operator",
         [] {
             SaveMany(13, 5, 2);
             eng::PlayerPrefs::DeleteKey(csResumeSnapshot::Key("GAMING.BUFFDATA.DATA12"));
         },
         1},
        {"a count beyond the cards",
         [] {
             SaveMany(13, 5, 2);
             eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), 5);
         },
         2},
        {"a negative count",
         [] {
             SaveMany(13, 5, 2);
             eng::PlayerPrefs::SetInt(csResumeSnapshot::Key("GAMING.BUFFCOUNT"), -3);
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::PlayerPrefs::DeleteAll();
        c.write();
        EXPECT_EQ(csBuffIcon::CheckOperatorSkill(5, 13), c.count);
    }
}

TEST_F(BuffIconTest, AnOperatorIsFullOnlyWhenAllThreeKindsAreCarriedFourTimes) {
    struct Case {
        const char* name;
        bool hero;
        std::set<std::pair<int32_t, int32_t>> carried;
        std::array<int, 3> saved;  // cards of kinds 12, 13, 14 taken for operator 5
        bool open;
    };
    const std::set<std::pair<int32_t, int32_t>> all = {{12, 5}, {13, 5}, {14, 5}};
    const Case cases[] = {
        {"all carried, four of each", true, all, {4, 4, 4}, false},
        {"all carried, five of each", true, all, {5, 5, 5}, false},
        {"all carried, three actives", true, all, {4, 4, 3}, true},
        {"active not carried", true, {{12, 5}, {13, 5}}, {4, 4, 4}, true},
        {"another operator's cards", true, {{12, 6}, {13, 6}, {14, 6}}, {4, 4, 4}, true},
        {"no hero", false, {}, {4, 4, 4}, true},
        {"carried, nothing saved", true, all, {0, 0, 0}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        eng::PlayerPrefs::DeleteAll();
        gm->HERO(nullptr);
        if (c.hero) MakeHero({})->carried = c.carried;
        for (int k = 0; k < 3; ++k) SaveMany(12 + k, 5, c.saved[static_cast<size_t>(k)]);
        csBuffIcon* icon = Make(Slots({}));
        EXPECT_EQ(icon->CheckOperator(5), c.open);
    }
}

TEST_F(BuffIconTest, ScreenDropsTurnByAHalfTurnGiveOrTakeThirtyDegrees) {
    struct Case {
        bool anywhere;
        float low, high;  // the turn lies within
        bool spread;      // some turns lie outside 150..210
    };
    for (const Case c : {Case{false, 150.f, 210.f, false}, Case{true, 0.f, 360.f, true}}) {
        SCOPED_TRACE(c.anywhere);
        bool outside = false, left = false, right = false;
        for (int seed = 1; seed <= 60; ++seed) {
            eng::Random::InitState(seed);
            auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kBuffboxTemplate);
            eng::GameObject* obj =
                eng::Instantiate(tmpl, nullptr, {}, eng::Quaternion::Euler(0.f, 0.f, 40.f));
            auto* icon = obj->GetComponent<csBuffIcon>();
            icon->InitBufficon(Slots({5}), c.anywhere);
            const float turn = Reduce360(Heading(icon) - 40.f);
            EXPECT_GE(turn, c.low - 1e-3f);
            EXPECT_LE(turn, c.high + 1e-3f);
            outside = outside || turn < 150.f || turn > 210.f;
            left = left || turn > 180.f;
            right = right || turn < 180.f;
            eng::Destroy(obj);
        }
        EXPECT_EQ(outside, c.spread);
        EXPECT_TRUE(left && right);  // both senses of the turn occur
    }
}

TEST_F(BuffIconTest, TheDriftBonusDecaysFromTheSecondFrame) {
    csBuffIcon* icon = Make(Slots({5}));
    // Per frame: 70 + 3 on the first, then the bonus loses 6 x its value x the step.
    const float speeds[] = {73.f, 66.f, 59.7f, 54.03f};
    eng::Vector3 last{};
    for (size_t frame = 0; frame < std::size(speeds); ++frame) {
        SCOPED_TRACE(frame);
        if (frame > 0) stepper.Step();
        const eng::Vector3 now = icon->transform()->position();
        EXPECT_NEAR((now - last).magnitude(), speeds[frame] * kDt, 1e-3f);
        last = now;
    }
    // Left alone the bonus fades away and the box keeps drifting at 3 units per second (on a
    // view wide enough that it meets no edge meanwhile).
    camera->SetOrthographicSize(100.f);
    icon->transform()->SetPosition({});
    stepper.RunFor(4.f);
    icon->transform()->SetPosition({});
    stepper.Step();
    EXPECT_LT(icon->m_fSpeed, 1e-3f);
    EXPECT_NEAR(icon->transform()->position().magnitude(), 3.f * kDt, 1e-4f);
}

TEST_F(BuffIconTest, AnEdgeSendsTheBoxBackOnScreen) {
    struct Case {
        const char* name;
        eng::Vector3 viewport;  // where the box is when the step runs
        float heading;          // its heading then (up axis outward)
        bool hero;
        float mirrored;  // the heading after the bounce without a hero
        float aim;       // how far off the hero the drift may point (a corner clamps twice)
    };
    const Case cases[] = {
        {"right, toward a hero", {1.05f, 0.5f, 10.f}, 300.f, true, 0.f, 30.5f},
        {"left, toward a hero", {-0.05f, 0.3f, 10.f}, 60.f, true, 0.f, 30.5f},
        {"top, toward a hero", {0.5f, 1.05f, 10.f}, 10.f, true, 0.f, 30.5f},
        {"bottom corner, toward a hero", {-0.02f, -0.02f, 10.f}, 135.f, true, 0.f, 32.f},
        {"right, no hero", {1.05f, 0.5f, 10.f}, 300.f, false, 60.f, 0.f},
        // Mirroring turns only across a side edge; the box is held at the top all the same.
        {"top, no hero", {0.5f, 1.05f, 10.f}, 10.f, false, 350.f, 0.f},
    };
    const eng::Vector3 heropoint{4.f, -6.f, 0.f};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gm->HERO(nullptr);
        if (c.hero) MakeHero(heropoint);
        csBuffIcon* icon = Make(Slots({5}));
        const int32_t kind = icon->BUFFTYPE();
        icon->m_fSpeed = 0.f;
        icon->transform()->SetPosition(camera->ViewportToWorldPoint(c.viewport));
        icon->transform()->SetEulerAngles({0.f, 0.f, c.heading});
        stepper.Step();
        const eng::Vector3 p = camera->WorldToViewportPoint(icon->transform()->position());
        // Held at the edge, then one step of 3 units per second (0.05 units, 0.0025 of the view).
        EXPECT_GE(p.x, -3e-3f);
        EXPECT_LE(p.x, 1.f + 3e-3f);
        EXPECT_GE(p.y, -3e-3f);
        EXPECT_LE(p.y, 1.f + 3e-3f);
        if (c.hero) {
            EXPECT_LE(OffAim(icon, heropoint), c.aim);
        } else {
            EXPECT_LT(Gap(Heading(icon), c.mirrored), 1e-2f);
        }
        // Too soon after the set-up's draw for another.
        EXPECT_EQ(icon->BUFFTYPE(), kind);
        EXPECT_FLOAT_EQ(icon->m_fSpeed, 0.f);
        eng::Destroy(icon->gameObject());
    }
}

TEST_F(BuffIconTest, BouncesRedrawAtMostOnceInHalfASecond) {
    MakeHero({});  // every bounce sends the box back toward the middle
    csBuffIcon* icon = Make(Slots({5, 6, 7}));
    icon->m_fSpeed = 0.f;
    int redraws = 0;
    const auto bounce = [&] {
        const int32_t before = icon->BUFFTYPE();
        icon->transform()->SetPosition(camera->ViewportToWorldPoint({1.1f, 0.5f, 10.f}));
        stepper.Step();
        if (icon->BUFFTYPE() != before) ++redraws;  // a draw always changes the offer
    };
    stepper.RunFor(0.6f);
    bounce();
    EXPECT_EQ(redraws, 1);
    EXPECT_NEAR(icon->m_fSpeed, 30.f, 1e-3f);
    stepper.RunFor(0.3f);
    bounce();  // 0.3 s after the draw: only turns
    EXPECT_EQ(redraws, 1);
    EXPECT_LT(icon->m_fSpeed, 30.f);
    stepper.RunFor(0.3f);
    bounce();  // 0.6 s after the draw: the timer ran from the draw, not from the last bounce
    EXPECT_EQ(redraws, 2);
    // The top and bottom edges draw too.
    stepper.RunFor(0.6f);
    const int32_t top = icon->BUFFTYPE();
    icon->transform()->SetPosition(camera->ViewportToWorldPoint({0.5f, 1.1f, 10.f}));
    stepper.Step();
    EXPECT_NE(icon->BUFFTYPE(), top);
    // Off two edges at once late enough: one draw, and both edges hold the box.
    stepper.RunFor(0.6f);
    const int32_t before = icon->BUFFTYPE();
    icon->transform()->SetPosition(camera->ViewportToWorldPoint({1.2f, 1.2f, 10.f}));
    stepper.Step();
    EXPECT_NE(icon->BUFFTYPE(), before);
    const eng::Vector3 p = camera->WorldToViewportPoint(icon->transform()->position());
    EXPECT_LE(p.x, 1.f + 1e-3f);
    EXPECT_LE(p.y, 1.f + 1e-3f);
}

TEST_F(BuffIconTest, AKnockFromAnotherBoxTurnsItAcrossTheLine) {
    struct Case {
        const char* tag;
        bool turns;
    };
    for (const Case c : {Case{"BUFFICON", true}, Case{"HERO", false}, Case{"MISSILE", false}}) {
        SCOPED_TRACE(c.tag);
        csBuffIcon* icon = Make(Slots({5}), {0.f, 0.f, 0.f});
        icon->m_fSpeed = 5.f;
        icon->transform()->SetPosition({});  // back from its first drift
        icon->transform()->SetEulerAngles({0.f, 0.f, 45.f});
        auto* other = eng::GameObject::Create("Other");
        other->SetTag(c.tag);
        other->transform()->SetPosition({-2.f, 2.f, 0.f});
        auto* zone = other->AddComponent<eng::CircleCollider2D>();
        icon->OnTriggerEnter2D(zone);
        EXPECT_LT(Gap(Heading(icon), c.turns ? 135.f : 45.f), 1e-3f);
        EXPECT_FLOAT_EQ(icon->m_fSpeed, c.turns ? 30.f : 5.f);
        eng::Destroy(other);
        eng::Destroy(icon->gameObject());
    }
}

TEST_F(BuffIconTest, TwoOverlappingBoxesPushOffEachOther) {
    csBuffIcon* a = Make(Slots({5}), {0.f, 0.f, 0.f});
    csBuffIcon* b = Make(Slots({5}), {1.f, 0.f, 0.f});
    // Side by side and drifting alike, so the line between them stays put until they touch.
    for (csBuffIcon* icon : {a, b}) {
        icon->m_fSpeed = 0.f;
        icon->transform()->SetEulerAngles({0.f, 0.f, 90.f});
    }
    a->transform()->SetPosition({0.f, 0.f, 0.f});
    b->transform()->SetPosition({1.f, 0.f, 0.f});
    ASSERT_TRUE(stepper.RunUntil([&] { return a->m_fSpeed > 0.f && b->m_fSpeed > 0.f; }, 5));
    // Each faces the other; drifting along its up axis it leaves across the line between them.
    EXPECT_LT(Gap(Heading(a), 0.f), 1e-2f);
    EXPECT_LT(Gap(Heading(b), 180.f), 1e-2f);
}

TEST_F(BuffIconTest, TheWarmUpLoadsEveryPictureIntoTheFirstRenderer) {
    auto* tmpl = eng::Resources::Load<eng::ObjectTemplate>(kBuffboxTemplate);
    auto* icon = eng::Instantiate(tmpl, nullptr)->GetComponent<csBuffIcon>();
    icon->PreloadImages(Slots({5, 0, 9}));
    // Kind 14's picture is the last loaded; the second renderer is left alone.
    ASSERT_NE(Picture(icon, 0), nullptr);
    EXPECT_EQ(Picture(icon, 0)->name, csBuffIcon::PicturePath(14));
    EXPECT_EQ(Picture(icon, 1), nullptr);
    EXPECT_EQ(icon->BUFFTYPE(), 0);
    // A box without renderers only loads.
    auto* bare = eng::GameObject::Create("Bare")->AddComponent<csBuffIcon>();
    bare->PreloadImages(Slots({5}));
    EXPECT_EQ(bare->BUFFTYPE(), 0);
}

}  // namespace
