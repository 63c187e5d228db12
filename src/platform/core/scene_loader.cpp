#include "platform/core/scene_loader.h"

#include <algorithm>

#include "platform/core/assets.h"
#include "platform/core/module.h"

namespace rd {

namespace {

// Jobs of a load in the background run on at most this many threads; the rest of the machine keeps
// the game running.
constexpr unsigned kMaxJobThreads = 4;

bool validTemplateName(const std::string& name) { return !name.empty() && name.find("..") == std::string::npos; }

}  // namespace

SceneLoader::SceneLoader(std::string assetsRoot, std::string scene, std::vector<const Module*> modules,
                         bool waitedFor)
    : root_(std::move(assetsRoot)), modules_(std::move(modules)), waitedFor_(waitedFor) {
  out_.name = std::move(scene);
  worker_ = std::thread([this] { run(); });
}

SceneLoader::~SceneLoader() { wait(); }

float SceneLoader::progress() const {
  const int total = std::max(1, total_.load());
  return std::min(1.0f, static_cast<float>(done_.load()) / static_cast<float>(total));
}

void SceneLoader::wait() {
  if (worker_.joinable()) worker_.join();
}

PreparedScene SceneLoader::take() {
  wait();
  return std::move(out_);
}

void SceneLoader::run() {
  // The scene file, then each template it reaches, then the modules' jobs. The total grows as the
  // data shows how much there is; until the jobs are known it has one step more than is done.
  auto text = readFile(root_ + "/scenes/" + out_.name + ".json", kMaxDataFileBytes, &out_.readError);
  if (text) {
    out_.text = std::move(*text);
    out_.scene = Json::parse(out_.text, nullptr, false);
    if (out_.scene.is_discarded()) out_.scene = nullptr;
  }
  ++done_;
  if (out_.scene.is_object()) {
    readTemplates(out_.scene);
    std::vector<const Json*> documents{&out_.scene};
    for (auto& [name, j] : out_.templates) documents.push_back(&j);
    std::vector<std::function<void()>> jobs;
    for (const Module* m : modules_) m->collectLoadJobs(root_, documents, jobs);
    total_ += static_cast<int>(jobs.size());
    ++done_;
    runJobs(jobs);
  }
  ready_.store(true, std::memory_order_release);
}

// Reads every template `j` names, and the ones those name. A template that cannot be read is left
// out: building the scene reports it as it would without a worker.
void SceneLoader::readTemplates(const Json& j) {
  if (j.is_array()) {
    for (const Json& item : j) readTemplates(item);
    return;
  }
  if (!j.is_object()) return;
  if (auto it = j.find("template"); it != j.end() && it->is_string()) {
    const std::string name = it->get<std::string>();
    if (validTemplateName(name) && !out_.templates.count(name)) {
      ++total_;
      auto text = readFile(root_ + "/templates/" + name + ".json");
      Json t = text ? Json::parse(*text, nullptr, false) : Json();
      ++done_;
      if (t.is_object()) readTemplates(out_.templates.emplace(name, std::move(t)).first->second);
    }
  }
  for (const Json& value : j) readTemplates(value);
}

void SceneLoader::runJobs(std::vector<std::function<void()>>& jobs) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) {
      jobs[i]();
      ++done_;
    }
  };
  const unsigned cores = std::thread::hardware_concurrency();
  const unsigned threads = waitedFor_ ? std::max(cores, 1u) : std::clamp(cores / 2, 1u, kMaxJobThreads);
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads && t < jobs.size(); ++t) pool.emplace_back(work);
  work();
  for (std::thread& t : pool) t.join();
}

}  // namespace rd
