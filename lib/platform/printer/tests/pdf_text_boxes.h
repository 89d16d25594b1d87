#pragma once
// A PDF as poppler reads it (pdftotext -bbox): each sheet's size and the box of every word,
// in points from the sheet's top-left corner, for checks of what lands where on the paper.
#include <string>
#include <vector>

namespace printer_pdf {

struct WordBox {
  std::string text;
  double left = 0, top = 0, right = 0, bottom = 0;
};

struct Sheet {
  double width = 0, height = 0;
  std::vector<WordBox> words;
};

// The standard output of a shell command (its errors dropped), for poppler's tools.
std::string commandOutput(const std::string& command);
bool popplerInstalled();

// The sheets of the PDF file at path, in order; none when poppler cannot read it.
std::vector<Sheet> readSheets(const std::string& path);

}  // namespace printer_pdf
