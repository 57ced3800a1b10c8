/*
 * Edits the Bonus setting in two plain-text boxes. TBonusChoice splits the setting into preset and
 * separator lines for the boxes, and joins the boxes' lines back into one setting. edit runs the
 * dialog modally and writes the caller's list only on OK. The initialise button refills the preset
 * box from the movies, asking first when the box already holds text.
 */
#include "toptionsbonusform.h"

#include "tbonuschoice.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"
#include "tokcancelbuttons.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QStringList boxLines(const QPlainTextEdit *box)
{
    return splitLines(box->toPlainText());
}

// Each line followed by a line break, so that a last empty line (an empty separator) survives.
QString boxText(const QStringList &lines)
{
    // Example: the lines "a" and "" give "a\n\n", which splits back into both lines; an empty list
    // gives an empty text rather than a lone line break.
    return lines.isEmpty() ? QString() : lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace

TOptionsBonusForm::TOptionsBonusForm(const QStringList &bonusSetting, const TMovieCollection &movies,
                                     TUserPrompts &prompts, QWidget *parent)
    : QDialog(parent), m_movies(movies), m_prompts(prompts)
{
    setObjectName(QStringLiteral("TOptionsBonusForm"));
    setWindowTitle(tr("Gestion des bonus"));

    m_preset = new QPlainTextEdit(this);
    m_preset->setObjectName(QStringLiteral("zdsBonusList"));
    m_preset->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The boxes start from the setting passed in; the caller's list changes only when edit copies
    // bonusSetting back after OK.
    m_preset->setPlainText(boxText(TBonusChoice::presetLines(bonusSetting)));
    m_separator = new QPlainTextEdit(this);
    m_separator->setObjectName(QStringLiteral("zdsSeparator"));
    m_separator->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_separator->setPlainText(boxText(TBonusChoice::separatorLines(bonusSetting)));

    m_initialise = new QPushButton(tr("Initialiser la liste"), this);
    m_initialise->setObjectName(QStringLiteral("btnInitialise"));
    m_initialise->setToolTip(
        tr("Initialise la liste des bonus pré-sélectionnés à partir de la base courante"));
    connect(m_initialise, &QPushButton::clicked, this, &TOptionsBonusForm::initialise);

    auto *buttons = OkCancelButtons(this);
    buttons->addButton(m_initialise, QDialogButtonBox::ActionRole);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Liste des bonus pré-sélectionnés"), this));
    // Stretch 3 against 1 gives the preset box three quarters of the extra height.
    layout->addWidget(m_preset, 3);
    layout->addWidget(new QLabel(tr("Texte de séparation des disques"), this));
    layout->addWidget(m_separator, 1);
    layout->addWidget(buttons);
}

bool TOptionsBonusForm::edit(QStringList &bonusSetting, const TMovieCollection &movies, TUserPrompts &prompts,
                             QWidget *parent)
{
    TOptionsBonusForm dialog(bonusSetting, movies, prompts, parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    bonusSetting = dialog.bonusSetting();
    return true;
}

QStringList TOptionsBonusForm::bonusSetting() const
{
    // The boxes are read at the time of the call, so everything typed since the dialog opened is
    // included.
    return TBonusChoice::join(boxLines(m_preset), boxLines(m_separator));
}

void TOptionsBonusForm::initialise()
{
    // An empty preset box is replaced without asking; any answer other than Yes keeps the current
    // text.
    if (!m_preset->toPlainText().isEmpty() &&
        m_prompts.ask(TPromptKind::Confirmation, TPromptButtons::YesNo,
                      tr("Voulez-vous vraiment remplacer la sélection actuelle de bonus ?")) !=
            TPromptAnswer::Yes)
        return;
    m_preset->setPlainText(boxText(TBonusChoice::fromMovies(m_movies)));
}
