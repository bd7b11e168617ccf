// A long run on the home screen opening and closing every dialog of the scene, whatever dialogs
// the scene holds: the game keeps running them and its memory stays flat.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "GameRun.h"
#include "engine/core/Ref.h"
#include "game/ui/Popup.h"
#include "tests/support/ProcessMemory.h"

namespace {

class DialogSoak : public e2e::GameRun {};

TEST_F(DialogSoak, HundredThousandFramesOfOpeningAndClosingEveryDialogKeepMemoryFlat) {
  constexpr int kFrames = 100000;
  constexpr int kOpenFrames = 45;    // longer than an intro
  constexpr int kClosedFrames = 45;  // longer than an outro
  StartGame();
  ASSERT_TRUE(FramesUntil([] { return HomeShown(); }, 4.0f));
  harness.Seconds(1.0f);

  std::vector<engine::Ref<Popup>> dialogs;
  // Every dialog that can open over home: those of a screen that is not shown (the part-time job's) wait for it.
  for (Popup* p : engine::FindObjectsOfType<Popup>(true))
    if (p->transform().IsChildOf(&Ui()->transform()) && p->transform().parent()->gameObject().activeInHierarchy())
      dialogs.emplace_back(p);
  ASSERT_FALSE(dialogs.empty());

  const auto began = std::chrono::steady_clock::now();
  long at1000 = 0, baseline = 0;
  int frame = 0, cycles = 0;
  auto step = [&](int count) {
    for (int i = 0; i < count && frame < kFrames; ++i, ++frame) {
      harness.Frame();
      if (frame == 1000) at1000 = testsupport::ResidentBytes();
      // The baseline: after 1,000 frames, and not before every dialog has been shown once
      // (first showings load their pictures and texts).
      if (baseline == 0 && frame >= 1000 && cycles >= static_cast<int>(dialogs.size()))
        baseline = testsupport::ResidentBytes();
    }
  };
  while (frame < kFrames) {
    for (const auto& ref : dialogs) {
      Popup* dialog = ref.Get();
      ASSERT_NE(dialog, nullptr) << "a dialog of the scene was destroyed";
      bool opened = false, closed = false;
      dialog->ShowPopup([&] { opened = true; });
      step(kOpenFrames);
      if (frame >= kFrames) break;
      EXPECT_TRUE(opened) << dialog->gameObject().path();
      EXPECT_TRUE(dialog->gameObject().activeInHierarchy()) << dialog->gameObject().path();
      dialog->HidePopup([&] { closed = true; });
      step(kClosedFrames);
      if (frame >= kFrames) break;
      EXPECT_TRUE(closed) << dialog->gameObject().path();
      EXPECT_FALSE(dialog->gameObject().activeSelf()) << dialog->gameObject().path();
      EXPECT_TRUE(Popup::ActivePopups().empty()) << dialog->gameObject().path();
      ++cycles;
    }
    if (::testing::Test::HasFailure()) break;
  }
  const long end = testsupport::ResidentBytes();
  for (const std::string& text : harness.log().Texts(engine::LogLevel::Error)) std::printf("error: %s\n", text.c_str());
  const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  std::printf(
      "%d dialogs, %d open-close cycles in %d frames, %.1f s; resident at 1,000 frames %ld KiB, after a "
      "first round %ld KiB, at the end %ld KiB\n",
      static_cast<int>(dialogs.size()), cycles, frame, took, at1000 / 1024, baseline / 1024, end / 1024);
  EXPECT_EQ(frame, kFrames);
  EXPECT_TRUE(HomeShown());
#ifdef QUIMBEL_ASAN
  GTEST_SKIP() << "resident memory is not meaningful under AddressSanitizer";
#else
  ASSERT_GT(baseline, 0);
  EXPECT_LE(end, baseline + baseline / 20) << "resident memory grew by more than 5%";
#endif
}

}  // namespace
