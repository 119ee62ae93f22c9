#include "engine/prefs/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <map>
#include <mutex>
#include <system_error>
#include <variant>
#include <vector>

#include "engine/core/Loop.h"
#include "engine/debug/Debug.h"

namespace eng {
namespace {

namespace fs = std::filesystem;

// File layout, one entry a line, fields split by tabs:
//   WEXPREFS 1
//   <tag>\t<key>\t<value>        tag: i int32, l int64, f float, d double, s string
//   END <entries> <crc32 of every byte above, 8 hex digits>
// Keys and string values escape backslash, tab, CR, LF and NUL, so any text
// (Korean, '=', newlines) survives. A missing END line means a cut file.
constexpr std::string_view kHeader = "WEXPREFS 1\n";
constexpr std::string_view kFileName = "prefs.dat";
constexpr std::uintmax_t kMaxFileSize = 64u * 1024u * 1024u;
constexpr int kRetryInterval = 60;  // frames between tries after a failed write

using Value = std::variant<std::int32_t, std::int64_t, float, double, std::string>;

struct Store {
    std::mutex mutex;
    std::map<std::string, Value, std::less<>> entries;
    bool open = false;
    bool persist = false;  // false: memory only (no folder, or a file we must not overwrite)
    bool dirty = false;
    int retryWait = 0;
    fs::path dir;
    fs::path file;
    std::string buffer;  // kept between flushes so a flush reuses its capacity
    PlayerPrefs::FlushHook hook;
};

Store& S() {
    static Store store;
    return store;
}

// Last of the frame: after the ordinary frame-end hooks and the device
// callbacks (rank 100), whose changes then reach the file in the same frame.
constexpr int kFlushRank = 200;
[[maybe_unused]] const int g_flushHook =
    Loop::AddFrameEndHook([] { PlayerPrefs::FlushIfDirty(); }, {.rank = kFlushRank, .keep = true});

std::uint32_t Crc32(std::string_view data) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char ch : data) crc = table[(crc ^ ch) & 0xFFu] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

void AppendEscaped(std::string& out, std::string_view text) {
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            case '\0':
                out += "\\0";
                break;
            default:
                out += c;
        }
    }
}

bool Unescape(std::string_view text, std::string& out) {
    out.clear();
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c != '\\') {
            out += c;
            continue;
        }
        if (++i == text.size()) return false;
        switch (text[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            case '0':
                out += '\0';
                break;
            default:
                return false;
        }
    }
    return true;
}

template <typename T>
void AppendNumber(std::string& out, T value) {
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

template <typename T>
bool ParseNumber(std::string_view text, T& value) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto res = std::from_chars(text.data(), end, value);
    return res.ec == std::errc() && res.ptr == end;
}

void Serialize(const Store& s, std::string& out) {
    out.clear();
    out += kHeader;
    for (const auto& [key, value] : s.entries) {
        static constexpr char kTags[] = {'i', 'l', 'f', 'd', 's'};
        out += kTags[value.index()];
        out += '\t';
        AppendEscaped(out, key);
        out += '\t';
        std::visit(
            [&out](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>)
                    AppendEscaped(out, v);
                else
                    AppendNumber(out, v);
            },
            value);
        out += '\n';
    }
    const std::uint32_t crc = Crc32(out);
    char tail[48];
    const int n = std::snprintf(tail, sizeof tail, "END %zu %08x\n", s.entries.size(), crc);
    out.append(tail, static_cast<std::size_t>(n));
}

// One entry line as written; false when its tag, key or value does not read.
bool ParseEntry(std::string_view line, std::string& key, Value& value) {
    const std::size_t t1 = line.find('\t');
    const std::size_t t2 = t1 == std::string_view::npos ? t1 : line.find('\t', t1 + 1);
    if (t1 != 1 || t2 == std::string_view::npos || !Unescape(line.substr(2, t2 - 2), key)) return false;
    const std::string_view raw = line.substr(t2 + 1);
    switch (line[0]) {
        case 'i': {
            value = std::int32_t{};
            return ParseNumber(raw, std::get<std::int32_t>(value));
        }
        case 'l': {
            value = std::int64_t{};
            return ParseNumber(raw, std::get<std::int64_t>(value));
        }
        case 'f': {
            value = float{};
            return ParseNumber(raw, std::get<float>(value));
        }
        case 'd': {
            value = double{};
            return ParseNumber(raw, std::get<double>(value));
        }
        case 's': {
            std::string str;
            if (!Unescape(raw, str)) return false;
            value = std::move(str);
            return true;
        }
        default:
            return false;
    }
}

