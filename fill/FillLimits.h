#pragma once
// Limits of the filler, each with its unit.
#include <cstddef>

// Letters a cell of a filled word may hold: А..Я and Ё.
inline constexpr int kFillLetterCount = 33;

// Seconds a fill may run when the caller names no limit.
inline constexpr int kDefaultFillSeconds = 30;
// Words scoring below this (0-100) go into a fill only when it finds none without them.
inline constexpr int kDefaultMinFillScore = 30;

// Bytes the search may hold in slot domains, their reasons and the undo trail together. A
// 150x150 grid of short slots over 100,000-word lists stays far below; a search that would
// pass it stops instead of taking the machine's memory.
inline constexpr std::size_t kMaxFillMemoryBytes = 768u * 1024 * 1024;

// Failed branches before the first restart; each restart allows half as many again, so the
// search stays complete and still proves a grid that has no fill.
inline constexpr long kFirstRestartFailures = 512;
// A large grid gets more: its parts far apart fail and mend each on its own, and a restart
// would throw away every part already filled.
inline constexpr long kFirstRestartFailuresPerSlot = 4;

// Candidates of a slot weighed against its crossings before one is tried.
inline constexpr int kCandidateSample = 24;

// Candidates per 64-word block up to which a slot's letters are read from its words one by
// one; above it, from the index's letter sets.
inline constexpr std::size_t kWordScanPerBlock = 4;

// The improving fill (ImprovingFill.h). How far a word's score (0-100) leans the choice of a
// word, beside the sum of the logarithms of the words it leaves its crossings: for the first
// fill, and for the refills that raise the mean.
inline constexpr double kFirstFillScoreWeight = 0.05;
inline constexpr double kRefillScoreWeight = 0.2;
// Seconds one refill may take for each crossing its region reaches out; a refill of the
// whole grid may take this share of the time left.
inline constexpr double kRefillSecondsPerRadius = 0.1;
inline constexpr double kWholeRefillTimeShare = 0.4;
// Crossings away from its word the region of a refill for the mean reaches at most.
inline constexpr int kMaxMeanRadius = 2;

// Theme words (ThemeWords.h): seconds the search may take to tell whether the grid still
// fills with one more theme word in place, and the slots tried for each word at most. A word
// that fits none in that time counts as not placed.
inline constexpr double kThemeCheckSeconds = 0.5;
inline constexpr int kThemeSlotsTried = 24;
// Times the theme words are placed afresh, in another order of slots, while some are left out.
inline constexpr int kThemeAttempts = 8;
// Share of the time limit the placing of theme words may take; the fill takes the rest.
inline constexpr double kThemeTimeShare = 0.5;
