/*
 * Runs format texts through the formatter and compares both the produced text and the success
 * flag. One test walks a table of rows, each handed to detail::FormatInto with an argument list
 * built at run time. The other calls the variadic Format and TryFormat and the single-value
 * ToString, whose handling of a reused output string and of refused formats the table does not
 * reach.
 */
#include "engine/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

// One table row. The arguments borrow their text, so whatever string a row refers to has to live
// as long as the row; string literals meet this by themselves.
struct FormatCase {
    const char* format;
    std::vector<eng::FormatArg> args;
    const char* expected;
    // Defaults to true so that just the rows with a bad item need to spell out the flag.
    bool ok = true;
};

// Goes to FormatInto directly because Format and TryFormat take their arguments as a parameter
// pack, which a vector cannot supply. FormatInto appends, so the fresh string keeps one row's text
// out of the next.
std::string RunCase(const FormatCase& c, bool& ok) {
    std::string out;
    ok = eng::detail::FormatInto(out, c.format, c.args.data(), c.args.size());
    return out;
}

const double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(Format, TableOfCases) {
    // Declared before the table because the FormatArg made from it keeps only a view. Locals are
    // destroyed in reverse order, so the string outlives the rows.
    const std::string owned = "owned";
    // Several rows pin down rounding and section choice. 2.675 is stored slightly below that
    // value, so rounding the stored binary number would give 2.67; working on the shortest digits
    // "2.675" gives 2.68. With three sections, -0.2 rounds to zero and takes the third, "zero";
    // with two it takes the first and prints "0" without a sign. In "#,##0,K" the comma after the
    // last digit divides by a thousand, so 1234567 becomes 1234.567 and prints as "1,235K".
    const std::vector<FormatCase> cases = {
        // composite items, escapes, alignment
        {"{0} / {1}", {3, 10}, "3 / 10"},
        {"{1}{0}{1}", {"a", "b"}, "bab"},
        {"{{0}} {{{0}}}", {5}, "{0} {5}"},
        {"[{0,5}]", {42}, "[   42]"},
        {"[{0,-5}]", {42}, "[42   ]"},
        {"[{0 , 6 :F1}]", {2.25}, "[   2.3]"},
        {"[{0,2}]", {12345}, "[12345]"},
        {"[{0,3}]", {"\xEA\xB0\x80"}, "[  \xEA\xB0\x80]"},  // one UTF-16 unit wide
        {"no items", {}, "no items"},
        // D
        {"{0:D3}", {7}, "007"},
        {"{0:D3}", {-7}, "-007"},
        {"{0:D2}", {123}, "123"},
        {"{0:d}", {0}, "0"},
        {"{0:D}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{0}", {std::numeric_limits<std::uint64_t>::max()}, "18446744073709551615"},
        {"{0}", {std::int8_t(-5)}, "-5"},
        {"{0}", {std::uint8_t(200)}, "200"},
        // custom group patterns
        {"{0:#,###}", {0}, ""},
        {"{0:#,###}", {1234567}, "1,234,567"},
        {"{0:#,###}", {-1234567}, "-1,234,567"},
        {"{0:#,###}", {999}, "999"},
        {"{0:#,###}", {1000}, "1,000"},
        {"{0:#,###}", {0.4}, ""},
        {"{0:#,##0}", {0}, "0"},
        {"{0:#,##0}", {1234.5}, "1,235"},
        {"{0:#,###.00}", {1234.5}, "1,234.50"},
        {"{0:#,##0,K}", {1234567}, "1,235K"},
        // N
        {"{0:N0}", {1234567}, "1,234,567"},
        {"{0:N0}", {999.5}, "1,000"},
        {"{0:N1}", {1234.56}, "1,234.6"},
        {"{0:N1}", {1234.56f}, "1,234.6"},
        {"{0:N2}", {-1234.5}, "-1,234.50"},
        {"{0:N}", {1234}, "1,234.00"},
        {"{0:N0}", {std::numeric_limits<std::int64_t>::min()}, "-9,223,372,036,854,775,808"},
        {"{0:N2}", {0.004}, "0.00"},
        // F
        {"{0:F2}", {3.14159}, "3.14"},
        {"{0:F2}", {2.675}, "2.68"},
        {"{0:F2}", {1.005}, "1.01"},
        {"{0:F0}", {2.5}, "3"},
        {"{0:F0}", {-2.5}, "-3"},
        {"{0:F1}", {0.05f}, "0.1"},
        {"{0:F2}", {-0.001}, "0.00"},
        {"{0:F2}", {5}, "5.00"},
        {"{0:F}", {1.5}, "1.50"},
        {"{0:F3}", {0.0005}, "0.001"},
        {"{0:F0}", {1e20}, "100000000000000000000"},
        {"{0:F1}", {9.96}, "10.0"},
        // custom decimals
        {"{0:#.##}", {0.5}, ".5"},
        {"{0:#.##}", {0}, ""},
        {"{0:#.##}", {3.14159}, "3.14"},
        {"{0:#.##}", {2.0}, "2"},
        {"{0:#.##}", {-0.125}, "-.13"},
        {"{0:0.0}", {1.25}, "1.3"},
        {"{0:0.0}", {-1.25}, "-1.3"},
        {"{0:0.0}", {0}, "0.0"},
        {"{0:0.0}", {-0.04}, "0.0"},
        {"{0:0.0}", {12}, "12.0"},
        {"{0:00}", {5}, "05"},
        {"{0:00}", {123}, "123"},
        {"{0:00}", {-5}, "-05"},
        {"{0:00.00}", {3.14159}, "03.14"},
        {"{0:0%}", {0.25}, "25%"},
        {"{0:0'#'}", {7}, "7#"},
        {"{0:0\\%}", {7}, "7%"},
        {"{0:0.00E+00}", {12345.0}, "1.23E+04"},
        {"{0:0.0e0}", {0.00012}, "1.2e-4"},
        {"{0:0;(0);zero}", {-5}, "(5)"},
        {"{0:0;(0);zero}", {0}, "zero"},
        {"{0:0;(0);zero}", {5}, "5"},
        {"{0:0;(0);zero}", {-0.2}, "zero"},
        {"{0:0;(0)}", {-0.2}, "0"},
        // default float and double text
        {"{0}", {0.1f}, "0.1"},
        {"{0}", {1e-05f}, "1E-05"},
        {"{0}", {0.0001f}, "0.0001"},
        {"{0}", {100.0f}, "100"},
        {"{0}", {-2.5f}, "-2.5"},
        {"{0}", {1.0f / 3.0f}, "0.33333334"},
        {"{0}", {1.5}, "1.5"},
        {"{0}", {0.1 + 0.2}, "0.30000000000000004"},
        {"{0}", {1e14}, "100000000000000"},
        {"{0}", {1e15}, "1E+15"},
        {"{0}", {-1.5e-7}, "-1.5E-07"},
        {"{0}", {0.0}, "0"},
        {"{0}", {-0.0}, "0"},
        {"{0}", {kNaN}, "NaN"},
        {"{0}", {-std::numeric_limits<double>::infinity()}, "-Infinity"},
        {"{0:F2}", {kNaN}, "NaN"},
        {"{0:G3}", {3.14159}, "3.14"},
        // other argument kinds; strings and bools take no format
        {"{0} {1}", {true, false}, "True False"},
        {"{0:D3}", {"x"}, "x"},
        {"{0}", {'c'}, "c"},
        {"{0}", {owned}, "owned"},
        {"{0}", {"\xED\x95\x9C\xEA\xB8\x80"}, "\xED\x95\x9C\xEA\xB8\x80"},
        // bad texts stay visible and report false
        {"{1}", {5}, "{1}", false},
        {"a {0} b {2}", {5, 6}, "a 5 b {2}", false},
        {"{0", {5}, "{0", false},
        {"{", {}, "{", false},
        {"a}b", {}, "a}b", false},
        {"{x}", {1}, "{x}", false},
        {"{-1}", {1}, "{-1}", false},
        {"{0,}", {1}, "{0,}", false},
        {"{0,99999}", {1}, "{0,99999}", false},
        {"{99999999999999999999}", {1}, "{99999999999999999999}", false},
        {"{0:P2}", {5}, "{0:P2}", false},
        {"{0:D2}", {1.5}, "{0:D2}", false},
        {"{0:X}", {1.5}, "{0:X}", false},
        {"{0:D3} {1}", {7}, "007 {1}", false},
    };
    // EXPECT rather than ASSERT lets the loop go on after a mismatch, so one run reports every
    // failing row. The format text in the message identifies the row.
    for (const auto& c : cases) {
        bool ok = false;
        EXPECT_EQ(RunCase(c, ok), c.expected) << "format: " << c.format;
        EXPECT_EQ(ok, c.ok) << "format: " << c.format;
    }
}

