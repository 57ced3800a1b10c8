/*
 * Builds the information window from a TPictureInfoBox. Each field becomes one selectable label in
 * a form, with an OK button below, and the window is centred on the primary screen when asked. The
 * settings are read only while the dialog is built, so later changes to the box do not reach an
 * open window.
 */
#include "tpictureinfodialog.h"

#include "tpictureinfobox.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TPictureInfoDialog::TPictureInfoDialog(const TPictureInfoBox &settings, QWidget *parent) : QDialog(parent)
{
    setWindowTitle(settings.caption);
    const TInfoImage &info = settings.description;

    auto *fields = new QFormLayout;
    // Each value label is parented to the dialog and named so it can be found by object name, and
    // mouse selection lets the user copy the value.
    auto addRow = [&](const QString &name, const QString &caption, const QString &value) {
        auto *label = new QLabel(value, this);
        label->setObjectName(name);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        fields->addRow(caption, label);
    };
    addRow(QStringLiteral("lblFileName"), tr("Nom du fichier :"), info.FileName);
    addRow(QStringLiteral("lblPictureType"), tr("Type d'image :"), info.PictureType);
    addRow(QStringLiteral("lblWidth"), tr("Largeur :"), QString::number(info.PictureWidth));
    addRow(QStringLiteral("lblHeight"), tr("Hauteur :"), QString::number(info.PictureHeight));
    addRow(QStringLiteral("lblBits"), tr("Bits par pixel :"), info.BitsText);
    addRow(QStringLiteral("lblColors"), tr("Nombre couleurs max :"), info.ColorsText);
    addRow(QStringLiteral("lblFileSize"), tr("Taille du fichier :"), info.SizeText);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &TPictureInfoDialog::accept);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addWidget(buttons);

    // adjustSize runs first so that rect() holds the final size. Centring uses the primary
    // screen's available area, not the parent's, and is skipped when there is no screen.
    if (settings.centred) {
        adjustSize();
        if (const QScreen *where = QGuiApplication::primaryScreen())
            move(where->availableGeometry().center() - rect().center());
    }
}
