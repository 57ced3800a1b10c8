/*
 * Shows one two-colour gradient panel for each view of the main window and a one-colour selection
 * panel, each filled from the settings, and store writes the panels back. The table below drives
 * both directions. The constructor builds the panels in table order, and store walks the panels by
 * the same index, so the two lists must stay aligned. edit is the usual entry point, and on Cancel
 * it leaves the settings as they were.
 */
#include "tgradientsform.h"

#include "tcolorspanel.h"
#include "tconfiguration.h"
#include "tokcancelbuttons.h"

#include <QDialogButtonBox>
#include <QFormLayout>

namespace {

// One row of the table: prefix sets the panel's object name ("Movie" gives zdsMovieColor) and is
// the key that panel() looks up, and the two member pointers pick the start and end colours in
// TConfiguration.
struct TGradientField
{
    const char *prefix;
    const char *caption;
    TColor TConfiguration::*color;
    TColor TConfiguration::*colorTo;
};

const TGradientField gradientFields[] = {
    {"Movie", QT_TRANSLATE_NOOP("TGradientsForm", "Films"), &TConfiguration::MovieColor, &TConfiguration::MovieColorTo},
    {"Artist", QT_TRANSLATE_NOOP("TGradientsForm", "Artistes"), &TConfiguration::ArtistColor,
     &TConfiguration::ArtistColorTo},
    {"Loan", QT_TRANSLATE_NOOP("TGradientsForm", "Prêts"), &TConfiguration::LoanColor, &TConfiguration::LoanColorTo},
    {"Borrower", QT_TRANSLATE_NOOP("TGradientsForm", "Emprunteurs"), &TConfiguration::BorrowerColor,
     &TConfiguration::BorrowerColorTo},
    {"Search", QT_TRANSLATE_NOOP("TGradientsForm", "Recherche"), &TConfiguration::SearchColor,
     &TConfiguration::SearchColorTo},
    {"Other", QT_TRANSLATE_NOOP("TGradientsForm", "Autres fenêtres"), &TConfiguration::OtherColor,
     &TConfiguration::OtherColorTo},
};

} // namespace

TGradientsForm::TGradientsForm(const TConfiguration &settings, QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TGradientsForm"));
    setWindowTitle(tr("Configurer les dégradés"));
    auto *layout = new QFormLayout(this);
    for (const TGradientField &field : gradientFields) {
        auto *panel = new TColorsPanel(this);
        panel->setObjectName(QStringLiteral("zds%1Color").arg(QLatin1String(field.prefix)));
        panel->setMode(pmBackground);
        panel->setGradiant(true);
        panel->setColor(settings.*field.color);
        panel->setColorTo(settings.*field.colorTo);
        panel->setCaption(tr(field.caption));
        panel->setMinimumSize(220, 24);
        layout->addRow(tr(field.caption), panel);
        // The pairs are appended in gradientFields order, and store relies on that to match panel
        // i with table row i.
        m_panels.append({QLatin1String(field.prefix), panel});
    }
    m_selection = new TColorsPanel(this);
    m_selection->setObjectName(QStringLiteral("zdsSelectionColor"));
    m_selection->setMode(pmBackground);
    // The selection is a plain colour, so store reads back only color and there is no second
    // colour.
    m_selection->setGradiant(false);
    m_selection->setColor(settings.SelectionColor);
    m_selection->setMinimumSize(220, 24);
    layout->addRow(tr("Sélection"), m_selection);
    layout->addRow(OkCancelButtons(this));
}

bool TGradientsForm::edit(TConfiguration &settings, QWidget *parent)
{
    TGradientsForm form(settings, parent);
    if (form.exec() != QDialog::Accepted)
        return false;
    form.store(settings);
    return true;
}

void TGradientsForm::store(TConfiguration &settings) const
{
    for (int i = 0; i < m_panels.size(); ++i) {
        settings.*gradientFields[i].color = m_panels.at(i).second->color();
        settings.*gradientFields[i].colorTo = m_panels.at(i).second->colorTo();
    }
    settings.SelectionColor = m_selection->color();
}

TColorsPanel *TGradientsForm::panel(const QString &prefix) const
{
    // A linear search by prefix; an unknown prefix gives nullptr.
    for (const auto &[name, panel] : m_panels) {
        if (name == prefix)
            return panel;
    }
    return nullptr;
}
