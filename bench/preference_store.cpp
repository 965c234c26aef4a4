// A commit of the preference store against its peer: the same transaction in
// plain sqlite3 (same open flags, pragmas, schema and statement, prepared
// once), each on its own file in the same run. The argument is the number of
// rows changed per commit; the store's side includes setting them. The
// counters give both costs per commit and store/raw as "ratio".
// Goal: a ratio of 1.15 or less for 1,000 rows and 1.3 or less for 1 row
// (printed in the label).

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/PreferenceStore.h"

namespace {
namespace fs = std::filesystem;

class RawStore {
 public:
  explicit RawStore(const std::string& path) {
    sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
    sqlite3_busy_timeout(db_, 2000);
    sqlite3_exec(db_, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)",
                 nullptr, nullptr, nullptr);
    sqlite3_prepare_v2(db_,
                       "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, &upsert_, nullptr);
    sqlite3_prepare_v2(db_, "BEGIN IMMEDIATE", -1, &begin_, nullptr);
    sqlite3_prepare_v2(db_, "COMMIT", -1, &commit_, nullptr);
  }
  ~RawStore() {
    for (sqlite3_stmt* s : {upsert_, begin_, commit_}) sqlite3_finalize(s);
    sqlite3_close(db_);
  }

  bool Commit(const std::vector<std::string>& keys, int32_t value) {
    bool ok = Run(begin_);
    for (const std::string& key : keys) {
      sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
      sqlite3_bind_int(upsert_, 2, 0);
      sqlite3_bind_int64(upsert_, 3, value);
      ok = Run(upsert_) && ok;
    }
    return Run(commit_) && ok;
  }

 private:
  static bool Run(sqlite3_stmt* s) {
    const bool done = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    return done;
  }

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* begin_ = nullptr;
  sqlite3_stmt* commit_ = nullptr;
};

void BM_PreferenceCommitAgainstRawSqlite(benchmark::State& state) {
  char folderName[] = "/tmp/quenthal-bench-prefs-XXXXXX";
  if (!mkdtemp(folderName)) {
    state.SkipWithError("no temporary folder");
    return;
  }
  const fs::path folder = folderName;
  std::vector<std::string> keys;
  for (int64_t i = 0; i < state.range(0); ++i) keys.push_back("setting-" + std::to_string(i));
  int64_t failures = 0;
  double storeSeconds = 0, rawSeconds = 0;
  {
    Engine::PreferenceStore store((folder / "store.sqlite").string());
    RawStore raw((folder / "raw.sqlite").string());
    using Clock = std::chrono::steady_clock;
    auto timeStore = [&](int32_t value) {
      const auto t0 = Clock::now();
      for (const std::string& key : keys) store.SetInt(key, value);
      if (!store.Commit()) ++failures;
      storeSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    };
    auto timeRaw = [&](int32_t value) {
      const auto t0 = Clock::now();
      if (!raw.Commit(keys, value)) ++failures;
      rawSeconds += std::chrono::duration<double>(Clock::now() - t0).count();
    };
    // Every commit changes every row; the order alternates so neither side
    // always runs on a cache the other has warmed.
    int32_t value = 0;
    for (auto _ : state) {
      ++value;
      if (value % 2) {
        timeStore(value);
        timeRaw(value);
      } else {
        timeRaw(value);
        timeStore(value);
      }
    }
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["store_us"] = storeSeconds / n * 1e6;
  state.counters["raw_us"] = rawSeconds / n * 1e6;
  state.counters["ratio"] = rawSeconds > 0 ? storeSeconds / rawSeconds : 0;
  state.counters["failures"] = static_cast<double>(failures);
  if (failures > 0) state.SkipWithError("a commit failed");
  // Every row holds the last value on both sides (the files share a schema).
  for (const char* file : {"store.sqlite", "raw.sqlite"}) {
    Engine::PreferenceStore reopened((folder / file).string());
    for (const std::string& key : keys)
      if (!state.error_occurred() && reopened.GetInt(key, -1) != static_cast<int32_t>(state.iterations())) {
        state.SkipWithError(file[0] == 's' ? "the store lost a row" : "the raw peer lost a row");
        break;
      }
  }
  state.SetLabel(state.range(0) == 1 ? "goal: ratio <= 1.3" : "goal: ratio <= 1.15");
  std::error_code ignored;
  fs::remove_all(folder, ignored);
}
BENCHMARK(BM_PreferenceCommitAgainstRawSqlite)->Arg(1)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
