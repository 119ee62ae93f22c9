/*
 * Checks the access-server list from JSON text to chosen bundle set: a full list, an empty object,
 * and inputs that must be refused without touching the caller's list.
 */
#include "game/data/jsAccessserverArray.h"

#include <gtest/gtest.h>

namespace {

TEST(jsAccessserverArrayTest, ReadsEveryFieldTheBootUses) {
    // EVENTS has no field in the record, so this also checks that an unknown key is passed over.
    const char* text = R"({
      "ACCESSSERVERS_NEW": [{"VERSION": 100, "IP": "10.0.0.1", "PORT": 9000}],
      "VERSION": 101, "GAMEVERSION": "G-",
      "INSPECTION": {"ISINSPECT": 1, "MESSAGE": "점검"},
      "ASSETS": [{"MARKETURL": {"GOOGLEPLAY": "market://a"}}, {"MARKETURL": {"GOOGLEPLAY": "market://b"}}],
      "EVENTS": [{"UNIQINDEX": 1}],
      "RESOURCES": [{"VERSION": 99, "ITEMS": {"ASSET": "items", "VERSION": 4}},
                    {"VERSION": 100, "EVENT": {"DATA": "http://n"}, "SYSTEMJSON": {"ASSET": "systemjsons", "VERSION": 7}}]
    })";
    jsAccessserverArray list;
    std::string error;
    ASSERT_TRUE(jsAccessserverArray::Parse(text, list, &error)) << error;
    ASSERT_EQ(list.ACCESSSERVERS_NEW.size(), 1u);
    EXPECT_EQ(list.ACCESSSERVERS_NEW[0].IP, "10.0.0.1");
    EXPECT_EQ(list.ACCESSSERVERS_NEW[0].PORT, 9000);
    EXPECT_EQ(list.VERSION, 101);
    EXPECT_EQ(list.GAMEVERSION, "G-");
    ASSERT_TRUE(list.INSPECTION);
    EXPECT_EQ(list.INSPECTION->ISINSPECT, 1);
    EXPECT_EQ(list.INSPECTION->MESSAGE, "점검");
    EXPECT_EQ(list.ASSETS.at(0).MARKETURL.GOOGLEPLAY, "market://a");

    // Version 100 is the second set, so getting it proves a real match and not the fallback to the
    // first.
    const jsAssetResources* mine = list.ChooseResources(100);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->SYSTEMJSON.ASSET, "systemjsons");
    EXPECT_EQ(mine->SYSTEMJSON.VERSION, 7);
    EXPECT_EQ(mine->EVENT.DATA, "http://n");
    EXPECT_TRUE(mine->ITEMS.ASSET.empty());  // missing entry: empty, not taken from another set
    // No set for the version: the first one.
    EXPECT_EQ(list.ChooseResources(5)->VERSION, 99);
    // A negative version gets no special treatment; it simply matches no set.
    EXPECT_EQ(list.ChooseResources(-1)->VERSION, 99);
}

TEST(jsAccessserverArrayTest, MissingKeysLeaveDefaults) {
    jsAccessserverArray list;
    // Passing null for the error text is allowed.
    ASSERT_TRUE(jsAccessserverArray::Parse("{}", list, nullptr));
    EXPECT_TRUE(list.ACCESSSERVERS_NEW.empty());
    EXPECT_EQ(list.VERSION, 0);
    EXPECT_FALSE(list.INSPECTION);
    // With no sets there is no first one to fall back on, so callers must be ready for null.
    EXPECT_EQ(list.ChooseResources(100), nullptr);
}

TEST(jsAccessserverArrayTest, TextThatIsNotSuchAListIsRefusedAndLeavesTheOldOne) {
    // The first two fail as JSON syntax; the rest are valid JSON of the wrong shape. 99999999999
    // is above the int32 limit of 2147483647 and must be refused, not cut down to fit.
    const char* cases[] = {
        "",
        "not json",
        "[]",
        R"({"VERSION": "100"})",
        R"({"ACCESSSERVERS_NEW": {"IP": "x"}})",
        R"({"RESOURCES": [{"SYSTEMJSON": "systemjsons"}]})",
        R"({"VERSION": 99999999999})",
        R"({"INSPECTION": 1})",
    };
    for (const char* text : cases) {
        jsAccessserverArray list;
        // A marker value: still finding 42 after the failure shows that nothing was written to the
        // list.
        list.VERSION = 42;
        std::string error;
        EXPECT_FALSE(jsAccessserverArray::Parse(text, list, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
        EXPECT_EQ(list.VERSION, 42) << text;
    }
}

}  // namespace
