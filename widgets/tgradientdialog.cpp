/*
 * A dialog base whose background can be painted as a 256-band gradient. colorsOf picks a view's
 * colour pair from the configuration, and setGradient stores the pair and repaints. paintUndecided
 * tints a widget's base colour to mark an undecided value, or restores the application's base
 * colour.
 */
#include "tgradientdialog.h"

#include "tconfiguration.h"
#include "tgradient.h"
#include "tsystemcolors.h"

#include <QApplication>
#include <QPainter>

namespace {
constexpr int GradientSteps = 256;
}

TGradientDialog::TGradientDialog(QWidget *parent) : QDialog(parent) {}

void TGradientDialog::setGradient(const TGradientColors &colors)
{
    m_gradient = colors;
    update();
}

TGradientColors TGradientDialog::colorsOf(const TConfiguration &settings, TViewCode view)
{
    TGradientColors colors;
    // The shown flag is the configuration's single gradient switch, the same for every view.
    colors.shown = settings.Gradiant;
    switch (view) {
    case TViewCode::Movies:
        colors.from = settings.MovieColor;
        colors.to = settings.MovieColorTo;
        break;
    case TViewCode::Artists:
        colors.from = settings.ArtistColor;
        colors.to = settings.ArtistColorTo;
        break;
    case TViewCode::Loans:
        colors.from = settings.LoanColor;
        colors.to = settings.LoanColorTo;
        break;
    case TViewCode::Borrowers:
        colors.from = settings.BorrowerColor;
        colors.to = settings.BorrowerColorTo;
        break;
    case TViewCode::SearchResult:
        colors.from = settings.SearchColor;
        colors.to = settings.SearchColorTo;
        break;
    case TViewCode::Other:
        colors.from = settings.OtherColor;
        colors.to = settings.OtherColorTo;
        break;
    }
    return colors;
}

void TGradientDialog::paintUndecided(QWidget *box, bool undecided)
{
    if (!box)
        return;
    QPalette palette = box->palette();
    // Restores from the application palette for the widget, not from the widget's current palette,
    // so an earlier tint is fully undone.
    const QColor window = QApplication::palette(box).color(QPalette::Base);
    palette.setColor(QPalette::Base, undecided ? TSystemColors::toQColor(UndecidedColor) : window);
    box->setPalette(palette);
}

void TGradientDialog::paintEvent(QPaintEvent *event)
{
    // Without the flag or a first colour, the standard dialog background is painted instead.
    if (!m_gradient.shown || m_gradient.from == TColors::clNone) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    TGradient::paint(painter, rect(), TSystemColors::toQColor(m_gradient.from, palette()),
                     TSystemColors::toQColor(m_gradient.to, palette()), GradientSteps);
}
