/*
 * Decides by the device's time zone whether consent rules apply, and writes the two mails to
 * support. Address, subject and body come from the word table; OpenMailer() fills in the device's
 * details and hands a mailto link to QXUtil. The zone is looked up in the constructor and kept in
 * a flag, so a zone that changes later counts only after another InitIsGDPRTimeZone().
 */
#include "integration/gdpr_service.h"

#include <algorithm>

#include "database/db_model.h"
#include "engine/core/strings.h"
#include "foundation/qx_util.h"
#include "integration/common_native_plugin.h"
#include "services/word_service.h"

namespace pellow {
namespace {

/// The European Union and Economic Area, the United Kingdom and Switzerland.
constexpr std::string_view _gdprTimeZoneNames[] = {
    "Europe/Vienna",    "Europe/Brussels",    "Europe/Sofia",      "Europe/Zagreb",
    "Asia/Famagusta",   "Asia/Nicosia",       "Europe/Prague",     "Europe/Copenhagen",
    "Europe/Tallinn",   "Europe/Helsinki",    "Europe/Paris",      "Europe/Berlin",
    "Europe/Athens",    "Europe/Budapest",    "Europe/Dublin",     "Europe/Rome",
    "Europe/Riga",      "Europe/Vilnius",     "Europe/Luxembourg", "Europe/Malta",
    "Europe/Amsterdam", "Europe/Warsaw",      "Europe/Lisbon",     "Atlantic/Azores",
    "Atlantic/Madeira", "Europe/Bucharest",   "Europe/Bratislava", "Europe/Ljubljana",
    "Europe/Madrid",    "Atlantic/Canary",    "Africa/Ceuta",      "Europe/Stockholm",
    "Europe/Vaduz",     "Atlantic/Reykjavik", "Europe/Oslo",       "Europe/London",
    "Europe/Zurich"};

std::string Word(std::string_view key) { return WordService::I()->GetWord(key); }

}  // namespace

void GDPRService::InitIsGDPRTimeZone() {
  // Compares whole identifiers, not regions: "Europe/Paris" matches, while a zone that is not in
  // the table, such as "Asia/Tokyo", leaves the flag false.
  _isGDPRTimeZone =
      std::ranges::count(_gdprTimeZoneNames, CommonNativePlugin::GetTimeZoneNeme()) > 0;
}

std::vector<std::shared_ptr<GdprPartnerLinkDTO>> GDPRService::GetGDPRPartnerLinks() const {
  return DBModel::I()->Game.GdprPartnerLink.Values();
}

void GDPRService::OpenContactUsMailer() const {
  OpenMailer(Word("cs_mail_adress"), Word("cs_mail_subject"), Word("cs_mail_body"));
}

void GDPRService::OpenDeleteAllMyDataMailer() const {
  OpenMailer(Word("delete_all_my_data_mail_adress"), Word("delete_all_my_data_mail_subject"),
             Word("delete_all_my_data_mail_body"));
}

void GDPRService::OpenMailer(const std::string& mailAdress, const std::string& subject,
                             std::string body) const {
  const platform::Device& device = platform::Clients::Current().device;
  // The placeholders are filled before the encoding below, which would turn their braces into %7B
  // and %7D and leave nothing to match. `body` is a copy, so the caller's text stays as it was.
  body = ReplaceAll(body, "{os_name}", device.OperatingSystem());
  body = ReplaceAll(body, "{app_version}", App::Current().Version());
  body = ReplaceAll(body, "{model}", device.Model());
  // Becomes empty on a device without an advertising id.
  body = ReplaceAll(body, "{idfa}", GetIDFA());
  // Subject and body are encoded because a bare "&" would end its field: as %26 it stays part of
  // the text. The address goes in as it stands.
  QXUtil::OpenMasterLink("mailto:" + mailAdress + "?subject=" + PercentEncode(subject) +
                         "&body=" + PercentEncode(body));
}

std::string GDPRService::GetIDFA() const { return CommonNativePlugin::GetAndroidADID(); }

}  // namespace pellow
