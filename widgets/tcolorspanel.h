#pragma once
// A panel that shows a row style (a gradient background with a caption in the style's font) and,
// depending on its mode, edits it by click or by context menu. Used by the options dialog and,
// as the preview, by the row style dialog.
#include "tcolor.h"
#include "trowstyle.h"

#include <QFrame>
#include <functional>
#include <optional>

class QMenu;
struct TStyleEditRequest;

// What a click edits. The numbers follow the declared order.
enum TPanelMode
{
    pmFull,
    pmBackground,
    pmFont,
    pmDialog,
    pmNone
};

// Asks the user for a colour, starting from the current one; nothing when cancelled.
using TColorChooser = std::function<std::optional<TColor>(TColor current, QWidget *parent)>;
// Edits a style in the row style dialog; true when confirmed.
using TStyleEditor = std::function<bool(TRowStyle &style, const TStyleEditRequest &request, QWidget *parent)>;

class TColorsPanel : public QFrame
{
    Q_OBJECT
public:
    explicit TColorsPanel(QWidget *parent = nullptr);
    ~TColorsPanel() override;

    TColor color() const { return m_color; }
    void setColor(TColor color);
    // clNone draws a plain background.
    TColor colorTo() const { return m_colorTo; }
    void setColorTo(TColor color);
    int step() const { return m_step; }
    void setStep(int bands);
    // Two background colours; turning it off sets ColorTo to Color.
    bool gradiant() const { return m_gradiant; }
    void setGradiant(bool on);
    TPanelMode mode() const { return m_mode; }
    void setMode(TPanelMode mode);
    // Bands from top to bottom, else from left to right.
    bool fromTop() const { return m_fromTop; }
    void setFromTop(bool on);
    bool applyOnLinks() const { return m_applyOnLinks; }
    void setApplyOnLinks(bool on) { m_applyOnLinks = on; }
    // Caption of the style dialog's box that sets ApplyOnLinks; empty hides the box.
    QString applyCaption() const { return m_applyCaption; }
    void setApplyCaption(const QString &caption) { m_applyCaption = caption; }
    // The style dialog's reset button gives the tinted default instead of the plain one.
    bool group() const { return m_group; }
    void setGroup(bool on) { m_group = on; }
    // Gradient colours of the style dialog's background.
    TColor formColor() const { return m_formColor; }
    void setFormColor(TColor color) { m_formColor = color; }
    TColor formColorTo() const { return m_formColorTo; }
    void setFormColorTo(TColor color) { m_formColorTo = color; }

    TColor fontColor() const { return m_fontColor; }
    void setFontColor(TColor color);
    bool fontBold() const { return m_fontBold; }
    void setFontBold(bool on);
    bool fontItalic() const { return m_fontItalic; }
    void setFontItalic(bool on);
    QString caption() const { return m_caption; }
    void setCaption(const QString &caption);
    // Horizontal placement of the caption, which is always centred vertically.
    Qt::Alignment alignment() const { return m_alignment; }
    void setAlignment(Qt::Alignment alignment);

    void showStyle(const TRowStyle &style);
    TRowStyle readStyle() const;
    void swapColors();
    void fixFirstFromSecond();
    void fixSecondFromFirst();
    // Colour dialog on Color (also sets ColorTo without Gradiant), on ColorTo (also sets Color
    // without Gradiant), on the font colour.
    void chooseFirstColor();
    void chooseSecondColor();
    void chooseFontColor();

    // The hint of the mode, as written; empty when the mode has none.
    QString hintText() const { return m_hint; }
    // The context menu of the mode; nullptr when it has no item.
    QMenu *contextMenu() const;

    void setColorChooser(TColorChooser chooser) { m_chooser = std::move(chooser); }
    void setStyleEditor(TStyleEditor editor) { m_editor = std::move(editor); }

signals:
    // The user changed the style through the panel.
    void styleChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void modeChanged();
    std::optional<TColor> chooseColor(TColor current);

    TColor m_color = TColors::clBtnFace;
    TColor m_colorTo = TColors::clBtnFace;
    TColor m_fontColor = TColors::clWindowText;
    bool m_fontBold = false;
    bool m_fontItalic = false;
    int m_step = 256;
    bool m_gradiant = true;
    TPanelMode m_mode = pmBackground;
    bool m_fromTop = true;
    bool m_applyOnLinks = false;
    QString m_applyCaption;
    bool m_group = false;
    TColor m_formColor = TColors::clBlack;
    TColor m_formColorTo = TColors::fromRgb(0, 128, 128);
    QString m_caption;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
    QString m_hint;
    QMenu *m_menu = nullptr;
    TColorChooser m_chooser;
    TStyleEditor m_editor;
};
