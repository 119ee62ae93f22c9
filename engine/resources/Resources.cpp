/*
 * Keeps one process-wide catalogue of shared objects keyed by path, and builds object trees from
 * the templates in it. Registering and loading both check the path first. Loads hand out raw
 * pointers owned by the catalogue, so replacing a path or calling Reset can leave them dangling. A
 * text file found below the root is added to the catalogue on its first load. Instantiate records
 * the template on each copy, which lets a copy be the source of further ones.
 */
#include "engine/resources/Resources.h"

#include <fstream>
#include <map>
#include <sstream>
#include <system_error>

#include "engine/core/CoreAccess.h"
#include "engine/core/GameObject.h"
#include "engine/debug/Debug.h"

namespace eng {

namespace {

struct Catalog {
    // std::less<> lets find take a string_view without building a string, and the map's ordering
    // is what gives TemplatePaths its sorted result.
    std::map<std::string, std::shared_ptr<Object>, std::less<>> items;
    std::filesystem::path root;
};

Catalog& R() {
    // Created on first use and never deleted, so it can still be reached while other statics are
    // destroyed at exit.
    static Catalog* r = new Catalog;
    return *r;
}

// Reads <root>/<path><ext> if it lies inside root.
std::shared_ptr<TextAsset> ReadBelowRoot(std::string_view path) {
    const auto& root = R().root;
    if (root.empty()) return nullptr;
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::weakly_canonical(root, ec);
    if (ec) return nullptr;
    // Tried in this order, and the first regular file that opens wins: "Cfg/items" prefers a file
    // of exactly that name to "items.txt".
    for (const char* ext : {"", ".txt", ".json", ".bytes", ".csv"}) {
        std::filesystem::path candidate = base / std::filesystem::path(std::string(path) + ext);
        const std::filesystem::path real = std::filesystem::weakly_canonical(candidate, ec);
        if (ec) continue;
        // A symlink below the root must not lead outside it.
        auto [rootEnd, realIt] = std::mismatch(base.begin(), base.end(), real.begin(), real.end());
        // The mismatch runs over whole path components, so with base "/data" a file in "/data2"
        // does not count as inside.
        if (rootEnd != base.end()) continue;
        if (!std::filesystem::is_regular_file(real, ec)) continue;
        std::ifstream in(real, std::ios::binary);
        if (!in) continue;
        std::ostringstream ss;
        ss << in.rdbuf();
        // The asset is named after the last part of the requested path, without the extension that
        // matched: "Cfg/items" gives "items".
        const std::size_t slash = std::string_view(path).find_last_of('/');
        std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
        return std::make_shared<TextAsset>(std::move(name), ss.str());
    }
    return nullptr;
}

}  // namespace

bool Resources::IsSafePath(std::string_view path) noexcept {
    if (path.empty()) return false;
    if (path.find('\0') != std::string_view::npos) return false;
    if (path.front() == '/' || path.front() == '\\') return false;
    if (path.size() >= 2 && path[1] == ':') return false;  // drive letter
    std::size_t start = 0;
    // Compares whole parts between separators of either kind: "a/../b" is refused while "a..b"
    // passes. A trailing separator leaves start equal to the size, which yields one last empty
    // part.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = path.size();
        if (path.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

static bool CheckPath(std::string_view path, const char* what) {
    if (Resources::IsSafePath(path)) return true;
    Debug::LogError("Resources.{}: refused path '{}'", what, path);
    return false;
}

void Resources::RegisterTemplate(std::string path, TemplateFactory factory) {
    if (!CheckPath(path, "RegisterTemplate")) return;
    // The template takes a copy of the path because the next line moves the original into the key.
    auto t = std::make_shared<ObjectTemplate>(path, std::move(factory));
    R().items[std::move(path)] = std::move(t);
}

void Resources::TemplatePaths(std::vector<std::string>& out) {
    out.clear();
    for (const auto& [path, item] : R().items)
        if (dynamic_cast<const ObjectTemplate*>(item.get())) out.push_back(path);
}

void Resources::Register(std::string path, std::shared_ptr<Object> resource) {
    if (!CheckPath(path, "Register")) return;
    R().items[std::move(path)] = std::move(resource);
}

void Resources::RegisterText(std::string path, std::string text) {
    const std::size_t slash = path.find_last_of('/');
    // The name has to be copied out before path is moved into Register.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    Register(std::move(path), std::make_shared<TextAsset>(std::move(name), std::move(text)));
}

Object* Resources::LoadObject(std::string_view path, bool textFallback) {
    if (!CheckPath(path, "Load")) return nullptr;
    auto& items = R().items;
    // A registered object wins over a file even when it has another type; Load's cast then gives
    // nullptr and no file is tried.
    if (auto it = items.find(path); it != items.end()) return it->second.get();
    if (!textFallback) return nullptr;
    std::shared_ptr<TextAsset> text = ReadBelowRoot(path);
    if (!text) return nullptr;
    // Taken before the move below empties text.
    Object* raw = text.get();
    items.emplace(std::string(path), std::move(text));  // kept so the pointer stays valid
    return raw;
}

bool Resources::Exists(std::string_view path) {
    // Looks at the catalogue alone, so a text file below the root counts only once it has been
    // loaded. A refused path gives false without an error.
    return IsSafePath(path) && R().items.find(path) != R().items.end();
}

// Texts already loaded from an earlier root stay in the catalogue.
void Resources::SetRoot(const std::filesystem::path& dir) { R().root = dir; }

void Resources::Reset() {
    R().items.clear();
    R().root.clear();
}

// ---- instantiation ----

GameObject* Instantiate(const ObjectTemplate* tmpl, GameObject* parent) {
    if (!tmpl) {
        Debug::LogError("Instantiate: the template is none");
        return nullptr;
    }
    // The factory may destroy the parent while it builds; the Ref then reads as null, where the
    // plain pointer would dangle.
    Ref<GameObject> parentRef(parent);
    GameObject* root = tmpl->Build(parent);
    if (!root) {
        Debug::LogError("Instantiate: template '{}' built nothing", tmpl->path());
        return nullptr;
    }
    // Covers a factory that ignored the parent it was given.
    if (root->parent() != parentRef.get()) root->SetParent(parentRef.get(), false);
    root->SetName(root->name() + "(Clone)");
    detail::CoreAccess::SetTemplate(root, tmpl);
    return root;
}

GameObject* Instantiate(const ObjectTemplate* tmpl, GameObject* parent, Vector3 position,
                        Quaternion rotation) {
    GameObject* g = Instantiate(tmpl, parent);
    if (g) {
        // Placed only once the copy has its parent, since these are world values.
        g->transform()->SetPosition(position);
        g->transform()->SetRotation(rotation);
    }
    return g;
}

GameObject* Instantiate(const GameObject* original, GameObject* parent) {
    if (!original) {
        Debug::LogError("Instantiate: the original is none");
        return nullptr;
    }
    if (!original->sourceTemplate()) {
        Debug::LogError("Instantiate: '{}' was not made from a template and cannot be copied",
                        original->name());
        return nullptr;
    }
    // Building from the template also restarts the name: copying "Box(Clone)" gives "Box(Clone)"
    // again, with no second suffix.
    return Instantiate(original->sourceTemplate(), parent);
}

GameObject* Instantiate(const GameObject* original, GameObject* parent, Vector3 position,
                        Quaternion rotation) {
    GameObject* g = Instantiate(original, parent);
    if (g) {
        g->transform()->SetPosition(position);
        g->transform()->SetRotation(rotation);
    }
    return g;
}

}  // namespace eng
