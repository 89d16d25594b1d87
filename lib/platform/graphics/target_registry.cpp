// The window and terminal targets that the program registered.
#include "platform/graphics/target.h"

namespace platform::graphics {

namespace {

TargetMaker& makerOf(LinkedTarget which) {
  static TargetMaker window = nullptr, terminal = nullptr;
  return which == LinkedTarget::Window ? window : terminal;
}

}  // namespace

void registerTarget(LinkedTarget which, TargetMaker make) { makerOf(which) = make; }

std::unique_ptr<Target> makeRegisteredTarget(LinkedTarget which) {
  const TargetMaker make = makerOf(which);
  return make ? make() : nullptr;
}

}  // namespace platform::graphics
