// The wizard's levels, reminders and advanced pages.

#include "gui/setup/frmAddEditTournament.h"

#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/platform/Twips.h"
#include "gui/controls/SelectAllText.h"
#include "gui/controls/ctlButton.h"
#include "gui/controls/ctlDataEntryGrid.h"
#include "gui/setup/WizardWidgets.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <algorithm>

using namespace wizard;

namespace {

// Refills a level-choice combo with LevelListItems(first, levels) and puts the selection back
// through KeptListPosition, so a chosen level survives a change in the number of levels where
// KeptListPosition allows it.
void rebuildLevelList(QComboBox* combo, const QString& first, int levels)
{
    // The index is read before clear(), because clearing the combo drops its selection.
    const int remembered = combo->currentIndex();
    // The blocker lasts to the end of the function, so clearing, refilling and reselecting emit no
    // currentIndexChanged and trigger no handler on half-built contents.
    const QSignalBlocker blocker(combo);
    combo->clear();
    combo->addItems(LevelListItems(first, levels));
    combo->setCurrentIndex(KeptListPosition(remembered, combo->count()));
}

} // namespace

// Builds wizard page 3: a management-mode combo, two frames for the two ways of entering blinds,
// and the assistant panel beside them. The frames are only created here; cmbPresets_Click decides
// which of them is visible.
void frmAddEditTournament::buildLevelsPage()
{
    QWidget* p = frameTourney[3];
    QVBoxLayout* column = buildPage(3, QStringLiteral("How would you like to manage the sessions?"));
    // The order of these items matters: cmbPresets_Click treats index 2 as the preset-levels mode
    // and every other index as the single-level form.
    cmbPresets = list(p, QStringLiteral("cmbPresets"),
                      {QStringLiteral("Manual - Manuallly Adjust Blinds/Ante/Raises After Each Session"),
                       QStringLiteral("Semi Automated - Auto Double Blinds/Ante/Raises and Restart Clock"),
                       QStringLiteral("Fully Automated - Preset Levels (Recommended)")});
    column->addWidget(cmbPresets);

    // This form for one level's blinds, raises, ante and session length is shown when the mode is
    // not preset levels.
    frameCurrent = named(new QFrame(p), "frameCurrent");
    auto* current = new QFormLayout(frameCurrent);
    current->addRow(text(frameCurrent,
                         QStringLiteral("Note:  Enter '0' for any item you will not use for your "
                                        "tournament.")));
    lblLittle = text(frameCurrent, QStringLiteral("Small Blind"), QStringLiteral("lblLittle"));
    lblBig = text(frameCurrent, QStringLiteral("Big Blind"), QStringLiteral("lblBig"));
    txtLittleBlind = box(frameCurrent, QStringLiteral("txtLittleBlind"));
    txtBigBlind = box(frameCurrent, QStringLiteral("txtBigBlind"));
    txtSmallRaise = box(frameCurrent, QStringLiteral("txtSmallRaise"));
    txtBigRaise = box(frameCurrent, QStringLiteral("txtBigRaise"));
    txtAnte = box(frameCurrent, QStringLiteral("txtAnte"));
    txtMinutesPerSession = box(frameCurrent, QStringLiteral("txtMinutesPerSession"));
    current->addRow(lblLittle, txtLittleBlind);
    current->addRow(lblBig, txtBigBlind);
    current->addRow(QStringLiteral("Small Raise"), txtSmallRaise);
    current->addRow(QStringLiteral("Big Raise"), txtBigRaise);
    current->addRow(QStringLiteral("Ante"), txtAnte);
    current->addRow(QStringLiteral("Minutes per Session"), txtMinutesPerSession);
    column->addWidget(frameCurrent);

    // This frame is visible only in preset-levels mode. It holds the level grid, the level-count
    // and current-level combos, and the insert, delete and export buttons.
    framePresets = named(new QFrame(p), "framePresets");
    auto* presets = new QVBoxLayout(framePresets);
    presets->setContentsMargins(0, 0, 0, 0);
    gridLevels = named(new ctlDataEntryGrid(framePresets), "gridLevels");
    // Column 0 holds the level number that showLevelRows writes, and columns 1 to 7 hold the seven
    // headers below. Row 0 is the caption row, and level rows are added after it.
    gridLevels->setCols(8);
    gridLevels->setRows(1);
    gridLevels->setRowHeight(0, 800);
    gridLevels->setFixedRowsWordwrap(true); // two-line captions over one-line values
    gridLevels->setBackColorFixed(0xC0C0C0);
    gridLevels->setColWidth(0, 400);
    const char* const headers[]
        = {"Ante", "Small Blind", "Big Blind", "Small Raise", "Big Raise", "Session Time (Min.)", "Break Time (Min.)"};
    // Columns 1 to 7 each get the default width, are made editable, and take the caption headers[c
    // - 1]. Column 0 keeps width 400 and stays read-only.
    for (long c = 1; c < 8; ++c) {
        gridLevels->setColWidth(c, 730);
        gridLevels->setColEditable(c, true);
        gridLevels->setTextMatrix(0, c, QString::fromLatin1(headers[c - 1]));
    }
    // These two lines run after the loop and override it: column 1 (Ante) narrows to 650 and
    // column 6 (Session Time) widens to 840.
    gridLevels->setColWidth(1, 650);
    gridLevels->setColWidth(6, 840);
    // The amount columns show the largest blinds a level takes (seven
    // digits, 9999999) whole, with the cell's margins, in whatever font the
    // grid has.
    const long sevenDigits = PixelsToTwips(gridLevels->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 10);
    // Columns 1 to 5 (Ante through Big Raise) only ever widen. If the measured width were 700,
    // Ante would grow from 650 to 700, and a column already wider than the measurement keeps its
    // own width.
    for (long c = 1; c <= 5; ++c)
        gridLevels->setColWidth(c, std::max(gridLevels->ColWidth(c), sevenDigits));
    // Stretch factor 1 gives the level grid all the spare height of the frame, so the rows of
    // controls below it stay compact.
    presets->addWidget(gridLevels, 1);
    auto* counts = new QHBoxLayout;
    cmbNumLevels = list(framePresets, QStringLiteral("cmbNumLevels"));
    cmbLevel = list(framePresets, QStringLiteral("cmbLevel"));
    counts->addWidget(text(framePresets, QStringLiteral("Number of Levels")));
    counts->addWidget(cmbNumLevels);
    lblLevel = text(p, QStringLiteral("Current Level"), QStringLiteral("lblLevel"));
    counts->addWidget(lblLevel);
    counts->addWidget(cmbLevel);
    counts->addStretch(1);
    presets->addLayout(counts);
    auto* edits = new QHBoxLayout;
    cmdInsertLevel = CommandButton(framePresets, QStringLiteral("cmdInsertLevel"), QStringLiteral("Insert Level"));
    cmdDeleteLevel
        = CommandButton(framePresets, QStringLiteral("cmdDeleteLevel"), QStringLiteral("Delete Selected Level"));
    cmdExport = CommandButton(framePresets, QStringLiteral("cmdExport"), QStringLiteral("Export..."));
    edits->addWidget(cmdInsertLevel);
    edits->addWidget(cmdDeleteLevel);
    edits->addWidget(cmdExport);
    edits->addStretch(1);
    presets->addLayout(edits);
    presets->addWidget(
        text(framePresets, QStringLiteral("Enter '0' for any item you will not use in your tournament.")));
    // The presets frame takes the page's spare height. The zero stretch after it adds no further
    // space when that frame is hidden.
    column->addWidget(framePresets, 1);
    column->addStretch(0);

    // The assistant column on page 3 collects a target duration, a break count and a break length
    // for suggesting levels.
    QWidget* a = frameAssistant[3];
    QVBoxLayout* assistant = buildAssistant(3, QStringLiteral("lblTALevels"),
                                            QStringLiteral("The Tournament Assistant can setup your levels for you "
                                                           "to finish by a certain time. "));
    assistant->addWidget(text(a, QStringLiteral("How long would you like your tournament to last?")));
    auto* duration = new QHBoxLayout;
    txtEstDurationHour = box(a, QStringLiteral("txtEstDurationHour"), 50);
    txtEstDurationMin = box(a, QStringLiteral("txtEstDurationMin"), 50);
    duration->addWidget(txtEstDurationHour);
    duration->addWidget(text(a, QStringLiteral("hr(s)")));
    duration->addWidget(txtEstDurationMin);
    duration->addWidget(text(a, QStringLiteral("min(s)")));
    assistant->addLayout(duration);
    txtEstNumBreaks = box(a, QStringLiteral("txtEstNumBreaks"), 50);
    txtEstTimeforBreaks = box(a, QStringLiteral("txtEstTimeforBreaks"), 50);
    assistant->addWidget(text(a, QStringLiteral("How many breaks would you lke to have?")));
    assistant->addWidget(txtEstNumBreaks);
    assistant->addWidget(text(a, QStringLiteral("How long would you like breaks to be?")));
    assistant->addWidget(txtEstTimeforBreaks);
    cmdLoadLevels = CommandButton(a, QStringLiteral("cmdLoadLevels"), QStringLiteral("Suggest Levels!"));
    cmdUndoLevels = CommandButton(a, QStringLiteral("cmdUndoLevels"), QStringLiteral("Undo"));
    btnLevelSettings = named(new ctlButton(a), "btnLevelSettings");
    btnLevelSettings->setCaption(QStringLiteral("Settings..."));
    btnLevelSettings->setFixedHeight(24);
    btnLevelSettings->setFocusPolicy(Qt::StrongFocus);
    auto* tools = new QHBoxLayout;
    tools->addWidget(cmdLoadLevels);
    tools->addWidget(cmdUndoLevels);
    assistant->addLayout(tools);
    assistant->addWidget(btnLevelSettings);
    // This label starts empty and gets no text here.
    lblWhenEnd = text(a, QString(), QStringLiteral("lblWhenEnd"));
    assistant->addWidget(lblWhenEnd);
    assistant->addStretch(1);
}

