// A fresh folder that is removed with this object.
#pragma once

#include <filesystem>

#include "engine/core/random.h"

namespace pellow::test {

class TempDir {
 public:
  TempDir() { std::filesystem::create_directories(_path); }
  ~TempDir() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor;
    // the folder then stays behind.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
  }
  // A copy would remove the folder while the other still uses it.
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return _path; }

 private:
  std::filesystem::path _path =
      std::filesystem::temp_directory_path() / ("pellow-" + engine::Guid::New().ToString());
};

}  // namespace pellow::test
