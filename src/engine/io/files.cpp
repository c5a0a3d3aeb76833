/*
 * Reads and replaces files whole and reports a failed file operation through the return value.
 */
#include "engine/io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

namespace engine {

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return std::nullopt;
  std::string bytes(size, '\0');
  if (!std::ifstream(path, std::ios::binary).read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, FileAccess readableBy) {
  // The draft lies beside its target because a rename replaces in one step only within one file
  // system.
  const std::string draft = path.string() + ".new";
  const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (file < 0) return false;
  // The umask can narrow the mode given to open(), and a leftover draft keeps its old one, so the
  // mode is set again here. A short write counts as a failure.
  const bool written = fchmod(file, readableBy == FileAccess::Owner ? 0600 : 0644) == 0 &&
                       write(file, bytes.data(), bytes.size()) == std::ssize(bytes) &&
                       fsync(file) == 0;
  if (close(file) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0) return true;
  unlink(draft.c_str());
  return false;
}

std::filesystem::path ExecutableDir() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace engine
