/*
 * Runs the viewer as a modal TPictureViewerDialog and builds a picture's hint text, which
 * toolTipOf cuts down to its tool-tip part.
 */
#include "tpictureviewer.h"

#include "tinfoimage.h"
#include "tpictureviewerdialog.h"

void TPictureViewer::show(const QString &path, QWidget *parent)
{
    TPictureViewerDialog window(*this, path, parent);
    window.exec();
}

// Lines are separated by lone carriage returns, and the part after the bar is the fixed word
// Image. A file name holding a bar therefore still leaves the last bar as the separator.
QString TPictureViewer::descriptionText(const TInfoImage &info)
{
    const QChar cr = QLatin1Char('\r');
    return QStringLiteral("Nom du fichier : ") + info.FileName + cr + QStringLiteral("Dimensions : ")
           + QString::number(info.PictureWidth) + QLatin1Char('x') + QString::number(info.PictureHeight) + cr
           + QStringLiteral("Type d'image : ") + info.PictureType + QStringLiteral(" (") + info.BitsText
           + QLatin1Char(')') + cr + QStringLiteral("Nombre couleurs max : ") + info.ColorsText + cr
           + QStringLiteral("Taille du fichier : ") + info.SizeText + QStringLiteral("|Image");
}

QString TPictureViewer::toolTipOf(const QString &hint)
{
    // The long part never holds a "|", a file name may: cut at the last one.
    const qsizetype bar = hint.lastIndexOf(QLatin1Char('|'));
    QString shortPart = bar >= 0 ? hint.left(bar) : hint;
    shortPart.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // Pairs are replaced first, so a \r\n becomes one line break rather than two.
    shortPart.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return shortPart;
}
