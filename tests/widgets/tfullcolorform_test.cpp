/*
 * Drives the style dialog TFullColorForm the way a user would and checks the TRowStyle it hands
 * back. A TColorChooser is injected so that each colour button takes a scripted answer instead of
 * a real colour dialog. A zero-delay timer reaches the modal form through
 * QApplication::activeModalWidget once EditStyle has opened it. The tests cover OK against Cancel
 * and Escape, the plain and tinted reset defaults, how the apply caption sets the box's visibility
 * and the form's height, and how each control updates the preview at once.
 */
#include "tfullcolorform.h"
#include "twidgettesthelpers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Each style is three colours followed by three flags; bold, italic and apply-on-links are the
// order the tests below bear out.
constexpr TColor Red = TColors::fromRgb(255, 0, 0);
constexpr TColor Blue = TColors::fromRgb(0, 0, 255);
constexpr TColor Green = TColors::fromRgb(0, 128, 0);
// Every flag is set, so a reset or an untouched form shows up in each field.
const TRowStyle Fancy{Red, Blue, Green, true, true, true};

// Looks a child up by object name; the result is null when no child has that name.
template <typename T> T *child(QWidget *form, const char *name)
{
    return form->findChild<T *>(QString::fromLatin1(name));
}

void click(QWidget *form, const char *name)
{
    QWidget *widget = child<QWidget>(form, name);
    // An ASSERT inside a void helper ends only this helper, so a missing widget fails the test and
    // skips the click.
    ASSERT_NE(widget, nullptr) << name;
    QTest::mouseClick(widget, Qt::LeftButton);
}

void clickButton(QWidget *form, QDialogButtonBox::StandardButton which)
{
    auto *buttons = form->findChild<QDialogButtonBox *>();
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(which), Qt::LeftButton);
}

// Opens the dialog through EditStyle, lets `drive` act on it while it is modal, and returns the
// result and the style.
std::pair<bool, TRowStyle> editStyle(const TRowStyle &start, const TStyleEditRequest &request,
                                     const std::function<void(TFullColorForm *)> &drive)
{
    // Each colour dialog answers the next of these colours.
    auto answers = std::make_shared<QList<TColor>>(
        QList<TColor>{TColors::fromRgb(1, 2, 3), TColors::fromRgb(4, 5, 6), TColors::fromRgb(7, 8, 9)});
    // The current colour and the parent are ignored. Answers are handed out in call order, and
    // once the three are used the chooser gives std::nullopt. The shared list is what the copies
    // of this lambda consume.
    const TColorChooser chooser = [answers](TColor, QWidget *) -> std::optional<TColor> {
        return answers->isEmpty() ? std::nullopt : std::optional<TColor>(answers->takeFirst());
    };
    bool driven = false;
    // The timer fires inside the event loop that EditStyle runs while the dialog is modal, so the
    // form is then the active modal widget.
    QTimer::singleShot(0, [&] {
        auto *form = qobject_cast<TFullColorForm *>(QApplication::activeModalWidget());
        // If no modal TFullColorForm is found, drive never runs and the EXPECT_TRUE below reports
        // it.
        driven = form != nullptr;
        if (form)
            drive(form);
    });
    // EditStyle edits a copy, so start stays intact for comparison.
    TRowStyle style = start;
    const bool confirmed = TFullColorForm::EditStyle(style, request, nullptr, chooser);
    EXPECT_TRUE(driven);
    return {confirmed, style};
}

void editEverything(TFullColorForm *form)
{
    // This order sends the scripted answers (1, 2, 3), (4, 5, 6) and (7, 8, 9) to the top, bottom
    // and font colours in turn.
    click(form, "btnColorTop");
    click(form, "btnColorBottom");
    click(form, "btnFontColor");
    // Bold and apply start false in the tests' start style, so these clicks turn them on.
    click(form, "zdsBold");
    click(form, "zdsApplyOnLinks");
}

