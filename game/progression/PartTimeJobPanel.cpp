/*
 * Runs a shift of the drink-making minigame as a loop of turns. StartShift leads to CreateDataTea,
 * which draws an order and calls in a customer; OnArrived shows the sample cup, starts the
 * countdown and opens picking; a finished cup or a time-out reaches EndTurn, which schedules the
 * next CreateDataTea. Correct cups are counted towards COUNT_MAX_CUSTOMERS, and CountStep opens
 * the finish panel at that number. The counts and current order live in a RunLocal Shift, not in
 * the panel, while canPick gates input between turns.
 */
#include "game/progression/PartTimeJobPanel.h"

#include <any>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/RunLocal.h"
#include "engine/io/Preferences.h"
#include "game/ads_analytics/AdsManager.h"
#include "game/ads_analytics/FirebaseTrackingEvent.h"
#include "game/ads_analytics/GameTimer.h"
#include "game/ads_analytics/GameTrackingEvent.h"
#include "game/ads_analytics/ZelmarLog.h"
#include "game/core/AudioManager.h"
#include "game/core/Observer.h"
#include "game/core/ObserverTopic.h"
#include "game/progression/DirectPopup.h"
#include "game/progression/MissionNotifyCtrl.h"
#include "game/ui/AskPopup.h"
#include "game/ui/UIManager.h"

namespace {
// currentCustomer counts turns ended either way, while exact counts only correct cups. OnEnable
// sets both back to 0; order is replaced with each draw.
struct Shift {
  int currentCustomer = 0;
  int exact = 0;
  PartTimeJobPanel::Recipe order{};
};
Shift& Run() { return engine::RunLocal<Shift>(); }

void PlaySound(const engine::AudioClip* clip) {
  if (!clip) return;
  if (AudioManager* audio = AudioManager::Instance()) audio->PlaySoundEffect(clip);
}
}  // namespace

int& PartTimeJobPanel::currentCustomer() { return Run().currentCustomer; }
int& PartTimeJobPanel::_countCustomerExacly() { return Run().exact; }
PartTimeJobPanel::Recipe& PartTimeJobPanel::rightIndexTopping() { return Run().order; }

// Lists all 27 ordered triples (3 x 3 x 3), from {1,1,1} to {3,3,3}; repeats within a recipe are
// allowed and position matters.
std::vector<PartTimeJobPanel::Recipe> PartTimeJobPanel::AllRecipes() {
  std::vector<Recipe> all;
  for (int a = 1; a <= 3; ++a)
    for (int b = 1; b <= 3; ++b)
      for (int c = 1; c <= 3; ++c) all.push_back({a, b, c});
  return all;
}

void PartTimeJobPanel::Fields(engine::FieldVisitor& v) {
  v.Field("audioJobParttime", audioJobParttime);
  v.Field("customerJobParttime", customerJobParttime);
  v.Field("countdownTime", countdownTime);
  v.Field("animText", animText);
  v.Field("buttonClose", buttonClose);
  v.Field("_homeBtn", _homeBtn);
  v.Field("buttonTopping1", buttonTopping1);
  v.Field("buttonTopping2", buttonTopping2);
  v.Field("buttonTopping3", buttonTopping3);
  v.Field("spritesTopping", spritesTopping);
  v.Field("buttonStart", buttonStart);
  v.Field("textCountCustomer", textCountCustomer);
  v.Field("currentCup", currentCup);
  v.Field("exampleCup", exampleCup);
  v.Field("readyGoText", readyGoText);
  v.Field("howToPlayPopup", howToPlayPopup);
  v.Field("finishPanel", finishPanel);
  v.Field("imageV", imageV);
  v.Field("imageX", imageX);
}

void PartTimeJobPanel::Awake() {
  engine::BindClick(buttonStart, this, &PartTimeJobPanel::StartShift);
  engine::BindClick(buttonClose, this, &PartTimeJobPanel::ClickClose);
  engine::BindClick(_homeBtn, this, &PartTimeJobPanel::ClickHome);
  const engine::Ref<engine::Button> toppings[] = {buttonTopping1, buttonTopping2, buttonTopping3};
  for (int t = 1; t <= 3; ++t) engine::BindClick(toppings[t - 1], this, &PartTimeJobPanel::PickTopping, t);
  if (spritesTopping.size() != 3)
    engine::Log::Error("PartTimeJobPanel on '{}': {} topping sprites; three are needed", path(), spritesTopping.size());
}

