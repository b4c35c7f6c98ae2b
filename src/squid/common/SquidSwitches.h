#pragma once

namespace calm {

/// The staged games' test switches, which only this family reads. `--set name=value` writes any of them before the
/// game boots; a number of -1 forces nothing.
struct SquidSwitches {
  /// The round's clock runs long, or as the table sets it.
  static inline bool isYouYuGameLongTime = false, isSetYouYuGameTime = false;
  /// The player cannot be knocked out.
  static inline bool isWuDi = false;
  /// The obstacle run's map: hidden, or forced to one.
  static inline bool isHideKuPaoMap = false;
  static inline int kuPaoCurMap = -1;
};

}  // namespace calm
