#pragma once
// A second thread for work that a user waits on and that splits into independent pieces (a
// frequency sweep at each keystroke). It is started on first use and then sleeps between calls,
// so an idle program costs nothing; waking it takes tens of microseconds, which is why callers
// start working at once and share their pieces through their own counter instead of waiting for
// it.
#include <functional>

namespace tx {

enum class SharingThread { Caller, Helper };

// Runs work(Caller) on the calling thread and, at the same time, work(Helper) on the helper
// thread, and returns once both have returned. The helper may start late, or not at all when the
// caller's call returns first (then it never runs that work). The caller waits for the helper by
// spinning, as the two are meant to finish together. Without a second processor, or while another
// caller is using the helper, only the caller's call runs. work(Helper) must not throw; an
// exception from work(Caller) is passed on once the helper's call has returned.
void shareWithHelperThread(const std::function<void(SharingThread)>& work);

}  // namespace tx
