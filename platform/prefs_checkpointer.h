#pragma once
// Folds the SQLite store's write-ahead log back into its main file on a thread of its own, with a connection
// of its own. A checkpoint syncs the device twice, which can take tens of milliseconds; on the game's thread
// that was a dropped frame every few hundred saves. Here it costs the game nothing, and it runs within
// kDelay of any write, so a power cut can take back at most that much play (docs/storage.md).
//
// The game's thread reports each commit (Wrote) and may ask for a full checkpoint and wait for it
// (CheckpointNow, when the game is paused). Nothing here logs: failures are handed to the game's thread
// through TakeFailure, because the log belongs to that thread.
#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>

namespace eng {

// Where the checkpoint thread reads the time and waits for it; the game uses the steady clock, tests a clock
// they move by hand.
class CheckpointClock {
public:
    using TimePoint = std::chrono::steady_clock::time_point;
    virtual ~CheckpointClock() = default;
    virtual TimePoint Now() = 0;
    // Waits on `wake`, whose lock is held, until it is notified or (when given) `until` has passed.
    virtual void Wait(std::condition_variable& wake, std::unique_lock<std::mutex>& lock,
                      std::optional<TimePoint> until) = 0;
};
std::shared_ptr<CheckpointClock> SteadyCheckpointClock();

class PrefCheckpointer {
public:
    static constexpr std::chrono::milliseconds kDelay{2000};
    static constexpr int kMaxLogFrames = 200;  // about 0.8 MB: a burst of writes is folded in sooner
    // Past this (about 2 MB) the writer itself folds the log in and starts it over, waiting for it: in play
    // faster than the thread can fold (headless runs), the log would otherwise never start over and grow
    // without bound, since it only starts over when a write finds every frame of it folded in.
    static constexpr int kRestartLogFrames = 500;

    // Opens the second connection; none when that fails (the caller then keeps SQLite's own checkpoints).
    static std::unique_ptr<PrefCheckpointer> Start(const std::string& path,
                                                   std::shared_ptr<CheckpointClock> clock = SteadyCheckpointClock());
    ~PrefCheckpointer();
    PrefCheckpointer(const PrefCheckpointer&) = delete;
    PrefCheckpointer& operator=(const PrefCheckpointer&) = delete;

    // A commit left `logFrames` frames in the log.
    void Wrote(int logFrames);
    // A full checkpoint, done before this returns; false when it failed. With StartOver the log is also
    // emptied, so that the next write starts it from its first frame.
    enum class Log { Keep, StartOver };
    bool CheckpointNow(Log log = Log::Keep);
    // The reason of the first failed checkpoint of a failure streak, once.
    std::optional<std::string> TakeFailure();

private:
    PrefCheckpointer(sqlite3* db, std::shared_ptr<CheckpointClock> clock);
    void Run();
    bool Fold(int mode);  // runs on the checkpoint thread, without the lock

    sqlite3* db_;
    std::shared_ptr<CheckpointClock> clock_;  // before thread_: the thread reads it from its first moment
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    bool stop_ = false;
    bool dirty_ = false;  // commits not yet folded in
    bool full_ = false;   // the log passed kMaxLogFrames
    CheckpointClock::TimePoint dirtySince_;
    long long asked_ = 0, answered_ = 0;  // CheckpointNow requests
    bool answer_ = true;
    bool startOver_ = false;  // a request waiting asks for the log to be emptied
    bool failing_ = false;
    std::optional<std::string> failure_;
    std::thread thread_;
};

}  // namespace eng
