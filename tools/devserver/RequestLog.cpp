/*
 * Formats each recorded request as one text line and streams it to a file, reporting a failed open
 * or write through the return value and the error text.
 */
#include "tools/devserver/RequestLog.h"

#include <cstdio>
#include <fstream>

#include "game/protocol/Opcodes.h"

bool WriteRequestLog(const std::filesystem::path& file,
                     const std::vector<std::pair<const char*, const testkit::FakeServer*>>& servers,
                     std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    static constexpr char kHex[] = "0123456789abcdef";
    std::string line;
    for (const auto& [name, server] : servers) {
        for (const testkit::FakeServer::Request& r : server->Requests()) {
            line = name;
            line += ' ';
            const std::string_view op = proto::OpcodeName(r.m_iOpcode);
            if (op.empty()) {
                // An opcode without a name is written as 0x and eight hex digits: ten characters
                // and the terminator, which fit the buffer.
                char hex[16];
                std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(r.m_iOpcode));
                line += hex;
            } else {
                line += op;
            }
            line += ' ';
            for (uint8_t b : r.m_arrPayload) {
                line += kHex[b >> 4];
                line += kHex[b & 0x0F];
            }
            line += '\n';
            out << line;
        }
    }
    // Pushes buffered bytes out before the stream is checked, so that a full disk, say, is
    // reported here.
    out.flush();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}
