#pragma once
// The split of the word choice window, kept as two percentages: the word list's width in
// percent of the client width (PercentX) and the height of the definitions list with its
// heading in percent of the client height (PercentY). Plain values, no widgets.
#include <string>

struct TWordsSplitLimits {
    int ButtonsWidth = 0;   // the three buttons side by side, which the right column must hold
    int ButtonHeight = 0;
};

// Split positions in client pixels: x is the middle of the bar between the word list and the
// right column, y the middle of the bar between the definitions list and the memo.
struct TWordsSplit {
    int X = 0;
    int Y = 0;
};

// The positions for a client area of w by h, after walking each percentage in steps of 0.1
// until the word list is at least 20 pixels wide, the right column holds the buttons, the
// definitions list at least 40 pixels high and the memo with the buttons below it fit. The
// percentages keep the values walked to. Each walk is bounded: a value far outside 0..100
// (from a drag far past the window) comes back in at most kMaxSplitSteps steps.
TWordsSplit FitWordsSplit(int w, int h, const TWordsSplitLimits& limits, long double& percentX,
                          long double& percentY);

inline constexpr int kMaxSplitSteps = 1000000;

// The percentage a bar stands at, as its hint shows it: fixed point with one decimal and a
// full stop, cut to four characters, then "%" (50 gives "50.0%", 100 gives "100.%").
std::string SplitHint(long double percent);
