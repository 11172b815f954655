/*
 * Turns menu commands, keys and double clicks into edits of a scanword, a crossword whose document
 * also has a layout of clue cells and pictures. The menu commands take the current cell or the
 * selection from the document, do nothing without a layout, and change cells and layout together
 * through a TCrosswordEdit. CrosswordChanged brings the menu items in line with the cell at the
 * cursor and repaints the grid after clue changes. The one long task, AutoFill, works on copies in
 * a second thread and writes back only a successful result.
 */
#include "editor/uMainScanword.h"

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QTimer>
#include <QEventLoop>

#include <atomic>
#include <chrono>
#include <thread>

#include "basics/CellKinds.h"
#include "basics/Cp1251.h"
#include "basics/Letters.h"
#include "clues/ClueCollection.h"
#include "clues/ScanwordClueOffers.h"
#include "editor/MenuItems.h"
#include "editor/uClueCell.h"
#include "editor/uClueLibrary.h"
#include "editor/uMain.h"
#include "editor/uScanwordCheck.h"
#include "platform/StringGrid.h"
#include "puzzle/CrosswordDocument.h"
#include "puzzle/ScanwordCheck.h"
#include "puzzle/ScanwordEditing.h"
#include "fill/FillWords.h"
#include "scanword/ScanwordFill.h"
#include "scanword/ScanwordFrame.h"
#include "scanword/ShortClues.h"
#include "search/core/SearchLimits.h"
#include "services/Options.h"
#include "services/LetterSwitch.h"
#include "services/ProgramDictionaries.h"
#include "services/uMessage.h"

namespace {

// The arrows as the menus name them, in TScanArrow's order.
const std::array<const char*, kScanArrowCount> kArrowCaptions = {
    "→ &Вправо", "↓ В&низ", "↓→ Вниз, затем вправо", "↑→ Вверх, затем вправо", "→↓ Вправо, затем вниз",
    "←↓ Влево, затем вниз"};

// The check window of the main window that opened it last; gone with that window.
QPointer<TfmScanwordCheck> fmScanwordCheck;

// The run's letters as the clue window shows them.
QString AnswerShown(const std::string& letters) {
    // No letters at all means that the arrow leads to no run; a run that is still blank has one
    // EmptyChar per cell and is shown as dots.
    if (letters.empty())
        return QStringLiteral("стрелка не ведёт к слову");
    QString shown;
    for (char ch : letters)
        shown += ch == EmptyChar ? QStringLiteral("·") : QString::fromStdString(Cp1251ToUtf8(std::string(1, ch)));
    return shown;
}

}  // namespace

