/*
 * Builds the text-replacement dialog and reads it back as a request. The constructor creates every
 * input, groups the two pairs of radio buttons so each pair is exclusive, and lays everything out
 * in one form. It then sets the defaults and wires the target toggle to refresh, which enables
 * only the field list of the chosen database. choose runs the dialog modally and, only when it is
 * accepted, returns choice, which copies the widgets' state into a TReplaceRequest plus the
 * filtering flag.
 */
#include "treplaceform.h"

#include "tokcancelbuttons.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QRadioButton>

TReplaceForm::TReplaceForm(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TReplaceForm"));
    setWindowTitle(tr("Remplacer du texte"));
    // named sets the object name and returns the widget as a plain QWidget pointer, so each use
    // casts it back to the type it has just created; the static_cast holds because the object is
    // always of that type.
    const auto named = [](QWidget *widget, const char *name) {
        widget->setObjectName(QLatin1String(name));
        return widget;
    };
    zdsSearch = static_cast<QLineEdit *>(named(new QLineEdit, "zdsSearch"));
    zdsReplacement = static_cast<QLineEdit *>(named(new QLineEdit, "zdsReplacement"));
    zdsMovies = static_cast<QRadioButton *>(named(new QRadioButton(tr("Films")), "zdsMovies"));
    zdsArtists = static_cast<QRadioButton *>(named(new QRadioButton(tr("Artistes")), "zdsArtists"));
    zdsMovieFields = static_cast<QComboBox *>(named(new QComboBox, "zdsMovieFields"));
    zdsMovieFields->addItems(TTextReplacement::movieFields());
    zdsArtistFields = static_cast<QComboBox *>(named(new QComboBox, "zdsArtistFields"));
    zdsArtistFields->addItems(TTextReplacement::artistFields());
    zdsConfirmYes = static_cast<QRadioButton *>(named(new QRadioButton(tr("Oui")), "zdsConfirmYes"));
    zdsConfirmNo = static_cast<QRadioButton *>(named(new QRadioButton(tr("Non")), "zdsConfirmNo"));
    zdsFiltered = static_cast<QCheckBox *>(named(new QCheckBox(tr("Tenir compte du filtrage")), "zdsFiltered"));
    zdsPartial = static_cast<QCheckBox *>(
        named(new QCheckBox(tr("Permettre le remplacement d'une partie d'un champ")), "zdsPartial"));
    zdsIgnoreCase = static_cast<QCheckBox *>(named(new QCheckBox(tr("Ignorer la casse")), "zdsIgnoreCase"));

    auto *target = new QGroupBox(tr("Cible"));
    auto *targetLayout = new QHBoxLayout(target);
    targetLayout->addWidget(zdsMovies);
    targetLayout->addWidget(zdsArtists);
    // The group makes Films and Artistes one exclusive pair, separate from the Oui/Non pair below;
    // both groups are owned by the dialog.
    auto *targets = new QButtonGroup(this);
    targets->addButton(zdsMovies);
    targets->addButton(zdsArtists);
    auto *confirmation = new QGroupBox(tr("Confirmation"));
    auto *confirmationLayout = new QHBoxLayout(confirmation);
    confirmationLayout->addWidget(zdsConfirmYes);
    confirmationLayout->addWidget(zdsConfirmNo);
    auto *confirms = new QButtonGroup(this);
    confirms->addButton(zdsConfirmYes);
    confirms->addButton(zdsConfirmNo);

    auto *layout = new QFormLayout(this);
    layout->addRow(tr("Texte à rechercher"), zdsSearch);
    layout->addRow(tr("Texte de remplacement"), zdsReplacement);
    layout->addRow(target);
    layout->addRow(tr("Champs de la base des films"), zdsMovieFields);
    layout->addRow(tr("Champs de la base des artistes"), zdsArtistFields);
    layout->addRow(confirmation);
    layout->addRow(zdsFiltered);
    layout->addRow(zdsPartial);
    layout->addRow(zdsIgnoreCase);
    layout->addRow(OkCancelButtons(this));

    // The defaults are set before the connection below, so these setChecked calls trigger no
    // refresh; the explicit refresh afterwards brings the field lists in line.
    zdsMovies->setChecked(true);
    zdsConfirmYes->setChecked(true);
    // One connection is enough: checking Artistes unchecks Films within the group, which emits
    // toggled(false) on zdsMovies, so both directions reach refresh.
    connect(zdsMovies, &QRadioButton::toggled, this, &TReplaceForm::refresh);
    refresh();
}

// Exactly one field list is enabled, the one of the checked target; the other keeps its selection
// while greyed out.
void TReplaceForm::refresh()
{
    zdsMovieFields->setEnabled(zdsMovies->isChecked());
    zdsArtistFields->setEnabled(!zdsMovies->isChecked());
}

TReplaceForm::TChoice TReplaceForm::choice() const
{
    TChoice choice;
    TReplaceRequest &request = choice.request;
    request.search = zdsSearch->text();
    request.replacement = zdsReplacement->text();
    request.target = zdsMovies->isChecked() ? TReplaceRequest::Target::Movies : TReplaceRequest::Target::Artists;
    // The field is a position in the chosen combo, that is, in TTextReplacement::movieFields() or
    // artistFields() as filled above; an empty list gives -1.
    request.field = zdsMovies->isChecked() ? zdsMovieFields->currentIndex() : zdsArtistFields->currentIndex();
    request.confirm = zdsConfirmYes->isChecked();
    request.partial = zdsPartial->isChecked();
    request.ignoreCase = zdsIgnoreCase->isChecked();
    // filteredOnly travels beside the request, not inside it.
    choice.filteredOnly = zdsFiltered->isChecked();
    return choice;
}

// The form lives on the stack for this call only, so each call starts again from the constructor's
// defaults; cancel or close yields nullopt.
std::optional<TReplaceForm::TChoice> TReplaceForm::choose(QWidget *parent)
{
    TReplaceForm form(parent);
    if (form.exec() != QDialog::Accepted)
        return std::nullopt;
    return form.choice();
}
