/*
 * Builds the advanced movie search dialog from the criterion table. Each SearchField id gets one
 * row (tick, caption, optional operator picker, value control), laid out on the Film sub-pages and
 * on the Artiste, Prêt and Emprunteur tabs. m_rows is indexed by field id. Its widgets are wired
 * so that typing a value ticks the row, while m_settingValues suppresses that during updates made
 * by code. reset() restores blank values, operator schemes, rating items, flag names and tab
 * visibility from the settings. enableDetails() disables a group's rows unless its presence
 * criterion is ticked and checked. criteria() collects the ticked, enabled and shown rows, and
 * done() drops invalid dates before closing.
 */
#include "tsearchmovieform.h"

#include "tcombocol.h"
#include "tconfiguration.h"
#include "tkeywordchoice.h"
#include "tkeywordsform.h"
#include "tratingpicture.h"
#include "tstoredwords.h"
#include "ttexthelpers.h"
#include "tuserprompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Word scale (0) gives the stored words plus the undefined entry. Marks (1) give 20/20 down to
// 0/20, then undefined, for 22 items. Any other type gives no items, and the rating box takes free
// text.
QStringList ratingItems(int ratingType)
{
    if (ratingType == 0)
        return TStoredWords::ratingsAndUndefined();
    if (ratingType == 1) {
        QStringList marks;
        for (int mark = 20; mark >= 0; --mark)
            marks.append(QStringLiteral("%1/20").arg(mark));
        marks.append(TStoredWords::undefinedRating());
        return marks;
    }
    return {};
}

} // namespace

TSearchMovieForm::TSearchMovieForm(const TConfiguration &settings, TUserPrompts &prompts, TPanelContext keywords,
                                   QWidget *parent)
    : QDialog(parent), m_settings(settings), m_prompts(prompts), m_keywords(std::move(keywords))
{
    setObjectName(QStringLiteral("TSearchMovieForm"));
    setWindowTitle(tr("Recherche de films"));
    // The rows are sized once, before any page is built, because the value lambdas keep references
    // to their row; m_rows must not be resized afterwards.
    m_rows.resize(size_t(SearchField::Count));
    auto *layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget;
    m_tabs->setObjectName(QStringLiteral("pcSearch"));
    m_moviePages = new QTabWidget;
    m_moviePages->setObjectName(QStringLiteral("pcSearchMovie"));
    m_tabs->addTab(m_moviePages, tr("Film"));
    for (const char *page : {"Général (1/2)", "Général (2/2)", "Détails", "Caractéristiques", "Réservation"}) {
        // The page name is translated here and compared with each spec's translated pageName in
        // buildPage, so both sides must translate the same way.
        const QString name = QCoreApplication::translate("TSearchMovieForm", page);
        QWidget *built = buildPage(name);
        m_moviePages->addTab(built, name);
        // The Reservation page is remembered so that reset() can hide it when loans or
        // reservations are off.
        if (QLatin1String(page) == QLatin1String("Réservation"))
            m_reservationPage = built;
    }
    // These tabs are added after Film in this order, so they take the indexes 1, 2 and 3 that
    // reset() shows or hides.
    for (const char *tab : {"Artiste", "Prêt", "Emprunteur"}) {
        const QString name = QCoreApplication::translate("TSearchMovieForm", tab);
        m_tabs->addTab(buildPage(name), name);
    }
    layout->addWidget(m_tabs);
    auto *buttons = new QDialogButtonBox;
    QPushButton *ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    reset();
}