// Builds the submenu, shares it with the grid's context menu and starts listening to the grid's
// events. The first UpdateItems comes last because it touches every item created before it.
TScanwordCommands::TScanwordCommands(TfmMain& main) : TMainFeature(main) {
    mmScanword = AddMenu(main.mmGrid, QStringLiteral("Ска&нворд"), QStringLiteral("Клетки с определениями и картинки сканворда"));
    mmClueCell = AddItem(mmScanword, QStringLiteral("Клетка с &определением"),
                         QStringLiteral("Сделать клетку клеткой с определением; стрелки берутся по соседним словам"),
                         QKeySequence(Qt::CTRL | Qt::Key_K));
    mmLetterCell = AddItem(mmScanword, QStringLiteral("&Буквенная клетка"),
                           QStringLiteral("Сделать клетку с определением или пустую клетку буквенной"));
    mmClueText = AddItem(mmScanword, QStringLiteral("&Определение..."),
                         QStringLiteral("Написать или выбрать определение клетки"), QKeySequence(Qt::Key_F2));
    mmArrow = AddMenu(mmScanword, QStringLiteral("&Стрелка"), QStringLiteral("Куда ведёт стрелка определения"));
    mmLowerArrow = AddMenu(mmScanword, QStringLiteral("Стрелка н&ижнего"),
                           QStringLiteral("Куда ведёт стрелка нижнего определения"));
    // Both clues of a cell get the same set of arrow items: index 0 is the only or upper clue,
    // index 1 the lower one. Each menu has its own action group, so choosing an arrow for one clue
    // leaves the other's check mark alone.
    for (std::size_t clue = 0; clue < 2; ++clue) {
        auto& items = clue == 0 ? mmArrows : mmLowerArrows;
        QMenu* menu = clue == 0 ? mmArrow : mmLowerArrow;
        auto* group = new QActionGroup(this);
        for (int a = 0; a < kScanArrowCount; ++a) {
            QAction* item = AddItem(menu, QString::fromUtf8(kArrowCaptions[static_cast<std::size_t>(a)]));
            item->setCheckable(true);
            group->addAction(item);
            items[static_cast<std::size_t>(a)] = item;
            // The clue and arrow numbers are captured by value, as the loop variables are gone
            // when the item is clicked. The signal is triggered, not toggled: UpdateItems sets
            // check marks from code, and that must not run the command.
            connect(item, &QAction::triggered, this, [this, clue, a] { mmArrowClick(clue, static_cast<TScanArrow>(a)); });
        }
    }
    mmSplit = AddItem(mmScanword, QStringLiteral("&Два определения"),
                      QStringLiteral("Разделить клетку на два определения или оставить одно"));
    mmSplit->setCheckable(true);
    mmPicture = AddItem(mmScanword, QStringLiteral("&Картинка..."),
                        QStringLiteral("Сделать выделенные клетки картинкой из файла"));
    mmNoPicture = AddItem(mmScanword, QStringLiteral("&Убрать картинку"), QStringLiteral("Вернуть клетки картинки буквам"));
    connect(mmClueCell, &QAction::triggered, this, &TScanwordCommands::mmClueCellClick);
    connect(mmLetterCell, &QAction::triggered, this, &TScanwordCommands::mmLetterCellClick);
    connect(mmClueText, &QAction::triggered, this, [this] { mmClueTextClick(); });
    connect(mmSplit, &QAction::triggered, this, &TScanwordCommands::mmSplitClick);
    connect(mmPicture, &QAction::triggered, this, &TScanwordCommands::mmPictureClick);
    connect(mmNoPicture, &QAction::triggered, this, &TScanwordCommands::mmNoPictureClick);
    main.PopupMenu1->addMenu(mmScanword);
    // Two filters are needed: key presses arrive at the grid itself, while mouse events arrive at
    // its viewport. eventFilter tells them apart by the watched object.
    main.SG->installEventFilter(this);
    main.SG->viewport()->installEventFilter(this);
    UpdateItems();
}

QString TScanwordCommands::ImageFolder() const { return QFileInfo(Main().FileName()).absolutePath(); }

void TScanwordCommands::CrosswordChanged(const TCrosswordChange& change) {
    UpdateItems();
    // A clue's text or arrow changes no cell's text: the grid repaints what the layout shows.
    if (change.Clues && Document().IsScanword())
        Grid().Repaint();
}

// Derives the state of every item from the cell at the cursor. In a plain crossword the layout is
// null, clueCell stays null with it, and all the items set here end up disabled and unchecked.
void TScanwordCommands::UpdateItems() {
    const TScanwordLayout* layout = Document().Scanword();
    const TGridCells& cells = Document().Cells();
    const TClueCell* clueCell = layout ? layout->ClueCellAt(cells.Col(), cells.Row()) : nullptr;
    for (QAction* item : {mmClueCell, mmLetterCell, mmPicture})
        item->setEnabled(layout != nullptr);
    mmClueText->setEnabled(clueCell != nullptr && !clueCell->Clues.empty());
    // Splitting needs exactly one clue and joining exactly two. A cell with any other number of
    // clues keeps the item disabled, though from two clues on it is shown checked.
    mmSplit->setEnabled(clueCell != nullptr && (clueCell->Clues.size() == 1 || clueCell->Clues.size() == 2));
    mmSplit->setChecked(clueCell != nullptr && clueCell->Clues.size() >= 2);
    mmNoPicture->setEnabled(layout != nullptr && layout->PictureAt(cells.Col(), cells.Row()) != nullptr);
    for (std::size_t clue = 0; clue < 2; ++clue) {
        // The test of the index must stay in front of the reading of Clues[clue] below: a cell
        // with one clue has no entry 1, and && stops there.
        const bool has = clueCell != nullptr && clue < clueCell->Clues.size();
        (clue == 0 ? mmArrow : mmLowerArrow)->menuAction()->setEnabled(has);
        auto& items = clue == 0 ? mmArrows : mmLowerArrows;
        for (int a = 0; a < kScanArrowCount; ++a)
            items[static_cast<std::size_t>(a)]->setChecked(has && clueCell->Clues[clue].Arrow == static_cast<TScanArrow>(a));
    }
}

