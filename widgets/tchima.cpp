/*
 * Runs the file chooser dialog from the configured initial folder, then restores the process's
 * previous current directory, keeping the chosen file name.
 */
#include "tchima.h"

#include "tichima.h"

#include <QDir>
#include <QFileInfo>

bool TChima::execute(QWidget *parent)
{
    const QString previousFolder = QDir::currentPath();
    if (!initialFolder.isEmpty() && QFileInfo(initialFolder).isDir())
        QDir::setCurrent(initialFolder);

    bool chosen = false;
    {
        TIchima window(*this, parent);
        if (window.exec() == QDialog::Accepted) {
            fileName = window.selectedFile();
            // An accepted dialog with an empty selection still returns false.
            chosen = !fileName.isEmpty();
        }
    }
    QDir::setCurrent(previousFolder);
    return chosen;
}

QString TChima::buildFilter(const TPictureFilter &filter)
{
    return TPictureFilters::build(filter);
}
