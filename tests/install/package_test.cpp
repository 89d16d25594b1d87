// `cpack -G DEB` on the build: the package is navsuite_VERSION_ARCH.deb, lists the programs,
// the screen images, the national data (when built) and the manual pages (when the build
// installs any) under /usr, everything `cmake --install` installs, depends on the Debian
// packages the programs load, and its programs run on its data wherever it is unpacked.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "tests/install/install_prefix.h"
#include "tests/support/run_program.h"

namespace fs = std::filesystem;
using install_test::InstallPrefix;

namespace {

// `cpack -G DEB` on the build into dir: the package made, or an empty path (cpack's output
// in log) when it fails or makes none.
fs::path buildPackage(const fs::path& dir, std::string& log) {
  const ProgramRun cpack =
      runCommand(NAVSUITE_CPACK,
                 {"-G", "DEB", "--config", std::string(NAVSUITE_BUILD_DIR) + "/CPackConfig.cmake",
                  "-B", dir.string()},
                 "", install_test::kInstallTimeoutMs);
  log = cpack.out + cpack.err;
  if (cpack.status != 0) return {};
  for (const auto& entry : fs::directory_iterator(dir))
    if (entry.path().extension() == ".deb") return entry.path();
  return {};
}

TEST(Package, CpackBuildsADebianPackageOfTheInstalledSuite) {
  TempDir out("navsuite-package-");
  std::string log;
  const fs::path deb = buildPackage(out.path(), log);
  ASSERT_FALSE(deb.empty()) << log;
  ProgramRun run = runCommand("dpkg", {"--print-architecture"});
  ASSERT_EQ(run.status, 0) << run.err;
  std::string arch = run.out;
  arch.erase(arch.find_last_not_of('\n') + 1);
  EXPECT_TRUE(std::regex_match(deb.filename().string(),
                               std::regex("navsuite_[0-9]+\\.[0-9]+\\.[0-9]+_" + arch + "\\.deb")))
      << deb.filename();

  run = runCommand("dpkg-deb", {"-c", deb.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string contents = run.out;
  auto lists = [&](const std::string& path) {
    return contents.find(" ./usr/" + path + "\n") != std::string::npos;
  };
  for (const char* program :
       {"plandesk", "routegen", "legtune", "logcalc", "hardlog", "addendum", "mapdeck", "briefer",
        "portseek", "routebook", "logshow", "planexport", "databuild"})
    EXPECT_TRUE(lists(std::string("bin/") + program)) << program << "\n" << contents;
  EXPECT_TRUE(lists("share/navsuite/afpi.scd")) << contents;
  EXPECT_TRUE(lists("share/doc/navsuite/copyright")) << contents;
  EXPECT_TRUE(lists("share/doc/navsuite/changelog.gz")) << contents;
  if (install_test::nationalDataBuilt()) {
    for (const char* file : {"apt.idx", "apt.dat", "windalft.loc", "nav2low.xrf"})
      EXPECT_TRUE(lists(std::string("share/navsuite/") + file)) << file << "\n" << contents;
  }
  // Whatever `cmake --install` puts in a prefix is in the package, under the same name.
  InstallPrefix installed;
  ASSERT_TRUE(installed.installed()) << installed.log();
  for (const auto& entry : fs::recursive_directory_iterator(installed.prefix())) {
    if (!entry.is_regular_file()) continue;
    const std::string path = entry.path().lexically_relative(installed.prefix()).string();
    EXPECT_TRUE(lists(path)) << path << "\n" << contents;
  }
  // Every manual page the build made but scdc's (a build tool, not installed) is in its
  // section, gzipped.
  const fs::path madePages = fs::path(NAVSUITE_BUILD_DIR) / "man";
  if (fs::is_directory(madePages)) {
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(madePages)) {
      const std::string page = entry.path().filename().string();
      if (page == "scdc.1" || entry.path().extension() == ".gz" || !entry.is_regular_file())
        continue;
      const std::string listed = "share/man/man" + page.substr(page.size() - 1) + "/" + page;
      EXPECT_TRUE(lists(listed + ".gz")) << listed << "\n" << contents;
      ++pages;
    }
    EXPECT_GT(pages, 0) << "no manual page made in " << madePages;
  }

  run = runCommand("dpkg-deb", {"-f", deb.string(), "Depends"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string depends = run.out;
  // The printer's font and the certificate authorities are opened by name, never linked:
  // they must be named.
  for (const char* package : {"fonts-dejavu-core", "ca-certificates", "libc6", "libcairo2",
                              "libsqlite3-0", "libsdl2-2.0-0", "libarchive13", "libcurl4"})
    EXPECT_NE(depends.find(package), std::string::npos) << package << " in " << depends;

  // Unpacked anywhere, its (stripped) programs read its own data: routegen in an empty folder.
  if (!install_test::nationalDataBuilt()) return;
  const fs::path root = out.path() / "root";
  run = runCommand("dpkg-deb", {"-x", deb.string(), root.string()});
  ASSERT_EQ(run.status, 0) << run.err;
  ScratchDir flight("navsuite-flight-");
  run = runCommand((root / "usr" / "bin" / "routegen").string(), {"SFO", "V25", "RZS"});
  EXPECT_EQ(run.status, 0) << run.err;
  const std::string route = ScratchDir::read("route$$$.$$$");
  EXPECT_EQ(route.substr(0, 4), "SFO ") << route;
  EXPECT_NE(route.find("\nRZS "), std::string::npos) << route;
}

// Debian policy where lintian checks it: no error and no warning on the package. A tag that
// does not apply to it is overridden in cmake/lintian-overrides, which says why. The
// maintainer's address is the distributor's to give (NAVSUITE_PACKAGE_CONTACT, and the
// changelog's trailer); the default one is a placeholder no mail reaches, so its tags are
// left out here and nowhere else.
TEST(Package, LintianFindsNoErrorOrWarning) {
  if (std::string(NAVSUITE_LINTIAN).empty())
    GTEST_SKIP() << "no lintian (scripts/setup-deps.sh installs it)";
  TempDir out("navsuite-package-");
  std::string log;
  const fs::path deb = buildPackage(out.path(), log);
  ASSERT_FALSE(deb.empty()) << log;
  const ProgramRun lintian =
      runCommand(NAVSUITE_LINTIAN,
                 {"--fail-on", "error,warning", "--suppress-tags",
                  "bogus-mail-host,bogus-mail-host-in-debian-changelog", deb.string()},
                 "", install_test::kInstallTimeoutMs);
  EXPECT_EQ(lintian.status, 0) << lintian.out << lintian.err;
}

}  // namespace
