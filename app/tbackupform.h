#pragma once
// The backup dialog ("Sauvegarder les bases de données"): the target folder and whether the
// default pictures and the settings go with the databases. It keeps its values from one use to
// the next; closing with OK leaves an empty, existing target folder behind (after asking before
// a folder with contents goes to the trash).
#include "tdatabasebackup.h"

#include <QDialog>

class QCheckBox;
class QLineEdit;
class TUserPrompts;

class TBackupForm : public QDialog
{
    Q_OBJECT
public:
    TBackupForm(const QString &programFolder, TUserPrompts &prompts, QWidget *parent = nullptr);

    QLineEdit *folderBox() const { return m_folder; }
    QCheckBox *picturesBox() const { return m_pictures; }
    QCheckBox *settingsBox() const { return m_settings; }
    // The request of the dialog's values (not silent).
    TBackupRequest request() const;

    void accept() override;

private:
    void chooseFolder();
    void refuse();

    QString m_programFolder;
    TUserPrompts &m_prompts;
    QLineEdit *m_folder = nullptr;
    QCheckBox *m_pictures = nullptr;
    QCheckBox *m_settings = nullptr;
};
