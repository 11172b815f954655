#pragma once
// One feature of the main window, the way an IDE's plugins own their commands: the feature
// creates its actions, puts them into the window's menus (at the window's anchors, see
// editor/uMain.h) and on its toolbar, and runs them on the crossword document of the window
// that made it. The window keeps the layout, the grid and the document listener, and passes
// on to every feature what it hears. The features are registered in editor/uMainFeatures.cpp.
#include <QObject>

class QAction;
class TCrosswordDocument;
struct TCrosswordChange;
class TStringGrid;
class TfmMain;

class TMainFeature : public QObject {
public:
    // Creates the feature's actions and puts them in place; the window's menus, anchors,
    // grid and toolbar exist by then.
    explicit TMainFeature(TfmMain& main) : main_(main) {}

    // Start-up, after every feature was made and before the first crossword is shown:
    // reading the settings the feature keeps.
    virtual void Start() {}
    // The document changed (the window has shown the change); also called once with every
    // part changed when the window has started.
    virtual void CrosswordChanged(const TCrosswordChange& change) {}

protected:
    TfmMain& Main() const { return main_; }
    TCrosswordDocument& Document() const;
    TStringGrid& Grid() const;

private:
    TfmMain& main_;
};
