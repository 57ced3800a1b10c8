/*
 * Shows one movie read-only on three tab pages. The constructor gives TMoviePages::createPages one
 * lambda per page, and each lambda runs a build method. The build methods create read-only boxes
 * through lineBox, memoBox and listBox, record them in m_boxes, m_memos or member pointers, and
 * keep the picture, link and keyword panels that the page layout returns. After createPages
 * returns, the constructor dereferences those panel pointers, so the builders must have run by
 * then. The four flag check boxes can still be clicked, but resetFlags puts them back from
 * m_flagValues. show builds the sheet on the stack and runs it modally.
 */
#include "tviewmovieform.h"

#include "tcataloguepanels.h"
#include "tratingpicture.h"

#include "tcatalogue.h"
#include "tconfiguration.h"
#include "teancheck.h"
#include "tkeywordsframe.h"
#include "tlinkframe.h"
#include "tmovie.h"
#include "tmoviedisplaylines.h"
#include "tmovieeditrules.h"
#include "tmoviepages.h"
#include "tpictureframe.h"
#include "tstoredwords.h"
#include "ttexthelpers.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// The light red of a code that fails the EAN check.
const QColor badCodeColor(255, 128, 128);

// Works on a copy, so the caller's text is left as it is, and turns each CR LF pair into a single
// LF. For example, "Making of\r\nBêtisier" becomes "Making of\nBêtisier", so the box gets one line
// break per stored line.
QString toBoxText(const QString &text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Changes only the Base role, which is the background of text and list widgets, on a copy of the
// widget's palette and then sets it back. Other roles keep what the widget already had.
void paintBase(QWidget *box, const QColor &color)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    box->setPalette(palette);
}

} // namespace

// Window title and gradient come from the movie's title and from the colours that colorsOf gives
// for the settings and the view.
TViewMovieForm::TViewMovieForm(const TMovie &movie, TCatalogue &catalogue, TViewCode view, QWidget *parent)
    : TGradientDialog(parent), m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("TViewMovieForm"));
    setWindowTitle(movie.Title());
    const TConfiguration &settings = catalogue.settings();
    setGradient(colorsOf(settings, view));

    // The three lambdas hold the movie by reference, so they are valid only while the constructor
    // runs. They also fill m_picture, m_links and m_keywords, which the lines below use.
    m_pages = TMoviePages::createPages(
        this, settings, [this, &movie](QWidget *page) { buildGeneralPage(page, movie); },
        [this, &movie](QWidget *page) { buildDetailsPage(page, movie); },
        [this, &movie](QWidget *page) { buildCharacteristicsPage(page, movie); });
    m_pages->setCurrentIndex(0);

    // One context serves all three panels. Each panel is set to view mode before its content is
    // loaded. Pictures are resolved against the configured movie picture folder.
    const TPanelContext context = cataloguePanelContext(catalogue, view);
    m_picture->setContext(context);
    m_picture->setEditMode(false);
    m_picture->load(movie.Pictures.items(), settings.moviePictureFolder());
    m_links->setContext(context);
    m_links->setEditMode(false);
    m_links->load(movie.Links.items());
    m_keywords->setContext(context);
    m_keywords->setEditMode(false);
    m_keywords->setText(movie.Keywords());

    // The Close button has the reject role, so a click emits rejected and closes the dialog
    // through reject(). Only the caption is replaced, with "Fermer".
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Fermer"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
}

// The sheet lives on the stack. exec() blocks until the sheet is closed, and the sheet is
// destroyed when show returns.
void TViewMovieForm::show(const TMovie &movie, TCatalogue &catalogue, TViewCode view, QWidget *parent)
{
    TViewMovieForm sheet(movie, catalogue, view, parent);
    sheet.exec();
}

