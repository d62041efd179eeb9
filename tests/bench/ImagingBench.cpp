// Figures for the pixel work of cDIBSection: the credits' cross-fade against
// memcpy of the same bytes, the bilinear resampler and the area-averaging
// scaler that copies scaled windows.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "imaging/AreaAverage.h"
#include "imaging/cDIBSection.h"
#include "imaging/mDIBSectEffects.h"
#include "imaging/posix/MemorySurfaces.h"

namespace {

// Builds a surface of the given size and fills its bits with RandomiseBits(0), so every benchmark
// starts from the same kind of non-uniform pixels.
cDIBSection Noise(MemorySurfaces& surfaces, int width, int height) {
  cDIBSection dib(surfaces);
  dib.Create(width, height);
  dib.RandomiseBits(0);
  return dib;
}

// The credits' slides: 300 x 178.
void BM_CrossFadeSlide(benchmark::State& state) {
  MemorySurfaces surfaces;
  cDIBSection first = Noise(surfaces, 300, 178), second = Noise(surfaces, 300, 178), out = Noise(surfaces, 300, 178);
  int level = 0;
  for (auto _ : state) {
    CrossFade(first, second, out, level);
    // Steps the fade level by 10 modulo 256, so successive iterations time different levels: 0,
    // 10, …, 250, then 4, 14 and so on.
    level = (level + 10) % 256;
    benchmark::DoNotOptimize(out.DIBSectionBitsPtr());
  }
  // One 300 x 178 slide at three bytes per pixel is 160,200 bytes, the same count BM_MemcpySlide
  // copies, so the two byte rates compare directly.
  state.SetBytesProcessed(state.iterations() * 300 * 178 * 3);
}
BENCHMARK(BM_CrossFadeSlide);

void BM_MemcpySlide(benchmark::State& state) {
  std::vector<std::uint8_t> from(300 * 178 * 3, 1), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
    // ClobberMemory together with DoNotOptimize keeps the copy from being dropped or moved out of
    // the loop.
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(from.size()));
}
BENCHMARK(BM_MemcpySlide);

void BM_Resample(benchmark::State& state) {
  MemorySurfaces surfaces;
  const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
  cDIBSection source = Noise(surfaces, 640, 480);
  // The call passes the height first and the width second, the reverse of the order given in Args.
  for (auto _ : state) benchmark::DoNotOptimize(source.Resample(height, width));
  // kIsIterationInvariantRate multiplies the per-iteration value by the iteration count and
  // divides by the elapsed time; 320 x 240 adds 0.0768 megapixels per iteration.
  state.counters["Mpixel/s"] = benchmark::Counter(static_cast<double>(width) * height / 1e6,
                                                  benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Resample)->Args({320, 240})->Args({1280, 960})->Unit(benchmark::kMillisecond);

void BM_AreaAverage(benchmark::State& state) {
  MemorySurfaces surfaces;
  cDIBSection source = Noise(surfaces, 1024, 768), dest = Noise(surfaces, 640, 480);
  for (auto _ : state) AreaAverage(source, dest);
  // The rate counts destination pixels only, 640 x 480 = 0.3072 megapixels per iteration, although
  // 1024 x 768 source pixels are read.
  state.counters["Mpixel/s"] = benchmark::Counter(640.0 * 480 / 1e6, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_AreaAverage)->Unit(benchmark::kMillisecond);

}  // namespace
