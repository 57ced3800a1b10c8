/*
 * Derives a picture file name from a web address and checks a chosen file name. Each check returns
 * a translated refusal or an empty text, so a caller can show the first non-empty one.
 */
#include "tpicturelink.h"

#include "ttexthelpers.h"

#include <QCoreApplication>

namespace TPictureLink {

QString fileNameOf(const QString &link)
{
    // Only "/" separates here, as in a web address.
    const qsizetype slash = link.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? link : link.mid(slash + 1);
}

QString extensionOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A dot inside a folder name does not count: in "a.b/c" the dot lies before the separator, so
    // the result is empty.
    const qsizetype separator = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    return dot > separator ? name.mid(dot) : QString();
}

QString followExtension(const QString &newName, const QString &link)
{
    // The address's extension is lowered before it is copied in; the comparison ignores case, so a
    // name whose extension differs only in case is left as it is.
    const QString linkExtension = extensionOf(fileNameOf(link)).toLower();
    const QString nameExtension = extensionOf(newName);
    if (newName.isEmpty() || linkExtension.isEmpty() || nameExtension.isEmpty()
        || linkExtension.compare(nameExtension, Qt::CaseInsensitive) == 0)
        return newName;
    QString result = newName;
    // For example, "poster.jpeg" with an address ending in "img.PNG" becomes "poster.png".
    const qsizetype at = result.indexOf(nameExtension, 0, Qt::CaseInsensitive);
    return result.replace(at, nameExtension.size(), linkExtension);
}

QString emptyNameMessage(const QString &fileName)
{
    if (!fileName.isEmpty())
        return QString();
    return QCoreApplication::translate("TPictureForm", "Merci de sélectionner une adresse web pour l'image");
}

QString extensionMessage(const QString &fileName)
{
    const QString extension = extensionOf(fileName).toLower();
    // The extension is lowered first, so ".JPG" is accepted.
    if (extension == QLatin1String(".bmp") || extension == QLatin1String(".jpg")
        || extension == QLatin1String(".jpeg") || extension == QLatin1String(".gif"))
        return QString();
    return QCoreApplication::translate("TPictureForm", "Ce type d'image n'est pas supporté.\r\nMerci de ne "
                                                      "sélectionner que des images de type BMP, JPG ou GIF.");
}

QString forbiddenCharacterMessage(const QString &fileName)
{
    // The name is refused when SafeFileName would change it in any way.
    if (SafeFileName(fileName) == fileName)
        return QString();
    return QCoreApplication::translate("TPictureForm", "Ce nom d'image est incorrect, il contient un caractère "
                                                      "interdit par le système.");
}

} // namespace TPictureLink
