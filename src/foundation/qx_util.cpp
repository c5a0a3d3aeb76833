/*
 * Implements the helpers for texts, versions, links, times and identifiers. Numbers in texts go
 * through ParseWholeNumber, which throws on a bad part; ParseVer and CommaToArray let that
 * exception through to their callers. Only IsUnlockTargetAppVer catches it, and only for the
 * target version.
 */
#include "foundation/qx_util.h"

#include <fmt/core.h>

#include <array>
#include <stdexcept>

#include "database/schema/master_rules.h"
#include "engine/core/errors.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/core/strings.h"
#include "foundation/time_util.h"
#include "foundation/utility.h"
#include "platform/url.h"

namespace pellow::QXUtil {
namespace {

using Version = std::array<int, 3>;

int ParseWholeNumber(std::string_view text) {
  if (const auto number = ParseNumber<int>(text)) return *number;
  throw std::invalid_argument(Format("\"{0}\" is no whole number", text));
}

Version ParseVersion(std::string_view text) {
  // Starts from zeros because ParseVer leaves missing parts alone: "1.2" gives 1, 2, 0.
  Version version{};
  ParseVer(text, version[0], version[1], version[2]);
  return version;
}

/// Two digits with something between them.
bool LooksLikeVersion(std::string_view text) {
  constexpr std::string_view kDigits = "0123456789";
  // "1.2" gives 2 - 0 and passes, "12" gives 1 and fails. Without digits both searches return
  // npos, and the difference is 0.
  return text.find_last_of(kDigits) - text.find_first_of(kDigits) >= 2;
}

// Clamping keeps each channel within two hex digits. The cast cuts off the fraction: 0.5 gives
// 127, or 7F.
int ToByte(float channel) { return static_cast<int>(Clamp01(channel) * 255); }

}  // namespace

Color GetColorFromCode(std::string_view colorCode) {
  return ColorExtension::ConvertColorCodeToColor(colorCode);
}

std::string GetRGBHexFromColor(Color c) {
  return fmt::format("{:02X}{:02X}{:02X}", ToByte(c.r), ToByte(c.g), ToByte(c.b));
}

std::string SetColor(std::string_view source, std::string_view color) {
  return Format("<color={0}>{1}</color>", color, source);
}

bool IsUnlockTargetAppVer(std::string_view target, std::string_view appVer) {
  if (!LooksLikeVersion(target)) return true;
  // Parsed outside the try, so a malformed installed version throws to the caller, whereas a
  // malformed target unlocks.
  const Version installed = ParseVersion(appVer);
  try {
    // Arrays compare part by part as numbers, so 1.10.0 is above 1.9.5.
    return installed >= ParseVersion(target);
  } catch (const std::invalid_argument&) {
    return true;
  }
}

void ParseVer(std::string_view baseStr, int& major, int& minor, int& patch) {
  const std::vector<std::string> parts = Split(baseStr, '.');
  const std::array numbers{&major, &minor, &patch};
  // Parts after the third are ignored. Numbers are written as they are read, so "1.2.x" has set
  // major and minor by the time it throws.
  for (size_t i = 0; i < std::min(parts.size(), numbers.size()); ++i) {
    *numbers[i] = ParseWholeNumber(parts[i]);
  }
}

void OpenMasterLink(const std::string& url) {
  if (MasterRules::IsOpenableLink(url)) return platform::OpenUrl(url);
  // A refused link is reported, not thrown, so the caller carries on.
  engine::ReportError(std::make_exception_ptr(
      std::invalid_argument(Format("the link \"{0}\" is not opened: its scheme is none of https, "
                                   "http and mailto",
                                   url))));
}

std::string GetTimeStampUrl(std::string_view url) {
  // A URL that already has a query gets "&", so "a?x=1" continues as "a?x=1&t=...".
  return Format("{0}{1}t={2}", url, url.find('?') == url.npos ? "?" : "&", QXTimeUtil::GetNow());
}

std::string GetUrlEncodedText(std::string_view str) { return PercentEncode(str); }

int64_t GetNextDate() { return QXTimeUtil::NextHourOfDay(QXTimeUtil::GetNow(), 4); }

std::string ConvertSecondToTimeString(int second) {
  // Minutes do not roll over into hours: 125 gives "02:05" and 3600 gives "60:00".
  return Format("{0:00}:{1:00}", second / 60, second % 60);
}

std::string GetArrangeTermStr(std::string_view termStr) {
  // Cuts the ":00" of "2030-05-01 12:30:00", leaving "2030/05/01 12:30". The min guards texts
  // shorter than three characters, which end up empty.
  termStr.remove_suffix(std::min<size_t>(termStr.size(), 3));
  return ReplaceAll(termStr, "-", "/");
}

std::chrono::nanoseconds ShowStopwatch(std::string_view /*tag*/,
                                       const std::function<void()>& callback) {
  const auto start = std::chrono::steady_clock::now();
  // An empty callback is skipped, and the time measured is then next to nothing.
  SafeCall(callback);
  return std::chrono::steady_clock::now() - start;
}

std::string CreateUuid() { return Guid::New().ToString(); }
std::string GenerateUUIDv4() { return ReplaceAll(CreateUuid(), "-", ""); }

std::string GenerateUserID(int length) {
  // Leaves out i, j, l, o, I, O, 0 and 1.
  constexpr std::string_view kAlphabet = "abcdefghkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  std::string id;
  while (std::ssize(id) < length) id += kAlphabet[Random::Range(0, int{kAlphabet.size()})];
  return id;
}

std::vector<int> CommaToArray(std::string_view commaStr) {
  std::vector<int> numbers;
  // One bad part throws away the whole list; nothing is skipped.
  for (const std::string& part : Split(commaStr, ',')) numbers.push_back(ParseWholeNumber(part));
  return numbers;
}

std::vector<std::string> CommaToArrayStr(std::string_view commaStr) { return Split(commaStr, ','); }

}  // namespace pellow::QXUtil
