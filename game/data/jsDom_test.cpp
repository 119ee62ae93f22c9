#include "game/data/jsDom.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/jsRead.h"

namespace {

// A record with one field of each kind the readers fill.
struct Probe {
    int32_t I = -1;
    uint8_t U = 7;
    float F = 0.5f;
    bool B = false;
    std::string S = "unset";
    std::vector<int32_t> V;
    std::optional<std::string> O;
    std::optional<std::vector<std::string>> T;
};

template <class J>
void from_json(const J& j, Probe& r) {
    jsExpectObject(j);
    JSR(I);
    JSR(U);
    JSR(F);
    JSR(B);
    JSR(S);
    JSR(V);
    JSR(O);
    JSR(T);
}

// What reading a text gives: the fields, or the error text.
std::string Outcome(const Probe& p) {
    std::string out = std::to_string(p.I) + " " + std::to_string(p.U) + " " + std::to_string(p.F) + " " +
                      (p.B ? "true" : "false") + " [" + p.S + "] (";
    for (int32_t v : p.V) out += std::to_string(v) + ",";
    out += ") " + (p.O ? *p.O : std::string("none")) + " ";
    if (p.T)
        for (const std::string& t : *p.T) out += t + ";";
    return out;
}

template <class Read>
std::string Try(Read&& read) {
    Probe p;
    try {
        read(p);
    } catch (const std::exception& e) {
        return std::string("error: ") + e.what();
    }
    return Outcome(p);
}

TEST(jsDom, ReadsEveryTextAsNlohmannDoes) {
    const char* const texts[] = {
        R"({"I": 5, "U": 200, "F": 1.25, "B": true, "S": "x", "V": [1, -2, 3], "O": "o", "T": ["a", "b"]})",
        // the readers look keys up in any order, and not at all where missing or null
        R"({"T": ["z"], "S": "late", "I": -7, "O": null, "F": 3, "zz": {"deep": [1]}})",
        R"({"I": 2.9, "U": -0, "F": -0.5})",       // a fraction truncates; -0 is an integer
        R"({"I": 2147483648})",                    // too big for the field
        R"({"U": 256})",                           // too big for a byte
        R"({"U": -1})",                            // negative into unsigned
        R"({"I": 1e300})",                         // a fraction far out of range
        R"({"I": "5"})",                           // text for a number
        R"({"I": true})",                          // a boolean is no number here
        R"({"F": false})",                         // nor for a float
        R"({"B": 1})",                             // a number is no boolean
        R"({"S": 5})",                             // a number is no text
        R"({"V": {"0": 1}})",                      // an object is no array
        R"({"V": [1, "two"]})",                    // a bad element
        R"({"T": [1]})",                           // a number in a list of texts
        R"({"I": 18446744073709551615})",          // the largest unsigned
        R"([1, 2])",                               // no object at all
        R"({"S": "\u00e9\ud83d\ude80", "I": 0})",  // escapes
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        const std::string plain(text);
        const std::string viaNlohmann = Try([&](Probe& p) { from_json(nlohmann::json::parse(plain), p); });
        simdjson::dom::element root;
        ASSERT_TRUE(jsParseDom(plain, root));
        const std::string viaDom = Try([&](Probe& p) { from_json(jsDomValue(root), p); });
        EXPECT_EQ(viaDom, viaNlohmann);
    }
}

TEST(jsDom, TextsSimdjsonRefusesOrThatRepeatAKeyAreLeftToNlohmann) {
    struct Case {
        const char* text;
        bool parsed;
    } cases[] = {
        {R"({"a": 1, "b": {"c": 2, "d": [{"c": 3}]}})", true},  // one key in two objects is no repeat
        {R"({"a": 1, "a": 2})", false},                         // nlohmann keeps the last
        {R"({"x": [{"k": 1, "j": 2, "k": 3}]})", false},        // deep down too
        {R"({"a": 123456789012345678901234})", false},          // past 64 bits: nlohmann makes a double
        {"\xEF\xBB\xBF{\"a\": 1}", false},                      // a byte-order mark nlohmann skips
        {R"({"a": "\udc00"})", false},                          // a lone surrogate
        {R"({"a": 1} x)", false},
        {"", false},
    };
    for (const Case& c : cases) {
        simdjson::dom::element root;
        EXPECT_EQ(jsParseDom(c.text, root), c.parsed) << c.text;
    }
    // Many keys, none twice: the quick key mix may collide, the keys do not.
    std::string wide = "{";
    for (int i = 0; i < 300; ++i)
        wide += (i ? ",\"" : "\"") + std::string("KEY") + std::to_string(i) + "\":1";
    wide += "}";
    simdjson::dom::element root;
    EXPECT_TRUE(jsParseDom(wide, root));
    EXPECT_FALSE(jsParseDom(wide.substr(0, wide.size() - 1) + ",\"KEY17\":2}", root));
}

// Read without the search beforehand, a repeat is noted by the reading of
// the object that holds it, wherever in the object it stands; an object
// nobody reads notes nothing.
TEST(jsDom, ReadingAnObjectNotesAKeyItHoldsTwice) {
    const auto wide = [](int keys, int again) {
        std::string t = "{";
        for (int i = 0; i < keys; ++i)
            t += (i ? ",\"" : "\"") + std::string("KEY") + std::to_string(i) + "\":1";
        if (again >= 0) t += ",\"KEY" + std::to_string(again) + "\":2";
        return t + "}";
    };
    const struct {
        const char* what;
        std::string text;
        const char* path;  // keys followed down from the root
        bool repeat;
    } cases[] = {
        {"none", R"({"a": 1, "b": {"a": 2}})", "b", false},
        {"at the root", R"({"a": 1, "a": 2})", "a", true},
        {"in a nested object that is read", R"({"x": {"k": 1, "j": 2, "k": 3}})", "x.k", true},
        {"in a nested object nobody reads", R"({"x": {"k": 1, "k": 3}, "y": 1})", "y", false},
        {"many keys, none twice", wide(300, -1), "KEY299", false},
        {"many keys, an early one again at the end", wide(300, 3), "KEY5", true},
        {"many keys, a late one again", wide(300, 250), "KEY5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        simdjson::dom::element root;
        ASSERT_TRUE(jsParseDomForReading(c.text, root));
        jsRepeatedKeyRead = false;
        std::optional<jsDomValue> at = jsDomValue(root);
        std::string_view path = c.path;
        while (at && !path.empty()) {
            const std::size_t dot = path.find('.');
            at = at->Field(jsKey(path.substr(0, dot)));
            path = dot == std::string_view::npos ? std::string_view{} : path.substr(dot + 1);
        }
        EXPECT_TRUE(at.has_value());
        EXPECT_EQ(jsRepeatedKeyRead, c.repeat);
    }
    jsRepeatedKeyRead = false;
}

// The readers' keys are mixed when they are compiled, an object's keys when
// it is read: both must give the same mix, or fields go unfound.
TEST(jsDom, AKeyMixesTheSameWhenCompiledAsWhenRead) {
    static constexpr jsKey kCompiled[] = {jsKeyOf(""),          jsKeyOf("B"),
                                          jsKeyOf("ELEMENT"),   jsKeyOf("OPERATOR"),
                                          jsKeyOf("UNIQINDEX"), jsKeyOf("STATUSCOEFFICIENT_META")};
    for (const jsKey& k : kCompiled) {
        const std::string text(k.name);  // the bytes at run time, somewhere else
        EXPECT_EQ(jsKeyHash(text), k.hash) << text;
    }
}

}  // namespace
