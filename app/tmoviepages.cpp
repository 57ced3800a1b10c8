/*
 * Builds the layout pieces the movie windows share: the three-page tab widget, captioned grid
 * rows, the flag row, the picture column, and the fixed layouts of the second and third pages.
 * Callers build the field widgets themselves and pass them in. These functions place them,
 * creating only the labels, layouts and the link, keyword and picture frames. Qt layouts reparent
 * the placed widgets to the page that owns the layout.
 */
#include "tmoviepages.h"

#include "tconfiguration.h"
#include "tkeywordsframe.h"
#include "tlinkframe.h"
#include "tpictureframe.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QTabWidget>

namespace {

// Looks up translations under the "TMoviePages" context, not the "TMain" one used by the tabs.
QString tr(const char *text)
{
    return QCoreApplication::translate("TMoviePages", text);
}

QWidget *namedPage(const char *name)
{
    auto *page = new QWidget;
    page->setObjectName(QString::fromLatin1(name));
    return page;
}

} // namespace

namespace TMoviePages {

// The pages start without a parent and each builder fills its page before addTab reparents it to
// the tab widget, in the order general, details, characteristics.
QTabWidget *createPages(QWidget *owner, const TConfiguration &settings, const PageBuilder &general,
                        const PageBuilder &details, const PageBuilder &characteristics)
{
    auto *pages = new QTabWidget(owner);
    pages->setObjectName(QStringLiteral("pcMovie"));
    QWidget *generalPage = namedPage("tsGeneral");
    QWidget *detailsPage = namedPage("tsDetails");
    QWidget *characteristicsPage = namedPage("tsCharacteristics");
    general(generalPage);
    details(detailsPage);
    characteristics(characteristicsPage);
    if (settings.TabPicture) {
        const QStyle *style = owner->style();
        pages->addTab(generalPage, style->standardIcon(QStyle::SP_FileIcon), tr("Général"));
        pages->addTab(detailsPage, style->standardIcon(QStyle::SP_FileDialogDetailedView), tr("Détails"));
        pages->addTab(characteristicsPage, style->standardIcon(QStyle::SP_FileDialogInfoView),
                      tr("Caractéristiques"));
    } else {
        pages->addTab(generalPage, tr("Général"));
        pages->addTab(detailsPage, tr("Détails"));
        pages->addTab(characteristicsPage, tr("Caractéristiques"));
    }
    return pages;
}

// The field takes stretch 1 so the extra widget keeps its natural width. row advances on each
// call, so starting at 0, three calls fill rows 0 to 2 and leave row at 3.
void addRow(QGridLayout *form, int &row, const QString &caption, QWidget *field, QWidget *extra)
{
    form->addWidget(new QLabel(caption), row, 0);
    if (extra) {
        auto *line = new QHBoxLayout;
        line->addWidget(field, 1);
        line->addWidget(extra);
        form->addLayout(line, row, 1);
    } else {
        form->addWidget(field, row, 1);
    }
    ++row;
}

// Hidden boxes are still created and returned, so callers can read and set all four whatever the
// captions. Names are 1-based while FlagLabel is read 0-based. The row spans the caption and field
// columns, and row moves past it.
std::array<QCheckBox *, 4> addFlagRow(QWidget *owner, QGridLayout *form, int &row,
                                      const TConfiguration &settings)
{
    std::array<QCheckBox *, 4> boxes{};
    auto *flags = new QHBoxLayout;
    for (int n = 0; n < 4; ++n) {
        const QString &label = settings.Header.FlagLabel.at(size_t(n));
        auto *box = new QCheckBox(label, owner);
        box->setObjectName(QStringLiteral("zdsFlag%1").arg(n + 1));
        box->setToolTip(tr("Indicateur personnalisable (voir la commande Options du menu Divers)"));
        box->setVisible(!label.isEmpty());
        boxes.at(size_t(n)) = box;
        flags->addWidget(box);
    }
    flags->addStretch();
    form->addLayout(flags, row++, 0, 1, 2);
    return boxes;
}

// The frame occupies column 2 over rows 0 to rows minus 1; giving columns 1 and 2 equal stretch
// shares the spare width between fields and picture.
TPictureFrame *addPictureColumn(QWidget *owner, QGridLayout *form, int rows)
{
    auto *picture = new TPictureFrame(owner);
    picture->setObjectName(QStringLiteral("frmPicture"));
    form->addWidget(picture, 0, 2, rows, 1);
    form->setColumnStretch(1, 1);
    form->setColumnStretch(2, 1);
    return picture;
}

void alignUnitBoxes(const TConfiguration &settings, std::initializer_list<QLineEdit *> boxes)
{
    if (!settings.AlignUnitFields)
        return;
    for (QLineEdit *box : boxes)
        box->setAlignment(Qt::AlignRight);
}

// Column 0 holds the links and then the artists, column 1 the comment and then the summary, over
// rows 0 to 3. Without a caption the links fill rows 0 and 1 alone. The keywords take row 5 and
// the sizes row 6, both across the two columns.
DetailsPanels layOutDetailsPage(QWidget *owner, QWidget *page, const DetailsBoxes &boxes,
                                const TConfiguration &settings, bool linksCaption)
{
    DetailsPanels panels;
    auto *layout = new QGridLayout(page);
    panels.links = new TLinkFrame(owner);
    panels.links->setObjectName(QStringLiteral("frmLinks"));
    if (linksCaption) {
        layout->addWidget(new QLabel(tr("Liens")), 0, 0);
        layout->addWidget(panels.links, 1, 0);
    } else {
        layout->addWidget(panels.links, 0, 0, 2, 1);
    }
    layout->addWidget(new QLabel(tr("Commentaire")), 0, 1);
    layout->addWidget(boxes.comments, 1, 1);
    layout->addWidget(new QLabel(tr("Résumé")), 2, 1);
    layout->addWidget(boxes.summary, 3, 1);
    layout->addWidget(new QLabel(tr("Artistes")), 2, 0);
    layout->addWidget(boxes.artists, 3, 0);
    panels.keywords = new TKeywordsFrame(owner);
    panels.keywords->setObjectName(QStringLiteral("frmKeywords"));
    layout->addWidget(new QLabel(tr("Mots clés")), 4, 0);
    layout->addWidget(panels.keywords, 5, 0, 1, 2);
    alignUnitBoxes(settings, {boxes.dimensions, boxes.weight});
    auto *sizes = new QFormLayout;
    sizes->addRow(tr("Dimensions"), boxes.dimensions);
    sizes->addRow(tr("Poids"), boxes.weight);
    layout->addLayout(sizes, 6, 0, 1, 2);
    return panels;
}

// Languages and subtitles sit in row 1 under their captions. With no bonus button the caption
// "Bonus" stands alone in row 3, and the bonus box spans both columns in row 4.
void layOutCharacteristicsPage(QWidget *page, const CharacteristicsBoxes &boxes)
{
    auto *layout = new QGridLayout(page);
    layout->addWidget(new QLabel(tr("Langues")), 0, 0);
    layout->addWidget(boxes.languages, 1, 0);
    layout->addWidget(new QLabel(tr("Sous-titres")), 0, 1);
    layout->addWidget(boxes.subtitles, 1, 1);
    auto *form = new QFormLayout;
    form->addRow(tr("Nombre de disques"), boxes.discNb);
    form->addRow(tr("Rapport de forme"), boxes.aspectRatio);
    layout->addLayout(form, 2, 0, 1, 2);
    layout->addWidget(new QLabel(tr("Bonus")), 3, 0);
    if (boxes.bonusButton)
        layout->addWidget(boxes.bonusButton, 3, 1, Qt::AlignRight);
    layout->addWidget(boxes.bonus, 4, 0, 1, 2);
}

} // namespace TMoviePages
