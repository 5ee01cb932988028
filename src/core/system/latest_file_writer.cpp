#include "core/system/latest_file_writer.h"

#include "core/system/atomic_file.h"

#include <utility>

namespace tx {

LatestFileWriter::LatestFileWriter(std::string path) : path_(std::move(path)), thread_([this] { run(); }) {}

LatestFileWriter::~LatestFileWriter() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    thread_.join();
}

void LatestFileWriter::write(std::string text) {
    {
        const std::lock_guard lock(mutex_);
        waiting_ = std::move(text);
    }
    changed_.notify_all();
}

void LatestFileWriter::flush() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return !waiting_ && !writing_; });
}

std::string LatestFileWriter::takeFailure() {
    const std::lock_guard lock(mutex_);
    return std::exchange(failure_, std::string());
}

void LatestFileWriter::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return waiting_ || stopping_; });
        if (!waiting_) return;  // stopping, nothing left
        const std::string text = std::move(*waiting_);
        waiting_.reset();
        writing_ = true;
        lock.unlock();
        std::string failure;
        try {
            writeFileAtomically(path_, text);
        } catch (const AtomicWriteError& error) {
            failure = error.what();
        }
        lock.lock();
        writing_ = false;
        if (!failure.empty()) failure_ = failure;
        changed_.notify_all();
    }
}

}  // namespace tx