TEST(FullColorForm, OkReturnsTheEditedStyleCancelAndEscapeKeepTheOriginal)
{
    TStyleEditRequest request;
    request.applyCaption = QStringLiteral("Appliquer également aux prêts de l'emprunteur");
    const TRowStyle start{Red, Blue, Green, false, true, false};

    const auto [confirmed, style] = editStyle(start, request, [](TFullColorForm *form) {
        editEverything(form);
        clickButton(form, QDialogButtonBox::Ok);
    });
    EXPECT_TRUE(confirmed);
    // The three scripted colours come back in order and all three flags are now true; italic was
    // already true.
    EXPECT_EQ(style, (TRowStyle{TColors::fromRgb(1, 2, 3), TColors::fromRgb(4, 5, 6),
                                TColors::fromRgb(7, 8, 9), true, true, true}));

    // Each editStyle call builds a fresh answer list, so the same colours are offered again.
    const auto cancelled = editStyle(start, request, [](TFullColorForm *form) {
        editEverything(form);
        clickButton(form, QDialogButtonBox::Cancel);
    });
    EXPECT_FALSE(cancelled.first);
    EXPECT_EQ(cancelled.second, start);

    // Escape must behave like Cancel: false is returned and the style is left as it was.
    const auto escaped = editStyle(start, request, [](TFullColorForm *form) {
        editEverything(form);
        QTest::keyClick(form, Qt::Key_Escape);
    });
    EXPECT_FALSE(escaped.first);
    EXPECT_EQ(escaped.second, start);
}

TEST(FullColorForm, ResetGivesThePlainOrTheTintedDefault)
{
    // tinted false must reset to plainDefault, true to highlightedDefault; starting from Fancy
    // makes any untouched field visible.
    for (const bool tinted : {false, true}) {
        TStyleEditRequest request;
        request.tintedDefault = tinted;
        const auto [confirmed, style] = editStyle(Fancy, request, [](TFullColorForm *form) {
            click(form, "btnReset");
            clickButton(form, QDialogButtonBox::Ok);
        });
        EXPECT_TRUE(confirmed);
        EXPECT_EQ(style, tinted ? TRowStyle::highlightedDefault() : TRowStyle::plainDefault());
    }
    // Pins the tinted default's bottom colour so the comparison above cannot pass with two
    // identical defaults.
    EXPECT_EQ(TRowStyle::highlightedDefault().ColorTo, TColors::fromRgb(255, 251, 240));
}

TEST(FullColorForm, TheApplyBoxAndTheHeightFollowTheCallersCaption)
{
    // An empty caption hides the apply box and gives a 179-pixel form, while a caption shows it
    // and adds 20 pixels.
    const struct
    {
        QString caption;
        int height;
    } cases[] = {
        {QString(), 179},
        {QStringLiteral("Appliquer également aux films de l'artiste"), 199},
    };
    for (const auto &c : cases) {
        TStyleEditRequest request;
        request.style = Fancy;
        request.applyCaption = c.caption;
        TFullColorForm form(request);
        form.show();
        EXPECT_EQ(form.windowTitle(), QStringLiteral("Type d'affichage"));
        EXPECT_EQ(form.height(), c.height);
        auto *apply = child<QCheckBox>(&form, "zdsApplyOnLinks");
        ASSERT_NE(apply, nullptr);
        EXPECT_EQ(apply->isVisible(), !c.caption.isEmpty());
        EXPECT_EQ(apply->text(), c.caption);
        // With no edits, every field of the request's style comes back, including the apply flag
        // that the hidden box cannot show.
        EXPECT_EQ(form.rowStyle(), Fancy); // untouched, the style comes back whole
        auto *preview = child<TColorsPanel>(&form, "pnlSample");
        ASSERT_NE(preview, nullptr);
        EXPECT_EQ(preview->caption(), QStringLiteral("Exemple"));
        EXPECT_EQ(preview->mode(), pmDialog);
    }
}

TEST(FullColorForm, TheBoxesAndTheButtonsChangeThePreviewAtOnce)
{
    TStyleEditRequest request;
    request.style = {Red, Blue, Green, false, false, false};
    TFullColorForm form(request);
    // Every colour button gets white, so the new colour can be told apart from Red, Blue and
    // Green.
    form.setColorChooser([](TColor, QWidget *) { return std::optional<TColor>(TColors::clWhite); });
    form.show();
    auto *preview = child<TColorsPanel>(&form, "pnlSample");
    click(&form, "zdsItalic");
    EXPECT_TRUE(preview->fontItalic());
    // The bottom button changes colorTo only; color keeps the top colour Red.
    click(&form, "btnColorBottom");
    EXPECT_EQ(preview->colorTo(), TColors::clWhite);
    EXPECT_EQ(preview->color(), Red);
    // After the preview's colours are swapped, rowStyle reports white on top and Red at the
    // bottom, so the form follows the panel.
    preview->swapColors();
    EXPECT_EQ(form.rowStyle(), (TRowStyle{TColors::clWhite, Red, Green, false, true, false}));
}

} // namespace
