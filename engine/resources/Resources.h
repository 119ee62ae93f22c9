#pragma once
// The resource registry. Everything the game loads by path ("Prefabs/UI/Messagepopup",
// "Images/UI/GameItem/icon-item-char-001") is registered under that path:
// object templates as factory functions, sprites, audio clips, skeleton data,
// materials and text assets as light descriptors. Load<T>(path) gives the
// registered object, or nullptr when the path is missing or holds another type.
// Paths are keys, never file names built from data: a path with a ".." part,
// a leading '/' or '\', a drive letter or a NUL is refused (nullptr and an error).
// With SetRoot(dir), a text asset not registered is read from "<dir>/<path>"
// (as is, or with .txt/.json/.bytes/.csv appended), never from outside dir.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/assets/TextAsset.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"

namespace eng {

class GameObject;

// Builds one fresh copy of an object tree under `parent` (nullptr: a root) and
// returns its root. The factory adds the components and wires their fields.
using TemplateFactory = std::function<GameObject*(GameObject* parent)>;

class ObjectTemplate : public Object {
public:
    ObjectTemplate(std::string path, TemplateFactory factory)
        : m_path(std::move(path)), m_factory(std::move(factory)) {}
    const std::string& path() const noexcept { return m_path; }
    GameObject* Build(GameObject* parent) const { return m_factory ? m_factory(parent) : nullptr; }

private:
    std::string m_path;
    TemplateFactory m_factory;
};

struct Sprite : Object {
    Sprite() = default;
    Sprite(std::string n, Vector2 sz = {}, Vector2 pv = {0.5f, 0.5f})
        : name(std::move(n)), size(sz), pivot(pv) {}
    std::string name;
    Vector2 size{};             // in pixels
    Vector2 pivot{0.5f, 0.5f};  // fraction of the size
    float pixelsPerUnit = 100.f;
};

struct AudioClip : Object {
    AudioClip() = default;
    AudioClip(std::string n, float len) : name(std::move(n)), length(len) {}
    std::string name;
    float length = 0.f;  // seconds
};

struct SkeletonData : Object {
    SkeletonData() = default;
    explicit SkeletonData(std::string n) : name(std::move(n)) {}
    std::string name;
};

struct Material : Object {
    Material() = default;
    Material(std::string n, std::string sh = {}) : name(std::move(n)), shader(std::move(sh)) {}
    std::string name;
    std::string shader;
    Vector2 mainTextureOffset{};  // scrolls the main texture (a background's parallax)
};

class Resources {
public:
    static void RegisterTemplate(std::string path, TemplateFactory factory);
    // Registers any descriptor (Sprite, AudioClip, SkeletonData, Material, TextAsset, ...).
    // A refused path is logged and ignored; a registered path is replaced.
    static void Register(std::string path, std::shared_ptr<Object> resource);
    static void RegisterText(std::string path, std::string text);

    template <class T>
    static T* Load(std::string_view path) {
        static_assert(std::is_base_of_v<Object, T>);
        return dynamic_cast<T*>(LoadObject(path, std::is_same_v<T, TextAsset> || std::is_same_v<T, Object>));
    }
    static bool Exists(std::string_view path);
    // The paths of every registered object template, in path order (cleared first).
    static void TemplatePaths(std::vector<std::string>& out);

    // True when `path` is a key the registry accepts.
    static bool IsSafePath(std::string_view path) noexcept;

    // Folder text assets may resolve from; empty disables it.
    static void SetRoot(const std::filesystem::path& dir);

    // Forgets everything registered (tests).
    static void Reset();

private:
    static Object* LoadObject(std::string_view path, bool textFallback);
};

// ---- instantiation ----
// Runs the template's factory under `parent`; the copy's root is named after the
// factory's root name with "(Clone)" appended. nullptr for a null template or a
// factory that builds nothing.
GameObject* Instantiate(const ObjectTemplate* tmpl, GameObject* parent = nullptr);
// The same, then places the copy at a world position and rotation.
GameObject* Instantiate(const ObjectTemplate* tmpl, GameObject* parent, Vector3 position,
                        Quaternion rotation = Quaternion::identity());
// A fresh copy of a live object, built from the template it came from (the
// copy is not cloned from the object's current state). nullptr, with an error,
// for an object not made from a template.
GameObject* Instantiate(const GameObject* original, GameObject* parent = nullptr);
GameObject* Instantiate(const GameObject* original, GameObject* parent, Vector3 position,
                        Quaternion rotation = Quaternion::identity());

}  // namespace eng