// Builds wizard page 6. The reminder grid has one row per level, and LoadlevelsGrid and
// LoadlevelsGridData fill it. Its cells are not typed into; the Add/Edit and Clear buttons below
// are the way to change reminders.
void frmAddEditTournament::buildRemindersPage()
{
    QWidget* p = frameTourney[6];
    QVBoxLayout* column = buildPage(6, QStringLiteral("Would you like to set any reminders during your tournament?"));
    lblReminders = text(p, QString(), QStringLiteral("lblReminders"));
    column->addWidget(lblReminders);
    gridReminders = named(new ctlDataEntryGrid(p), "gridReminders");
    gridReminders->setCols(3);
    gridReminders->setRows(1);
    // With no fixed columns, the Level column is laid out like the other two.
    gridReminders->setFixedCols(0);
    gridReminders->setSelectionMode(1);
    gridReminders->setRowHeight(0, 800);
    gridReminders->setFixedRowsWordwrap(true); // two-line captions over one-line values
    const long widths[] = {600, 3500, 1300};
    const char* const headers[] = {"Level", "Reminder", "Pause Game on Reminder"};
    // All three columns are made read-only here, and each gets its width and its caption in row 0.
    for (long c = 0; c < 3; ++c) {
        gridReminders->setColWidth(c, widths[c]);
        gridReminders->setColEditable(c, false);
        gridReminders->setTextMatrix(0, c, QString::fromLatin1(headers[c]));
    }
    column->addWidget(gridReminders, 1);
    auto* buttons = new QHBoxLayout;
    cmdAddEditReminder = CommandButton(p, QStringLiteral("cmdAddEditReminder"), QStringLiteral("Add/Edit Reminder..."));
    cmdClearReminder = CommandButton(p, QStringLiteral("cmdClearReminder"), QStringLiteral("Clear Reminder"));
    buttons->addWidget(cmdAddEditReminder);
    buttons->addWidget(cmdClearReminder);
    buttons->addStretch(1);
    column->addLayout(buttons);
    // buildAssistant returns the assistant column's layout. The trailing stretch keeps its text at
    // the top.
    buildAssistant(6, QStringLiteral("lblTAReminders"),
                   QStringLiteral("Use the Reminders Wizard to setup special reminders to help you manage your "
                                  "tournament."))
        ->addStretch(1);
}

