// Seeds of the preference store's start: a store and its backup as the client leaves them, the
// file cut short, missing, empty or a folder beside a whole backup, and a damaged backup.
#include <cstdint>
#include <string>

#include "FixtureSeeds.h"
#include "engine/prefs/PrefsFile.h"

namespace {

// The target's input: flags, the file's length, the file, the backup.
std::string Input(uint8_t flags, const std::string& file, const std::string& backup) {
    std::string in;
    in += static_cast<char>(flags);
    in += static_cast<char>(file.size() & 0xFF);
    in += static_cast<char>((file.size() >> 8) & 0xFF);
    return in + file + backup;
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path dir;
    if (!fuzzseeds::Folder(argc, argv, dir)) return 2;
    fuzzseeds::Writer seeds(dir);
    using namespace eng::prefsfile;
    Entries player = {
        {"ACCOUNTTYPE", int32_t{1}},
        {"USERID", std::string("3f2a9c1e-guest")},
        {"1001.GAMING.MISSIONINDEX", int32_t{1001}},
        {"1001.GAMING.HP", 812.5},
        {"GONGJILASTTIME", int64_t{20240101123000}},
    };
    std::string before;
    Serialize(player, before);
    player["1001.GAMING.WAVE"] = int32_t{2};
    std::string now;
    Serialize(player, now);
    constexpr uint8_t kFile = 1, kFileFolder = 2, kBackup = 4, kBackupFolder = 8;
    seeds.Add(Input(kFile | kBackup, now, before));
    seeds.Add(Input(kFile | kBackup, now.substr(0, now.size() / 2), before));
    seeds.Add(Input(kBackup, "", before));
    seeds.Add(Input(kFile | kBackup, "", before));
    seeds.Add(Input(kFile | kFileFolder | kBackup, "", before));
    seeds.Add(Input(kFile | kBackup | kBackupFolder, now.substr(0, 40), ""));
    seeds.Add(Input(kFile | kBackup, now.substr(0, 40), before.substr(0, before.size() - 5)));
    seeds.Add(Input(kFile, now, ""));
    return seeds.Done();
}
