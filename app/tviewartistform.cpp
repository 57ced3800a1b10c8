#include "tviewartistform.h"

#include "tartist.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TViewArtistForm::TViewArtistForm(const TArtist &artist, const TConfiguration &settings, QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TViewArtistForm"));
    setWindowTitle(artist.DisplayName());
    const TColumnSpecs specs = TArtist::columnSpecs(settings);

    auto *layout = new QFormLayout;
    for (int cell = 0; cell < specs.size() && cell < ArtistCol::Count; ++cell) {
        if (cell == ArtistCol::Comments) {
            m_comments = new QPlainTextEdit(this);
            m_comments->setObjectName(QStringLiteral("memArtistComments"));
            m_comments->setReadOnly(true);
            m_comments->setPlainText(
                QString(artist.Comments()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            layout->addRow(specs.at(cell).caption, m_comments);
            continue;
        }
        auto *label = new QLabel(artist.field(cell), this);
        label->setObjectName(QStringLiteral("lblArtistCell%1").arg(cell));
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setTextFormat(Qt::PlainText);
        layout->addRow(specs.at(cell).caption, label);
        m_values.insert(cell, label);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Fermer"));
    connect(buttons, &QDialogButtonBox::rejected, this, &TViewArtistForm::reject);

    auto *main = new QVBoxLayout(this);
    main->addLayout(layout);
    main->addWidget(buttons);
}

void TViewArtistForm::view(const TArtist &artist, const TConfiguration &settings, QWidget *parent)
{
    TViewArtistForm dialog(artist, settings, parent);
    dialog.exec();
}
