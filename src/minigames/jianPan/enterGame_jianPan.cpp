/*
 * Runs a pocket calculator that keeps its state in the text of its two lines. Keys append to the
 * input line until CalculatorRes hands it to purple::Expressions, rounds the value, turns it into
 * text and pops it onto the result line. A filled result line marks a finished sum, which is how
 * InputStr knows to start afresh.
 */
#include "minigames/jianPan/enterGame_jianPan.h"

#include <cmath>

#include "engine/tween/Tween.h"
#include "minigames/jianPan/Expressions.h"
#include "shell/MyGameManager.h"

namespace calm {

CALM_COMPONENT(enterGame_jianPan) { FIELDS(jiSuanQi_txt_input, jiSuanQi_txt_res, placeholder); }

namespace {

constexpr std::size_t kInputLimit = 16, kSumLimit = 17;
constexpr double kDecimals = 1e5, kRoundingLimit = 1e16;
/// The general format: 15 significant digits, and an exponent from 15 up or from -5 down.
constexpr int kDigits = 15, kSmallestPlainExponent = -4;
constexpr float kResultPopScale = 1.12f, kResultPopSeconds = 0.35f;

/// To the nearest, ties to the even neighbour; values too large to have decimals stay as they are.
double roundToDecimals(double value) {
  // The negated test also returns NaN unrounded, since NaN is not less than the limit.
  if (!(std::abs(value) < kRoundingLimit)) return value;
  // 1/3 becomes 33333.33, then 33333, then 0.33333; 0.000005 becomes 0.5, a tie that goes to 0.
  return std::nearbyint(value * kDecimals) / kDecimals;
}

std::string trimZeros(std::string digits) {
  while (!digits.empty() && digits.back() == '0') digits.pop_back();
  return digits;
}

std::string word(const char* chinese, const char* english) {
  return MyGameManager::language == Language::Chinese ? chinese : english;
}

}  // namespace

std::string enterGame_jianPan::resultText(double value) {
  if (std::isnan(value)) return word("无定义", "Undefined");
  if (std::isinf(value)) return value > 0 ? word("无穷大", "Infinity") : word("负无穷大", "-Infinity");
  // Negative zero lands here too, so -0.000001, rounded to -0, shows no sign.
  if (value == 0) return "0";
  // d.dddddddddddddde±x: the first digit, fourteen more, and the exponent.
  const std::string scientific = format("{:.{}e}", std::abs(value), kDigits - 1);
  const std::size_t e = scientific.find('e');
  // 0.33333 is written 3.33330000000000e-01, which gives the digits 333330000000000 without the
  // point, and the exponent -1.
  const std::string digits = scientific.substr(0, 1) + scientific.substr(2, e - 2);
  const int exponent = std::stoi(scientific.substr(e + 1));
  const std::string sign = value < 0 ? "-" : "";
  if (exponent >= kDigits || exponent < kSmallestPlainExponent) {
    const std::string fraction = trimZeros(digits.substr(1));
    return format("{}{}{}{}E{}{:02}", sign, digits[0], fraction.empty() ? "" : ".", fraction, exponent < 0 ? '-' : '+',
                  std::abs(exponent));
  }
  // 0.0005 has exponent -4, so three zeros stand between the point and the 5.
  if (exponent < 0) return sign + "0." + std::string(std::size_t(-exponent - 1), '0') + trimZeros(digits);
  // 12.5 has exponent 1, so two digits are whole and the rest, less its trailing zeros, is the
  // fraction 5.
  const std::string whole = digits.substr(0, std::size_t(exponent) + 1);
  const std::string fraction = trimZeros(digits.substr(std::size_t(exponent) + 1));
  return sign + whole + (fraction.empty() ? "" : "." + fraction);
}

void enterGame_jianPan::onEnable() {
  jiSuanQi_txt_input->text.clear();
  jiSuanQi_txt_res->text.clear();
}

void enterGame_jianPan::onLateUpdate() {
  if (placeholder) placeholder->setActive(jiSuanQi_txt_input->text.empty() && jiSuanQi_txt_res->text.empty());
}

void enterGame_jianPan::InputStr(const std::string& str) {
  if (!jiSuanQi_txt_res->text.empty()) onEnable();
  std::string& input = jiSuanQi_txt_input->text;
  input += str;
  if (input.size() >= kInputLimit) input.clear();
}

void enterGame_jianPan::CalculatorRes() {
  const std::string input = jiSuanQi_txt_input->text;
  if (input.empty()) return;
  if (input.front() == '*' || input.front() == '/' || input.size() >= kSumLimit) return onEnable();
  std::array<double, 2> result{};
  try {
    result = purple::Expressions::Calculate(input);
  } catch (const std::exception& mistake) {
    // An open bracket, a stray close bracket, a fraction in a bit operation: the key does nothing.
    Log::info("计算器：{}", mistake.what());
    return;
  }
  if (result[1] != 0) return onEnable();
  showResult(resultText(roundToDecimals(result[0])));
}

void enterGame_jianPan::showResult(const std::string& text) {
  jiSuanQi_txt_res->text = text;
  const Ref<Object> line = jiSuanQi_txt_res->object();
  // A pop still running would go on setting the scale, so it ends before the new one starts.
  tweens.cancel(line);
  line->setLocalScale(kResultPopScale);
  tweens.scale(line, 1, kResultPopSeconds).ease(Ease::OutBack);
}

}  // namespace calm
