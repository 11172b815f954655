#include "archive/LzhFormat.h"

#include <algorithm>
#include <cstring>

namespace lzh {

void TLzhTree::StartHuff() {
    for (int c = 0; c < N_CHAR; ++c) {
        freq[c] = 1;
        son[c] = static_cast<std::int16_t>(c + T);
        prnt[c + T] = static_cast<std::int16_t>(c);
    }
    for (int i = 0, j = N_CHAR; j <= R; i += 2, ++j) {
        freq[j] = static_cast<std::uint16_t>(freq[i] + freq[i + 1]);
        son[j] = static_cast<std::int16_t>(i);
        prnt[i] = prnt[i + 1] = static_cast<std::int16_t>(j);
    }
    freq[T] = 0xFFFF;
    prnt[R] = 0;
    shapeRebuilt = true;
}

// Halves every leaf frequency and rebuilds the internal nodes, keeping the frequencies sorted;
// a new node goes after all nodes of equal frequency.
void TLzhTree::reconst() {
    int j = 0;
    for (int i = 0; i < T; ++i) {
        if (son[i] >= T) {
            freq[j] = static_cast<std::uint16_t>((freq[i] + 1) / 2);
            son[j] = son[i];
            ++j;
        }
    }
    for (int i = 0, n = N_CHAR; n < T; i += 2, ++n) {
        const auto f = static_cast<std::uint16_t>(freq[i] + freq[i + 1]);
        // Nodes 0 to n - 1 are in order: the new node goes after the last one not above f.
        const int k = static_cast<int>(std::upper_bound(freq, freq + n, f) - freq);
        std::memmove(&freq[k + 1], &freq[k], sizeof freq[0] * static_cast<std::size_t>(n - k));
        std::memmove(&son[k + 1], &son[k], sizeof son[0] * static_cast<std::size_t>(n - k));
        freq[k] = f;
        son[k] = static_cast<std::int16_t>(i);
    }
    for (int i = 0; i < T; ++i) {
        const int k = son[i];
        prnt[k] = static_cast<std::int16_t>(i);
        if (k < T)
            prnt[k + 1] = static_cast<std::int16_t>(i);
    }
    shapeRebuilt = true;
}

// The highest node at or above `from` whose frequency is below k, given freq[from] < k. The
// frequencies do not decrease over the nodes, so the run below k is found by doubling steps
// and then halving them; long runs of equal frequencies (many leaves still at 1) cost only
// their logarithm. The stop mark freq[T] = 0xFFFF is above every k (k <= MAX_FREQ).
int TLzhTree::LastBelow(int from, std::uint16_t k) const {
    int below = from;  // freq[below] < k
    int step = 1;
    int above = from + 1;
    while (freq[above] < k) {
        below = above;
        step *= 2;
        above = below + step < T ? below + step : T;
    }
    // freq[below] < k <= freq[above]
    while (above - below > 1) {
        const int mid = below + (above - below) / 2;
        if (freq[mid] < k)
            below = mid;
        else
            above = mid;
    }
    return below;
}

void TLzhTree::update(int c) {
    if (freq[R] == MAX_FREQ)
        reconst();
    Count(prnt[c + T]);
}

void TLzhTree::Count(int n) {
    do {
        const std::uint16_t k = ++freq[n];
        if (k > freq[n + 1]) {
            const int l = LastBelow(n + 1, k);
            if (movedCount + 2 <= MovedCapacity) {
                moved[movedCount++] = static_cast<std::int16_t>(n);
                moved[movedCount++] = static_cast<std::int16_t>(l);
            } else {
                shapeRebuilt = true;
            }
            freq[n] = freq[l];
            freq[l] = k;
            const int i = son[n];
            prnt[i] = static_cast<std::int16_t>(l);
            if (i < T)
                prnt[i + 1] = static_cast<std::int16_t>(l);
            const int j = son[l];
            son[l] = static_cast<std::int16_t>(i);
            prnt[j] = static_cast<std::int16_t>(n);
            if (j < T)
                prnt[j + 1] = static_cast<std::int16_t>(n);
            son[n] = static_cast<std::int16_t>(j);
            n = l;
        }
        n = prnt[n];
    } while (n != 0);
}

} // namespace lzh
