/*
 * Shows a row style as banded background colours with an optional caption and, depending on the
 * mode, edits it. A left click opens the full style dialog, or a colour dialog for the first
 * background colour or the font colour. A right click opens a menu that modeChanged rebuilds,
 * together with the hint, whenever the mode or the gradient flag changes. Colour picks go through
 * chooseColor, which uses an injected chooser when one is set and QColorDialog otherwise. The
 * click and menu handlers emit styleChanged, while the plain setters only repaint.
 */
#include "tcolorspanel.h"

#include "tfullcolorform.h"
#include "tgradient.h"
#include "tsystemcolors.h"

#include <QColorDialog>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>

TColorsPanel::TColorsPanel(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // The menu is owned by the panel and created once. modeChanged only clears and refills it, so
    // the menu must exist before the constructor calls modeChanged.
    m_menu = new QMenu(this);
    modeChanged();
}

TColorsPanel::~TColorsPanel() = default;

void TColorsPanel::setColor(TColor color)
{
    m_color = color;
    // Without a gradient both colours stay equal, so the second colour follows the first.
    if (!m_gradiant)
        m_colorTo = color;
    update();
}

void TColorsPanel::setColorTo(TColor color)
{
    m_colorTo = color;
    update();
}

void TColorsPanel::setStep(int bands)
{
    m_step = bands;
    update();
}

void TColorsPanel::setGradiant(bool on)
{
    m_gradiant = on;
    // Switching the gradient off collapses the second colour onto the first. modeChanged then
    // rebuilds the hint and the menu, whose gradient items depend on this flag.
    if (!on)
        m_colorTo = m_color;
    modeChanged();
    update();
}

void TColorsPanel::setMode(TPanelMode mode)
{
    m_mode = mode;
    modeChanged();
}

void TColorsPanel::setFromTop(bool on)
{
    m_fromTop = on;
    update();
}

void TColorsPanel::setFontColor(TColor color)
{
    m_fontColor = color;
    update();
}

void TColorsPanel::setFontBold(bool on)
{
    m_fontBold = on;
    update();
}

void TColorsPanel::setFontItalic(bool on)
{
    m_fontItalic = on;
    update();
}

void TColorsPanel::setCaption(const QString &caption)
{
    m_caption = caption;
    update();
}

void TColorsPanel::setAlignment(Qt::Alignment alignment)
{
    // Vertical bits are dropped because paintEvent always adds AlignVCenter. For example,
    // AlignRight | AlignBottom keeps only AlignRight.
    m_alignment = alignment & Qt::AlignHorizontal_Mask;
    update();
}

void TColorsPanel::showStyle(const TRowStyle &style)
{
    // Takes both background colours exactly as given, whatever the gradient flag, and emits
    // nothing.
    m_color = style.Color;
    m_colorTo = style.ColorTo;
    m_fontColor = style.FontColor;
    m_fontBold = style.FontBold;
    m_fontItalic = style.FontItalic;
    m_applyOnLinks = style.ApplyOnLinks;
    update();
}

TRowStyle TColorsPanel::readStyle() const
{
    // Aggregate initialisation fills TRowStyle's members in their declaration order, so this list
    // mirrors the fields that showStyle reads.
    return {m_color, m_colorTo, m_fontColor, m_fontBold, m_fontItalic, m_applyOnLinks};
}

void TColorsPanel::swapColors()
{
    std::swap(m_color, m_colorTo);
    update();
    emit styleChanged();
}

void TColorsPanel::fixFirstFromSecond()
{
    m_color = m_colorTo;
    update();
    emit styleChanged();
}

void TColorsPanel::fixSecondFromFirst()
{
    m_colorTo = m_color;
    update();
    emit styleChanged();
}

std::optional<TColor> TColorsPanel::chooseColor(TColor current)
{
    // An injected chooser replaces the system dialog entirely. A cancelled QColorDialog returns an
    // invalid colour, which becomes nullopt so that callers leave the style alone.
    if (m_chooser)
        return m_chooser(current, this);
    const QColor chosen = QColorDialog::getColor(TSystemColors::toQColor(current, palette()), this);
    if (!chosen.isValid())
        return std::nullopt;
    return TSystemColors::fromQColor(chosen);
}

void TColorsPanel::chooseFirstColor()
{
    if (const auto chosen = chooseColor(m_color)) {
        setColor(*chosen);
        emit styleChanged();
    }
}

void TColorsPanel::chooseSecondColor()
{
    if (const auto chosen = chooseColor(m_colorTo)) {
        // Assigns directly instead of calling setColor, whose gradient rule copies in the other
        // direction. Without a gradient both colours still end up equal.
        m_colorTo = *chosen;
        if (!m_gradiant)
            m_color = *chosen;
        update();
        emit styleChanged();
    }
}

void TColorsPanel::chooseFontColor()
{
    if (const auto chosen = chooseColor(m_fontColor)) {
        setFontColor(*chosen);
        emit styleChanged();
    }
}

