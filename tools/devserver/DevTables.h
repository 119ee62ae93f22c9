#pragma once
// The development tables as the client loads them, for the answers that a game server derives
// from the same tables: what a level, a rank or an awakening costs, which rank comes next, what a
// level's experience is.

#include <filesystem>
#include <string>

class csJsondatas;

namespace devserver {

// Loads the five packed bundles of `bundleDir` into a data store of its own and reads every table;
// none, with the reason in `error`, when a bundle or a table does not load. The store lives as
// long as the process.
const csJsondatas* LoadTables(const std::filesystem::path& bundleDir, std::string& error);

}  // namespace devserver
