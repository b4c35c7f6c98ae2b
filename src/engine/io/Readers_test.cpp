/*
 * Pins down what the XML, CSV and Base64 readers and parseNumber accept: exact results for good
 * input, a DataError or an empty optional for bad.
 */
#include <gmock/gmock.h>

#include "engine/io/Base64.h"
#include "engine/io/Csv.h"
#include "engine/io/Parse.h"
#include "engine/io/Xml.h"

namespace calm {
namespace {

TEST(Xml, ReadsElementsAttributesAndText) {
  const Xml root = Xml::parse(
      "<?xml version='1.0'?><rows><!-- note --><row id='1'/><cell> a &amp; <![CDATA[<中>]]>\n</cell></rows>");
  EXPECT_EQ(root.name, "rows");
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(root.children[0].attribute("id"), "1");
  EXPECT_EQ(root.children[0].attribute("missing"), "");
  EXPECT_EQ(root.child("cell")->text, "a & <中>");
  EXPECT_FALSE(root.child("missing"));
}

TEST(Xml, RefusesMalformedAndBottomlessText) {
  std::string deep;
  for (const char* tag : {"<a>", "</a>"}) {
    // 100000 opening tags, then as many closing ones: well-formed, so only the depth can get it
    // refused.
    for (int i = 0; i < 100000; ++i) deep += tag;
  }
  for (const std::string& text : {std::string(), std::string("<a><b></a>"), deep})
    EXPECT_THROW(Xml::parse(text), DataError);
}

TEST(Csv, ReadsQuotedAndEmptyCells) {
  // The byte order mark and the blank line vanish, a doubled quote stands for one, a quote inside
  // an unquoted cell is literal, and a final comma adds an empty cell.
  EXPECT_EQ(Csv::parse("\xEF\xBB\xBFkey,中\r\n\r\n\"a,\"\"b\"\"\nc\",,\"\"\n5\" disc,"),
            (std::vector<Csv::Row>{{"key", "中"}, {"a,\"b\"\nc", "", ""}, {"5\" disc", ""}}));
  EXPECT_THROW(Csv::parse("a,\"open"), DataError);
}

TEST(Base64, ReadsWhatItWritesAndRefusesTheRest) {
  for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}}) {
    EXPECT_EQ(Base64::encode(bytes), text);
    EXPECT_EQ(Base64::decode(text), bytes);
  }
  // In turn: no padding, too few letters for a byte, text after the padding, a foreign character,
  // padding alone.
  for (const char* text : {"Zg", "Z===", "Zg==Zg==", "Zm!v", "=="})
    EXPECT_THROW(Base64::decode(text), DataError) << text;
}

TEST(ParseNumber, TakesOnlyAWholeFiniteNumber) {
  EXPECT_EQ(parseNumber<int>(" +12\n"), 12);
  EXPECT_EQ(parseNumber<float>("-2.5e1"), -25);
  // 1e99 would fit a double but not a float.
  for (const char* text : {"", " ", "1x", "+-1", "nan", "inf", "1e99"}) EXPECT_FALSE(parseNumber<float>(text)) << text;
}

}  // namespace
}  // namespace calm
