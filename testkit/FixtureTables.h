#pragma once
// Test-only: the development tables (fixtures/, packed at build time) loaded into a data store.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <string>

#include "BuildSettings.h"
#include "engine/assets/AssetBundle.h"
#include "game/data/csAESCrypto.h"
#include "game/data/csBundleentry.h"
#include "game/data/csJsondatas.h"
#include "testkit/BundleFile.h"

namespace testkit {

// The bundles of the packed fixtures.
inline constexpr const char* kFixtureBundles[] = {"systemjsons", "mai", "wave", "scripts", "items"};

// The packed fixtures: WEX_FIXTURES when set, else the build's own.
inline std::filesystem::path FixtureDir() {
    const char* env = std::getenv("WEX_FIXTURES");
    return env && *env ? std::filesystem::path(env) : std::filesystem::path(build_settings::kFixtureDir);
}

// Puts every fixture bundle into `data` and loads its tables; empty, or what failed.
inline std::string LoadFixtureTables(csJsondatas& data) {
    for (const char* b : kFixtureBundles) {
        auto load = eng::AssetBundle::LoadFromFile((FixtureDir() / b).string());
        if (!load) return std::string(b) + ": " + load.error;
        csBundleentry entry(b, "1");
        entry.m_Bundle = load.bundle;
        data.m_assetDic.insert_or_assign(b, std::move(entry));
    }
    return data.LoadAllTables() ? std::string() : data.m_strLoadError;
}

// Files a wave bundle, written into `dir`, that holds each named JSON text, enciphered as the
// bundle's texts are.
inline void FileWavetexts(csJsondatas& data, const std::filesystem::path& dir,
                          const std::map<std::string, std::string>& texts) {
    std::map<std::string, std::string> assets;
    for (const auto& [name, text] : texts) assets.emplace(name, csAESCrypto::AESEncrypt128(text));
    const std::filesystem::path path = dir / "wave";
    WriteBundle(path, assets);
    auto load = eng::AssetBundle::LoadFromFile(path.string());
    ASSERT_TRUE(load) << load.error;
    csBundleentry entry("wave", "1");
    entry.m_Bundle = load.bundle;
    data.m_assetDic.insert_or_assign("wave", std::move(entry));
}

// Files a wave bundle, written into `dir`, that holds a wave file with no timeline under each
// name: what a test of a mission's start needs where the fixture's waves do not serve.
inline void FileWavefiles(csJsondatas& data, const std::filesystem::path& dir,
                          std::initializer_list<std::string> names) {
    std::map<std::string, std::string> texts;
    for (const std::string& name : names) texts.emplace(name, "{}");
    FileWavetexts(data, dir, texts);
}

}  // namespace testkit
