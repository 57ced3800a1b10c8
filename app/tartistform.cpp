/*
 * Builds a modal editor for one cast entry with three name boxes, a swap button, an editable role
 * list and a character box. The static edit() fills the boxes from the entry, runs the dialog and
 * copies entry() back only on OK. Each edit the user types in a name box calls complete(), which
 * asks the completion for an artist of the chosen role and fills the other two name boxes. The
 * role list shows a translated word and keeps the stored word as item data. Both entry() and
 * showCharacter() turn the shown text back into the stored word before using it.
 */
#include "tartistform.h"

#include "tartist.h"
#include "tartistnamecompletion.h"
#include "tokcancelbuttons.h"
#include "tstoredwords.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The parent takes ownership of the box, and the object name is set here so every box built
// through this helper carries one.
QLineEdit *nameBox(const QString &name, const QString &text, QWidget *parent)
{
    auto *box = new QLineEdit(text, parent);
    box->setObjectName(name);
    return box;
}

// Only actors and actresses play a character.
bool playsCharacter(const QString &role)
{
    // Compares the stored word without regard to case, so "ACTEUR" and "acteur" both make the
    // character box visible; any other word hides it.
    return role.compare(QStringLiteral("Acteur"), Qt::CaseInsensitive) == 0 ||
           role.compare(QStringLiteral("Actrice"), Qt::CaseInsensitive) == 0;
}

} // namespace

TArtistForm::TArtistForm(const TMovieArtistEntry &entry, const TArtistNameCompletion *completion,
                         const TConfiguration &, const TGradientColors &gradient, QWidget *parent)
    : TGradientDialog(parent), m_completion(completion)
{
    setObjectName(QStringLiteral("TArtistForm"));
    setWindowTitle(tr("Artiste"));
    setGradient(gradient);

    m_lastName = nameBox(QStringLiteral("zdsLastName"), entry.lastName, this);
    m_firstName = nameBox(QStringLiteral("zdsFirstName"), entry.firstName, this);
    m_nickName = nameBox(QStringLiteral("zdsNickName"), entry.nickName, this);
    m_lastName->setToolTip(tr("Nom de l'artiste"));
    m_firstName->setToolTip(tr("Prénom de l'artiste"));
    m_nickName->setToolTip(tr("Pseudo de l'artiste"));
    // textEdited fires only on user edits, not on setText, so the boxes that complete() fills do
    // not start another completion.
    connect(m_lastName, &QLineEdit::textEdited, this, [this] { complete(Typed::LastName); });
    connect(m_firstName, &QLineEdit::textEdited, this, [this] { complete(Typed::FirstName); });
    connect(m_nickName, &QLineEdit::textEdited, this, [this] { complete(Typed::NickName); });

    m_swap = new QPushButton(tr("<->"), this);
    m_swap->setObjectName(QStringLiteral("btnSwitchNames"));
    m_swap->setToolTip(tr("Intervertit le nom et le prénom de l'artiste"));
    connect(m_swap, &QPushButton::clicked, this, &TArtistForm::swapNames);

    m_role = new QComboBox(this);
    m_role->setObjectName(QStringLiteral("zdsRole"));
    // NoInsert keeps typed text out of the item list, so currentText() can be a role that is not
    // among the offered items.
    m_role->setEditable(true);
    m_role->setInsertPolicy(QComboBox::NoInsert);
    // The roles show in the language of the interface; the movie keeps the French word.
    for (const QString &role : TStoredWords::roles())
        m_role->addItem(TStoredWords::shown(role, TStoredWords::roles()), role);
    // On an editable combo this sets the edit text even when the entry's role matches no item.
    m_role->setCurrentText(TStoredWords::shown(entry.role, TStoredWords::roles()));
    m_role->setToolTip(tr("Rôle (acteur, scénariste, compositeur, producteur...)"));
    // Connected after setCurrentText so that showCharacter() cannot run before m_characterLabel
    // and m_character exist. From here on, every typed change or item change updates the character
    // row.
    connect(m_role, &QComboBox::currentTextChanged, this, &TArtistForm::showCharacter);

    m_character = nameBox(QStringLiteral("zdsCharacter"), entry.character, this);
    m_character->setToolTip(tr("Nom du personnage interprété par l'acteur"));

    auto *lastNameRow = new QHBoxLayout;
    lastNameRow->addWidget(m_lastName);
    lastNameRow->addWidget(m_swap);
    auto *form = new QFormLayout;
    form->addRow(tr("Nom"), lastNameRow);
    form->addRow(tr("Prénom"), m_firstName);
    form->addRow(tr("Pseudo"), m_nickName);
    form->addRow(tr("Rôle"), m_role);
    m_characterLabel = new QLabel(tr("Personnage"), this);
    form->addRow(m_characterLabel, m_character);

    auto *buttons = OkCancelButtons(this);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The signal did not fire for the initial role, so this call sets the first visibility of the
    // character row to match the entry.
    showCharacter();
    m_lastName->setFocus();
}

bool TArtistForm::edit(TMovieArtistEntry &entry, const TArtistNameCompletion *completion,
                       const TConfiguration &settings, const TGradientColors &gradient, QWidget *parent)
{
    TArtistForm dialog(entry, completion, settings, gradient, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // On Cancel the entry is left as it was and false is returned.
    entry = dialog.entry();
    return true;
}

TMovieArtistEntry TArtistForm::entry() const
{
    // The role goes back through TStoredWords::stored, so the entry keeps the stored word and not
    // the word shown in the interface.
    return {m_lastName->text(), m_firstName->text(), m_nickName->text(),
            TStoredWords::stored(m_role->currentText(), TStoredWords::roles()), m_character->text()};
}

void TArtistForm::showCharacter()
{
    const bool shown = playsCharacter(TStoredWords::stored(m_role->currentText(), TStoredWords::roles()));
    m_characterLabel->setVisible(shown);
    m_character->setVisible(shown);
}

void TArtistForm::swapNames()
{
    const QString last = m_lastName->text();
    m_lastName->setText(m_firstName->text());
    m_firstName->setText(last);
}

void TArtistForm::complete(Typed typed)
{
    if (!m_completion)
        return;
    const auto field = typed == Typed::LastName    ? TArtistNameCompletion::Field::LastName
                       : typed == Typed::FirstName ? TArtistNameCompletion::Field::FirstName
                                                   : TArtistNameCompletion::Field::NickName;
    // Only the artists of the chosen role complete the names (any artist for the other roles).
    const std::optional<TArtistNames> names =
        m_completion->complete(field, {m_lastName->text(), m_firstName->text(), m_nickName->text()}, false,
                               TArtist::roleCode(m_role->currentText()));
    // With no match the boxes keep exactly what the user typed.
    if (!names)
        return;
    // The box being typed in is never overwritten, so its text and cursor stay put while the other
    // two boxes are filled.
    if (typed != Typed::LastName)
        m_lastName->setText(names->lastName);
    if (typed != Typed::FirstName)
        m_firstName->setText(names->firstName);
    if (typed != Typed::NickName)
        m_nickName->setText(names->nickName);
}
