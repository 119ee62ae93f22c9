#include "tools/devserver/DevPlayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <span>

#include "engine/text/Utf.h"
#include "game/data/csJsondatas.h"
#include "game/protocol/Opcodes.h"
#include "game/protocol/zgsMarketplanet.h"
#include "game/protocol/zgsOperator.h"
#include "game/protocol/zgsParts.h"
#include "game/protocol/zgsTeam.h"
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

Json ReadFixture(const fs::path& file) {
    std::ifstream in(file);
    return Json::parse(in);
}

// Where `got` lacks a key of `want` or holds another value there: empty when it holds them all.
// A list's element is looked for at its place first, then anywhere in the list (a keyed list is
// written in the order of its keys); a list of the output may be longer (a fixed array is written
// whole). Floats compare as the floats they are.
std::string Uncovered(const Json& want, const Json& got, const std::string& path) {
    if (want.is_object()) {
        if (!got.is_object()) return path + " is no record";
        for (const auto& [key, value] : want.items()) {
            const auto it = got.find(key);
            if (it == got.end()) return path + "." + key + " did not come back";
            if (std::string where = Uncovered(value, *it, path + "." + key); !where.empty()) return where;
        }
        return {};
    }
    if (want.is_array()) {
        if (!got.is_array()) return path + " is no list";
        for (size_t i = 0; i < want.size(); ++i) {
            const std::string at = path + "[" + std::to_string(i) + "]";
            std::string where = i < got.size() ? Uncovered(want[i], got[i], at) : at + " did not come back";
            for (size_t k = 0; k < got.size() && !where.empty(); ++k)
                if (Uncovered(want[i], got[k], at).empty()) where.clear();
            if (!where.empty()) return where;
        }
        return {};
    }
    if (want.is_number_float() || got.is_number_float()) {
        if (got.is_number() && want.get<float>() == got.get<float>()) return {};
    } else if (want == got) {
        return {};
    }
    return path + " is " + got.dump() + ", not " + want.dump();
}

// Each fixture file read into the player and written back gives every key it holds, with its
// value: no field of any record kind the fixtures use is dropped or renamed on the way.
TEST(DevPlayerTest, EveryFixtureKeyComesBack) {
    Player p;
    std::string error;
    ASSERT_TRUE(LoadPlayer(kFixtures / "player.json", p, error)) << error;
    const Json state = PlayerJson(p);
    for (const char* file :
         {"player", "mails", "quests", "arena", "homeworld", "stores", "community", "catalogue"}) {
        SCOPED_TRACE(file);
        ASSERT_TRUE(state.contains(file));
        EXPECT_EQ(Uncovered(ReadFixture(kFixtures / (std::string(file) + ".json")), state[file], file), "");
    }
    // What is written reads back to the same.
    testkit::TempAppData dir;
    for (const auto& [file, value] : state.items())
        std::ofstream(dir.Path() / (file + ".json")) << value.dump();
    Player again;
    ASSERT_TRUE(LoadPlayer(dir.Path() / "player.json", again, error)) << error;
    EXPECT_EQ(PlayerJson(again), state);
}

// Every item with a count the fixtures hold (stock, rewards, prices, store rows) arrives with it.
TEST(DevPlayerTest, ItemsArriveWithTheirCounts) {
    std::multiset<std::pair<int32_t, int32_t>> fixtures;
    const std::function<void(const Json&)> walk = [&](const Json& j) {
        if (j.is_object() && j.contains("ITEMINDEX") && j.contains("COUNT"))
            fixtures.insert({j["ITEMINDEX"].get<int32_t>(), j["COUNT"].get<int32_t>()});
        if (j.is_structured())
            for (const Json& e : j) walk(e);
    };
    for (const auto& f : fs::directory_iterator(kFixtures))
        if (f.path().extension() == ".json") walk(ReadFixture(f.path()));
    ASSERT_FALSE(fixtures.empty());

    Player p;
    std::string error;
    ASSERT_TRUE(LoadPlayer(kFixtures / "player.json", p, error)) << error;
    std::multiset<std::pair<int32_t, int32_t>> loaded;
    const auto add = [&](const std::vector<ZGS_MYITEM>& items) {
        for (const ZGS_MYITEM& i : items) loaded.insert({i.m_iItemindex, i.m_iCount});
    };
    add(p.account.m_arrItems);
    add(p.attendancerewards);
    add(p.remainrewards);
    for (const Coupon& c : p.coupons) add({c.item});
    for (const PvpStoreRow& r : p.pvpstore) loaded.insert({r.itemindex, r.count});
    for (const ExtraStoreRow& r : p.extrastoreRows) loaded.insert({r.itemindex, r.count});
    for (const auto& [kind, offers] : p.catalogue) {
        for (const auto& [index, offer] : offers) {
            add(offer.items);
            add(offer.price);
        }
    }
    EXPECT_EQ(loaded, fixtures);
    EXPECT_EQ(p.account.m_iItemcount, static_cast<int32_t>(p.account.m_arrItems.size()));
}

