#pragma once
// Named scenes. A scene is a builder that creates its root objects. Scenes load
// additively and unload by name; objects kept with DontDestroyOnLoad survive;
// the base scene (loaded from the start) is never unloaded.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace lc {

class SceneManager {
public:
    using Builder = std::function<void()>;
    static void RegisterScene(std::string name, Builder builder);
    static bool IsRegistered(std::string_view name);
    // False (and a log line) for an unknown or already loaded scene.
    static bool LoadSceneAdditive(std::string_view name);
    // Root objects are destroyed (deactivated at once, gone at the end of the frame).
    static bool UnloadScene(std::string_view name);
    static bool IsLoaded(std::string_view name);
    static std::vector<std::string> LoadedScenes();
    // Scene that receives new root objects.
    static bool SetActiveScene(std::string_view name);
    static std::string ActiveSceneName();
    static void ClearRegistry();
};

}  // namespace lc
