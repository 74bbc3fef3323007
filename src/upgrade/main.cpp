/*
 * Starts the upgrade tool. A lone --help or -h prints the usage and exits before Qt starts, so no
 * display is needed. Otherwise it shows the upgrade dialog with this tool's own folder, where
 * upgrademe.bin and the default installed program are looked for, and ZRV's data folder. It runs
 * until the dialog is closed.
 */
#include "core/platform/ProgramFiles.h"
#include "gui/controls/HeldKeys.h"
#include "upgrade/UpgradeEngine.h"
#include "upgrade/frmUpgrade.h"

#include <QApplication>
#include <cstdio>
#include <cstring>

namespace {

// What ZRVUpgrade --help prints.
constexpr const char* kUse = "Usage: ZRVUpgrade\n"
                             "\n"
                             "Puts a new ZRV in place of the installed one, keeping the old program as\n"
                             "ZRV.prev and the database as zr.mdb.prev. Close ZRV, put the new ZRV beside\n"
                             "ZRVUpgrade under the name upgrademe.bin, start ZRVUpgrade, check the path of\n"
                             "the installed ZRV in its window and press Upgrade.\n";

} // namespace

int main(int argc, char** argv)
{
    // Before any application object, so that it needs no display.
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(kUse, stdout);
        return 0;
    }
    QApplication app(argc, argv);
    // The application name is set before the dialog is made.
    QCoreApplication::setApplicationName(UpgradeProgramName());
    QCoreApplication::setApplicationVersion(QStringLiteral("1.00"));
    ActOnceOnHeldKeys(app);

    frmUpgrade window(QCoreApplication::applicationDirPath(), ZrvDataFolder());
    window.show();
    // Called after show(), since a window that is not shown cannot be raised or activated.
    window.Form_Load();
    return app.exec();
}
