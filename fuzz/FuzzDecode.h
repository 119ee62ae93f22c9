// Shared by the decoder fuzz targets: decode, and when the decoder accepts the input, check that
// encoding the record gives bytes that decode and encode again to the very same bytes.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>

#include "game/protocol/Codec.h"

// Seed mode (the targets' seed programs, not the fuzzers): each decoder picked is not run, the
// encoding of its record with every field at its default is handed to the sink instead, so every
// decoder starts from an input it accepts.
inline std::function<void(proto::Payload)>& FuzzSeedSink() {
    static std::function<void(proto::Payload)> sink;
    return sink;
}

template <class T>
void FuzzDecode(bool (*decode)(proto::Payload, T&), proto::Payload input) {
    if (FuzzSeedSink()) {
        T seed{};
        proto::Writer w;
        proto::Encode(w, seed);
        FuzzSeedSink()(w.Written());
        return;
    }
    T rec;
    if (!decode(input, rec)) return;
    proto::Writer first;
    int64_t n = proto::Encode(first, rec);
    if (n != proto::SizeOf(rec)) std::abort();
    T again;
    if (!decode(first.Written(), again)) std::abort();
    proto::Writer second;
    if (proto::Encode(second, again) != n) std::abort();
    if (n > 0 && std::memcmp(first.Data(), second.Data(), static_cast<size_t>(n)) != 0) std::abort();
}

// How many decoders the target's first byte picks from (the seed programs read it).
inline unsigned& FuzzPickCount() {
    static unsigned count = 0;
    return count;
}

// The first byte picks the decoder, the rest is the payload.
#define WEX_FUZZ_PICK(data, size, count)       \
    FuzzPickCount() = (count);                 \
    if ((size) < 1) return 0;                  \
    const unsigned pick = (data)[0] % (count); \
    const proto::Payload payload((data) + 1, (size)-1)
