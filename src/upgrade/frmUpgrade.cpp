/*
 * A dialog that takes the path of the installed program, lets the user browse for it, and runs the
 * upgrade when Upgrade is pressed. Prompts and file operations may be passed in; when either is
 * null, the dialog makes and owns a dialog-based or on-disk one, and works only through mPrompts
 * and mFiles afterwards. The upgrade runs to its end on the calling thread under a busy pointer.
 * Its message is shown whether it worked or not, and the dialog closes only when the new program
 * is in place.
 */
#include "upgrade/frmUpgrade.h"

#include "core/platform/ProgramTitle.h"
#include "gui/controls/CommandButton.h"
#include "gui/controls/Named.h"
#include "upgrade/FileOperations.h"
#include "upgrade/UpgradeEngine.h"
#include "upgrade/UpgradePrompts.h"

#include <QCursor>
#include <QFileInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The busy pointer for the upgrade's lifetime, restored on every way out.
class BusyPointer {
public:
    // Qt keeps override cursors on a stack, so each set here is undone by exactly one restore in
    // the destructor, even when the upgrade throws.
    BusyPointer() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~BusyPointer() { QGuiApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
};

} // namespace

frmUpgrade::frmUpgrade(const QString& toolFolder, const QString& dataFolder, UpgradePrompts* prompts,
                       FileOperations* files, QWidget* parent)
    : QDialog(parent)
    , mToolFolder(toolFolder)
    , mDataFolder(dataFolder)
    , mOwnPrompts(prompts ? nullptr : std::make_unique<DialogUpgradePrompts>())
    , mOwnFiles(files ? nullptr : std::make_unique<DiskFileOperations>())
    , mPrompts(prompts ? prompts : mOwnPrompts.get())
    , mFiles(files ? files : mOwnFiles.get())
{
    setObjectName(QStringLiteral("frmUpgrade"));
    setWindowTitle(Caption());

    Label1 = named(new QLabel(QStringLiteral("Previous Version Location"), this), QStringLiteral("Label1"));
    // Offered first is the program beside this tool, since the tool folder is where the new
    // program is expected too.
    txtFile = named(new QLineEdit(DefaultProgramPath(toolFolder), this), QStringLiteral("txtFile"));
    txtFile->setMinimumWidth(360);
    cmdBrowse = CommandButton(this, QStringLiteral("cmdBrowse"), QStringLiteral(".."));
    // Kept narrow and in proportion to the font: a button 24 high gets 36 wide.
    cmdBrowse->setFixedWidth(cmdBrowse->sizeHint().height() * 3 / 2);
    Label2 = named(
        new QLabel(
            QStringLiteral("Please make sure %1 is not running before starting the upgrade.").arg(ProgramTitle()),
            this),
        QStringLiteral("Label2"));
    Label2->setWordWrap(true);
    // Return in the path presses Upgrade, the default; on a button that holds
    // the keys it presses that button.
    cmdUpgrade = CommandButton(this, QStringLiteral("cmdUpgrade"), QStringLiteral("Upgrade"), true);
    cmdCancel = CommandButton(this, QStringLiteral("cmdCancel"), QStringLiteral("Exit"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(Label1, 0, 0, 1, 2);
    grid->addWidget(txtFile, 1, 0);
    grid->addWidget(cmdBrowse, 1, 1);
    grid->addWidget(Label2, 2, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdUpgrade);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 3, 0, 1, 2);

    connect(cmdBrowse, &QPushButton::clicked, this, &frmUpgrade::cmdBrowse_Click);
    connect(cmdUpgrade, &QPushButton::clicked, this, &frmUpgrade::cmdUpgrade_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmUpgrade::cmdCancel_Click);
}

frmUpgrade::~frmUpgrade() = default;

QString frmUpgrade::Caption() { return ProgramTitle() + QStringLiteral(" Upgrade"); }

void frmUpgrade::Form_Load()
{
    raise();
    activateWindow();
}

void frmUpgrade::cmdBrowse_Click()
{
    // The chooser opens in the folder of whatever path is typed now, with the program's usual name
    // there; a relative or empty text is taken from the current folder. A cancelled choice leaves
    // the text as it was.
    const QString folder = QFileInfo(txtFile->text()).absolutePath();
    if (const auto chosen = mPrompts->chooseProgram(this, DefaultProgramPath(folder)))
        txtFile->setText(*chosen);
}

void frmUpgrade::cmdUpgrade_Click()
{
    // Declared outside the block so the result outlives the busy pointer.
    UpgradeResult result;
    {
        // The block ends before the message is shown, so the normal pointer is back while the user
        // reads it.
        BusyPointer busy;
        // The path is taken exactly as typed; every check of it happens inside the upgrade, with
        // the default answer time limit.
        result = RunUpgrade(UpgradePathsFor(txtFile->text(), mToolFolder, mDataFolder), *mFiles);
    }
    mPrompts->message(this, result.message);
    if (result.complete)
        close();
}

void frmUpgrade::cmdCancel_Click() { close(); }
