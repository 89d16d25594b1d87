#pragma once
// Where the frame buffer goes on a terminal: its size in the terminal's pixels at the top
// left, and how the terminal's pixel mouse reports map back to frame-buffer pixels.
#include "platform/display/mouse_scale.h"

namespace platform::graphics {

struct PictureSize {
  int width, height;  // terminal pixels
};

// The largest picture of the frame's shape that fits the terminal of rows x cols cells of
// cellWidth x cellHeight pixels and leaves its last row free (a picture that reached it
// would scroll the screen on many terminals): a whole multiple of the frame (at most twice) when
// one fits, else shrunk. The frame's own size when the cell size is unknown (0).
PictureSize fitPicture(int cellWidth, int cellHeight, int rows, int cols);

// The scale that makes a terminal pixel (0-based) under the picture a frame-buffer pixel.
MouseScale pictureMouseScale(PictureSize picture);
// For a terminal that reports cells only: a cell becomes the frame-buffer pixel under its
// top-left corner (8 driver units a cell when the cell size is unknown).
MouseScale cellMouseScale(PictureSize picture, int cellWidth, int cellHeight);

}  // namespace platform::graphics
