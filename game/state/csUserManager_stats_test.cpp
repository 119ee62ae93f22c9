// The fleet stat sums over commander abilities and the options of a team's parts.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "game/data/csJsondatas.h"
#include "game/state/csUserManager.h"
#include "testkit/EngineTest.h"

namespace {

// An id of 0 makes an empty slot that still carries options, which lets the tests show that such
// options are not counted.
ZGS_MYPART StatPart(int32_t id, std::array<uint8_t, 5> kinds, std::array<float, 5> values) {
    ZGS_MYPART p;
    p.m_iUniqindex = id;
    p.m_arrOptionkinds = kinds;
    p.m_arrOptionvalues = values;
    return p;
}

using Parts = std::array<ZGS_MYPART, 4>;

class csUserManagerStatsTest : public testkit::EngineTest {
protected:
    void SetUp() override {
        testkit::EngineTest::SetUp();
        // The sums reach this table through csJsondatas::INSTANCE and not through the user
        // manager, so both components have to exist before a test runs.
        data = eng::GameObject::Create("data")->AddComponent<csJsondatas>();
        um = eng::GameObject::Create("usermanager")->AddComponent<csUserManager>();
        auto users = std::make_shared<jsUsersArray>();
        // Ten abilities are created, and those not listed below stay without DATAS.
        users->ABILITYINFO.emplace(10);
        // Pairs of ability position and percentage per level. Ability 6 has two levels, 5.5 and 7;
        // the others used have one.
        const std::pair<size_t, std::vector<float>> datas[] = {
            {0, {10.f}}, {6, {5.5f, 7.f}}, {7, {2.f}}, {8, {3.f}}, {9, {4.f}}};
        for (const auto& [k, d] : datas) (*users->ABILITYINFO)[k].DATAS = d;
        data->m_Userinfos = users;
    }
    csJsondatas* data = nullptr;
    csUserManager* um = nullptr;
};

// Each case sets its own ability text, base and parts, and names itself in the failure message.
TEST_F(csUserManagerStatsTest, TotalHp) {
    struct Case {
        const char* what;
        std::u16string levels;
        float base;
        Parts parts;
        float want;
    };
    // One part with 2.5 percent and a flat 40. At base 1000 that is 25 + 40 = 65, and ability 6 at
    // level 1 adds 55 to make 120.
    const Parts hpParts{StatPart(1, {15, 12, 0, 0, 0}, {2.5f, 40.f, 0, 0, 0}), ZGS_MYPART{}, ZGS_MYPART{},
                        ZGS_MYPART{}};
    const Case cases[] = {
        {"ability, percent and flat", u"0000001000", 1000.f, hpParts, 120.f},
        {"ability not learned", u"0000000000", 1000.f, hpParts, 65.f},
        {"an empty slot is skipped", u"0000001000", 1000.f,
         Parts{StatPart(0, {15, 12, 0, 0, 0}, {2.5f, 40.f, 0, 0, 0}), ZGS_MYPART{}, ZGS_MYPART{},
               ZGS_MYPART{}},
         55.f},
        {"each term floored apart", u"0000001000", 333.f,
         Parts{StatPart(1, {15, 12, 0, 0, 0}, {2.5f, 0.5f, 0, 0, 0}), {}, {}, {}}, 18.f + 8.f + 0.5f},
        {"a level past the table adds nothing", u"0000003000", 1000.f, Parts{}, 0.f},
        {"a short ability text adds nothing", u"000", 1000.f, Parts{}, 0.f},
        {"level 2 reads the second entry", u"0000002000", 100.f, Parts{}, 7.f},
    };
    for (const Case& c : cases) {
        um->m_strAbilitylevels = c.levels;
        // The row is passed as null because the hit point sum does not read it.
        EXPECT_FLOAT_EQ(um->GetSpaceshipTotalHp(nullptr, c.base, c.parts), c.want) << c.what;
    }
}

// Abilities 0, 7, 8 and 9 are at level 1, which gives 10, 2, 3 and 4 percent.
TEST_F(csUserManagerStatsTest, ArmourGloveCriticalAndPower) {
    um->m_strAbilitylevels = u"1000000111";
    // The empty second slot lies between two filled ones, so the third must still be visited. The
    // fourth has id 0 and values of 99, which would spoil every sum if they were counted.
    const Parts parts{StatPart(1, {13, 16, 10, 11, 1}, {5.f, 30.f, 4.f, 1.5f, 10.f}), ZGS_MYPART{},
                      StatPart(3, {14, 17, 14, 0, 0}, {5.f, 20.f, 7.f, 0, 0}),
                      StatPart(0, {13, 10, 11, 14, 17}, {99.f, 99.f, 99.f, 99.f, 99.f})};
    // Starts at a value no sum here produces, so the check below proves that it was written.
    float extra = -1.f;
    EXPECT_FLOAT_EQ(um->GetSpaceshipGlove(100.f, parts, extra), 2.f + 5.f);
    EXPECT_FLOAT_EQ(extra, 0.3f);
    EXPECT_FLOAT_EQ(um->GetSpaceshipLongarmor(200.f, parts), 6.f + 4.f);
    EXPECT_FLOAT_EQ(um->GetSpaceshipCrasharmor(50.f, parts), 2.f + 1.5f);
    jsSpaceship row;
    row.CRITICALRATE = 0.05f;
    // The row's 0.05 plus an option of 10 hundredths.
    EXPECT_FLOAT_EQ(csUserManager::GetSpaceshipCriticalrate(&row, parts), 0.15f);
    EXPECT_FLOAT_EQ(csUserManager::GetSpaceshipCriticalrate(nullptr, parts), 0.f);  // no ship, no rate
    // Kind 14 appears twice in the same part, and both entries count: 5 + 7 hundredths.
    EXPECT_FLOAT_EQ(csUserManager::GetPartsAddpower(0, parts), 0.12f);
    EXPECT_FLOAT_EQ(csUserManager::GetPartsAddpower(nullptr, nullptr, parts, extra), 0.12f);
    // This overload hands back its extra in the option's own units, 20, while the glove's extra
    // above is scaled to a fraction.
    EXPECT_FLOAT_EQ(extra, 20.f);
    EXPECT_FLOAT_EQ(um->GetUserabilityAddpower(300.f, nullptr), 30.f);
    EXPECT_FLOAT_EQ(csUserManager::GetSpaceshipAp(50, parts), 0.f);
    EXPECT_FLOAT_EQ(csUserManager::GetSpaceshipSpeed(3.f, parts), 0.f);
    // With no ability learned, only the part's flat 4 is left for the armour, and the added power
    // falls to 0.
    um->m_strAbilitylevels = u"0000000000";
    EXPECT_FLOAT_EQ(um->GetSpaceshipLongarmor(200.f, parts), 4.f);
    EXPECT_FLOAT_EQ(um->GetUserabilityAddpower(300.f, nullptr), 0.f);
}

// Kind 4 occurs in two parts, so its sum has to run across slots: 10 * 1 + 1 * 1 = 11. Kind 5
// gives 2 * 2 and kind 7 gives 1 * 4. Kind 12 is no stat coefficient and is passed over.
TEST_F(csUserManagerStatsTest, CoefficientsPerStatKind) {
    const Parts parts{StatPart(1, {4, 7, 12, 0, 0}, {10.f, 1.f, 50.f, 0, 0}),
                      StatPart(2, {5, 4, 0, 0, 0}, {2.f, 1.f, 0, 0, 0}),
                      StatPart(0, {4, 5, 6, 7, 4}, {9.f, 9.f, 9.f, 9.f, 9.f}), ZGS_MYPART{}};
    // Filled with 7 to show that old contents are replaced and not added to.
    std::array<float, 4> out{7, 7, 7, 7};
    csUserManager::GetPartsStatusCoefficient({1.f, 2.f, 3.f, 4.f}, parts, out);
    EXPECT_EQ(out, (std::array<float, 4>{11.f, 4.f, 0.f, 4.f}));
    EXPECT_FLOAT_EQ(csUserManager::GetPartsStatusCoefficient({1.f, 2.f, 3.f, 4.f}, parts), 19.f);

    jsOperatorskill skill;
    skill.STATUSCOEFFICIENT = std::vector<float>{0.5f, 1.f, 1.f};  // no weight for kind 7
    csUserManager::Get4Statpartsdata(&skill, parts, out);
    // The skill's weights replace the factors: 0.5 * 11 = 5.5 and 1 * 2 = 2. Kind 7 has a value
    // but no weight, so it gives 0.
    EXPECT_EQ(out, (std::array<float, 4>{5.5f, 2.f, 0.f, 0.f}));
    csUserManager::Get4Statpartsdata(nullptr, parts, out);
    EXPECT_EQ(out, (std::array<float, 4>{0.f, 0.f, 0.f, 0.f}));
}

}  // namespace
