/*
 * Builds the row style dialog at fixed geometry around a TColorsPanel preview in dialog mode,
 * which holds the colours being edited. The colour buttons call the preview's choose methods, and
 * the bold and italic boxes feed its font. The preview's styleChanged signal refreshes the font
 * colour swatch. rowStyle reads the preview's colours together with the three check boxes.
 * EditStyle wraps all of this modally around a copy of the caller's style and writes back only on
 * OK.
 */
#include "tfullcolorform.h"

#include "tgradient.h"
#include "tsystemcolors.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

namespace {

constexpr int FormWidth = 320;
// The two heights differ by 20, the height of the apply box's row.
constexpr int HeightWithApplyBox = 199;
constexpr int HeightWithoutApplyBox = 179;

} // namespace

TFullColorForm::TFullColorForm(const TStyleEditRequest &request, QWidget *parent)
    : QDialog(parent), m_request(request)
{
    setWindowTitle(tr("Type d'affichage"));

    m_preview = new TColorsPanel(this);
    m_preview->setObjectName(QStringLiteral("pnlSample"));
    m_preview->setCaption(tr("Exemple"));
    // Dialog mode gives the preview no click action. With the gradient on, its context menu offers
    // swapping and fixing the two colours.
    m_preview->setMode(pmDialog);
    m_preview->setGradiant(true);
    // The gradient is forced on, so the request's two background colours stay independent here.
    m_preview->showStyle(request.style);
    m_preview->setGeometry(8, 8, FormWidth - 16, 40);

    auto *background = new QGroupBox(tr("Couleurs de fond"), this);
    background->setGeometry(8, 54, 148, 80);
    auto *top = new QPushButton(tr("Haute"), background);
    top->setObjectName(QStringLiteral("btnColorTop"));
    top->setToolTip(tr("Choix de la couleur de fond haute"));
    top->setGeometry(10, 22, 60, 24);
    auto *bottom = new QPushButton(tr("Basse"), background);
    bottom->setObjectName(QStringLiteral("btnColorBottom"));
    bottom->setToolTip(tr("Choix de la couleur de fond basse"));
    bottom->setGeometry(78, 22, 60, 24);

    auto *fontBox = new QGroupBox(tr("Fonte"), this);
    fontBox->setGeometry(164, 54, 148, 80);
    m_bold = new QCheckBox(tr("Gras"), fontBox);
    m_bold->setObjectName(QStringLiteral("zdsBold"));
    m_bold->setGeometry(10, 22, 90, 22);
    m_bold->setChecked(request.style.FontBold);
    m_italic = new QCheckBox(tr("Italique"), fontBox);
    m_italic->setObjectName(QStringLiteral("zdsItalic"));
    m_italic->setGeometry(10, 48, 90, 22);
    m_italic->setChecked(request.style.FontItalic);
    m_fontColor = new QPushButton(fontBox);
    m_fontColor->setObjectName(QStringLiteral("btnFontColor"));
    m_fontColor->setToolTip(tr("Choix de la couleur de la fonte"));
    m_fontColor->setGeometry(106, 30, 32, 32);

    const bool withApplyBox = !request.applyCaption.isEmpty();
    // The box is built even when it is hidden, so rowStyle and resetToDefault can always read and
    // set it. A hidden box keeps the request's value.
    m_applyOnLinks = new QCheckBox(request.applyCaption, this);
    m_applyOnLinks->setObjectName(QStringLiteral("zdsApplyOnLinks"));
    m_applyOnLinks->setGeometry(8, 140, FormWidth - 16, 20);
    m_applyOnLinks->setChecked(request.style.ApplyOnLinks);
    m_applyOnLinks->setVisible(withApplyBox);

    const int height = withApplyBox ? HeightWithApplyBox : HeightWithoutApplyBox;
    // Example: with the apply box, 199 - 8 - 25 gives 166, so the 25-pixel buttons end 8 pixels
    // above the bottom.
    const int buttonsTop = height - 8 - 25;
    auto *reset = new QPushButton(this);
    reset->setObjectName(QStringLiteral("btnReset"));
    reset->setToolTip(tr("Réinitialise les paramètres d'affichage par défaut"));
    reset->setIcon(style()->standardIcon(QStyle::SP_BrowserReload));
    reset->setGeometry(8, buttonsTop, 25, 25);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setGeometry(FormWidth - 8 - 170, buttonsTop, 170, 25);

    setFixedSize(FormWidth, height);

    connect(top, &QPushButton::clicked, m_preview, &TColorsPanel::chooseFirstColor);
    connect(bottom, &QPushButton::clicked, m_preview, &TColorsPanel::chooseSecondColor);
    connect(m_fontColor, &QPushButton::clicked, m_preview, &TColorsPanel::chooseFontColor);
    // The swatch is refreshed on every change the preview reports, including background colour
    // changes.
    connect(m_preview, &TColorsPanel::styleChanged, this, &TFullColorForm::updateFontButton);
    // Bold and italic are mirrored into the preview at once, but rowStyle still reads them from
    // the boxes.
    connect(m_bold, &QCheckBox::toggled, m_preview, &TColorsPanel::setFontBold);
    connect(m_italic, &QCheckBox::toggled, m_preview, &TColorsPanel::setFontItalic);
    connect(reset, &QPushButton::clicked, this, &TFullColorForm::resetToDefault);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    updateFontButton();
}

