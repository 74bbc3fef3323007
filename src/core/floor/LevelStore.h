#pragma once

#include "core/platform/ModelTypes.h"

#include <QObject>

class QTimer;

// Keeps the open tournament's stored row at the level the clock reached, so
// that after a power cut the tournament reopens where the clock was. A
// failed write stops nothing: it is tried again until one works, and the
// level is stored in full when the tournament is closed. The director hears
// of a failure once, not at every level, until a write works again.
class LevelStore : public QObject {
public:
    explicit LevelStore(QObject* parent = nullptr);

    QTimer* tmrLevelStore; // once, while a level waits to be stored

    // The level in force now. A tournament not stored yet has no row to
    // follow the clock.
    void StoreLevel();
    // The tournament was stored in full on its way out: a level that waits
    // is dropped.
    void Stop();

private:
    void tmrLevelStore_Timer();

    bool mFailureTold = false; // since the level was last stored
    Long mWaitingFor = 0; // the tournament whose level waits to be stored
};
