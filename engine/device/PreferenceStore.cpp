#include "engine/device/PreferenceStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <type_traits>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/core/Guarded.h"
#include "engine/text/ChangedText.h"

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

// Only what SQLite itself calls damage; a full disk, a lock or a refused
// permission says nothing about the player's data.
bool IsDamage(int code) {
  code &= 0xFF;
  return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

// SQLITE_OK, or the code of the failure. Hands each row to put(key, value).
template <class Put>
int ReadRows(sqlite3* db, Put&& put) {
  Statement rows(db, "SELECT key, kind, value FROM prefs");
  if (!rows) return sqlite3_extended_errcode(db);
  int rc;
  while ((rc = sqlite3_step(rows.stmt)) == SQLITE_ROW) {
    auto* k = reinterpret_cast<const char*>(sqlite3_column_text(rows.stmt, 0));
    if (!k) continue;
    switch (sqlite3_column_int(rows.stmt, 1)) {
      case kInt: put(k, static_cast<int32_t>(sqlite3_column_int64(rows.stmt, 2))); break;
      case kFloat: put(k, static_cast<float>(sqlite3_column_double(rows.stmt, 2))); break;
      default: {
        auto* v = reinterpret_cast<const char*>(sqlite3_column_blob(rows.stmt, 2));
        put(k, std::string(v ? v : "", static_cast<size_t>(sqlite3_column_bytes(rows.stmt, 2))));
      }
    }
  }
  return rc == SQLITE_DONE ? SQLITE_OK : sqlite3_extended_errcode(db);
}

// The file as an SQLite URI that reads it as it lies: no lock, no journal,
// nothing created beside it.
std::string ImmutableUri(const std::string& path) {
  std::string uri = "file:";
  for (char c : path) {
    if (c == '%' || c == '?' || c == '#') {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
      uri += escaped;
    } else {
      uri += c;
    }
  }
  return uri + "?immutable=1";
}

// Never over an existing file: a copy kept from an earlier start stays.
bool RenameWithoutReplacing(const std::string& from, const std::string& to, int& error) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  error = errno;
  if (error != EINVAL && error != ENOSYS) return false;
  // A file system without the flag: a hard link refuses an existing name too.
  if (::link(from.c_str(), to.c_str()) != 0) {
    error = errno;
    return false;
  }
  if (::unlink(from.c_str()) != 0) {
    error = errno;
    ::unlink(to.c_str());
    return false;
  }
  return true;
}

std::string FolderOf(const std::string& path) {
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? std::string(".") : folder.string();
}
}  // namespace

PreferenceStore::PreferenceStore(std::string path) : path_(std::move(path)) {
  if (path_ == ":memory:") {
    mode_ = Mode::MemoryByChoice;
    if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                        nullptr) != SQLITE_OK ||
        !Exec(db_, "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)") ||
        !PrepareStatements())
      Close();
    return;
  }
  if (path_.empty()) {
    mode_ = Mode::NotSaving;
    Debug::LogError("Preferences: there is no data folder to keep them in; nothing is saved this session");
    return;
  }
  Opened opened = OpenForWriting();
  if (opened.outcome == Outcome::Damaged) {
    if (!MoveAside(opened.reason)) {
      Close();
      mode_ = Mode::NotSaving;
      return;
    }
    opened = OpenForWriting();
  }
  if (opened.outcome == Outcome::Ready) return;
  Close();
  mode_ = Mode::NotSaving;
  Debug::LogError("Preferences: cannot write the preference store in " + FolderOf(path_) + " (" + opened.reason +
                  "); the stored values are read, but nothing is saved until the game starts with the folder "
                  "writable");
  if (opened.outcome == Outcome::Unwritable) ReadWithoutWriting();
}

PreferenceStore::~PreferenceStore() {
  Commit();
  Close();
}

