/*
 * A modal editor for one artist or several at once. It loads the line fields, comments, roles,
 * pictures, links and row style from the caller's TArtist, and writes them back only after the
 * artist database has accepted a checked copy. When several artists are edited, a field equal to
 * MixedValue() is painted yellow and a role that differs between them starts partly checked. The
 * style and the picture and link panels also keep their mixed state until changed. Typing a name
 * fills the other two through the optional completion, and the dates keep the age label current.
 */
#include "teditartistform.h"

#include "tartist.h"
#include "tartistdatabase.h"
#include "tartistnamecompletion.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tfullcolorform.h"
#include "tlinkframe.h"
#include "tpictureframe.h"
#include "ttexthelpers.h"
#include "tokcancelbuttons.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// These are the line-edit cells in form order. Each index is also the field passed to field() and
// setField().
constexpr int lineCells[] = {ArtistCol::LastName,   ArtistCol::FirstName,   ArtistCol::NickName,
                             ArtistCol::BirthDate,  ArtistCol::BirthPlace,  ArtistCol::DeathDate,
                             ArtistCol::DeathPlace, ArtistCol::Nationality, ArtistCol::Category};
constexpr int roleCells[] = {ArtistCol::Director, ArtistCol::Actor, ArtistCol::Screenwriter,
                             ArtistCol::Composer, ArtistCol::Producer};

} // namespace

