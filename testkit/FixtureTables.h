#pragma once
// Test-only: the development tables (fixtures/, packed at build time) loaded into a data store.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BuildSettings.h"
#include "engine/assets/AssetBundle.h"
#include "game/data/csBundleentry.h"
#include "game/data/csJsondatas.h"

namespace testkit {

// The packed fixtures: WEX_FIXTURES when set, else the build's own.
inline std::filesystem::path FixtureDir() {
    const char* env = std::getenv("WEX_FIXTURES");
    return env && *env ? std::filesystem::path(env) : std::filesystem::path(build_settings::kFixtureDir);
}

// Puts every fixture bundle into `data` and loads its tables; empty, or what failed.
inline std::string LoadFixtureTables(csJsondatas& data) {
    for (const char* b : {"systemjsons", "mai", "wave", "scripts", "items"}) {
        auto load = eng::AssetBundle::LoadFromFile((FixtureDir() / b).string());
        if (!load) return std::string(b) + ": " + load.error;
        csBundleentry entry(b, "1");
        entry.m_Bundle = load.bundle;
        data.m_assetDic.insert_or_assign(b, std::move(entry));
    }
    return data.LoadAllTables() ? std::string() : data.m_strLoadError;
}

}  // namespace testkit
