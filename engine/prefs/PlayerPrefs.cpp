#include "engine/prefs/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/debug/Debug.h"
#include "engine/prefs/PrefsFile.h"
#include "engine/util/TempNames.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFileName = "prefs.dat";
constexpr std::string_view kLockName = "prefs.lock";
// The temporaries beside it, each process's its own (tempnames).
constexpr std::string_view kTempTag = ".tmp", kBackupNextTag = ".bak.new";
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
    // The first write that failed since Open, "<file> (<reason>)"; empty while every write went.
    std::string writeFault;
    std::string buffer;  // kept between flushes so a flush reuses its capacity
    int lockFd = -1;     // the folder's lock, while held
    // Keys deleted since Open (all of them after DeleteAll): a write does not take them back from
    // the file another client wrote.
    std::set<std::string, std::less<>> deleted;
    bool deletedAll = false;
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

void UnlockLocked(Store& s) {
    if (s.lockFd < 0) return;
    ::flock(s.lockFd, LOCK_UN);
    ::close(s.lockFd);
    s.lockFd = -1;
}

enum class FolderLock { Held, Busy, None };

// Takes the folder's lock (a lock file beside the store); `wait`: until the other process lets
// it go. None where no lock can be had (a folder that takes no new file): going on is all there is.
FolderLock LockLocked(Store& s, bool wait) {
    if (s.lockFd >= 0) return FolderLock::Held;
    const fs::path file = s.dir / kLockName;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) {
        Debug::LogWarning("PlayerPrefs: cannot open {}: {}", file.string(),
                          std::generic_category().message(errno));
        return FolderLock::None;
    }
    int rc;
    do rc = ::flock(fd, wait ? LOCK_EX : LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const int err = errno;
        ::close(fd);
        if (err == EWOULDBLOCK) return FolderLock::Busy;
        Debug::LogWarning("PlayerPrefs: cannot lock {}: {}", file.string(),
                          std::generic_category().message(err));
        return FolderLock::None;
    }
    s.lockFd = fd;
    return FolderLock::Held;
}

// The file about to be replaced becomes the backup, the copy whose entries stand in for those a
// damaged file lost. A link, so nothing is copied; none on the first write, and none where the
// folder takes no links.
void KeepAsBackup(const Store& s) {
    ::unlink(s.backupNext.c_str());
    if (::link(s.file.c_str(), s.backupNext.c_str()) != 0) return;
    if (::rename(s.backupNext.c_str(), s.backup.c_str()) != 0) ::unlink(s.backupNext.c_str());
}

// The store's file as it is now (another client on the folder may have written it since). False when
// there is none, or when it cannot be read: `why` says why then.
bool ReadAgain(const Store& s, Reading& now, std::string& why) {
    std::error_code ec;
    if (!fs::exists(s.file, ec)) return false;
    std::string text;
    if (!ReadFile(s.file, text, why)) return false;
    prefsfile::Parse(text, now);
    return true;
}

// Another client on the folder may have stored keys since this store read the file (the guest id
// it made for a fresh folder): they are kept, unless this store deleted them.
void KeepOthersEntries(Store& s) {
    if (s.deletedAll) return;
    Reading now;
    std::string why;
    if (!ReadAgain(s, now, why)) return;
    std::size_t kept = 0;
    for (auto& [key, value] : now.entries) {
        if (s.deleted.find(key) != s.deleted.end()) continue;
        if (s.entries.emplace(key, std::move(value)).second) ++kept;
    }
    if (kept > 0)
        Debug::Log("PlayerPrefs: {} entries another client stored in {} kept", kept, s.file.string());
}

// Temporary file in the same folder, fsync, rename over the old file: a crash
// at any point leaves either the old store or the new one, never a mix. `why`: what failed.
// Under the folder's lock, so that no other client's write falls between the read of what it
// stored and the rename; `wait`: for the lock while another client holds it, else `busy` is set and
// nothing is written.
bool WriteStore(Store& s, std::string& why, bool wait, bool& busy) {
    busy = false;
    bool mine = false;
    if (s.lockFd < 0) {
        const FolderLock taken = LockLocked(s, wait);
        if (taken == FolderLock::Busy) {
            busy = true;
            return false;
        }
        mine = taken == FolderLock::Held;
    }
    struct Unlock {
        Store& s;
        bool mine;
        ~Unlock() {
            if (mine) UnlockLocked(s);
        }
    } unlock{s, mine};
    KeepOthersEntries(s);
    prefsfile::Serialize(s.entries, s.buffer);
    const fs::path& tmp = s.temp;
    const auto fail = [&why](int err) {
        why = std::generic_category().message(err);
        return false;
    };
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        const int err = errno;
        Debug::LogError("PlayerPrefs: cannot create {}: {}", tmp.string(),
                        std::generic_category().message(err));
        return fail(err);
    }
    ::fchmod(fd, 0600);
    const std::size_t total = s.buffer.size();
    const std::size_t limit = s.hook ? std::min(s.hook(total), total) : total;
    std::size_t done = 0;
    while (done < limit) {
        const ssize_t n = ::write(fd, s.buffer.data() + done, limit - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            const int err = n < 0 ? errno : ENOSPC;
            Debug::LogError("PlayerPrefs: write to {} failed: {}", tmp.string(),
                            std::generic_category().message(err));
            ::close(fd);
            ::unlink(tmp.c_str());
            return fail(err);
        }
        done += static_cast<std::size_t>(n);
    }
    if (limit < total) {
        // Simulated death mid-write: the half-written temporary stays, as it would.
        ::close(fd);
        return false;
    }
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int err = errno;
        Debug::LogError("PlayerPrefs: cannot sync {}: {}", tmp.string(),
                        std::generic_category().message(err));
        ::unlink(tmp.c_str());
        return fail(err);
    }
    KeepAsBackup(s);
    if (::rename(tmp.c_str(), s.file.c_str()) != 0) {
        const int err = errno;
        Debug::LogError("PlayerPrefs: cannot replace {}: {}", s.file.string(),
                        std::generic_category().message(err));
        ::unlink(tmp.c_str());
        return fail(err);
    }
    SyncDir(s.dir);
    return true;
}

