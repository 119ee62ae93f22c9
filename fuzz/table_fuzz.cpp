// The table decoder on arbitrary text: the first byte picks plain pipe-table text or stored
// (enciphered, Base64) text to decipher first. A table never has more rows than lines, a row
// holds only named columns, and text that deciphers was what enciphering it gives back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/csAESCrypto.h"
#include "game/data/csTablereader.h"

namespace {

void ReadTable(std::string_view plain) {
    const std::vector<csTablerow> rows = csTablereader::ReadPlainTable(plain);
    const std::vector<std::string_view> lines = csTablereader::SplitLines(plain);
    if (!rows.empty() && rows.size() >= lines.size()) std::abort();
    for (const csTablerow& row : rows)
        for (const auto& [column, cell] : row)
            if (column.empty() || cell.find('\\') != std::string::npos) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (data[0] % 2 == 0) {
        ReadTable(text);
        return 0;
    }
    std::string plain, error;
    if (!csAESCrypto::TryAESDecrypt128(text, plain, &error, "fuzz")) {
        if (error.empty() || !plain.empty()) std::abort();
        return 0;
    }
    std::string again;
    if (!csAESCrypto::TryAESDecrypt128(csAESCrypto::AESEncrypt128(plain), again) || again != plain)
        std::abort();
    ReadTable(plain);
    return 0;
}
