#pragma once
// A fresh temporary folder for a benchmark's files, removed with everything in it at the end.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <stdlib.h>

struct TScratchFolder {
    std::filesystem::path root;

    explicit TScratchFolder(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (!mkdtemp(pattern.data())) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        root = pattern;
    }
    ~TScratchFolder() {
        std::error_code error;
        std::filesystem::remove_all(root, error);
    }
    TScratchFolder(const TScratchFolder&) = delete;
    TScratchFolder& operator=(const TScratchFolder&) = delete;
};