// Every line box is read-only and painted in the window colour, so it reads as a value rather than
// an input. The cursor is moved to 0 so that a text longer than the box is shown from its start.
// The box is stored under its cell for box(cell); a second call with the same cell replaces the
// earlier entry.
QLineEdit *TViewMovieForm::lineBox(int cell, const QString &name, const QString &text, const QString &hint)
{
    auto *box = new QLineEdit(text, this);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setToolTip(hint);
    paintBase(box, palette().color(QPalette::Window));
    box->setCursorPosition(0);
    m_boxes.insert(cell, box);
    return box;
}

// Same as lineBox for multi-line text, with CR LF breaks turned into LF first. It records the box
// for memo(cell).
QPlainTextEdit *TViewMovieForm::memoBox(int cell, const QString &name, const QString &text,
                                        const QString &hint)
{
    auto *box = new QPlainTextEdit(toBoxText(text), this);
    box->setObjectName(name);
    box->setReadOnly(true);
    box->setToolTip(hint);
    paintBase(box, palette().color(QPalette::Window));
    m_memos.insert(cell, box);
    return box;
}

// List boxes are not stored in a hash; each caller keeps the returned pointer in its own member.
// The lines are added in the order given.
QListWidget *TViewMovieForm::listBox(const QString &name, const QStringList &lines, const QString &hint)
{
    auto *list = new QListWidget(this);
    list->setObjectName(name);
    list->setToolTip(hint);
    list->addItems(lines);
    paintBase(list, palette().color(QPalette::Window));
    return list;
}

