/*
 * Checks the choice of data folder and the write probe against the real environment and file
 * system. The override in AppData is shared by the whole process, so the test that sets it also
 * clears it; the table of defaults relies on none being set when it calls Dir.
 */
#include "engine/prefs/AppData.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "testkit/TempAppData.h"

namespace {

// Gives a variable a value for one scope, or unsets it for a null value, and puts the earlier
// state back on destruction. The name is kept as a bare pointer, so it must outlive the object, as
// a literal does.
class EnvVar {
public:
    EnvVar(const char* name, const char* value) : m_name(name) {
        // Copied, because setenv or unsetenv may invalidate what getenv returned. An empty m_old
        // means the variable was not set, which differs from set to "".
        if (const char* old = std::getenv(name)) m_old = old;
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    ~EnvVar() {
        if (m_old)
            ::setenv(m_name, m_old->c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(AppData, DefaultFolderFollowsXdgThenHome) {
    struct Case {
        const char* xdg;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/xdg/data", "/home/u", "/xdg/data/wexclient"},
        {nullptr, "/home/u", "/home/u/.local/share/wexclient"},
        {"", "/home/u", "/home/u/.local/share/wexclient"},
        {"relative/dir", "/home/u", "/home/u/.local/share/wexclient"},
        {nullptr, nullptr, "wexclient-data"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so both variables are restored before the next one starts.
        EnvVar xdg("XDG_DATA_HOME", c.xdg);
        EnvVar home("HOME", c.home);
        EXPECT_EQ(eng::AppData::DefaultDir(), std::filesystem::path(c.expected));
        EXPECT_EQ(eng::AppData::Dir(), std::filesystem::path(c.expected));
    }
}

TEST(AppData, SetDirOverridesAndEmptyRestoresTheDefault) {
    eng::AppData::SetDir("/tmp/some-test-dir");
    EXPECT_EQ(eng::AppData::Dir(), std::filesystem::path("/tmp/some-test-dir"));
    eng::AppData::SetDir({});
    EXPECT_EQ(eng::AppData::Dir(), eng::AppData::DefaultDir());
}

// Whether the data folder takes a file is found out by writing one: a folder that cannot be made
// or that refuses files says why, and the try leaves nothing behind.
TEST(AppData, WriteFaultSaysWhyAFolderTakesNoFile) {
    testkit::TempAppData app;
    EXPECT_EQ(eng::AppData::WriteFault(app.Path()), "");
    EXPECT_EQ(eng::AppData::WriteFault(app.Path() / "new" / "folder"), "") << "made as needed";
    EXPECT_TRUE(std::filesystem::is_directory(app.Path() / "new" / "folder"));
    std::ofstream(app.Path() / "a-file") << "not a folder";
    // A regular file stands where a parent folder is needed, so creating the folder fails and no
    // probe is opened.
    EXPECT_EQ(eng::AppData::WriteFault(app.Path() / "a-file" / "wexclient"), "Not a directory");
    // Covers the nested folder made above too. Only file names are compared, so the temporary
    // folder's own path cannot cause a match.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(app.Path()))
        EXPECT_EQ(entry.path().filename().string().find("probe"), std::string::npos) << entry.path();

    const std::filesystem::path locked = app.Path() / "locked";
    std::filesystem::create_directory(locked);
    testkit::ReadOnlyFolder readOnly(locked);
    if (!readOnly.Taken()) GTEST_SKIP() << "this file system cannot make a folder read-only";
    EXPECT_NE(eng::AppData::WriteFault(locked), "");
    EXPECT_TRUE(std::filesystem::is_empty(locked));
}

}  // namespace
