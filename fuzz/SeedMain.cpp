// The seed program of a decoder target: one seed file per decoder the first byte can pick, the
// pick byte followed by a payload that decoder accepts.  <target>_seeds DIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzDecode.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    std::vector<uint8_t> seed;
    FuzzSeedSink() = [&](proto::Payload p) { seed.insert(seed.end(), p.begin(), p.end()); };
    const uint8_t first = 0;
    LLVMFuzzerTestOneInput(&first, 1);  // learns the decoder count
    const unsigned count = FuzzPickCount();
    for (unsigned pick = 0; pick < count && pick < 256; ++pick) {
        seed.assign(1, static_cast<uint8_t>(pick));
        const uint8_t in = static_cast<uint8_t>(pick);
        LLVMFuzzerTestOneInput(&in, 1);
        std::ofstream(dir / ("seed-" + std::to_string(pick)), std::ios::binary)
            .write(reinterpret_cast<const char*>(seed.data()), static_cast<std::streamsize>(seed.size()));
    }
    std::printf("%u seeds\n", count);
    return 0;
}
