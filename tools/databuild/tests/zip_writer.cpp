/*
 * Builds the zips the unpacking tests need, in two ways. writeZip hands regular files and symbolic
 * links to libarchive and returns false as soon as a step fails. writeZipDeclaring lays out a zip
 * with one member byte by byte, because it has to state an unpacked size that need not match the
 * data. It compresses the bytes with rawDeflate and writes every header field through le.
 */
#include "tools/databuild/tests/zip_writer.h"

#include <archive.h>
#include <archive_entry.h>
#include <zlib.h>

#include <fstream>

bool writeZip(const std::string& path, const std::vector<ZipMember>& members) {
  archive* a = archive_write_new();
  archive_write_set_format_zip(a);
  archive_write_set_options(a, "zip:compression-level=1");  // fast: some members are large
  bool ok = archive_write_open_filename(a, path.c_str()) == ARCHIVE_OK;
  for (const ZipMember& m : members) {
    if (!ok) break;
    archive_entry* e = archive_entry_new();
    archive_entry_set_pathname(e, m.name.c_str());
    if (m.linkTo.empty()) {
      archive_entry_set_filetype(e, AE_IFREG);
      archive_entry_set_perm(e, 0644);
      archive_entry_set_size(e, static_cast<la_int64_t>(m.bytes.size()));
    } else {
      archive_entry_set_filetype(e, AE_IFLNK);
      archive_entry_set_perm(e, 0777);
      archive_entry_set_symlink(e, m.linkTo.c_str());
    }
    ok = archive_write_header(a, e) == ARCHIVE_OK;
    // A link carries its target in the header and has no data to write.
    if (ok && m.linkTo.empty())
      ok = archive_write_data(a, m.bytes.data(), m.bytes.size()) ==
           static_cast<la_ssize_t>(m.bytes.size());
    archive_entry_free(e);
  }
  // The close stands to the left of && so that it runs even after a failure. It also finishes the
  // zip's directory, so its own result counts.
  ok = archive_write_close(a) == ARCHIVE_OK && ok;
  archive_write_free(a);
  return ok;
}

namespace {

// Appends the lowest byte first, as zip fields require: 45 in two bytes becomes 2D 00.
void le(std::string& out, std::uint64_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

std::string rawDeflate(const std::string& bytes) {
  z_stream z = {};
  // Negative window bits make a raw deflate stream without the zlib header and checksum, which is
  // the form a zip member holds.
  deflateInit2(&z, 9, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY);
  std::string out(deflateBound(&z, bytes.size()), '\0');
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  z.next_out = reinterpret_cast<Bytef*>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  // One call is enough because the output buffer has the size deflateBound gave.
  deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

}  // namespace

void writeZipDeclaring(const std::string& path, const std::string& name, const std::string& bytes,
                       std::uint64_t declaredSize) {
  const std::string data = rawDeflate(bytes);
  const auto crc =
      crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size()));
  std::string zip64;  // both sizes, 64 bits each
  le(zip64, 0x0001, 2);
  le(zip64, 16, 2);
  // The unpacked size comes first and is the only one taken from the caller; the packed size after
  // it is true, so a reader still finds where the data ends.
  le(zip64, declaredSize, 8);
  le(zip64, data.size(), 8);
  // What the local header and the central directory's entry share, from the version needed.
  std::string common;
  le(common, 45, 2);  // version needed: zip64
  le(common, 0, 2);   // flags
  le(common, 8, 2);   // deflated
  le(common, 0, 4);   // time and date
  le(common, crc, 4);
  // All ones in a 32-bit size field send the reader to the zip64 field for the real number.
  le(common, 0xFFFFFFFF, 4);  // both sizes in the zip64 field
  le(common, 0xFFFFFFFF, 4);
  le(common, name.size(), 2);
  le(common, zip64.size(), 2);

  std::string zip;
  le(zip, 0x04034b50, 4);
  zip += common + name + zip64 + data;
  const std::size_t directoryAt = zip.size();
  le(zip, 0x02014b50, 4);
  le(zip, 0x0300 | 45, 2);  // made on Unix
  zip += common;
  le(zip, 0, 2);                             // comment
  le(zip, 0, 2);                             // disk
  le(zip, 0, 2);                             // internal attributes
  // The Unix mode sits in the upper 16 bits, and the host byte 3 written above tells readers to
  // take it as such.
  le(zip, std::uint64_t{0100644} << 16, 4);  // a regular file
  le(zip, 0, 4);                             // the local header's offset
  zip += name + zip64;
  const std::size_t directorySize = zip.size() - directoryAt;
  le(zip, 0x06054b50, 4);
  le(zip, 0, 4);  // disks
  // The number of entries, first on this disk and then in all.
  le(zip, 1, 2);
  le(zip, 1, 2);
  le(zip, directorySize, 4);
  le(zip, directoryAt, 4);
  le(zip, 0, 2);
  std::ofstream(path, std::ios::binary) << zip;
}
