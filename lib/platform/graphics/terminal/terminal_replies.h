#pragma once
// What a terminal answers to the questions the terminal target asks before it draws: the
// primary device attributes (ESC [ ? a ; b ; ... c, sixel graphics being attribute 4), the
// cell size (ESC [ 6 ; h ; w t), the text area's size in pixels (ESC [ 4 ; h ; w t) and
// whether mouse reports in pixels (mode 1016) are known (ESC [ ? 1016 ; s $ y, s 1 to 4).
#include <string>
#include <string_view>

namespace platform::graphics {

struct TerminalReplies {
  bool attributesSeen = false;  // the device-attributes answer came (terminals answer in order)
  bool sixel = false;           // and it names attribute 4
  int cellWidth = 0, cellHeight = 0;  // pixels; 0 when not answered
  int areaWidth = 0, areaHeight = 0;  // pixels; 0 when not answered
  bool pixelMouse = false;            // the terminal knows mode 1016 and may switch it on
};

// Takes the complete answers out of pending into replies; the other bytes (keys typed
// meanwhile) are appended to other in their order. An answer cut off at the end stays in
// pending until more bytes come, or the caller gives up and treats it as typed.
void takeReplies(std::string& pending, TerminalReplies& replies, std::string& other);

}  // namespace platform::graphics