// `wait`: for the folder's lock while another client holds it; a flush does not, and writes at a
// later frame instead.
bool SaveLocked(Store& s, bool wait) {
    if (!s.open || !s.persist) return false;
    std::string why;
    bool busy = false;
    const bool ok = WriteStore(s, why, wait, busy);
    if (busy) return false;
    if (!ok && !why.empty() && s.writeFault.empty()) s.writeFault = s.file.string() + " (" + why + ")";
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

void ClearStaleTemporaries(const Store& s) {
    std::error_code ec;
    const std::string file = s.file.filename().string();
    for (fs::directory_iterator it(s.dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!tempnames::Stale(name, file + std::string(kTempTag), true) &&
            !tempnames::Stale(name, file + std::string(kBackupNextTag), true))
            continue;
        std::error_code gone;
        if (it->is_regular_file(gone) && fs::remove(it->path(), gone))
            Debug::LogWarning("PlayerPrefs: {} left by an earlier run removed", it->path().string());
    }
}

// The file gone (deleted, or lost with its folder's entry) while its backup stays: the backup is
// the store as it was one write before, and better than none. True when it gave entries.
bool TakeBackupForMissingFile(Store& s) {
    std::error_code ec;
    if (!fs::exists(s.backup, ec)) return false;
    std::string text, why;
    if (!ReadFile(s.backup, text, why)) {
        Debug::LogError("PlayerPrefs: {} is missing and its backup cannot be read: {}", s.file.string(), why);
        return false;
    }
    Reading old;
    prefsfile::Parse(text, old);
    if (old.entries.empty()) return false;
    s.entries = std::move(old.entries);
    Debug::LogError("PlayerPrefs: {} is missing; {} entries taken from {}", s.file.string(), s.entries.size(),
                    s.backup.string());
    // Written whole again at the first flush.
    s.dirty = true;
    return true;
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
    if (auto gone = s.deleted.find(key); gone != s.deleted.end()) s.deleted.erase(gone);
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
    s.deleted.emplace(key);
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return;
    s.entries.erase(it);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.deletedAll = true;
    s.deleted.clear();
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
    s.temp = tempnames::Own(s.file, kTempTag);
    s.backup = WithSuffix(s.file, ".bak");
    s.backupNext = tempnames::Own(s.file, kBackupNextTag);
    s.writeFault.clear();
    s.deleted.clear();
    s.deletedAll = false;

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
    // A temporary left by a crash mid-flush is never the store itself; another client's, on the
    // same folder and still running, is left alone.
    ClearStaleTemporaries(s);

    if (!fs::exists(s.file, ec)) return !TakeBackupForMissingFile(s);

    std::string text, why;
    Reading got;
    if (ReadFile(s.file, text, why)) {
        prefsfile::Parse(text, got);
        if (got.Whole()) {
            s.entries = std::move(got.entries);
            fs::permissions(s.file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                            ec);
            if (got.crlf) {
                // Whole once its CRs are dropped: written back with the line ends it was made with.
                Debug::LogWarning("PlayerPrefs: {} has CR LF line ends; read without the CRs",
                                  s.file.string());
                s.dirty = true;
            }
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
    if (s.open && s.dirty) SaveLocked(s, true);
    UnlockLocked(s);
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
    UnlockLocked(s);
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

bool PlayerPrefs::TryLockFolder() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (!s.open || !s.persist) return true;
    return LockLocked(s, false) != FolderLock::Busy;
}

void PlayerPrefs::UnlockFolder() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    UnlockLocked(s);
}

bool PlayerPrefs::TakeFromFile(std::string_view key) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (!s.open || !s.persist) return false;
    Reading now;
    std::string why;
    if (!ReadAgain(s, now, why)) {
        if (!why.empty()) Debug::LogWarning("PlayerPrefs: {} cannot be read again: {}", s.file.string(), why);
        return false;
    }
    auto it = now.entries.find(key);
    if (it == now.entries.end()) return false;
    auto mine = s.entries.find(key);
    if (mine == s.entries.end()) {
        s.entries.emplace(std::string(key), std::move(it->second));
        s.dirty = true;
    } else if (mine->second != it->second) {
        mine->second = std::move(it->second);
        s.dirty = true;
    }
    return true;
}

bool PlayerPrefs::Save() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return SaveLocked(s, true);
}

void PlayerPrefs::FlushIfDirty() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    if (!s.dirty || !s.open || !s.persist) return;
    if (s.retryWait > 0) {
        --s.retryWait;
        return;
    }
    SaveLocked(s, false);
}

bool PlayerPrefs::IsDirty() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.dirty;
}

std::string PlayerPrefs::WriteFault() {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    return s.writeFault;
}

void PlayerPrefs::SetFlushHookForTests(FlushHook hook) {
    Store& s = TheStore();
    std::lock_guard lock(s.mutex);
    s.hook = std::move(hook);
}

}  // namespace eng
