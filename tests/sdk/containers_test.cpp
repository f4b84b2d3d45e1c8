#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "sdk/publisher/containers/debug_views.h"
#include "sdk/publisher/containers/serializable_dictionary.h"
#include "sdk/publisher/containers/serializable_lookup.h"
#include "sdk/publisher/containers/serializable_tuple.h"

namespace plumtail {
namespace {

using testing::ElementsAre;
using TestDictionary = SerializableDictionary<std::string, int>;
using TestLookup = SerializableLookup<std::string, int>;

std::vector<int> Listed(auto&& values) {
  std::vector<int> list;
  for (const int value : values) list.push_back(value);
  return list;
}

TEST(ContainersTest, ADictionaryGrowsThroughThePrimesAndTrimsToNothing) {
  TestDictionary map;
  std::set<int> capacities;
  for (int i = 0; i < 100; ++i) {
    map.Add(std::to_string(i), i);
    capacities.insert(map.Capacity());
  }
  EXPECT_THAT(capacities, ElementsAre(3, 7, 17, 37, 89, 197));
  EXPECT_EQ(HashHelpers::ExpandPrime(2'050'765'853), 2'146'435'069);

  map.Clear();
  map.TrimExcess();
  EXPECT_EQ(map.Capacity(), 0);
  EXPECT_FALSE(map.Remove("1"));
  map.Set("1", 1);
  EXPECT_EQ(std::pair(map["1"], map.Capacity()), std::pair(1, 3));
}

TEST(ContainersTest, ADictionaryReusesSlotsAndNoticesChangesUnderAWalk) {
  TestDictionary map;
  for (int i = 1; i <= 4; ++i) map.Add(std::to_string(i), i);
  EXPECT_THROW(map.Add("1", 0), std::invalid_argument);
  EXPECT_FALSE(map.Remove(TestDictionary::Pair("1", 0)));
  map.Remove("1");
  map.Remove("3");
  map.Add("5", 5);
  EXPECT_THAT(Listed(map.Values()), ElementsAre(2, 5, 4));
  map.TrimExcess();
  EXPECT_TRUE(map["4"] == 4 && map.ContainsValue(5));

  std::vector<TestDictionary::Pair> copy(4);
  EXPECT_THROW(map.CopyTo(copy, 2), std::invalid_argument);
  map.CopyTo(copy, 1);
  EXPECT_EQ(copy.back().first, "4");

  auto walk = map.begin();
  map.Set("2", 0);
  EXPECT_THROW(++walk, std::logic_error);
}

TEST(ContainersTest, ALookupKeepsEveryValueInOrder) {
  TestLookup lookup;
  lookup.Add("a", 1);
  lookup.Add("b", 2);
  lookup.Add("a", 3);
  const auto groups = lookup.Groupings();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_THAT(Listed(groups[0].Values()), ElementsAre(1, 3));
  EXPECT_EQ(lookup.TryGetValue("a"), 3);
  EXPECT_EQ(lookup["none"].Count(), 0);
  EXPECT_THAT(lookup.FindEntries("a"), ElementsAre(2, 0));
  lookup.TrimExcess();
  EXPECT_THAT(lookup.FindEntries("a"), ElementsAre(1, 0));
  EXPECT_THROW(Listed(groups[1].Values()), std::logic_error);
}

TEST(ContainersTest, TuplesHashAndPrintTheirItems) {
  EXPECT_EQ(SerializableTuple(1, 2).GetHashCode(), 35);
  EXPECT_EQ(SerializableTuple(1, 2, 3, 4).GetHashCode(), (35 * 33) ^ (3 * 33) ^ 4);
  EXPECT_EQ(SerializableTuple(1, std::string("tea"), 3).ToString(), "(1, tea, 3)");
}

TEST(ContainersTest, DebugViewsCopyWhatAWalkMeets) {
  TestDictionary map;
  for (const char* key : {"a", "b", "c"}) map.Add(key, map.Count());
  map.Remove("a");
  EXPECT_THAT(IDictionaryDebugView<TestDictionary>(map).Items(),
              testing::ElementsAre(testing::Pair("b", 1), testing::Pair("c", 2)));
  EXPECT_THAT(DictionaryKeyCollectionDebugView<TestDictionary>(map).Items(),
              testing::ElementsAre("b", "c"));
  EXPECT_THAT(DictionaryValueCollectionDebugView<TestDictionary>(map).Items(),
              testing::ElementsAre(1, 2));
}

}  // namespace
}  // namespace plumtail
