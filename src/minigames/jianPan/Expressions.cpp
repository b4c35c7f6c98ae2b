/*
 * Evaluates a text of numbers, brackets, and arithmetic and bit operators. SplitExpression cuts
 * the text into tokens, ConvertInfixToPostfix orders them by priority and direction, and Calculate
 * runs the result on a stack of doubles. Whether a sign is unary or binary is settled while
 * splitting, from the token to its left. Failure comes out in two ways, so callers must handle
 * both: a status of -1, or an exception, as for a bit operation on a fraction.
 */
#include "minigames/jianPan/Expressions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <stack>

namespace purple {
namespace {

using Direction = OperatingDirection;

// A higher priority binds tighter. The direction decides between equal priorities, and
// operandCount is how many values the operator takes off the stack.
struct Description {
  const char* symbol;
  const char* name;
  int priority;
  Direction direction;
  int operandCount;
};

/// An operator whose class gives its `kDescription` and its static `apply`.
template <class Kind>
class Operator : public OperatorBase {
 public:
  // Kind is still incomplete while this class is being made its base, so it is named only inside
  // member bodies, which are instantiated later.
  std::string OperatorSymbol() const override { return Kind::kDescription.symbol; }
  std::string OperatorName() const override { return Kind::kDescription.name; }
  int Priority() const override { return Kind::kDescription.priority; }
  OperatingDirection Direction() const override { return Kind::kDescription.direction; }
  int OperandCount() const override { return Kind::kDescription.operandCount; }

