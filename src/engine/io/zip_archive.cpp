/*
 * Unpacks and builds ZIP archives in memory with libzip. Pack() writes its archive into a memory
 * source and then reads the bytes back out of that source. Ownership passes to libzip only when
 * certain calls succeed, so the holders are released right after those calls and otherwise clean
 * up themselves.
 */
#include "engine/io/zip_archive.h"

#include <zip.h>

#include <array>
#include <stdexcept>

#include "engine/core/held.h"

namespace engine::ZipArchive {
namespace {

// A DOS date has the day in the low five bits, the month above them and the years since 1980 on
// top: 0, 1, 1 gives 33. A fixed date keeps the clock out of the packed bytes.
constexpr zip_uint16_t kFirstOfJanuary1980 = 1 << 5 | 1;
constexpr zip_uint32_t kCompressionLevel = 6;

using Source = Held<zip_source_t, zip_source_free>;
using Archive = Held<zip_t, zip_discard>;
using Entry = Held<zip_file_t, zip_fclose>;

// Borrows the bytes, which must outlive the source and any archive opened on it.
Source SourceOf(std::string_view bytes) {
  return Source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr));
}

Archive Open(const Source& source, int flags) {
  Archive archive(zip_open_from_source(source.get(), flags, nullptr));
  if (archive) zip_source_keep(source.get());  // The archive has taken over the first reference.
  return archive;
}

/// Calls `read` until it has nothing more.
template <class Read>
std::optional<std::string> ReadAll(size_t maxBytes, Read read) {
  std::string data;
  std::array<char, 16384> chunk;
  while (const zip_int64_t count = read(chunk.data(), chunk.size())) {
    // A negative count is a read error. The limit is tested on the bytes really unpacked, before
    // they are added.
    if (count < 0 || data.size() + count > maxBytes) return std::nullopt;
    data.append(chunk.data(), count);
  }
  return data;
}

void Require(bool succeeded) {
  if (!succeeded) throw std::runtime_error("a ZIP archive could not be made");
}

}  // namespace

std::optional<std::string> ReadFirstEntry(std::string_view archive, size_t maxBytes) {
  const Archive opened = Open(SourceOf(archive), ZIP_RDONLY);
  if (!opened) return std::nullopt;
  const Entry entry(zip_fopen_index(opened.get(), 0, 0));
  if (!entry) return std::nullopt;
  return ReadAll(maxBytes, [&](char* to, size_t size) { return zip_fread(entry.get(), to, size); });
}

std::string Pack(const std::string& name, std::string_view data) {
  const Source packed = SourceOf({});
  Archive archive = Open(packed, ZIP_TRUNCATE);
  Source entry = SourceOf(data);
  Require(archive && zip_file_add(archive.get(), name.c_str(), entry.get(), 0) == 0);
  // The archive owns the entry's source once zip_file_add() has succeeded.
  entry.release();
  Require(zip_set_file_compression(archive.get(), 0, ZIP_CM_DEFLATE, kCompressionLevel) == 0 &&
          zip_file_set_dostime(archive.get(), 0, 0, kFirstOfJanuary1980, 0) == 0 &&
          zip_close(archive.get()) == 0);
  // A successful zip_close() has already freed the archive; a failed one leaves it to be
  // discarded.
  archive.release();

  // The archive dropped its reference on closing, and the one kept in Open() lets the source be
  // read now.
  Require(zip_source_open(packed.get()) == 0);
  // A read error here surfaces as std::bad_optional_access from value().
  return ReadAll(SIZE_MAX,
                 [&](char* to, size_t size) { return zip_source_read(packed.get(), to, size); })
      .value();
}

}  // namespace engine::ZipArchive
