/*
 * Holds one process-wide atomic flag, which request sets, requested reads and clear resets; the
 * assertion requires it to be lock-free.
 */
#include "ttransferinterrupt.h"

#include <atomic>

namespace {

std::atomic<bool> interruptRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the stop request is set from a signal handler");

} // namespace

void TTransferInterrupt::request() noexcept
{
    interruptRequested.store(true);
}

bool TTransferInterrupt::requested() noexcept
{
    return interruptRequested.load();
}

void TTransferInterrupt::clear() noexcept
{
    interruptRequested.store(false);
}