QWidget *TSearchMovieForm::buildPage(const QString &page)
{
    auto *widget = new QWidget;
    auto *grid = new QGridLayout(widget);
    int line = 0;
    // Rows are created for the specs whose page matches, in table order, so the grid lines follow
    // the evaluation order.
    for (const TSearchFieldSpec &spec : TSearchFields::all()) {
        if (TSearchFields::pageName(spec) != page)
            continue;
        TCriterionRow &row = m_rows[size_t(spec.id)];
        row.spec = &spec;
        row.tick = new QCheckBox;
        row.tick->setToolTip(tr("Cliquez ici pour que la condition ci-contre soit testée lors de la recherche"));
        row.caption = new QLabel(TSearchFields::caption(spec));
        grid->addWidget(row.tick, line, 0);
        grid->addWidget(row.caption, line, 1);
        // A criterion with no operator scheme gets no picker, and row.op stays null; enableDetails
        // and criteria() allow for that.
        if (spec.scheme != TSearchScheme::None) {
            row.op = new TComboCol;
            grid->addWidget(row.op, line, 2);
        }
        switch (spec.control) {
        case TSearchControl::CheckBox: {
            auto *box = new QCheckBox;
            // A user click on the box also ticks its row, so choosing a state is enough to use the
            // criterion.
            connect(box, &QCheckBox::clicked, this, [this, &row] {
                if (!m_settingValues)
                    row.tick->setChecked(true);
                enableDetails();
            });
            row.value = box;
            if (spec.id == SearchField::Picture)
                box->setToolTip(tr("Teste si une image est ou non associée au film"));
            break;
        }
        case TSearchControl::ListBox:
        case TSearchControl::Rating: {
            auto *list = new QComboBox;
            list->setEditable(true);
            list->setInsertPolicy(QComboBox::NoInsert);
            connect(list, &QComboBox::editTextChanged, this, [this, &row] { valueChanged(row); });
            row.value = list;
            break;
        }
        case TSearchControl::Text:
        case TSearchControl::Masked:
        case TSearchControl::Date: {
            auto *edit = new QLineEdit;
            if (spec.control == TSearchControl::Masked)
                edit->setInputMask(spec.id == SearchField::DiscNb ? QStringLiteral("999") : QStringLiteral("9999"));
            if (spec.control == TSearchControl::Date)
                edit->setPlaceholderText(tr("jj/mm/aaaa"));
            connect(edit, &QLineEdit::textChanged, this, [this, &row] { valueChanged(row); });
            row.value = edit;
            break;
        }
        }
        // Object names carry the numeric id, so Title (id 1) gets zdsSearchValue1 and
        // zdsSearchTick1.
        row.value->setObjectName(QStringLiteral("zdsSearchValue%1").arg(int(spec.id)));
        row.tick->setObjectName(QStringLiteral("zdsSearchTick%1").arg(int(spec.id)));
        grid->addWidget(row.value, line, 3);
        if (spec.id == SearchField::Duration)
            grid->addWidget(new QLabel(tr("mn")), line, 4);
        if (spec.id == SearchField::Keywords) {
            auto *button = new QToolButton;
            button->setObjectName(QStringLiteral("btnSearchKeywords"));
            button->setText(QStringLiteral("..."));
            button->setToolTip(tr("Edition des mots clés"));
            connect(button, &QToolButton::clicked, this, &TSearchMovieForm::editKeywords);
            grid->addWidget(button, line, 4);
        }
        // Ticking or unticking any row re-evaluates the groups, because a presence row's tick
        // decides whether its details are enabled.
        connect(row.tick, &QCheckBox::toggled, this, [this] { enableDetails(); });
        ++line;
    }
    grid->setRowStretch(line, 1);
    grid->setColumnStretch(3, 1);
    auto *scroll = new QScrollArea;
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidget(widget);
    return scroll;
}

// Only ListBox rows are filled; the rating box is also a QComboBox but keeps the items that
// reset() gives it. A field missing from lists gets an empty list. m_settingValues keeps the
// clearing and filling from ticking rows.
void TSearchMovieForm::setValueLists(const QHash<SearchField::Id, QStringList> &lists)
{
    m_settingValues = true;
    for (TCriterionRow &row : m_rows) {
        auto *list = qobject_cast<QComboBox *>(row.value);
        if (!list || row.spec->control != TSearchControl::ListBox)
            continue;
        list->clear();
        list->addItems(lists.value(row.spec->id));
        list->setEditText(QString());
    }
    m_settingValues = false;
}

void TSearchMovieForm::reset()
{
    m_settingValues = true;
    for (TCriterionRow &row : m_rows) {
        row.tick->setChecked(false);
        if (auto *edit = qobject_cast<QLineEdit *>(row.value))
            edit->clear();
        else if (auto *list = qobject_cast<QComboBox *>(row.value))
            list->setEditText(QString());
        else if (auto *box = qobject_cast<QCheckBox *>(row.value))
            box->setChecked(false);
        // Each picker is refilled for the current settings, so a change of RatingType switches the
        // rating operators.
        if (row.op)
            row.op->setItemsScheme(TSearchFields::schemeOf(*row.spec, m_settings.RatingType));
    }
    auto *rating = static_cast<QComboBox *>(row(SearchField::Rating).value);
    rating->clear();
    // The word scale shows its pictures as the movie editor does; the value read is still the word.
    TRatingPicture::addItems(*rating, ratingItems(m_settings.RatingType),
                             m_settings.RatingType == 0 && m_settings.GraphicalRating);
    rating->setEditText(QString());
    // A flag row is hidden entirely when its label in the header is empty; criteria() then skips
    // it because its tick is hidden.
    for (int flag = 0; flag < 4; ++flag) {
        const TCriterionRow &flagRow = row(SearchField::Id(SearchField::Flag1 + flag));
        const QString name = m_settings.Header.FlagLabel[size_t(flag)];
        flagRow.caption->setText(name);
        for (QWidget *widget : {static_cast<QWidget *>(flagRow.tick), static_cast<QWidget *>(flagRow.caption),
                                flagRow.value})
            widget->setVisible(!name.isEmpty());
    }
    m_settingValues = false;
    m_moviePages->setTabVisible(m_moviePages->indexOf(m_reservationPage), m_settings.LoanMode && m_settings.Reservation);
    m_tabs->setTabVisible(1, m_settings.ArtistMode);
    m_tabs->setTabVisible(2, m_settings.LoanMode);
    m_tabs->setTabVisible(3, m_settings.BorrowerMode);
    m_tabs->setCurrentIndex(0);
    m_moviePages->setCurrentIndex(0);
    enableDetails();
    row(SearchField::Director).value->setFocus();
}

