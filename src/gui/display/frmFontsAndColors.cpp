/*
 * Edits the font, colours and caption of each screen object and shows every change at once on the
 * window behind, while frmColor edits one caption. Choosing a screen in cmbScreen fills lstItems
 * with that screen's entries, and each item keeps its table index as item data. Choosing an item
 * turns on the buttons that suit its kind. Each edit writes straight into the shared
 * screenObjects() table and is applied through mWindow. OK saves every entry to the database, and
 * Cancel rebuilds the table through mWindow.LoadScreenObjects. Screen rotation is switched off
 * while the dialog is open and switched back on by Form_Unload.
 */
#include "gui/display/frmFontsAndColors.h"

#include "core/display/FontsEditor.h"
#include "core/display/ScreenObjects.h"
#include "core/platform/Database.h"
#include "core/platform/Prompter.h"
#include "core/platform/ReportFailures.h"
#include "core/store/ProgramSettings.h"
#include "gui/controls/CommandButton.h"
#include "gui/controls/ListFillers.h"
#include "gui/display/DialogParts.h"
#include "gui/display/ScreenObjectStyler.h"
#include "gui/platform/BusyPointer.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

frmColor::frmColor(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmColor"));
    setWindowTitle(QStringLiteral("Properties"));
    setModal(true);
    txtLabel = new QLineEdit(this);
    txtLabel->setObjectName(QStringLiteral("txtLabel"));
    // The minimum width is about 40 average characters of the field's own font.
    txtLabel->setMinimumWidth(txtLabel->fontMetrics().averageCharWidth() * 40);
    auto* row = new QHBoxLayout;
    row->addWidget(NamedLabel(this, QStringLiteral("Label1"), QStringLiteral("Label")));
    row->addWidget(txtLabel);
    auto* all = new QVBoxLayout(this);
    all->addLayout(row);
    // OkCancelRow fills cmdOK and cmdCancel, so the two connections below must come after it.
    all->addLayout(OkCancelRow(this, cmdOK, cmdCancel));
    connect(cmdOK, &QPushButton::clicked, this, &frmColor::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmColor::cmdCancel_Click);
}

void frmColor::cmdOK_Click()
{
    // The caller reads mbOKed rather than the result of exec, so OK must set it before accept
    // closes the dialog.
    mbOKed = true;
    accept();
}

// Cancel leaves mbOKed false, so cmdEdit_Click keeps the old caption.
void frmColor::cmdCancel_Click() { QDialog::reject(); }

frmFontsAndColors::frmFontsAndColors(FontsEditorWindow window, QWidget* parent)
    : QDialog(parent)
    , mWindow(std::move(window))
{
    setObjectName(QStringLiteral("frmFontsAndColors"));
    setWindowTitle(QStringLiteral("Appearance Settings"));
    setModal(true);

    auto* frame = new QGroupBox(this);
    frame->setObjectName(QStringLiteral("Frame1"));
    cmbScreen = new QComboBox(frame);
    cmbScreen->setObjectName(QStringLiteral("cmbScreen"));
    lstItems = new QListWidget(frame);
    lstItems->setObjectName(QStringLiteral("lstItems"));
    cmdFont = CommandButton(frame, QStringLiteral("cmdFont"), QStringLiteral("&Font..."));
    cmdEdit = CommandButton(frame, QStringLiteral("cmdEdit"), QStringLiteral("&Label..."));
    cmdColor = CommandButton(frame, QStringLiteral("cmdColor"), QStringLiteral("&Text Color..."));
    cmdHeaderColor = CommandButton(frame, QStringLiteral("cmdHeaderColor"), QStringLiteral("&Header Color..."));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(NamedLabel(frame, QStringLiteral("Label1"), QStringLiteral("Screen")), 0, 0);
    grid->addWidget(cmbScreen, 0, 1);
    // The list spans grid rows 1 to 4 and columns 0 to 1, and the four buttons stack beside it in
    // column 2, one per row.
    grid->addWidget(lstItems, 1, 0, 4, 2);
    int row = 1;
    for (QPushButton* b : {cmdFont, cmdEdit, cmdColor, cmdHeaderColor})
        grid->addWidget(b, row++, 2);

    cmdReset = CommandButton(this, QStringLiteral("cmdReset"), QStringLiteral("Reset to Defaults"));
    QHBoxLayout* buttons = OkCancelRow(this, cmdOK, cmdCancel);
    // Index 0 puts Reset ahead of OK and Cancel in the same row.
    buttons->insertWidget(0, cmdReset);
    auto* all = new QVBoxLayout(this);
    all->addWidget(frame);
    all->addLayout(buttons);

    connect(cmbScreen, &QComboBox::currentIndexChanged, this, &frmFontsAndColors::cmbScreen_Click);
    connect(lstItems, &QListWidget::currentRowChanged, this, &frmFontsAndColors::lstItems_Click);
    connect(cmdFont, &QPushButton::clicked, this, &frmFontsAndColors::cmdFont_Click);
    connect(cmdEdit, &QPushButton::clicked, this, &frmFontsAndColors::cmdEdit_Click);
    connect(cmdColor, &QPushButton::clicked, this, &frmFontsAndColors::cmdColor_Click);
    connect(cmdHeaderColor, &QPushButton::clicked, this, &frmFontsAndColors::cmdHeaderColor_Click);
    connect(cmdReset, &QPushButton::clicked, this, &frmFontsAndColors::cmdReset_Click);
    connect(cmdOK, &QPushButton::clicked, this, &frmFontsAndColors::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmFontsAndColors::cmdCancel_Click);
    // Form_Load runs only after every widget and connection exists, because it fills and selects
    // cmbScreen.
    Form_Load();
}