// False means that nothing was painted and the cell is left to the caller; true means that the
// cell is done. The callback is handed on to the painter, so that it can have the ordinary letter
// cell drawn as part of its own work.
bool TScanwordCommands::PaintCell(QPainter& canvas, int col, int row, const QRect& rect, bool selected,
                                  const std::function<void()>& paintLetterCell) {
    const TScanwordLayout* layout = Document().Scanword();
    if (layout == nullptr || !TScanwordCellPainter::Paints(Document().Cells(), *layout, col, row))
        return false;
    painter_.Paint(canvas, rect, Document().Cells(), *layout, col, row, selected, ImageFolder(), paintLetterCell);
    return true;
}

void TScanwordCommands::NewScanword(int cols, int rows) {
    // The 1 by 1 grid is only a place for MakeScanwordFrame to put its result. Cells and layout
    // reach the document together after success, so a refused size leaves the open crossword
    // untouched.
    TGridCells cells(1, 1);
    TScanwordLayout layout;
    std::string error;
    if (!MakeScanwordFrame(cols, rows, {}, cells, layout, error)) {
        ShowMessage(QString::fromStdString(error));
        return;
    }
    Document().NewScanword(std::move(cells), std::move(layout));
}

void TScanwordCommands::mmClueCellClick() {
    if (!Document().IsScanword())
        return;
    const TGridRect selection = Document().Cells().Selection();
    // One edit spans the whole selection instead of one per cell. The selection's Right and Bottom
    // are inclusive, hence the <= in both loops.
    TCrosswordEdit edit(Document());
    for (int c = selection.Left; c <= selection.Right; ++c)
        for (int r = selection.Top; r <= selection.Bottom; ++r)
            MakeClueCell(edit.Cells(), *edit.Scanword(), c, r);
}

void TScanwordCommands::mmLetterCellClick() {
    if (!Document().IsScanword())
        return;
    const TGridRect selection = Document().Cells().Selection();
    TCrosswordEdit edit(Document());
    for (int c = selection.Left; c <= selection.Right; ++c)
        for (int r = selection.Top; r <= selection.Bottom; ++r) {
            TScanwordLayout& layout = *edit.Scanword();
            // The order matters: a clue cell is removed from the layout first, and only if there
            // was none to remove is the cell's kind asked. An Empty cell then becomes a blank
            // letter cell; a cell of any other kind stays as it is.
            if (!layout.RemoveClueCell(edit.Cells(), c, r) && layout.KindOf(edit.Cells(), c, r) == TScanCellKind::Empty)
                edit.Cells().SetCell(c, r, EmptyCell);
        }
}

// Opens the clue dialog for the current cell and stores the texts if it is accepted. Text in typed
// is what the user has already begun to type on the grid; without it the dialog starts from the
// stored clues.
void TScanwordCommands::mmClueTextClick(const QString& typed) {
    const TScanwordLayout* layout = Document().Scanword();
    const TGridCells& cells = Document().Cells();
    const int col = cells.Col();
    const int row = cells.Row();
    const TClueCell* clueCell = layout ? layout->ClueCellAt(col, row) : nullptr;
    if (clueCell == nullptr || clueCell->Clues.empty())
        return;
    TClueSources sources;
    sources.Library = SessionClueLibrary();
    sources.Collection = &ShippedClueCollection();
    sources.Dictionaries = DictionaryFiles();
    std::vector<TClueCellEntry> entries;
    // The dialog handles at most two clues, the upper and the lower; further ones in the cell are
    // neither shown nor changed.
    const std::size_t count = std::min<std::size_t>(clueCell->Clues.size(), 2);
    for (std::size_t i = 0; i < count; ++i) {
        const std::string letters = ClueRunLetters(cells, *layout, col, row, i);
        TClueCellEntry entry;
        entry.Caption = count == 1 ? QStringLiteral("Ответ") : i == 0 ? QStringLiteral("Верхнее, ответ")
                                                                       : QStringLiteral("Нижнее, ответ");
        entry.Answer = AnswerShown(letters);
        // Clues are offered only for a complete answer: a run of three cells with one still blank
        // is shown with its dot but gets no offers.
        if (!letters.empty() && letters.find(EmptyChar) == std::string::npos)
            entry.Offers = ScanwordClueOffers(letters, sources);
        // Typed text takes the place of the first clue only. In a split cell the lower entry still
        // starts from its stored text.
        entry.Text = i == 0 && !typed.isEmpty() ? typed : QString::fromStdString(clueCell->Clues[i].Text);
        entry.Split = count == 2;
        entries.push_back(std::move(entry));
    }
    TfmClueCell dialog(std::move(entries), !typed.isEmpty(), &Main());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const std::vector<QString> texts = dialog.Texts();
    // The edit begins only after the dialog is accepted, so cancelling leaves the document alone.
    // From here on the cell is addressed by col and row, not by the clueCell pointer read earlier.
    TCrosswordEdit edit(Document());
    // Each text is set by itself: if one is too long and refused, the message names the limit and
    // the loop still goes on to the other.
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (!SetClueText(edit.Cells(), *edit.Scanword(), col, row, i, texts[i].toStdString()))
            ShowMessage(QStringLiteral("Определение длиннее %1 байт не помещается в файл.").arg(kMaxScanClueTextBytes));
}

