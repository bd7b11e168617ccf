// Consent update and form flow.
#include "engine/sdk/Consent.h"

#include "engine/core/RunLocal.h"
#include "engine/device/Settings.h"
#include "engine/sdk/CallLog.h"

namespace engine::sdk {

namespace {
// Simulates a consent flow in which an update decides whether a form is needed and a second call
// obtains the answer. That answer comes from the presenter if one is set, else from the script or
// settings, and Answer stores it. Results are posted, with status and ad permission written just
// before done runs. Wait for Update's callback before asking for the form: while the status is
// still Unknown, the form call completes without showing one.
constexpr const char* kSdk = "consent";

ConsentOutcome FromSetting(const std::string& text) {
  if (text == "allowAds") return ConsentOutcome::AllowAds;
  if (text == "denyAds") return ConsentOutcome::DenyAds;
  if (text == "formError") return ConsentOutcome::FormError;
  // Text that matches none of the names above, including a misspelt one, counts as no consent
  // required.
  return ConsentOutcome::NotRequired;
}
}  // namespace

Consent& Consent::Instance() { return RunLocal<Consent>(); }

ConsentOutcome Consent::Outcome() const {
  // Read anew by both Update and the form call, so a script change between them affects the form.
  return script.outcome ? *script.outcome : FromSetting(Settings::Text("/consent/defaultOutcome", "notRequired"));
}

void Consent::Update(const ConsentRequestParameters& p, Done done) {
  CallLog::Record(kSdk, "Update",
                  {{"tagForUnderAgeOfConsent", p.tagForUnderAgeOfConsent},
                   {"debugGeographyEea", p.debugGeographyEea},
                   {"testDeviceHashedIds", p.testDeviceHashedIds}});
  bool fails = script.updateFails;
  ConsentOutcome outcome = Outcome();
  PostCallback(
      kSdk,
      [this, done, fails, outcome] {
        if (fails) {
          // A failed update leaves the status and ad permission from earlier calls as they were.
          done(FormError{2, "Consent information update failed"});
          return;
        }
        // With DenyAds the status becomes Required and ads stay off; the form later moves it to
        // Obtained, still without ads. FormError also gives Required here and fails only at the
        // form.
        status_ = outcome == ConsentOutcome::NotRequired ? ConsentStatus::NotRequired : ConsentStatus::Required;
        canRequestAds_ = outcome == ConsentOutcome::NotRequired;
        done(std::nullopt);
      },
      script.delaySeconds);
}

void Consent::LoadAndShowConsentFormIfRequired(Done done) {
  CallLog::Record(kSdk, "LoadAndShowConsentFormIfRequired");
  // Obtained also takes this branch, so a user who has answered is not asked again until an update
  // makes the status Required.
  if (status_ != ConsentStatus::Required) {
    PostCallback(kSdk, [done] { done(std::nullopt); });
    return;
  }
  ConsentOutcome scripted = Outcome();
  // A scripted form error skips the presenter, since it stands for a form that never loaded.
  if (presenter_ && scripted != ConsentOutcome::FormError) {
    presenter_([this, done](ConsentOutcome answer) { Answer(answer, done); });
    return;
  }
  Answer(scripted, done);
}

void Consent::Answer(ConsentOutcome outcome, Done done) {
  PostCallback(
      kSdk,
      [this, outcome, done] {
        if (outcome == ConsentOutcome::FormError) {
          done(FormError{1, "Consent form failed to load"});
          return;
        }
        status_ = ConsentStatus::Obtained;
        canRequestAds_ = outcome != ConsentOutcome::DenyAds;
        done(std::nullopt);
      },
      script.delaySeconds);
}

}  // namespace engine::sdk
