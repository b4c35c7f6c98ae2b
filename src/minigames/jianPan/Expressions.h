#pragma once

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The calculator's arithmetic: infix text to postfix tokens by priority and direction, then a stack of doubles.
namespace purple {

/// An operator met a value it cannot work on: a bit operation on a fraction.
struct InvalidCastError : std::runtime_error {
  using std::runtime_error::runtime_error;
};
/// A bracket reached the evaluation, or a close bracket found nothing before it.
struct InvalidOperationError : std::logic_error {
  using std::logic_error::logic_error;
};

struct IOperatorOrOperand {
  virtual ~IOperatorOrOperand() = default;
  virtual bool IsOperator() const = 0;
  virtual bool IsOperand() const = 0;
  virtual std::string toString() const = 0;
};

struct OperandInfo : IOperatorOrOperand {
  explicit OperandInfo(double value) : Value(value) {}

  double Value;

  bool IsOperator() const override { return false; }
  bool IsOperand() const override { return true; }
  std::string toString() const override;
};

enum class OperatingDirection { LeftToRight, RightToLeft, None };

class OperatorBase : public IOperatorOrOperand {
 public:
  bool IsOperator() const override { return true; }
  bool IsOperand() const override { return false; }
  virtual std::string OperatorSymbol() const = 0;
  virtual std::string OperatorName() const = 0;
  /// Higher binds tighter.
  virtual int Priority() const = 0;
  virtual OperatingDirection Direction() const = 0;
  virtual int OperandCount() const = 0;
  std::string toString() const override;

  /// Throws std::invalid_argument when `operands` is missing or holds the wrong number of values.
  double Calculate(const std::vector<double>* operands) const;

 protected:
  virtual double OnCalculate(const std::vector<double>& operands) const = 0;
};

using Token = std::shared_ptr<IOperatorOrOperand>;
using Tokens = std::vector<Token>;

struct Expressions {
  /// {value, 0}, or {0, -1} when the text cannot be read or leaves no single value. Some unreadable texts throw:
  /// an unclosed bracket, a close bracket with nothing before it, a bit operation on a fraction.
  static std::array<double, 2> Calculate(const std::string& expression);
  /// `res` is 0, or -1 with the tokens converted so far.
  static Tokens ConvertInfixToPostfix(const std::string& expression, int& res);
  /// `resCheck` is 0, or -1 with the tokens found so far.
  static Tokens SplitExpression(const std::string& expression, int& resCheck);
  /// A new operator for `exp` where it follows `leftItem` (none at the start), or none.
  static std::shared_ptr<OperatorBase> TryGetOperator(const std::string& exp, const Token& leftItem);
};

}  // namespace purple
