#pragma once

#include <memory>

// Where a service's process-wide instance lives: made on first use or
// installed by the application (tests install their own or none).
template <typename T>
std::unique_ptr<T> &sharedInstanceSlot()
{
    static std::unique_ptr<T> slot;
    return slot;
}
