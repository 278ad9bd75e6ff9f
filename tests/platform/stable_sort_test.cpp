// qor::stable_sort: order, stability and determinism, also with comparators
// that answer 1 for ties.
#include "platform/stable_sort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

namespace {

struct Item {
    int key;
    int seq;  // input position
};

// Three-way order on the key; ties answer `tie` (0, or 1 as several of the system's comparators do).
struct ByKey {
    int tie;
    int operator()(const Item& a, const Item& b) const { return a.key < b.key ? -1 : (a.key > b.key ? 1 : tie); }
};

std::vector<Item> items(std::size_t n, int keys, unsigned seed)
{
    std::mt19937 gen(seed);
    std::vector<Item> v(n);
    for (std::size_t i = 0; i < n; ++i) v[i] = {static_cast<int>(gen() % static_cast<unsigned>(keys)), static_cast<int>(i)};
    return v;
}

TEST(StableSort, MatchesTheStandardStableSortForBothTieAnswers)
{
    // Sizes around the insertion runs and the merge passes.
    for (std::size_t n : {0u, 1u, 2u, 15u, 16u, 17u, 31u, 32u, 33u, 100u, 1000u, 4099u}) {
        for (int tie : {0, 1}) {
            SCOPED_TRACE(testing::Message() << "n=" << n << " tie=" << tie);
            std::vector<Item> v = items(n, 7, static_cast<unsigned>(n) + 1);
            std::vector<Item> want = v;
            std::stable_sort(want.begin(), want.end(), [](const Item& a, const Item& b) { return a.key < b.key; });
            qor::stable_sort(v.begin(), v.end(), ByKey{tie});
            ASSERT_EQ(v.size(), want.size());
            for (std::size_t i = 0; i < n; ++i) {
                EXPECT_EQ(v[i].key, want[i].key) << i;
                EXPECT_EQ(v[i].seq, want[i].seq) << i;
            }
        }
    }
}

TEST(StableSort, AllEqualKeepsInputOrderAndRawPointersWork)
{
    std::vector<Item> v = items(50, 1, 3);
    qor::stable_sort(v.data(), v.data() + v.size(), ByKey{1});
    for (std::size_t i = 0; i < v.size(); ++i) EXPECT_EQ(v[i].seq, static_cast<int>(i));
}

}  // namespace
