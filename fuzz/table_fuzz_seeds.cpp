// Seeds of the table-decoder target: the small sample pipe tables, plain and as they are stored.
#include "FixtureSeeds.h"
#include "game/data/csAESCrypto.h"

int main(int argc, char** argv) {
    std::filesystem::path dir;
    if (!fuzzseeds::Folder(argc, argv, dir)) return 2;
    fuzzseeds::Writer seeds(dir);
    for (const char* folder : {"systemjsons", "scripts", "items"})
        for (const auto& file : fuzzseeds::SmallFiles(folder, 1500)) {
            if (file.extension() != ".txt") continue;
            const std::string plain = fuzzseeds::ReadAll(file);
            seeds.Add(std::string(1, '\0') + plain);
            seeds.Add(std::string(1, '\1') + csAESCrypto::AESEncrypt128(plain));
        }
    return seeds.Done();
}
