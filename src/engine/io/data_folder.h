// The claim of one process on a data folder. main() holds it for as long as the application runs;
// the system lets go of it when the process ends, in whatever way.
#pragma once

#include <filesystem>

namespace engine {

class DataFolder {
 public:
  /// Creates the folder when it is missing. Throws StartError when it is in use or not writable.
  explicit DataFolder(std::filesystem::path path);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path;
  int _descriptor = -1;
};

}  // namespace engine