// Mixes int, long and a string literal in one call to exercise the conversion of each pack element
// to a FormatArg.
TEST(Format, VariadicCallsAndToString) {
    EXPECT_EQ(eng::Format("{0}/{1} {2}", 1, 2L, "x"), "1/2 x");
    // With no arguments the argument array has size zero, and the text must still come through.
    EXPECT_EQ(eng::Format("plain"), "plain");
    // Old content shows that TryFormat clears the string first, although the FormatInto beneath it
    // appends.
    std::string out = "stale";
    // Failure does not empty the output: {0} is still filled in, and {1}, which has no argument,
    // stays as written.
    EXPECT_FALSE(eng::TryFormat(out, "{0} {1}", 1));
    EXPECT_EQ(out, "1 {1}");
    // Reuses the string left by the failed call, so leftover text would show up in the next
    // comparison.
    EXPECT_TRUE(eng::TryFormat(out, "{0:N0}", 12345));
    EXPECT_EQ(out, "12,345");

    EXPECT_EQ(eng::ToString(1234567, "N0"), "1,234,567");
    // The digits must be the shortest for a float. Widened to double first, the same value would
    // print as 0.10000000149011612.
    EXPECT_EQ(eng::ToString(0.1f), "0.1");
    // An empty result is correct here and not a fallback: '#' prints no digit for zero.
    EXPECT_EQ(eng::ToString(0, "#,###"), "");
    // A format the number cannot take falls back to its default text.
    EXPECT_EQ(eng::ToString(5, "P"), "5");
    // D is accepted for integers but not for a double, so the default text comes back, where
    // Format would leave the whole item visible.
    EXPECT_EQ(eng::ToString(2.5, "D2"), "2.5");
}

}  // namespace
