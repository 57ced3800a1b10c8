/*
 * Builds the loan dialog around a TLoanForm held by reference: a movie choice, or a plain list
 * when several movies are lent, borrower combos offering the names of both borrowers and existing
 * loans, the three date boxes, the comments and a style button. The constructor creates the boxes,
 * then loads the form's values, then connects the reactions, so loading fires none of them.
 * Choosing a director, title, number or code sets m_movie and rewrites the four movie boxes, and
 * movieOfBoxes later maps the boxes back to a movie. On OK currentForm() gathers the boxes and the
 * loan database checks them; only a passing form is written into the caller's form, otherwise a
 * prompt is shown and the failing field takes the focus.
 */
#include "teditloanform.h"

#include "tborrowerchooser.h"
#include "tcatalogue.h"
#include "tuserprompts.h"
#include "tclock.h"
#include "tconfiguration.h"
#include "tfullcolorform.h"
#include "tloan.h"
#include "tmovie.h"
#include "tsystemcolors.h"
#include "ttexthelpers.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Boxes showing "..." in a form for several records.
constexpr TColor MixedColor = 11206655;

// Every combo accepts typed text but never adds it to its list, so the lists hold only the items
// the dialog fills in.
QComboBox *newCombo(const QString &name, QWidget *parent)
{
    auto *box = new QComboBox(parent);
    box->setObjectName(name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // The lists are completed by the dialog's own rules, not by Qt's prefix completion.
    box->setCompleter(nullptr);
    return box;
}

QLineEdit *newEdit(const QString &name, QWidget *parent)
{
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    return edit;
}

// The values in use, each once, sorted.
QStringList distinctSorted(QStringList values)
{
    // Empty strings go first, so records without a value add no blank item; std::unique drops only
    // adjacent equal strings, which is why it runs after the sort, e.g. {"b", "a", "", "b"} gives
    // {"a", "b"}.
    values.removeAll(QString());
    std::sort(values.begin(), values.end(),
              [](const QString &a, const QString &b) { return QString::localeAwareCompare(a, b) < 0; });
    values.erase(std::unique(values.begin(), values.end()), values.end());
    return values;
}

// The movie pointer rides in the item data as an integer; for an item without data movieAt gets 0
// back, that is a null movie.
QVariant movieData(TMovie *movie)
{
    return QVariant::fromValue(reinterpret_cast<quintptr>(movie));
}

TMovie *movieAt(const QComboBox *box, int index)
{
    return reinterpret_cast<TMovie *>(box->itemData(index).value<quintptr>());
}

// fromMemo gives the stored CRLF form of the box's text and toMemo the reverse.
QString fromMemo(const QString &text)
{
    QString lines = text;
    return lines.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}

QString toMemo(const QString &text)
{
    QString lines = text;
    return lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

// m_movie starts at the form's movie; the opening director and title are kept so movieOfBoxes can
// tell whether the user touched them.
TEditLoanForm::TEditLoanForm(TCatalogue &catalogue, TLoanForm &form, QWidget *parent)
    : QDialog(parent), m_catalogue(catalogue), m_form(form), m_movie(form.movie),
      m_initialDirector(form.values.director), m_initialTitle(form.values.title),
      m_style(form.values.style), m_styleMixed(form.values.styleMixed)
{
    setObjectName(QStringLiteral("TEditLoanForm"));
    setWindowTitle(form.title);
    setModal(true);
    auto *layout = new QVBoxLayout(this);

    // With several movies buildMovieChoice creates no movie combos, so cbxDirector and the rest
    // stay null and every later use checks cbxDirector or runs only in the single movie branch.
    buildMovieChoice();
    if (form.severalMovies) {
        grpSelectedMovies = new QGroupBox(tr("Films sélectionnés"), this);
        grpSelectedMovies->setObjectName(QStringLiteral("grpSelectedMovies"));
        auto *groupLayout = new QVBoxLayout(grpSelectedMovies);
        lstSelectedMovies = new QListWidget(grpSelectedMovies);
        lstSelectedMovies->setObjectName(QStringLiteral("lstSelectedMovies"));
        lstSelectedMovies->addItems(form.selectedMovies);
        groupLayout->addWidget(lstSelectedMovies);
        layout->addWidget(grpSelectedMovies);
    } else {
        auto *movieBox = new QWidget(this);
        auto *movieLayout = new QFormLayout(movieBox);
        movieLayout->setContentsMargins(0, 0, 0, 0);
        movieLayout->addRow(tr("Réalisateur"), cbxDirector);
        auto *titleRow = new QHBoxLayout;
        titleRow->addWidget(cbxTitle, 1);
        titleRow->addWidget(btnMovieDetails);
        movieLayout->addRow(tr("Titre"), titleRow);
        movieLayout->addRow(tr("Numéro"), cbxNumber);
        movieLayout->addRow(tr("Code"), cbxMovieCode);
        // The number and code rows stay hidden unless the form asks for details; the arrow button
        // shows them and hides itself, and nothing hides them again.
        const bool details = form.showMovieDetails;
        cbxNumber->setVisible(details);
        cbxMovieCode->setVisible(details);
        movieLayout->labelForField(cbxNumber)->setVisible(details);
        movieLayout->labelForField(cbxMovieCode)->setVisible(details);
        btnMovieDetails->setVisible(!details);
        connect(btnMovieDetails, &QToolButton::clicked, this, [this, movieLayout] {
            for (QWidget *box : {static_cast<QWidget *>(cbxNumber), static_cast<QWidget *>(cbxMovieCode)}) {
                box->setVisible(true);
                movieLayout->labelForField(box)->setVisible(true);
            }
            btnMovieDetails->setVisible(false);
        });
        // Loans edited together keep their own movies.
        movieBox->setEnabled(!multiRecord());
        layout->addWidget(movieBox);
    }

    auto *fields = new QFormLayout;
    cbxLastName = newCombo(QStringLiteral("cbxLastName"), this);
    cbxFirstName = newCombo(QStringLiteral("cbxFirstName"), this);
    cbxCode = newCombo(QStringLiteral("cbxCode"), this);
    QStringList lastNames, firstNames, codes;
    // Borrowers named only on a loan are offered as well, and distinctSorted merges both sources
    // into one list per box.
    for (const auto &borrower : catalogue.borrowers) {
        lastNames << borrower->LastName();
        firstNames << borrower->FirstName();
        codes << borrower->Code();
    }
    for (const auto &loan : catalogue.loans) {
        lastNames << loan->BorrowerLastName();
        firstNames << loan->BorrowerFirstName();
        codes << loan->BorrowerCode();
    }
    cbxLastName->addItems(distinctSorted(lastNames));
    cbxFirstName->addItems(distinctSorted(firstNames));
    cbxCode->addItems(distinctSorted(codes));
    fields->addRow(tr("Nom de l'emprunteur"), cbxLastName);
    fields->addRow(tr("Prénom de l'emprunteur"), cbxFirstName);
    fields->addRow(tr("Code de l'emprunteur"), cbxCode);

    edtLoanDate = newEdit(QStringLiteral("edtLoanDate"), this);
    edtDueDate = newEdit(QStringLiteral("edtDueDate"), this);
    edtReturnedDate = newEdit(QStringLiteral("edtReturnedDate"), this);
    // The filter lets a double click fill an empty returned date with today's date (see
    // eventFilter).
    edtReturnedDate->installEventFilter(this);
    fields->addRow(tr("Date de prêt"), edtLoanDate);
    auto *dueRow = new QHBoxLayout;
    dueRow->addWidget(edtDueDate, 1);
    lblDelay = new QLabel(this);
    lblDelay->setObjectName(QStringLiteral("lblDelay"));
    lblDelayDays = new QLabel(this);
    lblDelayDays->setObjectName(QStringLiteral("lblDelayDays"));
    dueRow->addWidget(lblDelay);
    dueRow->addWidget(lblDelayDays);
    fields->addRow(tr("Date due"), dueRow);
    fields->addRow(tr("Date de retour"), edtReturnedDate);
    memComments = new QPlainTextEdit(this);
    memComments->setObjectName(QStringLiteral("memComments"));
    fields->addRow(tr("Commentaire"), memComments);
    layout->addLayout(fields);

    auto *buttons = new QDialogButtonBox(this);
    // The doubled ampersand shows one literal "&" in the caption instead of marking a shortcut
    // letter.
    btnColorChoice = buttons->addButton(tr("Couleurs && format"), QDialogButtonBox::ActionRole);
    btnColorChoice->setObjectName(QStringLiteral("btnColorChoice"));
    QPushButton *ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOk"));
    ok->setDefault(true);
    buttons->addButton(tr("Annuler"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancel"));
    // accepted reaches the overridden accept(), which keeps the dialog open while the checks fail.
    connect(buttons, &QDialogButtonBox::accepted, this, &TEditLoanForm::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TEditLoanForm::reject);
    connect(btnColorChoice, &QPushButton::clicked, this, &TEditLoanForm::chooseStyle);
    layout->addWidget(buttons);

    // The boxes take the form's values before the rules that react to changes are connected.
    const TLoanValues &v = form.values;
    if (cbxDirector) {
        cbxDirector->setCurrentText(v.director);
        cbxTitle->setCurrentText(v.title);
        // Without a movie in the form the number and code boxes open empty.
        if (m_movie) {
            cbxNumber->setCurrentText(m_movie->Number());
            cbxMovieCode->setCurrentText(m_movie->Code());
        }
    }
    cbxLastName->setCurrentText(v.lastName);
    cbxFirstName->setCurrentText(v.firstName);
    cbxCode->setCurrentText(v.code);
    edtLoanDate->setText(v.loanDate);
    edtDueDate->setText(v.dueDate);
    edtReturnedDate->setText(v.returnedDate);
    memComments->setPlainText(toMemo(v.comments));

    ConnectBorrowerCompletion(m_catalogue.borrowerDatabase, cbxLastName, cbxFirstName, cbxCode);
    // In the several movies case cbxDirector and cbxTitle are null; qobject_cast then yields null
    // and the loop skips them.
    const QList<QWidget *> painted = {cbxDirector, cbxTitle, cbxLastName, cbxFirstName, cbxCode};
    for (QWidget *widget : painted) {
        if (auto *box = qobject_cast<QComboBox *>(widget)) {
            paintMixed(box, box->currentText());
            connect(box, &QComboBox::editTextChanged, this, [this, box](const QString &text) { paintMixed(box, text); });
        }
    }
    for (QLineEdit *edit : {edtLoanDate, edtDueDate, edtReturnedDate}) {
        paintMixed(edit, edit->text());
        connect(edit, &QLineEdit::textChanged, this, [this, edit](const QString &text) { paintMixed(edit, text); });
    }
    paintMixed(memComments, memComments->toPlainText());
    connect(memComments, &QPlainTextEdit::textChanged, this,
            [this] { paintMixed(memComments, memComments->toPlainText()); });
    connect(edtDueDate, &QLineEdit::textChanged, this, &TEditLoanForm::updateDelay);
    connect(edtReturnedDate, &QLineEdit::textChanged, this, &TEditLoanForm::updateDelay);
    // One call up front makes the delay labels match the loaded dates before any edit.
    updateDelay();
}

bool TEditLoanForm::multiRecord() const
{
    // Lending several movies is not multi-record; only modifying more than one loan paints mixed
    // boxes and locks the movie choice.
    return m_form.mode == TLoanForm::Mode::Modify && m_form.loans.size() > 1;
}

void TEditLoanForm::buildMovieChoice()
{
    if (m_form.severalMovies)
        return;
    cbxDirector = newCombo(QStringLiteral("cbxDirector"), this);
    cbxTitle = newCombo(QStringLiteral("cbxTitle"), this);
    cbxNumber = newCombo(QStringLiteral("cbxNumber"), this);
    cbxMovieCode = newCombo(QStringLiteral("cbxMovieCode"), this);
    btnMovieDetails = new QToolButton(this);
    btnMovieDetails->setObjectName(QStringLiteral("btnMovieDetails"));
    btnMovieDetails->setArrowType(Qt::DownArrow);
    // The form's own movie is lent while its loan is modified, so it is added to the candidates by
    // hand; the director list, in contrast, takes every movie.
    for (const auto &movie : m_catalogue.movies) {
        if (!movie->Loaned || movie.get() == m_form.movie)
            m_candidates.append(movie.get());
    }
    QStringList directors;
    for (const auto &movie : m_catalogue.movies)
        directors << movie->Director();
    cbxDirector->addItems(distinctSorted(directors));
    fillMovieLists();
    connect(cbxDirector, &QComboBox::activated, this, &TEditLoanForm::directorChosen);
    for (QComboBox *box : {cbxTitle, cbxNumber, cbxMovieCode})
        connect(box, &QComboBox::activated, this, [this, box](int index) { movieChosen(box, index); });
}

// The title, number and code lists offer the candidates.
void TEditLoanForm::fillMovieLists()
{
    // Clearing a combo also clears its edit text, so the text is saved and put back with the box's
    // signals blocked.
    for (QComboBox *box : {cbxTitle, cbxNumber, cbxMovieCode}) {
        const QSignalBlocker blocker(box);
        const QString text = box->currentText();
        box->clear();
        box->setCurrentText(text);
    }
    for (TMovie *movie : std::as_const(m_candidates)) {
        cbxTitle->addItem(movie->Title(), movieData(movie));
        // A movie without a number or a code has no item in those lists but can still be chosen by
        // title.
        if (!movie->Number().isEmpty())
            cbxNumber->addItem(movie->Number(), movieData(movie));
        if (!movie->Code().isEmpty())
            cbxMovieCode->addItem(movie->Code(), movieData(movie));
    }
}

void TEditLoanForm::showMovie(const TMovie *movie)
{
    // Each box's signals are blocked, and the index is reset before the text is set, so the shown
    // text is not tied to an item of the previous list.
    m_movie = const_cast<TMovie *>(movie);
    const auto put = [](QComboBox *box, const QString &text) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(-1);
        box->setCurrentText(text);
    };
    put(cbxDirector, movie ? movie->Director() : QString());
    put(cbxTitle, movie ? movie->Title() : QString());
    put(cbxNumber, movie ? movie->Number() : QString());
    put(cbxMovieCode, movie ? movie->Code() : QString());
}

void TEditLoanForm::directorChosen()
{
    const QString director = cbxDirector->currentText();
    // Once a director is chosen, the three lists are replaced by the movies the loan database
    // returns for that director, and the first of them fills all four boxes.
    const QList<TMovie *> movies = m_catalogue.loanDatabase.moviesNotLent(director);
    for (QComboBox *box : {cbxTitle, cbxNumber, cbxMovieCode}) {
        const QSignalBlocker blocker(box);
        box->clear();
    }
    for (TMovie *movie : movies) {
        cbxTitle->addItem(movie->Title(), movieData(movie));
        if (!movie->Number().isEmpty())
            cbxNumber->addItem(movie->Number(), movieData(movie));
        if (!movie->Code().isEmpty())
            cbxMovieCode->addItem(movie->Code(), movieData(movie));
    }
    // With no movie returned, showMovie(nullptr) empties all four boxes and sets m_movie to null,
    // so the chosen director's text is put back just after.
    showMovie(movies.isEmpty() ? nullptr : movies.first());
    if (movies.isEmpty()) {
        const QSignalBlocker blocker(cbxDirector);
        cbxDirector->setCurrentText(director);
    }
}

void TEditLoanForm::movieChosen(QComboBox *box, int index)
{
    // An item without a movie changes nothing.
    if (TMovie *movie = movieAt(box, index))
        showMovie(movie);
}

TMovie *TEditLoanForm::movieOfBoxes() const
{
    const QString director = cbxDirector->currentText();
    const QString title = cbxTitle->currentText();
    // The order of resolution is: the chosen movie if the boxes still match it, then the form's
    // movie if the director and title are as they opened, then the first candidate with exactly
    // that director and title, else null; a title typed by hand without choosing from the list is
    // found by the third step.
    if (m_movie && m_movie->Director() == director && m_movie->Title() == title)
        return m_movie;
    // Boxes left as they opened keep the form's movie, even one whose texts changed since.
    if (director == m_initialDirector && title == m_initialTitle)
        return m_form.movie;
    for (TMovie *movie : m_candidates) {
        if (movie->Director() == director && movie->Title() == title)
            return movie;
    }
    return nullptr;
}

TLoanForm TEditLoanForm::currentForm() const
{
    TLoanForm form = m_form;
    TLoanValues &v = form.values;
    // With several movies, or several loans, the director, title and movie stay those of the
    // stored form.
    if (cbxDirector && !multiRecord()) {
        v.director = cbxDirector->currentText();
        v.title = cbxTitle->currentText();
        form.movie = movieOfBoxes();
    }
    v.lastName = cbxLastName->currentText();
    v.firstName = cbxFirstName->currentText();
    v.code = cbxCode->currentText();
    v.loanDate = edtLoanDate->text();
    v.dueDate = edtDueDate->text();
    v.returnedDate = edtReturnedDate->text();
    v.comments = fromMemo(memComments->toPlainText());
    // The style comes from m_style, which chooseStyle may have changed, not from the boxes.
    v.style = m_style;
    v.styleMixed = m_styleMixed;
    return form;
}

void TEditLoanForm::accept()
{
    // The caller's form is written only after the check passes, so a refused OK leaves it
    // untouched and keeps the dialog open.
    const TLoanForm form = currentForm();
    const TLoanCheck check = m_catalogue.loanDatabase.check(form);
    if (!check.passed()) {
        // A warning and an error differ only in the kind of prompt; both keep the dialog open.
        m_catalogue.prompts().tell(check.warning ? TPromptKind::Warning : TPromptKind::Error, check.message);
        focusField(check.field);
        return;
    }
    m_form = form;
    QDialog::accept();
}

// A movie fault focuses the title and a borrower fault the last name; None leaves the focus where
// it is.
void TEditLoanForm::focusField(TLoanField field)
{
    QWidget *box = nullptr;
    switch (field) {
    case TLoanField::Movie:
        box = cbxTitle;
        break;
    case TLoanField::Borrower:
        box = cbxLastName;
        break;
    case TLoanField::LoanDate:
        box = edtLoanDate;
        break;
    case TLoanField::DueDate:
        box = edtDueDate;
        break;
    case TLoanField::ReturnedDate:
        box = edtReturnedDate;
        break;
    case TLoanField::None:
        break;
    }
    if (box)
        box->setFocus(Qt::OtherFocusReason);
}

void TEditLoanForm::chooseStyle()
{
    // The loan database sees the current boxes and may refuse the change; otherwise m_style is
    // edited in place, and an accepted edit clears the mixed flag since one style now applies.
    TLoanForm form = currentForm();
    if (!m_catalogue.loanDatabase.confirmStyleChange(form))
        return;
    const TConfiguration &settings = m_catalogue.settings();
    TStyleEditRequest request;
    request.style = m_style;
    request.showGradient = settings.Gradiant;
    request.formColor = settings.OtherColor;
    request.formColorTo = settings.OtherColorTo;
    if (TFullColorForm::EditStyle(m_style, request, this))
        m_styleMixed = false;
}

void TEditLoanForm::updateDelay()
{
    // A throwaway loan computes the delay from the due and returned texts against today; an empty
    // label also empties the days label, and both labels take the delay's color.
    TLoan probe(m_catalogue.settings());
    probe.SetDueDate(edtDueDate->text());
    probe.SetReturnedDate(edtReturnedDate->text());
    const TLoanDelay delay = probe.delay(TClock::current().today(), TLoan::DelayView::Dialog);
    lblDelay->setText(delay.label);
    lblDelayDays->setText(delay.label.isEmpty() ? QString() : delay.days);
    QPalette palette = lblDelay->palette();
    palette.setColor(QPalette::WindowText, TSystemColors::toQColor(delay.color, palette));
    lblDelay->setPalette(palette);
    lblDelayDays->setPalette(palette);
}

void TEditLoanForm::paintMixed(QWidget *box, const QString &text)
{
    if (!box)
        return;
    QPalette palette = box->palette();
    // The marker counts only in multi-record mode, so lending with a literal "..." is never
    // painted.
    const bool mixed = multiRecord() && text == MixedValue();
    palette.setColor(QPalette::Base, mixed ? TSystemColors::toQColor(MixedColor) : this->palette().color(QPalette::Base));
    box->setPalette(palette);
}

bool TEditLoanForm::eventFilter(QObject *watched, QEvent *event)
{
    // The double click is consumed only when the returned date is empty; on a filled box it gets
    // the normal handling.
    if (watched == edtReturnedDate && event->type() == QEvent::MouseButtonDblClick &&
        edtReturnedDate->text().isEmpty()) {
        edtReturnedDate->setText(formatDate(TClock::current().today()));
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