void frmFontsAndColors::Form_Load()
{
    // mRotating records whether rotation was ticked, so Form_Unload turns rotation back on only in
    // that case.
    mRotating = mWindow.RotationTicked();
    if (mRotating)
        programSettings().gintRotateScreens = 0;
    FillScreenCombo(cmbScreen, true);
    cmbScreen->setCurrentIndex(0);
}

void frmFontsAndColors::cmbScreen_Click()
{
    // Every button starts disabled, and only lstItems_Click turns any back on, so a screen with no
    // entries leaves all four off.
    for (QPushButton* b : {cmdHeaderColor, cmdColor, cmdEdit, cmdFont})
        b->setEnabled(false);
    // The combo's item data is the screen number, which SwitchView and EditorEntries both take.
    const Long screen = cmbScreen->currentData().toInt();
    const ScreenObjectTable& table = screenObjects();
    {
        // The blocker keeps currentRowChanged from calling lstItems_Click while the list is
        // cleared and refilled. It ends with this scope, so the later setCurrentRow(0) does reach
        // lstItems_Click.
        const QSignalBlocker quiet(lstItems);
        lstItems->clear();
        for (const Integer i : EditorEntries(table, screen)) {
            auto* item = new QListWidgetItem(table.gtypScreenObjects[i].Description, lstItems);
            // The item keeps the table index, so selectedEntry returns the right entry even though
            // list rows and table indexes differ.
            item->setData(Qt::UserRole, int(i));
        }
    }
    mWindow.SwitchView(screen);
    if (lstItems->count() > 0)
        lstItems->setCurrentRow(0);
}

Integer frmFontsAndColors::selectedEntry() const
{
    const QListWidgetItem* item = lstItems->currentItem();
    // The table is used from index 1 up to gintScreenObjectCount, so 0 can mean that nothing is
    // selected.
    return item ? static_cast<Integer>(item->data(Qt::UserRole).toInt()) : 0;
}

void frmFontsAndColors::lstItems_Click()
{
    const Integer index = selectedEntry();
    // An index of 0 means no item is chosen, and the buttons stay as cmbScreen_Click left them.
    if (index < 1)
        return;
    // EditorButtonsFor decides from the entry's Kind which of the four edits apply. For example, a
    // kind without a header leaves cmdHeaderColor disabled.
    const EditorButtons on = EditorButtonsFor(screenObjects().gtypScreenObjects[index].Kind);
    cmdFont->setEnabled(on.Font);
    cmdColor->setEnabled(on.Color);
    cmdHeaderColor->setEnabled(on.HeaderColor);
    cmdEdit->setEnabled(on.Label);
}

void frmFontsAndColors::applyEntry(Integer index)
{
    ScreenObjectTable& table = screenObjects();
    // Both calls read the entry from the live table, so an edit shows on the window before
    // anything is saved.
    ApplyAllScreenObjectFonts(mWindow.Window, table, index);
    ApplyScreenObjectFont(mWindow.Window, table.gtypScreenObjects[index]);
}

void frmFontsAndColors::showResized(Integer index)
{
    applyEntry(index);
    // The screen is laid out again, so that the control is measured with
    // its new font or caption rather than clipped to its old size.
    mWindow.SwitchView(cmbScreen->currentData().toInt());
}

