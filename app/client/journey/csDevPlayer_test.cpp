#include "app/client/journey/csDevPlayer.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <fstream>
#include <sstream>
#include <thread>

namespace {

// A player in the fixtures' format, with a section kept under its file's name.
constexpr const char* kPlayer = R"({
  "GOLD": 12000, "NICKNAME": "Commander", "YAGANPUSH": true,
  "ITEMS": [ { "ITEMINDEX": 1001, "COUNT": 10 }, { "ITEMINDEX": 7, "COUNT": 0 } ],
  "QUESTS": { "QUESTS1": [ { "QUESTINDEX": 2, "PROGRESS": 1, "RECVED": 1 } ], "REMAINTIME1": 43200 },
  "PARTS": [ { "UNIQINDEX": 403, "OPTIONVALUES": [4.5, 2.0, 0] } ],
  "mails": { "MAILS": [ { "UNIQINDEX": 3, "CHECK": 1 }, { "UNIQINDEX": 2, "TITLE": "Crystals" } ] }
})";

TEST(csDevPlayerTest, ReadsValuesByPathThroughArraysAndFileSections) {
    csDevPlayer dev;
    std::string why;
    ASSERT_TRUE(dev.Parse(kPlayer, why)) << why;
    struct Case {
        const char* path;
        std::optional<int64_t> number;
    };
    const Case cases[] = {
        {"GOLD", 12000},
        {"YAGANPUSH", 1},  // a boolean as 0 or 1
        {"ITEMS[ITEMINDEX=1001].COUNT", 10},
        {"QUESTS.QUESTS1[QUESTINDEX=2].RECVED", 1},  // nested, selection inside
        {"QUESTS.REMAINTIME1", 43200},
        {"MAILS[UNIQINDEX=3].CHECK", 1},             // from the "mails" section, as if at the top
        {"MAILS[UNIQINDEX=2].CHECK", std::nullopt},  // a key the element lacks
        {"MAILS[UNIQINDEX=9].CHECK", std::nullopt},  // no such element
        {"NICKNAME", std::nullopt},                  // not a number
        {"ITEMS[ITEMINDEX=x].COUNT", std::nullopt},  // a selection that is not a number
        {"ITEMS[ITEMINDEX].COUNT", std::nullopt},
        {"ITEMS[1].ITEMINDEX", 7},  // an element by its place
        {"ITEMS[2].ITEMINDEX", std::nullopt},
        {"ITEMS[-1].ITEMINDEX", std::nullopt},
        {"ITEMS[].ITEMINDEX", std::nullopt},
        {"GOLD.MORE", std::nullopt},  // below a number
        {"", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(dev.Number(c.path), c.number) << c.path;
    EXPECT_EQ(dev.Text("MAILS[UNIQINDEX=2].TITLE"), "Crystals");
    // A value of either kind as a real number; an integer is no fraction.
    EXPECT_EQ(dev.Real("PARTS[UNIQINDEX=403].OPTIONVALUES[0]"), 4.5);
    EXPECT_EQ(dev.Number("PARTS[UNIQINDEX=403].OPTIONVALUES[0]"), std::nullopt);
    EXPECT_EQ(dev.Real("PARTS[UNIQINDEX=403].OPTIONVALUES[2]"), 0.0);
    EXPECT_EQ(dev.Real("GOLD"), 12000.0);
    EXPECT_EQ(dev.Real("NICKNAME"), std::nullopt);
    EXPECT_EQ(dev.ItemCount(1001), 10);
    EXPECT_EQ(dev.ItemCount(4242), 0);  // none held
}

TEST(csDevPlayerTest, BadDocumentIsRefusedAndKeepsThePlayerReadBefore) {
    csDevPlayer dev;
    std::string why;
    ASSERT_TRUE(dev.Parse(R"({"GOLD": 5})", why));
    for (const char* bad : {"", "{\"GOLD\": ", "[1, 2]", "not json"}) {
        why.clear();
        EXPECT_FALSE(dev.Parse(bad, why)) << bad;
        EXPECT_FALSE(why.empty());
        EXPECT_EQ(dev.Number("GOLD"), 5) << bad;
    }
}

TEST(csDevPlayerTest, ReadsTheFixturePlayerFile) {
    std::ifstream in(std::string(WEX_SOURCE_DIR) + "/fixtures/player/player.json");
    ASSERT_TRUE(in);
    std::stringstream text;
    text << in.rdbuf();
    csDevPlayer dev;
    std::string why;
    ASSERT_TRUE(dev.Parse(text.str(), why)) << why;
    EXPECT_TRUE(dev.Number("GOLD").has_value());
    EXPECT_TRUE(dev.Number("ITEMS[ITEMINDEX=1001].COUNT").has_value());
}

// The read over HTTP, against a stub of the development server on loopback.
TEST(csDevPlayerTest, FetchesFromTheServerAndTellsAMissingReadFromAFailure) {
    httplib::Server server;
    server.Get("/dev/player", [](const httplib::Request&, httplib::Response& res) {
        res.set_content(kPlayer, "application/json");
    });
    server.Get("/dev/broken", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("{\"GOLD\":", "application/json");
    });
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();
    const std::string base = "http://127.0.0.1:" + std::to_string(port);

    csDevPlayer dev;
    std::string why;
    EXPECT_TRUE(dev.Fetch(base + "/dev/player", why)) << why;
    EXPECT_EQ(dev.Number("GOLD"), 12000);
    EXPECT_FALSE(dev.Fetch(base + "/dev/none", why));
    EXPECT_EQ(dev.LastStatus(), 404);
    EXPECT_FALSE(dev.Fetch(base + "/dev/broken", why));
    EXPECT_EQ(dev.LastStatus(), 200);
    EXPECT_EQ(dev.Number("GOLD"), 12000);  // the last good read stays

    server.stop();
    serving.join();
}

}  // namespace
