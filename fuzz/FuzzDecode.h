// Shared by the decoder fuzz targets: decode, and when the decoder accepts the input, check that
// encoding the record gives bytes that decode and encode again to the very same bytes.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/protocol/Codec.h"

template <class T>
void FuzzDecode(bool (*decode)(proto::Payload, T&), proto::Payload input) {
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

// The first byte picks the decoder, the rest is the payload.
#define WEX_FUZZ_PICK(data, size, count) \
    if ((size) < 1) return 0;            \
    const unsigned pick = (data)[0] % (count); \
    const proto::Payload payload((data) + 1, (size) - 1)
