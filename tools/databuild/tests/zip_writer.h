#pragma once
// Zips for the tests, written with libarchive, and one crafted by hand whose central
// directory declares a size its member does not hold (as a hostile zip's may).
#include <cstdint>
#include <string>
#include <vector>

struct ZipMember {
  std::string name;
  std::string bytes;
  std::string linkTo;  // a symbolic link to this path instead of a file, when not empty
};

// Writes members, deflated, as the zip at path; false when libarchive refused.
bool writeZip(const std::string& path, const std::vector<ZipMember>& members);

// Writes a zip of one deflated member holding bytes whose headers (with the zip64 field)
// declare declaredSize bytes unpacked.
void writeZipDeclaring(const std::string& path, const std::string& name, const std::string& bytes,
                       std::uint64_t declaredSize);
