/*
 * Checks that AskEliminationQuestions asks its questions against a copy of the tournament,
 * returning nothing on cancel and the answers otherwise, and that ReplayKillAnswers gives those
 * answers back in order.
 */
#include "FieldBuilder.h"
#include "core/floor/EliminationQuestions.h"

#include <gtest/gtest.h>

TEST(EliminationQuestions, AskedOnACopyThenGivenAgainInOrder)
{
    const OpenTournament t = FieldOf(4, 10);
    QList<QList<long>> offered;
    // Builds a callback that records each list of players still in and answers with the given
    // kind, naming player 3 when the kind is Chosen.
    auto answer = [&](enum KillAnswer::Kind kind) {
        return [&offered, kind](const KillQuestion&, const OpenTournament&, const QList<long>& stillIn,
                                const QList<long>&) {
            offered << stillIn;
            return KillAnswer {kind, kind == KillAnswer::Chosen ? 3L : 0L};
        };
    };
    EXPECT_FALSE(AskEliminationQuestions(t, 2, true, answer(KillAnswer::Cancelled)));
    const auto answers = AskEliminationQuestions(t, 2, true, answer(KillAnswer::Chosen));
    ASSERT_TRUE(answers);
    ASSERT_EQ(answers->size(), 1U);
    // With player 2 out on the copy, players 1, 3 and 4 are the ones left to choose from.
    EXPECT_EQ(offered.last(), (QList<long> {1, 3, 4}));
    EXPECT_EQ(t.gtypPlayers[2].Finish, 0) << "the tournament itself is not touched";

    const AskKiller replay = ReplayKillAnswers(*answers);
    // The first call returns the single recorded answer; the second has nothing left to replay.
    EXPECT_EQ(replay({}).PlayerIndex, 3);
    EXPECT_EQ(replay({}).Kind, KillAnswer::Skipped) << "past the answers";
}
