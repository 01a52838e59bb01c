/*
 * Turns display records that content writes as plain values into shared, read-only objects. The
 * first Records() call copies each authored value into its own shared object, and later calls
 * return that same vector. A list constructed from shared records has nothing to copy. The
 * concrete lists add a record type and a content key.
 */
#pragma once
// Authored lists of display records, each read from {"<list>": [record...]}.

#include "engine/content/data_asset.h"
#include "server/registries/display_data.h"

#include <memory>
#include <vector>

namespace Quor::Registries {

void Describe(Engine::Content::TypeBuilder<CurrencyDisplayData>& type);
void Describe(Engine::Content::TypeBuilder<GradientKey>& type);
void Describe(Engine::Content::TypeBuilder<RarityDisplayData>& type);
void Describe(Engine::Content::TypeBuilder<AttributeDisplayData>& type);

// The shared records are made from the authored ones on first use (game thread).
template <class Record>
class DisplayListAsset : public Engine::DataAsset {
public:
    DisplayListAsset() = default;
    // Starts as built, so Records() returns these pointers as given, null ones included, and never
    // reads authored.
    explicit DisplayListAsset(std::vector<std::shared_ptr<const Record>> records)
        : records(std::move(records)), built(true) {}

    const std::vector<std::shared_ptr<const Record>>& Records() const {
        if (!built) {
            // The copy happens once: 3 authored records give 3 shared objects, and later changes
            // to authored are not seen.
            built = true;
            records.reserve(authored.size());
            for (const Record& record : authored) records.push_back(std::make_shared<const Record>(record));
        }
        return records;
    }

protected:
    std::vector<Record> authored;

private:
    // Mutable because Records() is const yet fills this cache.
    mutable std::vector<std::shared_ptr<const Record>> records;
    mutable bool built = false;
};

class CurrencyListAsset : public DisplayListAsset<CurrencyDisplayData> {
public:
    using DisplayListAsset::DisplayListAsset;
    static void Describe(Engine::Content::TypeBuilder<CurrencyListAsset>& type);  // "currencies"
};

// Same record type as CurrencyListAsset, but a distinct class, so neither list can be passed for
// the other.
class EnergyListAsset : public DisplayListAsset<CurrencyDisplayData> {
public:
    using DisplayListAsset::DisplayListAsset;
    static void Describe(Engine::Content::TypeBuilder<EnergyListAsset>& type);  // "energies"
};

class RarityListAsset : public DisplayListAsset<RarityDisplayData> {
public:
    using DisplayListAsset::DisplayListAsset;
    static void Describe(Engine::Content::TypeBuilder<RarityListAsset>& type);  // "rarities"
};

class AttributeListAsset : public DisplayListAsset<AttributeDisplayData> {
public:
    using DisplayListAsset::DisplayListAsset;
    static void Describe(Engine::Content::TypeBuilder<AttributeListAsset>& type);  // "attributes"
};

}  // namespace Quor::Registries
