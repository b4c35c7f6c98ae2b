#pragma once

#include "engine/slice/Slicer.h"

namespace calm {

/// Sets up the sprite slicer. The settings go to its current controller.
class CutManager {
 public:
  Ref<SpriteSlicer> AddCutControl(Ref<Object> go) const {
    const Ref<SpriteSlicer> control = go->add<SpriteSlicer>();
    control->addForce = false;
    SetSlicerType(SpriteSlicer::Type::Linear);
    return control;
  }
  void SetSlicerType(SpriteSlicer::Type type) const { SpriteSlicer::current()->sliceType = type; }
  void SetControlLine(Color col) const { SpriteSlicer::current()->lineColor = col; }
  void SetControlLineWidth(float val) const { SpriteSlicer::current()->lineWidth = val; }
  void AddCutObj(Ref<Object> go) const { go->add<Sliceable>(); }
};

}  // namespace calm
