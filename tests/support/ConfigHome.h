#pragma once
// Test fixtures and data for the settings file: a fresh $XDG_CONFIG_HOME per test, and bytes
// that make one damaged settings line.
#include <QByteArray>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>

#include "tests/support/TempDir.h"

// Points $XDG_CONFIG_HOME at a fresh folder for one test and puts the old value back.
class TConfigHomeTest : public ::testing::Test {
protected:
    void SetUp() override {
        old_ = qgetenv("XDG_CONFIG_HOME");
        setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    }
    void TearDown() override { setenv("XDG_CONFIG_HOME", old_.constData(), 1); }

    TempDir config;

private:
    QByteArray old_;
};

// Bytes from a fixed-seed generator (mt19937's output is the same everywhere), without line
// breaks so that they stay one line, with a NUL and bytes that are never valid UTF-8.
inline std::string BinaryJunk(std::size_t size) {
    std::mt19937 random(20240601u);
    std::string bytes(size, '\0');
    for (char& b : bytes) {
        b = static_cast<char>(random() & 0xFF);
        if (b == '\n' || b == '\r')
            b = '\xFF';
    }
    bytes[size / 2] = '\0';
    bytes[size / 3] = '\xC0';
    return bytes;
}
