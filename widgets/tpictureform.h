#pragma once
// "Choix d'une image": the web address of a picture to download and, optionally, the name the
// file takes. The checks of the names run when the form closes with OK.
#include "tgradientdialog.h"
#include "tpanelcontext.h"

class QCheckBox;
class QLineEdit;

class TPictureForm : public TGradientDialog
{
    Q_OBJECT
public:
    explicit TPictureForm(const TPanelContext &context, QWidget *parent = nullptr);

    // The record's title; the new-name box proposes it followed by ".jpg".
    void setProposedName(const QString &name);

    QString link() const;
    // The name the downloaded file takes: the new name when renaming, else the address's file name.
    QString targetName() const;

    void accept() override;

private:
    void linkChanged();
    void renameToggled(bool on);
    bool renaming() const;
    bool refuse(const QString &message, QWidget *focus);

    TPanelContext m_context;
    QLineEdit *m_link = nullptr;
    QCheckBox *m_rename = nullptr;
    QLineEdit *m_newName = nullptr;
};
