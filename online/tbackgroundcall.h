#pragma once
// Runs one blocking call (a request of the lookup service, a picture download) on a thread of its
// own while the calling thread's event loop goes on, so that a window stays painted, shows the
// progress and can stop the call (through the transport's abort flag).
#include <functional>

namespace TBackgroundCall {

// Returns once the job ended; the calling thread's events are processed meanwhile. The job must
// not touch widgets.
void run(const std::function<void()> &job);

} // namespace TBackgroundCall
