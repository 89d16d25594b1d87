// `cpack -G DEB` on the build: the package is navsuite_VERSION_ARCH.deb, lists the programs,
// the screen images, the national data (when built) and the manual pages (when the build
// installs any) under /usr, and depends on the Debian packages the programs load.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/install/install_prefix.h"

namespace fs = std::filesystem;
using install_test::runQuiet;

namespace {

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

TEST(Package, CpackBuildsADebianPackageOfTheInstalledSuite) {
  TempDir out("navsuite-package-");
  std::string log;
  ASSERT_TRUE(runQuiet("cd " + quoted(NAVSUITE_BUILD_DIR) + " && " + quoted(NAVSUITE_CPACK) + " -G DEB -B " +
                           quoted(out.path()),
                       out.path() / "cpack.log", log))
      << log;
  std::string arch;
  ASSERT_TRUE(runQuiet("dpkg --print-architecture", out.path() / "arch.log", arch));
  arch.erase(arch.find_last_not_of('\n') + 1);

  fs::path deb;
  for (const auto& entry : fs::directory_iterator(out.path()))
    if (entry.path().extension() == ".deb") deb = entry.path();
  ASSERT_FALSE(deb.empty()) << log;
  EXPECT_TRUE(std::regex_match(deb.filename().string(), std::regex("navsuite_[0-9]+\\.[0-9]+\\.[0-9]+_" + arch + "\\.deb")))
      << deb.filename();

  std::string contents;
  ASSERT_TRUE(runQuiet("dpkg-deb -c " + quoted(deb), out.path() / "contents.log", contents)) << contents;
  auto lists = [&](const std::string& path) { return contents.find(" ./usr/" + path + "\n") != std::string::npos; };
  for (const char* program : {"plandesk", "routegen", "legtune", "logcalc", "hardlog", "addendum", "mapdeck",
                              "briefer", "portseek", "routebook", "logshow", "databuild"})
    EXPECT_TRUE(lists(std::string("bin/") + program)) << program << "\n" << contents;
  EXPECT_TRUE(lists("share/navsuite/afpi.scd")) << contents;
  EXPECT_TRUE(lists("share/doc/navsuite/copyright")) << contents;
  if (install_test::nationalDataBuilt()) {
    for (const char* file : {"apt.idx", "apt.dat", "windalft.loc", "nav2low.xrf"})
      EXPECT_TRUE(lists(std::string("share/navsuite/") + file)) << file << "\n" << contents;
  }
  if (contents.find("./usr/share/man/") != std::string::npos) {
    for (const char* page : {"man1/plandesk.1", "man1/routegen.1", "man1/mapdeck.1"})
      EXPECT_NE(contents.find(std::string("./usr/share/man/") + page), std::string::npos) << page << "\n" << contents;
  }

  std::string depends;
  ASSERT_TRUE(runQuiet("dpkg-deb -f " + quoted(deb) + " Depends", out.path() / "depends.log", depends));
  // The printer's font is opened by name, never linked: it must be named.
  for (const char* package : {"fonts-dejavu-core", "libc6", "libcairo2", "libsqlite3-0", "libsdl2-2.0-0"})
    EXPECT_NE(depends.find(package), std::string::npos) << package << " in " << depends;
}

}  // namespace