PreferenceStore::Opened PreferenceStore::OpenForWriting() {
  Close();
  values_.clear();
  std::error_code ignored;
  fs::create_directories(fs::path(path_).parent_path(), ignored);
  auto failed = [this](const std::string& step) {
    const int code = db_ ? sqlite3_extended_errcode(db_) : SQLITE_CANTOPEN;
    return Opened{IsDamage(code) ? Outcome::Damaged : Outcome::Unwritable,
                  step + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory")};
  };
  if (sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX,
                      nullptr) != SQLITE_OK)
    return failed("cannot open " + path_);
  sqlite3_busy_timeout(db_, 2000);
  // SQLite falls back to reading a file it may not write.
  if (sqlite3_db_readonly(db_, "main") == 1) return {Outcome::Unwritable, path_ + " is read-only"};
  {
    Statement check(db_, "PRAGMA quick_check");
    if (!check || sqlite3_step(check.stmt) != SQLITE_ROW) return failed("checking " + path_);
    auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check.stmt, 0));
    if (!result || std::string(result) != "ok")
      return {Outcome::Damaged, "the integrity check found " + std::string(result ? result : "nothing")};
  }
  {
    Statement journal(db_, "PRAGMA journal_mode=WAL");
    if (!journal || sqlite3_step(journal.stmt) != SQLITE_ROW) return failed("starting the journal");
    auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(journal.stmt, 0));
    if (!mode || std::string(mode) != "wal") return {Outcome::Unwritable, "the journal cannot be kept beside " + path_};
  }
  if (!Exec(db_, "PRAGMA synchronous=NORMAL") ||
      !Exec(db_, "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value)"))
    return failed("preparing " + path_);
  if (ReadRows(db_, [this](const char* key, Value value) { values_[key].value = std::move(value); }) != SQLITE_OK)
    return failed("reading " + path_);
  if (!PrepareStatements()) return failed("preparing " + path_);
  StartWorker();
  return {};
}

namespace {
// As SQLite's own automatic checkpoint: the journal is copied once it holds
// this many pages.
constexpr int kCheckpointFrames = 1000;
}  // namespace

void PreferenceStore::StartWorker() {
  sqlite3* copier = nullptr;
  // A connection checkpoints nothing until it has read the file and so found
  // its journal. Without one the thread still takes commits.
  if (sqlite3_open_v2(path_.c_str(), &copier, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX, nullptr) != SQLITE_OK ||
      !Exec(copier, "SELECT count(*) FROM sqlite_master")) {
    sqlite3_close(copier);
    copier = nullptr;
  }
  commitWanted_ = false;
  checkpointWanted_ = false;
  workStop_ = false;
  // A thread that can't start leaves commits and the copying to the callers,
  // as SQLite does.
  try {
    worker_ = std::thread([this, copier] { RunWorker(copier); });
  } catch (const std::system_error&) {
    sqlite3_close(copier);
    return;
  }
  // Replaces SQLite's automatic checkpoint on the store's connection.
  if (copier) sqlite3_wal_hook(db_, &PreferenceStore::OnJournalGrown, this);
}

void PreferenceStore::RunWorker(sqlite3* copier) {
  std::unique_lock lock(workMutex_);
  for (;;) {
    workWake_.wait(lock, [this] { return commitWanted_ || checkpointWanted_ || workStop_; });
    // Whoever stops the thread commits what is left themselves.
    if (workStop_) break;
    const bool commit = std::exchange(commitWanted_, false);
    const bool checkpoint = std::exchange(checkpointWanted_, false);
    lock.unlock();
    // Nothing thrown in a commit may end the game; its changes stay pending.
    if (commit) Guarded("preference commit", [this] { Commit(); });
    // Passive: commits go on while it copies; what it could not reach is
    // copied the next time.
    if (checkpoint && copier) sqlite3_wal_checkpoint_v2(copier, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    lock.lock();
  }
  lock.unlock();
  // Closed before the store's own connection, which copies the rest as the
  // last one to close.
  sqlite3_close(copier);
}

int PreferenceStore::OnJournalGrown(void* store, sqlite3*, const char*, int frames) {
  if (frames < kCheckpointFrames) return SQLITE_OK;
  auto* self = static_cast<PreferenceStore*>(store);
  {
    std::lock_guard lock(self->workMutex_);
    self->checkpointWanted_ = true;
  }
  self->workWake_.notify_one();
  return SQLITE_OK;
}

void PreferenceStore::StopWorker() {
  if (!worker_.joinable()) return;
  {
    std::lock_guard lock(workMutex_);
    workStop_ = true;
  }
  workWake_.notify_one();
  worker_.join();
}

bool PreferenceStore::PrepareStatements() {
  static constexpr const char* kSql[kStatementCount] = {
      "BEGIN IMMEDIATE",
      "COMMIT",
      "ROLLBACK",
      "DELETE FROM prefs",
      "INSERT INTO prefs (key, kind, value) VALUES (?1, ?2, ?3) "
      "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
      "DELETE FROM prefs WHERE key = ?1",
  };
  for (int i = 0; i < kStatementCount; ++i) {
    // Persistent: they are kept for the life of the connection.
    if (sqlite3_prepare_v3(db_, kSql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i], nullptr) != SQLITE_OK)
      return false;
  }
  return true;
}

