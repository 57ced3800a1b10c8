/*
 * Runs the picture chooser modally in initialFolder, when that is an existing folder, by making it
 * the process's current folder. The dialog is destroyed at the end of the inner block, and only
 * then is the previous current folder restored, so the dialog never outlives the folder it opened
 * in.
 */
#include "tpicturechooser.h"

#include "tpicturechooserdialog.h"

#include <QDir>
#include <QFileInfo>

bool TPictureChooser::execute(QWidget *parent)
{
    const QString previousFolder = QDir::currentPath();
    if (!initialFolder.isEmpty() && QFileInfo(initialFolder).isDir())
        QDir::setCurrent(initialFolder);

    bool chosen = false;
    {
        TPictureChooserDialog window(*this, parent);
        if (window.exec() == QDialog::Accepted) {
            fileName = window.selectedFile();
            chosen = !fileName.isEmpty();
        }
    }
    QDir::setCurrent(previousFolder);
    return chosen;
}

QString TPictureChooser::buildFilter(const TPictureFilter &filter)
{
    return TPictureFilters::build(filter);
}
