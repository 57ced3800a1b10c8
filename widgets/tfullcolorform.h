#pragma once
// The row style dialog ("Type d'affichage"): background colours, font colour, bold, italic and,
// where the caller offers it, whether the style also applies to the linked rows. It works on a
// copy of the style and hands back the edited one.
#include "tcolorspanel.h"
#include "trowstyle.h"

#include <QDialog>

class QCheckBox;
class QPushButton;
class QDialogButtonBox;

// What the caller passes to the style dialog.
struct TStyleEditRequest
{
    TRowStyle style;
    // Caption of the box that sets ApplyOnLinks; empty hides the box.
    QString applyCaption;
    // The dialog's background is a gradient of the two form colours.
    bool showGradient = false;
    // The reset button gives the tinted default instead of the plain one.
    bool tintedDefault = false;
    TColor formColor = TColors::clBlack;
    TColor formColorTo = TColors::fromRgb(0, 128, 128);
};

class TFullColorForm : public QDialog
{
    Q_OBJECT
public:
    explicit TFullColorForm(const TStyleEditRequest &request, QWidget *parent = nullptr);

    // The preview's colours, font colour, bold and italic, and the apply box.
    TRowStyle rowStyle() const;
    // The default style (plain, or tinted when asked) in the preview and the boxes.
    void resetToDefault();
    void setColorChooser(const TColorChooser &chooser);

    // Opens the dialog modally on a copy of the style: on OK the style takes the dialog's values
    // and the result is true; on Cancel or Escape the style is unchanged.
    static bool EditStyle(TRowStyle &style, const TStyleEditRequest &request, QWidget *parent = nullptr,
                          const TColorChooser &chooser = {});
    static bool EditStyle(TRowStyle &style, const QString &applyCaption, bool showGradient,
                          bool tintedDefault, TColor formColor, TColor formColorTo,
                          QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void updateFontButton();

    TStyleEditRequest m_request;
    TColorsPanel *m_preview = nullptr;
    QCheckBox *m_bold = nullptr;
    QCheckBox *m_italic = nullptr;
    QCheckBox *m_applyOnLinks = nullptr;
    QPushButton *m_fontColor = nullptr;
};