// There is no animation, so the callback runs at once; a caller waiting for it would otherwise
// never go on.
void PartTimeJobPanel::ShowIntro(std::function<void()> onCompleted) {
  if (onCompleted) onCompleted();
}
void PartTimeJobPanel::ShowOuttro(std::function<void()> onCompleted) {
  if (onCompleted) onCompleted();
}

void PartTimeJobPanel::OnEnable() {
  currentCustomer() = 0;
  _countCustomerExacly() = 0;
  // Picking stays closed until OnArrived, when there is an order to compare with.
  canPick = false;
  if (howToPlayPopup) DirectPopup::Activate(*howToPlayPopup);
  if (textCountCustomer) textCountCustomer->SetText("0/" + std::to_string(COUNT_MAX_CUSTOMERS));
  if (audioJobParttime && audioJobParttime->audioMusicBGParttime)
    if (AudioManager* audio = AudioManager::Instance()) audio->PlayBMG(audioJobParttime->audioMusicBGParttime);
  if (currentCup) currentCup->ResetCup();
  if (exampleCup) exampleCup->gameObject().SetActive(false);
  if (imageV) imageV->gameObject().SetActive(false);
  if (imageX) imageX->gameObject().SetActive(false);
}

void PartTimeJobPanel::OnDisable() {
  // Otherwise the pending order could bring in a new customer after the panel is closed.
  if (nextOrder_.IsRunning()) StopCoroutine(nextOrder_);
  nextOrder_ = {};
  if (countdownTime) countdownTime->StopCountdownTime();
}

void PartTimeJobPanel::StartShift() {
  if (!readyGoText) {
    CreateDataTea();
    return;
  }
  engine::Ref<PartTimeJobPanel> self(this);
  readyGoText->Action([self] {
    if (self) self->CreateDataTea();
  });
  if (audioJobParttime) PlaySound(audioJobParttime->audioReadyGo);
}

void PartTimeJobPanel::CreateDataTea() {
  // Recipes are drawn without replacement: each is erased once used, so a full list gives 27
  // different orders before it is refilled.
  if (arrays.empty()) arrays = AllRecipes();
  const int at = engine::Random::Range(0, static_cast<int>(arrays.size()));
  rightIndexTopping() = arrays[at];
  arrays.erase(arrays.begin() + at);
  if (!customerJobParttime) return;
  engine::Ref<PartTimeJobPanel> self(this);
  // The second argument turns true once the correct cups reach COUNT_MAX_CUSTOMERS; the third is
  // false only for the first customer of a shift, when no turn has ended yet.
  customerJobParttime->ChangeCustomer(
      [self] {
        if (self) self->OnArrived();
      },
      _countCustomerExacly() > COUNT_MAX_CUSTOMERS - 1, currentCustomer() != 0);
}

engine::Sprite* PartTimeJobPanel::ToppingSprite(int toppingIndex) const {
  const std::size_t at = static_cast<std::size_t>(toppingIndex - 1);
  // Index 0 would wrap to a huge unsigned value, but the first test refuses it; 3 gives slot 2,
  // and a list that is too short gives null.
  return toppingIndex >= 1 && at < spritesTopping.size() ? spritesTopping[at] : nullptr;
}

void PartTimeJobPanel::OnArrived() {
  if (currentCup) currentCup->ResetCup();
  if (exampleCup) {
    exampleCup->ResetCup();
    // The sample gets no completion callback, so filling it does not judge a cup.
    for (int t : rightIndexTopping()) exampleCup->AddTopping(t, ToppingSprite(t), nullptr);
    exampleCup->gameObject().SetActive(true);
  }
  engine::Ref<PartTimeJobPanel> self(this);
  if (countdownTime)
    countdownTime->StartCountdownTime([self] {
      if (self) self->OutTimeMakeBoba();
    });
  canPick = true;
  if (imageV) imageV->gameObject().SetActive(false);
  if (imageX) imageX->gameObject().SetActive(false);
}

void PartTimeJobPanel::PickTopping(int toppingIndex) {
  if (!canPick || !currentCup) return;
  engine::Ref<PartTimeJobPanel> self(this);
  currentCup->AddTopping(toppingIndex, ToppingSprite(toppingIndex), [self](const Recipe& cup) {
    if (self) self->OnFinishCup(cup);
  });
}

