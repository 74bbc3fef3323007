/*
 * Reads the players who can be told that results are posted, builds the texts the recipient lists
 * show, and works out whom an e-mail reached. readRecipients serves both the tournament list and
 * the league list. The ticked and address helpers pick what goes out, and EndOfEmailWalk turns a
 * walk of one e-mail each into the untick list and the error line. MailedAgain and
 * SecondEmailQuestion guard a resend of a message whose answer was lost, while ResultsEmailBody
 * and MailtoAddress build the message and the link.
 */
#include "core/web/WebEmail.h"

#include "core/platform/Database.h"
#include "core/store/NameCompare.h"
#include "core/store/Nz.h"

#include <QUrl>
#include <algorithm>

namespace {

// Runs the query with the id as its one parameter and reads one recipient per row. The query
// orders by PlayerID and the sort is stable, so players whose names compare as equal stay in
// PlayerID order.
QList<EmailRecipient> readRecipients(Database& db, const QString& sql, Long id)
{
    QList<EmailRecipient> recipients;
    for (Recordset rs = db.query(sql, {id}); !rs.eof(); rs.moveNext())
        recipients.append({NzLong(rs.value(QStringLiteral("PlayerID"))),
                           NzString(rs.value(QStringLiteral("PlayerName"))),
                           NzString(rs.value(QStringLiteral("Email")))});
    std::stable_sort(recipients.begin(), recipients.end(),
                     [](const EmailRecipient& a, const EmailRecipient& b) { return CompareNames(a.name, b.name) < 0; });
    return recipients;
}

// Characters outside the unreserved set and `keep` become %XX escapes, so the result is plain
// ASCII and reading it as Latin-1 loses nothing.
QString encoded(const QString& text, const QByteArray& keep = {})
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, keep));
}

} // namespace

bool HasEmailAddress(const QString& email) { return email.size() > 4; }

QString RecipientListText(const EmailRecipient& r) { return HasEmailAddress(r.email) ? r.name : r.name + NoEmailMark; }

QString RecipientAddressText(const QString& email) { return HasEmailAddress(email) ? email : UnknownEmailText; }

QList<EmailRecipient> TournamentRecipients(Database& db, Long TournamentID)
{
    return readRecipients(db,
                          QStringLiteral("SELECT P.PlayerID, P.PlayerName, P.Email FROM tblTournamentXPlayer X "
                                         "INNER JOIN tblPlayer P ON X.PlayerID = P.PlayerID "
                                         "WHERE X.TournamentID = ? ORDER BY P.PlayerID"),
                          TournamentID);
}

QList<EmailRecipient> LeagueRecipients(Database& db, Long LeagueID)
{
    return readRecipients(db,
                          QStringLiteral("SELECT P.PlayerID, P.PlayerName, P.Email FROM tblPlayer P "
                                         "WHERE P.PlayerID IN (SELECT PlayerID FROM tblLeagueXPlayer "
                                         "WHERE LeagueID = ?) ORDER BY P.PlayerID"),
                          LeagueID);
}

// The mark is looked for anywhere in the text but cut from the end only: "Ann Lee (NO EMAIL)"
// loses the 11 characters of the mark and gives "Ann Lee". For the bare "(NO EMAIL)", which is 10
// characters, std::max keeps the length at 0 and the name is empty.
ListedName SplitNoEmailMark(const QString& text)
{
    if (!text.contains(QStringLiteral("(NO EMAIL)")))
        return {text, false};
    return {text.left(std::max<qsizetype>(0, text.size() - NoEmailMark.size())), true};
}

QString EditedRecipientText(const QString& newName, const QString& newEmail, bool wasMarked)
{
    return newEmail.isEmpty() && wasMarked ? newName + NoEmailMark : newName;
}

QList<int> TickedWithAddress(const QList<bool>& ticked, const QStringList& emails)
{
    QList<int> positions;
    for (int i = 0; i < ticked.size() && i < emails.size(); ++i)
        if (ticked[i] && HasEmailAddress(emails[i]))
            positions << i;
    return positions;
}

