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

}  // namespace testkit
