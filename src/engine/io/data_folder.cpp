#include "engine/io/data_folder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/errors.h"

namespace engine {

DataFolder::DataFolder(std::filesystem::path path) : _path(std::move(path)) {
  const std::string subject = "the data folder " + _path.string();
  std::error_code error;
  std::filesystem::create_directories(_path, error);

  // The lock is on the folder itself, so a start that is refused leaves nothing behind in it.
  if (!error && access(_path.c_str(), W_OK | X_OK) == 0) {
    _descriptor = open(_path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  }
  if (_descriptor < 0) {
    if (!error) error.assign(errno, std::generic_category());
    throw StartError(subject + " is not writable: " + error.message());
  }

  // A file system that has no locks at all is no reason not to play.
  if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(_descriptor);
    throw StartError(subject + " is in use by another running copy");
  }
}

DataFolder::~DataFolder() { close(_descriptor); }

}  // namespace engine
