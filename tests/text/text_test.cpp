#include <gtest/gtest.h>

#include "text/code_page_437.h"
#include "text/csv_field.h"
#include "text/json_string.h"
#include "text/utf8.h"

namespace {

TEST(Utf8, DecodesWellFormedAndRefusesMalformedSequences) {
  struct Case {
    const char* bytes;
    char32_t character;
    std::size_t length;
    bool valid;
  };
  const Case cases[] = {
      {"A", 'A', 1, true},
      {"\xC3\xA9", 0xE9, 2, true},               // é
      {"\xE2\x82\xAC", 0x20AC, 3, true},         // €
      {"\xF0\x9F\x8C\x8A", 0x1F30A, 4, true},    // a wave
      {"\xC3", text::Replacement, 1, false},     // cut short
      {"\xC3(", text::Replacement, 1, false},    // not a continuation byte
      {"\xC0\xAF", text::Replacement, 1, false},  // overlong '/'
      {"\xED\xA0\x80", text::Replacement, 1, false},  // a surrogate
      {"\xF4\x90\x80\x80", text::Replacement, 1, false},  // beyond U+10FFFF
      {"\x80", text::Replacement, 1, false},     // a lone continuation byte
      {"\xFF", text::Replacement, 1, false},
  };
  for (const Case& c : cases) {
    const text::Decoded d = text::decodeAt(c.bytes, 0);
    EXPECT_EQ(d.character, c.character) << c.bytes;
    EXPECT_EQ(d.length, c.length) << c.bytes;
    EXPECT_EQ(d.valid, c.valid) << c.bytes;
    EXPECT_EQ(text::validUtf8(c.bytes), c.valid) << c.bytes;
  }
  EXPECT_EQ(text::decodeUtf8("\xC3(x\xC3\xA9"), (std::vector<char32_t>{text::Replacement, '(', 'x', 0xE9}));
}

TEST(CodePage437, EveryByteGoesToUtf8AndBack) {
  for (int b = 0; b < 256; ++b) {
    const auto byte = static_cast<unsigned char>(b);
    const std::string utf8 = text::utf8FromCodePage437(std::string(1, static_cast<char>(byte)));
    const std::vector<char32_t> characters = text::decodeUtf8(utf8);
    ASSERT_EQ(characters.size(), 1u) << b;
    EXPECT_EQ(characters[0], text::codePage437Character(byte)) << b;
    EXPECT_EQ(text::codePage437Byte(characters[0]), byte) << b;
  }
  EXPECT_EQ(text::utf8FromCodePage437("Bel\x82m"), "Belém");
  EXPECT_FALSE(text::codePage437Byte(0x0142));  // ł: the code page lacks it
  EXPECT_FALSE(text::codePage437Byte(text::Replacement));
}

TEST(CsvField, QuotedOnlyWhenItMustBe) {
  EXPECT_EQ(text::csvField("Brest"), "Brest");
  EXPECT_EQ(text::csvField(""), "");
  EXPECT_EQ(text::csvField("Saint-Malo, port"), "\"Saint-Malo, port\"");
  EXPECT_EQ(text::csvField("the \"Pool\""), "\"the \"\"Pool\"\"\"");
  EXPECT_EQ(text::csvField("two\r\nlines"), "\"two\r\nlines\"");
}

TEST(JsonString, EscapesWhatJsonNeedsAndNeverWritesBadUtf8) {
  const struct {
    std::string_view text, json;
  } cases[] = {
      {"Brest", "\"Brest\""},
      {"", "\"\""},
      {"a \"b\" \\ c", "\"a \\\"b\\\" \\\\ c\""},
      {"line\nnext\ttab\x01", "\"line\\nnext\\u0009tab\\u0001\""},
      {"Belém", "\"Belém\""},
      {"no port is named \"\xFF\"", "\"no port is named \\\"\xEF\xBF\xBD\\\"\""},
      {"cut \xC3", "\"cut \xEF\xBF\xBD\""},
  };
  for (const auto& c : cases) {
    std::string out;
    text::appendJsonString(out, c.text);
    EXPECT_EQ(out, c.json) << c.text;
    EXPECT_TRUE(text::validUtf8(out)) << c.text;
  }
}

}  // namespace
