#pragma once
// The lock dialog "Configuration des verrouillages": the password with its confirmation, the seven
// locks and "Revérouillage automatique en sortie". "Sauver" stores them, "Verrouiller" stores
// them and activates the lock. The password is only kept as the settings' salted hash: when one is
// set, the boxes show a mask that stands for it, kept as long as neither box is edited.
#include <QDialog>

class QCheckBox;
class QLineEdit;
class QPushButton;
class TConfiguration;

class TLockForm : public QDialog
{
    Q_OBJECT
public:
    explicit TLockForm(TConfiguration &settings, QWidget *parent = nullptr);

    QLineEdit *edtPassword = nullptr;
    QLineEdit *edtConfirmation = nullptr;
    QCheckBox *chkMovieDatabase = nullptr;
    QCheckBox *chkArtistDatabase = nullptr;
    QCheckBox *chkLoanDatabase = nullptr;
    QCheckBox *chkBorrowerDatabase = nullptr;
    QCheckBox *chkPrint = nullptr;
    QCheckBox *chkImportExport = nullptr;
    QCheckBox *chkOptions = nullptr;
    QCheckBox *chkAutomaticLock = nullptr;
    QPushButton *btnSave = nullptr;
    QPushButton *btnLock = nullptr;
    QPushButton *btnCancel = nullptr;

private:
    void store(bool activate);
    void refreshButtons();

    TConfiguration &m_settings;
};
