// Entry of every GUI test program: an offscreen application whose settings, data and working
// folders are fresh temporary folders, with the program's windows created once, in their fixed order,
// exactly as the program creates them, with the toolkit's texts in Russian as in the program.
#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/AppWindows.h"
#include "app/ToolkitTranslation.h"
#include "tests/support/TempDir.h"

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);

    TempDir config;
    TempDir data;
    TempDir work;
    setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    std::filesystem::current_path(work.path());

    QApplication app(argc, argv);
    InstallToolkitTranslation();
    CreateApplicationWindows(QStringList());
    int rc = RUN_ALL_TESTS();
    DestroyApplicationWindows();
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    return rc;
}