// addRow passes the grid and the shared row counter to TMoviePages::addRow. The same counter is
// then handed to addFlagRow and addPictureColumn, so the flags and the picture come after the
// field rows.
void TViewMovieForm::buildGeneralPage(QWidget *page, const TMovie &movie)
{
    const TConfiguration &settings = m_catalogue.settings();
    auto *form = new QGridLayout(page);
    int row = 0;
    const auto addRow = [form, &row](const QString &text, QWidget *field, QWidget *extra = nullptr) {
        TMoviePages::addRow(form, row, text, field, extra);
    };

    addRow(tr("Réalisateur"), lineBox(MovieCol::Director, QStringLiteral("zdsDirector"), movie.Director(),
                                      tr("Réalisateur du film")));
    addRow(tr("Titre"),
           lineBox(MovieCol::Title, QStringLiteral("zdsTitle"), movie.Title(), tr("Titre du film")));
    addRow(tr("Titre original"), lineBox(MovieCol::OriginalTitle, QStringLiteral("zdsOriginalTitle"),
                                         movie.OriginalTitle(), tr("Titre original du film")));
    m_rating = new QLabel(this);
    m_rating->setObjectName(QStringLiteral("zdsRating"));
    showRating(movie.Rating());
    addRow(tr("Note"), m_rating);
    addRow(tr("Genre"),
           lineBox(MovieCol::Category, QStringLiteral("zdsCategory"), movie.Category(), tr("Genre du film")));
    addRow(tr("Support"), lineBox(MovieCol::MediaType, QStringLiteral("zdsType"), movie.MediaType(),
                                  tr("Type de support (VHS, DVD, Blue-Ray...)")));
    addRow(tr("Caractéristiques"), lineBox(MovieCol::Characteristics, QStringLiteral("zdsCharacteristics"),
                                           movie.Characteristics(), tr("Caractéristiques (PAL, NTSC...)")));
    addRow(tr("Nationalité"), lineBox(MovieCol::Nationality, QStringLiteral("zdsNationality"),
                                      movie.Nationality(), tr("Nationalité du film")));
    // The publisher caption is the database header's PublisherLabel when it has one, and "Studio"
    // otherwise. A header filled by the benchmark generator shows "Éditeur".
    addRow(settings.Header.PublisherLabel.isEmpty() ? tr("Studio") : settings.Header.PublisherLabel,
           lineBox(MovieCol::Publisher, QStringLiteral("zdsPublisher"), movie.Publisher(),
                   tr("Studio cinématographique")));

    QLineEdit *code =
        lineBox(MovieCol::Code, QStringLiteral("zdsCode"), movie.Code(), tr("Code EAN du film"));
    // The check works on a copy: the sheet shows the code as stored.
    QString checked = movie.Code();
    // The code is painted light red only when the EAN check is turned on, the code is not empty,
    // the code is not the MixedValue() marker, and the code fails PassesEanCheck. An empty code
    // keeps the window colour.
    if (settings.CheckEanCode && !checked.isEmpty() && checked != MixedValue() && !PassesEanCheck(checked))
        paintBase(code, badCodeColor);
    addRow(tr("Code"), code);
    addRow(tr("Numéro"),
           lineBox(MovieCol::Number, QStringLiteral("zdsNumber"), movie.Number(), tr("Numéro du film")));
    addRow(tr("Durée"), lineBox(MovieCol::Duration, QStringLiteral("zdsDuration"), movie.Duration(),
                                tr("Durée du film (en minutes)")));
    addRow(tr("Région"), lineBox(MovieCol::RegionCode, QStringLiteral("zdsRegionCode"), movie.RegionCode(),
                               tr("Zone du DVD (2 = Europe...)")));
    addRow(tr("Année de sortie"), lineBox(MovieCol::TheatricalYear, QStringLiteral("zdsTheatricalYear"),
                                          movie.TheatricalYear(), tr("Année de sortie du film")));
    addRow(tr("Année de publication"), lineBox(MovieCol::PublishedYear, QStringLiteral("zdsPublishedYear"),
                                               movie.PublishedYear(), tr("Année de publication du support")));
    addRow(tr("Localisation"), lineBox(MovieCol::Location, QStringLiteral("zdsLocation"), movie.Location(),
                                       tr("Zone où se trouve le film")));
    addRow(tr("Date d'achat"), lineBox(MovieCol::AcquisitionDate, QStringLiteral("zdsAcquisitionDate"),
                                       movie.AcquisitionDate(), tr("Date d'achat")));

    m_costCurrency = new QLabel(movie.Currency(), this);
    m_costCurrency->setObjectName(QStringLiteral("lblCostCurrency"));
    addRow(tr("Prix"),
           lineBox(MovieCol::Cost, QStringLiteral("zdsCost"), movie.Cost(),
                   tr("Valeur du film lors de l'achat")),
           m_costCurrency);
    m_quoteCurrency = new QLabel(movie.QuoteCurrency(), this);
    m_quoteCurrency->setObjectName(QStringLiteral("lblQuoteCurrency"));
    addRow(tr("Cote"),
           lineBox(MovieCol::Quote, QStringLiteral("zdsQuote"), movie.Quote(), tr("Valeur actuelle du film")),
           m_quoteCurrency);

    // addFlagRow creates the four check boxes. Box n shows flag n + 1 of the movie, and that value
    // is also kept in m_flagValues for resetFlags.
    m_flags = TMoviePages::addFlagRow(this, form, row, settings);
    for (size_t n = 0; n < m_flags.size(); ++n) {
        m_flagValues.at(n) = movie.Flag(int(n) + 1);
        m_flags.at(n)->setChecked(m_flagValues.at(n));
        // The sheet changes nothing: a click puts the four flags back as the movie has them.
        connect(m_flags.at(n), &QCheckBox::clicked, this, &TViewMovieForm::resetFlags);
    }

    // The picture column goes after the flag row. The duration, cost and quote boxes were all
    // added above, so the lookups in m_boxes find them.
    m_picture = TMoviePages::addPictureColumn(this, form, row);
    TMoviePages::alignUnitBoxes(settings, {m_boxes.value(MovieCol::Duration), m_boxes.value(MovieCol::Cost),
                                           m_boxes.value(MovieCol::Quote)});
}

