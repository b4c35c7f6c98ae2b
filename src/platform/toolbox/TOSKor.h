#pragma once

#include "engine/ui/Controls.h"

namespace calm {

struct JtConsentSetting : Resource {
  std::string companyDisplayName, termsOfServiceURL, privacyPolicyURL, advertisingPartnersURL, emailAddressForCRM;
  CALM_RECORD(companyDisplayName, termsOfServiceURL, privacyPolicyURL, advertisingPartnersURL, emailAddressForCRM);

  static std::shared_ptr<JtConsentSetting> fromJson(const Json& json);
  bool DidFillEverything() const;
};

/// A terms panel with two toggles; turning both on is the player's agreement.
class TOSKor : public Component {
 public:
  Action OnDidAgreedAllTOSKor;
  Ref<Text> termsOfServicesLabel;
  bool isTermsOfService = false, isProtectionPolicy = false;

  /// Fills the label's {0} with the company, {1} with the privacy address, and {2} and {3} with the e-mail address.
  void Initialize(const JtConsentSetting& setting);
  void Show() { object()->setActive(true); }
  void Hide() { object()->setActive(false); }
  void OnClickTermsOfServiceButton(Ref<Toggle> toggle);
  void OnClickProtectionPolicyButton(Ref<Toggle> toggle);

 private:
  void checkAgreement();
};

}  // namespace calm
