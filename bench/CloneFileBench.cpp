// Open and save of a full clone data file (256 lines): the file layer alone and the
// whole document (encode/decode of the node tree included). Goal: under 2 ms each.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "document/CK7TDoc.h"
#include "clone/CK7TCloneFileIoManager.h"
#include "model/CEepromDataManager.h"
#include "platform/Profile.h"
#include "platform/TempFile.h"
#include "platform/UiServices.h"

namespace {

// Fills every address from a linear congruential sequence with seed 1 (x = x * 1103515245 + 12345,
// wrapping modulo 2^32) and passes x >> 16, so every run builds the same varied image.
void Fill(CEepromImage& image)
{
    std::uint32_t x = 1;
    for (std::uint32_t a = 0; a < image.GetSize(); ++a) {
        x = x * 1103515245 + 12345;
        image.SetByte(a, x >> 16);
    }
}

void BM_ReadCloneFile(benchmark::State& state)
{
    auto file = k7t::TempFile::Create("bench");
    CK7TCloneFileIoManager manager;
    CK7TEepromDataManager image;
    Fill(image);
    // The file is written once before timing, so each iteration reads the same full image back.
    manager.WriteCloneFile(file->Path(), CK7TCloneFileIoManager::FullImageRanges, image);
    for (auto _ : state) {
        auto word = manager.ReadCloneFile(file->Path(), image);
        // The result goes to DoNotOptimize so that the read is not dropped.
        benchmark::DoNotOptimize(word);
    }
}
BENCHMARK(BM_ReadCloneFile)->Unit(benchmark::kMicrosecond);

// Includes the fsync of the new file and of its directory: the cost of a safe save.
void BM_WriteCloneFile(benchmark::State& state)
{
    auto file = k7t::TempFile::Create("bench");
    CK7TCloneFileIoManager manager;
    CK7TEepromDataManager image;
    Fill(image);
    for (auto _ : state) {
        // Each iteration rewrites the same path, so the time covers replacing a file that already
        // exists.
        auto word = manager.WriteCloneFile(file->Path(), CK7TCloneFileIoManager::FullImageRanges, image);
        benchmark::DoNotOptimize(word);
    }
}
BENCHMARK(BM_WriteCloneFile)->Unit(benchmark::kMicrosecond);

void BM_ParseFullText(benchmark::State& state)
{
    CK7TCloneFileIoManager manager;
    CK7TEepromDataManager image;
    Fill(image);
    // The text is formatted once outside the loop, so only parsing is timed, without file access.
    const std::string text = manager.FormatCloneText(CK7TCloneFileIoManager::FullImageRanges, image);
    for (auto _ : state) {
        auto word = manager.ReadCloneText(text, image);
        benchmark::DoNotOptimize(word);
    }
}
BENCHMARK(BM_ParseFullText)->Unit(benchmark::kMicrosecond);

void BM_DocumentOpen(benchmark::State& state)
{
    auto file = k7t::TempFile::Create("bench");
    k7t::MemoryProfile profile;
    CK7TDoc doc(&k7t::NullUi::Instance(), &profile);
    // Saves the fresh document once so that there is a file to open; each iteration reopens it.
    doc.OnSaveDocument(file->Path());
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.OnOpenDocument(file->Path()));
}
BENCHMARK(BM_DocumentOpen)->Unit(benchmark::kMicrosecond);

void BM_DocumentSave(benchmark::State& state)
{
    auto file = k7t::TempFile::Create("bench");
    k7t::MemoryProfile profile;
    CK7TDoc doc(&k7t::NullUi::Instance(), &profile);
    // The document is never changed, so every iteration saves the same content.
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.OnSaveDocument(file->Path()));
}
BENCHMARK(BM_DocumentSave)->Unit(benchmark::kMicrosecond);

}  // namespace
