/*
 * Checks how IapController turns offers into a product request and how the store's answer, failure
 * or silence ends its initialisation. The controller passes product definitions and a weak
 * listener to the store while it is being constructed; the tests then answer through that listener
 * by hand, or let LocalPurchaseStore answer on a later frame. Initialized means that the wait is
 * over, whatever the result, while CanMakePurchases also needs at least one store product that
 * matches an offer. A store passed by pointer is declared before its controller, so that it
 * outlives it.
 */
#include "services/iap/iap_controller.h"

#include "engine/content/content_root.h"
#include "engine/engine_fixture.h"
#include "engine/log/capture_sink.h"
#include "services/iap/local_purchase_store.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Quor::InAppPurchasing {
namespace {

using GameApi::DataObjects::Iap::IapCost;
using GameApi::DataObjects::Iap::PlatformSku;
using GameApi::DataObjects::Stores::IapStoreItemModel;

// The type number goes in unchecked, so a test can build offers the controller has to refuse. Each
// SKU is paired with the number of its platform.
IapStoreItemModel Offer(int id, int iapType, std::vector<PlatformSku> skus) {
    IapStoreItemModel item;
    item.id = id;
    item.tag = "offer" + std::to_string(id);
    item.cost = IapCost{iapType, std::move(skus)};
    return item;
}

// std::to_string writes six decimals, so the default price reads "$4.990000". Price text is
// therefore checked against the shipped catalogue and not against these products.
StoreProduct Product(std::string sku, double price = 4.99) {
    StoreProduct product;
    product.sku = std::move(sku);
    product.metadata = {price, "$" + std::to_string(price), "USD"};
    return product;
}

// A store the test answers by hand (or never).
class ManualStore final : public IPurchaseStore {
public:
    // Keeps the request and gives no answer. The listener stays weak, so this store does not
    // prolong its life, which the test of a destroyed controller relies on.
    void Initialize(std::vector<ProductDefinition> products, std::weak_ptr<IStoreListener> l) override {
        asked = std::move(products);
        listener = std::move(l);
    }
    std::vector<ProductDefinition> asked;
    std::weak_ptr<IStoreListener> listener;
};

using IapControllerTest = EngineTesting::EngineFixture;

TEST_F(IapControllerTest, OnlyOffersWithAPlatformSkuAndAKnownTypeAreRegistered) {
    ManualStore store;
    // Offers 1 and 2 pass. Offer 3 has no SKU under platform number 4, offers 4 and 5 have the
    // refused types 0 and 4, offer 6 repeats a SKU, and the last has no SKU at all.
    IapController controller({Offer(1, 1, {{4, "gems_small"}}),
                              Offer(2, 2, {{1, "android_only"}, {4, "starter"}}),
                              Offer(3, 3, {{2, "ios_only"}}),
                              Offer(4, 0, {{4, "type_zero"}}),
                              Offer(5, 4, {{4, "type_four"}}),
                              Offer(6, 1, {{4, "gems_small"}}),
                              IapStoreItemModel{}},
                             &store);
    ASSERT_EQ(store.asked.size(), 2u);
    EXPECT_EQ(store.asked[0].sku, "gems_small");
    EXPECT_EQ(store.asked[0].type, ProductType::Consumable);
    // Offer 2 lists another platform's SKU first, so the entry is chosen by platform number and
    // not by position.
    EXPECT_EQ(store.asked[1].sku, "starter");
    EXPECT_EQ(store.asked[1].type, ProductType::NonConsumable);
    ASSERT_NE(controller.OfferFor("gems_small"), nullptr);
    EXPECT_EQ(controller.OfferFor("gems_small")->id, 1) << "a repeated SKU keeps its first offer";
    EXPECT_FALSE(controller.Initialized());
    // Before an answer there is no product list, which differs from the empty list of a store that
    // answered without a match.
    EXPECT_FALSE(controller.IapProducts());
}

TEST_F(IapControllerTest, AReadyStoreListsTheMatchingProductsInItsOrder) {
    ManualStore store;
    IapController controller({Offer(1, 1, {{4, "gems_small"}}), Offer(2, 1, {{4, "gems_large"}})}, &store);
    // The store's order wins over the order of the offers: gems_large comes first, so offer 2
    // leads. The product without an offer is dropped, leaving two of three.
    store.listener.lock()->OnInitialized({Product("gems_large", 19.99), Product("not_offered"), Product("gems_small")});
    EXPECT_TRUE(controller.Initialized());
    EXPECT_TRUE(controller.CanMakePurchases());
    ASSERT_TRUE(controller.IapProducts());
    ASSERT_EQ(controller.IapProducts()->size(), 2u);
    EXPECT_EQ((*controller.IapProducts())[0].iapItem.id, 2);
    EXPECT_EQ((*controller.IapProducts())[0].product.sku, "gems_large");
    EXPECT_EQ((*controller.IapProducts())[1].iapItem.id, 1);
}

TEST_F(IapControllerTest, StoreFailuresStillEndTheInitialisation) {
    {
        ManualStore store;
        IapController controller({Offer(1, 1, {{4, "gems_small"}})}, &store);
        store.listener.lock()->OnInitializeFailed("no store");
        EXPECT_TRUE(controller.Initialized());
        EXPECT_FALSE(controller.CanMakePurchases());
        // A failed store leaves the list unset. In the next block the store does answer, so the
        // list exists but is empty.
        EXPECT_FALSE(controller.IapProducts());
    }
    {
        ManualStore store;
        IapController controller({Offer(1, 1, {{4, "gems_small"}})}, &store);
        store.listener.lock()->OnInitialized({Product("other")});
        EXPECT_TRUE(controller.Initialized());
        EXPECT_FALSE(controller.CanMakePurchases()) << "nothing the offers name";
        EXPECT_TRUE(controller.IapProducts()->empty());
    }
}

TEST_F(IapControllerTest, AStoreThatNeverAnswersTimesOut) {
    ManualStore store;
    Engine::Log::CaptureSink sink;
    Frames(1);
    IapController controller({Offer(1, 1, {{4, "gems_small"}})}, &store);
    // Stops 0.01 seconds short of the limit; the next step of 0.02 ends 0.01 past it. The margin
    // on both sides keeps rounding from deciding the result.
    clock.Advance(IapController::InitializationTimeoutSeconds - 0.01);
    EXPECT_FALSE(controller.Initialized());
    clock.Advance(0.02);
    EXPECT_TRUE(controller.Initialized());
    EXPECT_FALSE(controller.CanMakePurchases());
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "did not answer"));
}

