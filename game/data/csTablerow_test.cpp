/*
 * Checks rows read from pipe-separated text, where the first line names the columns and each later
 * line fills one row. The tests follow a row through its life: copied out of its list, looked up
 * by name, changed on its own, and searched with a column object that serves several tables.
 * Results are compared as plain maps.
 */
#include "game/data/csTablerow.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/data/csTablereader.h"

namespace {

using Cells = std::map<std::string, std::string>;

// Goes through the row's iterators, so these comparisons also check what a walk over the row
// yields. The map sorts by name, so column order is not checked.
Cells All(const csTablerow& row) { return Cells(row.begin(), row.end()); }

TEST(csTablerowTest, ARowOutlivesTheListItWasReadInto) {
    csTablerow kept;
    {
        // Cleaning shortens the cells: the quotes around x and the backslash in y\z are dropped,
        // giving x and yz.
        std::vector<csTablerow> rows = csTablereader::ReadPlainTable("A|B\n\"x\"|y\\z\n2|3");
        ASSERT_EQ(rows.size(), 2u);
        // The list dies at the closing brace, so the copy must itself keep alive whatever its
        // cells need.
        kept = rows[0];
    }
    EXPECT_EQ(All(kept), (Cells{{"A", "x"}, {"B", "yz"}}));
    // Each cell ends where a C string would, so C parsers stop at its end.
    for (const char* column : {"A", "B"}) {
        const csTablecell& cell = kept.at(column);
        EXPECT_EQ(std::strlen(cell.c_str()), cell.size()) << column;
    }
}

TEST(csTablerowTest, LooksUpLikeAMapOfColumns) {
    // The header names three columns but the row has two cells, so C counts as absent, not as an
    // empty cell.
    const std::vector<csTablerow> rows = csTablereader::ReadPlainTable("A|B|C\n1|2");
    const csTablerow& row = rows[0];
    EXPECT_EQ(row.size(), 2u);
    EXPECT_EQ(row.count("A"), 1u);
    EXPECT_EQ(row.count("C"), 0u);
    EXPECT_TRUE(row.contains("B"));
    EXPECT_EQ(row.find("C"), row.end());
    ASSERT_NE(row.find("B"), row.end());
    EXPECT_EQ(row.find("B")->first, "B");
    EXPECT_EQ(&row.find("B")->second, row.Find("B"));  // the row's own cell, not a copy
    EXPECT_THROW(row.at("C"), std::out_of_range);
    EXPECT_EQ(csTablerow().size(), 0u);
    EXPECT_TRUE(csTablerow().empty());
}

TEST(csTablerowTest, CellsSetLaterHideTheReadOnesInThatRowOnly) {
    std::vector<csTablerow> rows = csTablereader::ReadPlainTable("A|B\n1|2");
    csTablerow copy = rows[0];
    // Appending to a cell that was read must start from its text: "1" becomes "10".
    copy["A"] += "0";
    copy["C"] = "new";
    EXPECT_EQ(All(copy), (Cells{{"A", "10"}, {"B", "2"}, {"C", "new"}}));
    EXPECT_EQ(All(rows[0]), (Cells{{"A", "1"}, {"B", "2"}}));

    EXPECT_FALSE(rows[0].emplace("A", "9").second);  // a column it has stays as it is
    EXPECT_TRUE(rows[0].emplace("D", "4").second);
    EXPECT_EQ(All(rows[0]), (Cells{{"A", "1"}, {"B", "2"}, {"D", "4"}}));

    // With a repeated column the first value wins, so K stays "1".
    const csTablerow made{{"K", "1"}, {"K", "2"}, {"L", ""}};
    EXPECT_EQ(All(made), (Cells{{"K", "1"}, {"L", ""}}));
}

TEST(csTablerowTest, AColumnKeptAcrossTablesFindsItsPlaceInEach) {
    // Made before any table is read, so it cannot start out knowing a position. B is second in the
    // first table and first in the second.
    const csTablecolumn b("B");
    const std::vector<csTablerow> first = csTablereader::ReadPlainTable("A|B\n1|2\n3");
    const std::vector<csTablerow> second = csTablereader::ReadPlainTable("B|A\n5|6");
    const std::vector<csTablerow> third = csTablereader::ReadPlainTable("A\n7");
    const struct {
        const char* what;
        const csTablerow& row;
        const char* cell;  // null: the row lacks B
    } cases[] = {
        {"first table", first[0], "2"},
        {"a short row of it", first[1], nullptr},
        {"second table", second[0], "5"},
        {"first table again", first[0], "2"},
        {"a table without it", third[0], nullptr},
    };
    // The order matters: returning to the first table after the second would give "1" instead of
    // "2" if the place found last were reused.
    for (const auto& c : cases) {
        const csTablecell* cell = c.row.Find(b);
        EXPECT_EQ(cell ? std::optional<std::string>(*cell) : std::nullopt,
                  c.cell ? std::optional<std::string>(c.cell) : std::nullopt)
            << c.what;
    }
}

}  // namespace
