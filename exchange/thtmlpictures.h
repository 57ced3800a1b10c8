#pragma once
// The pictures of one HTML page: the cell of each record's pictures, the files copied into the
// folder named after the page (one distinct name for each picture file, whatever folder it comes
// from), and the pictures that could not be put in the page, with the reason.
#include <QHash>
#include <QSet>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class THtmlPictures
{
public:
    // Nothing when the file holds no picture the program can read; otherwise its size in pixels
    // (an invalid size when the picture does not tell it).
    using PictureReader = std::function<std::optional<QSize>(const QString &path)>;

    // Without a reader every existing file counts as a picture of unknown size.
    THtmlPictures(const QString &pagePath, bool copyPictures, const QString &programFolder, PictureReader reader);

    // "&nbsp;" for no picture; else the pictures that exist and are pictures, up to the limit
    // (1 to 5, 0 for none), sized by the size setting, linked to themselves with the hyperlink.
    QString cell(const QStringList &pictures, bool hyperlink, int limit, int size);

    // One line per picture left out of the page (or per folder that could not be made), in order.
    const QStringList &problems() const { return m_problems; }
    // The message that tells the problems, at most ten lines of them; empty without problems.
    QString problemsMessage() const;

    // "%XX" for every byte of the UTF-8 text other than letters, digits and "-./\_|".
    static QString percentEncode(const QString &text);
    // A picture's size in the page: 0 the real size, 1 to 45 a reduction, above it the largest side.
    static QSize scaledSize(QSize real, int size);

private:
    // The address of the copy of the picture in the page's folder; nothing when it failed.
    std::optional<QString> copied(const QString &path);
    // A name not yet given in the folder for a picture of that file name ("a.jpg", "a-2.jpg"...).
    QString freeName(const QString &fileName);
    bool makeFolder();

    QString m_folder;
    QString m_folderName;
    QString m_pagePath;
    bool m_copy = false;
    QString m_programFolder;
    PictureReader m_reader;
    std::optional<bool> m_folderMade;
    // Each picture file's name in the folder, by its absolute path.
    QHash<QString, QString> m_copies;
    // The names given, in lower case: a page is also read where letter case does not count.
    QSet<QString> m_names;
    QStringList m_problems;
};
