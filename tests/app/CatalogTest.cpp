/*
 * Checks how a catalogue reply is split into entries and listings, and how products are then
 * looked up in the lists held in memory. The lookups handle pending messages between entries, so
 * other code may run, and even replace the catalogue, before a lookup returns. The caller's
 * callback says whether the result is still wanted.
 */
#include "app/CatalogLookup.h"
#include "app/SoftwareCatalog.h"
#include "tests/support/ReplyBuilder.h"
#include "tests/support/WindowTest.h"

#include <QTimer>
#include <gtest/gtest.h>

#include <string>

namespace velmora::app {
namespace {

using testing::gbk;
using testing::ReplyBuilder;

// A record of `count` fields "f1", "f2", ... with the product number in field 5 and the category in field 6.
Text record(int count, int productNumber, const char* category = "学习") {
    return ReplyBuilder::record(count, {{5, std::to_string(productNumber)}, {6, category}});
}

// Six fields are enough for a listing, while an entry needs more: 22 suffice. A record that is too
// short or empty keeps its slot without a value, so a slot's position always matches the record's
// position in the reply.
TEST(CatalogReply, IsSplitOnceIntoEntriesAndOneListingSlotPerRecord) {
    const CatalogReply parsed = SoftwareCatalog::parseReply(
        ReplyBuilder::join({record(5, 1), record(6, 2, "商业"), record(22, 3), Text(), record(23, 4)}));
    ASSERT_EQ(parsed.entries.size(), 2u);
    EXPECT_EQ(parsed.entries[0].productNumber, 3);
    EXPECT_EQ(parsed.entries[1].productNumber, 4);
    ASSERT_EQ(parsed.listings.size(), 5u);
    EXPECT_FALSE(parsed.listings[0].has_value());
    ASSERT_TRUE(parsed.listings[1].has_value());
    EXPECT_EQ(parsed.listings[1]->productName, Text("f4"));
    EXPECT_EQ(parsed.listings[1]->productNumber, 2);
    EXPECT_EQ(parsed.listings[1]->category, gbk("商业"));
    EXPECT_TRUE(parsed.listings[2].has_value());
    EXPECT_FALSE(parsed.listings[3].has_value());
    EXPECT_TRUE(SoftwareCatalog::parseReply("").listings.empty());
}

class CatalogLookupTest : public testing::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        std::vector<CatalogEntry> entries;
        // Gives the product numbers 1, 2, 3, 4, 3; the repeated 3 shows which of two matches a
        // lookup returns.
        for (int i = 1; i <= 5; ++i)
            entries.push_back({.entryId = i, .productNumber = i == 5 ? 3 : i});
        softwareCatalog().replace(entries);
        userSoftwareList().replace({{7}, {3}});
    }
};

TEST_F(CatalogLookupTest, FindsTheFirstEntryHandlingMessagesAfterEachOtherOne) {
    int handled = 0;
    QTimer counter;
    // A timer of interval 0 fires each time messages are handled, so its count tells how often the
    // lookup let them run.
    counter.setInterval(0);
    QObject::connect(&counter, &QTimer::timeout, [&handled] { ++handled; });
    counter.start();
    const auto found = findCatalogEntry(3, [] { return true; });
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->entryId, 3); // not the later entry of the same number
    EXPECT_EQ(handled, 2);        // after entries 1 and 2
    EXPECT_FALSE(findCatalogEntry(9, [] { return true; }).has_value());
    EXPECT_TRUE(findOwnedProduct(3, [] { return true; }).has_value());
    // Product 1 is in the catalogue but not among the owned products 7 and 3, so the two lookups
    // must not share a list.
    EXPECT_FALSE(findOwnedProduct(1, [] { return true; }).has_value());
}

TEST_F(CatalogLookupTest, GivesUpWhenNoLongerWantedAndKeepsToTheListItBegan) {
    int asked = 0;
    // The callback agrees once and refuses the second time, before entry 3 is reached, so nothing
    // is found although the product exists.
    EXPECT_FALSE(findCatalogEntry(3, [&asked] { return ++asked < 2; }).has_value());
    EXPECT_EQ(asked, 2);

    // A refresh while messages are handled leaves the lookup on the list it began with.
    QTimer::singleShot(0, [] { softwareCatalog().replace({CatalogEntry{.entryId = 77, .productNumber = 3}}); });
    const auto found = findCatalogEntry(4, [] { return true; });
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->entryId, 4);
    EXPECT_EQ(softwareCatalog().count(), 1);
}

} // namespace
} // namespace velmora::app
