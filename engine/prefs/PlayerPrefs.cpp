#include "engine/prefs/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PrefsFile.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileName = "prefs.dat";
constexpr std::uintmax_t kMaxFileSize = 64u * 1024u * 1024u;
constexpr int kRetryInterval = 60;  // frames between tries after a failed write

using prefsfile::Entries;
using prefsfile::Reading;
using prefsfile::Value;

struct Store {
    std::mutex mutex;
    Entries entries;
    bool open = false;
    bool persist = false;  // false: memory only (no folder, or a file we must not overwrite)
    bool dirty = false;
    int retryWait = 0;
    fs::path dir;
    fs::path file;
    // Beside the file: the temporary a write goes to, the backup and the backup's next copy.
    fs::path temp, backup, backupNext;
    std::string buffer;  // kept between flushes so a flush reuses its capacity
    PlayerPrefs::FlushHook hook;
};

Store& TheStore() {
    static Store store;
    return store;
}

// Last of the frame: after the ordinary frame-end hooks and the device
// callbacks (rank 100), whose changes then reach the file in the same frame.
constexpr int kFlushRank = 200;
[[maybe_unused]] const int g_flushHook =
    Loop::AddFrameEndHook([] { PlayerPrefs::FlushIfDirty(); }, {.rank = kFlushRank, .keep = true});

// The whole file, or why it cannot be read.
bool ReadFile(const fs::path& file, std::string& text, std::string& why) {
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    if (ec) {
        why = ec.message();
        return false;
    }
    if (size > kMaxFileSize) {
        why = "file too large";
        return false;
    }
    std::ifstream in(file, std::ios::binary);
    text.assign(static_cast<std::size_t>(size), '\0');
    if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
        why = "cannot read";
        return false;
    }
    return true;
}

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path p = file;
    p += std::string(suffix);
    return p;
}

