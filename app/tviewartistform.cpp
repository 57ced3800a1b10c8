/*
 * Builds the read-only artist sheet. Captions come from the column specs of the settings. Each
 * cell below both the spec count and ArtistCol::Count becomes a row, except the picture and link
 * cells, shown instead in side panels, and the comments, shown in a read-only multi-line box.
 * Pictures and links load once into frames in view mode, in a column beside the fields. Values are
 * copied into widgets at construction, so later changes to the artist do not show.
 */
#include "tviewartistform.h"

#include "tartist.h"
#include "tconfiguration.h"
#include "tlinkframe.h"
#include "tpictureframe.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TViewArtistForm::TViewArtistForm(const TArtist &artist, const TConfiguration &settings, const TPanelContext &panels,
                                 QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("TViewArtistForm"));
    setWindowTitle(artist.DisplayName());
    const TColumnSpecs specs = TArtist::columnSpecs(settings);

    auto *layout = new QFormLayout;
    // Both bounds apply, so a spec list shorter than ArtistCol::Count is never indexed past its
    // end.
    for (int cell = 0; cell < specs.size() && cell < ArtistCol::Count; ++cell) {
        if (cell == ArtistCol::Picture || cell == ArtistCol::Link)
            continue;
        if (cell == ArtistCol::Comments) {
            m_comments = new QPlainTextEdit(this);
            m_comments->setObjectName(QStringLiteral("memArtistComments"));
            m_comments->setReadOnly(true);
            // CRLF line ends are turned into LF on a copy before display; the artist's text itself
            // is untouched.
            m_comments->setPlainText(
                QString(artist.Comments()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
            layout->addRow(specs.at(cell).caption, m_comments);
            continue;
        }
        auto *label = new QLabel(artist.field(cell), this);
        label->setObjectName(QStringLiteral("lblArtistCell%1").arg(cell));
        // The value can be selected by mouse for copying but not edited; PlainText keeps a value
        // that looks like markup from being rendered as rich text.
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
        label->setTextFormat(Qt::PlainText);
        layout->addRow(specs.at(cell).caption, label);
        m_values.insert(cell, label);
    }

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Fermer"));
    connect(buttons, &QDialogButtonBox::rejected, this, &TViewArtistForm::reject);

    // A copy of the context is adjusted so the caller's stays unchanged: it falls back to the
    // sheet's settings and is marked as the artist view.
    TPanelContext context = panels;
    if (!context.settings)
        context.settings = &settings;
    context.view = TViewCode::Artists;
    m_pictures = new TPictureFrame(this);
    m_links = new TLinkFrame(this);
    m_pictures->setContext(context);
    m_links->setContext(context);
    m_pictures->setEditMode(false);
    m_links->setEditMode(false);
    // Picture files resolve against the artist picture folder of the settings.
    m_pictures->load(artist.Pictures.items(), settings.ArtistPictureFolder);
    m_links->load(artist.Links.items());
    auto *panelsColumn = new QVBoxLayout;
    panelsColumn->addWidget(m_pictures, 1);
    panelsColumn->addWidget(m_links);

    auto *columns = new QHBoxLayout;
    // Stretches 3 and 2 give the fields three fifths of the extra width and the panels two fifths.
    columns->addLayout(layout, 3);
    columns->addLayout(panelsColumn, 2);
    auto *main = new QVBoxLayout(this);
    main->addLayout(columns);
    main->addWidget(buttons);
}

void TViewArtistForm::view(const TArtist &artist, const TConfiguration &settings, const TPanelContext &panels,
                           QWidget *parent)
{
    TViewArtistForm dialog(artist, settings, panels, parent);
    dialog.exec();
}
