#pragma once
// The device's key-value preference store: int, float and string entries kept
// in an SQLite file in the data folder. Reads come from memory; changes are
// written in one transaction by Commit, which the runtime calls at the end of
// every frame that changed something, at pause and at quit, so a crash loses
// at most the frame it happened in.
//
// The player's file is never given up lightly: only a database SQLite itself
// reports as damaged is moved aside (to a name no other file has) and a new
// one started. A file that can't be written (full disk, read-only folder or
// file, no permission) is left untouched: its values are read, the store
// keeps changes in memory only, IsPersistent() says so and every Commit
// fails, so saves report failure.
//
// Thread-safe. A commit prepares nothing: its statements live as long as the
// open database. It holds the value lock only to take the pending changes,
// so reads and writes from other threads never wait on the disk; commits run
// one at a time, and a failed one gives its changes back under any newer ones.
// A store kept in a file has a thread of its own. CommitInBackground hands
// it the commit and returns at once; a Commit made meanwhile waits for that
// one and then writes what is left, so the end of the frame, a pause and a
// quit still return with every change on disk. The same thread copies the
// journal into the file (on a second connection), so no commit waits for
// that copy and its flush to the disk. A store in memory has no disk to
// wait for and commits at once: waking a thread would cost it more.
//
// A change marks the key's own entry and lists it once; a commit copies the
// listed entries into buffers it keeps, so setting and committing the same
// keys frame after frame allocates nothing. A deleted key stays as an empty
// entry until its deletion is written.

#include <condition_variable>
#include <cstdint>
#include <unordered_map>
#include <mutex>
#include <thread>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

class PreferenceStore {
 public:
  using Value = std::variant<int32_t, float, std::string>;

  // ":memory:" keeps nothing on disk, by the caller's choice: commits succeed.
  // An empty path (no data folder) keeps nothing either, and says so.
  explicit PreferenceStore(std::string path);
  ~PreferenceStore();
  PreferenceStore(const PreferenceStore&) = delete;
  PreferenceStore& operator=(const PreferenceStore&) = delete;

  void SetInt(const std::string& key, int32_t value) { Set(key, value); }
  void SetFloat(const std::string& key, float value) { Set(key, value); }
  void SetString(const std::string& key, const std::string& value) { Set(key, value); }
  // A key holding another kind of value reads as the default.
  int32_t GetInt(const std::string& key, int32_t defaultValue = 0) const;
  float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
  std::string GetString(const std::string& key, const std::string& defaultValue = "") const;
  bool HasKey(const std::string& key) const;
  void DeleteKey(const std::string& key);
  void DeleteAll();

  // Writes pending changes. Returns false (and keeps them pending) when the
  // database refuses them or the store is not saving.
  bool Commit();
  // Commit on the store's thread; returns at once. A refused commit keeps
  // its changes pending for the next one. Without that thread it commits here.
  void CommitInBackground();
  bool Dirty() const;
  // True while changes reach the file on disk; false for a ":memory:" store
  // and for a store whose file could not be opened for writing.
  bool IsPersistent() const { return mode_ == Mode::Saving; }
  const std::string& Path() const { return path_; }
  // Where the last damaged database was moved, if one was.
  const std::string& RecoveredFrom() const { return movedAside_; }

 private:
  enum class Mode { Saving, MemoryByChoice, NotSaving };
  enum class Outcome { Ready, Damaged, Unwritable };
  struct Opened {
    Outcome outcome = Outcome::Ready;
    std::string reason;
  };

  struct Entry {
    std::optional<Value> value;  // empty: deleted, the deletion not yet written
    bool pending = false;        // changed since a commit last took it
  };
  using Values = std::unordered_map<std::string, Entry>;
  // One change as a commit took it.
  struct Change {
    std::string key;
    std::optional<Value> value;  // empty: delete
  };
  // What a commit runs, in the open database.
  enum Step { kBegin, kCommit, kRollback, kDeleteAll, kUpsert, kRemove, kStatementCount };

  // Setting what a key already holds changes nothing: no copy, no pending
  // change, no row rewritten. A whole-text save of many chunks then writes
  // only the chunks that differ. A store that is not saving still takes the
  // change, so that its commit keeps failing and the save says so.
  template <class T>
  void Set(const std::string& key, const T& value);
  Opened OpenForWriting();
  bool PrepareStatements();
  // Lists a changed entry for the next commit.
  void MarkPending(Values::value_type& entry);
  // Copies the listed changes into `taken_` and unlists them; their count.
  size_t TakePending();
  // One transaction writing the first `count` taken changes; rolled back,
  // with the reason in error, when it fails.
  bool Write(size_t count, bool deleteAll, std::string& error);
  // The values of a file that can't be written, read without changing it.
  void ReadWithoutWriting();
  bool MoveAside(const std::string& reason);
  // Starts the file's thread. It also takes over the journal's copying from
  // the commits; without a second connection the commits go on copying it
  // themselves.
  void StartWorker();
  void RunWorker(sqlite3* copier);
  void StopWorker();
  static int OnJournalGrown(void* store, sqlite3* db, const char* name, int frames);
  void Close();

  std::string path_;
  std::string movedAside_;
  Mode mode_ = Mode::Saving;
  sqlite3* db_ = nullptr;
  sqlite3_stmt* statements_[kStatementCount] = {};
  // Held through a commit: the statements, the taken changes and the
  // failure note are its own.
  std::mutex commitMutex_;
  std::vector<Change> taken_;
  bool failureLogged_ = false;
  // The store's thread and what it is asked to do.
  std::thread worker_;
  std::mutex workMutex_;
  std::condition_variable workWake_;
  bool commitWanted_ = false;
  bool checkpointWanted_ = false;
  bool workStop_ = false;
  // Held for the values and the changes not yet written.
  mutable std::mutex mutex_;
  Values values_;
  std::vector<Values::value_type*> pending_;  // entries are stable until erased
  bool pendingDeleteAll_ = false;
};

}  // namespace Engine