// Every team the development player fights or fields builds from the development tables: the
// arena's opponents (the solo arena, the 3-on-3 arena and the invasion war fly them), the player's
// own teams with the whole roster, and the operators a gacha pull can give.
TEST(DevPlayerTest, EveryTeamBuildsFromTheDevelopmentTables) {
    Player p;
    std::string error;
    ASSERT_TRUE(LoadPlayer(kFixtures / "player.json", p, error)) << error;
    const csJsondatas* db = Tables();
    ASSERT_NE(db, nullptr);
    const auto builds = [&](const char* what, int32_t ship, std::span<const ZGS_MYOPERATOR> operators,
                            const std::map<int32_t, ZGS_MYOPERATOR>& roster) {
        SCOPED_TRACE(what);
        EXPECT_TRUE(db->m_hashSpaceships.contains(ship)) << "ship kind " << ship;
        EXPECT_NO_THROW(db->GetTeamBasicPower(0, std::nullopt, operators, std::nullopt, &roster, 0));
    };
    // The solo arena files an opponent's four operator slots by kind and sums them all, empty
    // slots too: every slot of the opponents' teams is filled.
    for (const PvpEnemyBlock& e : p.pvpenemies.ENEMIES) {
        if (e.USERINDEX <= 0) continue;
        std::map<int32_t, ZGS_MYOPERATOR> collection;
        for (const ZGS_MYOPERATOR& o : e.TEAM[0].OPERATORS) collection[o.m_iOperatorindex] = o;
        builds(eng::Utf16ToUtf8(e.NICKNAME).c_str(), e.TEAM[0].SPACESHIP[0].m_iSpaceshipindex,
               e.TEAM[0].OPERATORS, collection);
    }
    std::map<int32_t, ZGS_MYOPERATOR> roster;
    for (const ZGS_MYOPERATOR& o : p.operators) roster[o.m_iUniqindex] = o;
    for (const auto* teams : {&p.teams, &p.pvpteams}) {
        for (const ZGS_MYTEAM& team : *teams) {
            if (team.m_iBattleship <= 0) continue;
            std::array<ZGS_MYOPERATOR, 4> slots{};
            for (size_t k = 0; k < slots.size(); ++k)
                if (const ZGS_MYOPERATOR* o = p.Operator(team.m_iOperators[k])) slots[k] = *o;
            builds("own team", p.Spaceship(team.m_iBattleship)->m_iSpaceshipindex, slots, roster);
        }
    }
    // A pool entry without a count is an operator of that kind.
    for (const auto& [gate, pool] : p.catalogue["GACHAPOOL"]) {
        for (const ZGS_MYITEM& got : pool.items) {
            EXPECT_TRUE(got.m_iCount != 0 || db->m_hashOperators.contains(got.m_iItemindex))
                << "gate " << gate;
        }
    }
}

// A record's counts come from its lists when read, also where one count serves lists further on.
TEST(DevPlayerTest, CountsComeFromTheLists) {
    const auto login = FromJson<ZGS_LOGIN_SUCC_U>(
        Json::parse(R"({"ITEMS": [{"ITEMINDEX": 1, "COUNT": 2}, {"ITEMINDEX": 3}], "SPARE": "ab"})"));
    EXPECT_EQ(login.m_iItemcount, 2);
    EXPECT_EQ(login.m_arrItems[1].m_iCount, 0);
    EXPECT_EQ(login.m_iSparelength, 2);
    EXPECT_EQ(login.m_iHealslotcount, 0);

    const auto teams =
        FromJson<ZGS_CHANGE_MYTEAMS>(Json::parse(R"({"TEAMINDEX": [1, 2], "DATAS": [{"BATTLESHIP": 5}]})"));
    EXPECT_EQ(teams.m_iCount, 2);
    EXPECT_EQ(teams.m_arrDatas.at(0).m_iBattleship, 5);

    const auto buy =
        FromJson<ZGS_BUY_MYMARKETPLANET_ITEM>(Json::parse(R"({"RECEIPT": [1, 2, 3], "TOKEN": "xy"})"));
    EXPECT_EQ(buy.m_iReceiptlength, 3);
    EXPECT_EQ(buy.m_iTokenlength, 2);
    // And the record goes on the wire with them.
    proto::Writer w;
    ZGS_BUY_MYMARKETPLANET_ITEM back;
    ASSERT_TRUE(proto::Decode(proto::Payload(w.Data(), static_cast<size_t>(proto::Encode(w, buy))), back));
    EXPECT_EQ(back.m_strToken, u"xy");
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

    const struct {
        const char* text;
        const char* where;  // what the error names besides the file
    } broken[] = {
        {R"({"MAILS": [ )", ""},
        {R"({"MAILS": [ {"UNIQINDEX": "one"} ]})", "MAILS[0].UNIQINDEX"},
        {R"({"MAILS": {"UNIQINDEX": 1}})", "MAILS: not a list"},
        {R"({"MAILS": [ {}, {"UNIQINDEX": 5000000000} ]})", "MAILS[1].UNIQINDEX: 5000000000 is out of range"},
        {R"({"MAILS": [ {"UNIQINDEX": 1.5} ]})", "MAILS[0].UNIQINDEX: not a whole number"},
        {R"({"MAILS": [ {"ITEMINDEXES": [1, 2, 3, 4, 5, 6]} ]})",
         "MAILS[0].ITEMINDEXES: 6 entries, at most 5"},
        {R"({"MAILS": [ {"ITEMINDEXES": [1, "2"]} ]})", "MAILS[0].ITEMINDEXES[1]"},
        {R"({"MAILS": [ 7 ]})", "MAILS[0]: not a record"},
        {R"([1, 2])", "not a record"},
    };
    for (const auto& c : broken) {
        std::ofstream(folder / "mails.json", std::ios::trunc) << c.text;
        error.clear();
        EXPECT_FALSE(LoadPlayer(folder / "player.json", p, error)) << c.text;
        EXPECT_NE(error.find("mails.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.where), std::string::npos) << error;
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
