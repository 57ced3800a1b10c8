/*
 * Drives a colours panel that shows a row style: two background colours, a font colour and three
 * flags. The panel's mode decides its hint, its context menu and what a left click edits. The
 * colour dialog and the style editor are injected as callbacks, so each test answers them in code
 * and records what they were opened with. Commands go through the context menu's actions, clicks
 * through QTest, and painting is checked by grabbing the widget into an image.
 */
#include "tcolorspanel.h"
#include "tfullcolorform.h"
#include "twidgettesthelpers.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Chosen differs from the three starting colours and is what the fake dialog returns, so a result
// that holds it shows where the dialog was used.
constexpr TColor Red = TColors::fromRgb(255, 0, 0);
constexpr TColor Blue = TColors::fromRgb(0, 0, 255);
constexpr TColor Green = TColors::fromRgb(0, 128, 0);
constexpr TColor Chosen = TColors::fromRgb(10, 20, 30);

// Lists the context menu items, with separators as "-", or nothing when the panel has no menu.
QStringList menuTexts(const TColorsPanel &panel)
{
    QStringList texts;
    if (QMenu *menu = panel.contextMenu())
        for (QAction *action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// Finds a context menu action by its exact text, and returns null when there is no menu or no
// match.
QAction *menuAction(const TColorsPanel &panel, const QString &text)
{
    if (QMenu *menu = panel.contextMenu())
        for (QAction *action : menu->actions())
            if (action->text() == text)
                return action;
    return nullptr;
}

// A panel whose colour dialog answers Chosen and counts the colours it was opened on.
class ColorsPanelTest : public testing::Test
{
protected:
    void SetUp() override
    {
        m_panel.resize(120, 40);
        // The chooser records the colour it was opened on and always confirms Chosen, never
        // cancelling.
        m_panel.setColorChooser([this](TColor current, QWidget *) -> std::optional<TColor> {
            m_openedOn << current;
            return Chosen;
        });
        m_panel.showStyle({Red, Blue, Green, false, false, false});
    }

    TColorsPanel m_panel;
    QList<TColor> m_openedOn;
};

TEST_F(ColorsPanelTest, HintAndContextMenuFollowTheModeAndTheGradient)
{
    const QString rightClick = QStringLiteral("Cliquez avec le bouton droit pour accéder au menu");
    const QStringList both = {QStringLiteral("Intervertir les deux couleurs de fond"), QStringLiteral("-"),
                              QStringLiteral("Fixer la première couleur de fond à partir de la deuxième"),
                              QStringLiteral("Fixer la deuxième couleur de fond à partir de la première")};
    const QStringList choices = {QStringLiteral("Choix de la première couleur de fond"),
                                 QStringLiteral("Choix de la deuxième couleur de fond"), QStringLiteral("-")};
    // With a gradient, the background mode moves editing to a right-click menu that adds the swap
    // and copy commands; without one, a click edits the single colour. The dialog mode offers only
    // swap and copy, and only with a gradient, while the full and font modes have no menu.
    const struct
    {
        TPanelMode mode;
        bool gradiant;
        QString hint;
        QStringList menu;
    } cases[] = {
        {pmFull,
         true,
         QStringLiteral("Cliquez pour modifier les couleurs de fond et\rla couleur et le style de la fonte"),
         {}},
        {pmBackground, true, rightClick, choices + both},
        {pmBackground, false, QStringLiteral("Cliquez pour modifier la couleur de fond"), choices},
        {pmFont, true, QStringLiteral("Cliquez pour modifier la couleur de la fonte"), {}},
        {pmDialog, true, rightClick, both},
        {pmDialog, false, QString(), {}},
        {pmNone, true, QString(), {}},
    };
    for (const auto &c : cases) {
        // The gradient is set before the mode in each case, and the hint and menu must reflect
        // both settings whatever the previous case left.
        m_panel.setGradiant(c.gradiant);
        m_panel.setMode(c.mode);
        EXPECT_EQ(m_panel.hintText(), c.hint) << int(c.mode) << c.gradiant;
        EXPECT_EQ(menuTexts(m_panel), c.menu) << int(c.mode) << c.gradiant;
        // The panel has no menu object at all when the menu would be empty.
        EXPECT_EQ(m_panel.contextMenu() == nullptr, c.menu.isEmpty());
    }
}

TEST_F(ColorsPanelTest, MenuCommandsEditTheBackgroundColours)
{
    // Without a gradient, either choose command sets both background colours to the chosen one.
    // Swap exchanges Red and Blue, and each copy command makes both equal to its source.
    const struct
    {
        const char *item;
        bool gradiant;
        TColor color, colorTo;
    } cases[] = {
        {"Choix de la première couleur de fond", true, Chosen, Blue},
        {"Choix de la première couleur de fond", false, Chosen, Chosen},
        {"Choix de la deuxième couleur de fond", true, Red, Chosen},
        {"Choix de la deuxième couleur de fond", false, Chosen, Chosen},
        {"Intervertir les deux couleurs de fond", true, Blue, Red},
        {"Fixer la première couleur de fond à partir de la deuxième", true, Blue, Blue},
        {"Fixer la deuxième couleur de fond à partir de la première", true, Red, Red},
    };
    for (const auto &c : cases) {
        m_panel.setMode(pmBackground);
        m_panel.setGradiant(c.gradiant);
        m_panel.showStyle({Red, Blue, Green, false, false, false});
        QSignalSpy changed(&m_panel, &TColorsPanel::styleChanged);
        QAction *action = menuAction(m_panel, QString::fromUtf8(c.item));
        ASSERT_NE(action, nullptr) << c.item;
        action->trigger();
        EXPECT_EQ(m_panel.color(), c.color) << c.item << " " << c.gradiant;
        EXPECT_EQ(m_panel.colorTo(), c.colorTo) << c.item << " " << c.gradiant;
        EXPECT_EQ(changed.count(), 1);
    }
    // The dialog opens on the colour being replaced, Red for the first and Blue for the second,
    // even without a gradient; swap and copy open none.
    EXPECT_EQ(m_openedOn, (QList<TColor>{Red, Red, Blue, Blue}));
}

TEST_F(ColorsPanelTest, ALeftClickEditsWhatTheModeSays)
{
    // Only the background mode without a gradient and the font mode change anything on a left
    // click, and they do it through the dialog answering Chosen.
    const struct
    {
        TPanelMode mode;
        bool gradiant;
        TRowStyle after;
    } cases[] = {
        {pmBackground, false, {Chosen, Chosen, Green, false, false, false}},
        {pmBackground, true, {Red, Blue, Green, false, false, false}}, // the menu edits it instead
        {pmFont, true, {Red, Blue, Chosen, false, false, false}},
        {pmDialog, false, {Red, Blue, Green, false, false, false}},
        {pmNone, false, {Red, Blue, Green, false, false, false}},
    };
    for (const auto &c : cases) {
        // Each case restores Red, Blue and Green with the gradient on, then sets Blue again after
        // the gradient flag changes, so each click starts from the same style.
        m_panel.setGradiant(true);
        m_panel.showStyle({Red, Blue, Green, false, false, false});
        m_panel.setMode(c.mode);
        m_panel.setGradiant(c.gradiant);
        m_panel.setColorTo(Blue);
        QTest::mouseClick(&m_panel, Qt::LeftButton);
        EXPECT_EQ(m_panel.readStyle(), c.after) << int(c.mode) << " " << c.gradiant;
    }
    QTest::mouseClick(&m_panel, Qt::RightButton); // never a colour dialog
    // Two dialogs in all, for the plain background click and the font click; the right click adds
    // none.
    EXPECT_EQ(m_openedOn.size(), 2);
}

TEST_F(ColorsPanelTest, AFullModeClickOpensTheStyleDialogWithThePanelsSettings)
{
    m_panel.setMode(pmFull);
    // These settings, with the group flag, are expected to travel to the editor in the request.
    m_panel.setApplyCaption(QStringLiteral("Appliquer également aux films de l'artiste"));
    m_panel.setGroup(true);
    m_panel.setFormColor(Green);
    m_panel.setFormColorTo(Blue);
    const TRowStyle edited{Blue, Red, Chosen, true, true, true};
    std::optional<TStyleEditRequest> asked;
    bool confirm = false;
    // The editor writes edited into the style it receives on both runs, so only its return value
    // decides whether the panel adopts the change.
    m_panel.setStyleEditor([&](TRowStyle &style, const TStyleEditRequest &request, QWidget *) {
        asked = request;
        style = edited;
        return confirm;
    });
    QSignalSpy changed(&m_panel, &TColorsPanel::styleChanged);

    QTest::mouseClick(&m_panel, Qt::LeftButton);
    ASSERT_TRUE(asked);
    EXPECT_EQ(asked->style, (TRowStyle{Red, Blue, Green, false, false, false}));
    EXPECT_EQ(asked->applyCaption, QStringLiteral("Appliquer également aux films de l'artiste"));
    EXPECT_TRUE(asked->showGradient);
    EXPECT_TRUE(asked->tintedDefault);
    EXPECT_EQ(asked->formColor, Green);
    EXPECT_EQ(asked->formColorTo, Blue);
    // Declining leaves the panel's style as it was shown and emits nothing, even though the editor
    // wrote into its argument.
    EXPECT_EQ(m_panel.readStyle(), (TRowStyle{Red, Blue, Green, false, false, false})); // cancelled
    EXPECT_EQ(changed.count(), 0);

    confirm = true;
    QTest::mouseClick(&m_panel, Qt::LeftButton);
    EXPECT_EQ(m_panel.readStyle(), edited);
    EXPECT_EQ(changed.count(), 1);
}

TEST_F(ColorsPanelTest, TheBackgroundIsPaintedInBandsOrPlain)
{
    // No frame and a fixed size of 20 by 20 make the bands cover the whole image, so pixel
    // positions map straight to bands.
    m_panel.setFrameStyle(QFrame::NoFrame);
    m_panel.setFixedSize(20, 20);
    const QColor black(0, 0, 0), grey(128, 128, 128), white(255, 255, 255);
    m_panel.showStyle({TColors::clBlack, TColors::clWhite, TColors::clBlack, false, false, false});

    // Two bands of round(20 / 2) + 1 pixels at 0 and 10; the second is black + round(255 / 2).
    m_panel.setStep(2);
    QImage painted = m_panel.grab().toImage();
    EXPECT_EQ(painted.pixelColor(5, 0), black);
    EXPECT_EQ(painted.pixelColor(5, 9), black);
    EXPECT_EQ(painted.pixelColor(5, 10), grey);
    EXPECT_EQ(painted.pixelColor(5, 19), grey);

    // When not painted from the top, the bands run left to right, so the split falls between
    // columns 9 and 10.
    m_panel.setFromTop(false);
    painted = m_panel.grab().toImage();
    EXPECT_EQ(painted.pixelColor(9, 5), black);
    EXPECT_EQ(painted.pixelColor(10, 5), grey);

    // 256 one-pixel bands over 20 pixels: each row shows the last band placed on it, band 6
    // (6 × 20 / 256 rounds to 0) on the first row and band 249 on the last.
    m_panel.setFromTop(true);
    m_panel.setStep(256);
    painted = m_panel.grab().toImage();
    EXPECT_EQ(painted.pixelColor(5, 0), QColor(6, 6, 6));
    EXPECT_EQ(painted.pixelColor(5, 19), QColor(248, 248, 248));

    // Without a second colour the background is plain in the first, so black reaches the last row.
    m_panel.setColorTo(TColors::clNone);
    painted = m_panel.grab().toImage();
    EXPECT_EQ(painted.pixelColor(5, 19), black);
}

TEST_F(ColorsPanelTest, TheCaptionIsWrittenInTheFontColour)
{
    m_panel.setFrameStyle(QFrame::NoFrame);
    m_panel.resize(120, 30);
    // With both background colours white, any pure red pixel must come from the caption painted in
    // the red font colour.
    m_panel.showStyle({TColors::clWhite, TColors::clWhite, Red, true, false, false});
    m_panel.setCaption(QStringLiteral("Exemple"));
    const QImage painted = m_panel.grab().toImage();
    int redPixels = 0;
    for (int y = 0; y < painted.height(); ++y)
        for (int x = 0; x < painted.width(); ++x)
            redPixels += painted.pixelColor(x, y) == QColor(255, 0, 0);
    // More than ten red pixels show that the caption text was actually drawn.
    EXPECT_GT(redPixels, 10);
    // Centred: nothing written near the left edge.
    for (int y = 0; y < painted.height(); ++y)
        EXPECT_EQ(painted.pixelColor(2, y), QColor(255, 255, 255));
}

} // namespace
