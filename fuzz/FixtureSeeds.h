// What the seed programs of the file-parser targets share: the sample data's plain files and a
// way to write seeds. Seed programs run where the build is, so they read the sources' fixtures.
#pragma once

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzseeds {

inline std::filesystem::path Fixtures() { return WEX_FIXTURE_SOURCE; }

inline std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// The plain files of one sample bundle folder no longer than `most` bytes, by name.
inline std::vector<std::filesystem::path> SmallFiles(std::string_view folder, std::uintmax_t most) {
    std::vector<std::filesystem::path> files;
    for (const auto& e : std::filesystem::directory_iterator(Fixtures() / "data" / folder))
        if (e.is_regular_file() && e.file_size() <= most) files.push_back(e.path());
    std::sort(files.begin(), files.end());
    return files;
}

class Writer {
public:
    explicit Writer(std::filesystem::path dir) : m_dir(std::move(dir)) {
        std::filesystem::create_directories(m_dir);
    }
    void Add(std::string_view bytes) {
        std::ofstream(m_dir / ("seed-" + std::to_string(m_count++)), std::ios::binary)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    std::filesystem::path Next() const { return m_dir / ("seed-" + std::to_string(m_count)); }
    void Took() { ++m_count; }
    int Done() const {
        std::printf("%d seeds\n", m_count);
        return 0;
    }

private:
    std::filesystem::path m_dir;
    int m_count = 0;
};

// The seed folder from the command line; none (and a usage line) without one.
inline bool Folder(int argc, char** argv, std::filesystem::path& dir) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s DIR\n", argv[0]);
        return false;
    }
    dir = argv[1];
    return true;
}

}  // namespace fuzzseeds
