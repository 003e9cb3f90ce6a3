// Speed is stated as the ratio of two pieces of work that are timed within one run, because that
// holds on another machine and a time does not.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

namespace zevro::bench {

template <typename Work>
double SecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> figures) {
  std::ranges::sort(figures);
  return figures[figures.size() / 2];
}

// Shows a figure beside the most that it may be.
inline void ReportAgainstLimit(benchmark::State& state, const char* name, double figure,
                               double at_most) {
  state.counters[name] = figure;
  state.counters["at_most"] = at_most;
  if (figure > at_most) state.SetLabel("MISSED");
}

// Runs the two by turns, once each in every iteration, and reports the median of the work's time
// over the yardstick's: a busy moment of the machine then spoils one round and not the result.
// Each returns the seconds that it took, so that it can leave its preparations out.
template <typename Work, typename Yardstick>
void ReportRatio(benchmark::State& state, double at_most, Work work, Yardstick yardstick) {
  std::vector<double> ratios;
  for ([[maybe_unused]] auto round : state) {
    const double seconds = work();
    ratios.push_back(seconds / yardstick());
    state.SetIterationTime(seconds);
  }
  ReportAgainstLimit(state, "ratio", Median(ratios), at_most);
}

// For ->Apply(): the time shown is that of the work alone.
template <int kCount>
void Rounds(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(kCount)->UseManualTime()->Unit(benchmark::kMillisecond);
}

}  // namespace zevro::bench
