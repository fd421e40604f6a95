// Prints the meetings a feed file yields for a window, one per line,
// tab-separated, for checking real feeds by hand and from scripts.
#include "calendar/ICSParser.h"

#include <QCoreApplication>
#include <QFile>

#include <cstdio>

namespace {
// Reads one feed file, runs it through the parser for the window given on the command line, and
// writes each resulting meeting as a row of seven tab-separated columns. Results go to stdout and
// every message to stderr, so a script can pipe the rows. The exit status is 2 for bad arguments
// or an unreadable file, 1 when the parser rejects the content, and 0 otherwise, even with no
// meetings.
const char *kUsage = "usage: ics-dump FILE --from YYYY-MM-DDTHH:MM:SSZ --to YYYY-MM-DDTHH:MM:SSZ [--email ADDR]\n";

QString utcText(const QDateTime &t) { return t.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")); }

QString field(QString s)
{
    // Keep one meeting per line even when a title holds tabs or line breaks.
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}
}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    QString file;
    QDateTime from, to;
    std::optional<QString> email;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString &a = args[i];
        const bool hasValue = i + 1 < args.size();
        // An option in last place has no value, so it matches none of the branches and ends in the
        // usage text, as do an unknown option and a second file name.
        if (a == u"--from" && hasValue)
            from = QDateTime::fromString(args[++i], Qt::ISODate);
        else if (a == u"--to" && hasValue)
            to = QDateTime::fromString(args[++i], Qt::ISODate);
        else if (a == u"--email" && hasValue)
            email = args[++i];
        else if (file.isEmpty() && !a.startsWith(u"--"))
            file = a;
        else {
            std::fputs(kUsage, stderr);
            return 2;
        }
    }
    // A date that Qt cannot parse comes back invalid rather than raising an error, so a mistyped
    // time and a missing option are both caught here.
    if (file.isEmpty() || !from.isValid() || !to.isValid()) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(file));
        return 2;
    }
    const QByteArray body = in.readAll();
    const ICSParser::Result result = ICSParser::parse(body, from, to, email);
    if (!result.ok()) {
        std::fputs(*result.error == ICSParser::ParseError::payloadTooLarge ? "payloadTooLarge\n" : "notUTF8\n", stderr);
        return 1;
    }
    for (const Meeting &m : result.meetings) {
        // A missing link prints as "-", so the last column is never blank.
        const QString line = QStringList{utcText(m.start), utcText(m.end), m.isAllDay ? u"1"_qs : u"0"_qs,
                                         toText(m.participation), field(m.uid), field(m.title),
                                         m.meetingURL ? m.meetingURL->toString() : u"-"_qs}
                                 .join(QLatin1Char('\t'));
        std::fputs(line.toUtf8().constData(), stdout);
        std::fputc('\n', stdout);
    }
    return 0;
}
