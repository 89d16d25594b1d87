#pragma once
// `graphics = auto` (and no setting): the window when the session has a display and the
// window opens, else the terminal when it shows sixel pictures, else an error that says how
// to choose.
#include <memory>

#include "platform/graphics/target.h"

namespace platform::graphics {

std::unique_ptr<Target> makeAutoTarget();

}  // namespace platform::graphics
