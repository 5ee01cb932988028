// Sharing work with the helper thread: every piece done once, whoever does it; the caller's
// exception passed on only after the helper's part has returned; two callers at once.
#include "core/system/helper_thread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace tx {
namespace {

// Pieces claimed from a shared counter by whichever thread runs: each done exactly once.
void shareCountedPieces(std::vector<std::atomic<int>>& done) {
    std::atomic<size_t> next = 0;
    shareWithHelperThread([&](SharingThread) {
        for (size_t piece; (piece = next.fetch_add(1)) < done.size();) done[piece].fetch_add(1);
    });
}

TEST(HelperThread, EveryPieceIsDoneOnceWhicheverThreadTakesIt) {
    for (int round = 0; round < 200; ++round) {
        std::vector<std::atomic<int>> done(1000);
        shareCountedPieces(done);
        for (size_t i = 0; i < done.size(); ++i) ASSERT_EQ(done[i].load(), 1) << "round " << round << ", piece " << i;
    }
}

TEST(HelperThread, TheCallersExceptionComesOnceTheHelperHasReturned) {
    for (int round = 0; round < 20; ++round) {
        std::atomic<bool> helperStarted = false, helperReturned = false;
        EXPECT_THROW(shareWithHelperThread([&](SharingThread thread) {
                         if (thread == SharingThread::Caller) throw std::runtime_error("caller");
                         helperStarted = true;
                         std::this_thread::sleep_for(std::chrono::milliseconds(2));
                         helperReturned = true;
                     }),
                     std::runtime_error);
        EXPECT_EQ(helperStarted.load(), helperReturned.load()) << "round " << round;
    }
}

TEST(HelperThread, TwoCallersAtOnceEachGetTheirWorkDone) {
    std::vector<std::atomic<int>> first(5000), second(5000);
    std::thread other([&] {
        for (int round = 0; round < 50; ++round) shareCountedPieces(second);
    });
    for (int round = 0; round < 50; ++round) shareCountedPieces(first);
    other.join();
    for (size_t i = 0; i < first.size(); ++i) {
        ASSERT_EQ(first[i].load(), 50) << i;
        ASSERT_EQ(second[i].load(), 50) << i;
    }
}

}  // namespace
}  // namespace tx
