// The seafood dish on the live stream: a press shows the next frame, a bite keeps it, a release
// without one puts it back; n frames take n bites, always with the bite sound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SeaFixture.h"
#include "engine/media/RecordingAudioBackend.h"
#include "engine/ui/PointerEventData.h"
#include "game/cooking_live/GamePlayLivePanel.h"
#include "game/core/CharacterSoundSO.h"
#include "game/supermarket_seafood/SeafoodMukbang.h"
#include "game/ui/GameManager.h"

namespace {

class SeafoodDish : public sea::SeaTest {
 protected:
  void SetUp() override {
    SeaTest::SetUp();
    fish = *Kind("kingcrab");  // eaten with its own sound Crunchy, which the dish never plays
    fish.Steps = {Kind("kingcrab")->Steps[0], Kind("kingcrab")->Steps[1], Kind("kingcrab")->Steps[2],
                  Kind("tuna")->Steps[0]};
    for (int i = 1; i <= 4; ++i)
      topping.Steps.push_back(
          engine::Resources::Load<engine::Sprite>("Sprites/Items/Topping/lemon_" + std::to_string(i < 4 ? i : 3)));
    GamePlayLivePanel* live = Ui()->GamePlayLive();
    live->gameObject().SetActive(true);
    live->SetUpForMakeSeafood(&fish, &topping);
    ASSERT_FALSE(live->MukbangItems().empty());
    dish = dynamic_cast<SeafoodMukbang*>(live->MukbangItems()[0].Get());
    ASSERT_NE(dish, nullptr);
  }
  void Press() { dish->OnPointerDown(event); }
  void Release() { dish->OnPointerUp(event); }
  // The frame on the plate: -1 when it shows empty.
  int Shown() const {
    if (!dish->Icon()->enabled()) return -1;
    for (std::size_t i = 0; i < fish.Steps.size(); ++i)
      if (dish->Icon()->sprite() == fish.Steps[i]) {
        EXPECT_EQ(dish->toppingImg->sprite(), topping.Steps[i]);
        EXPECT_TRUE(dish->toppingImg->enabled());
        return static_cast<int>(i);
      }
    return -2;
  }

  FishSO fish;
  ToppingSO topping;
  SeafoodMukbang* dish = nullptr;
  engine::PointerEventData event;
};

TEST_F(SeafoodDish, FourFramesTakeFourBitesAndTheLastLeavesAnEmptyPlate) {
  EXPECT_EQ(Shown(), 0);
  for (int bite = 1; bite <= 4; ++bite) {
    SCOPED_TRACE(bite);
    ASSERT_FALSE(dish->IsDone());
    Press();
    EXPECT_EQ(Shown(), bite < 4 ? bite : -1);  // the portion is on the tool
    dish->Consume();
    dish->Consume();  // a second bite in one hold is nothing
    EXPECT_EQ(dish->CurStep(), bite);
    Release();
    if (bite < 4) {
      EXPECT_EQ(Shown(), bite);
    }
  }
  EXPECT_TRUE(dish->IsDone());
  EXPECT_EQ(Shown(), -1);
  EXPECT_FALSE(dish->toppingImg->enabled());
  Press();  // a done dish ignores touches
  EXPECT_EQ(dish->CurStep(), 4);
}

TEST_F(SeafoodDish, AReleaseWithoutABitePutsThePortionBack) {
  Press();
  Release();
  EXPECT_EQ(dish->CurStep(), 0);
  EXPECT_EQ(Shown(), 0);
  for (int bite = 1; bite <= 3; ++bite) {
    Press();
    dish->Consume();
    Release();
  }
  ASSERT_EQ(Shown(), 3);
  Press();  // the plate shows empty
  EXPECT_EQ(Shown(), -1);
  Release();
  EXPECT_EQ(Shown(), 3);
  EXPECT_FALSE(dish->IsDone());
}

TEST_F(SeafoodDish, EveryBitePlaysTheBiteSound) {
  engine::RecordingAudioBackend* audio = engine::GetRecordingAudioBackend();
  ASSERT_NE(audio, nullptr);
  const CharacterSoundSO* sounds = GameManager::Instance()->CharSound();
  const engine::AudioClip* bite = sounds->GetEatSound(SoundType::Bite);
  const engine::AudioClip* crunchy = sounds->GetEatSound(SoundType::Crunchy);
  ASSERT_NE(bite, nullptr);
  ASSERT_NE(bite, crunchy);
  audio->Clear();
  for (int i = 0; i < 4; ++i) {
    Press();
    dish->Consume();
    Release();
  }
  int bites = 0;
  for (const auto& voice : audio->voices()) {
    EXPECT_NE(voice.clip, crunchy ? crunchy->name() : "");
    bites += voice.clip == bite->name();
  }
  EXPECT_EQ(bites, 4);
}

}  // namespace