QMenu *TColorsPanel::contextMenu() const
{
    // Callers get nullptr for an empty menu. pmFull, pmFont and pmNone never get items, and
    // pmDialog gets them only with a gradient.
    return m_menu->isEmpty() ? nullptr : m_menu;
}

void TColorsPanel::modeChanged()
{
    // Only the pmBackground and pmDialog hints depend on the gradient flag, which is why
    // setGradiant also runs this.
    switch (m_mode) {
    case pmFull:
        m_hint = tr("Cliquez pour modifier les couleurs de fond et\rla couleur et le style de la fonte");
        break;
    case pmBackground:
        m_hint = m_gradiant ? tr("Cliquez avec le bouton droit pour accéder au menu")
                            : tr("Cliquez pour modifier la couleur de fond");
        break;
    case pmFont:
        m_hint = tr("Cliquez pour modifier la couleur de la fonte");
        break;
    case pmDialog:
        m_hint = m_gradiant ? tr("Cliquez avec le bouton droit pour accéder au menu") : QString();
        break;
    case pmNone:
        m_hint.clear();
        break;
    }
    // The desktop shows a line break where the hint has a carriage return.
    setToolTip(QString(m_hint).replace(QLatin1Char('\r'), QLatin1Char('\n')));

    // The menu is rebuilt from scratch. Background mode gets the two colour choices, and with a
    // gradient both background and dialog modes also get the swap and fix items.
    m_menu->clear();
    if (m_mode == pmBackground) {
        m_menu->addAction(tr("Choix de la première couleur de fond"), this, &TColorsPanel::chooseFirstColor);
        m_menu->addAction(tr("Choix de la deuxième couleur de fond"), this, &TColorsPanel::chooseSecondColor);
        m_menu->addSeparator();
    }
    if (m_gradiant && (m_mode == pmBackground || m_mode == pmDialog)) {
        m_menu->addAction(tr("Intervertir les deux couleurs de fond"), this, &TColorsPanel::swapColors);
        m_menu->addSeparator();
        m_menu->addAction(tr("Fixer la première couleur de fond à partir de la deuxième"), this,
                          &TColorsPanel::fixFirstFromSecond);
        m_menu->addAction(tr("Fixer la deuxième couleur de fond à partir de la première"), this,
                          &TColorsPanel::fixSecondFromFirst);
    }
}

void TColorsPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inside = contentsRect();
    const QColor top = TSystemColors::toQColor(m_color, palette());
    // Any other colour, system colours included, is resolved against the panel's palette.
    const QColor bottom =
        m_colorTo == TColors::clNone ? QColor() : TSystemColors::toQColor(m_colorTo, palette());
    TGradient::paint(painter, inside, top, bottom, m_step, m_fromTop);
    // The frame is drawn after the bands and the caption after both, so the text sits on top.
    drawFrame(&painter);
    if (m_caption.isEmpty())
        return;
    QFont captionFont = font();
    captionFont.setBold(m_fontBold);
    captionFont.setItalic(m_fontItalic);
    painter.setFont(captionFont);
    painter.setPen(TSystemColors::toQColor(m_fontColor, palette()));
    // AlignVCenter is added here because setAlignment keeps only the horizontal bits.
    painter.drawText(inside, int(m_alignment | Qt::AlignVCenter), m_caption);
}

void TColorsPanel::mouseReleaseEvent(QMouseEvent *event)
{
    QFrame::mouseReleaseEvent(event);
    // Only a left-button release inside the panel counts, so pressing and then dragging off the
    // panel does nothing.
    if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint()))
        return;
    switch (m_mode) {
    case pmFull: {
        TStyleEditRequest request;
        request.style = readStyle();
        request.applyCaption = m_applyCaption;
        request.showGradient = true;
        request.tintedDefault = m_group;
        request.formColor = m_formColor;
        request.formColorTo = m_formColorTo;
        TRowStyle style = request.style;
        // The dialog edits a copy, and the panel takes it back and signals only when the edit is
        // confirmed. An injected editor replaces TFullColorForm; otherwise the panel's chooser is
        // handed on to it.
        const bool confirmed = m_editor ? m_editor(style, request, this)
                                        : TFullColorForm::EditStyle(style, request, this, m_chooser);
        if (confirmed) {
            showStyle(style);
            emit styleChanged();
        }
        break;
    }
    case pmBackground:
        // With a gradient a left click does nothing, and the two colours are reached through the
        // context menu.
        if (!m_gradiant)
            chooseFirstColor();
        break;
    case pmFont:
        chooseFontColor();
        break;
    // A pmDialog panel is edited through other widgets' calls to its choose methods, as
    // TFullColorForm's buttons do.
    case pmDialog:
    case pmNone:
        break;
    }
}

void TColorsPanel::contextMenuEvent(QContextMenuEvent *event)
{
    // No menu pops up when the mode has no items.
    if (QMenu *menu = contextMenu())
        menu->exec(event->globalPos());
}
