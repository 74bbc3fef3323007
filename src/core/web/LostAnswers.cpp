#include "core/web/LostAnswers.h"

// The one instance for the whole run, made on first use.
LostAnswers& lostAnswers()
{
    static LostAnswers answers;
    return answers;
}
