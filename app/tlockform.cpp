/*
 * Edits the lock settings in place. The constructor builds two password boxes, eight check boxes
 * seeded from the settings, and three buttons. refreshButtons keeps Save and Lock enabled only
 * while both boxes hold the same text, and store writes everything back. The password is written
 * only when a box was edited by the user, so a mask left in both boxes keeps the stored password.
 * A dynamic property, "unmasked", marks each box's first edit.
 */
#include "tlockform.h"

#include "tconfiguration.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Stands for a stored password in both boxes; it is never a password itself.
const QString passwordMask = QStringLiteral("\u2022\u2022\u2022\u2022\u2022\u2022\u2022\u2022");

} // namespace

TLockForm::TLockForm(TConfiguration &settings, QWidget *parent) : QDialog(parent), m_settings(settings)
{
    setObjectName(QStringLiteral("TLockForm"));
    setWindowTitle(tr("Configuration des verrouillages"));
    setModal(true);

    const auto passwordBox = [this](const QString &name) {
        auto *box = new QLineEdit(this);
        box->setObjectName(name);
        box->setEchoMode(QLineEdit::Password);
        // setModified(false) keeps the mask, set by code, from counting as a change when store
        // checks isModified.
        if (m_settings.hasLockPassword())
            box->setText(passwordMask);
        box->setModified(false);
        // The first edit of a box that shows the mask starts a new password: the mask goes.
        connect(box, &QLineEdit::textEdited, this, [box](const QString &text) {
            // Only the first user edit of each box is handled. Typing "a" at the end of the mask
            // gives mask + "a", which becomes "a"; a backspace that leaves seven dots is a prefix
            // of the mask, so the box is cleared. Any other text stays.
            if (!box->property("unmasked").toBool()) {
                box->setProperty("unmasked", true);
                if (text != passwordMask && text.startsWith(passwordMask))
                    box->setText(text.mid(passwordMask.size()));
                else if (passwordMask.startsWith(text))
                    box->clear();
                // setText and clear reset the modified flag, so it is set again here for store to
                // notice the new password.
                box->setModified(true);
            }
        });
        // textChanged also fires for changes made by code, such as the mask removal, so the
        // buttons follow every change.
        connect(box, &QLineEdit::textChanged, this, [this] { refreshButtons(); });
        return box;
    };
    edtPassword = passwordBox(QStringLiteral("edtPassword"));
    edtConfirmation = passwordBox(QStringLiteral("edtConfirmation"));

    const auto check = [this](const QString &name, const QString &caption, bool value) {
        auto *box = new QCheckBox(caption, this);
        box->setObjectName(name);
        box->setChecked(value);
        return box;
    };
    chkMovieDatabase = check(QStringLiteral("chkMovieDatabase"), tr("Base des films"), settings.LockMovieDatabase);
    chkArtistDatabase = check(QStringLiteral("chkArtistDatabase"), tr("Base des artistes"), settings.LockArtistDatabase);
    chkLoanDatabase = check(QStringLiteral("chkLoanDatabase"), tr("Base des prêts"), settings.LockLoanDatabase);
    chkBorrowerDatabase =
        check(QStringLiteral("chkBorrowerDatabase"), tr("Base des emprunteurs"), settings.LockBorrowerDatabase);
    chkPrint = check(QStringLiteral("chkPrint"), tr("Impression"), settings.LockPrint);
    chkImportExport = check(QStringLiteral("chkImportExport"), tr("Import / Export"), settings.LockImportExport);
    chkOptions = check(QStringLiteral("chkOptions"), tr("Options"), settings.LockOptions);
    // This box stays outside the group of seven locks and is placed below it.
    chkAutomaticLock = check(QStringLiteral("chkAutomaticLock"), tr("Revérouillage automatique en sortie"),
                             settings.LockAutomaticLock);

    auto *passwordForm = new QFormLayout;
    passwordForm->addRow(tr("Mot de passe"), edtPassword);
    passwordForm->addRow(tr("Confirmation"), edtConfirmation);
    auto *locks = new QGroupBox(tr("Verrouillages"), this);
    auto *lockLayout = new QVBoxLayout(locks);
    for (QCheckBox *box : {chkMovieDatabase, chkArtistDatabase, chkLoanDatabase, chkBorrowerDatabase, chkPrint,
                           chkImportExport, chkOptions})
        lockLayout->addWidget(box);

    btnSave = new QPushButton(tr("Sauver"), this);
    btnSave->setObjectName(QStringLiteral("btnSave"));
    btnLock = new QPushButton(tr("Verrouiller"), this);
    btnLock->setObjectName(QStringLiteral("btnLock"));
    // As the default button, "Verrouiller" is what Enter triggers.
    btnLock->setDefault(true);
    btnCancel = new QPushButton(tr("Annuler"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnSave);
    buttons->addWidget(btnLock);
    buttons->addWidget(btnCancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(passwordForm);
    layout->addWidget(locks);
    layout->addWidget(chkAutomaticLock);
    layout->addLayout(buttons);

    connect(btnSave, &QPushButton::clicked, this, [this] { store(false); });
    connect(btnLock, &QPushButton::clicked, this, [this] { store(true); });
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    refreshButtons();
}

void TLockForm::refreshButtons()
{
    // The password is only taken when both boxes agree.
    const bool same = edtPassword->text() == edtConfirmation->text();
    btnSave->setEnabled(same);
    btnLock->setEnabled(same);
}

void TLockForm::store(bool activate)
{
    // The same check as refreshButtons, in case store is reached with differing boxes.
    if (edtPassword->text() != edtConfirmation->text())
        return;
    // Either box edited is enough; the two texts are equal here, including an empty text when both
    // were cleared.
    if (edtPassword->isModified() || edtConfirmation->isModified())
        m_settings.setLockPassword(edtPassword->text());
    m_settings.LockMovieDatabase = chkMovieDatabase->isChecked();
    m_settings.LockArtistDatabase = chkArtistDatabase->isChecked();
    m_settings.LockLoanDatabase = chkLoanDatabase->isChecked();
    m_settings.LockBorrowerDatabase = chkBorrowerDatabase->isChecked();
    m_settings.LockPrint = chkPrint->isChecked();
    m_settings.LockImportExport = chkImportExport->isChecked();
    m_settings.LockOptions = chkOptions->isChecked();
    m_settings.LockAutomaticLock = chkAutomaticLock->isChecked();
    // Only the lock button sets LockActive, and nothing here sets it back to false; "Sauver"
    // leaves it as it was.
    if (activate)
        m_settings.LockActive = true;
    accept();
}
