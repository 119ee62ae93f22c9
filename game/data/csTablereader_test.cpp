/*
 * Checks how table text becomes rows: first the splitting into lines, then cell cleaning and
 * column look-up, then the enciphered path. Each case of the reading test runs through both
 * ReadPlainTable and ReadPlainRows, which must agree. The enciphered tests make their own cipher
 * text with csAESCrypto and compare with the plain reader, so they rest on the cases before them.
 */
#include "game/data/csTablereader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "game/data/csAESCrypto.h"
#include "game/data/csTableError.h"

namespace {

using Cells = std::map<std::string, std::string>;

// Copies each row into a map of strings, which drops column order but keeps row order. Walking a
// row shows a repeated name once, so the map never has to choose between two cells.
std::vector<Cells> Sorted(const std::vector<csTablerow>& rows) {
    std::vector<Cells> out;
    for (const auto& r : rows) out.emplace_back(r.begin(), r.end());
    return out;
}

TEST(csTablereaderTest, SplitsLinesLikeTheLineBreakPattern) {
    using L = std::vector<std::string_view>;
    const struct {
        const char* text;
        L lines;
    } cases[] = {
        {"", {""}},
        {"a", {"a"}},
        {"a\n", {"a", ""}},
        {"\n", {"", ""}},
        {"a\r\nb", {"a", "b"}},
        {"a\n\rb", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb", {"a", "b"}},
        {"a\r\n\nb", {"a", "", "b"}},  // CR LF then LF: one empty line
        {"a\n\n\rb", {"a", "", "b"}},  // LF, then LF CR
        {"a\r\rb", {"a", "", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\n\r\n\rb", {"a", "", "b"}},  // LF CR twice
        {"a\r\n\rb", {"a", "", "b"}},    // CR LF, then CR
        {"a\n\r\r\nb", {"a", "", "b"}},  // LF CR, then CR LF
        {"a\r\n", {"a", ""}},
        {"a\n\r", {"a", ""}},
    };
    // Breaks are taken from the left: in `a\n\r\r\nb` the LF at 1 pairs with the CR at 2, and the
    // next line starts and ends at 3, where a CR pairs with the LF at 4. PrintToString escapes the
    // breaks in a failure message.
    for (const auto& c : cases)
        EXPECT_EQ(csTablereader::SplitLines(c.text), c.lines) << ::testing::PrintToString(c.text);
}

TEST(csTablereaderTest, ReadsRowsUnderTheHeader) {
    const struct {
        const char* what;
        const char* text;
        // A column the row lacks is absent here, not empty: `7|8` under `A|B|C` has no C, while
        // `1||` has B and C as empty texts.
        std::vector<Cells> rows;
    } cases[] = {
        {"header only", "A|B|C", {}},
        {"header and LF", "A|B|C\n", {}},
        {"header and CR LF", "A|B|C\r\n", {}},
        {"nothing", "", {}},
        {"quotes and backslash", "A|B|C\n1|\"x\"|y\\z", {{{"A", "1"}, {"B", "x"}, {"C", "yz"}}}},
        {"empty first cell skips the line", "A|B|C\n|1|2\n3|4|5", {{{"A", "3"}, {"B", "4"}, {"C", "5"}}}},
        {"short row lacks the missing columns", "A|B|C\n7|8", {{{"A", "7"}, {"B", "8"}}}},
        {"cells past the header are ignored", "A\n1|2|3", {{{"A", "1"}}}},
        {"empty column name is dropped", "A||C\n1|2|3", {{{"A", "1"}, {"C", "3"}}}},
        {"empty line between rows", "A|B\r\n\n1|2", {{{"A", "1"}, {"B", "2"}}}},
        {"every line end",
         "A|B\r\n1|2\n3|4\r5|6\n\r7|8",
         {{{"A", "1"}, {"B", "2"}},
          {{"A", "3"}, {"B", "4"}},
          {{"A", "5"}, {"B", "6"}},
          {{"A", "7"}, {"B", "8"}}}},
        {"two quotes each side", "A\n\"\"x\"\"", {{{"A", "x"}}}},
        {"quote inside stays", "A\na\"b", {{{"A", "a\"b"}}}},
        {"only quotes", "A\n\"\"\"\"", {{{"A", ""}}}},
        {"quotes trimmed before backslashes go", "A\n\\\"x\\", {{{"A", "\"x"}}}},
        {"a quoted empty first cell is not empty", "A|B\n\"\"|x", {{{"A", ""}, {"B", "x"}}}},
        {"a blank first cell is not empty", "A|B\n |x", {{{"A", " "}, {"B", "x"}}}},
        {"spaces and tabs stay", "A | B\n 1 |\t2 ", {{{"A ", " 1 "}, {" B", "\t2 "}}}},
        {"a repeated name takes the later cell", "A|A\n1|2", {{{"A", "2"}}}},
        {"a repeated name past a short row's end keeps the earlier cell",
         "A|B|A\n1|2\n3|4|5",
         {{{"A", "1"}, {"B", "2"}}, {{"A", "5"}, {"B", "4"}}}},
        {"empty cells are kept", "A|B|C\n1||", {{{"A", "1"}, {"B", ""}, {"C", ""}}}},
        {"cells longer than a machine word",
         "A|B|C|D\nabcdefgh|ijklmnopq||rstuvwxyz0123456789\"",
         {{{"A", "abcdefgh"}, {"B", "ijklmnopq"}, {"C", ""}, {"D", "rstuvwxyz0123456789"}}}},
        {"long lines: separators at block edges, a backslash only in a later line",
         "A|B|C|D\n0123456789abcde|f|0123456789abcdef0123456789|\"q\"\n"
         "x|0123456789abcd\\e|y|z|past|the|header\n",
         {{{"A", "0123456789abcde"}, {"B", "f"}, {"C", "0123456789abcdef0123456789"}, {"D", "q"}},
          {{"A", "x"}, {"B", "0123456789abcde"}, {"C", "y"}, {"D", "z"}}}},
        {"names are not trimmed of quotes", "\"A\"|B\n1|2", {{{"\"A\"", "1"}, {"B", "2"}}}},
        {"Korean", "UNIQCODE|ENG\ncsLobby1-1|로비", {{{"UNIQCODE", "csLobby1-1"}, {"ENG", "로비"}}}},
    };
    // In the long-line case the first separator is byte 15 of its line, the last of a sixteen-byte
    // block, and the next is byte 17, in the second block; the final 10 bytes do not fill a block
    // and are classed one by one. The row after it stops at four cells, the header's count, so
    // `past|the|header` is never cut up.
    for (const auto& c : cases) {
        const std::vector<csTablerow> rows = csTablereader::ReadPlainTable(c.text);
        EXPECT_EQ(Sorted(rows), c.rows) << c.what;
        // Looking a column up finds what walking the row shows.
        for (size_t i = 0; i < std::min(rows.size(), c.rows.size()); ++i)
            for (const auto& [name, text] : c.rows[i]) {
                // Under `A|B|A` the name A leads to column 2. The row `1|2` has only two cells, so
                // the look-up steps back to column 0 and finds `1`, while `3|4|5` reaches column 2
                // and finds `5`.
                const csTablecell* cell = rows[i].Find(name);
                EXPECT_EQ(cell ? std::string(*cell) : "(none)", text)
                    << c.what << ", row " << i << ", " << name;
            }

        // A row at a time: the same rows, each whole while it is seen, and columns kept across
        // the rows find their cells in each.
        std::vector<Cells> seen;
        // Kept outside the callback: a column's first look-up stores its index with the table's
        // serial, and later rows reuse that index.
        std::map<std::string, csTablecolumn> columns;
        for (const Cells& row : c.rows)
            for (const auto& [name, text] : row) columns.try_emplace(name, name);
        csTablereader::ReadPlainRows(std::string(c.text), [&](const csTablerow& r) {
            const size_t i = seen.size();
            // Copied now, since the reader clears the cells before it fills the next row.
            seen.emplace_back(r.begin(), r.end());
            // A surplus row has no expectation to index; it is already in `seen`, so the
            // comparison after the read reports it.
            if (i >= c.rows.size()) return;
            for (const auto& [name, text] : c.rows[i]) {
                const csTablecell* cell = r.Find(columns.at(name));
                EXPECT_EQ(cell ? std::string(*cell) : "(none)", text)
                    << c.what << ", row " << i << ", " << name << " (a row at a time)";
            }
        });
        EXPECT_EQ(seen, c.rows) << c.what << " (a row at a time)";
    }
}

TEST(csTablereaderTest, RowsKeepFileOrder) {
    const auto rows = csTablereader::ReadPlainTable("K\n3\n1\n2\n1");
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].at("K"), "3");
    EXPECT_EQ(rows[1].at("K"), "1");
    EXPECT_EQ(rows[2].at("K"), "2");
    EXPECT_EQ(rows[3].at("K"), "1");
}

TEST(csTablereaderTest, ReadCryptTableDeciphersTheAsset) {
    const std::string plain = "UNIQCODE|ENG\r\ncsLobby1-1|\"{0} 개\"\r\ncsLobby1-2|b\\c\r\n";
    const eng::TextAsset asset("popupcodes", csAESCrypto::AESEncrypt128(plain));
    EXPECT_EQ(Sorted(csTablereader::ReadCryptTable("popupcodes", &asset)),
              Sorted(csTablereader::ReadPlainTable(plain)));
    // The text ends in a line break, which leaves an empty fourth line; that line is skipped, so
    // two rows remain under the header.
    ASSERT_EQ(csTablereader::ReadCryptTable("popupcodes", &asset).size(), 2u);
    EXPECT_EQ(csTablereader::ReadCryptTable("popupcodes", &asset)[0].at("ENG"), "{0} 개");
}

TEST(csTablereaderTest, MissingOrUndecipherableAssetIsAnErrorNamingTheTable) {
    const eng::TextAsset plainText("tooltip", "ENG\nnot enciphered");
    // Sixteen bytes, one AES block, in well-formed Base64 but never enciphered; the asset before
    // it is not even Base64, as its text holds a space.
    const eng::TextAsset badCipher("tooltip", csAESCrypto::EncodeBase64(std::string(16, 'x')));
    const struct {
        const char* what;
        const eng::TextAsset* asset;
    } cases[] = {{"missing", nullptr}, {"plain text", &plainText}, {"bad cipher", &badCipher}};
    for (const auto& c : cases) {
        // Starts with three rows so that the check for empty shows a failed read clears what the
        // caller passed in.
        std::vector<csTablerow> rows(3);
        std::string error;
        EXPECT_FALSE(csTablereader::TryReadCryptTable("tooltip", c.asset, rows, &error)) << c.what;
        EXPECT_TRUE(rows.empty()) << c.what;
        EXPECT_NE(error.find("table 'tooltip'"), std::string::npos) << c.what << ": " << error;
        EXPECT_THROW(csTablereader::ReadCryptTable("tooltip", c.asset), csTableError) << c.what;
    }
}

}  // namespace
