#pragma once
// A directory built beside another and put in its place in one step, so that readers of the
// directory see its old files or its new ones, never a mix.
#include <filesystem>
#include <string>

namespace databuild {

// Where a build of dir by the process pid is made: ".NAME.build-PID" beside dir, on the same
// file system, so the exchange is one rename.
std::filesystem::path buildDirectoryFor(const std::filesystem::path& dir, long pid);

// Removes the build directories beside dir left by builders no longer running.
void removeStaleBuildDirectories(const std::filesystem::path& dir);

// Puts built in dir's place and what dir held at built's path, in one step where the kernel
// and file system can; a plain rename when dir does not exist. false with error when neither
// moved.
bool exchangeDirectories(const std::filesystem::path& built, const std::filesystem::path& dir,
                         std::string& error);

// Flushes a file or directory to the disk; false with error when it cannot.
bool syncToDisk(const std::filesystem::path& path, std::string& error);

}  // namespace databuild
