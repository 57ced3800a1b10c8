#pragma once
// The picture files of movies transferred to another movie database. Each picture goes into the
// target's pictures folder beside the pictures already there (a different picture of the same
// name gets a free name); a move deletes a source picture only once a distinct copy of it exists
// and no movie of either database still uses it. Folders and files are compared by what they
// are, not by how their paths are spelt.
#include <QHash>
#include <QString>
#include <QList>

#include <initializer_list>

class TMovie;
class TMovieCollection;

class TPictureTransfer
{
public:
    // The folders as stored, relative ones taken against the program folder.
    TPictureTransfer(const QString &programFolder, const QString &currentFolder, const QString &targetFolder);

    // Copies the pictures of a movie's copy for the target into the target folder and points its
    // entries at them. Nothing is copied when both databases keep their pictures in one folder.
    void copyPictures(TMovie &copy);
    // After a move: deletes the pictures that were copied, except those a movie of the given
    // collections still names.
    void deleteCopiedSources(std::initializer_list<const TMovieCollection *> stillUsing) const;

private:
    QString m_programFolder;
    QString m_targetFolder;
    bool m_sameFolder = false;
    // The entry of the copy, by the canonical path of its source: a picture several moved movies
    // share is copied once.
    QHash<QString, QString> m_copies;
    struct Source
    {
        QString canonical;
        QString path; // as the movie named it: a link is deleted, not the file it points to
    };
    // The sources that have a distinct copy in the target folder.
    QList<Source> m_copiedSources;
};
