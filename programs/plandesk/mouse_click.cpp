#include "plandesk/mouse_click.h"

#include "plandesk/field_editing.h"
#include "plandesk/form_layout.h"
#include "plandesk/mouse_poll.h"
#include "plandesk/shell_output.h"
#include "plandesk/shell_state.h"
#include "screen/cells.h"
#include "screen/mouse.h"

using screen::SaveRect, screen::RestoreRect, screen::PaintRun, screen::MouseShow, screen::MouseHide;

namespace plandesk {

uint16_t handleClick() {
  int row, col;
  pointerCell(row, col);
  const int field = fieldAt(row, col);
  if (field >= 0) {
    enterFieldAt(field, col);
    return 0;
  }
  const MenuButton* button = buttonAt(row, col);
  if (button == nullptr) return 0;
  MouseHide();
  LitButton& lit = shell().button;
  SaveRect(button->row, button->firstCol, button->row, button->lastCol, lit.cells.data());
  lit.row = button->row;
  lit.firstCol = button->firstCol;
  lit.lastCol = button->lastCol;
  PaintRun(button->row, button->firstCol, 0, kLitButtonFg, kLitButtonBg,
           button->lastCol - button->firstCol + 1);
  lit.lit = true;
  MouseShow();
  return platform::key::word(button->scanCode, 0);  // the key the button stands for
}

void unlightButton() {
  LitButton& lit = shell().button;
  if (!lit.lit) return;
  MouseHide();
  lit.lit = false;
  RestoreRect(lit.row, lit.firstCol, lit.row, lit.lastCol, lit.cells.data());
  MouseShow();
}

}  // namespace plandesk
