// The frame reader on arbitrary bytes, fed in chunks of a size the first byte
// picks. Every frame it hands over, framed again, must give back exactly the
// bytes it consumed, and the buffer never holds more than one frame's worth.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "game/net/csFrameReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t step = static_cast<size_t>(data[0]) * 97 % 9000 + 1;
    ++data;
    --size;

    csFrameReader reader;
    PacketEntry e;
    std::vector<uint8_t> reframed;
    size_t fed = 0;
    while (fed < size) {
        const size_t n = size - fed < step ? size - fed : step;
        reader.Append(data + fed, n);
        fed += n;
        csFrameReader::Result res;
        while ((res = reader.Next(e)) == csFrameReader::Result::Frame) {
            if (e.m_arrPayload.size() > static_cast<size_t>(csFrameReader::kMaxFrameLength)) std::abort();
            csFrameReader::AppendFrame(reframed, e.m_iOpcode, e.m_arrPayload.data(), e.m_arrPayload.size());
        }
        if (res == csFrameReader::Result::Malformed) break;
        if (reader.Buffered() > static_cast<size_t>(csFrameReader::kMaxFrameLength) + step) std::abort();
    }
    if (reframed.size() > fed) std::abort();
    if (!reframed.empty() && std::memcmp(reframed.data(), data, reframed.size()) != 0) std::abort();
    if (!reader.IsMalformed() && reframed.size() + reader.Buffered() != fed) std::abort();
    return 0;
}