TRowStyle TFullColorForm::rowStyle() const
{
    TRowStyle result = m_preview->readStyle();
    // The preview supplies the three colours, while these three fields come from the boxes.
    result.FontBold = m_bold->isChecked();
    result.FontItalic = m_italic->isChecked();
    result.ApplyOnLinks = m_applyOnLinks->isChecked();
    return result;
}

void TFullColorForm::resetToDefault()
{
    const TRowStyle style =
        m_request.tintedDefault ? TRowStyle::highlightedDefault() : TRowStyle::plainDefault();
    m_preview->showStyle(style);
    // Setting the boxes also fires their toggled connections, which reapply bold and italic to the
    // preview.
    m_bold->setChecked(style.FontBold);
    m_italic->setChecked(style.FontItalic);
    m_applyOnLinks->setChecked(style.ApplyOnLinks);
    // showStyle emits nothing, so the swatch has to be refreshed explicitly.
    updateFontButton();
}

void TFullColorForm::setColorChooser(const TColorChooser &chooser)
{
    m_preview->setColorChooser(chooser);
}

void TFullColorForm::updateFontButton()
{
    // Paints a 16 x 16 swatch with a one-pixel border in the shadow colour. The rectangle is
    // shrunk by one so that the outline drawn by drawRect stays inside the pixmap.
    QPixmap swatch(16, 16);
    swatch.fill(TSystemColors::toQColor(m_preview->fontColor(), palette()));
    QPainter frame(&swatch);
    frame.setPen(palette().color(QPalette::Shadow));
    frame.drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    m_fontColor->setIcon(QIcon(swatch));
}

void TFullColorForm::paintEvent(QPaintEvent *event)
{
    if (!m_request.showGradient) {
        QDialog::paintEvent(event);
        return;
    }
    QPainter painter(this);
    // Paints the whole dialog in 256 bands from top to bottom, and the child widgets draw over it.
    TGradient::paint(painter, rect(), TSystemColors::toQColor(m_request.formColor, palette()),
                     TSystemColors::toQColor(m_request.formColorTo, palette()), 256);
}

bool TFullColorForm::EditStyle(TRowStyle &style, const TStyleEditRequest &request, QWidget *parent,
                               const TColorChooser &chooser)
{
    // The caller's current style replaces the request's own, so request.style is ignored here.
    TStyleEditRequest copy = request;
    copy.style = style;
    TFullColorForm form(copy, parent);
    // An empty chooser keeps the preview's default, the system colour dialog.
    if (chooser)
        form.setColorChooser(chooser);
    if (form.exec() != QDialog::Accepted)
        return false;
    // The caller's style is written only when the dialog is accepted with OK.
    style = form.rowStyle();
    return true;
}

bool TFullColorForm::EditStyle(TRowStyle &style, const QString &applyCaption, bool showGradient,
                               bool tintedDefault, TColor formColor, TColor formColorTo, QWidget *parent)
{
    // The request's style stays default because the other overload replaces it with the style
    // passed in.
    TStyleEditRequest request;
    request.applyCaption = applyCaption;
    request.showGradient = showGradient;
    request.tintedDefault = tintedDefault;
    request.formColor = formColor;
    request.formColorTo = formColorTo;
    return EditStyle(style, request, parent);
}
