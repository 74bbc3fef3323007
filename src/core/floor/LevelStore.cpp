#include "core/floor/LevelStore.h"

#include "core/platform/Database.h"
#include "core/platform/Prompter.h"
#include "core/store/OpenTournament.h"
#include "core/store/TournamentStore.h"

#include <QDebug>
#include <QTimer>

namespace {

// Another program (a backup, a database browser) may hold the file for a
// while: the level's write waits only a moment, so that the window goes on
// at once, and is tried again later.
constexpr int kLevelStoreWaitMs = 50;
constexpr int kLevelStoreRetryMs = 2000;

} // namespace

LevelStore::LevelStore(QObject* parent)
    : QObject(parent)
    , tmrLevelStore(new QTimer(this))
{
    tmrLevelStore->setObjectName(QStringLiteral("tmrLevelStore"));
    tmrLevelStore->setSingleShot(true);
    tmrLevelStore->setInterval(kLevelStoreRetryMs);
    connect(tmrLevelStore, &QTimer::timeout, this, &LevelStore::tmrLevelStore_Timer);
}

void LevelStore::Stop() { tmrLevelStore->stop(); }

void LevelStore::tmrLevelStore_Timer()
{
    // The level in force now, never older than the one that failed; and only
    // for the tournament that it was.
    if (openTournament().glngCurrentTournamentID == mWaitingFor)
        StoreLevel();
}

void LevelStore::StoreLevel()
{
    tmrLevelStore->stop();
    const Long id = openTournament().glngCurrentTournamentID;
    if (id == 0)
        return;
    try {
        const BriefBusyWait brief(gobjDatabase(), kLevelStoreWaitMs);
        SaveLevelInForce(gobjDatabase(), openTournament());
        mFailureTold = false;
    } catch (const DatabaseError& e) {
        qWarning().noquote() << "Storing the level failed:" << e.what();
        mWaitingFor = id;
        tmrLevelStore->start();
        if (mFailureTold)
            return;
        mFailureTold = true;
        prompter().message(QStringLiteral("Unable to store the current level; the clock goes on. %1")
                               .arg(QString::fromUtf8(e.what())));
    }
}
