/*
 * Checks that jsText behaves like an optional string while short texts stand inside it and longer
 * ones in a block of their own. One list of texts goes through construction, comparison, copy,
 * move and swap, so both storage forms take the same steps. Other tests separate absent from empty
 * and use the text through its jsTextView. The last one reads each small document as an nlohmann
 * tree and as a simdjson document, and expects the same field or the same kind of error from both.
 */
#include "game/data/jsRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "game/data/jsContentrecords.h"
#include "game/data/jsDom.h"
#include "game/data/jsRead.h"

namespace {

// Texts on both sides of the inside limit, empty, with a NUL and non-ASCII.
const std::vector<std::string>& Texts() {
    // 14 bytes is the longest text kept inside, with its NUL at index 14 and the tag at 15; 15
    // bytes is the first to need a block. The NUL text gives its length, 10, since a plain literal
    // would stop after "nul". The Korean text is 32 bytes in UTF-8, so it takes a block too.
    static const std::vector<std::string> texts = {
        "",
        "a",
        std::string(13, 'x'),
        std::string(14, 'y'),
        std::string(15, 'z'),
        std::string(300, 'w'),
        std::string("nul\0inside", 10),
        "보상 상자를 열었습니다",
    };
    return texts;
}

TEST(jsText, HoldsEveryTextAsAnOptionalStringWould) {
    for (const std::string& t : Texts()) {
        const std::optional<std::string> want = t;
        const jsText text = t;
        ASSERT_TRUE(text.has_value()) << t;
        EXPECT_TRUE(static_cast<bool>(text));
        EXPECT_EQ(*text, *want) << t;
        EXPECT_EQ(text->size(), want->size());
        EXPECT_EQ(text.value(), t);
        EXPECT_EQ(text.value_or("fallback"), t);
        // c_str ends where the text ends
        EXPECT_EQ(std::memcmp(text->c_str(), t.data(), t.size()), 0);
        // One past the view's end, yet readable: Set writes a NUL after the text in both storage
        // forms.
        EXPECT_EQ(text->c_str()[t.size()], '\0');
        EXPECT_TRUE(text == t);
        EXPECT_TRUE(text == std::string_view(t));
        EXPECT_FALSE(text == std::nullopt);
        EXPECT_TRUE(text != t + "!");

        // copies and moves keep the text and share nothing
        jsText copy = text;
        EXPECT_EQ(copy, text);
        jsText moved = std::move(copy);
        EXPECT_EQ(moved, text);
        // A move marks its source absent, not empty; otherwise both objects would free the same
        // block.
        EXPECT_FALSE(copy.has_value());
        jsText assigned = "something else entirely, long enough for a block";
        assigned = text;
        EXPECT_EQ(assigned, text);
        // Doubling can change the storage form: 13 bytes stand inside, 26 need a block.
        assigned = jsText(t + t);
        EXPECT_EQ(*assigned, t + t);
        EXPECT_EQ(*text, t);
        const jsText& self = assigned;
        // Self-assignment must leave the text and its block alone.
        assigned = self;
        EXPECT_EQ(*assigned, t + t);
        // std::swap works through the move constructor and move assignment, not through jsText's
        // own swap.
        std::swap(assigned, moved);
        EXPECT_EQ(*moved, t + t);
        EXPECT_EQ(*assigned, t);
    }
}

TEST(jsText, AbsentIsNotEmpty) {
    const jsText absent;
    const jsText empty = "";
    EXPECT_FALSE(absent.has_value());
    EXPECT_TRUE(absent == std::nullopt);
    EXPECT_TRUE(empty.has_value());
    // Both read as "" through operator*, so equality has to compare has_value as well.
    EXPECT_FALSE(absent == empty);
    EXPECT_FALSE(absent == "");
    EXPECT_TRUE(absent == jsText(std::nullopt));
    EXPECT_EQ(absent.value_or("none"), "none");
    EXPECT_THROW((void)absent.value(), std::bad_optional_access);
    EXPECT_EQ(*absent, "");  // safe to read, as nothing
    EXPECT_FALSE(jsText(std::optional<std::string>()).has_value());
    EXPECT_EQ(jsText(std::optional<std::string>("kept")), "kept");

    jsText t = std::string(40, 'q');
    t.reset();
    EXPECT_FALSE(t.has_value());
    // Already absent, so there is no block left to free a second time.
    t = std::nullopt;
    EXPECT_FALSE(t.has_value());
    EXPECT_EQ(t.emplace("back"), "back");
    EXPECT_EQ(t, "back");
}

TEST(jsText, ReadsAsAString) {
    // 12 bytes, kept inside; info below has 40 and takes a block, so the string operations see
    // both forms.
    const jsText name = "Supply crate";
    const jsText info = "Opens into two gears, both of them worn.";
    EXPECT_EQ("[" + *name + "]", "[Supply crate]");
    EXPECT_EQ(*info + "!", "Opens into two gears, both of them worn.!");
    EXPECT_EQ(std::string("x") + *name, "xSupply crate");
    const std::string copied = *info;
    EXPECT_EQ(copied, "Opens into two gears, both of them worn.");
    EXPECT_EQ(info->substr(6, 4), "into");
    EXPECT_TRUE(info->starts_with("Opens"));
    const std::string& bound = false ? std::string("no") : *name;  // a copy, not a dangling view
    EXPECT_EQ(bound, "Supply crate");
    std::map<std::string, int, std::less<>> keyed{{"Supply crate", 1}};
    // std::less<> lets find compare the view with the keys directly, without building a
    // std::string.
    EXPECT_NE(keyed.find(*name), keyed.end());
    EXPECT_LT(sizeof(jsText), sizeof(std::optional<std::string>));
}

// Both readers of a record fill a text field the same way: a missing key or
// null leaves it absent, a text of any length is kept, anything else throws.
TEST(jsText, ReadFromBothDocuments) {
    struct Case {
        const char* json;
        std::optional<std::string> want;
        bool throws;
    };
    const Case cases[] = {
        {R"({})", std::nullopt, false},
        {R"({"NAME": null})", std::nullopt, false},
        {R"({"NAME": ""})", "", false},
        {R"({"NAME": "Gear"})", "Gear", false},
        {R"({"NAME": "A name well over the fourteen bytes"})", "A name well over the fourteen bytes", false},
        {R"({"NAME": 5})", std::nullopt, true},
        {R"({"NAME": ["Gear"]})", std::nullopt, true},
    };
    for (const Case& c : cases) {
        // Fresh records for each case: a missing key leaves the field untouched, so a reused
        // record would still show the previous NAME.
        jsIteminfo fromTree;
        jsIteminfo fromDom;
        // Wrapped in a lambda so that the same read can run inside EXPECT_THROW or on its own.
        const auto tree = [&] { from_json(nlohmann::json::parse(c.json), fromTree); };
        const std::string text = c.json;
        simdjson::dom::element root;
        ASSERT_TRUE(jsParseDom(text, root)) << c.json;
        const auto dom = [&] { from_json(jsDomValue(root), fromDom); };
        if (c.throws) {
            EXPECT_THROW(tree(), nlohmann::json::type_error) << c.json;
            EXPECT_THROW(dom(), nlohmann::json::type_error) << c.json;
            continue;
        }
        tree();
        dom();
        // Compared as jsText, so an absent name and an empty one count as different.
        EXPECT_EQ(fromTree.NAME, jsText(c.want)) << c.json;
        EXPECT_EQ(fromDom.NAME, jsText(c.want)) << c.json;
    }
}

}  // namespace