void PreferenceStore::ReadWithoutWriting() {
  values_.clear();
  // Plain read-only first (it sees the latest journal); a folder where not
  // even the lock file can be made needs the file read as it lies.
  const std::pair<std::string, int> attempts[] = {
      {path_, SQLITE_OPEN_READONLY | SQLITE_OPEN_FULLMUTEX},
      {ImmutableUri(path_), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_FULLMUTEX},
  };
  for (const auto& [name, flags] : attempts) {
    sqlite3* db = nullptr;
    Values read;
    const bool ok = sqlite3_open_v2(name.c_str(), &db, flags, nullptr) == SQLITE_OK &&
                    ReadRows(db, [&read](const char* key, Value value) { read[key].value = std::move(value); }) ==
                        SQLITE_OK;
    sqlite3_close(db);
    if (ok) {
      values_ = std::move(read);
      return;
    }
  }
}

void PreferenceStore::Close() {
  StopWorker();
  // A connection with statements left would not close.
  for (sqlite3_stmt*& statement : statements_) {
    sqlite3_finalize(statement);
    statement = nullptr;
  }
  if (db_) sqlite3_close(db_);
  db_ = nullptr;
}

bool PreferenceStore::MoveAside(const std::string& reason) {
  Close();
  const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch()).count();
  const std::string base = path_ + ".corrupt-" + std::to_string(stamp);
  std::string aside;
  int error = 0;
  for (int n = 0; n < 1000 && aside.empty(); ++n) {
    const std::string candidate = n == 0 ? base : base + "-" + std::to_string(n);
    if (RenameWithoutReplacing(path_, candidate, error)) {
      aside = candidate;
    } else if (error != EEXIST) {
      break;
    }
  }
  if (aside.empty()) {
    Debug::LogError("Preferences: the database " + path_ + " is damaged (" + reason +
                    ") and could not be moved aside (" + std::strerror(error) + "); nothing is saved this session");
    return false;
  }
  // The journal belongs to the damaged copy; the shared-memory index is
  // rebuilt from it and is only dropped.
  for (const char* suffix : {"-wal", "-journal"}) {
    int ignored = 0;
    std::error_code missing;
    if (fs::exists(path_ + suffix, missing)) RenameWithoutReplacing(path_ + suffix, aside + suffix, ignored);
  }
  std::error_code ignored;
  fs::remove(path_ + "-shm", ignored);
  movedAside_ = aside;
  Debug::LogWarning("Preferences: the database " + path_ + " is damaged (" + reason + "); moved it to " + aside +
                    " and started a new one");
  return true;
}

namespace {
// Floats compare by their bits, so 0 and -0 stay apart and a NaN equals itself.
template <class T>
bool SameValue(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, float>) return std::memcmp(&a, &b, sizeof(float)) == 0;
  else return a == b;
}
}  // namespace

template <class T>
void PreferenceStore::Set(const std::string& key, const T& value) {
  std::lock_guard lock(mutex_);
  // One lookup; only a new key is copied.
  auto [it, added] = values_.try_emplace(key);
  Entry& entry = it->second;
  // A store that is not saving writes every set, the same value or not.
  const bool skipSame = mode_ != Mode::NotSaving;
  if (T* held = entry.value ? std::get_if<T>(&*entry.value) : nullptr) {
    if constexpr (std::is_same_v<T, std::string>) {
      // Keeps the text's buffer and copies only what changed.
      if (!AssignChangedText(*held, value) && skipSame) return;
    } else {
      if (skipSame && SameValue(*held, value)) return;
      *held = value;
    }
  } else {
    entry.value = value;
  }
  MarkPending(*it);
}

template void PreferenceStore::Set<int32_t>(const std::string&, const int32_t&);
template void PreferenceStore::Set<float>(const std::string&, const float&);
template void PreferenceStore::Set<std::string>(const std::string&, const std::string&);

void PreferenceStore::MarkPending(Values::value_type& entry) {
  if (entry.second.pending) return;
  entry.second.pending = true;
  pending_.push_back(&entry);
}

int32_t PreferenceStore::GetInt(const std::string& key, int32_t defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end() || !it->second.value) return defaultValue;
  if (auto* v = std::get_if<int32_t>(&*it->second.value)) return *v;
  return defaultValue;
}

float PreferenceStore::GetFloat(const std::string& key, float defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end() || !it->second.value) return defaultValue;
  if (auto* v = std::get_if<float>(&*it->second.value)) return *v;
  return defaultValue;
}

std::string PreferenceStore::GetString(const std::string& key, const std::string& defaultValue) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end() || !it->second.value) return defaultValue;
  if (auto* v = std::get_if<std::string>(&*it->second.value)) return *v;
  return defaultValue;
}

