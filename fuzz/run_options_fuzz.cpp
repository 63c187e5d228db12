// libFuzzer target for the command line: the input is split at newlines into arguments.
#include <cmath>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "platform/core/run_options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  std::vector<std::string> args;
  for (std::string a; std::getline(in, a);) args.push_back(a);
  std::string error;
  auto options = rd::parseRunOptions(args, error);
  if (!options) return 0;
  // What it accepts must make a run whose frame count fits.
  if (options->seconds && !(std::isfinite(*options->seconds) && *options->seconds / options->dt < 1e15)) __builtin_trap();
  return 0;
}
