#pragma once
// Scenes built in code: a builder registered by name creates the scene's root
// objects. Loading happens at a safe point: at once when asked outside a frame,
// else at the end of the current frame (after its destructions), so the caller
// never sees itself freed mid-call. A single (non-additive) load first destroys
// every object of the other scenes except those kept with DontDestroyOnLoad,
// then builds the new scene and makes it the active one.
//
// Async loads advance over frames: progress goes 0 -> 0.45 -> 0.9; with
// allowSceneActivation false it holds at 0.9 (and holds the loads queued after
// it) until allowed; activation then runs at that frame's end, after which
// progress is 1 and isDone true. Loads activate in the order asked.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

enum class LoadSceneMode { Single, Additive };

struct Scene {
    int handle = -2;  // -2: none
    std::string name;
    bool isLoaded = false;

    bool IsValid() const noexcept { return handle != -2; }
    std::vector<GameObject*> GetRootGameObjects() const;
    bool operator==(const Scene& o) const noexcept { return handle == o.handle; }
};

class AsyncOperation {
public:
    float progress = 0.f;
    bool isDone = false;
    bool allowSceneActivation = true;
    // Called once when done.
    std::function<void(AsyncOperation&)> completed;
};

class SceneManager {
public:
    using Builder = std::function<void()>;
    using LoadedHook = std::function<void(const Scene&, LoadSceneMode)>;

    static void Register(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);

    // False (and an error log) for a name with no builder.
    static bool LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // nullptr (and an error log) for a name with no builder.
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, bool additive = false);
    // Destroys the objects of the first loaded scene of that name. False if none.
    static bool UnloadScene(std::string_view name);
    static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

    static Scene GetActiveScene();
    static bool SetActiveScene(const Scene& scene);
    static Scene GetSceneByName(std::string_view name);
    static int sceneCount();
    static Scene GetSceneAt(int index);
    static Scene SceneOf(const GameObject* obj);

    // Moves the object's root into the kept scene ("DontDestroyOnLoad").
    static void DontDestroyOnLoad(GameObject* obj);

    static int AddSceneLoadedHook(LoadedHook fn);
    static void RemoveSceneLoadedHook(int id);

    // Forgets builders, scenes, pending loads and hooks (tests). Call after World::Reset.
    static void Reset();
};

inline void DontDestroyOnLoad(GameObject* obj) { SceneManager::DontDestroyOnLoad(obj); }

}  // namespace eng