void TScanwordCommands::mmArrowClick(std::size_t clue, TScanArrow arrow) {
    if (!Document().IsScanword())
        return;
    const TGridCells& cells = Document().Cells();
    const int col = cells.Col();
    const int row = cells.Row();
    TCrosswordEdit edit(Document());
    SetClueArrow(edit.Cells(), *edit.Scanword(), col, row, clue, arrow);
}

void TScanwordCommands::mmSplitClick() {
    const TScanwordLayout* layout = Document().Scanword();
    const int col = Document().Cells().Col();
    const int row = Document().Cells().Row();
    const TClueCell* clueCell = layout ? layout->ClueCellAt(col, row) : nullptr;
    if (clueCell == nullptr)
        return;
    // The number of clues decides, not the item's check mark, which the click has already flipped.
    // It is read before the edit starts: one clue means split, otherwise join.
    const bool split = clueCell->Clues.size() == 1;
    TCrosswordEdit edit(Document());
    if (split)
        SplitClueCell(edit.Cells(), *edit.Scanword(), col, row);
    else
        JoinClueCell(edit.Cells(), *edit.Scanword(), col, row);
}

// Covers the selected cells with the picture in the file; false means that a message was shown and
// no picture was added. The document must be a scanword, since the edit's layout is used without a
// test; mmPictureClick makes sure of it first.
bool TScanwordCommands::AddPictureFromFile(const QString& fileName) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        ShowMessage(QStringLiteral("Не могу открыть файл ") + fileName);
        return false;
    }
    // The size is checked before reading, so an oversized file is never loaded into memory. The
    // shift by 20 in the message turns bytes into megabytes: 4194304 >> 20 is 4.
    if (file.size() > static_cast<qint64>(kMaxEmbeddedImageBytes)) {
        ShowMessage(QStringLiteral("Картинка больше %1 МБ: уменьшите её.").arg(kMaxEmbeddedImageBytes >> 20));
        return false;
    }
    const TGridRect selection = Document().Cells().Selection();
    TPictureBlock picture;
    picture.Col = selection.Left;
    picture.Row = selection.Top;
    // Both ends belong to the selection, hence the + 1: columns 2 to 4 make a width of 3, and a
    // single cell makes 1.
    picture.Width = selection.Right - selection.Left + 1;
    picture.Height = selection.Bottom - selection.Top + 1;
    picture.ImageName = QFileInfo(fileName).fileName().toStdString();
    // The bytes are held by a shared pointer to const, so copies of the picture block share one
    // image instead of duplicating it.
    picture.ImageBytes = std::make_shared<const std::string>(file.readAll().toStdString());
    TCrosswordEdit edit(Document());
    if (!edit.Scanword()->AddPicture(edit.Cells(), std::move(picture))) {
        ShowMessage(QStringLiteral("Картинка не помещается: она заходит на другую картинку, или картинок уже %1.")
                        .arg(kMaxPictureBlocks));
        return false;
    }
    return true;
}

void TScanwordCommands::mmPictureClick() {
    if (!Document().IsScanword())
        return;
    const QString fileName = QFileDialog::getOpenFileName(
        &Main(), QStringLiteral("Картинка"), ImageFolder(),
        QStringLiteral("Картинки (*.png *.jpg *.jpeg *.gif *.bmp *.svg);;Все файлы (*)"), nullptr,
        QFileDialog::DontUseNativeDialog);
    if (!fileName.isEmpty())
        AddPictureFromFile(fileName);
}

