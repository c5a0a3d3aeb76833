/*
 * Keeps a table from path to a function that makes an asset, along with the asset once it is made.
 * Find() fills the asset in on demand, and ReleaseUnused() drops it again but keeps the function,
 * so a later load makes a new one.
 */
#include "engine/io/resources.h"

#include <map>

#include "engine/core/clock.h"

namespace engine {
namespace {

constexpr double kKeepUnusedSeconds = 600;

struct Entry {
  std::type_index type;
  std::function<std::shared_ptr<const void>()> make;
  std::shared_ptr<const void> asset;
  double lastUsed = 0;
};

std::map<std::string, Entry, std::less<>> entries;

}  // namespace

void Resources::RegisterTemplate(std::string_view path, Builder build) {
  // "ui/Row" gives "Row". Without a slash, npos + 1 wraps to 0 and the whole path is the name.
  const Template source{std::string(path.substr(path.rfind('/') + 1)), std::move(build)};
  Register<Template>(path, [source] { return std::make_shared<Template>(source); });
}

void Resources::ReleaseUnused() {
  const double now = Clock::UnscaledTime();
  for (auto& [path, entry] : entries) {
    // One reference is the table's own; more mean that someone still holds the asset.
    if (entry.asset.use_count() > 1) entry.lastUsed = now;
    if (now - entry.lastUsed > kKeepUnusedSeconds) entry.asset.reset();
  }
}

void Resources::Add(std::string_view path, std::type_index type,
                    std::function<std::shared_ptr<const void>()> make) {
  entries.insert_or_assign(std::string(path), Entry{type, std::move(make)});
}

std::shared_ptr<const void> Resources::Find(std::string_view path, std::type_index type) {
  const auto found = entries.find(path);
  // Load() casts back from void unchecked, so the type must match exactly.
  if (found == entries.end() || found->second.type != type) return nullptr;
  Entry& entry = found->second;
  if (!entry.asset) entry.asset = entry.make();
  entry.lastUsed = Clock::UnscaledTime();
  return entry.asset;
}

}  // namespace engine
