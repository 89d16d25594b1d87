#include "tools/databuild/zip_unpack.h"

#include <archive.h>
#include <archive_entry.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <memory>

namespace databuild {

namespace fs = std::filesystem;

namespace {

struct ArchiveCloser {
  void operator()(archive* a) const { archive_read_free(a); }
};
using Archive = std::unique_ptr<archive, ArchiveCloser>;

constexpr std::size_t kBlock = std::size_t{1} << 16;

std::string megabytes(std::uint64_t bytes) { return std::to_string(bytes >> 20) + " MB"; }

// The seekable reader takes each member's sizes from the central directory.
Archive openZip(const std::string& zip, const std::string& shownAs, std::string& error) {
  Archive a(archive_read_new());
  archive_read_support_format_zip_seekable(a.get());
  if (archive_read_open_filename(a.get(), zip.c_str(), kBlock) != ARCHIVE_OK) {
    error = "cannot read " + shownAs + ": " + archive_error_string(a.get());
    return nullptr;
  }
  return a;
}

// Only the CSV files and the zips that may hold them are unpacked.
bool wanted(const fs::path& name) {
  std::string ext = name.extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".csv" || ext == ".zip";
}

// The fault of a member to be written, or nullptr.
const char* memberFault(archive_entry* entry, const fs::path& name) {
  if (name.is_absolute()) return "has an absolute path";
  for (const fs::path& part : name)
    if (part == "..") return "climbs out of the zip with \"..\"";
  switch (archive_entry_filetype(entry)) {
    case AE_IFREG:
      return nullptr;
    case AE_IFLNK:
      return "is a symbolic link, not a file";
    default:
      return "is not a file";
  }
}

// The next member to unpack, checked: 1, or 0 at the end, or -1 with error.
int nextMember(archive* a, const std::string& shownAs, archive_entry*& entry, fs::path& name,
               std::string& error) {
  int status;
  while ((status = archive_read_next_header(a, &entry)) == ARCHIVE_OK) {
    name = archive_entry_pathname(entry) ? archive_entry_pathname(entry) : "";
    if (archive_entry_filetype(entry) == AE_IFDIR || !wanted(name)) continue;
    if (const char* fault = memberFault(entry, name)) {
      error = shownAs + ": " + name.string() + " " + fault;
      return -1;
    }
    return 1;
  }
  if (status == ARCHIVE_EOF) return 0;
  error = "cannot read " + shownAs + ": " + archive_error_string(a);
  return -1;
}

bool writeMember(archive* a, const fs::path& to, const std::string& memberText,
                 const UnpackLimits& limits, std::uint64_t& written,
                 const volatile std::sig_atomic_t& stop, std::string& error) {
  std::error_code ec;
  fs::create_directories(to.parent_path(), ec);
  // The folder is ours and holds no links; O_NOFOLLOW keeps it so.
  int fd = ::open(to.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = "cannot unpack " + memberText + ": " + std::strerror(errno);
    return false;
  }
  std::unique_ptr<char[]> block(new char[kBlock]);
  std::uint64_t memberBytes = 0;
  bool ok = true;
  for (;;) {
    if (stop) {
      ok = false;
      break;
    }
    la_ssize_t n = archive_read_data(a, block.get(), kBlock);
    if (n == 0) break;
    if (n < 0) {
      error = "cannot unpack " + memberText + ": " + archive_error_string(a);
      ok = false;
      break;
    }
    memberBytes += static_cast<std::uint64_t>(n);
    written += static_cast<std::uint64_t>(n);
    if (memberBytes > limits.member || written > limits.total) {
      error = memberText + ": unpacks to more than " +
              megabytes(memberBytes > limits.member ? limits.member : limits.total) +
              ", not a file of the subscription";
      ok = false;
      break;
    }
    for (la_ssize_t at = 0; at < n;) {
      ssize_t w = ::write(fd, block.get() + at, static_cast<std::size_t>(n - at));
      if (w < 0 && errno == EINTR) continue;
      if (w < 0) {
        error = "cannot unpack " + memberText + ": " + std::strerror(errno);
        ::close(fd);
        return false;
      }
      at += w;
    }
  }
  if (::close(fd) != 0 && ok) {
    error = "cannot unpack " + memberText + ": " + std::strerror(errno);
    ok = false;
  }
  return ok;
}

}  // namespace

bool unpackZip(const std::string& zip, const std::string& shownAs, const std::string& dir,
               const UnpackLimits& limits, std::uint64_t& written,
               const volatile std::sig_atomic_t& stop, std::string& error) {
  // First every member's path, kind and declared size: a refusal writes nothing.
  Archive a = openZip(zip, shownAs, error);
  if (!a) return false;
  std::uint64_t declared = written;
  archive_entry* entry;
  fs::path name;
  int next;
  while ((next = nextMember(a.get(), shownAs, entry, name, error)) > 0) {
    const std::uint64_t size = archive_entry_size_is_set(entry)
                                   ? static_cast<std::uint64_t>(archive_entry_size(entry))
                                   : 0;
    declared += size;
    if (size > limits.member || declared > limits.total) {
      error = (size > limits.member ? shownAs + ": " + name.string() : shownAs) +
              ": unpacks to more than " +
              megabytes(size > limits.member ? limits.member : limits.total) +
              ", not a subscription";
      return false;
    }
  }
  if (next < 0) return false;

  a = openZip(zip, shownAs, error);
  if (!a) return false;
  while ((next = nextMember(a.get(), shownAs, entry, name, error)) > 0)
    if (!writeMember(a.get(), fs::path(dir) / name, shownAs + ": " + name.string(), limits, written,
                     stop, error))
      return false;
  return next == 0;
}

}  // namespace databuild
