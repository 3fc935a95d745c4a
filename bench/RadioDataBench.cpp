// Moving the whole node tree to and from the image: once per load, save and clone.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "model/CEepromDataManager.h"
#include "model/CEepromImage.h"
#include "model/CK7TCloneManager.h"
#include "model/CK7TDefaultDataManager.h"
#include "model/CK7TModelManager.h"
#include "model/CK7TRadioDataManager.h"

namespace {

// An image with every byte in use, so that every node takes a new value.
void FillImage(CEepromImage& image)
{
    std::uint32_t seed = 7;
    for (std::uint32_t a = 0; a < image.GetSize(); ++a) {
        seed = seed * 1103515245u + 12345u;
        image.SetByte(a, (seed >> 16) & 0xFF);
    }
}

void BM_Decode(benchmark::State& state)
{
    CK7TRadioDataManager radio;
    CEepromImage image(0x1000);
    FillImage(image);
    for (auto _ : state)
        benchmark::DoNotOptimize(radio.Decode(radio.GetRoot(), image));
}
BENCHMARK(BM_Decode)->Unit(benchmark::kMicrosecond);

void BM_Encode(benchmark::State& state)
{
    CK7TRadioDataManager radio;
    CEepromImage image(0x1000);
    FillImage(image);
    radio.Decode(radio.GetRoot(), image);
    for (auto _ : state) {
        radio.Encode(radio.GetRoot(), image);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Encode)->Unit(benchmark::kMicrosecond);

// Building the tree happens once per document, at every start of either program and
// every command of the command-line tool. Goal: under 0.3 ms. Tearing it down is timed
// apart.
void BM_BuildTree(benchmark::State& state)
{
    for (auto _ : state) {
        auto radio = std::make_unique<CK7TRadioDataManager>();
        benchmark::DoNotOptimize(radio->GetRoot());
        state.PauseTiming();
        radio.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BuildTree)->Unit(benchmark::kMicrosecond);

void BM_BuildAndDestroyTree(benchmark::State& state)
{
    for (auto _ : state) {
        CK7TRadioDataManager radio;
        benchmark::DoNotOptimize(radio.GetRoot());
    }
}
BENCHMARK(BM_BuildAndDestroyTree)->Unit(benchmark::kMicrosecond);

// A whole-image default load: the factory image into the image, then decoded into the
// tree, as at start-up and on every change of variant.
void BM_LoadDefaultData(benchmark::State& state)
{
    CK7TCloneManager clone;
    clone.SetEepromDataManager(std::make_unique<CK7TEepromDataManager>());
    clone.SetDefaultDataManager(std::make_unique<CK7TDefaultDataManager>());
    clone.SetRadioDataManager(std::make_unique<CK7TRadioDataManager>());
    clone.SetModelManager(std::make_unique<CK7TModelManager>());
    clone.Setup();
    for (auto _ : state) {
        clone.LoadDefaultData();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_LoadDefaultData)->Unit(benchmark::kMicrosecond);

}  // namespace
