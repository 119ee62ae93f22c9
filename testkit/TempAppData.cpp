#include "testkit/TempAppData.h"

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/prefs/AppData.h"
#include "engine/prefs/PlayerPrefs.h"

namespace testkit {

TempAppData::TempAppData() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wexappdata-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("TempAppData: mkdtemp failed");
    m_path = pattern;
    m_previous = eng::AppData::Dir();
    eng::PlayerPrefs::SetFlushHookForTests(nullptr);
    eng::PlayerPrefs::AbandonForTests();
    eng::AppData::SetDir(m_path);
}

TempAppData::~TempAppData() {
    eng::PlayerPrefs::SetFlushHookForTests(nullptr);
    eng::PlayerPrefs::AbandonForTests();
    eng::AppData::SetDir(m_previous == eng::AppData::DefaultDir() ? std::filesystem::path() : m_previous);
    std::error_code ec;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

bool TempAppData::OpenPrefs() const { return eng::PlayerPrefs::Open(m_path); }

}  // namespace testkit
