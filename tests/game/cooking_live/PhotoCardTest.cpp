// The photo card's frozen pose and dish groups, and saved photos that never replace each other.
#include <gtest/gtest.h>

#include "LiveFixture.h"
#include "engine/io/Files.h"
#include "engine/io/Preferences.h"
#include "engine/media/Gallery.h"
#include "game/cooking_live/ScreenshotLive.h"
#include "game/cooking_live/TakePhoto.h"

namespace {

using live::LiveTest;

// The card is set up while inactive, so the checks on its groups read each group's own flag with
// activeSelf; activeInHierarchy would be false for all of them under an inactive parent.
TEST_F(LiveTest, TheCardFreezesTheSurprisedPoseAtEveryEnableAndShowsTheModesDish) {
  AddCharacter();
  auto* card = live::AddRect(canvasObject, "Card")->gameObject().AddComponent<ScreenshotLive>();
  card->gameObject().SetActive(false);
  card->_modelSelector = character->Selector();
  for (const char* mode : {"Jelly", "Gelato", "spmk"})
    card->_attachments[mode] = &live::AddRect(&card->gameObject(), mode)->gameObject();
  JellyMukbang* jelly = AddJelly();
  jelly->transform().SetParent(&card->_attachments["Jelly"]->transform());
  card->_jellyMukbangs = {jelly};
  // Two bites move the jelly off step 0, so the later check for step 0 proves that the setup
  // resets it.
  for (int i = 0; i < 2; ++i) jelly->Consume();  // the card shows the dish whole again

  card->SetupForLiveJelly(Dish(3), {Decor(DecorType::Plate, "plate")});
  EXPECT_TRUE(card->_attachments["Jelly"]->activeSelf());
  EXPECT_FALSE(card->_attachments["Gelato"]->activeSelf());
  EXPECT_EQ(jelly->CurStep(), 0);
  EXPECT_EQ(jelly->Icon()->sprite()->name(), "dish_1");

  // The second pass shows that the pose is taken again at each enable and not just at the first
  // one.
  for (int enable = 0; enable < 2; ++enable) {
    SCOPED_TRACE(enable);
    card->gameObject().SetActive(true);
    EXPECT_NE(Playing(), "surprise");  // taken at the end of the frame
    h.Frame();
    // Fatal on a mismatch, because the lines below inspect the track entry of this very animation.
    ASSERT_EQ(Playing(), "surprise");
    auto* entry = character->Skeleton()->animationState()->GetCurrent(0);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 1.0f);  // set to 0.5 s, then stepped by 0.5 s
    // A time scale of 0 is what holds the pose: two more seconds add 2.0 * 0 to the track time,
    // which stays at 1.0.
    EXPECT_EQ(entry->timeScale, 0.0f);
    h.Seconds(2.0f);
    EXPECT_FLOAT_EQ(entry->TrackTime(), 1.0f);  // held there
    card->gameObject().SetActive(false);
    // Puts another animation back, otherwise the next pass would already find "surprise" before
    // its frame has ended.
    character->PlayAnimByName("idle", true);
  }
  // An empty item list still switches the groups: the one for this mode is shown and the jelly's
  // is hidden.
  card->SetupForLiveSupermarket({});
  EXPECT_TRUE(card->_attachments["spmk"]->activeSelf());
  EXPECT_FALSE(card->_attachments["Jelly"]->activeSelf());
}

TEST_F(LiveTest, SavedPhotosGetTheNextNumberAndNeverReplaceAPictureAlreadyThere) {
  auto* go = live::AddRect(canvasObject, "Photo")->gameObject().AddComponent<TakePhoto>();
  TakePhoto* photo = go;
  photo->_imageHolder = live::AddImage(&photo->gameObject(), "Holder");
  auto* hidden = &live::AddRect(canvasObject, "Hud")->gameObject();
  // Objects in this list are off from the moment the capture is requested and are back on by the
  // time the second callback has run.
  photo->_disnableObjects = {hidden};
  photo->SavePhotoToDevice();  // nothing captured yet: nothing saved
  h.Frame();
  EXPECT_FALSE(engine::Files::DirectoryExists(engine::Gallery::AlbumFolder("Quimbel")));

  int shown = 0, later = 0;
  // The two callbacks come at different times: the first has run by 0.6 s, the second only between
  // 0.6 s and 1.1 s. Counters rather than flags also catch a callback that runs twice.
  photo->TakeScreenshotNow([&] { ++shown; }, [&] { ++later; }, {});
  EXPECT_FALSE(hidden->activeSelf());
  h.Seconds(0.6f);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(later, 0);
  ASSERT_NE(photo->Photo(), nullptr);
  EXPECT_EQ(photo->_imageHolder->transform().AsRectTransform()->sizeDelta(), engine::Vector2(1080, 1920));
  h.Seconds(0.5f);
  EXPECT_EQ(later, 1);
  EXPECT_TRUE(hidden->activeSelf());

  const auto album = engine::Gallery::AlbumFolder("Quimbel");
  // The index is the number the next photo will try, not the last one used: it reads 0 before the
  // first save and 1 once number 0 is written.
  EXPECT_EQ(TakePhoto::INDEX_SAVE_IMAGE(), 0);
  photo->SavePhotoToDevice();
  h.Frame();
  EXPECT_TRUE(engine::Files::Exists(album / "Quimbel_0.png"));
  EXPECT_TRUE(
      h.log().Contains(engine::LogLevel::Info, "Media save result: True " + (album / "Quimbel_0.png").string()));
  EXPECT_EQ(TakePhoto::INDEX_SAVE_IMAGE(), 1);
  photo->SavePhotoToDevice();
  h.Frame();
  EXPECT_TRUE(engine::Files::Exists(album / "Quimbel_1.png"));

  // A picture already at the stored number is kept; the photo takes the next free one.
  ASSERT_TRUE(engine::Files::WriteAllText(album / "Quimbel_2.png", "kept"));
  // The stored number is 2 here, but that file exists, so the photo moves on to 3 and the index
  // ends at 4, one past the number really used.
  photo->SavePhotoToDevice();
  h.Frame();
  EXPECT_EQ(engine::Files::ReadAllText(album / "Quimbel_2.png").text, "kept");
  EXPECT_TRUE(engine::Files::Exists(album / "Quimbel_3.png"));
  EXPECT_EQ(TakePhoto::INDEX_SAVE_IMAGE(), 4);
  h.Restart();
  EXPECT_EQ(TakePhoto::INDEX_SAVE_IMAGE(), 4);  // saved with the store
}

}  // namespace
