// scdc: compiles a screen image's text source into the 3840-byte .scd the programs load,
// and turns an .scd back into text for review.
//
//   scdc compile <source.txt> <image.scd>
//   scdc decompile <image.scd> [<source.txt>]     (standard output without a second name)
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/base/program_options.h"
#include "tools/scd/image_source.h"

using screen::kScreenImageBytes, screen::ScreenImage;

namespace {

// A source is a few kilobytes; anything much larger is not one.
constexpr std::size_t kMaxSourceBytes = 1 << 20;

const platform::ProgramHelp kHelp{
    .name = "scdc",
    .synopsis =
        "scdc compile SOURCE IMAGE\n"
        "scdc decompile IMAGE [SOURCE]",
    .description =
        "Compiles a screen image's text source (the characters as UTF-8 and a layer of\n"
        "attributes) into the 3840-byte .scd image the programs load, and turns an image\n"
        "back into its source for review: on the standard output without SOURCE or with -.",
    .files =
        "SOURCE   the image's text source (data/screens/*.txt)\n"
        "IMAGE    the .scd image, written whole or not at all",
    .exitStatus =
        "0    done\n"
        "1    a file could not be read or written, or the source is wrong (its line named)\n"
        "2    a bad command line\n"
        "255  an unknown option",
};

int usage() {
  std::fputs(
      "usage: scdc compile <source.txt> <image.scd>\n"
      "       scdc decompile <image.scd> [<source.txt>]\n",
      stderr);
  return 2;
}

// Reads at most limit bytes; sets tooLong when the file holds more.
bool readFile(const char* path, std::size_t limit, std::string& data, bool& tooLong) {
  std::FILE* f = std::fopen(path, "rb");
  if (!f) return false;
  data.clear();
  char chunk[4096];
  std::size_t n;
  tooLong = false;
  while ((n = std::fread(chunk, 1, sizeof chunk, f)) > 0) {
    if (data.size() + n > limit) {
      data.append(chunk, limit - data.size());
      tooLong = true;
      break;
    }
    data.append(chunk, n);
  }
  const bool ok = !std::ferror(f);
  std::fclose(f);
  return ok;
}

// Writes through a temporary file and a rename, so a failed run never leaves half a file
// where the build or a program expects a whole one.
bool writeFile(const std::string& path, const void* data, std::size_t size) {
  const std::string temp = path + ".tmp." + std::to_string(::getpid());
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (!f) return false;
  const bool written = std::fwrite(data, 1, size, f) == size;
  if (std::fclose(f) != 0 || !written || std::rename(temp.c_str(), path.c_str()) != 0) {
    std::remove(temp.c_str());
    return false;
  }
  return true;
}

int compile(const char* sourcePath, const char* imagePath) {
  std::string text;
  bool tooLong;
  if (!readFile(sourcePath, kMaxSourceBytes, text, tooLong)) {
    std::fprintf(stderr, "scdc: cannot read %s: %s\n", sourcePath, std::strerror(errno));
    return 1;
  }
  if (tooLong) {
    std::fprintf(stderr, "scdc: %s: larger than %zu bytes, not an image source\n", sourcePath,
                 kMaxSourceBytes);
    return 1;
  }
  ScreenImage image{};
  SourceError error;
  if (!parseImageSource(text, image, error)) {
    if (error.line > 0)
      std::fprintf(stderr, "%s:%d: %s\n", sourcePath, error.line, error.message.c_str());
    else
      std::fprintf(stderr, "%s: %s\n", sourcePath, error.message.c_str());
    return 1;
  }
  if (!writeFile(imagePath, image.data(), image.size())) {
    std::fprintf(stderr, "scdc: cannot write %s: %s\n", imagePath, std::strerror(errno));
    return 1;
  }
  return 0;
}

int decompile(const char* imagePath, const char* sourcePath) {
  std::string data;
  bool tooLong;
  if (!readFile(imagePath, kScreenImageBytes, data, tooLong)) {
    std::fprintf(stderr, "scdc: cannot read %s: %s\n", imagePath, std::strerror(errno));
    return 1;
  }
  // The programs take what there is of a short or long file; show the same, and say so.
  if (tooLong) std::fprintf(stderr, "scdc: %s: bytes after the first 3840 ignored\n", imagePath);
  if (data.size() < kScreenImageBytes) {
    std::fprintf(stderr, "scdc: %s: %zu bytes, not 3840; the rest shown as zeros\n", imagePath,
                 data.size());
  }
  ScreenImage image{};
  std::memcpy(image.data(), data.data(), data.size());
  const std::string text = formatImageSource(image);
  if (!sourcePath || std::strcmp(sourcePath, "-") == 0) {
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
  }
  if (!writeFile(sourcePath, text.data(), text.size())) {
    std::fprintf(stderr, "scdc: cannot write %s: %s\n", sourcePath, std::strerror(errno));
    return 1;
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  platform::takeStandardOptions(argc, argv, kHelp);
  if (argc == 4 && std::strcmp(argv[1], "compile") == 0) return compile(argv[2], argv[3]);
  if ((argc == 3 || argc == 4) && std::strcmp(argv[1], "decompile") == 0) {
    return decompile(argv[2], argc == 4 ? argv[3] : nullptr);
  }
  return usage();
}
