#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace eng {

// The device's key-value preference store. Writes are visible at once; a
// frame-end hook of the loop calls FlushIfDirty, so the file is written only
// in frames that changed something. Without Open the store lives in
// memory only (what tests of game code want).
//
// A read of a key that holds another type gives the read's default. Bools
// are ints 1/0, so GetInt reads a bool and GetBool reads an int (non-zero).
class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int def = 0);
    static void SetInt(std::string_view key, int value);
    static std::int64_t GetInt64(std::string_view key, std::int64_t def = 0);
    static void SetInt64(std::string_view key, std::int64_t value);
    static float GetFloat(std::string_view key, float def = 0.0f);
    static void SetFloat(std::string_view key, float value);
    static double GetDouble(std::string_view key, double def = 0.0);
    static void SetDouble(std::string_view key, double value);
    static bool GetBool(std::string_view key, bool def = false);
    static void SetBool(std::string_view key, bool value);
    static std::string GetString(std::string_view key, std::string_view def = {});
    static void SetString(std::string_view key, std::string_view value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Loads <dir>/prefs.dat (creating dir, owner-only, when missing); a store
    // already open is flushed and closed first. A damaged or unreadable file
    // is reported and renamed to prefs.dat.corrupt-<n>, and false is returned;
    // the store keeps every line of it that reads whole, and takes what it
    // lost from prefs.dat.bak (the file as it was before the last write). A
    // missing file beside a backup is reported too, and the backup read. When
    // the file cannot be set aside the store stays in memory only, so the
    // file is never overwritten. Temporaries an earlier run left beside it are
    // removed; those of another process still running on the folder stay.
    static bool Open(const std::filesystem::path& dir);
    // Flushes when dirty, then forgets every key and detaches from the file.
    static void Close();
    static bool IsOpen();
    static std::filesystem::path FilePath();  // empty when not open

    // The data folder's lock (a lock file beside the store), for what a folder must be given once
    // though several clients may start on it at the same moment (the guest id): taken, the file
    // is read again (TakeFromFile), what it lacks is made and saved, and the lock let go. False
    // while another process holds it; true when held here already, and without a file to share.
    static bool TryLockFolder();
    static void UnlockFolder();
    // The key as the file holds it now (another process may have written it since Open), into
    // the store. False when the file does not hold it (or cannot be read).
    static bool TakeFromFile(std::string_view key);

    // Writes the store now (when open). False when the write failed; the old
    // file is then left as it was. A write keeps what another client on the folder stored since
    // (a key this store never held, nor deleted), under the folder's lock.
    static bool Save();
    // Writes only when something changed since the last write. After a failed
    // write the next tries are spaced out so a full disk is not hit every frame. While another
    // client holds the folder's lock the write waits for a later frame (Save waits for the lock).
    static void FlushIfDirty();
    static bool IsDirty();
    // The first write since Open that failed (a full disk, a file that cannot be replaced), as
    // "<file> (<reason>)"; empty while every write went through. A later write that goes through
    // does not clear it: what changed in between may have been lost with a crash.
    static std::string WriteFault();

    // Test hooks. The flush hook is asked, before the temporary file is
    // written, how many of the total bytes to write; fewer than total makes
    // the flush stop there as if the process had died (no rename).
    using FlushHook = std::function<std::size_t(std::size_t total)>;
    static void SetFlushHookForTests(FlushHook hook);
    // Drops the store without writing anything, as a crash would.
    static void AbandonForTests();
};

}  // namespace eng
