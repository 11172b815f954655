#pragma once
// A large write to a database of ours in batches, each its own transaction, with a pause after
// each but the last, so that another program's writes get their turn within a batch's time.
#include <cstddef>
#include <functional>

// write(begin, count) writes items [begin, begin + count) all or none. A failure keeps the
// batches already written; `stored`, when given, counts their items.
bool WriteInBatches(std::size_t items, std::size_t batch, int pauseMilliseconds,
                    const std::function<bool(std::size_t begin, std::size_t count)>& write, std::size_t* stored);
