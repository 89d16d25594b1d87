#pragma once
// A working directory that runs out of room, for the cases of a full disk.
//
// Where the test may mount file systems (as root), the directory becomes a small tmpfs of
// its own, in a mount namespace of the test process so that no mount outlives it, and a
// filler file takes all but the room asked for: writes past it fail with ENOSPC. Elsewhere
// the room is a file size limit instead (RLIMIT_FSIZE, SIGXFSZ ignored): a file written past
// it fails with EFBIG. Either way a program finds its files where they were and cannot write
// more than the room.
//
//   ScratchDir dir;            // or a session's directory, before the program starts
//   ... files the program starts with ...
//   FullDisk disk(dir.path()); // declared after the directory: unmounted before it goes
//   ASSERT_TRUE(disk.leaveRoom(0));
#include <sys/resource.h>
#include <sys/types.h>

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>

class FullDisk {
 public:
  // Puts dir, with the files it holds, on a file system of its own (or prepares the limit).
  // When this process works in dir, it moves onto the new file system, and back to dir as
  // it was before when the disk goes.
  explicit FullDisk(const std::filesystem::path& dir);
  ~FullDisk();
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  // From now on only `bytes` more bytes of file data fit: on the tmpfs, the free space is
  // bytes rounded up to whole blocks; with the limit, no file grows past bytes. The limit
  // holds for this process and the programs it starts from now on, or for the running
  // process `running` (and what it starts) when one is given. False when the room could
  // not be set.
  bool leaveRoom(std::size_t bytes, pid_t running = 0);

  bool mounted() const { return mounted_; }
  // The names of the directory's entries, without the filler.
  std::set<std::string> names() const;

 private:
  bool fillTo(std::size_t bytes);

  std::filesystem::path dir_;
  bool mounted_ = false;
  bool inside_ = false;  // this process works in dir
  std::size_t fillerSize_ = 0;
  rlimit savedLimit_{};
  void (*savedHandler_)(int) = nullptr;
};
