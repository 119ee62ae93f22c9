/*
 * Matches table rows to scene objects by path and appends the hits to m_arrWirings. The list is
 * not cleared between calls, so loading the same scene check twice records its objects twice.
 */
#include "game/core/csSoundManager.h"

#include "engine/core/GameObject.h"
#include "game/data/csJsondatas.h"

#include <charconv>

namespace {

// from_chars rejects a leading plus, so it is skipped first. The whole text must be used up: "+12"
// gives 12, while "12a", an empty text or an out-of-range number fails.
bool ParseDecimal(const std::string& text, int32_t& out) {
    const char* b = text.data();
    const char* e = b + text.size();
    if (b != e && *b == '+') ++b;
    const auto r = std::from_chars(b, e, out);
    return r.ec == std::errc{} && r.ptr == e && b != e;
}

}  // namespace

void csSoundManager::Awake() { INSTANCE = this; }

void csSoundManager::LoadViews(int32_t scenecheck) {
    // Recorded before the store check, so calls without data count too.
    m_arrLoadViewsCalls.push_back(scenecheck);
    csJsondatas* store = csJsondatas::INSTANCE.get();
    if (!store) return;
    for (int32_t slot = 1; slot <= 5; ++slot) {
        const auto& table = store->m_hashUpgradeSoundCsvs[static_cast<size_t>(slot)];
        if (!table) continue;
        for (const auto& [path, row] : *table) {
            if (!row) continue;
            const auto it = row->find("SCENECHECK");
            int32_t value = 0;
            if (it == row->end() || !ParseDecimal(it->second, value) || value != scenecheck) continue;
            eng::GameObject* obj = eng::GameObject::Find(path);
            if (!obj) continue;
            // Slots 3 and 4 want toggles; until the UI controls exist they are
            // recorded like the others.
            m_arrWirings.push_back(Wiring{slot, path, obj});
        }
    }
}