void TScanwordCommands::mmNoPictureClick() {
    const TScanwordLayout* layout = Document().Scanword();
    if (layout == nullptr)
        return;
    const int col = Document().Cells().Col();
    const int row = Document().Cells().Row();
    const std::vector<TPictureBlock>& pictures = layout->Pictures();
    for (std::size_t i = 0; i < pictures.size(); ++i)
        if (pictures[i].Contains(col, row)) {
            TCrosswordEdit edit(Document());
            edit.Scanword()->RemovePicture(edit.Cells(), i);
            // Leaving at once is part of the removal: i and the list being walked belong to the
            // state before it, so the loop must not go on.
            return;
        }
}

void TScanwordCommands::Check() {
    const TScanwordLayout* layout = Document().Scanword();
    if (layout == nullptr)
        return;
    // The QPointer becomes null when the window is destroyed, and only then is a new one made.
    // Otherwise the existing window gets the fresh list of faults and is brought to the front.
    if (!fmScanwordCheck)
        fmScanwordCheck = new TfmScanwordCheck(
            [this](int col, int row) {
                Document().MoveCurrent(col, row, false);
                Main().activateWindow();
            },
            &Main());
    fmScanwordCheck->ShowFaults(CheckScanword(Document().Cells(), *layout));
    fmScanwordCheck->show();
    fmScanwordCheck->raise();
}