TEST_F(IapControllerTest, AnAnswerAfterTheControllerIsGoneIsIgnored) {
    ManualStore store;
    {
        IapController controller({Offer(1, 1, {{4, "gems_small"}})}, &store);
    }
    // Destroying the controller released the last strong reference to its listener, so a store
    // that tries to lock it gets null and has nobody to call.
    EXPECT_TRUE(store.listener.expired());
}

TEST_F(IapControllerTest, TheLocalStoreSellsTheShippedCataloguesProductsOnTheNextFrame) {
    Engine::Content::SetRoot(QUOR_CONTENT_DIR);
    // The local store is shared between tests and may hold a shelf set by another one. Reloading
    // must follow SetRoot, which decides where the catalogue is read from.
    LocalPurchaseStore::Get().Reload();
    // Without a store argument the controller uses the local store.
    IapController controller({Offer(20, 1, {{4, "gems_small"}}), Offer(21, 1, {{4, "gems_large"}})});
    EXPECT_FALSE(controller.Initialized()) << "the store answers on a later frame";
    Frames(1);
    ASSERT_TRUE(controller.Initialized());
    ASSERT_TRUE(controller.CanMakePurchases());
    ASSERT_EQ(controller.IapProducts()->size(), 2u);
    EXPECT_EQ((*controller.IapProducts())[0].PriceString(), "$4.99");
    EXPECT_EQ((*controller.IapProducts())[0].product.metadata.isoCurrencyCode, "USD");
}

TEST_F(IapControllerTest, ALocalStoreWithoutAShelfFailsEveryInitialisation) {
    Engine::Log::CaptureSink sink;
    // A number in place of the product array yields no shelf at all, and the store then reports a
    // failure on the next frame instead of an empty product list.
    LocalPurchaseStore::Get().SetShelf(LocalPurchaseStore::ParseShelf("{\"products\": 3}"));
    IapController controller({Offer(20, 1, {{4, "gems_small"}})});
    Frames(1);
    EXPECT_TRUE(controller.Initialized());
    EXPECT_FALSE(controller.CanMakePurchases());
    EXPECT_TRUE(sink.Contains(Engine::Log::Level::Error, "initialisation failed"));
}

TEST(LocalPurchaseStoreShelf, UnreadableProductsAreLeftOut) {
    Engine::Log::CaptureSink sink;
    // Entries are judged one by one: "a" is kept, while the others, such as "b" with text for a
    // price and the bare 7, are skipped with one error each. That gives one product and three
    // errors.
    const auto shelf = LocalPurchaseStore::ParseShelf(
        R"({"products":[{"sku":"a","price":1.5,"priceText":"1,50 €","currency":"EUR"},
                        {"sku":"b","price":"cheap","priceText":"x","currency":"EUR"},
                        {"sku":"","price":1,"priceText":"x","currency":"EUR"}, 7]})");
    ASSERT_TRUE(shelf);
    ASSERT_EQ(shelf->size(), 1u);
    EXPECT_EQ((*shelf)[0].metadata.localizedPriceString, "1,50 €");
    EXPECT_EQ(sink.Count(Engine::Log::Level::Error), 3u);
    // Bad entries merely shrink the shelf, but text that is not JSON gives none.
    EXPECT_FALSE(LocalPurchaseStore::ParseShelf("not json"));
}

}  // namespace
}  // namespace Quor::InAppPurchasing