 protected:
  // Reached through Calculate, which has already compared the number of operands; that is why the
  // apply functions index without a check.
  double OnCalculate(const std::vector<double>& operands) const override { return Kind::apply(operands); }
};

/// A bit operation works on whole numbers that a 32-bit integer holds.
std::int32_t integral(double value, const char* mistake) {
  // The range test is negated so that NaN, for which every comparison is false, throws too. It
  // must come before the cast, which is undefined for a value out of range. 2147483648 fails the
  // first test and 1.5 the second.
  if (!(value >= INT32_MIN && value <= INT32_MAX) || value != std::trunc(value)) throw InvalidCastError(mistake);
  return std::int32_t(value);
}

template <class Bits>
double bitwise(const std::vector<double>& operands, const char* mistake, Bits bits) {
  // Both operands pass through 32 bits, and any 32-bit result fits a double exactly.
  const std::int32_t a = integral(operands[0], mistake);
  return double(bits(a, integral(operands[1], mistake)));
}

// Shifts wrap, as they do in 32 bits: they are done on the unsigned pattern.
std::int32_t shiftLeft(std::int32_t a, std::int32_t b) { return std::int32_t(std::uint32_t(a) << (b & 31)); }
// Only the low five bits of the count are used, so 33 shifts by 1 and -1 by 31. The sign is kept:
// -8 >> 1 is -4.
std::int32_t shiftRight(std::int32_t a, std::int32_t b) { return a >> (b & 31); }

}  // namespace

// clang-format off
struct OperatorOpenBracket : Operator<OperatorOpenBracket> {
  // With the highest priority an opening bracket never pushes a waiting operator out. One that is
  // never closed ends up in the postfix, where its operand count of 0 passes the check and apply
  // throws: "(1" does this.
  static constexpr Description kDescription{"(", "左括号", INT_MAX, Direction::None, 0};
  static double apply(const std::vector<double>&) { throw InvalidOperationError("无法在左括号上执行运算。"); }
};
struct OperatorCloseBracket : Operator<OperatorCloseBracket> {
  // ConvertInfixToPostfix uses it up as it meets it, so it never gets into the postfix.
  static constexpr Description kDescription{")", "右括号", 0, Direction::None, 2};
  static double apply(const std::vector<double>&) { throw InvalidOperationError("无法在右括号上执行运算。"); }
};
struct OperatorPositive : Operator<OperatorPositive> {
  static constexpr Description kDescription{"+", "取正号", 15, Direction::RightToLeft, 1};
  static double apply(const std::vector<double>& x) { return x[0]; }
};
struct OperatorNegative : Operator<OperatorNegative> {
  // Unary signs bind tighter than the power: -2^2 is (-2)^2 = 4, while 2^-1 still gives 0.5, as
  // the sign does not push the waiting power out.
  static constexpr Description kDescription{"-", "取负号", 15, Direction::RightToLeft, 1};
  static double apply(const std::vector<double>& x) { return -x[0]; }
};
struct OperatorBitReverse : Operator<OperatorBitReverse> {
  // The operand must be a whole 32-bit number; ~5 is -6.
  static constexpr Description kDescription{"~", "按位取反", 15, Direction::RightToLeft, 1};
  static double apply(const std::vector<double>& x) { return ~integral(x[0], "~ 运算符必须用于整数。."); }
};
struct OperatorPower : Operator<OperatorPower> {
  // Groups from the right: 2^3^2 is 2^9 = 512, not 8^2 = 64.
  static constexpr Description kDescription{"^", "取幂", 14, Direction::RightToLeft, 2};
  static double apply(const std::vector<double>& x) { return std::pow(x[0], x[1]); }
};
struct OperatorMultiply : Operator<OperatorMultiply> {
  static constexpr Description kDescription{"*", "乘号", 13, Direction::LeftToRight, 2};
  static double apply(const std::vector<double>& x) { return x[0] * x[1]; }
};
struct OperatorDivide : Operator<OperatorDivide> {
  // This is floating-point division: with IEEE doubles a zero divisor gives an infinity or NaN and
  // no exception, and Calculate still reports success.
  static constexpr Description kDescription{"/", "除号", 13, Direction::LeftToRight, 2};
  static double apply(const std::vector<double>& x) { return x[0] / x[1]; }
};
struct OperatorMod : Operator<OperatorMod> {
  // Takes fractions, and the result has the sign of the left operand: 5.5 % 2 is 1.5, and -7 % 3
  // is -1.
  static constexpr Description kDescription{"%", "取余", 13, Direction::LeftToRight, 2};
  static double apply(const std::vector<double>& x) { return std::fmod(x[0], x[1]); }
};
struct OperatorPlus : Operator<OperatorPlus> {
  static constexpr Description kDescription{"+", "加号", 12, Direction::LeftToRight, 2};
  static double apply(const std::vector<double>& x) { return x[0] + x[1]; }
};
struct OperatorMinus : Operator<OperatorMinus> {
  static constexpr Description kDescription{"-", "减号", 12, Direction::LeftToRight, 2};
  static double apply(const std::vector<double>& x) { return x[0] - x[1]; }
};
struct OperatorBitShiftLeft : Operator<OperatorBitShiftLeft> {
  // Shifts come after sums: 1 << 2 + 1 is 1 << 3 = 8.
  static constexpr Description kDescription{"<<", "左移", 11, Direction::LeftToRight, 2};
  static double apply(const std::vector<double>& x) { return bitwise(x, "<< 运算符必须用于两个整数。", shiftLeft); }
};
struct OperatorBitShiftRight : Operator<OperatorBitShiftRight> {
  static constexpr Description kDescription{">>", "右移", 11, Direction::LeftToRight, 2};
  static double apply(const std::vector<double>& x) { return bitwise(x, ">> 运算符必须用于两个整数。", shiftRight); }
};
struct OperatorBitAnd : Operator<OperatorBitAnd> {
  // AND binds tighter than XOR, and XOR tighter than OR: 6 OR 5 AND 3 is 6 OR 1 = 7.
  static constexpr Description kDescription{"AND", "按位与", 8, Direction::LeftToRight, 2};
  static double apply(const std::vector<double>& x) { return bitwise(x, "AND 运算符必须用于两个整数。", std::bit_and<>()); }
};
struct OperatorBitXor : Operator<OperatorBitXor> {
  static constexpr Description kDescription{"XOR", "按位异或", 7, Direction::LeftToRight, 2};
  static double apply(const std::vector<double>& x) { return bitwise(x, "XOR 运算符必须用于两个整数。", std::bit_xor<>()); }
};
struct OperatorBitOr : Operator<OperatorBitOr> {
  static constexpr Description kDescription{"OR", "按位或", 6, Direction::LeftToRight, 2};
  static double apply(const std::vector<double>& x) { return bitwise(x, "OR 运算符必须用于两个整数。", std::bit_or<>()); }
};
// clang-format on

std::string OperandInfo::toString() const { return fmt::format("操作数：{}", Value); }

std::string OperatorBase::toString() const { return "运算符：" + OperatorName() + " [" + OperatorSymbol() + "]"; }

double OperatorBase::Calculate(const std::vector<double>* operands) const {
  if (!operands) throw std::invalid_argument("找不到操作数。");
  // Guards the indexing in the apply functions; a wrong count throws before any operand is read.
  if (int(operands->size()) != OperandCount()) {
    throw std::invalid_argument(
        fmt::format("{} 运算符需要 {} 个操作数，但只找到 {} 个。", OperatorSymbol(), OperandCount(), operands->size()));
  }
  return OnCalculate(*operands);
}

// Returns null both for text that is no operator and for the start of a longer one, such as "<"
// before "<<". leftItem is the token before, null at the start of the expression.
std::shared_ptr<OperatorBase> Expressions::TryGetOperator(const std::string& exp, const Token& leftItem) {
  std::string text = exp;
  // Makes the word operators work in either case. The unsigned char matters, as toupper is
  // undefined for negative values.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
  // Brackets are accepted after any token, so 2(3) splits without error; it fails later, in
  // Calculate, with two values left.
  if (text == "(") return std::make_shared<OperatorOpenBracket>();
  if (text == ")") return std::make_shared<OperatorCloseBracket>();

  const auto* bracket = dynamic_cast<const OperatorCloseBracket*>(leftItem.get());
  // After a value or a closing bracket an operator must be binary; elsewhere it can only be a
  // prefix. In 3 - -2 the first minus subtracts and the second negates.
  if (leftItem && (leftItem->IsOperand() || bracket)) {
    if (text == "+") return std::make_shared<OperatorPlus>();
    if (text == "-") return std::make_shared<OperatorMinus>();
    if (text == "*") return std::make_shared<OperatorMultiply>();
    if (text == "/") return std::make_shared<OperatorDivide>();
    if (text == "%") return std::make_shared<OperatorMod>();
    if (text == "^") return std::make_shared<OperatorPower>();
    if (text == "<<") return std::make_shared<OperatorBitShiftLeft>();
    if (text == ">>") return std::make_shared<OperatorBitShiftRight>();
    if (text == "AND") return std::make_shared<OperatorBitAnd>();
    if (text == "OR") return std::make_shared<OperatorBitOr>();
    if (text == "XOR") return std::make_shared<OperatorBitXor>();
    return nullptr;
  }
  if (text == "+") return std::make_shared<OperatorPositive>();
  if (text == "-") return std::make_shared<OperatorNegative>();
  if (text == "~") return std::make_shared<OperatorBitReverse>();
  return nullptr;
}

Tokens Expressions::SplitExpression(const std::string& expression, int& resCheck) {
  Tokens tokens;
  std::string number, symbol;
  // An operator collected so far joins the tokens once it reads as one.
  const auto takeSymbol = [&] {
    if (auto found = TryGetOperator(symbol, tokens.empty() ? nullptr : tokens.back())) {
      tokens.push_back(std::move(found));
      symbol.clear();
    }
  };
  // Stays -1 through the early returns below, which hand back the tokens found so far.
  resCheck = -1;
  // The added space ends a number that stands last in the text.
  for (const char c : expression + " ") {
    if (std::isdigit(static_cast<unsigned char>(c)) || c == '.') {
      if (!symbol.empty()) {
        takeSymbol();
        // What stands before a digit must already have read as an operator: in 2<3 the lone "<" is
        // still pending, so the split fails.
        if (!symbol.empty()) return tokens;
      }
      number += c;
      continue;
    }
    if (!number.empty()) {
      double value = 0;
      const char* end = number.data() + number.size();
      const auto [stop, error] = std::from_chars(number.data(), end, value, std::chars_format::fixed);
      // The number must be used up to its end, so 1.2.3 fails at its second point and a lone point
      // fails at once.
      if (error != std::errc() || stop != end) return tokens;
      tokens.push_back(std::make_shared<OperandInfo>(value));
      number.clear();
    }
    // Spaces end a number but not an operator, so "< <" reads as "<<".
    if (!std::isspace(static_cast<unsigned char>(c))) symbol += c;
    // Tried after each character, so an operator is taken as soon as it matches; no operator may
    // therefore begin with another that is valid in the same place.
    if (!symbol.empty()) takeSymbol();
  }
  resCheck = 0;
  return tokens;
}

Tokens Expressions::ConvertInfixToPostfix(const std::string& expression, int& res) {
  Tokens output;
  const Tokens tokens = SplitExpression(expression, res);
  if (res != 0) return output;
  std::stack<std::shared_ptr<OperatorBase>> operators;
  const auto isOpen = [](const std::shared_ptr<OperatorBase>& op) {
    return dynamic_cast<OperatorOpenBracket*>(op.get()) != nullptr;
  };
  for (const Token& token : tokens) {
    if (token->IsOperand()) {
      output.push_back(token);
      continue;
    }
    auto op = std::static_pointer_cast<OperatorBase>(token);
    if (dynamic_cast<OperatorCloseBracket*>(op.get())) {
      while (true) {
        // Without an opening bracket the outcome depends on what waits: "1)" finds nothing and
        // throws, while "1+2)" first moves the plus out, empties the stack and returns -1.
        if (operators.empty()) throw InvalidOperationError("Stack empty.");
        auto top = operators.top();
        operators.pop();
        if (isOpen(top)) break;
        output.push_back(top);
        if (operators.empty()) {
          res = -1;
          return output;
        }
      }
      continue;
    }
    // An open bracket is a floor: operators before it wait until it is closed.
    while (!operators.empty() && !isOpen(operators.top())) {
      const auto& top = operators.top();
      // In 8-3-2 the second minus meets an equal one that groups from the left, so the first goes
      // out and the result is 3, not 7. Equal operators that group from the right stay stacked.
      const bool yields = op->Priority() < top->Priority() ||
                          (op->Priority() == top->Priority() && top->Direction() == Direction::LeftToRight);
      if (!yields) break;
      // Must come before the pop, which destroys the element that top refers to.
      output.push_back(top);
      operators.pop();
    }
    operators.push(op);
  }
  for (; !operators.empty(); operators.pop()) output.push_back(operators.top());
  res = 0;
  return output;
}

// Returns the value and a status, 0 for success and -1 for failure; the status alone tells a
// failed expression from one that equals 0. Exceptions from the steps below pass through to the
// caller.
std::array<double, 2> Expressions::Calculate(const std::string& expression) {
  constexpr std::array<double, 2> kFailed{0, -1};
  int res = 0;
  const Tokens postfix = ConvertInfixToPostfix(expression, res);
  if (res != 0) return kFailed;
  std::vector<double> stack;
  for (const Token& token : postfix) {
    if (token->IsOperand()) {
      stack.push_back(static_cast<const OperandInfo&>(*token).Value);
      continue;
    }
    const auto& op = static_cast<const OperatorBase&>(*token);
    const std::size_t count = std::size_t(op.OperandCount());
    // An operator lacks a value, as in "2+".
    if (stack.size() < count) return kFailed;
    // Copied in stack order, so the left operand comes first: 7-2 hands over {7, 2}.
    std::vector<double> operands(stack.end() - std::ptrdiff_t(count), stack.end());
    stack.resize(stack.size() - count);
    stack.push_back(op.Calculate(&operands));
  }
  // An empty text leaves no value and "1 2" leaves two; both count as failures.
  if (stack.size() != 1) return kFailed;
  return {stack.front(), 0};
}

}  // namespace purple
