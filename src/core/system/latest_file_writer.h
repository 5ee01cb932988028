#pragma once
// Replaces one file whole (the atomic writer) on a thread of its own, so that a caller never
// waits on the disk (a flush to a busy disk takes up to a second); a text given while an
// earlier one is still waiting replaces it, as only the latest matters.
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace tx {

class LatestFileWriter {
public:
    explicit LatestFileWriter(std::string path);
    // Writes what is still waiting, then ends the thread.
    ~LatestFileWriter();
    LatestFileWriter(const LatestFileWriter&) = delete;
    LatestFileWriter& operator=(const LatestFileWriter&) = delete;

    void write(std::string text);
    // Waits until every text given is written.
    void flush();
    // The system's reason of the last write that failed since the previous call; empty if none.
    std::string takeFailure();

private:
    void run();

    const std::string path_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::optional<std::string> waiting_;
    bool writing_ = false;
    bool stopping_ = false;
    std::string failure_;
    std::thread thread_;  // last: started once the members it uses are made
};

}  // namespace tx
