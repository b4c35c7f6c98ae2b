/*
 * Fills a terms label from a JSON setting and records the player's agreement. Each toggle handler
 * copies its toggle's state into its own flag and then calls checkAgreement, which goes on only
 * while both flags are true.
 */
#include "platform/toolbox/TOSKor.h"

#include "engine/io/Store.h"

namespace calm {

std::shared_ptr<JtConsentSetting> JtConsentSetting::fromJson(const Json& json) {
  return std::make_shared<JtConsentSetting>(decode<JtConsentSetting>(json));
}

bool JtConsentSetting::DidFillEverything() const {
  bool filled = true;
  // One empty text is enough for false, since &= never turns the result back to true.
  visitMembers(*this, [&](const char*, const std::string& text) { filled &= !text.empty(); });
  return filled;
}

CALM_COMPONENT(TOSKor) {
  FIELDS(termsOfServicesLabel, isTermsOfService, isProtectionPolicy);
  HANDLERS(Show, Hide, OnClickTermsOfServiceButton, OnClickProtectionPolicyButton);
}

// The label's own text is the pattern and is overwritten by the result, so the placeholders are
// there for the first call only.
void TOSKor::Initialize(const JtConsentSetting& setting) {
  std::string& text = termsOfServicesLabel->text;
  text = format(fmt::runtime(text), setting.companyDisplayName, setting.privacyPolicyURL, setting.emailAddressForCRM,
                setting.emailAddressForCRM);
}

void TOSKor::OnClickTermsOfServiceButton(Ref<Toggle> toggle) {
  isTermsOfService = toggle->isOn();
  checkAgreement();
}

void TOSKor::OnClickProtectionPolicyButton(Ref<Toggle> toggle) {
  isProtectionPolicy = toggle->isOn();
  checkAgreement();
}

void TOSKor::checkAgreement() {
  if (!isTermsOfService || !isProtectionPolicy) return;
  // Stored before the action runs, so the action already finds the agreement saved.
  Store::setInt("Jt_TermsAgree", 1);
  if (OnDidAgreedAllTOSKor) OnDidAgreedAllTOSKor();
}

}  // namespace calm
