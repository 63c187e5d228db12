// A process killed while it saves must leave the settings file with the old or the new contents.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "platform/services/file_io.h"
#include "platform/services/settings_file.h"
#include "platform/services/settings_store.h"
#include "../../temp_folder.h"

namespace rd {
namespace {

// Every save writes a different, self-consistent generation: a file mixing two would not check out.
std::string payloadFor(int step) {
  return std::string(8 * 1024, static_cast<char>('a' + step % 26)) + std::to_string(step);
}

void writeGeneration(SettingsStore& store, int step) {
  store.setInt("Step", step);
  store.setFloat("Half", static_cast<float>(step) / 2.0f);
  store.setString("Payload", payloadFor(step));
}

[[noreturn]] void saveForever(const std::string& path, int readyFd) {
  alarm(10);  // never outlive a parent that failed to kill us
  SettingsStore store(path);
  int step = store.getInt("Step", -1);
  if (step < 0) _exit(2);
  char ready = 'r';
  if (write(readyFd, &ready, 1) != 1) _exit(3);
  for (;;) {
    writeGeneration(store, ++step);
    store.save();
  }
}

TEST(SettingsStoreKill, KilledWhileSavingLeavesTheOldOrTheNewContents) {
  test::TempFolder dir;
  const auto path = dir.file("settings.json");
  {
    SettingsStore store(path);
    writeGeneration(store, 0);
    ASSERT_TRUE(store.save());
  }
  std::mt19937 rng(20240501);
  int lastStep = 0, roundsThatSaved = 0, killsMidSave = 0;
  for (int round = 0; round < 200; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(ready[0]);
      saveForever(path, ready[1]);
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1) << "the saver did not start, round " << round;
    close(ready[0]);
    // A save takes a few milliseconds (two fsyncs), so kills spread over several saves.
    usleep(std::uniform_int_distribution<int>(0, 12000)(rng));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;

    if (std::filesystem::exists(path + ".tmp")) ++killsMidSave;
    std::string text, error;
    ASSERT_EQ(readWholeFile(path, 1u << 20, text, error), ReadResult::Ok) << error;
    auto parsed = parseSettingsText(text, error);
    ASSERT_TRUE(parsed) << "round " << round << ": " << error;
    ASSERT_TRUE(parsed->problems.empty()) << "round " << round << ": " << parsed->problems[0];
    const SettingsEntries* entries = &parsed->entries;
    ASSERT_EQ(entries->size(), 3u);
    int step = std::get<std::int32_t>(entries->at("Step"));
    EXPECT_EQ(std::get<float>(entries->at("Half")), static_cast<float>(step) / 2.0f);
    EXPECT_EQ(std::get<std::string>(entries->at("Payload")), payloadFor(step));
    ASSERT_GE(step, lastStep) << "round " << round << " went back to older contents";
    if (step > lastStep) ++roundsThatSaved;
    lastStep = step;
  }
  // The test only means something if the kills really landed while saves were running.
  EXPECT_GT(roundsThatSaved, 0);
  EXPECT_GT(killsMidSave, 0);
  RecordProperty("saves", lastStep);
  RecordProperty("kills_mid_save", killsMidSave);
  std::printf("kill test: %d saves in all, %d of 200 kills landed inside a save\n", lastStep,
              killsMidSave);
}

}  // namespace
}  // namespace rd