bool PreferenceStore::HasKey(const std::string& key) const {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  return it != values_.end() && it->second.value;
}

void PreferenceStore::DeleteKey(const std::string& key) {
  std::lock_guard lock(mutex_);
  auto it = values_.find(key);
  if (it == values_.end() || !it->second.value) return;
  it->second.value.reset();
  MarkPending(*it);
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

size_t PreferenceStore::TakePending() {
  if (taken_.size() < pending_.size()) taken_.resize(pending_.size());
  size_t count = 0;
  for (Values::value_type* entry : pending_) {
    Change& change = taken_[count++];
    // Assigned, not made: the buffers of the last commit's changes are reused.
    change.key.assign(entry->first);
    change.value = entry->second.value;
    entry->second.pending = false;
  }
  pending_.clear();
  return count;
}

bool PreferenceStore::Commit() {
  std::lock_guard commitLock(commitMutex_);
  size_t count = 0;
  bool deleteAll = false;
  {
    std::lock_guard lock(mutex_);
    if (!pendingDeleteAll_ && pending_.empty()) return true;
    // A store that is not saving said so once, when it opened.
    if (mode_ == Mode::NotSaving || !db_) return false;
    count = TakePending();
    deleteAll = std::exchange(pendingDeleteAll_, false);
  }
  std::string error;
  if (Write(count, deleteAll, error)) {
    failureLogged_ = false;
    {
      std::lock_guard lock(mutex_);
      // Written deletions leave; a key set or deleted again since stays listed.
      for (size_t i = 0; i < count; ++i) {
        if (taken_[i].value) continue;
        auto it = values_.find(taken_[i].key);
        if (it != values_.end() && !it->second.value && !it->second.pending) values_.erase(it);
      }
    }
    // After the transaction, not before: what was set before this line
    // survives the game being killed. A store in memory has no file to say
    // it of.
    if (mode_ == Mode::Saving)
      Debug::Log("Preferences: committed " + std::to_string(count) + (count == 1 ? " change" : " changes"));
    return true;
  }
  // The changes go back before anything is logged: a log line that throws
  // must not take them with it.
  {
    std::lock_guard lock(mutex_);
    // A delete-all made since supersedes every change taken; otherwise what
    // was set since is newer than what was taken, and an entry left alone
    // since still holds what was taken.
    if (!pendingDeleteAll_) {
      pendingDeleteAll_ = deleteAll;
      for (size_t i = 0; i < count; ++i) {
        auto it = values_.find(taken_[i].key);
        if (it != values_.end()) MarkPending(*it);
      }
    }
  }
  // Every frame retries; the log hears of it once until a save succeeds.
  if (!std::exchange(failureLogged_, true)) Debug::LogError("Preferences: saving failed: " + error);
  return false;
}

void PreferenceStore::CommitInBackground() {
  if (!worker_.joinable()) {
    Commit();
    return;
  }
  // Nothing to write wakes nobody, and a thread already asked takes these
  // changes too: a grant saves several times in a row, and one wake serves
  // them all.
  if (!Dirty()) return;
  {
    std::lock_guard lock(workMutex_);
    if (std::exchange(commitWanted_, true)) return;
  }
  workWake_.notify_one();
}

bool PreferenceStore::Write(size_t count, bool deleteAll, std::string& error) {
  // Reset at once, so no statement keeps the database busy between commits.
  auto run = [](sqlite3_stmt* s) {
    const bool done = sqlite3_step(s) == SQLITE_DONE;
    sqlite3_reset(s);
    return done;
  };
  bool ok = run(statements_[kBegin]);
  if (ok && deleteAll) ok = run(statements_[kDeleteAll]);
  for (size_t i = 0; ok && i < count; ++i) {
    const Change& change = taken_[i];
    sqlite3_stmt* s = statements_[change.value ? kUpsert : kRemove];
    // The texts outlive the step; nothing reads a binding after it.
    sqlite3_bind_text(s, 1, change.key.data(), static_cast<int>(change.key.size()), SQLITE_STATIC);
    if (change.value) {
      const Value& v = *change.value;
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
        sqlite3_bind_blob(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_STATIC);
      }
    }
    ok = run(s);
  }
  if (ok) ok = run(statements_[kCommit]);
  if (ok) return true;
  // The failure's message, not the rollback's.
  error = sqlite3_errmsg(db_);
  if (!sqlite3_get_autocommit(db_)) run(statements_[kRollback]);
  return false;
}

}  // namespace Engine