TEditArtistForm::TEditArtistForm(TArtist &working, int artistCount, TArtistDatabase &database,
                                 const TArtistNameCompletion *completion, const TPanelContext &panels,
                                 QWidget *parent)
    : QDialog(parent), m_working(working), m_count(artistCount), m_database(database),
      m_completion(completion), m_settings(working.settings()), m_style(working.UserStyle),
      m_styleMixed(working.MixedMarks.Style)
{
    setObjectName(QStringLiteral("TEditArtistForm"));
    // A count of 0 means a new artist; otherwise the title reflects how many artists are edited.
    setWindowTitle(artistCount == 0 ? TArtistDatabase::addTitle() : TArtistDatabase::editTitle(artistCount));
    const TColumnSpecs specs = TArtist::columnSpecs(m_settings);
    // Only with several artists does text equal to MixedValue() mark a mixed field.
    const bool several = m_count > 1;

    auto *form = new QFormLayout;
    for (int cell : lineCells) {
        auto *edit = new QLineEdit(working.field(cell), this);
        edit->setObjectName(QStringLiteral("edtArtistCell%1").arg(cell));
        // A maximum of 0 or less leaves the edit's default limit.
        if (const int max = TArtist::maxLength(cell); max > 0)
            edit->setMaxLength(max);
        form->addRow(specs.at(cell).caption, edit);
        m_boxes.insert(cell, edit);
        paintMixed(edit, several && edit->text() == MixedValue());
        // The yellow follows the text, so clearing a mixed value brings back the normal base
        // colour.
        connect(edit, &QLineEdit::textChanged, this, [this, edit, several](const QString &text) {
            paintMixed(edit, several && text == MixedValue());
        });
    }
    m_age = new QLabel(this);
    m_age->setObjectName(QStringLiteral("lblArtistAge"));
    form->addRow(tr("Age"), m_age);
    // Completion runs only on textEdited, which setText does not emit, so filling the other boxes
    // starts no further completion.
    for (int cell : {int(ArtistCol::LastName), int(ArtistCol::FirstName), int(ArtistCol::NickName)})
        connect(m_boxes.value(cell), &QLineEdit::textEdited, this, [this, cell] { complete(cell); });
    // textChanged also catches the completion's and program's changes, so the age follows every
    // date change.
    for (int cell : {int(ArtistCol::BirthDate), int(ArtistCol::DeathDate)})
        connect(m_boxes.value(cell), &QLineEdit::textChanged, this, &TEditArtistForm::showAge);

    m_comments = new QPlainTextEdit(this);
    m_comments->setObjectName(QStringLiteral("memArtistComments"));
    // Comments are kept with CRLF line ends but edited with LF; accept converts them back.
    m_comments->setPlainText(
        QString(working.Comments()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    paintMixed(m_comments, several && working.Comments() == MixedValue());
    connect(m_comments, &QPlainTextEdit::textChanged, this, [this, several] {
        paintMixed(m_comments, several && m_comments->toPlainText() == MixedValue());
    });
    form->addRow(specs.at(ArtistCol::Comments).caption, m_comments);

    auto *roles = new QGroupBox(this);
    auto *rolesLayout = new QHBoxLayout(roles);
    for (int cell : roleCells) {
        auto *box = new QCheckBox(specs.at(cell).caption, roles);
        box->setObjectName(QStringLiteral("chkArtistRole%1").arg(cell));
        // A role that differs between artists gets a third, partly checked state. While the box
        // stays in that state, accept keeps the role mixed.
        if (working.MixedMarks.role(cell)) {
            box->setTristate(true);
            box->setCheckState(Qt::PartiallyChecked);
        } else {
            box->setChecked(working.roleFlag(cell));
        }
        rolesLayout->addWidget(box);
        m_roles.insert(cell, box);
    }

    // The pictures start in the artist pictures folder; a downloaded picture is proposed the
    // artist's display name.
    m_pictures = new TPictureFrame(this);
    m_pictures->setContext(panels);
    m_pictures->setEditMode(true);
    m_pictures->load(working.Pictures.items(), m_settings.ArtistPictureFolder);
    m_links = new TLinkFrame(this);
    m_links->setContext(panels);
    m_links->setEditMode(true);
    m_links->load(working.Links.items());
    const auto proposeName = [this] {
        m_pictures->setProposedName(BuildFullName(m_boxes.value(ArtistCol::LastName)->text(),
                                                  m_boxes.value(ArtistCol::FirstName)->text(),
                                                  m_boxes.value(ArtistCol::NickName)->text(), false, m_settings));
    };
    // The proposed picture name follows every change to the three name boxes, completion included.
    for (int cell : {int(ArtistCol::LastName), int(ArtistCol::FirstName), int(ArtistCol::NickName)})
        connect(m_boxes.value(cell), &QLineEdit::textChanged, this, proposeName);
    proposeName();

    auto *styleButton = new QPushButton(tr("Type d'affichage"), this);
    styleButton->setObjectName(QStringLiteral("btnArtistStyle"));
    connect(styleButton, &QPushButton::clicked, this, &TEditArtistForm::chooseStyle);

    auto *buttons = OkCancelButtons(this);
    buttons->addButton(styleButton, QDialogButtonBox::ActionRole);

    auto *panelsColumn = new QVBoxLayout;
    panelsColumn->addWidget(m_pictures, 1);
    panelsColumn->addWidget(m_links);
    auto *columns = new QHBoxLayout;
    auto *fields = new QVBoxLayout;
    fields->addLayout(form);
    fields->addWidget(roles);
    columns->addLayout(fields, 3);
    columns->addLayout(panelsColumn, 2);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(columns);
    layout->addWidget(buttons);
    // The edits were created with their text before any connection, so textChanged never fired for
    // it. This call sets the age for the loaded dates.
    showAge();
}

bool TEditArtistForm::edit(TArtist &working, int artistCount, TArtistDatabase &database,
                           const TArtistNameCompletion *completion, const TPanelContext &panels,
                           QWidget *parent)
{
    // The dialog lives on the stack and is gone when edit returns. True means OK passed accept, so
    // only then has the working artist changed.
    TEditArtistForm dialog(working, artistCount, database, completion, panels, parent);
    return dialog.exec() == QDialog::Accepted;
}

void TEditArtistForm::paintMixed(QWidget *box, bool mixed)
{
    QPalette palette = box->palette();
    // QWidget::palette() here is the dialog's palette, so an unmixed box goes back to the dialog's
    // base colour rather than keeping yellow.
    palette.setColor(QPalette::Base,
                     mixed ? QColor(255, 255, 170) : QWidget::palette().color(QPalette::Base));
    box->setPalette(palette);
}

void TEditArtistForm::showAge()
{
    const QString birth = m_boxes.value(ArtistCol::BirthDate)->text();
    const QString death = m_boxes.value(ArtistCol::DeathDate)->text();
    const std::optional<int> age = TArtist::ageOf(birth, death, m_settings, TClock::current().today(), true);
    // When ageOf gives no age, the label is emptied.
    m_age->setText(age ? QString::number(*age) : QString());
}

void TEditArtistForm::complete(int typedCell)
{
    // Without a completion object, typing does nothing more.
    if (!m_completion)
        return;
    // Any cell other than LastName or FirstName maps to NickName.
    const auto field = typedCell == ArtistCol::LastName    ? TArtistNameCompletion::Field::LastName
                       : typedCell == ArtistCol::FirstName ? TArtistNameCompletion::Field::FirstName
                                                           : TArtistNameCompletion::Field::NickName;
    QLineEdit *last = m_boxes.value(ArtistCol::LastName);
    QLineEdit *first = m_boxes.value(ArtistCol::FirstName);
    QLineEdit *nick = m_boxes.value(ArtistCol::NickName);
    const std::optional<TArtistNames> names =
        m_completion->complete(field, {last->text(), first->text(), nick->text()}, m_count > 1);
    if (!names)
        return;
    // The typed box keeps its text and cursor; the two others take the completion.
    if (typedCell != ArtistCol::LastName)
        last->setText(names->lastName);
    if (typedCell != ArtistCol::FirstName)
        first->setText(names->firstName);
    if (typedCell != ArtistCol::NickName)
        nick->setText(names->nickName);
}

void TEditArtistForm::chooseStyle()
{
    // A style that differs between artists needs the database's confirmation first. The editor
    // then works on a copy, so Cancel leaves m_style as it was. Nothing reaches the artist before
    // accept.
    if (m_styleMixed && !m_database.confirmStyleChange(m_working, m_count))
        return;
    TRowStyle style = m_style;
    if (!TFullColorForm::EditStyle(style, tr("Appliquer également aux films de l'artiste"),
                                   m_settings.Gradiant, false, m_settings.ArtistColor,
                                   m_settings.ArtistColorTo, this))
        return;
    m_style = style;
    m_styleMixed = false;
}

void TEditArtistForm::accept()
{
    // The checks run on a copy, so that a refused edit leaves the working artist as it was.
    TArtist edited(m_settings);
    edited.assign(m_working);
    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        edited.setField(it.key(), it.value()->text());
    // Only the line fields are put into the copy before the check. If the check refuses, the
    // dialog stays open and m_working is untouched.
    if (!m_database.checkEdit(edited))
        return;

    for (auto it = m_boxes.cbegin(); it != m_boxes.cend(); ++it)
        m_working.setField(it.key(), it.value()->text());
    // LF goes back to CRLF, so two lines "a" and "b" are stored as "a\r\nb".
    m_working.SetComments(m_comments->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")));
    for (auto it = m_roles.cbegin(); it != m_roles.cend(); ++it) {
        // A box left partly checked keeps the mixed mark and leaves the role flag as it was. A
        // definite state clears the mark and sets the flag.
        const bool grey = it.value()->checkState() == Qt::PartiallyChecked;
        m_working.MixedMarks.role(it.key()) = grey;
        if (!grey)
            m_working.setRoleFlag(it.key(), it.value()->isChecked());
    }
    m_working.UserStyle = m_style;
    // m_styleMixed is false once a style has been chosen, and true only if the loaded mixed style
    // was never changed.
    m_working.MixedMarks.Style = m_styleMixed;
    // A panel still undecided keeps the "..." list, which leaves each artist's own list.
    if (!m_pictures->isMultiple())
        m_working.Pictures.assign(m_pictures->pictures());
    if (!m_links->isMultiple())
        m_working.Links.assign(m_links->links());
    QDialog::accept();
}
