#include "game/net/csFrameIO.h"

#include "game/net/csFrameReader.h"
#include "game/net/csSocket.h"

bool csFrameIO::SendFrame(csSocket& socket, int32_t opcode, const uint8_t* payload, size_t n, std::string* error) {
    std::vector<uint8_t> frame;
    frame.reserve(n + csFrameReader::kHeaderSize);
    csFrameReader::AppendFrame(frame, opcode, payload, n);
    return socket.SendAll(frame.data(), frame.size(), error) >= 0;
}

csFrameIO::Status csFrameIO::ReadFrame(csSocket& socket, csFrameReader& reader, PacketEntry& out,
                                       std::vector<uint8_t>& chunk, std::string* error) {
    if (chunk.size() < csFrameReader::kChunkSize) chunk.resize(csFrameReader::kChunkSize);
    for (;;) {
        switch (reader.Next(out)) {
            case csFrameReader::Result::Frame: return Status::Frame;
            case csFrameReader::Result::Malformed:
                if (error != nullptr) *error = "bad frame length " + std::to_string(reader.BadLength());
                return Status::Malformed;
            case csFrameReader::Result::NeedMore: break;
        }
        const int64_t n = socket.Receive(chunk.data(), chunk.size(), error);
        if (n < 0) return Status::Error;
        if (n == 0) return Status::Closed;
        reader.Append(chunk.data(), static_cast<size_t>(n));
    }
}
