// A writer process is killed at random moments; the file must always hold one complete content.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "engine/io/Files.h"
#include "engine/io/JsonFile.h"

namespace fs = std::filesystem;

namespace {

// Two valid JSON documents of a few hundred kilobytes, so a kill often lands mid-write.
std::string Content(char fill) {
  return "{\"fill\": \"" + std::string(1, fill) + "\", \"data\": \"" + std::string(300000, fill) + "\"}";
}

[[noreturn]] void RewriteForever(const fs::path& file, const std::string& a, const std::string& b) {
  for (unsigned i = 0;; ++i) engine::Files::WriteAllText(file, i % 2 ? b : a);
}

}  // namespace

TEST(AtomicWrite, KilledWriterNeverLeavesAPartialFile) {
  fs::path dir = fs::temp_directory_path() / ("quimbel-crash-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::path file = dir / "user-data.json";
  const std::string a = Content('a'), b = Content('b');
  ASSERT_TRUE(engine::Files::WriteAllText(file, a));

  std::mt19937 rng(20260115);
  std::uniform_int_distribution<int> delayUs(0, 15000);
  int sawA = 0, sawB = 0;
  for (int round = 0; round < 200; ++round) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) RewriteForever(file, a, b);
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(rng)));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    auto doc = engine::JsonFile::ReadSaved(file);
    ASSERT_EQ(doc.status, engine::JsonStatus::Ok) << "round " << round << ": " << doc.error;
    std::string fill = doc.value.at("fill");
    ASSERT_EQ(doc.value.at("data"), std::string(300000, fill.at(0))) << "round " << round;
    (fill == "a" ? sawA : sawB)++;
  }
  // Both contents were seen, so the writer really was interrupted at different points.
  EXPECT_GT(sawA, 0);
  EXPECT_GT(sawB, 0);
  fs::remove_all(dir);
}