// The details boxes are collected in one struct and laid out by layOutDetailsPage. That call
// creates the link and keyword panels, which the constructor fills after all pages are built.
void TViewMovieForm::buildDetailsPage(QWidget *page, const TMovie &movie)
{
    const TConfiguration &settings = m_catalogue.settings();
    TMoviePages::DetailsBoxes boxes;
    boxes.comments =
        memoBox(MovieCol::Comments, QStringLiteral("zdsComments"), movie.Comments(), tr("Commentaire"));
    boxes.summary =
        memoBox(MovieCol::Summary, QStringLiteral("zdsSummary"), movie.Summary(), tr("Résumé du film"));
    m_artists = listBox(QStringLiteral("zdsArtists"), TMovieDisplayLines::artists(movie, settings),
                        tr("Liste des artistes"));
    boxes.artists = m_artists;
    boxes.dimensions = lineBox(MovieCol::Dimensions, QStringLiteral("zdsDimensions"), movie.Dimensions(),
                               tr("Dimensions du support"));
    boxes.weight =
        lineBox(MovieCol::Weight, QStringLiteral("zdsWeight"), movie.Weight(), tr("Poids du support"));
    const TMoviePages::DetailsPanels panels =
        TMoviePages::layOutDetailsPage(this, page, boxes, settings, /*linksCaption=*/true);
    m_links = panels.links;
    m_keywords = panels.keywords;
}

// Only the lists and boxes are passed in. This page creates no panel the sheet keeps.
void TViewMovieForm::buildCharacteristicsPage(QWidget *page, const TMovie &movie)
{
    const TConfiguration &settings = m_catalogue.settings();
    m_languages = listBox(QStringLiteral("zdsLanguages"), TMovieDisplayLines::languages(movie, settings),
                          tr("Liste des langues disponibles"));
    m_subtitles = listBox(QStringLiteral("zdsSubtitles"), TMovieDisplayLines::subtitles(movie, settings),
                          tr("Liste des sous-titres disponibles"));
    TMoviePages::CharacteristicsBoxes boxes;
    boxes.languages = m_languages;
    boxes.subtitles = m_subtitles;
    boxes.discNb = lineBox(MovieCol::DiscNb, QStringLiteral("zdsDiscNb"), movie.DiscNb(),
                           tr("Nombre de disques présents dans le coffret"));
    boxes.aspectRatio = lineBox(MovieCol::AspectRatio, QStringLiteral("zdsAspectRatio"), movie.AspectRatio(),
                                tr("Rapport largeur/hauteur"));
    boxes.bonus = memoBox(MovieCol::Bonus, QStringLiteral("zdsBonus"), movie.Bonus(), tr("Bonus"));
    TMoviePages::layOutCharacteristicsPage(page, boxes);
}

// The tool tip always holds the stored rating word. The picture is used only for the first rating
// type when graphical rating is turned on and a word is present. An index of 1 gives 4 stars,
// while an index of -1 or 6 gives none. Every other case shows the text that TStoredWords gives
// for the word.
void TViewMovieForm::showRating(const QString &rating)
{
    const TConfiguration &settings = m_catalogue.settings();
    m_rating->setToolTip(rating);
    if (settings.RatingType == 0 && settings.GraphicalRating && !rating.isEmpty()) {
        // The words from "Génial" to "Nul" have five stars down to none; "Non défini" none.
        const int index = TMovieEditRules::ratingIndex(0, rating);
        m_rating->setPixmap(TRatingPicture::stars(index >= 0 && index < 6 ? 5 - index : 0));
    } else {
        m_rating->setText(TStoredWords::shown(rating, TStoredWords::ratingsAndUndefined()));
    }
}

// Connected to each flag's clicked signal. setChecked does not emit clicked, so restoring the four
// values does not call this method again.
void TViewMovieForm::resetFlags()
{
    for (size_t n = 0; n < m_flags.size(); ++n)
        m_flags.at(n)->setChecked(m_flagValues.at(n));
}
