#include "weather_db/text_keyed_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace weathergen {
namespace {

std::string LookupText(int roll) {
  return "SELECT * FROM PRECIPITATION WHERE dice_roll_low <= " + std::to_string(roll) +
         " AND dice_roll_high >= " + std::to_string(roll);
}

TEST(TextKeyedTable, FindsEveryKeptTextAcrossGrowth) {
  TextKeyedTable<int> table;
  constexpr int kTexts = 5000;  // many times the first slot count, so the table grows often
  for (int i = 0; i < kTexts; ++i) {
    const std::string text = LookupText(i);
    ASSERT_EQ(table.Find(text, TextHash(text)), nullptr) << text;
    table.Insert(text, TextHash(text), i);
  }
  EXPECT_EQ(table.size(), static_cast<std::size_t>(kTexts));
  for (int i = 0; i < kTexts; ++i) {
    const std::string text = LookupText(i);
    const int* value = table.Find(text, TextHash(text));
    ASSERT_NE(value, nullptr) << text;
    EXPECT_EQ(*value, i) << text;
  }
  for (const std::string& absent :
       {LookupText(kTexts), LookupText(1) + " ", std::string(), LookupText(12).substr(1)}) {
    EXPECT_EQ(table.Find(absent, TextHash(absent)), nullptr) << absent;
  }
}

// Texts whose hashes are equal, or equal in the part kept in the slots, must still be told
// apart by their text.
TEST(TextKeyedTable, TellsTextsWithTheSameHashApart) {
  const std::vector<std::uint64_t> hashes = {0x1234567800000007u, 0x1234567800000007u,
                                             0x1234567800000047u, 0x9999999900000007u};
  TextKeyedTable<std::string> table;
  for (std::size_t i = 0; i < hashes.size(); ++i) {
    table.Insert("text " + std::to_string(i), hashes[i], "value " + std::to_string(i));
  }
  for (std::size_t i = 0; i < hashes.size(); ++i) {
    const std::string* value = table.Find("text " + std::to_string(i), hashes[i]);
    ASSERT_NE(value, nullptr) << i;
    EXPECT_EQ(*value, "value " + std::to_string(i));
  }
  EXPECT_EQ(table.Find("another text", hashes[0]), nullptr);
  EXPECT_EQ(table.Find("another text", hashes[2]), nullptr);
}

TEST(TextKeyedTable, ClearDropsEverythingAndTheTableIsUsableAgain) {
  TextKeyedTable<int> table;
  for (int i = 0; i < 100; ++i) table.Insert(LookupText(i), TextHash(LookupText(i)), i);
  table.Clear();
  EXPECT_EQ(table.size(), 0u);
  EXPECT_EQ(table.Find(LookupText(5), TextHash(LookupText(5))), nullptr);
  table.Insert(LookupText(5), TextHash(LookupText(5)), 55);
  ASSERT_NE(table.Find(LookupText(5), TextHash(LookupText(5))), nullptr);
  EXPECT_EQ(*table.Find(LookupText(5), TextHash(LookupText(5))), 55);
}

}  // namespace
}  // namespace weathergen