// Fills entries from the file text, or gives the reason it is unreadable. A file whose checksum
// holds but with a line that does not read (another version's tag, a value out of range) keeps
// its other entries: the lines left out are described in `dropped`.
bool Parse(std::string_view text, std::map<std::string, Value, std::less<>>& entries, std::string& why,
           std::vector<std::string>& dropped) {
    entries.clear();
    dropped.clear();
    if (text.substr(0, kHeader.size()) != kHeader) {
        why = "bad header";
        return false;
    }
    const std::size_t endPos = text.rfind("END ");
    if (endPos == std::string_view::npos || endPos < kHeader.size() || text[endPos - 1] != '\n' ||
        text.back() != '\n') {
        why = "no end marker (cut short?)";
        return false;
    }
    const std::string_view body = text.substr(0, endPos);
    const std::string_view endLine = text.substr(endPos + 4, text.size() - endPos - 5);
    const std::size_t space = endLine.find(' ');
    std::size_t count = 0;
    std::uint32_t crc = 0;
    if (space == std::string_view::npos || !ParseNumber(endLine.substr(0, space), count)) {
        why = "bad end marker";
        return false;
    }
    {
        const std::string_view hex = endLine.substr(space + 1);
        const char* end = hex.data() + hex.size();
        auto res = std::from_chars(hex.data(), end, crc, 16);
        if (hex.size() != 8 || res.ec != std::errc() || res.ptr != end) {
            why = "bad end marker";
            return false;
        }
    }
    if (Crc32(body) != crc) {
        why = "checksum mismatch";
        return false;
    }

    std::string key;
    std::size_t pos = kHeader.size();
    std::size_t lines = 0;
    while (pos < body.size()) {
        const std::size_t nl = body.find('\n', pos);
        const std::string_view line = body.substr(pos, nl - pos);
        pos = nl + 1;
        ++lines;
        Value value;
        if (!ParseEntry(line, key, value)) {
            const std::size_t t1 = line.find('\t'), t2 = line.find('\t', t1 + 1);
            dropped.push_back(t1 == 1 && t2 != std::string_view::npos
                                  ? "bad value for key '" + std::string(line.substr(2, t2 - 2)) + "'"
                                  : "bad entry line " + std::to_string(lines));
            continue;
        }
        entries.insert_or_assign(key, std::move(value));
    }
    if (lines != count) {
        why = "entry count mismatch";
        entries.clear();
        dropped.clear();
        return false;
    }
    return true;
}

void SyncDir(const fs::path& dir) {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Temporary file in the same folder, fsync, rename over the old file: a crash
// at any point leaves either the old store or the new one, never a mix.
bool WriteStore(Store& s) {
    Serialize(s, s.buffer);
    fs::path tmp = s.file;
    tmp += ".tmp";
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

template <typename T>
T GetAs(std::string_view key, T def) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return def;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return def;
}

void Put(std::string_view key, Value value) {
    Store& s = S();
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
    Store& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(key);
    if (it != s.entries.end())
        if (const std::string* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(def);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    return s.entries.find(key) != s.entries.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    auto it = s.entries.find(key);
    if (it == s.entries.end()) return;
    s.entries.erase(it);
    s.dirty = true;
}

void PlayerPrefs::DeleteAll() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    if (s.entries.empty()) return;
    s.entries.clear();
    s.dirty = true;
}

bool PlayerPrefs::Open(const std::filesystem::path& dir) {
    Close();
    Store& s = S();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
    s.dirty = false;
    s.retryWait = 0;
    s.open = true;
    s.persist = true;
    s.dir = dir;
    s.file = dir / kFileName;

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
    fs::path tmp = s.file;
    tmp += ".tmp";
    fs::remove(tmp, ec);

    if (!fs::exists(s.file, ec)) return true;

    std::string why;
    std::vector<std::string> dropped;
    const std::uintmax_t size = fs::file_size(s.file, ec);
    if (ec) {
        why = ec.message();
    } else if (size > kMaxFileSize) {
        why = "file too large";
    } else {
        std::ifstream in(s.file, std::ios::binary);
        std::string text(static_cast<std::size_t>(size), '\0');
        if (!in || !in.read(text.data(), static_cast<std::streamsize>(text.size()))) {
            why = "cannot read";
        } else if (Parse(text, s.entries, why, dropped) && dropped.empty()) {
            fs::permissions(s.file, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace,
                            ec);
            return true;
        }
    }
    if (!dropped.empty()) {
        // Only those entries are lost: the file is kept aside as it was, the rest is written anew.
        std::string list;
        for (const std::string& d : dropped) list += (list.empty() ? "" : ", ") + d;
        Debug::LogError("PlayerPrefs: {} entries of {} left out: {}", dropped.size(), s.file.string(), list);
        SetAside(s, "entries left out", false);
        s.dirty = s.persist;
        return false;
    }
    s.entries.clear();
    SetAside(s, why, true);
    return false;
}

void PlayerPrefs::Close() {
    Store& s = S();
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
    Store& s = S();
    std::lock_guard lock(s.mutex);
    s.entries.clear();
    s.open = false;
    s.persist = false;
    s.dirty = false;
    s.dir.clear();
    s.file.clear();
}

bool PlayerPrefs::IsOpen() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    return s.open;
}

std::filesystem::path PlayerPrefs::FilePath() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    return s.file;
}

bool PlayerPrefs::Save() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    return SaveLocked(s);
}

void PlayerPrefs::FlushIfDirty() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    if (!s.dirty || !s.open || !s.persist) return;
    if (s.retryWait > 0) {
        --s.retryWait;
        return;
    }
    SaveLocked(s);
}

bool PlayerPrefs::IsDirty() {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    return s.dirty;
}

void PlayerPrefs::SetFlushHookForTests(FlushHook hook) {
    Store& s = S();
    std::lock_guard lock(s.mutex);
    s.hook = std::move(hook);
}

}  // namespace eng
