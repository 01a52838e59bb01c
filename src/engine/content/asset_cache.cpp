/*
 * Loads templates and data assets through two maps keyed by content path, each entry holding the
 * result, its error count and a loading flag. A load enters its entry before reading the file, so
 * a reference that leads back to the same path while it is being read meets the flag and is
 * reported as a cycle. Failures are kept as well: an entry without a result answers later loads
 * without touching the file until Clear. The error count is stored so that it can be added to each
 * later referrer, not just the first.
 */
#include "engine/content/asset_cache.h"

#include "engine/content/asset_kind.h"
#include "engine/content/content_root.h"
#include "engine/content/decode_context.h"
#include "engine/content/registry.h"
#include "engine/content/template.h"
#include "engine/content/tree_compiler.h"
#include "engine/content/type_info.h"
#include "engine/json/json.h"
#include "engine/runtime/runtime.h"

#include <filesystem>

namespace Engine::Content {

namespace {
constexpr std::string_view kTypeKey = "type";

// Reads and parses a content file; logs and counts what goes wrong.
std::optional<Json::Value> ReadDocument(const std::string& path, DecodeContext& context) {
    // Each failure below is a FileError because no field of the document is being read yet.
    std::optional<std::filesystem::path> file = ResolvePath(path);
    if (!file) {
        context.FileError("not a valid content path");
        return std::nullopt;
    }
    std::optional<std::string> text = ReadText(*file);
    if (!text) {
        context.FileError("cannot read " + file->string());
        return std::nullopt;
    }
    std::optional<Json::Value> document = Json::Parse(*text, path);
    if (!document) {
        context.FileError("not valid JSON");
        return std::nullopt;
    }
    if (!document->is_object()) {
        context.FileError("the file must hold a JSON object");
        return std::nullopt;
    }
    return document;
}
}  // namespace

AssetCache& AssetCache::Get() {
    static AssetCache cache;
    // Hooked when the cache is first used: a reset forgets every template and
    // asset, so the next load reads the files again.
    static const bool resetHooked = [] {
        Runtime::Get().AddResetHook("content.assetCache", [] { AssetCache::Get().Clear(); });
        return true;
    }();
    (void)resetHooked;
    return cache;
}

// Entries of failed loads go too, so a file that was missing or broken gets another try.
void AssetCache::Clear() {
    templates.clear();
    assets.clear();
}

TemplateRef AssetCache::LoadTemplate(std::string_view path, DecodeContext* referrer, bool forNesting) {
    auto it = templates.find(path);
    if (it == templates.end()) {
        it = templates.emplace(std::string(path), TemplateEntry{}).first;
        // Must be set before compiling. If A names B and B names A, the inner load of A finds this
        // flag, the error is counted against B, and B's count then reaches A through AddErrors.
        it->second.loading = true;
        int errors = 0;
        // The key inside the map is passed, not the caller's view; map nodes stay where they are
        // when nested loads insert other entries.
        std::shared_ptr<Template> compiled = CompileTemplate(it->first, errors);
        it = templates.find(path);  // compiling may have added entries
        it->second.loading = false;
        it->second.errors = errors;
        if (compiled) it->second.loaded = std::move(compiled);
    } else if (it->second.loading) {
        if (referrer)
            referrer->Error("template '" + std::string(path) + (forNesting ? "' nests itself" : "' refers to itself"));
        return nullptr;
    }
    const TemplateEntry& entry = it->second;
    if (referrer) {
        referrer->AddErrors(entry.errors);
        if (!entry.loaded) referrer->Error("cannot load template '" + std::string(path) + "'");
    }
    return entry.loaded;
}

std::shared_ptr<Template> AssetCache::CompileTemplate(const std::string& path, int& errors) {
    DecodeContext context(path);
    std::optional<Json::Value> document = ReadDocument(path, context);
    // Taken before the early return so that a null result still comes with its error count.
    errors = context.Errors();
    if (!document) return nullptr;
    auto compiled = std::make_shared<Template>();
    compiled->path = path;
    TreeCompiler compiler(compiled->tree, context);
    // The file's stem is handed over as a name: "enemies/grunt" gives "grunt".
    if (!compiler.CompileRoot(*document, std::filesystem::path(path).stem().string())) {
        errors = context.Errors();
        return nullptr;
    }
    compiled->name = compiled->tree.nodes.empty() ? std::string() : compiled->tree.nodes.front().name;
    // Errors counted while compiling do not discard the template; the count travels with it, and
    // also goes to the cache entry through errors.
    compiled->contentErrors = context.Errors();
    errors = context.Errors();
    return compiled;
}

// Entries are keyed by path alone. For a file that names no type, the first caller's wanted kind
// decides what is created, and later callers get that same object, subject to the type check at
// the end.
std::shared_ptr<DataAsset> AssetCache::LoadAsset(std::string_view path, const AssetKind& wanted,
                                                 DecodeContext* referrer) {
    auto it = assets.find(path);
    if (it == assets.end()) {
        it = assets.emplace(std::string(path), AssetEntry{}).first;
        it->second.loading = true;
        int errors = 0;
        std::shared_ptr<DataAsset> loaded = ReadAsset(it->first, wanted, errors);
        it = assets.find(path);
        it->second.loading = false;
        it->second.errors = errors;
        it->second.loaded = std::move(loaded);
    } else if (it->second.loading) {
        if (referrer) referrer->Error("data assets '" + std::string(path) + "' refer to each other in a loop");
        return nullptr;
    }
    const AssetEntry& entry = it->second;
    if (referrer) {
        referrer->AddErrors(entry.errors);
        if (!entry.loaded) referrer->Error("cannot load data asset '" + std::string(path) + "'");
    }
    // Tested on each call rather than stored, since the same cached asset may suit one caller and
    // not another. Without a referrer a temporary context does the logging, and its count is
    // dropped.
    if (entry.loaded && !wanted.accepts(*entry.loaded)) {
        if (referrer)
            referrer->Error("data asset '" + std::string(path) + "' is not of the type this field needs");
        else
            DecodeContext(std::string(path)).FileError("the asset is not of the type asked for");
        return nullptr;
    }
    return entry.loaded;
}

std::shared_ptr<DataAsset> AssetCache::ReadAsset(const std::string& path, const AssetKind& wanted, int& errors) {
    DecodeContext context(path);
    std::optional<Json::Value> document = ReadDocument(path, context);
    if (!document) {
        errors = context.Errors();
        return nullptr;
    }
    const AssetKind* kind = &wanted;
    std::string typeName = "asset";
    // A type named by the file takes precedence over the wanted kind; LoadAsset checks afterwards
    // whether the result fits. An unknown or non-string type counts an error, but reading goes on
    // as the wanted kind, so problems in the other fields can be reported in the same run.
    if (auto type = document->find(kTypeKey); type != document->end()) {
        FieldScope field(context, kTypeKey);
        const RegisteredAsset* registered = type->is_string() ? Registry::Get().FindAsset(type->get<std::string>()) : nullptr;
        if (registered) {
            kind = registered->kind;
            typeName = registered->name;
        } else {
            context.Error("unknown data asset type (is its area's Register function called?)");
        }
    }
    // The create pointer is null for abstract types, so asking for a base type works only when the
    // file names a concrete one.
    std::shared_ptr<DataAsset> asset = kind->create ? kind->create() : nullptr;
    if (!asset) {
        context.FileError("names no concrete data asset type to read it as");
        errors = context.Errors();
        return nullptr;
    }
    // Set before OnLoaded, so the hook can already use AssetPath().
    asset->assetPath = path;
    FieldValues values;
    {
        // The scope puts the type name in front of field paths and closes before OnLoaded, whose
        // messages therefore do not carry it.
        FieldScope scope(context, typeName);
        kind->info().DecodeFields(*document, context, values, {kTypeKey});
    }
    ApplyFields(values, kind->instance(*asset), nullptr);
    bool accepted = asset->OnLoaded(context);
    // Read after OnLoaded so that problems it logs are counted, even when it refuses the asset.
    errors = context.Errors();
    return accepted ? asset : nullptr;
}

}  // namespace Engine::Content
