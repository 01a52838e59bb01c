#pragma once
// AssetCache: every template and data asset read from the content root, by
// content path, each read and compiled once. A reference from a file being
// read (a referrer) gets the referenced file's error count added to its own,
// so a scene that uses a broken template counts as broken too.
//
// Cycles are content errors: a template nesting or naming itself (directly or
// through other files) and data assets referring to each other in a loop. So
// loaded content never holds itself alive.

#include "engine/content/content_fwd.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Engine::Content {

class DecodeContext;
struct AssetKind;

class AssetCache {
public:
    // The process-wide cache.
    static AssetCache& Get();
    AssetCache(const AssetCache&) = delete;
    AssetCache& operator=(const AssetCache&) = delete;

    // Compiled once per path; a file with content errors still gives its template.
    // Nothing when the file is missing or not an object (logged). forNesting
    // says the referrer inlines it as a child (for the cycle message).
    TemplateRef LoadTemplate(std::string_view path, DecodeContext* referrer = nullptr, bool forNesting = false);
    // Nothing when missing, broken beyond use, or not of the wanted type (logged).
    std::shared_ptr<DataAsset> LoadAsset(std::string_view path, const AssetKind& wanted,
                                         DecodeContext* referrer = nullptr);

    // Forgets everything loaded; copies and fields holding them keep theirs.
    void Clear();

private:
    AssetCache() = default;
    std::shared_ptr<Template> CompileTemplate(const std::string& path, int& errors);
    std::shared_ptr<DataAsset> ReadAsset(const std::string& path, const AssetKind& wanted, int& errors);

    struct TemplateEntry {
        std::shared_ptr<Template> loaded;
        bool loading = false;
        int errors = 0;
    };
    struct AssetEntry {
        std::shared_ptr<DataAsset> loaded;
        bool loading = false;
        int errors = 0;
    };
    std::map<std::string, TemplateEntry, std::less<>> templates;
    std::map<std::string, AssetEntry, std::less<>> assets;
};

}  // namespace Engine::Content
