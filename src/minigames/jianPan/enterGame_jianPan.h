#pragma once

#include "engine/ui/Text.h"
#include "gameplay/MiniGame.h"

namespace calm {

/// The pocket calculator: its keys type into the input line, and "=" shows the value on the result line.
class enterGame_jianPan : public MiniGame {
 public:
  Ref<Text> jiSuanQi_txt_input, jiSuanQi_txt_res;
  /// The faint nought of an empty display.
  Ref<Object> placeholder;

  /// A key after a result starts a new sum. A sixteenth character empties the line.
  void InputStr(const std::string& str);
  /// Rounds the value to five decimals. A sum that cannot be read empties both lines.
  void CalculatorRes();

  /// As the result line shows it: "0.33333", "1E+20", or a word for an infinite or undefined value.
  static std::string resultText(double value);

 private:
  void onEnable() override;
  void onLateUpdate() override;
  void showResult(const std::string& text);
};

}  // namespace calm