void frmFontsAndColors::cmdEdit_Click()
{
    const Integer index = selectedEntry();
    if (index < 1)
        return;
    // The reference points into the shared table, so every assignment below changes what the
    // window shows. Cancel undoes such edits by reloading the table.
    ScreenObject& e = screenObjects().gtypScreenObjects[index];
    frmColor box(this);
    box.txtLabel->setText(e.LabelText);
    // The result of exec is ignored, and only mbOKed, set by the box's OK, lets the new caption
    // through.
    box.exec();
    if (!box.mbOKed)
        return;
    e.LabelText = box.txtLabel->text();
    showResized(index);
}

void frmFontsAndColors::cmdFont_Click()
{
    const Integer index = selectedEntry();
    if (index < 1)
        return;
    ScreenObject& e = screenObjects().gtypScreenObjects[index];
    const std::optional<FontChoice> chosen
        = prompter().chooseFont({e.FontName, double(e.FontSize), e.FontBold, e.FontItalic});
    if (!chosen)
        return;
    // EditorFontSize returns nothing for a size the editor refuses. The entry is then left whole,
    // because no field is written before this check.
    const std::optional<Integer> size = EditorFontSize(chosen->Size);
    if (!size) {
        prompter().message(FontSizeRefusal());
        return;
    }
    // All four font fields are written together, only after the size is accepted.
    e.FontSize = *size;
    e.FontName = chosen->Name;
    e.FontBold = chosen->Bold;
    e.FontItalic = chosen->Italic;
    showResized(index);
}

// A pointer to a member lets one routine serve both FontColor and HeaderColor.
void frmFontsAndColors::pickColor(QVariant ScreenObject::*member)
{
    const Integer index = selectedEntry();
    if (index < 1)
        return;
    ScreenObject& e = screenObjects().gtypScreenObjects[index];
    // The stored colour is offered as the start, and a cancelled choice (nullopt) changes nothing.
    if (const std::optional<quint32> chosen = prompter().chooseColor(OleColorFromVariant(e.*member, 0))) {
        e.*member = QVariant(qlonglong(*chosen));
        // A colour change only calls applyEntry, without the relayout that showResized adds for
        // font and caption changes.
        applyEntry(index);
    }
}

void frmFontsAndColors::cmdColor_Click() { pickColor(&ScreenObject::FontColor); }

void frmFontsAndColors::cmdHeaderColor_Click() { pickColor(&ScreenObject::HeaderColor); }

void frmFontsAndColors::cmdReset_Click()
{
    ScreenObjectTable& table = screenObjects();
    // This runs from 1 to the count inclusive, the same range that cmdOK_Click saves.
    for (Integer i = 1; i <= table.gintScreenObjectCount(); ++i) {
        ResetScreenObjectFont(table.gtypScreenObjects[i]);
        applyEntry(i);
    }
    // The screen is laid out once, after every entry has been reset and applied.
    mWindow.SwitchView(cmbScreen->currentData().toInt());
}

void frmFontsAndColors::cmdOK_Click()
{
    const ScreenObjectTable& table = screenObjects();
    QList<Integer> all;
    // Every entry is saved, not just the edited ones. For example, a count of 3 saves indexes 1, 2
    // and 3.
    for (Integer i = 1; i <= table.gintScreenObjectCount(); ++i)
        all.append(i);
    // All rows or none: a failure leaves tblFont as it was and the dialog open.
    const bool saved = ReportFailures([&table, &all] {
        // The busy pointer lives only inside the lambda, for the length of the save.
        BusyPointer busy;
        table.SaveScreenObjectFonts(gobjDatabase(), all);
    });
    // After a failed save, Form_Unload is skipped, so rotation stays off and the edits stay on
    // screen.
    if (!saved)
        return;
    Form_Unload();
    accept();
}

void frmFontsAndColors::cmdCancel_Click()
{
    // Reloading from tblFont throws away every unsaved edit in the shared table before the dialog
    // closes.
    mWindow.LoadScreenObjects();
    Form_Unload();
    QDialog::reject();
}

// Escape and the close box go through cmdCancel_Click. That method calls QDialog::reject directly,
// so this override does not call itself again.
void frmFontsAndColors::reject() { cmdCancel_Click(); }

void frmFontsAndColors::Form_Unload()
{
    // mClosed makes Form_Unload do its work at most once.
    if (mClosed)
        return;
    mClosed = true;
    if (mRotating) {
        programSettings().gintRotateScreens = 1;
        mWindow.ResetDisplayTimer();
    }
}
