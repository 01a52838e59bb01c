#pragma once
// Authored lists of display records. Each reads {"<list>": [record...]} from
// a JSON file; an unreadable file gives an empty list (logged).

#include "server/registries/display_data.h"

#include <memory>
#include <string>
#include <vector>

namespace Quor::Registries {

template <class Record>
class DisplayListAsset {
public:
    DisplayListAsset() = default;
    explicit DisplayListAsset(std::vector<std::shared_ptr<const Record>> records) : records(std::move(records)) {}
    const std::vector<std::shared_ptr<const Record>>& Records() const { return records; }

protected:
    std::vector<std::shared_ptr<const Record>> records;
};

class CurrencyListAsset : public DisplayListAsset<CurrencyDisplayData> {
public:
    using DisplayListAsset::DisplayListAsset;
    static CurrencyListAsset LoadFromFile(const std::string& path);  // "currencies"
};

class EnergyListAsset : public DisplayListAsset<CurrencyDisplayData> {
public:
    using DisplayListAsset::DisplayListAsset;
    static EnergyListAsset LoadFromFile(const std::string& path);  // "energies"
};

class RarityListAsset : public DisplayListAsset<RarityDisplayData> {
public:
    using DisplayListAsset::DisplayListAsset;
    static RarityListAsset LoadFromFile(const std::string& path);  // "rarities"
};

class AttributeListAsset : public DisplayListAsset<AttributeDisplayData> {
public:
    using DisplayListAsset::DisplayListAsset;
    static AttributeListAsset LoadFromFile(const std::string& path);  // "attributes"
};

}  // namespace Quor::Registries
