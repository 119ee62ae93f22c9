#pragma once
// Test-only: bundle files made up by a test, for what the packed fixtures do not hold.

#include <filesystem>
#include <map>
#include <string>

namespace testkit {

// Writes `path` as a data bundle holding the given text assets (asset name -> text) as they are:
// a test enciphers what the reader deciphers.
void WriteBundle(const std::filesystem::path& path, const std::map<std::string, std::string>& assets);

}  // namespace testkit
