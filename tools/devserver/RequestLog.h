#pragma once
// --request-log FILE: the requests each server read, written once the servers stop. One line per
// request, server by server in the order given and in arrival order within one:
// "<server> <opcode name> <payload bytes in hex>". Two runs that replay alike (the client's
// --seed and --fast, the server's --seed) leave the same file.

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "testkit/FakeServer.h"

bool WriteRequestLog(const std::filesystem::path& file,
                     const std::vector<std::pair<const char*, const testkit::FakeServer*>>& servers,
                     std::string& error);