QString TSearchMovieForm::valueText(SearchField::Id field) const
{
    // Line edits give their text as typed; check boxes have no text and yield an empty string.
    const QWidget *value = row(field).value;
    if (const auto *edit = qobject_cast<const QLineEdit *>(value))
        return edit->text();
    // A rating is searched as the files hold it, whatever the language of its list.
    if (const auto *list = qobject_cast<const QComboBox *>(value))
        return field == SearchField::Rating && m_settings.RatingType != 2
                   ? TStoredWords::stored(list->currentText(), TStoredWords::ratingsAndUndefined())
                   : list->currentText();
    return {};
}

void TSearchMovieForm::setValue(SearchField::Id field, const QString &text)
{
    // On the rating box, scale types other than 2 turn the stored text into the shown one,
    // mirroring valueText.
    QWidget *value = row(field).value;
    if (auto *edit = qobject_cast<QLineEdit *>(value))
        edit->setText(text);
    else if (auto *list = qobject_cast<QComboBox *>(value))
        list->setEditText(field == SearchField::Rating && m_settings.RatingType != 2
                              ? TStoredWords::shown(text, TStoredWords::ratingsAndUndefined())
                              : text);
}

void TSearchMovieForm::valueChanged(const TCriterionRow &row)
{
    if (m_settingValues)
        return;
    // The tick follows the value: a non-empty value ticks the row, and erasing it unticks the row.
    row.tick->setChecked(!valueText(row.spec->id).isEmpty());
}

void TSearchMovieForm::enableDetails()
{
    for (const TSearchGroup group :
         {TSearchGroup::Reservation, TSearchGroup::Artist, TSearchGroup::Loan, TSearchGroup::Borrower}) {
        // Each listed group must have a presence criterion, because presenceOf's result is
        // dereferenced. Details are on only when the presence row is ticked and its box is
        // checked.
        const TCriterionRow &presence = row(*TSearchFields::presenceOf(group));
        const bool on = presence.tick->isChecked() && static_cast<QCheckBox *>(presence.value)->isChecked();
        for (const TCriterionRow &detail : m_rows) {
            // The presence row itself stays enabled, so it can always switch its group back on.
            if (detail.spec->group != group || &detail == &presence)
                continue;
            for (QWidget *widget : {static_cast<QWidget *>(detail.tick), static_cast<QWidget *>(detail.caption),
                                    static_cast<QWidget *>(detail.op), detail.value}) {
                if (widget)
                    widget->setEnabled(on);
            }
        }
    }
}

void TSearchMovieForm::editKeywords()
{
    TKeywordsForm form(m_keywords, this);
    form.setText(valueText(SearchField::Keywords));
    form.setKeywords(TKeywordChoice::allKeywords(m_keywords.keywordTexts ? m_keywords.keywordTexts() : QStringList()));
    // Only OK writes the edited text back; Cancel keeps the current value.
    if (form.exec() == QDialog::Accepted)
        setValue(SearchField::Keywords, form.text());
}

TSearchCriteria TSearchMovieForm::criteria() const
{
    TSearchCriteria criteria;
    for (const TCriterionRow &row : m_rows) {
        // Rows of a group whose presence is off are disabled, and flag rows without a name are
        // hidden, so neither enters the search even when ticked.
        if (!row.tick->isChecked() || !row.tick->isEnabled() || row.tick->isHidden())
            continue;
        TSearchCriterion criterion;
        criterion.field = row.spec->id;
        // Check-box criteria carry only the box state. The others carry the operator symbol (empty
        // without a picker) and the value text.
        if (auto *box = qobject_cast<QCheckBox *>(row.value)) {
            criterion.box = box->isChecked();
        } else {
            criterion.op = row.op ? row.op->symbol() : QString();
            criterion.value = valueText(row.spec->id);
        }
        criteria.items.append(criterion);
    }
    return criteria;
}

void TSearchMovieForm::done(int result)
{
    if (result == QDialog::Accepted) {
        // A date that is no date is left out of the search, and said so.
        for (const TCriterionRow &row : m_rows) {
            // Only ticked date criteria are checked; unticked ones are ignored whatever they hold.
            if (row.spec->comparison != TSearchComparison::Date || !row.tick->isChecked())
                continue;
            const QString value = valueText(row.spec->id);
            if (TSearchCriteria::isValidDate(value, m_settings))
                continue;
            // Unticking the row and writing ReplacementString happen under m_settingValues;
            // otherwise the text change would tick the row again through valueChanged.
            m_settingValues = true;
            row.tick->setChecked(false);
            setValue(row.spec->id, m_settings.ReplacementString);
            m_settingValues = false;
            // One message is shown per invalid date, and the dialog still closes as accepted
            // afterwards.
            m_prompts.ask(TPromptKind::Information, TPromptButtons::Ok,
                          TSearchCriteria::invalidDateMessage(row.spec->id, value));
        }
    }
    QDialog::done(result);
}
