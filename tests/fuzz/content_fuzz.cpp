// Fuzzes authored content with every game type registered: the input is
// read as a template, as a data asset and as a scene, each through the
// loader the game uses. The content root is a scratch folder that links to
// the real content, so references to authored templates and assets resolve
// as they do in the game; the input itself is the scene file slot below.

#include "engine/content/asset_cache.h"
#include "engine/content/asset_kind.h"
#include "engine/content/content_root.h"
#include "engine/content/registry.h"
#include "engine/scene/scene_manager.h"
#include "fuzz_support.h"
#include "launch/core_content.h"

namespace {
constexpr int kSceneIndex = 1000;  // past every authored scene
constexpr const char* kInputPath = "scenes/1000";
std::filesystem::path inputFile;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Quor::Fuzz::QuietLogs();
    const std::filesystem::path root = Quor::Fuzz::ScratchFolder("content");
    for (const auto& entry : std::filesystem::directory_iterator(QUOR_CONTENT_DIR))
        if (entry.path().filename() != "scenes")
            std::filesystem::create_directory_symlink(entry.path(), root / entry.path().filename());
    std::filesystem::create_directories(root / "scenes");
    inputFile = root / (std::string(kInputPath) + ".json");
    Engine::Content::SetRoot(root);
    Quor::RegisterCoreContent(Engine::Content::Registry::Get());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Quor::Fuzz::WriteFileOrDie(inputFile, std::span(data, size));
    // Each input compiles afresh, the files it refers to included.
    Engine::Content::AssetCache& cache = Engine::Content::AssetCache::Get();
    cache.Clear();
    cache.LoadTemplate(kInputPath);
    cache.LoadAsset(kInputPath, Engine::Content::AssetKindOf<Engine::DataAsset>());
    Engine::SceneManager::LoadScene(kSceneIndex);
    Engine::SceneManager::CancelPendingLoads();
    return 0;
}
