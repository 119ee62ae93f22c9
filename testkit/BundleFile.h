#pragma once
// Test-only: bundle files made up by a test, for what the packed fixtures do not hold.

#include <filesystem>
#include <map>
#include <string>

namespace testkit {

// Writes `path` as a data bundle holding the given text assets (asset name -> text) as they are:
// a test enciphers what the reader deciphers.
void WriteBundle(const std::filesystem::path& path, const std::map<std::string, std::string>& assets);
// The text assets of the bundle file at `path` by name, as stored (enciphered where the bundle
// is); empty when there is no such file or it is no bundle.
std::map<std::string, std::string> ReadBundle(const std::filesystem::path& path);

}  // namespace testkit
