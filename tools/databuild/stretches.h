#pragma once
// Work on a national list split into consecutive stretches, each on a thread of its own.
#include <algorithm>
#include <cstddef>
#include <thread>
#include <vector>

namespace databuild {

// Stretches for a list of n: one for a small list, else up to eight.
inline std::size_t stretchesFor(std::size_t n) {
  if (n < 20000) return 1;
  return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 8);
}

// Calls work(part, from, to) for each of parts stretches of [0, n), the first on this thread,
// and returns once all have ended.
template <typename Work>
void inStretches(std::size_t n, std::size_t parts, const Work& work) {
  auto run = [&](std::size_t part) { work(part, n * part / parts, n * (part + 1) / parts); };
  std::vector<std::thread> threads;
  for (std::size_t part = 1; part < parts; ++part) threads.emplace_back(run, part);
  run(0);
  for (std::thread& t : threads) t.join();
}

}  // namespace databuild