void PartTimeJobPanel::OnFinishCup(const Recipe& cup) {
  // The order of toppings counts: {1,2,3} does not match {3,2,1}.
  const bool exact = cup == rightIndexTopping();
  const int customer = customerJobParttime ? customerJobParttime->currentIndexCustomer : 0;
  // Sent before the notices are asked to show, so a mission that this sale completes can already
  // be in the queue.
  Qo::Observer::Instance().NotifyWithData(ObserverTopic::OnSellingTea, std::any(std::make_pair(customer, exact)));
  if (auto* notices = UIManager::Instance()->Get<MissionNotifyCtrl>()) notices->ShowMissionComplete();
  // Stopped before the turn is ended, so the same customer cannot also time out.
  if (countdownTime) countdownTime->StopCountdownTime();
  EndTurn(exact);
  canPick = false;
  if (imageV) imageV->gameObject().SetActive(exact);
  if (imageX) imageX->gameObject().SetActive(!exact);
}

// A time-out counts as a wrong cup: the customer total goes up, the correct count does not.
void PartTimeJobPanel::OutTimeMakeBoba() {
  if (currentCup) currentCup->Block();
  EndTurn(false);
}

void PartTimeJobPanel::EndTurn(bool exact) {
  currentCustomer() += 1;
  if (exact) _countCustomerExacly() += 1;
  FirebaseTrackingEvent::LogEvent2Param("parttime_track", "partime_level",
                                        std::to_string(GameTrackingEvent::PARTIME_LEVEL()), "partime_step",
                                        std::to_string(_countCustomerExacly()));
  // Only one pending order may exist; a second would draw another recipe and change customer in
  // the middle of a turn.
  if (nextOrder_.IsRunning()) StopCoroutine(nextOrder_);
  nextOrder_ = StartCoroutine(NextOrderLater(this));
  if (audioJobParttime) PlaySound(exact ? audioJobParttime->audioTrue : audioJobParttime->audioFail);
  if (customerJobParttime)
    customerJobParttime->SetState(exact ? CustomerJobParttime::StateCustomer::happy
                                        : CustomerJobParttime::StateCustomer::sad);
  // The counter text and the finish check wait for the cup's animation callback, though the count
  // itself has already gone up.
  if (exact && currentCup) {
    engine::Ref<PartTimeJobPanel> self(this);
    currentCup->ScaleWhenTrue([self] {
      if (self) self->CountStep();
    });
  }
}

// Takes a plain pointer, so it relies on OnDisable stopping the coroutine before the panel goes
// away.
engine::Routine PartTimeJobPanel::NextOrderLater(PartTimeJobPanel* self) {
  co_await engine::WaitForSeconds{2.0f};
  self->CreateDataTea();
}

void PartTimeJobPanel::CountStep() {
  if (textCountCustomer)
    textCountCustomer->SetText(std::to_string(_countCustomerExacly()) + "/" + std::to_string(COUNT_MAX_CUSTOMERS));
  if (animText) animText->AnimTextNow();
  if (_countCustomerExacly() > COUNT_MAX_CUSTOMERS - 1) {
    Qo::Observer::Instance().Notify(ObserverTopic::OnSellingComplete);
    if (finishPanel) DirectPopup::Activate(*finishPanel);
  }
}

void PartTimeJobPanel::ClickClose() {
  canPick = false;
  AskPopup* ask = UIManager::Instance()->AskPopup();
  if (!ask) return;
  ask->ShowPopup(std::nullopt, [](bool yes) {
    if (!yes) return;
    UIManager::Instance()->PartimeJobToHome(0);
    const int level = AdsManager::LEVEL();
    // A level equal to the last one passed is logged as a failed replay, any other as a plain
    // failure; -1 stands in when no pass has been saved.
    const bool replay = engine::Preferences::GetInt(FinishPanel::LAST_PASS_PARTIME, -1) == level;
    GameTimer* timer = GameTimer::Instance();
    if (ZelmarLog* zelmar = ZelmarLog::Instance())
      zelmar->ZLevelLog(level, "normal", replay ? ZelmarLog::LevelStatus::ReplayFail : ZelmarLog::LevelStatus::Fail,
                        timer ? static_cast<int>(timer->ElapsedTime) : 0, 0);
  });
}

// Unlike ClickClose, this leaves without asking and without logging a failed level.
void PartTimeJobPanel::ClickHome() {
  canPick = false;
  UIManager::Instance()->PartimeJobToHome(0);
}
