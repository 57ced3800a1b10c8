#pragma once
// A stop request for every network transfer of the process: the command line sets it from its
// Ctrl+C handler (setting it is safe inside a signal handler); each transfer under way then ends
// at once as interrupted, and no new one starts while it stays set.
class TTransferInterrupt
{
public:
    static void request() noexcept;
    static bool requested() noexcept;
    static void clear() noexcept;
};
