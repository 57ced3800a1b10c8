/*
 * Runs poppler's command-line tools as child processes and turns their output into what the tests
 * check: the page count parsed from pdfinfo's report, page text from pdftotext, and a grey PNG
 * from pdftoppm. Every call waits up to a minute, and a timeout or a nonzero exit reads as empty
 * output or false.
 */
#include "tpdfpages.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>

namespace TPdfPages {

namespace {

// Returns empty when the program does not finish within 60 seconds or exits with a nonzero code,
// so a failed tool reads as no text; standard error is not read.
QByteArray output(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput();
}

} // namespace

int pageCount(const QString &pdf)
{
    const QString info = QString::fromUtf8(output(QStringLiteral("pdfinfo"), {pdf}));
    // MultilineOption lets ^ match at the start of each line, so the "Pages:" line is found
    // wherever it sits in pdfinfo's report.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"),
                                                             QRegularExpression::MultilineOption).match(info);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString text(const QString &pdf, int page)
{
    const QString number = QString::number(page);
    // The same number goes to -f and -l, so only that page is extracted; "-" sends the text to
    // standard output. NFKC normalization writes out compatibility characters such as ligatures.
    return QString::fromUtf8(output(QStringLiteral("pdftotext"),
                                    {QStringLiteral("-layout"), QStringLiteral("-f"), number, QStringLiteral("-l"), number,
                                     pdf, QStringLiteral("-")}))
        .normalized(QString::NormalizationForm_KC);
}

QString allText(const QString &pdf)
{
    return QString::fromUtf8(output(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")}))
        .normalized(QString::NormalizationForm_KC);
}

bool renderPage(const QString &pdf, int page, int dpi, const QString &png)
{
    const QString number = QString::number(page);
    QString base = png;
    // Drops the four characters of ".png": with -singlefile, pdftoppm appends the extension itself
    // to the base name it is given.
    base.chop(4);
    QProcess process;
    process.start(QStringLiteral("pdftoppm"), {QStringLiteral("-gray"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                               QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"), number,
                                               QStringLiteral("-l"), number, pdf, base});
    // The file's existence is checked as well as the exit code, so success also means the PNG is
    // at the path the caller named.
    return process.waitForFinished(60000) && process.exitCode() == 0 && QFile::exists(png);
}

} // namespace TPdfPages
