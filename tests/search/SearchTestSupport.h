#pragma once
// Helpers of the search window tests: a working folder of their own with a dictionary
// folder in it, dictionary files, the grid of the main window, and answers to the modal
// windows a command opens, with real key and mouse events.
#include <QString>

#include <QPoint>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/ModalScript.h"
#include "tests/support/TempDir.h"

class QListWidget;
class TfmCheck;

// A fresh working folder for the life of the object; the one before comes back afterwards.
// Its "Dictions" folder exists from the start.
class TWorkFolder {
public:
    TWorkFolder();
    ~TWorkFolder();
    TWorkFolder(const TWorkFolder&) = delete;
    TWorkFolder& operator=(const TWorkFolder&) = delete;

    std::filesystem::path Dictions() const { return dir_.path() / "Dictions"; }
    // Path of a file inside the dictionary folder (name in UTF-8).
    std::string Dictionary(const std::string& name) const { return (Dictions() / name).string(); }

private:
    std::filesystem::path previous_;
    TempDir dir_;
};

// One member of a dictionary archive: its length's name ("3.dic") and its lines in UTF-8.
struct TMemberLines {
    std::string Name;
    std::vector<std::string> Lines;
};

// An archive dictionary whose members hold the lines in cp1251, CR LF after each.
void WriteArchiveDictionary(const std::string& path, const std::vector<TMemberLines>& members);
// A plain-text dictionary: a title line, then the entry lines, in cp1251.
void WritePlainDictionary(const std::string& path, const std::vector<std::string>& lines);

// Drops the dictionary items of the main window's menu and lists the working folder's
// dictionary folder again, as at start-up.
void RebuildCatalogue();
// The captions of the dictionary menu as shown (hidden items left out), separator and fixed
// items included.
std::vector<QString> DictionaryMenuCaptions();

// Makes the main window's crossword a new untitled one of these rows: one string per row in
// UTF-8, one character per cell ("·" a block cell, " " an empty cell), (col, row) the current
// cell, nothing modified.
void SetGrid(const std::vector<std::string>& rows, int col, int row);
// The grid's rows back in UTF-8.
std::vector<std::string> GridRows();
// The check window ("Проверить"), once it has been created.
TfmCheck* CheckWindow();

// Runs the steps in order, each as soon as its window is the active modal window, from
// inside that window's modal loop (see tests/support/ModalScript.h).
class TModalDriver : public modal_script::Script {
public:
    struct TStep {
        QWidget* Window;
        std::function<void()> Act;
    };
    explicit TModalDriver(const std::vector<TStep>& steps);
};

// Sends a key to the window's focused control, as the keyboard would.
void PressKey(QWidget* window, int key);
// A left click on a widget, at its centre unless a point is given.
void ClickWidget(QWidget* widget);
void ClickWidget(QWidget* widget, const QPoint& at);
// A left double click as the mouse gives it: press, release, double click, release.
void DoubleClickWidget(QWidget* widget, const QPoint& at);

// The texts of a list box's rows, top to bottom.
std::vector<QString> ListRows(const QListWidget* list);
// The centre of a list box row, in its viewport's coordinates (where clicks go).
QPoint RowCentre(const QListWidget* list, int row);
