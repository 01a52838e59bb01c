/*
 * Takes one scene from its file to live objects in stages. Each PrepareStep call does one stage
 * and passes the result on through text, document and then tree, releasing each once it has been
 * used. Activate relies on the Ready stage and builds the objects from the compiled tree. A read
 * or parse failure goes straight to Done through Fail, while content errors only lower the status
 * to Degraded.
 */
#include "engine/scene/scene_load_operation.h"

#include "engine/content/content_root.h"
#include "engine/content/decode_context.h"
#include "engine/content/tree_compiler.h"
#include "engine/content/value_decoders.h"
#include "engine/json/json.h"

namespace Engine {

// Members are set in the order the class declares them, so path has to stay declared ahead of
// context, which is built from it.
SceneLoadOperation::SceneLoadOperation(int sceneIndex)
    : sceneIndex(sceneIndex),
      path("scenes/" + std::to_string(sceneIndex)),
      context(std::make_unique<Content::DecodeContext>(path)) {}

// Defined here because the header only forward-declares DecodeContext, and deleting it needs the
// full type.
SceneLoadOperation::~SceneLoadOperation() = default;

float SceneLoadOperation::Progress() const {
    switch (stage) {
        case Stage::Read: return 0.0f;
        // A stage names the work still to do: 0.3 means the file is read but not yet parsed.
        case Stage::Parse: return 0.3f;
        case Stage::Compile: return 0.6f;
        case Stage::Ready: return 0.9f;
        case Stage::Done: return 1.0f;
    }
    return 0.0f;
}

// Done is also the stage after activation, so only the status tells a failed load from a finished
// one.
void SceneLoadOperation::Fail() {
    status = LoadStatus::Failed;
    stage = Stage::Done;
    text.clear();
    document.reset();
    tree.Clear();
}

bool SceneLoadOperation::PrepareStep() {
    switch (stage) {
        case Stage::Read: {
            // A negative index skips the lookup and fails the same way as a missing file.
            std::optional<std::filesystem::path> file =
                sceneIndex >= 0 ? Content::ResolvePath(path) : std::nullopt;
            std::optional<std::string> read = file ? Content::ReadText(*file) : std::nullopt;
            if (!read) {
                context->FileError("no scene file for scene index " + std::to_string(sceneIndex));
                Fail();
                return false;
            }
            text = std::move(*read);
            stage = Stage::Parse;
            return true;
        }
        case Stage::Parse: {
            std::optional<Json::Value> parsed = Json::Parse(text, path);
            text.clear();
            if (!parsed || !parsed->is_object()) {
                context->FileError(parsed ? "a scene file must hold a JSON object" : "not valid JSON");
                Fail();
                return false;
            }
            document = std::make_unique<Json::Value>(std::move(*parsed));
            stage = Stage::Compile;
            return true;
        }
        case Stage::Compile: {
            const Json::Value* objects = nullptr;
            for (auto it = document->begin(); it != document->end(); ++it) {
                Content::FieldScope field(*context, it.key());
                if (it.key() == "name") {
                    Content::Decoded<std::string> name;
                    if (Content::DecodeValue(*it, *context, name)) sceneName = std::move(name.value);
                } else if (it.key() == "objects") {
                    // Only noted here and compiled after the loop, once the field scope has
                    // closed. The pointer stays good until document is reset.
                    objects = &*it;
                } else {
                    context->Error("unknown scene key");
                }
            }
            // A scene without an "objects" key still becomes ready, with an empty tree.
            if (objects) Content::TreeCompiler(tree, *context).CompileRoots(*objects);
            document.reset();
            if (context->Errors() > 0) status = LoadStatus::Degraded;
            stage = Stage::Ready;
            return true;
        }
        case Stage::Ready:
        case Stage::Done: return false;
    }
    return false;
}

void SceneLoadOperation::PrepareAll() {
    while (PrepareStep()) {
    }
}

// Only creates objects; SceneManager must have destroyed the old scene's objects before this call.
void SceneLoadOperation::Activate(std::vector<GameObject*>& created) {
    tree.Instantiate(nullptr, std::nullopt, {}, created);
    tree.Clear();
    stage = Stage::Done;
}

}  // namespace Engine