// Builds wizard page 7. The left column has rules, message and custom-picture settings under bold
// headings, and the assistant column offers table-balance notifications and a preparation
// checklist.
void frmAddEditTournament::buildAdvancedPage()
{
    QWidget* p = frameTourney[7];
    QVBoxLayout* column = buildPage(7, QStringLiteral("Optional Advanced Settings"));
    column->addWidget(text(p,
                           QStringLiteral("The following items are optional.  Remember that to view any of these "
                                          "items within the tournament screen you must either select the item "
                                          "from the view menu or include it in the screen rotation.")));
    // Makes a plain label with the given caption and turns its font bold, for use as a section
    // heading.
    auto bold = [p](const QString& caption) {
        QLabel* l = text(p, caption);
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
        return l;
    };
    cmdEditRules = CommandButton(p, QStringLiteral("cmdEditRules"), QStringLiteral("Edit Rules..."));
    cmdEditMessage = CommandButton(p, QStringLiteral("cmdEditMessage"), QStringLiteral("Edit Message..."));
    column->addWidget(bold(QStringLiteral("Tournament Rules")));
    column->addWidget(text(p,
                           QStringLiteral("Tournament rules includes topics like whether check-raising is "
                                          "allowed and whether a card is burned when dealing.")));
    column->addWidget(cmdEditRules, 0, Qt::AlignLeft);
    column->addWidget(bold(QStringLiteral("Custom Message")));
    column->addWidget(text(p,
                           QStringLiteral("The custom message is commonly used for ads or to inform your guests "
                                          "about a future tournament.")));
    column->addWidget(cmdEditMessage, 0, Qt::AlignLeft);
    column->addWidget(bold(QStringLiteral("Custom Picture(s)")));
    column->addWidget(text(p, QStringLiteral("Custom pictures are typically used for ads or other notifications.")));
    // Row 0 holds the type combo spanning two columns. Row 1 holds the file or path label, the
    // text box and Browse.
    auto* picture = new QGridLayout;
    cmbCustomPictureType = list(p, QStringLiteral("cmbCustomPictureType"),
                                {QStringLiteral("Specify a Specific File"),
                                 QStringLiteral("Rotate Through all Pictures in the Specified Folder")});
    // cmbCustomPictureType_Click switches this caption between "File" and "Path".
    lblFile = text(p, QStringLiteral("File"), QStringLiteral("lblFile"));
    txtFile = box(p, QStringLiteral("txtFile"), 600);
    cmdBrowse = CommandButton(p, QStringLiteral("cmdBrowse"), QStringLiteral("Browse..."));
    picture->addWidget(text(p, QStringLiteral("Type")), 0, 0);
    picture->addWidget(cmbCustomPictureType, 0, 1, 1, 2);
    picture->addWidget(lblFile, 1, 0);
    picture->addWidget(txtFile, 1, 1);
    picture->addWidget(cmdBrowse, 1, 2);
    column->addLayout(picture);
    column->addStretch(1);

    QWidget* a = frameAssistant[7];
    QVBoxLayout* assistant = buildAssistant(7, QStringLiteral("lblTAEnd"),
                                            QStringLiteral("Would you like the Tournament Assistant to inform you "
                                                           "when tables need to be balanced?"));
    cmbTATableNotify
        = list(a, QStringLiteral("cmbTATableNotify"),
               {QStringLiteral("None"), QStringLiteral("Yes, In between Sessions"), QStringLiteral("Yes, Anytime")});
    assistant->addWidget(cmbTATableNotify);
    assistant->addWidget(
        text(a, QStringLiteral("Click below for a checklist of supplies and to do's for your tournament.")));
    cmdChecklist
        = CommandButton(a, QStringLiteral("cmdChecklist"), QStringLiteral("Create Tournament Preparation Checklist"));
    assistant->addWidget(cmdChecklist);
    assistant->addStretch(1);
}

