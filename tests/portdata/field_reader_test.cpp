#include "portdata/field_reader.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

#include "portdata_fixture.h"

using portdata::FieldReader;
using portdata_test::inputOf;

namespace {

// A field to read: a text, or a number.
using Field = std::variant<std::string, double>;

struct ReadCase {
  const char* name;
  std::string bytes;
  std::vector<Field> fields;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class FieldReaderReads : public testing::TestWithParam<ReadCase> {};

TEST_P(FieldReaderReads, GivesEachField) {
  auto file = inputOf(GetParam().bytes);
  FieldReader reader(file);
  for (const Field& expected : GetParam().fields) {
    if (const auto* text = std::get_if<std::string>(&expected)) EXPECT_EQ(reader.readText(), *text);
    else EXPECT_DOUBLE_EQ(reader.readNumber(), std::get<double>(expected));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, FieldReaderReads,
    testing::Values(
        ReadCase{"CommasAndCrLf", "3,\"ab\"\r\n1,2\r\n", {3.0, std::string("ab"), 1.0, 2.0}},
        ReadCase{"LfAndLoneCr", "a\nb\rc", {std::string("a"), std::string("b"), std::string("c")}},
        ReadCase{"QuotesKeepBlanksAndCommas", "\"  x, y \",\"0001 \"\r\n",
                 {std::string("  x, y "), std::string("0001 ")}},
        ReadCase{"UnquotedLosesBlanks", "   NEW YORK  ,\tB\r\n", {std::string("NEW YORK"), std::string("B")}},
        ReadCase{"EmptyTexts", ",\r\n\"\"\r\n", {std::string(""), std::string(""), std::string("")}},
        ReadCase{"UnquotedNumberTextKeepsZeros", "0001,x", {std::string("0001"), std::string("x")}},
        ReadCase{"AfterClosingMarkIgnored", "\"ab\"cd,e", {std::string("ab"), std::string("e")}},
        ReadCase{"QuoteEndsAtLineEnd", "\"ab\r\nc", {std::string("ab"), std::string("c")}},
        ReadCase{"NumberForms", " -12.5 , +7, .5, 3., 1E3, 2.5e-1,-0\r\n",
                 {-12.5, 7.0, 0.5, 3.0, 1000.0, 0.25, 0.0}},
        ReadCase{"BlankLinesBeforeNumber", "\r\n\r\n  42\r\n", {42.0}},
        ReadCase{"NumberAtEndOfFile", "5", {5.0}},
        ReadCase{"ClosingMarkAtEndOfFile", "\"ab\",\"cd\"", {std::string("ab"), std::string("cd")}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ErrorCase {
  const char* name;
  std::string bytes;
  int fieldsBefore;  // texts read successfully before the failing number or text
  bool failingIsNumber;
  int error;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.name; }

class FieldReaderFails : public testing::TestWithParam<ErrorCase> {};

TEST_P(FieldReaderFails, RaisesTheErrorNumber) {
  const auto& c = GetParam();
  auto file = inputOf(c.bytes);
  FieldReader reader(file);
  for (int i = 0; i < c.fieldsBefore; ++i) reader.readText();
  try {
    if (c.failingIsNumber) reader.readNumber();
    else reader.readText();
    FAIL() << "no error";
  } catch (const platform::DosError& e) {
    EXPECT_EQ(e.number, c.error);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Errors, FieldReaderFails,
    testing::Values(ErrorCase{"TextPastEnd", "a,b\r\n", 2, false, platform::err::InputPastEnd},
                    ErrorCase{"TextInEmptyFile", "", 0, false, platform::err::InputPastEnd},
                    ErrorCase{"CutInsideLastQuotedText", "\"ab\",\"cd", 1, false, platform::err::InputPastEnd},
                    ErrorCase{"CutAfterOpeningMark", "\"ab\",\"", 1, false, platform::err::InputPastEnd},
                    ErrorCase{"NumberPastEnd", "a\r\n  \r\n", 1, true, platform::err::InputPastEnd},
                    ErrorCase{"Letters", "abc,1", 0, true, platform::err::BadNumber},
                    ErrorCase{"TrailingLetters", "12abc,1", 0, true, platform::err::BadNumber},
                    ErrorCase{"EmptyNumberField", ",1", 0, true, platform::err::BadNumber},
                    ErrorCase{"QuotedNumber", "\"12\",1", 0, true, platform::err::BadNumber},
                    ErrorCase{"ExponentWithoutDigits", "1E,2", 0, true, platform::err::BadNumber},
                    ErrorCase{"TooLarge", "1E999", 0, true, platform::err::BadNumber},
                    ErrorCase{"TwoNumbersInOneField", "1 2,3", 0, true, platform::err::BadNumber}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
