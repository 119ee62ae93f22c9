// Seeds of the access-list target: the sample list for each reader, and the part of it the
// start-up check reads.
#include "FixtureSeeds.h"

int main(int argc, char** argv) {
    std::filesystem::path dir;
    if (!fuzzseeds::Folder(argc, argv, dir)) return 2;
    fuzzseeds::Writer seeds(dir);
    const std::string list = fuzzseeds::ReadAll(fuzzseeds::Fixtures() / "access" / "access_g.json");
    for (char pick : {'\0', '\1'}) seeds.Add(std::string(1, pick) + list);
    seeds.Add(std::string(1, '\1') +
              R"({"ACCESSSERVERS_NEW":[{"VERSION":100,"IP":"127.0.0.1","PORT":16001}]})");
    return seeds.Done();
}
