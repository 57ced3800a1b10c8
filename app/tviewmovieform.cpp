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
#include "tpictureframe.h"
#include "ttexthelpers.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>
#include <cmath>

namespace {

// The light red of a code that fails the EAN check.
const QColor badCodeColor(255, 128, 128);

QString toBoxText(const QString &text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

void paintBase(QWidget *box, const QColor &color)
{
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, color);
    box->setPalette(palette);
}

QLabel *caption(const QString &text)
{
    return new QLabel(text);
}

} // namespace

TViewMovieForm::TViewMovieForm(const TMovie &movie, TCatalogue &catalogue, TViewCode view, QWidget *parent)
    : TGradientDialog(parent), m_catalogue(catalogue)
{
    setObjectName(QStringLiteral("TViewMovieForm"));
    setWindowTitle(movie.Title());
    const TConfiguration &settings = catalogue.settings();
    setGradient(colorsOf(settings, view));

    m_pages = new QTabWidget(this);
    m_pages->setObjectName(QStringLiteral("pcMovie"));
    auto *general = new QWidget;
    general->setObjectName(QStringLiteral("tsGeneral"));
    auto *details = new QWidget;
    details->setObjectName(QStringLiteral("tsDetails"));
    auto *characteristics = new QWidget;
    characteristics->setObjectName(QStringLiteral("tsCharacteristics"));
    buildGeneralPage(general, movie);
    buildDetailsPage(details, movie);
    buildCharacteristicsPage(characteristics, movie);
    if (settings.TabPicture) {
        m_pages->addTab(general, style()->standardIcon(QStyle::SP_FileIcon), tr("Général"));
        m_pages->addTab(details, style()->standardIcon(QStyle::SP_FileDialogDetailedView), tr("Détails"));
        m_pages->addTab(characteristics, style()->standardIcon(QStyle::SP_FileDialogInfoView),
                        tr("Caractéristiques"));
    } else {
        m_pages->addTab(general, tr("Général"));
        m_pages->addTab(details, tr("Détails"));
        m_pages->addTab(characteristics, tr("Caractéristiques"));
    }
    m_pages->setCurrentIndex(0);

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

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(tr("Fermer"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_pages);
    layout->addWidget(buttons);
}

void TViewMovieForm::show(const TMovie &movie, TCatalogue &catalogue, TViewCode view, QWidget *parent)
{
    TViewMovieForm sheet(movie, catalogue, view, parent);
    sheet.exec();
}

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

QListWidget *TViewMovieForm::listBox(const QString &name, const QStringList &lines, const QString &hint)
{
    auto *list = new QListWidget(this);
    list->setObjectName(name);
    list->setToolTip(hint);
    list->addItems(lines);
    paintBase(list, palette().color(QPalette::Window));
    return list;
}

void TViewMovieForm::buildGeneralPage(QWidget *page, const TMovie &movie)
{
    const TConfiguration &settings = m_catalogue.settings();
    auto *form = new QGridLayout(page);
    int row = 0;
    const auto addRow = [form, &row](const QString &text, QWidget *field, QWidget *extra = nullptr) {
        form->addWidget(caption(text), row, 0);
        if (extra) {
            auto *line = new QHBoxLayout;
            line->addWidget(field, 1);
            line->addWidget(extra);
            form->addLayout(line, row, 1);
        } else {
            form->addWidget(field, row, 1);
        }
        ++row;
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
    addRow(settings.Header.PublisherLabel.isEmpty() ? tr("Studio") : settings.Header.PublisherLabel,
           lineBox(MovieCol::Publisher, QStringLiteral("zdsPublisher"), movie.Publisher(),
                   tr("Studio cinématographique")));

    QLineEdit *code =
        lineBox(MovieCol::Code, QStringLiteral("zdsCode"), movie.Code(), tr("Code EAN du film"));
    // The check works on a copy: the sheet shows the code as stored.
    QString checked = movie.Code();
    if (settings.CheckEanCode && !checked.isEmpty() && checked != MixedValue() && !PassesEanCheck(checked))
        paintBase(code, badCodeColor);
    addRow(tr("Code"), code);
    addRow(tr("Numéro"),
           lineBox(MovieCol::Number, QStringLiteral("zdsNumber"), movie.Number(), tr("Numéro du film")));
    addRow(tr("Durée"), lineBox(MovieCol::Duration, QStringLiteral("zdsDuration"), movie.Duration(),
                                tr("Durée du film (en minutes)")));
    addRow(tr("Zone"), lineBox(MovieCol::RegionCode, QStringLiteral("zdsRegionCode"), movie.RegionCode(),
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

    auto *flags = new QHBoxLayout;
    for (int n = 0; n < 4; ++n) {
        const QString &label = settings.Header.FlagLabel.at(size_t(n));
        auto *box = new QCheckBox(label, this);
        box->setObjectName(QStringLiteral("zdsFlag%1").arg(n + 1));
        box->setToolTip(tr("Indicateur personnalisable (voir la commande Options du menu Divers)"));
        box->setVisible(!label.isEmpty());
        m_flagValues.at(size_t(n)) = movie.Flag(n + 1);
        box->setChecked(m_flagValues.at(size_t(n)));
        // The sheet changes nothing: a click puts the four flags back as the movie has them.
        connect(box, &QCheckBox::clicked, this, &TViewMovieForm::resetFlags);
        m_flags.at(size_t(n)) = box;
        flags->addWidget(box);
    }
    flags->addStretch();
    form->addLayout(flags, row++, 0, 1, 2);

    m_picture = new TPictureFrame(this);
    m_picture->setObjectName(QStringLiteral("frmPicture"));
    form->addWidget(m_picture, 0, 2, row, 1);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(2, 1);

    if (settings.AlignUnitFields) {
        for (int cell : {int(MovieCol::Duration), int(MovieCol::Cost), int(MovieCol::Quote)})
            m_boxes.value(cell)->setAlignment(Qt::AlignRight);
    }
}

void TViewMovieForm::buildDetailsPage(QWidget *page, const TMovie &movie)
{
    const TConfiguration &settings = m_catalogue.settings();
    auto *layout = new QGridLayout(page);
    m_links = new TLinkFrame(this);
    m_links->setObjectName(QStringLiteral("frmLinks"));
    layout->addWidget(caption(tr("Liens")), 0, 0);
    layout->addWidget(m_links, 1, 0);
    layout->addWidget(caption(tr("Commentaire")), 0, 1);
    layout->addWidget(
        memoBox(MovieCol::Comments, QStringLiteral("zdsComments"), movie.Comments(), tr("Commentaire")), 1,
        1);
    layout->addWidget(caption(tr("Résumé")), 2, 1);
    layout->addWidget(
        memoBox(MovieCol::Summary, QStringLiteral("zdsSummary"), movie.Summary(), tr("Résumé du film")), 3,
        1);
    layout->addWidget(caption(tr("Artistes")), 2, 0);
    m_artists = listBox(QStringLiteral("zdsArtists"), TMovieDisplayLines::artists(movie, settings),
                        tr("Liste des artistes"));
    layout->addWidget(m_artists, 3, 0);
    m_keywords = new TKeywordsFrame(this);
    m_keywords->setObjectName(QStringLiteral("frmKeywords"));
    layout->addWidget(caption(tr("Mots clés")), 4, 0);
    layout->addWidget(m_keywords, 5, 0, 1, 2);
    auto *sizes = new QFormLayout;
    QLineEdit *dimensions = lineBox(MovieCol::Dimensions, QStringLiteral("zdsDimensions"), movie.Dimensions(),
                                    tr("Dimensions du support"));
    QLineEdit *weight =
        lineBox(MovieCol::Weight, QStringLiteral("zdsWeight"), movie.Weight(), tr("Poids du support"));
    if (settings.AlignUnitFields) {
        dimensions->setAlignment(Qt::AlignRight);
        weight->setAlignment(Qt::AlignRight);
    }
    sizes->addRow(tr("Dimensions"), dimensions);
    sizes->addRow(tr("Poids"), weight);
    layout->addLayout(sizes, 6, 0, 1, 2);
}

void TViewMovieForm::buildCharacteristicsPage(QWidget *page, const TMovie &movie)
{
    const TConfiguration &settings = m_catalogue.settings();
    auto *layout = new QGridLayout(page);
    layout->addWidget(caption(tr("Langues")), 0, 0);
    m_languages = listBox(QStringLiteral("zdsLanguages"), TMovieDisplayLines::languages(movie, settings),
                          tr("Liste des langues disponibles"));
    layout->addWidget(m_languages, 1, 0);
    layout->addWidget(caption(tr("Sous-titres")), 0, 1);
    m_subtitles = listBox(QStringLiteral("zdsSubtitles"), TMovieDisplayLines::subtitles(movie, settings),
                          tr("Liste des sous-titres disponibles"));
    layout->addWidget(m_subtitles, 1, 1);
    auto *form = new QFormLayout;
    form->addRow(tr("Nombre de disques"),
                 lineBox(MovieCol::DiscNb, QStringLiteral("zdsDiscNb"), movie.DiscNb(),
                         tr("Nombre de disques présents dans le coffret")));
    form->addRow(tr("Rapport de forme"), lineBox(MovieCol::AspectRatio, QStringLiteral("zdsAspectRatio"),
                                                 movie.AspectRatio(), tr("Rapport largeur/hauteur")));
    layout->addLayout(form, 2, 0, 1, 2);
    layout->addWidget(caption(tr("Bonus")), 3, 0);
    layout->addWidget(memoBox(MovieCol::Bonus, QStringLiteral("zdsBonus"), movie.Bonus(), tr("Bonus")), 4, 0,
                      1, 2);
}

void TViewMovieForm::showRating(const QString &rating)
{
    const TConfiguration &settings = m_catalogue.settings();
    m_rating->setToolTip(rating);
    if (settings.RatingType == 0 && settings.GraphicalRating) {
        // The words from "Génial" to "Nul" have five stars down to none; "Non défini" none.
        const int index = TMovieEditRules::ratingIndex(0, rating);
        m_rating->setPixmap(TRatingPicture::stars(index >= 0 && index < 6 ? 5 - index : 0));
    } else {
        m_rating->setText(rating);
    }
}

void TViewMovieForm::resetFlags()
{
    for (size_t n = 0; n < m_flags.size(); ++n)
        m_flags.at(n)->setChecked(m_flagValues.at(n));
}
