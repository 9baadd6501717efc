/*
 * Checks the step that turns the program's LIKE patterns into ones SQLite understands, and the
 * quoting of text placed in a query. The star becomes a percent sign, and characters special to
 * SQLite are escaped, but only in a literal that follows the LIKE keyword.
 */
#include "weather_db/query_dialect.h"

#include <gtest/gtest.h>

namespace weathergen {
namespace {

struct TranslateCase {
  const char* name;
  const char* query;
  const char* translated;
};

TEST(TranslateQuery, RewritesOnlyLikePatterns) {
  // SQLite has no escape character by default, so each rewritten pattern gets its own ESCAPE
  // clause. In '*50%_off*' the outer stars become wildcards, while % and _ are escaped to match
  // themselves. LIKE counts only as a whole word outside a literal, so unlike '*x*' is left as it
  // is. A literal without a closing quote is copied unchanged.
  const TranslateCase cases[] = {
      {"not like with stars",
       "SELECT * FROM PRECIPITATION WHERE dice_roll_low <=  58 AND not_allowed NOT LIKE "
       "'*Mountains*'",
       "SELECT * FROM PRECIPITATION WHERE dice_roll_low <=  58 AND not_allowed NOT LIKE "
       "'%Mountains%' ESCAPE '\\'"},
      {"literal percent and underscore escaped", "SELECT a FROM T WHERE a LIKE '*50%_off*'",
       "SELECT a FROM T WHERE a LIKE '%50\\%\\_off%' ESCAPE '\\'"},
      {"escape character escaped", "SELECT a FROM T WHERE a LIKE 'a\\b*'",
       "SELECT a FROM T WHERE a LIKE 'a\\\\b%' ESCAPE '\\'"},
      {"doubled quote kept inside a pattern", "SELECT a FROM T WHERE a NOT LIKE '*O''Brien*'",
       "SELECT a FROM T WHERE a NOT LIKE '%O''Brien%' ESCAPE '\\'"},
      {"keyword in lower case", "SELECT a FROM T WHERE a not like '*x*'",
       "SELECT a FROM T WHERE a not like '%x%' ESCAPE '\\'"},
      {"keyword in mixed case before a line break", "SELECT a FROM T WHERE a Like\n'*x'",
       "SELECT a FROM T WHERE a Like\n'%x' ESCAPE '\\'"},
      {"question mark, hash and bracket stay literal", "SELECT a FROM T WHERE a LIKE '*?#[*'",
       "SELECT a FROM T WHERE a LIKE '%?#[%' ESCAPE '\\'"},
      {"two patterns", "SELECT a FROM T WHERE a LIKE '*x' AND b NOT LIKE 'y*'",
       "SELECT a FROM T WHERE a LIKE '%x' ESCAPE '\\' AND b NOT LIKE 'y%' ESCAPE '\\'"},
      {"star of the select list untouched", "SELECT * FROM BASELINE ORDER BY month",
       "SELECT * FROM BASELINE ORDER BY month"},
      {"literal compared with equals left alone",
       "SELECT temperature FROM TERRAIN_EFFECTS WHERE terrain_type = 'Rough*_%'",
       "SELECT temperature FROM TERRAIN_EFFECTS WHERE terrain_type = 'Rough*_%'"},
      {"column whose name ends in like",
       "SELECT a FROM T WHERE dislike LIKE '*a*' AND unlike = '*'",
       "SELECT a FROM T WHERE dislike LIKE '%a%' ESCAPE '\\' AND unlike = '*'"},
      {"literal right after a column named unlike", "SELECT unlike '*x*' FROM T",
       "SELECT unlike '*x*' FROM T"},
      {"like inside a literal is no keyword", "SELECT a FROM T WHERE a = 'LIKE' AND b = '*'",
       "SELECT a FROM T WHERE a = 'LIKE' AND b = '*'"},
      {"unterminated literal copied", "SELECT a FROM T WHERE a LIKE '*x",
       "SELECT a FROM T WHERE a LIKE '*x"},
  };
  for (const auto& c : cases) EXPECT_EQ(TranslateQuery(c.query), c.translated) << c.name;
}

TEST(QuoteInner, DoublesEachSingleQuote) {
  // Gives only the inside of a literal; the caller adds the surrounding quotes.
  EXPECT_EQ(QuoteInner("Mountains"), "Mountains");
  EXPECT_EQ(QuoteInner("O'Brien's Hill"), "O''Brien''s Hill");
  // Quotes that are already doubled are doubled again, so a text must pass through just once.
  EXPECT_EQ(QuoteInner("''"), "''''");
  // With each quote doubled, SQL reads the whole text as one literal and the OR inside stays plain
  // text.
  EXPECT_EQ(QuoteInner("x' OR '1'='1"), "x'' OR ''1''=''1");
  EXPECT_EQ(QuoteInner(""), "");
}

}  // namespace
}  // namespace weathergen
