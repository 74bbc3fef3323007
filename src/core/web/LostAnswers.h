#pragma once

#include "core/platform/ModelTypes.h"
#include "core/web/WebEmail.h"

#include <QList>
#include <QMap>
#include <QString>
#include <optional>

// The calls to the results web site whose answer was lost after they went
// out whole, so that the site may have acted on them: kept for as long as
// the program runs, not with a web window, so that a director who closes the
// window and logs in again later is asked before the same call goes out a
// second time.
struct LostAnswers {
    // The last group e-mail: not sent to its players again unasked, through
    // whichever account, as it reaches the same people.
    std::optional<PerhapsSentEmail> GroupEmail;
    // The local tournaments whose posting may have arrived, by the league
    // home page the call went to (its address, which names the site and the
    // web league): there they are not listed as posted, but not posted again
    // unasked. On any other home page they are nothing of the kind.
    QMap<QString, QList<Long>> MaybePosted;
};
LostAnswers& lostAnswers();
