// The seed program of the frame target: a stream of several valid frames, some long, so the
// fuzzer starts from whole frames cut at every chunk size.  frame_fuzz_seeds DIR
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

#include "game/net/csFrameReader.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    int n = 0;
    for (const std::vector<size_t>& sizes :
         {std::vector<size_t>{0, 4, 64}, std::vector<size_t>{12, 9000, 30000, 3},
          std::vector<size_t>{40000}}) {
        std::vector<uint8_t> stream(1, 37);  // the chunk-size byte
        int32_t opcode = 0x20000003;
        for (size_t size : sizes) {
            std::vector<uint8_t> payload(size);
            for (size_t i = 0; i < size; ++i) payload[i] = static_cast<uint8_t>(i * 7 + size);
            csFrameReader::AppendFrame(stream, opcode++, payload.data(), payload.size());
        }
        std::ofstream(dir / ("seed-" + std::to_string(n++)), std::ios::binary)
            .write(reinterpret_cast<const char*>(stream.data()), static_cast<std::streamsize>(stream.size()));
    }
    std::printf("%d seeds\n", n);
    return 0;
}
