#pragma once
// AssetSerial: a process-unique number for a drawable asset (mesh, material),
// so a drawing backend can key what it uploaded by it. Unlike an address it
// is never reused after the asset is freed. A copy or an assignment gives the
// target a number of its own: the copy is another asset.

#include <atomic>
#include <cstdint>

namespace Engine {

class AssetSerial {
public:
    AssetSerial() : value(Next()) {}
    AssetSerial(const AssetSerial&) : value(Next()) {}
    AssetSerial& operator=(const AssetSerial&) { return *this; }

    std::uint64_t Value() const { return value; }

private:
    static std::uint64_t Next() {
        static std::atomic<std::uint64_t> counter{0};
        return ++counter;
    }
    std::uint64_t value;
};

// ChangeCounter: how often an asset's drawable data changed. Assigning another
// asset's data over it is a change too, so the counter never takes the
// other's value (a backend holding the old count would miss the change).
class ChangeCounter {
public:
    ChangeCounter() = default;
    ChangeCounter(const ChangeCounter&) {}
    ChangeCounter& operator=(const ChangeCounter&) {
        ++value;
        return *this;
    }

    void Bump() { ++value; }
    std::uint64_t Value() const { return value; }

private:
    std::uint64_t value = 0;
};

}  // namespace Engine
