#include "core/system/helper_thread.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace tx {
namespace {

class HelperThread {
public:
    // Nullptr without a second processor.
    static HelperThread* instance() {
        static HelperThread* helper = std::thread::hardware_concurrency() > 1 ? new HelperThread : nullptr;
        return helper;  // never destroyed: the thread sleeps until the process ends
    }

    void share(const std::function<void(SharingThread)>& work) {
        std::unique_lock caller(callers_, std::try_to_lock);
        if (!caller.owns_lock()) return work(SharingThread::Caller);
        work_ = &work;
        state_.store(Posted);
        state_.notify_one();
        try {
            work(SharingThread::Caller);
        } catch (...) {
            finish();
            throw;
        }
        finish();
    }

private:
    enum State { Idle, Posted, Running, Done };

    HelperThread() {
        std::thread([this] { serve(); }).detach();
    }

    // Withdraws the work if the helper has not taken it yet, else waits until it is done.
    void finish() {
        int posted = Posted;
        if (!state_.compare_exchange_strong(posted, Idle)) {
            while (state_.load() != Done) std::this_thread::yield();
            state_.store(Idle);
        }
    }

    void serve() {
        for (;;) {
            int state = state_.load();
            if (state != Posted || !state_.compare_exchange_strong(state, Running)) {
                state_.wait(state);
                continue;
            }
            (*work_)(SharingThread::Helper);
            state_.store(Done);
        }
    }

    std::mutex callers_;  // one caller at a time
    std::atomic<int> state_ = Idle;
    const std::function<void(SharingThread)>* work_ = nullptr;
};

}  // namespace

void shareWithHelperThread(const std::function<void(SharingThread)>& work) {
    if (HelperThread* helper = HelperThread::instance()) return helper->share(work);
    work(SharingThread::Caller);
}

}  // namespace tx
