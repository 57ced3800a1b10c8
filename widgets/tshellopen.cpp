#include "tshellopen.h"

#include "tlinktype.h"
#include "tpaths.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QUrl>

namespace TShellOpen {

namespace {
QUrl urlOf(const QString &link, const QString &programFolder)
{
    const QString text = link.trimmed();
    if (LinkType(text, programFolder) == ltURL) {
        if (text.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
            return QUrl(QStringLiteral("http://") + text, QUrl::TolerantMode);
        return QUrl(text, QUrl::TolerantMode);
    }
    return QUrl::fromLocalFile(TPaths::makeAbsolute(text, programFolder));
}
} // namespace

QString targetOf(const QString &link, const QString &programFolder)
{
    const QUrl url = urlOf(link, programFolder);
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}

TShellOpenResult open(const QString &link, const QString &programFolder)
{
    const QUrl url = urlOf(link, programFolder);
    if (!url.isValid() || link.trimmed().isEmpty())
        return TShellOpenResult::Failed;
    const bool existing = url.isLocalFile() && QFileInfo::exists(url.toLocalFile());
    if (url.isLocalFile() && !existing)
        return TShellOpenResult::Failed;
    if (QDesktopServices::openUrl(url))
        return TShellOpenResult::Opened;
    // The desktop says no more than that it failed; for a file that is there, the usual cause is
    // that no program is associated with its type.
    return existing ? TShellOpenResult::NoApplication : TShellOpenResult::Failed;
}

} // namespace TShellOpen
