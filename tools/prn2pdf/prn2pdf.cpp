// prn2pdf IN OUT: renders a printer stream saved by `printer = file PATH` as a PDF file, for
// a pilot who printed to a file. Exit status 0 when OUT was written, 1 otherwise.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "common/text/file_io.h"
#include "platform/base/program_options.h"
#include "platform/printer/pdf_writer.h"

namespace {

const platform::ProgramHelp kHelp{
    .name = "prn2pdf",
    .synopsis = "prn2pdf IN OUT",
    .description =
        "Renders a printer stream saved with \"printer = file PATH\" as the PDF the pdf and\n"
        "cups targets make: US Letter, code page 437 in DejaVu Sans Mono, condensed print\n"
        "and form feeds as the printer takes them.",
    .files =
        "IN    the saved printer stream\n"
        "OUT   the PDF, written whole or not at all",
    .exitStatus =
        "0    OUT was written\n"
        "1    a bad command line, IN could not be read or rendered, or OUT not written\n"
        "255  an unknown option",
};

}  // namespace

int main(int argc, char** argv) {
  platform::takeStandardOptions(argc, argv, kHelp);
  if (argc != 3) {
    std::fprintf(stderr, "usage: prn2pdf IN OUT\n");
    return 1;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "prn2pdf: cannot read %s: %s\n", argv[1], std::strerror(errno));
    return 1;
  }
  const std::string stream((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) {
    std::fprintf(stderr, "prn2pdf: cannot read %s\n", argv[1]);
    return 1;
  }
  const std::string pdf = platform::printer::renderPdf(stream);
  if (pdf.empty()) {
    std::fprintf(stderr, "prn2pdf: the stream could not be rendered\n");
    return 1;
  }
  // Written whole or not at all: a failed run keeps the PDF that was there.
  if (const common::WriteResult written = common::writeWholeFile(argv[2], pdf); !written) {
    std::fprintf(stderr, "prn2pdf: cannot write %s: %s\n", argv[2], std::strerror(written.error));
    return 1;
  }
  return 0;
}
