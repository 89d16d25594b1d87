#pragma once
// A text-mode dialog of the chart (the ident move, the airport search): graphics left for
// the text screen, and the console on the display while it lasts, since with no terminal
// the keys come from the graphics target alone, not from standard input.

namespace mapdeck {

class TextDialog {
 public:
  TextDialog();  // pointer hidden, graphics left, the console on the cleared display
  TextDialog(const TextDialog&) = delete;
  TextDialog& operator=(const TextDialog&) = delete;

  // The console back where it was: before a fatal report, and by backToChart.
  void endText();
  // endText, then back to graphics with the pointer shown.
  void backToChart();

 private:
  bool consoleWasOnDisplay_;
};

}  // namespace mapdeck
