// Seeds of the preference-file target: stores as the client writes them (the keys of a player's
// first runs, texts that need escaping), one cut short, and one of the first file version.
#include <string>

#include "FixtureSeeds.h"
#include "engine/prefs/PrefsFile.h"

int main(int argc, char** argv) {
    std::filesystem::path dir;
    if (!fuzzseeds::Folder(argc, argv, dir)) return 2;
    fuzzseeds::Writer seeds(dir);
    using namespace eng::prefsfile;
    const Entries player = {
        {"ACCOUNTTYPE", int32_t{1}},
        {"USERID", std::string("3f2a9c1e-guest")},
        {"MYSERVERINDEX", int32_t{2}},
        {"EFFECTVOLUME", 0.8f},
        {"BGMVOLUME", 1.f},
        {"1001.GAMING.MISSIONINDEX", int32_t{1001}},
        {"1001.GAMING.HP", 812.5},
        {"GONGJILASTTIME", int64_t{20240101123000}},
        {"NICK", std::string("노바\t\\\n\r")},
    };
    std::string text;
    Serialize(player, text);
    seeds.Add(text);
    seeds.Add(std::string_view(text).substr(0, text.size() / 2));
    Serialize({}, text);
    seeds.Add(text);
    seeds.Add("WEXPREFS 1\ni\tACCOUNTTYPE\t1\ns\tUSERID\tguest\nEND 2 00000000\n");
    return seeds.Done();
}