// Wires signals for the levels and advanced pages, then calls connectLevelEditing. Combo and
// button handlers run inside ReportFailures. The assistant's text boxes instead write straight
// into the working values in work.
void frmAddEditTournament::connectLevelPages()
{
    for (QLineEdit* b : {txtLittleBlind, txtBigBlind, txtSmallRaise, txtBigRaise, txtAnte, txtMinutesPerSession,
                         txtEstDurationHour, txtEstDurationMin, txtEstNumBreaks, txtEstTimeforBreaks})
        SelectAllOnFocus(b);
    // cmbPresets_Click switches frames and the visibility of the reminder and rebuy/add-on level
    // controls.
    connect(cmbPresets, &QComboBox::currentIndexChanged, this,
            [this] { ReportFailures([this] { cmbPresets_Click(); }); });
    connect(cmbNumLevels, &QComboBox::currentIndexChanged, this,
            [this] { ReportFailures([this] { cmbNumLevels_Click(); }); });
    // Both duration boxes share this lambda, so editing either one rebuilds mintEstDuration from
    // the current text of both.
    auto duration
        = [this] { work.mintEstDuration = JoinDuration(txtEstDurationHour->text(), txtEstDurationMin->text()); };
    connect(txtEstDurationHour, &QLineEdit::textChanged, this, duration);
    connect(txtEstDurationMin, &QLineEdit::textChanged, this, duration);
    // The break count and break length are stored through WorkingInteger on every keystroke.
    connect(txtEstNumBreaks, &QLineEdit::textChanged, this,
            [this](const QString& value) { work.mintEstNumBreaks = WorkingInteger(value); });
    connect(txtEstTimeforBreaks, &QLineEdit::textChanged, this,
            [this](const QString& value) { work.mintEstTimeForBreaks = WorkingInteger(value); });
    connect(cmbCustomPictureType, &QComboBox::currentIndexChanged, this,
            [this] { ReportFailures([this] { cmbCustomPictureType_Click(); }); });
    connect(cmdBrowse, &QPushButton::clicked, this, [this] { ReportFailures([this] { cmdBrowse_Click(); }); });

    connectLevelEditing();
}

