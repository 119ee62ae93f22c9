#include "tools/devserver/DevPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsParts.h"
#include "testkit/TempAppData.h"
#include "tools/devserver/DevLogin.h"
#include "tools/devserver/DevServerTest.h"

namespace fs = std::filesystem;

namespace devserver {
namespace {

const fs::path kFixtures = fs::path(WEX_SOURCE_DIR) / "fixtures" / "player";

// The development player owns something in every feature the lobby reaches.
TEST(DevPlayerTest, TheDevelopmentPlayerOwnsSomethingInEveryFeature) {
    Player p;
    std::string error;
    ASSERT_TRUE(LoadPlayer(kFixtures / "player.json", p, error)) << error;
    const struct {
        const char* feature;
        bool owned;
    } features[] = {
        {"items", !p.account.m_arrItems.empty()},
        {"operators", !p.operators.empty()},
        {"spaceships", !p.spaceships.empty()},
        {"strikers", !p.strikers.empty()},
        {"parts", !p.parts.empty()},
        {"operator equipment", !p.operatorequips.empty()},
        {"spaceship equipment", !p.spaceshipequips.empty()},
        {"fleet team", p.teams[0].m_iBattleship > 0},
        {"arena teams", p.pvpteams[0].m_iBattleship > 0},
        {"lobby arrangements", !p.lobbysets.m_arrDatas.empty()},
        {"explorations", !p.explore.m_arrExplores.empty()},
        {"paid missions", !p.paidmissions.m_arrChapters.empty()},
        {"mails with items", !p.mails.empty() && p.mails.front().head.m_arrItemindexes[0] > 0},
        {"quests", !p.quests.m_arrQuests1.empty() && !p.quests.m_arrQuests3.empty()},
        {"event quests", !p.eventquests.m_arrQuests.empty()},
        {"attendance", !p.attendancerewards.empty()},
        {"milestones", !p.milestones.empty()},
        {"solo opponents", p.pvpenemies.ENEMIES[0].USERINDEX > 0},
        {"arena standing", p.pvpinfos.PVP1ON1SCORE > 0},
        {"rankings", !p.pvprankings.empty() && !p.abyssranking.CURRANKING.empty()},
        {"arena store", !p.pvpstore.empty()},
        {"abyss", p.abyss.HIGHSCORE > 0},
        {"home world", p.homeworld.m_arrTiles[0].m_iTileid > 0},
        {"decoys", !p.decoys.empty()},
        {"healing room", !p.healingroom.empty()},
        {"research", p.account.m_iAbilitypoint > 0 && p.OfferOf("RESEARCH", 102) != nullptr},
        {"market", p.OfferOf("MARKET0", 1) != nullptr},
        {"extra store", p.extrastore[0].m_iUniqindex > 0 && !p.extrastoreRows.empty()},
        {"gacha", p.OfferOf("GACHAPOOL", 1) != nullptr && p.pickupgate.m_iCantry == 1},
        {"moi war", p.account.m_iMylastmoiwar > 0 && p.OfferOf("MOIWAR", 1) != nullptr},
        {"profiles", !p.profiles.empty()},
        {"chat history", !p.chathistory.empty()},
        {"notices", !p.notices.empty()},
        {"money history", !p.moneyhistory[0].empty()},
    };
    for (const auto& f : features) EXPECT_TRUE(f.owned) << f.feature;
}

// A feature file that does not parse, or holds a value of the wrong kind, stops the load with the
// file's name; a feature file left out leaves the feature empty.
TEST(DevPlayerTest, ABrokenFileIsNamedAndAMissingFeatureIsEmpty) {
    testkit::TempAppData dir;
    const fs::path folder = dir.Path();
    std::ofstream(folder / "player.json") << R"({"NICKNAME": "Tester", "USERINDEX": 5})";
    Player p;
    std::string error;
    ASSERT_TRUE(LoadPlayer(folder / "player.json", p, error)) << error;
    EXPECT_EQ(p.account.m_iUserindex, 5);
    EXPECT_TRUE(p.mails.empty());

    const char* const broken[] = {R"({"MAILS": [ )", R"({"MAILS": [ {"UNIQINDEX": "one"} ]})",
                                  R"({"MAILS": {"UNIQINDEX": 1}})"};
    for (const char* text : broken) {
        std::ofstream(folder / "mails.json", std::ios::trunc) << text;
        error.clear();
        EXPECT_FALSE(LoadPlayer(folder / "player.json", p, error)) << text;
        EXPECT_NE(error.find("mails.json"), std::string::npos) << error;
        EXPECT_EQ(p.account.m_iUserindex, 5) << "a failed load keeps the player as it was";
    }
}

// Long lists go in chunks the client's decoders accept, streams between their markers.
TEST(DevPlayerTest, LoginBatchCutsLongListsToWhatTheDecodersAccept) {
    Player p;
    for (int32_t i = 0; i < 450; ++i) {
        p.parts.push_back(ZGS_MYPART{1000 + i, 1});
        p.operators.push_back(ZGS_MYOPERATOR{2000 + i, 5, u"C"});
    }
    const std::vector<PacketEntry> batch = LoginBatch(p);
    ASSERT_FALSE(batch.empty());
    EXPECT_EQ(batch.front().m_iOpcode, proto::Op(ZGSProtocol::ZGS_LOGIN_SUCC_U));
    std::vector<int32_t> parts, operators;
    bool inParts = false;
    for (const PacketEntry& e : batch) {
        if (e.m_iOpcode == proto::Op(ZGSProtocol::ZGS_GET_MYPARTS_START_U)) inParts = true;
        if (e.m_iOpcode == proto::Op(ZGSProtocol::ZGS_GET_MYPARTS_END_U)) inParts = false;
        if (e.m_iOpcode == proto::Op(ZGSProtocol::ZGS_GET_MYPARTS_U)) {
            EXPECT_TRUE(inParts);
            parts.push_back(Decoded<ZGS_GET_MYPARTS_U>(e).m_iCount);
        }
        if (e.m_iOpcode == proto::Op(ZGSProtocol::ZGS_GET_MYOPERATORS_SUCC_U))
            operators.push_back(Decoded<ZGS_GET_MYOPERATORS_SUCC_U>(e).m_iCount);
    }
    EXPECT_EQ(parts, (std::vector<int32_t>{200, 200, 50}));
    EXPECT_EQ(operators, (std::vector<int32_t>{200, 200, 50}));
}

}  // namespace
}  // namespace devserver
