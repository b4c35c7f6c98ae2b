/*
 * Checks the calculator from text to number and one level down. A table of sums goes through
 * Expressions::Calculate, which answers with a value and a status; a second group holds texts that
 * throw instead; the last takes SplitExpression and TryGetOperator on their own, where the left
 * neighbour decides what a sign means.
 */
#include "minigames/jianPan/Expressions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace purple {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Priorities and directions, unary signs, remainders, bit words in either case and wrapping shifts, loose numbers,
// trailing letters, division by zero, and the ways of reading nothing or too much.
TEST(Expressions, GiveAValueAndAStatus) {
  struct Row {
    const char* input;
    double value, status;
  };
  // -2^2 is 4 because the sign binds tighter than the power: (-2)^2. ~5 AND -3 is -6 & -3, which
  // is -8, and 1<<33 is 2 because the count wraps at 32 and leaves a shift by 1.
  const Row rows[] = {
      {"2+3*4", 14, 0},  {"(2+3)*4", 20, 0},     {"2^3^2", 512, 0},     {"-2^2", 4, 0},           {"5--3-1", 7, 0},
      {"-7%3", -1, 0},   {"1 << 4 or 1", 17, 0}, {"~5 AND -3", -8, 0},  {"1<<33", 2, 0},          {"-8>>1", -4, 0},
      {".5+5.", 5.5, 0}, {"5+3C", 8, 0},         {"1/0", kInfinity, 0}, {"0/0", std::nan(""), 0}, {"5+", 0, -1},
      {"", 0, -1},       {"()", 0, -1},          {"2(3)", 0, -1},       {"2+3)", 0, -1},          {"5~3", 0, -1},
      {"*5", 0, -1},     {"1.2.3", 0, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.input);
    const auto [value, status] = Expressions::Calculate(row.input);
    EXPECT_EQ(status, row.status);
    // NaN does not equal even itself, so 0/0 needs its own check.
    if (std::isnan(row.value)) {
      EXPECT_TRUE(std::isnan(value)) << value;
    } else {
      EXPECT_EQ(value, row.value);
    }
  }
}

TEST(Expressions, ThrowWhereTheTextCannotBeReadAtAll) {
  EXPECT_THAT([] { Expressions::Calculate("(2+3"); },
              testing::ThrowsMessage<InvalidOperationError>(testing::StrEq("无法在左括号上执行运算。")));
  EXPECT_THROW(Expressions::Calculate("2)"), InvalidOperationError);
  EXPECT_THAT([] { Expressions::Calculate("1.5 AND 1"); },
              testing::ThrowsMessage<InvalidCastError>(testing::StrEq("AND 运算符必须用于两个整数。")));
  // 4294967296 is whole but is 2^32, one past the largest unsigned 32-bit value, so size is
  // refused as well as a fraction.
  EXPECT_THROW(Expressions::Calculate("1 OR 4294967296"), InvalidCastError);
}

TEST(Expressions, SplitIntoFreshTokensThatSayWhatTheyAre) {
  int status = 0;
  const Tokens tokens = Expressions::SplitExpression("-1 a n d (2)", status);
  ASSERT_EQ(status, 0);
  std::vector<std::string> texts;
  for (const Token& token : tokens) texts.push_back(token->toString());
  EXPECT_THAT(texts, testing::ElementsAre("运算符：取负号 [-]", "操作数：1", "运算符：按位与 [AND]",
                                          "运算符：左括号 [(]", "操作数：2", "运算符：右括号 [)]"));

  const Token number = tokens[1];
  // Shared pointers compare by address, so this demands two separate objects.
  EXPECT_NE(Expressions::TryGetOperator("+", number), Expressions::TryGetOperator("+", number));
  EXPECT_EQ(Expressions::TryGetOperator("+", number)->Priority(), 12);
  // With no left neighbour the plus is a sign and ranks 15, above the 12 of addition.
  EXPECT_EQ(Expressions::TryGetOperator("+", nullptr)->Priority(), 15);
  EXPECT_EQ(Expressions::TryGetOperator("~", number), nullptr);

  const auto plus = Expressions::TryGetOperator("+", number);
  const std::vector<double> one{1};
  EXPECT_THAT([&] { plus->Calculate(&one); }, testing::ThrowsMessage<std::invalid_argument>(
                                                  testing::StrEq("+ 运算符需要 2 个操作数，但只找到 1 个。")));
  EXPECT_THROW(plus->Calculate(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace purple
