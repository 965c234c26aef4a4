#include "engine/device/PreferenceStore.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "engine/core/Debug.h"

namespace Engine {
namespace fs = std::filesystem;

namespace {
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement(sqlite3* db, const char* sql) { sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr); }
  ~Statement() { sqlite3_finalize(stmt); }
  explicit operator bool() const { return stmt != nullptr; }
};

bool Exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
  if (Open() && Load()) return;
  MoveAside(db_ ? sqlite3_errmsg(db_) : "cannot open");
  if (!(Open() && Load())) {
    Debug::LogError("Preferences: cannot create a database at " + path_ + "; keeping them in memory only");
    Close();
    path_ = ":memory:";
    Open();
    Load();
  }
}

PreferenceStore::~PreferenceStore() {
  Commit();
  Close();
}

bool PreferenceStore::Open() {
  if (path_ != ":memory:") {
    std::error_code ec;
    fs::create_directories(fs::path(path_).parent_path(), ec);
  }
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK)
    return false;
  sqlite3_busy_timeout(db_, 2000);
  return true;
}

void PreferenceStore::Close() {
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool PreferenceStore::Load() {
  if (!db_) return false;
  // A file that is not a database, or a damaged one, fails one of these.
  {
    Statement check(db_, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.stmt) != SQLITE_ROW) return false;
    auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
    if (!result || std::string(result) != "ok") return false;
  }
  if (!Exec(db_, "PRAGMA journal_mode=WAL") || !Exec(db_, "PRAGMA synchronous=NORMAL") ||
      !Exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"))
    return false;
  Statement rows(db_, "SELECT key, kind, value FROM prefs");
  if (!rows) return false;
  values_.clear();
  int rc;
  while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
    auto* k = reinterpret_cast<const char*>(sqlite3_column_text(rows.stmt, 0));
    if (!k) continue;
    switch (sqlite3_column_int(rows.stmt, 1)) {
      case kInt: values_[k] = static_cast<int32_t>(sqlite3_column_int64(rows.stmt, 2)); break;
      case kFloat: values_[k] = static_cast<float>(sqlite3_column_double(rows.stmt, 2)); break;
      default: {
        auto* v = reinterpret_cast<const char*>(sqlite3_column_blob(rows.stmt, 2));
        values_[k] = std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(rows.stmt, 2)));
      }
    }
  }
  return rc == SQLITE_DONE;
}

void PreferenceStore::MoveAside(const std::string& reason) {
  Close();
  if (path_ == ":memory:") return;
  auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                   std::chrono::system_clock::now().time_since_epoch()).count();
  std::string aside = path_ + ".corrupt-" + std::to_string(stamp);
  std::error_code ec;
  if (fs::exists(path_, ec)) fs::rename(path_, aside, ec);
  for (const char* suffix : {"-wal", "-shm", "-journal"}) {
    std::error_code ignored;
    if (fs::exists(path_ + suffix, ignored)) fs::rename(path_ + suffix, aside + suffix, ignored);
  }
  movedAside_ = aside;
  Debug::LogWarning("Preferences: the database " + path_ + " could not be read (" + reason + "); moved it to " +
                    aside + " and started a new one");
}

void PreferenceStore::Set(const std::string& key, Value value) {
  std::lock_guard lock(mutex_);
  values_[key] = value;
  pending_[key] = std::move(value);
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<int32_t>(&it->second)) return *v;
  return defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end()) return defaultValue;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return defaultValue;
}

bool PreferenceStore::HasKey(const std::string& key) const {
  std::lock_guard lock(mutex_);
  return values_.count(key) != 0;
}

void PreferenceStore::DeleteKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  if (values_.erase(key) == 0 && !pending_.count(key)) return;
  pending_[key] = std::nullopt;
}

void PreferenceStore::DeleteAll() {
  std::lock_guard lock(mutex_);
  values_.clear();
  pending_.clear();
  pendingDeleteAll_ = true;
}

bool PreferenceStore::Dirty() const {
  std::lock_guard lock(mutex_);
  return pendingDeleteAll_ || !pending_.empty();
}

bool PreferenceStore::Commit() {
  std::lock_guard lock(mutex_);
  if (!pendingDeleteAll_ && pending_.empty()) return true;
  if (!db_) return false;
  bool ok = Exec(db_, "BEGIN IMMEDIATE");
  if (ok && pendingDeleteAll_) ok = Exec(db_, "DELETE FROM prefs");
  if (ok) {
    Statement upsert(db_,
                     "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
                     "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value");
    Statement remove(db_, "DELETE FROM prefs WHERE key = ?1");
    ok = upsert && remove;
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
      sqlite3_stmt* s = it->second ? upsert.stmt : remove.stmt;
      sqlite3_reset(s);
      sqlite3_clear_bindings(s);
      sqlite3_bind_text(s, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_TRANSIENT);
      if (it->second) {
        const Value& v = *it->second;
        if (auto* i = std::get_if<int32_t>(&v)) {
          sqlite3_bind_int(s, 2, kInt);
          sqlite3_bind_int64(s, 3, *i);
        } else if (auto* f = std::get_if<float>(&v)) {
          sqlite3_bind_int(s, 2, kFloat);
          sqlite3_bind_double(s, 3, *f);
        } else {
          const auto& str = std::get<std::string>(v);
          sqlite3_bind_int(s, 2, kString);
          // Stored as a blob so texts with zero bytes survive.
          sqlite3_bind_blob(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_TRANSIENT);
        }
      }
      ok = sqlite3_step(s) == SQLITE_DONE;
    }
  }
  if (ok) ok = Exec(db_, "COMMIT");
  if (!ok) {
    Debug::LogError(std::string("Preferences: saving failed: ") + sqlite3_errmsg(db_));
    Exec(db_, "ROLLBACK");
    return false;
  }
  pending_.clear();
  pendingDeleteAll_ = false;
  return true;
}

}  // namespace Engine
