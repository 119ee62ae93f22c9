/*
 * Registers each opened bundle with one csJsondatas component under the bundle's name, then has
 * that component load its tables.
 */
#include "tools/devserver/DevTables.h"

#include "engine/assets/AssetBundle.h"
#include "engine/core/GameObject.h"
#include "game/data/csBundleentry.h"
#include "game/data/csJsondatas.h"

namespace devserver {

const csJsondatas* LoadTables(const std::filesystem::path& bundleDir, std::string& error) {
    eng::GameObject* holder = eng::GameObject::Create("DevTables");
    csJsondatas* data = holder->AddComponent<csJsondatas>();
    for (const char* bundle : {"systemjsons", "mai", "wave", "scripts", "items"}) {
        auto load = eng::AssetBundle::LoadFromFile((bundleDir / bundle).string());
        // The first bundle that fails ends the load before any table is read. `error` is written
        // only on failure, so callers test the returned pointer.
        if (!load) {
            error = load.error;
            return nullptr;
        }
        csBundleentry entry(bundle, "1");
        entry.m_Bundle = load.bundle;
        // The entry is moved from here, so each pass builds its own.
        data->m_assetDic.insert_or_assign(bundle, std::move(entry));
    }
    if (!data->LoadAllTables()) {
        error =
            "the development tables do not load: " + data->m_strLoadFailedTable + ": " + data->m_strLoadError;
        return nullptr;
    }
    return data;
}

}  // namespace devserver
