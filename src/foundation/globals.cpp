/*
 * Defines the constants that take their values from macros, and builds the legal pages' addresses
 * anew at each call from the launch settings' base.
 */
#include "foundation/globals.h"

#include "foundation/launch_settings.h"

namespace pellow {

const char GlobalWord::TENJIN_API_KEY[] = PELLOW_ATTRIBUTION_KEY;
const char GlobalSdkId::MaxSdkKey[] = PELLOW_MEDIATION_KEY;
const char GlobalSdkId::MaxRewardId[] = PELLOW_REWARD_UNIT_ID;

std::string GlobalWord::TermsURL() {
  return LaunchSettings::I()->LegalBaseUrl() + "/vto/terms.html";
}

std::string GlobalWord::PrivacyPolicyURL() {
  return LaunchSettings::I()->LegalBaseUrl() + "/vto/privacy.html";
}

}  // namespace pellow
