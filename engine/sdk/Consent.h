// Consent: the consent library stand-in: a consent information update, the form shown when
// required, and whether ads may be requested. The outcome comes from the test script, else from
// the settings ("/consent/defaultOutcome": notRequired, allowAds, denyAds, formError). A shown
// form goes through the form presenter (the render layer's window form; headless: answered at
// once with the outcome). Run-scoped; main thread; callbacks posted.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::sdk {

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
enum class ConsentOutcome { NotRequired, AllowAds, DenyAds, FormError };

struct ConsentRequestParameters {
  bool tagForUnderAgeOfConsent = false;
  bool debugGeographyEea = false;
  std::vector<std::string> testDeviceHashedIds;
};

struct FormError {
  int code = 0;
  std::string message;
};

class Consent {
 public:
  using Done = std::function<void(std::optional<FormError>)>;
  using FormPresenter = std::function<void(std::function<void(ConsentOutcome)> answered)>;

  static Consent& Instance();

  void Update(const ConsentRequestParameters& parameters, Done done);
  void LoadAndShowConsentFormIfRequired(Done done);
  bool CanRequestAds() const { return canRequestAds_; }
  ConsentStatus Status() const { return status_; }
  void SetFormPresenter(FormPresenter presenter) { presenter_ = std::move(presenter); }

  struct Script {
    bool updateFails = false;
    std::optional<ConsentOutcome> outcome;  // nullopt: the settings' default
    double delaySeconds = 0.0;
  } script;

 private:
  ConsentOutcome Outcome() const;
  void Answer(ConsentOutcome outcome, Done done);

  ConsentStatus status_ = ConsentStatus::Unknown;
  bool canRequestAds_ = false;
  FormPresenter presenter_;
};

}  // namespace engine::sdk
