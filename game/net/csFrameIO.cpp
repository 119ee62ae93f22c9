/*
 * Moves whole frames over a blocking socket, leaving the frame format to csFrameReader. A read
 * alternates between asking the reader for a frame and feeding it one more received chunk, until a
 * frame, a bad length, a closed connection, an error or the deadline ends it. The reader keeps
 * partial and surplus bytes between calls, so the same one must be passed for the whole life of a
 * connection.
 */
#include "game/net/csFrameIO.h"

#include "game/net/csFrameReader.h"
#include "game/net/csSocket.h"

bool csFrameIO::SendFrame(csSocket& socket, int32_t opcode, const uint8_t* payload, size_t n,
                          std::string* error) {
    std::vector<uint8_t> frame;
    frame.reserve(n + csFrameReader::kHeaderSize);
    csFrameReader::AppendFrame(frame, opcode, payload, n);
    return socket.SendAll(frame.data(), frame.size(), error) >= 0;
}

csFrameIO::Clock::time_point csFrameIO::DeadlineIn(int32_t milliseconds) {
    // A negative wait counts as zero, giving a deadline of now.
    return Clock::now() + std::chrono::milliseconds(milliseconds > 0 ? milliseconds : 0);
}

csFrameIO::Status csFrameIO::ReadFrame(csSocket& socket, csFrameReader& reader, PacketEntry& out,
                                       std::vector<uint8_t>& chunk, std::string* error,
                                       Clock::time_point deadline) {
    // The chunk buffer only grows, so a caller that passes the same vector again pays for the
    // allocation once.
    if (chunk.size() < csFrameReader::kChunkSize) chunk.resize(csFrameReader::kChunkSize);
    for (;;) {
        // Asked before any wait: a frame already buffered is returned even when the deadline has
        // passed or the socket has nothing more.
        switch (reader.Next(out)) {
            case csFrameReader::Result::Frame:
                return Status::Frame;
            case csFrameReader::Result::Malformed:
                if (error != nullptr) *error = "bad frame length " + std::to_string(reader.BadLength());
                return Status::Malformed;
            case csFrameReader::Result::NeedMore:
                break;
        }
        if (deadline != kNoDeadline) {
            const int ready = socket.WaitReadable(deadline, error);
            if (ready < 0) return Status::Error;
            if (ready == 0) {
                if (error != nullptr) *error = "no whole reply before the deadline";
                return Status::TimedOut;
            }
        }
        const int64_t n = socket.Receive(chunk.data(), chunk.size(), error);
        if (n < 0) return Status::Error;
        // Also the result when the peer closes in the middle of a frame; the partial bytes stay in
        // the reader and *error is not set here.
        if (n == 0) return Status::Closed;
        reader.Append(chunk.data(), static_cast<size_t>(n));
    }
}
