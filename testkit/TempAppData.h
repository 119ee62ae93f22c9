#pragma once

#include <filesystem>

namespace testkit {

// A fresh temporary folder set as the app's data folder for the life of the
// object; the previous folder is restored and the temporary one removed after.
// The preference store is closed on both ends so no test sees another's keys.
class TempAppData {
public:
    TempAppData();
    ~TempAppData();
    TempAppData(const TempAppData&) = delete;
    TempAppData& operator=(const TempAppData&) = delete;

    const std::filesystem::path& Path() const { return m_path; }
    // Opens the preference store in this folder.
    bool OpenPrefs() const;

private:
    std::filesystem::path m_path;
    std::filesystem::path m_previous;
};

// Makes a folder refuse new files for the life of the object, root included: the write bits
// go, and for root (whom they do not stop) the folder is marked immutable. Taken() says whether
// the folder now refuses a file; a test that needs it skips when it does not (a file system
// without the mark).
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path dir);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool Taken() const { return m_bTaken; }

private:
    void Undo();
    std::filesystem::path m_dir;
    bool m_bImmutable = false;
    bool m_bTaken = false;
};

}  // namespace testkit
