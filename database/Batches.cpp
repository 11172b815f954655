/*
 * Cuts a run of items into consecutive slices and hands each to a callback, stopping at the first
 * failure.
 */
#include "database/Batches.h"

#include <algorithm>
#include <chrono>
#include <thread>

bool WriteInBatches(std::size_t items, std::size_t batch, int pauseMilliseconds,
                    const std::function<bool(std::size_t begin, std::size_t count)>& write, std::size_t* stored) {
    if (stored)
        *stored = 0;
    // A batch of 0 would never advance begin.
    batch = std::max<std::size_t>(batch, 1);
    for (std::size_t begin = 0; begin < items; begin += batch) {
        if (begin > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(pauseMilliseconds));
        // 10 items by 4 go as 4, 4, 2.
        const std::size_t count = std::min(batch, items - begin);
        if (!write(begin, count))
            return false;
        if (stored)
            *stored = begin + count;
    }
    return true;
}
