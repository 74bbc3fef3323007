#pragma once

#include "core/platform/ModelTypes.h"
#include "core/web/WebEmail.h"

#include <optional>

// The calls to the results web site whose answer was lost after they went
// out whole, so that the site may have acted on them: kept for as long as
// the program runs, not with a web window, so that a director who closes the
// window and logs in again later is asked before the same call goes out a
// second time. A post whose answer was lost is kept in the record of posts
// (PostedRecord), as it outlasts the program.
struct LostAnswers {
    // The last group e-mail: not sent to its players again unasked, through
    // whichever account, as it reaches the same people.
    std::optional<PerhapsSentEmail> GroupEmail;
};
LostAnswers& lostAnswers();