// Shows the levels grid and the reminder controls only in preset-levels mode (index 2). It also
// shows the rebuy and add-on level pickers only when their feature box is checked. Outside that
// mode it resets those pickers to their first item and disables Suggest Levels and Undo.
void frmAddEditTournament::cmbPresets_Click()
{
    const int m = cmbPresets->currentIndex();
    const bool levels = m == 2;
    frameCurrent->setVisible(!levels);
    framePresets->setVisible(levels);
    if (!levels) {
        // Only combos that already have items are reset, because an empty combo has no index 0 to
        // select.
        for (QComboBox* c : {cmbRebuyLevel, cmbAddonLevel1, cmbAddonLevel2})
            if (c->count() > 0)
                c->setCurrentIndex(0);
        lblReminders->setText(QStringLiteral("Reminders are only available when using preset blind structure set "
                                             "from the level setup screen."));
    } else {
        lblReminders->setText(QStringLiteral("You can optionally set reminders for after each level.  They will "
                                             "happen before a break for any level where you have a break set."));
    }
    cmdAddEditReminder->setVisible(levels);
    cmdClearReminder->setVisible(levels);
    gridReminders->setVisible(levels);
    cmdLoadLevels->setEnabled(levels);
    cmdUndoLevels->setEnabled(levels);
    // The rebuy-level pair needs both preset mode and a checked rebuy box. The add-on controls
    // below follow the add-on box in the same way.
    lblRebuylevel->setVisible(levels && chkAllowRebuys->isChecked());
    cmbRebuyLevel->setVisible(levels && chkAllowRebuys->isChecked());
    for (QWidget* w :
         std::initializer_list<QWidget*> {lblAddonLevels, cmbAddonLevel1, lblAddonLevelsAnd, cmbAddonLevel2})
        w->setVisible(levels && chkAllowAddon->isChecked());
}

// The level count is the combo index plus one, so index 9 gives 10 levels. The four level pickers
// are rebuilt for that count, Insert Level stays enabled only while the count is below MaxLevels,
// and LoadlevelsGrid then resizes both grids.
void frmAddEditTournament::cmbNumLevels_Click()
{
    const int n = cmbNumLevels->currentIndex() + 1;
    rebuildLevelList(cmbRebuyLevel, QStringLiteral("Any"), n);
    rebuildLevelList(cmbAddonLevel1, QStringLiteral("Start"), n);
    rebuildLevelList(cmbAddonLevel2, QStringLiteral("Finish"), n);
    rebuildLevelList(cmbLevel, QString(), n);
    cmdInsertLevel->setEnabled(n < MaxLevels);
    LoadlevelsGrid();
}

// Reads data rows 1 to Rows()-1, skipping the caption row. Grid columns 1 to 7 go into positions 0
// to 6 of a LevelRow, and the level number in column 0 is not read.
LevelRows frmAddEditTournament::levelGridRows() const
{
    LevelRows rows;
    for (long r = 1; r < gridLevels->Rows(); ++r) {
        LevelRow row;
        for (long c = 1; c <= 7; ++c)
            row[c - 1] = gridLevels->TextMatrix(r, c);
        rows.append(row);
    }
    return rows;
}

