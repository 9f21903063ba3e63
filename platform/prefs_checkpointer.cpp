#include "platform/prefs_checkpointer.h"

namespace eng {

namespace {
class SteadyClock final : public CheckpointClock {
public:
    TimePoint Now() override { return std::chrono::steady_clock::now(); }
    void Wait(std::condition_variable& wake, std::unique_lock<std::mutex>& lock, std::optional<TimePoint> until) override {
        if (until) {
            wake.wait_until(lock, *until);
        } else {
            wake.wait(lock);
        }
    }
};
}  // namespace

std::shared_ptr<CheckpointClock> SteadyCheckpointClock() { return std::make_shared<SteadyClock>(); }

std::unique_ptr<PrefCheckpointer> PrefCheckpointer::Start(const std::string& path, std::shared_ptr<CheckpointClock> clock) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    // A full checkpoint waits for the game's write of the moment to finish instead of failing at once.
    sqlite3_busy_timeout(db, 1000);
    // Reading the journal mode opens the log, which a checkpoint on an unused connection would not do.
    sqlite3_exec(db, "PRAGMA journal_mode", nullptr, nullptr, nullptr);
    return std::unique_ptr<PrefCheckpointer>(new PrefCheckpointer(db, std::move(clock)));
}

PrefCheckpointer::PrefCheckpointer(sqlite3* db, std::shared_ptr<CheckpointClock> clock)
    : db_(db), clock_(std::move(clock)), thread_([this] { Run(); }) {}

PrefCheckpointer::~PrefCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
    sqlite3_close(db_);
}

void PrefCheckpointer::Wrote(int logFrames) {
    bool wake = false;
    {
        std::lock_guard lock(mutex_);
        if (!dirty_) {
            dirty_ = true;
            dirtySince_ = clock_->Now();
            wake = true;
        }
        if (logFrames >= kMaxLogFrames && !full_) full_ = wake = true;
    }
    if (wake) wake_.notify_all();
}

bool PrefCheckpointer::CheckpointNow(Log log) {
    std::unique_lock lock(mutex_);
    const long long ticket = ++asked_;
    if (log == Log::StartOver) startOver_ = true;
    wake_.notify_all();
    done_.wait(lock, [&] { return answered_ >= ticket; });
    return answer_;
}

std::optional<std::string> PrefCheckpointer::TakeFailure() {
    std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::nullopt);
}

bool PrefCheckpointer::Fold(int mode) {
    int logFrames = 0, folded = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, mode, &logFrames, &folded);
    std::lock_guard lock(mutex_);
    if (rc == SQLITE_OK) {
        failing_ = false;
        return true;
    }
    // A game write of the moment holding a lock is no failure; the next round folds what this one could not.
    if ((rc & 0xff) == SQLITE_BUSY && mode == SQLITE_CHECKPOINT_PASSIVE) return false;
    if (!failing_) failure_ = std::string(sqlite3_errmsg(db_));
    failing_ = true;
    return false;
}

void PrefCheckpointer::Run() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        if (answered_ < asked_) {
            const long long ticket = asked_;
            const int mode = std::exchange(startOver_, false) ? SQLITE_CHECKPOINT_TRUNCATE : SQLITE_CHECKPOINT_FULL;
            dirty_ = full_ = false;
            lock.unlock();
            const bool ok = Fold(mode);
            lock.lock();
            answered_ = ticket;
            answer_ = ok;
            done_.notify_all();
        } else if (dirty_ && (full_ || clock_->Now() >= dirtySince_ + kDelay)) {
            // Commits made while this runs mark the log dirty again and are folded in next time.
            dirty_ = full_ = false;
            lock.unlock();
            const bool folded = Fold(SQLITE_CHECKPOINT_PASSIVE);
            lock.lock();
            if (!folded && !dirty_) {
                dirty_ = true;
                dirtySince_ = clock_->Now();
            }
        } else if (dirty_) {
            clock_->Wait(wake_, lock, dirtySince_ + kDelay);
        } else {
            clock_->Wait(wake_, lock, std::nullopt);
        }
    }
}

}  // namespace eng
