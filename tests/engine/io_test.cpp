/*
 * Tests downloads, archives, save files, settings and the lock on the data folder against real
 * files in temporary folders and a local web server. Most cases pair a good round trip with
 * damaged or refused input, which has to come back as an empty result, a default or a network
 * error. The exception is the data folder, which throws when it cannot be held.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/errors.h"
#include "engine/io/data_folder.h"
#include "engine/io/http.h"
#include "engine/io/save_file.h"
#include "engine/io/stored_settings.h"
#include "engine/io/zip_archive.h"
#include "support/driver.h"
#include "support/web_server.h"

namespace pellow::test {
namespace {

namespace fs = std::filesystem;

HttpResponse Fetch(const std::string& url, const HttpOptions& options = {}) {
  const HttpRequest request(url, options);
  // The request starts when it is constructed. Its response may be read once it is done, so the
  // transfers are finished first, without stepping any frames.
  FinishTransfers();
  return request.Response();
}

TEST(Http, GetsPostsAndFollowsRedirects) {
  const WebServer server(R"(
    location /form { return 200 "$request_method $content_type $content_length"; }
    location /moved { return 302 /page; })");
  std::ofstream(server.Root() / "page") << "hello";

  EXPECT_EQ(Fetch(server.Url() + "/moved").body, "hello");
  EXPECT_EQ(Fetch(server.Url() + "/missing").status, 404);
  // The page has five bytes, one more than allowed, and a body that is too long fails the whole
  // request instead of being cut.
  EXPECT_TRUE(Fetch(server.Url() + "/page", {.maxBodyBytes = 4}).isNetworkError);
  const HttpForm form{{"a", "1&2"}, {"b", ""}};  // a=1%262&b=
  // The encoded form, a=1%262&b=, is 10 bytes long: the & within the value is escaped, and the
  // empty value keeps its key.
  EXPECT_EQ(Fetch(server.Url() + "/form", {.form = form}).body,
            "POST application/x-www-form-urlencoded 10");
}

TEST(Http, ReadsALocalFileButIsNeverRedirectedToOne) {
  const TempDir dir;
  std::ofstream(dir.Path() / "page") << "hello";
  const std::string url = "file://" + (dir.Path() / "page").string();

  // The query is not taken as part of the file's name, and a file that was read reports status 200
  // like a page from a server.
  const HttpResponse response = Fetch(url + "?t=1");
  EXPECT_EQ(response.status, 200);
  EXPECT_EQ(response.body, "hello");
  EXPECT_TRUE(Fetch(url + "-missing").isNetworkError);
  // The file exists and was readable a moment ago, so it is the redirect from a web address to a
  // file that is refused.
  EXPECT_TRUE(Fetch(WebServer("return 302 " + url + ";").Url()).isNetworkError);
}

TEST(Http, TimesOutWithoutHoldingUpAFrame) {
  Driver driver;
  WebServer server;
  server.SetSilent(true);
  { const HttpRequest cancelled(server.Url()); }
  const HttpRequest request(server.Url(), {.timeoutSeconds = 2});

  // The limit of 2 s is approached from both sides: 1.9 s is too early, and 2.1 s is past it.
  driver.StepSeconds(1.9f);
  EXPECT_FALSE(request.IsDone());
  driver.StepSeconds(0.2f);
  EXPECT_TRUE(request.IsDone());
  EXPECT_TRUE(request.Response().isNetworkError);
}

TEST(ZipArchive, GivesBackOnlyAWholeEntryWithinTheLimit) {
  std::string data;
  // The zero bytes between the numbers would cut the data short if it were handled as a C string
  // anywhere on the way.
  for (int i = 0; i < 10'000; ++i) data += std::to_string(i) + '\0';
  std::string archive = ZipArchive::Pack("entry", data);
  EXPECT_EQ(ZipArchive::ReadFirstEntry(archive, data.size()), data);
  // The limit is inclusive: exactly the size of the data passes, and one byte less gives nothing,
  // not a shortened entry.
  EXPECT_FALSE(ZipArchive::ReadFirstEntry(archive, data.size() - 1));
  EXPECT_FALSE(ZipArchive::ReadFirstEntry("", data.size()));
  // One flipped bit in the middle of the archive is enough for the entry to be refused.
  archive[archive.size() / 2] ^= 1;
  EXPECT_FALSE(ZipArchive::ReadFirstEntry(archive, data.size()));
}

TEST(SaveFile, KeepsTagsApartAndToItsOwner) {
  Driver driver;
  const fs::path file = driver.DataDir() / "other";
  // A value past 32 bits shows that the full width is stored.
  SaveFile::Save(file.string() + "?tag=time", int64_t{1} << 40);
  SaveFile::Save(file.string() + "?tag=name", "ナット");
  SaveFile::Save("time", true);

  EXPECT_EQ(SaveFile::Load<int64_t>(file.string() + "?tag=time"), int64_t{1} << 40);
  EXPECT_EQ(SaveFile::Load<std::string>(file.string() + "?tag=name"), "ナット");
  EXPECT_EQ(SaveFile::Load<bool>("time"), true);
  // Asking for another type than the one saved gives no value. The tag "name" exists in the other
  // file alone, so it is not found under the plain key.
  EXPECT_FALSE(SaveFile::Load<std::string>("time"));
  EXPECT_FALSE(SaveFile::Exists("name"));
  EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(StoredSettings, ADamagedFileReadsAsEmptyAndIsWrittenAnew) {
  Driver driver;
  // The damage is an empty file, an object that is cut off, a list in place of the object, and a
  // value of the wrong type.
  for (const char* damage : {"", "{\"count\": 3", "[3]", "{\"count\": [3]}"}) {
    std::ofstream(driver.DataDir() / "settings.json") << damage;
    // The previous round left count at -2, so the default of 7 also shows that the file is read
    // again and not answered from memory.
    EXPECT_EQ(StoredSettings::GetInt("count", 7), 7) << damage;
    StoredSettings::SetInt("count", -2);
    StoredSettings::SetString("env", "stg");
    EXPECT_EQ(StoredSettings::GetInt("count"), -2);
    EXPECT_EQ(StoredSettings::GetString("env"), "stg");
  }
}

TEST(DataFolder, IsHeldByOneAtATime) {
  const TempDir dir;
  const fs::path path = dir.Path() / "new" / "pellow";
  {
    const DataFolder first(path);
    // Braces are needed: with parentheses the statement would declare a new variable called path.
    EXPECT_THROW(DataFolder{path}, StartError);
  }
  // The first holder is gone at the end of its block, and the folder can be taken again although
  // it already exists.
  EXPECT_NO_THROW(DataFolder{path});

  std::ofstream(dir.Path() / "file") << "in the way";
  EXPECT_THROW(DataFolder{dir.Path() / "file"}, StartError);
}

}  // namespace
}  // namespace pellow::test