// Fills the scanword in three stages: gather the words on this thread, run the fill in a worker
// while a local event loop keeps the progress window alive, then join the worker and apply or drop
// its result. Cancelling or failing leaves the document unchanged.
void TScanwordCommands::AutoFill() {
    const TScanwordLayout* layout = Document().Scanword();
    if (layout == nullptr)
        return;
    const TOptions options = ReadOptions();  // as the settings window shows them
    const TClueCollection& collection = ShippedClueCollection();
    TScanwordFillJob job;
    // The job takes its own copies of cells and layout, so the worker does not read the document
    // while the window goes on handling events.
    job.Cells = Document().Cells();
    job.Layout = *layout;
    std::vector<int> lengths;
    // Columns plus rows is a generous upper bound for a run: in a grid of 15 by 10, words over 25
    // letters are not even gathered. kMaxWordLength may lower the bound further.
    for (int length = kMinWordLength; length <= std::min(kMaxWordLength, job.Cells.ColCount() + job.Cells.RowCount()); ++length)
        lengths.push_back(length);
    QStringList problems;
    // Only words that have a short clue in the collection go into the job. Messages from reading
    // the dictionaries are collected in problems and shown only if the fill fails. All this
    // happens before the progress window opens, so its bar does not count this time.
    job.Words = WordsWithShortClue(
        GatherScoredFillWords(DictionaryFiles(), lengths,
                              [&problems](const std::string& text) { problems << QString::fromStdString(Cp1251ToUtf8(text)); }),
        collection);
    job.ShortClue = [&collection](const std::string& word) { return ShortClueOf(collection, word); };
    job.Scores.MinScore = options.MinFillScore;
    job.Seconds = options.AutofillSeconds;
    // The clock gives a new seed at each run, so repeating the command on the same grid can give a
    // different fill.
    job.Seed = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    // The fill runs beside the window, which shows how much of its time has gone.
    QProgressDialog progress(QStringLiteral("Заполнение сканворда..."), QStringLiteral("Стоп"), 0,
                             options.AutofillSeconds * 10, &Main());
    progress.setWindowTitle(QStringLiteral("Автозаполнение"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(0);
    TScanwordFillResult result;
    // Both flags cross threads and must be atomic: the worker sets done and this thread polls it,
    // while this thread sets cancel and the job hands its address to the fill.
    std::atomic<bool> done = false;
    std::atomic<bool> cancel = false;
    job.Cancel = &cancel;
    connect(&progress, &QProgressDialog::canceled, &progress, [&cancel] { cancel = true; });
    // The worker uses the locals result, job, done and cancel by reference, so they must outlive
    // it; the join below guarantees that. done is set after result is stored, never before.
    std::thread worker([&] {
        result = FillScanword(job);
        done = true;
    });
    QEventLoop loop;
    QTimer tick;
    int tenths = 0;
    connect(&tick, &QTimer::timeout, &loop, [&] {
        // One tick is a tenth of a second and the bar's maximum is ten times the allowed seconds:
        // 20 seconds make 200 steps. The min holds the bar at its end if the fill takes a little
        // longer.
        progress.setValue(std::min(++tenths, progress.maximum()));
        // Only the worker's end stops the loop. The stop button merely raises cancel, and the loop
        // runs on until the fill has noticed it and returned.
        if (done)
            loop.quit();
    });
    tick.start(100);
    loop.exec();
    tick.stop();  // no more steps: the progress window would show itself again
    // After the join no other thread touches result, so it can be read freely below.
    worker.join();
    progress.hide();
    // Cancellation is tested before success, so a stopped run is dropped whatever the result
    // holds.
    if (result.Cancelled)
        return;  // the author stopped it: the crossword stays as it was
    if (!result.Filled) {
        ShowMessage(problems.join(QLatin1Char('\n')) + (problems.isEmpty() ? QString() : QStringLiteral("\n")) +
                    QStringLiteral("За %1 с не удалось заполнить сканворд; клеток без слова осталось бы: %2.")
                        .arg(options.AutofillSeconds)
                        .arg(result.EmptyCells));
        return;
    }
    {
        // Cells and layout are replaced within one edit because they describe each other. The
        // braces end the edit before the message box opens.
        TCrosswordEdit edit(Document());
        edit.Cells() = result.Cells;
        *edit.Scanword() = result.Layout;
    }
    ShowMessage(QStringLiteral("Сканворд заполнен: слов %1, средняя оценка %2, наименьшая %3, клеток без слова: %4.")
                    .arg(result.Answers)
                    .arg(result.Scores.Mean, 0, 'f', 1)
                    .arg(result.Scores.Lowest)
                    .arg(result.EmptyCells));
}

// Returning true swallows the event, false lets the grid handle it as usual. A plain crossword
// always gets false, so its keys and double clicks are not affected.
bool TScanwordCommands::eventFilter(QObject* watched, QEvent* event) {
    const TScanwordLayout* layout = Document().Scanword();
    if (layout == nullptr)
        return false;
    const TGridCells& cells = Document().Cells();
    if (event->type() == QEvent::KeyPress && watched == Main().SG) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const TScanCellKind kind = layout->KindOf(cells, cells.Col(), cells.Row());
        if (kind != TScanCellKind::Clue && kind != TScanCellKind::Picture)
            return false;
        // Combinations with Ctrl or Alt pass through, so that shortcuts keep working while the
        // cursor stands on a clue cell or a picture.
        if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
            return false;
        const bool opens = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const QString text = key->text();
        // Enter produces a control character, which is not printable, so it opens the dialog with
        // the stored text. A space counts as neither and passes on to the grid.
        const bool printable = !text.isEmpty() && text.at(0).isPrint() && !text.at(0).isSpace();
        if (!opens && !printable)
            return false;  // moving and the other keys as anywhere
        if (kind == TScanCellKind::Clue) {
            QString typed;
            if (printable) {
                // A Latin key types the letter on its key, as in the grid.
                bool ok = false;
                const std::string cp1251 = Utf8ToCp1251(text.toStdString(), &ok);
                // The key mapping works on single cp1251 bytes. A character that cp1251 lacks, or
                // a text of several characters, goes to the dialog exactly as typed.
                typed = ok && cp1251.size() == 1 ? QString::fromStdString(Cp1251ToUtf8(std::string(1, MapTypedKey(cp1251[0], TypedKeyMapping()))))
                                                 : text;
            }
            mmClueTextClick(typed);
        }
        return true;  // no letter goes into a clue cell or a picture
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == Main().SG->viewport()) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        int col = -1;
        int row = -1;
        // The filter watches the viewport, so the mouse position is already in the coordinates of
        // the cells' drawing area.
        Main().SG->MouseToCell(mouse->position().toPoint(), col, row);
        if (layout->ClueCellAt(col, row) == nullptr)
            return false;  // a letter cell: the word search, as in a crossword
        // The cursor must move first: mmClueTextClick takes its cell from the document's current
        // position, not from the mouse.
        Document().MoveCurrent(col, row, false);
        mmClueTextClick();
        return true;
    }
    return false;
}
