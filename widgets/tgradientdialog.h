#pragma once
// A dialog whose background is a vertical gradient between two colours: the colour pair of a view
// of the main window (movies, artists, loans, borrowers, search result, or the others), shown when
// the Gradiant setting is on. The record dialogs, the picture and link dialogs derive from it.
#include "tcolor.h"

#include <QDialog>

class TConfiguration;

// The view a dialog was opened from; it picks the dialog's colours.
enum class TViewCode
{
    Movies,
    Artists,
    Loans,
    Borrowers,
    SearchResult,
    Other
};

struct TGradientColors
{
    TColor from = TColors::clNone;
    TColor to = TColors::clNone;
    bool shown = false;
};

// The light-yellow background of a box whose value differs among the records edited together.
constexpr TColor UndecidedColor = 11206655; // RGB (255, 255, 170)

class TGradientDialog : public QDialog
{
    Q_OBJECT
public:
    explicit TGradientDialog(QWidget *parent = nullptr);

    void setGradient(const TGradientColors &colors);
    const TGradientColors &gradient() const { return m_gradient; }

    // MovieColor/MovieColorTo for the movies, ArtistColor... for the artists, and so on;
    // OtherColor/OtherColorTo for Other. Shown when Gradiant is on.
    static TGradientColors colorsOf(const TConfiguration &settings, TViewCode view);

    // Paints a box's base in the undecided colour, or back in the window's.
    static void paintUndecided(QWidget *box, bool undecided);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    TGradientColors m_gradient;
};
