#pragma once

namespace calm {

/// A place for the phone's display metrics; all zero until someone fills them in.
struct DisplayMetricsAndroid {
  static inline float Density = 0, ScaledDensity = 0, XDPI = 0, YDPI = 0;
  static inline int DensityDPI = 0, HeightPixels = 0, WidthPixels = 0;
};

}  // namespace calm
