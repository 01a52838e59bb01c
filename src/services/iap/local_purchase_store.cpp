/*
 * Answers purchase-store requests from a shelf of products read from JSON content. Initialize
 * loads the shelf on first use, picks the asked-for products from it and starts a routine that
 * reports to the listener one frame later. A missing shelf and an empty selection are different
 * answers: the first reports failure, the second reports success with no products. The shelf is
 * kept between calls until SetShelf replaces it or Reload drops it.
 */
#include "services/iap/local_purchase_store.h"

#include "engine/content/content_root.h"
#include "engine/log/log.h"
#include "engine/routine/routine.h"
#include "engine/routine/routine_scheduler.h"
#include "engine/runtime/runtime.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace Quor::InAppPurchasing {

namespace {

// Both parameters are taken by value so that they live in the coroutine's frame; the caller's
// locals are gone by the time it resumes.
Engine::Routine AnswerNextFrame(std::weak_ptr<IStoreListener> listener,
                                std::optional<std::vector<StoreProduct>> products) {
    co_await Engine::NextFrame{};
    // Locked only after the wait, so a listener destroyed in between is skipped, and held so that
    // it survives the call.
    const std::shared_ptr<IStoreListener> alive = listener.lock();
    if (!alive) co_return;
    if (products) alive->OnInitialized(std::move(*products));
    else alive->OnInitializeFailed("The purchase store has no products to sell");
}

// Extra fields are ignored, but a missing or mistyped one rejects the entry: a price of 4.99 is
// read, the string "4.99" is not. The type keeps its default here, and Initialize fills it from
// the request.
std::optional<StoreProduct> ReadProduct(const nlohmann::json& entry) {
    if (!entry.is_object()) return std::nullopt;
    const auto sku = entry.find("sku");
    const auto price = entry.find("price");
    const auto priceText = entry.find("priceText");
    const auto currency = entry.find("currency");
    if (sku == entry.end() || !sku->is_string() || sku->get_ref<const std::string&>().empty()) return std::nullopt;
    if (price == entry.end() || !price->is_number()) return std::nullopt;
    if (priceText == entry.end() || !priceText->is_string()) return std::nullopt;
    if (currency == entry.end() || !currency->is_string()) return std::nullopt;
    StoreProduct product;
    product.sku = sku->get<std::string>();
    product.metadata.localizedPrice = price->get<double>();
    product.metadata.localizedPriceString = priceText->get<std::string>();
    product.metadata.isoCurrencyCode = currency->get<std::string>();
    return product;
}

}  // namespace

LocalPurchaseStore& LocalPurchaseStore::Get() {
    static LocalPurchaseStore store;
    [[maybe_unused]] static const bool resets =
        (Engine::Runtime::Get().AddResetHook("LocalPurchaseStore", [] { store.Reload(); }), true);
    return store;
}

std::optional<std::vector<StoreProduct>> LocalPurchaseStore::ParseShelf(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so takes the error path below.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    const auto products = json.is_object() ? json.find("products") : json.end();
    // The object test comes first because for any other value the iterator above is only a
    // placeholder that must not be dereferenced.
    if (!json.is_object() || products == json.end() || !products->is_array()) {
        Engine::Log::Error("The purchase store's shelf is not an object with a \"products\" list");
        return std::nullopt;
    }
    std::vector<StoreProduct> shelf;
    // A bad entry costs only itself; a list with no readable entry still gives an empty shelf, not
    // a missing one.
    for (const auto& entry : *products) {
        if (auto product = ReadProduct(entry)) shelf.push_back(std::move(*product));
        else Engine::Log::Error("The purchase store's shelf has an unreadable product; it is left out");
    }
    return shelf;
}

// Marking the shelf as loaded stops EnsureShelf from replacing it with content, even when it was
// set to nothing.
void LocalPurchaseStore::SetShelf(std::optional<std::vector<StoreProduct>> products) {
    shelf = std::move(products);
    shelfLoaded = true;
}

void LocalPurchaseStore::Reload() {
    shelf.reset();
    shelfLoaded = false;
}

void LocalPurchaseStore::EnsureShelf() {
    if (shelfLoaded) return;
    // Set before reading, so a failed read is not tried again until Reload.
    shelfLoaded = true;
    const auto file = Engine::Content::ResolvePath(ShelfAsset);
    const auto text = file ? Engine::Content::ReadText(*file) : std::nullopt;
    if (!text) {
        Engine::Log::Error("The purchase store's shelf {0} could not be read", ShelfAsset);
        return;
    }
    shelf = ParseShelf(*text);
}

void LocalPurchaseStore::Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> listener) {
    ++initializeCount;
    EnsureShelf();
    // A copy, as the list is still searched below.
    lastDefinitions = products;
    // Stays empty without a shelf, which the routine reports as a failure.
    std::optional<std::vector<StoreProduct>> answer;
    if (shelf) {
        answer.emplace();
        // In the store's own order, like a platform store lists them.
        for (const StoreProduct& onShelf : *shelf) {
            // Walking the shelf sets the order: with A, B and C on it, a request for C and A is
            // answered with A, C.
            const auto asked = std::find_if(products.begin(), products.end(),
                                            [&](const ProductDefinition& d) { return d.sku == onShelf.sku; });
            if (asked == products.end()) continue;
            // A copy takes the requested type, so the shelf itself is unchanged for the next
            // request.
            StoreProduct product = onShelf;
            product.type = asked->type;
            answer->push_back(std::move(product));
        }
        for (const ProductDefinition& definition : products)
            if (std::none_of(shelf->begin(), shelf->end(), [&](const StoreProduct& p) { return p.sku == definition.sku; }))
                Engine::Log::Warning("The purchase store does not sell {0}", definition.sku);
    }
    Engine::RoutineScheduler::Get().StartUnowned(AnswerNextFrame(std::move(listener), std::move(answer)));
}

}  // namespace Quor::InAppPurchasing