void SyncDir(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The file about to be replaced becomes the backup, the copy whose entries stand in for those a
// damaged file lost. A link, so nothing is copied; none on the first write, and none where the
// folder takes no links.
void KeepAsBackup(const Store& s) {
    ::unlink(s.backupNext.c_str());
    if (::link(s.file.c_str(), s.backupNext.c_str()) != 0) return;
    if (::rename(s.backupNext.c_str(), s.backup.c_str()) != 0) ::unlink(s.backupNext.c_str());
}

// Temporary file in the same folder, fsync, rename over the old file: a crash
// at any point leaves either the old store or the new one, never a mix.
bool WriteStore(Store& s) {
    prefsfile::Serialize(s.entries, s.buffer);
    const fs::path& tmp = s.temp;
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        Debug::LogError("PlayerPrefs: cannot create {}: {}", tmp.string(),
                        std::generic_category().message(errno));
        return false;
    }
    ::fchmod(fd, 0600);
    const std::size_t total = s.buffer.size();
    const std::size_t limit = s.hook ? std::min(s.hook(total), total) : total;
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::write(fd, s.buffer.data() + done, limit - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            Debug::LogError("PlayerPrefs: write to {} failed: {}", tmp.string(),
                            std::generic_category().message(errno));
            ::close(fd);
            ::unlink(tmp.c_str());
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    if (limit < total) {
        // Simulated death mid-write: the half-written temporary stays, as it would.
        ::close(fd);
        return false;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        Debug::LogError("PlayerPrefs: cannot sync {}: {}", tmp.string(),
                        std::generic_category().message(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    KeepAsBackup(s);
    if (::rename(tmp.c_str(), s.file.c_str()) != 0) {
        Debug::LogError("PlayerPrefs: cannot replace {}: {}", s.file.string(),
                        std::generic_category().message(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    SyncDir(s.dir);
    return true;
}

bool SaveLocked(Store& s) {
    if (!s.open || !s.persist) return false;
    const bool ok = WriteStore(s);
    if (ok) {
        s.dirty = false;
        s.retryWait = 0;
    } else {
        s.retryWait = kRetryInterval;
    }
    return ok;
}

// Renames the file out of the way; `empty`: the store starts without its entries.
void SetAside(Store& s, const std::string& why, bool empty) {
    std::error_code ec;
    for (int n = 1; n < 10000; ++n) {
        fs::path target = s.file;
        target += ".corrupt-" + std::to_string(n);
        if (fs::exists(target, ec)) continue;
        fs::rename(s.file, target, ec);
        if (!ec) {
            Debug::LogError("PlayerPrefs: {} is unreadable ({}); set aside as {}{}", s.file.string(), why,
                            target.string(), empty ? ", starting empty" : "");
            return;
        }
        break;
    }
    // Keep the file untouched: this session's preferences stay in memory.
    s.persist = false;
    Debug::LogError(
        "PlayerPrefs: {} is unreadable ({}) and cannot be set aside ({}); "
        "preferences will not be saved this session",
        s.file.string(), why, ec ? ec.message() : std::string("no free name"));
}

// A damaged file's lost entries (cut off, or lines that do not read) from the backup, so that
// the guest id and the rest are never dropped while a readable copy of them exists. What the
// damaged file still gives is newer and stays. (A key deleted since the backup would come back:
// the game deletes none.)
void TakeLostEntriesFromBackup(Store& s) {
    const fs::path& backup = s.backup;
    std::error_code ec;
    if (!fs::exists(backup, ec)) return;
    std::string text, why;
    if (!ReadFile(backup, text, why)) {
        Debug::LogError("PlayerPrefs: backup {} cannot be read: {}", backup.string(), why);
        return;
    }
    Reading old;
    prefsfile::Parse(text, old);
    std::size_t taken = 0;
    for (auto& [key, value] : old.entries)
        if (s.entries.emplace(key, std::move(value)).second) ++taken;
    if (taken > 0) Debug::LogWarning("PlayerPrefs: {} entries taken back from {}", taken, backup.string());
}

template <typename T>
T GetAs(std::string_view key, T def) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return def;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

void Put(std::string_view key, Value value) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(key);
    if (it == s.entries.end()) {
        s.entries.emplace(std::string(key), std::move(value));
        s.dirty = true;
    } else if (it->second != value) {
        it->second = std::move(value);
        s.dirty = true;
    }
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int def) { return GetAs<std::int32_t>(key, def); }
void PlayerPrefs::SetInt(std::string_view key, int value) { Put(key, std::int32_t{value}); }
std::int64_t PlayerPrefs::GetInt64(std::string_view key, std::int64_t def) { return GetAs(key, def); }
void PlayerPrefs::SetInt64(std::string_view key, std::int64_t value) { Put(key, value); }
float PlayerPrefs::GetFloat(std::string_view key, float def) { return GetAs(key, def); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Put(key, value); }
double PlayerPrefs::GetDouble(std::string_view key, double def) { return GetAs(key, def); }
void PlayerPrefs::SetDouble(std::string_view key, double value) { Put(key, value); }

bool PlayerPrefs::GetBool(std::string_view key, bool def) {
    return GetAs<std::int32_t>(key, def ? 1 : 0) != 0;
}
void PlayerPrefs::SetBool(std::string_view key, bool value) { Put(key, std::int32_t{value ? 1 : 0}); }

std::string PlayerPrefs::GetString(std::string_view key, std::string_view def) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(key);
    if (it != s.entries.end())
        if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(def);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.entries.find(key) != s.entries.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return;
    s.entries.erase(it);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (s.entries.empty()) return;
    s.entries.clear();
    s.dirty = true;
}

bool PlayerPrefs::Open(const std::filesystem::path& dir) {
    Close();
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
    s.dirty = false;
    s.retryWait = 0;
    s.open = true;
    s.persist = true;
    s.dir = dir;
    s.file = dir / kFileName;
    s.temp = WithSuffix(s.file, ".tmp");
    s.backup = WithSuffix(s.file, ".bak");
    s.backupNext = WithSuffix(s.file, ".bak.new");

    std::error_code ec;
    if (!fs::exists(dir, ec)) {
        fs::create_directories(dir, ec);
        if (!ec) fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
        if (ec) {
            Debug::LogError("PlayerPrefs: cannot create {}: {}; preferences will not be saved", dir.string(),
                            ec.message());
            s.persist = false;
            return false;
        }
    }
    // A temporary left by a crash mid-flush is never the store itself.
    fs::remove(s.temp, ec);
    fs::remove(s.backupNext, ec);

    if (!fs::exists(s.file, ec)) return true;

    std::string text, why;
    Reading got;
    if (ReadFile(s.file, text, why)) {
        prefsfile::Parse(text, got);
        if (got.Whole()) {
            s.entries = std::move(got.entries);
            fs::permissions(s.file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                            ec);
            return true;
        }
        why = got.why.empty() ? "entries left out" : got.why;
    }
    s.entries = std::move(got.entries);
    std::string list;
    for (const std::string& d : got.dropped) list += (list.empty() ? "" : ", ") + d;
    if (got.droppedCount > got.dropped.size()) list += ", ...";
    Debug::LogError("PlayerPrefs: {} is damaged ({}): {} entries read whole, {} lines left out{}{}",
                    s.file.string(), why, s.entries.size(), got.droppedCount, list.empty() ? "" : ": ", list);
    TakeLostEntriesFromBackup(s);
    SetAside(s, why, s.entries.empty());
    // What was kept reaches a whole file without being set again.
    s.dirty = s.persist && !s.entries.empty();
    return false;
}

void PlayerPrefs::Close() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (s.open && s.dirty) SaveLocked(s);
    s.entries.clear();
    s.open = false;
    s.persist = false;
    s.dirty = false;
    s.dir.clear();
    s.file.clear();
}

void PlayerPrefs::AbandonForTests() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
    s.open = false;
    s.persist = false;
    s.dirty = false;
    s.dir.clear();
    s.file.clear();
}

bool PlayerPrefs::IsOpen() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.open;
}

std::filesystem::path PlayerPrefs::FilePath() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.file;
}

bool PlayerPrefs::Save() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return SaveLocked(s);
}

void PlayerPrefs::FlushIfDirty() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (!s.dirty || !s.open || !s.persist) return;
    if (s.retryWait > 0) {
        --s.retryWait;
        return;
    }
    SaveLocked(s);
}

bool PlayerPrefs::IsDirty() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.dirty;
}

void PlayerPrefs::SetFlushHookForTests(FlushHook hook) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.hook = std::move(hook);
}

}  // namespace eng
