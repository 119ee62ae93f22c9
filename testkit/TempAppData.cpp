/*
 * Gives a test its own data folder, and can make a folder refuse new files. Both guards undo their
 * change on destruction. The preference store is abandoned before the data folder is switched, at
 * both ends, so no open store spans two folders.
 */
#include "testkit/TempAppData.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>
#include <string>
#include <system_error>

#include "engine/prefs/AppData.h"
#include "engine/prefs/PlayerPrefs.h"

namespace testkit {

TempAppData::TempAppData() {
    // mkdtemp replaces the six X characters inside this buffer, so afterwards the string holds the
    // real path.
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
    // A test may have taken the owner's rights away, and remove_all needs them to list and delete.
    // The error_code forms keep failures from throwing out of the destructor.
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ec);
    std::filesystem::remove_all(m_path, ec);
}

bool TempAppData::OpenPrefs() const { return eng::PlayerPrefs::Open(m_path); }

namespace {

// Sets or clears the immutable mark; false when the file system or the caller cannot.
bool MarkImmutable(const std::filesystem::path& dir, bool on) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int flags = 0;
    // The current flags are read first so that setting or clearing one bit keeps the others.
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path dir) : m_dir(std::move(dir)) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::permissions(m_dir, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove, ec);
    if (::geteuid() == 0) m_bImmutable = MarkImmutable(m_dir, true);
    // Creating a real file shows whether the steps above had any effect; if it succeeds, they are
    // undone and Taken() stays false.
    const fs::path probe = m_dir / ".read-only-check";
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.c_str());
        Undo();
        return;
    }
    m_bTaken = true;
}

ReadOnlyFolder::~ReadOnlyFolder() { Undo(); }

void ReadOnlyFolder::Undo() {
    // The mark has to go first, since an immutable folder refuses a change of mode. Clearing the
    // flag makes a second call from the destructor harmless.
    if (m_bImmutable) MarkImmutable(m_dir, false);
    m_bImmutable = false;
    std::error_code ec;
    std::filesystem::permissions(m_dir, std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add, ec);
}

}  // namespace testkit
