/*
 * Turns each sheet into a pack of LZ4-compressed sprites and joins the records of all packs into
 * one index. BakeArt lists the sheets and lets worker threads claim them; Run finds or makes the
 * pack of one job, for which MakePack renders, trims and compresses the sprites. Each worker
 * writes only to the jobs it claimed, so they can be read without a lock once the workers are
 * joined. The index and the removal of stale packs come last, and only when no sheet failed.
 */
#include "Baker.h"

#include <fmt/format.h>
#include <lz4.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <set>
#include <span>
#include <thread>

#include "Files.h"
#include "Sheet.h"
#include "engine/render/SpriteRecord.h"

namespace pomble::bake {
namespace {

namespace fs = std::filesystem;

// Views the values' own memory without copying it, so the result must not outlive them.
template <class T>
std::string_view BytesOf(std::span<const T> values) {
  return {reinterpret_cast<const char*>(values.data()), values.size_bytes()};
}

/// Finds the part that is not transparent, with one clear pixel around it for filtering to fade into.
void Trim(std::span<const uint32_t> pixels, SpriteRecord& record) {
  const int width = record.bakedWidth, height = record.bakedHeight;
  int left = width, top = height, right = -1, bottom = -1;
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (pixels[y * width + x] == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      // Rows are visited downwards, so the latest one with a visible pixel is the lowest.
      bottom = y;
    }
  }
  // A wholly transparent sprite leaves the trim fields as they were.
  if (right < 0) return;
  record.trimX = std::max(left - 1, 0);
  record.trimY = std::max(top - 1, 0);
  // The far edge is exclusive: with visible columns 3 to 5 of 10, trimX is 2 and the width is
  // min(7, 10) - 2 = 5, which covers columns 2 to 6.
  record.trimWidth = std::min(right + 2, width) - record.trimX;
  record.trimHeight = std::min(bottom + 2, height) - record.trimY;
}

// Joins the rows of the trimmed rectangle without gaps, so trimWidth and trimHeight are needed to
// lay them out again.
std::string Compress(std::span<const uint32_t> pixels, const SpriteRecord& record) {
  std::string raw;
  for (int y = record.trimY; y < record.trimY + record.trimHeight; ++y) {
    raw += BytesOf(pixels.subspan(y * record.bakedWidth + record.trimX, record.trimWidth));
  }
  const int size = static_cast<int>(raw.size());
  std::string packed(LZ4_compressBound(size), '\0');
  // The buffer starts at LZ4's worst case and is cut to the size really used.
  packed.resize(LZ4_compress_default(raw.data(), packed.data(), size, static_cast<int>(packed.size())));
  return packed;
}

/// A pack is the number of its sprites, their records, and their pixels.
std::string MakePack(const SheetSource& source, std::string_view packName) {
  const Sheet sheet(source);
  const auto count = static_cast<uint32_t>(sheet.symbols().size());
  std::vector<SpriteRecord> records;
  std::string blobs;
  for (const Symbol& symbol : sheet.symbols()) {
    const Surface surface = sheet.Render(records.size());
    const std::span pixels(reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(surface.get())),
                           static_cast<size_t>(symbol.bakedWidth) * symbol.bakedHeight);
    SpriteRecord record{.width = symbol.width,
                        .height = symbol.height,
                        .pivotX = symbol.pivotX,
                        .pivotY = symbol.pivotY,
                        .border = symbol.border,
                        .bakedWidth = symbol.bakedWidth,
                        .bakedHeight = symbol.bakedHeight};
    std::ranges::copy(source.name + "/" + symbol.id, record.name.begin());
    std::ranges::copy(packName, record.pack.begin());
    Trim(pixels, record);
    const std::string blob = Compress(pixels, record);
    // Offsets count from the start of the pack, past the count and all records, so the first
    // sprite's pixels follow the last record.
    record.offset = sizeof count + count * sizeof record + blobs.size();
    record.length = blob.size();
    blobs += blob;
    records.push_back(record);
  }
  return fmt::format("{}{}{}", BytesOf<uint32_t>({&count, 1}), BytesOf<SpriteRecord>(records), blobs);
}

// Reads only the head of a pack. New and reused packs both pass through here, so a truncated one
// is noticed before it reaches the index.
std::string ReadRecords(const fs::path& pack) {
  std::ifstream file(pack, std::ios::binary);
  uint32_t count = 0;
  file.read(reinterpret_cast<char*>(&count), sizeof count);
  std::string records(count * sizeof(SpriteRecord), '\0');
  file.read(records.data(), std::ssize(records));
  if (!file) throw std::runtime_error(fmt::format("{}: error: the pack is damaged", pack.string()));
  return records;
}

struct Job {
  fs::path sheet;
  fs::path pack;
  std::string records;
  std::string error;
};

void Run(Job& job, const fs::path& root, const fs::path& output, const fs::path& cache) {
  const SheetSource source(root, job.sheet);
  const std::string name = source.Hash() + ".pack";
  job.pack = output / name;
  // The output folder is asked first, then the cache, and only then is the sheet rendered.
  if (!fs::exists(job.pack)) {
    const bool isCached = !cache.empty() && fs::exists(cache / name);
    const std::string pack = isCached ? ReadFile(cache / name) : MakePack(source, name);
    if (!cache.empty() && !isCached) WriteAtomically(cache / name, pack);
    WriteAtomically(job.pack, pack);
  }
  job.records = ReadRecords(job.pack);
}

std::vector<Job> FindSheets(const fs::path& source) {
  std::vector<Job> jobs;
  for (const fs::path& path : fs::recursive_directory_iterator(source)) {
    if (path.extension() == ".svg" && !path.filename().string().starts_with('_')) jobs.push_back({path});
  }
  // Directory order is unspecified; sorting keeps the index the same from run to run.
  std::ranges::sort(jobs, {}, &Job::sheet);
  return jobs;
}

}  // namespace

bool BakeArt(const fs::path& source, const fs::path& output, const fs::path& cache) {
  fs::create_directories(output);
  if (!cache.empty()) fs::create_directories(cache);

  std::vector<Job> jobs = FindSheets(source);
  std::atomic<size_t> next = 0;
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i) {
    workers.emplace_back([&] {
      // Each increment hands out a different job, and a worker stops at the first number past the
      // end.
      for (size_t taken = next++; taken < jobs.size(); taken = next++) {
        try {
          Run(jobs[taken], source, output, cache);
        } catch (const std::exception& error) {
          // An exception that left the thread would end the program, so it is kept for the report.
          jobs[taken].error = error.what();
        }
      }
    });
  }
  // Destroying a jthread joins it, so every job is finished from here on.
  workers.clear();

  std::string index;
  std::set<fs::path> packs;
  std::set<std::string> errors;  // A fault in shared definitions is met by every sheet that uses them.
  for (const Job& job : jobs) {
    index += job.records;
    packs.insert(job.pack);
    if (!job.error.empty()) errors.insert(job.error);
  }
  for (const std::string& error : errors) fmt::print(stderr, "{}\n", error);
  if (!errors.empty()) return false;

  // The new index is in place before the packs that it no longer names are removed.
  WriteAtomically(output / kSpriteIndexFile, index);
  for (const fs::path& path : fs::directory_iterator(output)) {
    if (path.extension() == ".pack" && !packs.contains(path)) fs::remove(path);
  }
  return true;
}

}  // namespace pomble::bake
