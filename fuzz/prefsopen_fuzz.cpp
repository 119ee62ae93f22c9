// The preference store's start on whatever a data folder holds: prefs.dat and its backup as the
// input's bytes, either missing or a folder in the file's place. The store keeps every entry of
// the file that reads whole and takes what the file lost from the backup; a damaged file is set
// aside as it was; what the store then writes reads back whole and the same; nothing temporary
// stays behind.
//
// Input: one byte of flags (bit 0: prefs.dat there, bit 1: a folder in its place; bit 2: the
// backup there, bit 3: a folder in its place), two bytes of the file's length (little-endian), the
// file's bytes, the backup's bytes.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/debug/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PrefsFile.h"

namespace {

namespace fs = std::filesystem;
using namespace eng::prefsfile;

// One folder for the run, on a memory file system where there is one: the store syncs each write.
// It goes at the exit (registered after it was made, so before the path itself is destroyed).
const fs::path& Folder() {
    static const fs::path dir = [] {
        std::error_code ec;
        const fs::path base =
            fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
        std::string name = (base / "prefsopen-fuzz-XXXXXX").string();
        if (::mkdtemp(name.data()) == nullptr) std::abort();
        return fs::path(name);
    }();
    [[maybe_unused]] static const int removed = std::atexit([] {
        std::error_code gone;
        fs::remove_all(Folder(), gone);
    });
    return dir;
}

void Put(const fs::path& p, bool there, bool folder, std::string_view bytes) {
    if (!there) return;
    if (folder) {
        fs::create_directories(p / "inside");
        return;
    }
    std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static std::vector<std::string> log;
    eng::Debug::SetCaptureForTests(&log);
    log.clear();
    if (size < 3) return 0;
    const uint8_t flags = data[0];
    const size_t cut = std::min<size_t>(size - 3, data[1] | (size_t{data[2]} << 8));
    const std::string_view file(reinterpret_cast<const char*>(data) + 3, cut);
    const std::string_view backup(reinterpret_cast<const char*>(data) + 3 + cut, size - 3 - cut);
    const bool fileThere = flags & 1, fileFolder = flags & 2, backupThere = flags & 4,
               backupFolder = flags & 8;

    const fs::path& dir = Folder();
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir)) fs::remove_all(e.path(), ec);
    Put(dir / "prefs.dat", fileThere, fileFolder, file);
    Put(dir / "prefs.dat.bak", backupThere, backupFolder, backup);

    // What the start must keep: the file's whole lines, then what only the backup has; the backup
    // alone when the file is missing.
    Reading fromFile, fromBackup;
    if (fileThere && !fileFolder) Parse(file, fromFile);
    if (backupThere && !backupFolder) Parse(backup, fromBackup);
    const bool whole = fileThere && !fileFolder && fromFile.Whole();
    Entries want = fromFile.entries;
    if (!whole && (fileThere || !fromBackup.entries.empty()))
        for (const auto& [key, value] : fromBackup.entries) want.emplace(key, value);

    const bool read = eng::PlayerPrefs::Open(dir);
    if (read != (whole || (!fileThere && fromBackup.entries.empty()))) std::abort();
    // A damaged file is set aside as it was.
    if (fileThere && !whole) {
        const fs::path aside = dir / "prefs.dat.corrupt-1";
        if (fileFolder ? !fs::is_directory(aside, ec) : ReadAll(aside) != file) std::abort();
    }
    // What the store holds reaches a whole file, and the next start reads it all.
    eng::PlayerPrefs::SetInt("FUZZ.MARK", 1);
    want.insert_or_assign("FUZZ.MARK", int32_t{1});
    if (!eng::PlayerPrefs::Save()) std::abort();
    std::string expected;
    Serialize(want, expected);
    if (ReadAll(dir / "prefs.dat") != expected) std::abort();
    eng::PlayerPrefs::Close();
    if (!eng::PlayerPrefs::Open(dir)) std::abort();
    eng::PlayerPrefs::Close();
    for (const auto& e : fs::directory_iterator(dir)) {
        const std::string name = e.path().filename().string();
        if (name.find(".tmp") != std::string::npos || name.find(".bak.new") != std::string::npos)
            std::abort();
    }
    return 0;
}