QStringList TickedAddresses(const QList<bool>& ticked, const QStringList& emails)
{
    QStringList addresses;
    for (int i : TickedWithAddress(ticked, emails))
        addresses << emails[i];
    return addresses;
}

// A name past the end of `outcomes` counts as NotSent, as when the walk stopped early. Refused
// players stay ticked along with those not sent; Sent and MayHaveGone players are unticked, and
// MayHaveGone players are also named as perhaps mailed.
EmailWalkEnd EndOfEmailWalk(const QStringList& names, const QList<EmailOutcome>& outcomes)
{
    QStringList notMailed;
    QStringList perhaps;
    EmailWalkEnd end;
    for (int i = 0; i < names.size(); ++i) {
        const EmailOutcome outcome = outcomes.value(i, EmailOutcome::NotSent);
        if (outcome == EmailOutcome::NotSent || outcome == EmailOutcome::Refused)
            notMailed << names[i];
        else
            end.untick << i;
        if (outcome == EmailOutcome::MayHaveGone)
            perhaps << names[i];
    }
    // When every player was Sent, the untick list filled above is dropped as well: nothing is to
    // change and there is no error line.
    if (notMailed.isEmpty() && perhaps.isEmpty())
        return {};
    end.text = QStringLiteral("Not every ticked player was mailed.");
    if (!notMailed.isEmpty())
        end.text += QStringLiteral("  Not mailed: %1.").arg(notMailed.join(QStringLiteral(", ")));
    if (!perhaps.isEmpty())
        end.text += QStringLiteral("  Perhaps mailed: %1.").arg(perhaps.join(QStringLiteral(", ")));
    end.text += notMailed.isEmpty()
        ? QStringLiteral("  The players mailed are no longer ticked; tick one to mail them once more.")
        : QStringLiteral("  Only those not mailed stay ticked, so the next Send reaches only them.");
    return end;
}

QStringList MailedAgain(const std::optional<PerhapsSentEmail>& perhaps, const QStringList& recipients,
                        const QString& subject, const QString& body)
{
    if (!perhaps || perhaps->subject != subject || perhaps->body != body)
        return {};
    QStringList again;
    for (const QString& address : recipients)
        if (perhaps->recipients.contains(address, Qt::CaseInsensitive) && !again.contains(address, Qt::CaseInsensitive))
            again << address;
    return again;
}

QString SecondEmailQuestion(qsizetype players)
{
    const QString who = players == 1 ? QStringLiteral("1 player") : QStringLiteral("%1 players").arg(players);
    return QStringLiteral("This email may already have gone out to the group: its answer was lost after it was "
                          "sent.  Sending it now can mail %1 a second time.\n\nSend it anyway?")
        .arg(who);
}

QString EmailNotSentAgainText() { return QStringLiteral("The email was not sent again."); }

QString ToText(const QStringList& addresses) { return addresses.join(QStringLiteral("; ")); }

QString GroupRecipients(const QStringList& addresses) { return addresses.join(QLatin1Char(';')); }

QString ResultsEmailBody(const QString& tournamentName, const QString& webDate, const QString& homePage,
                         const QString& viewerPassword)
{
    QString body = QStringLiteral("Results are available on the internet for a poker tournament you recently "
                                  "participated in: \n\nTournament Name:  ")
        + tournamentName + QStringLiteral("  \n\nTournament Date: ") + webDate
        + QStringLiteral(" \n\nResults can be viewed at: \n") + homePage + QLatin1Char(' ');
    if (!viewerPassword.isEmpty())
        body += QStringLiteral(" \n\nYou will be required to provide the following password to access the league "
                               "home page: ")
            + viewerPassword;
    return body;
}

// CR LF is first made LF so that every break then becomes exactly one CR LF: "a\r\nb\nc" gives
// "a\r\nb\r\nc", not a doubled CR. The To part keeps "@" and ";" so the mail program still sees
// separate addresses. Subject and body keep nothing, so an "&" or "?" in them cannot start another
// field.
QString MailtoAddress(const QString& to, const QString& subject, const QString& body)
{
    QString lines = body;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return QStringLiteral("mailto:") + encoded(to, "@;") + QStringLiteral("?subject=") + encoded(subject)
        + QStringLiteral("&body=") + encoded(lines);
}
