#include "archive/Encoders.h"
#include "archive/RleFormat.h"

// A run of n equal bytes X is X, escape, n; the escape byte itself is escape, 0, and a run of
// escape bytes continues with escape, n, which repeats the escape (the token before it).
std::string PackRLE(std::string_view data) {
    constexpr std::size_t MaxRun = 255;
    std::string out;
    std::size_t i = 0;
    while (i < data.size()) {
        const char x = data[i];
        std::size_t run = 1;
        while (run < MaxRun && i + run < data.size() && data[i + run] == x)
            ++run;
        const auto count = static_cast<char>(run);
        if (static_cast<unsigned char>(x) == RLEescapechar) {
            out += {static_cast<char>(RLEescapechar), '\0'};
            if (run >= 2)
                out += {static_cast<char>(RLEescapechar), count};
        } else if (run >= 3) {
            out += {x, static_cast<char>(RLEescapechar), count};
        } else {
            out.append(run, x);
        }
        i += run;
    }
    return out;
}
