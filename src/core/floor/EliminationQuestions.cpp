/*
 * Lets an elimination's questions be answered before the real run. The elimination is run on a
 * copy of the tournament, and each answer is recorded as it is given. ReplayKillAnswers then feeds
 * them back by position, not by question. So the real run must ask the same questions in the same
 * order, which needs the same tournament and arguments.
 */
#include "core/floor/EliminationQuestions.h"

#include "core/store/OpenTournament.h"

#include <memory>

std::optional<std::vector<KillAnswer>> AskEliminationQuestions(const OpenTournament& t, long index, bool trackKills,
                                                               const AskKillerAmong& ask)
{
    std::vector<KillAnswer> answers;
    OpenTournament scratch = t;
    TournamentRows ignored;
    const EliminationResult trial = EliminatePlayer(
        scratch, index, trackKills,
        [&](const KillQuestion& q) {
            // The candidates are taken from the copy at the moment of asking, for example after
            // the winner already holds place 1.
            answers.push_back(ask(q, scratch, KillCandidates(scratch, q, false), KillCandidates(scratch, q, true)));
            return answers.back();
        },
        ignored);
    if (trial.Outcome == EliminationResult::Cancelled)
        return std::nullopt;
    return answers;
}

AskKiller ReplayKillAnswers(std::vector<KillAnswer> answers)
{
    // The call operator is const, so the position lives in a shared counter. Copies of the
    // returned function all advance the same counter.
    auto next = std::make_shared<std::size_t>(0);
    return [answers = std::move(answers), next](const KillQuestion&) {
        return *next < answers.size() ? answers[(*next)++] : KillAnswer {KillAnswer::Skipped, 0};
    };
}
