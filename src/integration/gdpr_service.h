// Data protection: whether the device is in the zone where consent is asked for, the partners that
// get the player's data, and the two mails to us. Process-wide; the zone is decided once.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "database/schema/master_rows.h"
#include "foundation/singleton.h"

namespace pellow {

class GDPRService : public Singleton<GDPRService> {
 public:
  GDPRService() { InitIsGDPRTimeZone(); }

  bool IsGDPRTimeZone() const { return _isGDPRTimeZone; }
  void InitIsGDPRTimeZone();

  std::vector<std::shared_ptr<GdprPartnerLinkDTO>> GetGDPRPartnerLinks() const;

  void OpenContactUsMailer() const;
  void OpenDeleteAllMyDataMailer() const;
  /// Fills in the body's {os_name}, {app_version}, {model} and {idfa}.
  void OpenMailer(const std::string& mailAdress, const std::string& subject,
                  std::string body) const;

  std::string GetIDFA() const;

 private:
  bool _isGDPRTimeZone = false;
};

}  // namespace pellow