// Sets the row count to rows.size() plus the caption row, numbers each row from 1 in column 0, and
// copies the seven values into columns 1 to 7. Redraw stays off while the grid is filled.
void frmAddEditTournament::showLevelRows(const LevelRows& rows)
{
    gridLevels->setRedraw(false);
    gridLevels->setRows(long(rows.size()) + 1);
    for (long r = 1; r <= rows.size(); ++r) {
        gridLevels->setTextMatrix(r, 0, QString::number(r));
        for (long c = 1; c <= 7; ++c)
            gridLevels->setTextMatrix(r, c, rows[r - 1][c - 1]);
    }
    gridLevels->setRedraw(true);
}

// Brings both grids to the level count chosen in cmbNumLevels. The level grid's current rows go
// through ResizeLevelRows, and the reminder grid is set to n data rows, with only its Level column
// rewritten. mLevelOrigin is resized to n as well.
void frmAddEditTournament::LoadlevelsGrid()
{
    const int n = cmbNumLevels->currentIndex() + 1;
    LevelRows rows = levelGridRows();
    ResizeLevelRows(rows, n);
    showLevelRows(rows);
    gridReminders->setRedraw(false);
    gridReminders->setRows(n + 1);
    for (long r = 1; r <= n; ++r)
        gridReminders->setTextMatrix(r, 0, QString::number(r));
    gridReminders->setRedraw(true);
    ResizeOrigin(mLevelOrigin, n);
}

// Returns column 1 (reminder) and column 2 (pause text) for each data row of the reminder grid.
ReminderRows frmAddEditTournament::reminderGridRows() const
{
    ReminderRows rows;
    for (long r = 1; r < gridReminders->Rows(); ++r)
        rows.append({gridReminders->TextMatrix(r, 1), gridReminders->TextMatrix(r, 2)});
    return rows;
}

// Does not resize the grid. It writes only as many rows as both the grid and the list have, so
// extra list entries are dropped and extra grid rows keep their text.
void frmAddEditTournament::showReminderRows(const ReminderRows& rows)
{
    gridReminders->setRedraw(false);
    for (long r = 1; r < gridReminders->Rows() && r <= rows.size(); ++r) {
        gridReminders->setTextMatrix(r, 1, rows[r - 1][0]);
        gridReminders->setTextMatrix(r, 2, rows[r - 1][1]);
    }
    gridReminders->setRedraw(true);
}

// Overlays the tournament's stored levels onto the rows now in the grid, up to the shorter of the
// two. The grid therefore keeps the row count set by cmbNumLevels. Each reminder row then takes
// the reminder and pause flag stored under its level number.
void frmAddEditTournament::LoadlevelsGridData()
{
    const OpenTournament& t = mTourney;
    LevelRows rows = levelGridRows();
    const LevelRows stored = LevelRowsOf(t);
    // If the grid has 12 rows and 10 are stored, rows 11 and 12 keep their current values. If 15
    // are stored, levels 11 to 15 are not shown.
    for (qsizetype n = 0; n < rows.size() && n < stored.size(); ++n)
        rows[n] = stored[n];
    showLevelRows(rows);
    gridReminders->setRedraw(false);
    for (long n = 1; n < gridReminders->Rows(); ++n) {
        // Reminders are keyed by level number from 1. A level with no entry gets an empty
        // reminder, and a level with no wait flag counts as not pausing.
        const QString reminder = t.gstrLevelReminder.value(n);
        const bool wait = t.gblnLevelWaitOnReminder.contains(n) && t.gblnLevelWaitOnReminder[n];
        gridReminders->setTextMatrix(n, 1, reminder);
        gridReminders->setTextMatrix(n, 2, ReminderPauseText(reminder, wait));
    }
    gridReminders->setRedraw(true);
}

// Index 0 picks one picture file, and the other item rotates through a folder, so the caption
// reads "Path".
void frmAddEditTournament::cmbCustomPictureType_Click()
{
    lblFile->setText(cmbCustomPictureType->currentIndex() == 0 ? QStringLiteral("File") : QStringLiteral("Path"));
}

// Opens a picture file chooser that starts at the current text. Cancelling leaves the text
// unchanged. In folder mode, the folder of the chosen file is stored, and if FolderOfChosenFile
// yields none, the text is also left as it was.
void frmAddEditTournament::cmdBrowse_Click()
{
    const QString current = txtFile->text();
    const std::optional<QString> chosen = prompter().openFileName(PictureFilter, current, current);
    if (!chosen)
        return;
    if (cmbCustomPictureType->currentIndex() == 0)
        txtFile->setText(*chosen);
    else if (const std::optional<QString> folder = FolderOfChosenFile(*chosen))
        txtFile->setText(*folder);
}
